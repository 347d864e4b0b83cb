/*
 * Holds working copies of the company's and the station's packing settings, checks them and saves
 * them. Edits change only the copies and emit degisti(); nothing leaves the object until kaydet().
 * That call checks the two typed numbers, takes the difference from the settings it was built with
 * and hands yaz() to FormKaydi as the write. The company's part goes first, then the station's,
 * and a refusal comes back through a callback into hata_ and alanHatalari_.
 */
#include "app/ekranlar/paketleme/ayar_denetleyici.h"

#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "app/kit/dpx_form_durumu.h"

#include <QPointer>

namespace tarvix {

bool PaketlemeAyarDenetleyici::mesgul() const {
    return kayit_ && kayit_->mesgul();
}

namespace {

// Spaces around the number are accepted, so " 30 " gives 30; an empty text, "30 gün" or a number
// too big for 64 bits gives none.
std::optional<qint64> sayi(const QString &metin) {
    bool tamam = false;
    const qint64 v = metin.trimmed().toLongLong(&tamam);
    return tamam ? std::optional(v) : std::nullopt;
}

using AyarKaydi = FormKaydi<std::optional<PaketlemeAyarlari>, PaketlemeHata>;

} // namespace

// If only videoSaklamaGun goes from 30 to 45, the result carries 45 there and leaves the other
// fields unset. A new setting needs its own al() line here, or its change is never sent.
std::optional<PaketlemeAyarDegisimi> ayarFarki(const PaketlemeAyarlari &eski, const PaketlemeAyarlari &yeni) {
    PaketlemeAyarDegisimi d;
    bool var = false;
    auto al = [&var](auto &alan, const auto &e, const auto &y) {
        if (e != y) {
            alan = y;
            var = true;
        }
    };
    al(d.urunDogrulama, eski.urunDogrulama, yeni.urunDogrulama);
    al(d.kameraKayit, eski.kameraKayit, yeni.kameraKayit);
    al(d.videoSaklamaGun, eski.videoSaklamaGun, yeni.videoSaklamaGun);
    al(d.otoIslemeAl, eski.otoIslemeAl, yeni.otoIslemeAl);
    al(d.kotaGb, eski.kotaGb, yeni.kotaGb);
    al(d.tekrarMusteri, eski.tekrarMusteri, yeni.tekrarMusteri);
    return var ? std::optional(d) : std::nullopt;
}

// The comparison relies on VideoKalitesi being declared from lowest to highest.
bool kaliteDestekli(VideoKalitesi k, std::optional<qint64> enBuyukYukseklik) {
    return !enBuyukYukseklik || k <= kaliteTavani(*enBuyukYukseklik);
}

std::pair<QString, bool> olcumSatiri(VideoKalitesi kalite, const std::optional<KameraBilgisi> &olcum) {
    if (!olcum)
        return {QStringLiteral("Kameranın desteklediği en yüksek çözünürlük ilk açılışta ölçülür."), false};
    const KaliteKarari k = kaliteSec(kalite, olcum->maxY, olcum->oranUyumsuz);
    if (k.uyari.isEmpty())
        return {QStringLiteral("Kameranın en yüksek çözünürlüğü: %1×%2.").arg(olcum->maxG).arg(olcum->maxY),
                false};
    // Names the quality kaliteSec() settled on, which can differ from the one asked for.
    return {k.uyari + QStringLiteral("; ") + kaliteBilgisi(k.kalite).etiket +
                QStringLiteral(" kullanılacak."),
            true};
}

// The initialisers follow the members' declaration order: firma_ reads the already moved-in ozet_,
// and gun_ and kota_ read firma_. Reordering those members in the class would read unset values.
PaketlemeAyarDenetleyici::PaketlemeAyarDenetleyici(QStringList kameralar, PaketlemeOzet ozet,
                                                   IstasyonAyari istasyon, bool yazabilir,
                                                   FirmaKaydedici firmaKaydet,
                                                   IstasyonKaydedici istasyonKaydet, QObject *ust)
    : QObject(ust), kameralar_(std::move(kameralar)), ozet_(std::move(ozet)), firma_(ozet_.ayarlar),
      istasyon_(std::move(istasyon)), yazabilir_(yazabilir), firmaKaydet_(std::move(firmaKaydet)),
      istasyonKaydet_(std::move(istasyonKaydet)), gun_(QString::number(firma_.videoSaklamaGun)),
      kota_(QString::number(firma_.kotaGb)) {}

void PaketlemeAyarDenetleyici::firmaAyarla(PaketlemeAyarlari a) {
    if (!yazabilir_ || mesgul())
        return;
    firma_ = a;
    Q_EMIT degisti();
}

void PaketlemeAyarDenetleyici::istasyonAyarla(IstasyonAyari a) {
    if (mesgul())
        return;
    // Without the right only the sound is this user's to change.
    if (!yazabilir_) {
        // Starts from the current copy and takes over just ses, so other changes in the argument
        // are dropped silently.
        IstasyonAyari izinli = istasyon_;
        izinli.ses = a.ses;
        a = izinli;
    }
    istasyon_ = std::move(a);
    Q_EMIT degisti();
}

// The text is kept as typed, even when half finished; its range is checked in kaydet().
void PaketlemeAyarDenetleyici::gunAyarla(QString metin) {
    if (!yazabilir_)
        return;
    gun_ = std::move(metin);
    Q_EMIT degisti();
}

void PaketlemeAyarDenetleyici::kotaAyarla(QString metin) {
    if (!yazabilir_)
        return;
    kota_ = std::move(metin);
    Q_EMIT degisti();
}

QString PaketlemeAyarDenetleyici::olculenKamera() const {
    if (kameralar_.isEmpty())
        return {};
    return kameralar_.contains(istasyon_.kamera) ? istasyon_.kamera : kameralar_.first();
}

std::optional<KameraBilgisi> PaketlemeAyarDenetleyici::olcum() const {
    const QString k = olculenKamera();
    if (k.isEmpty() || !istasyon_.kameralar.contains(k))
        return std::nullopt;
    return istasyon_.kameralar.value(k);
}

QCoro::Task<std::optional<std::optional<PaketlemeAyarlari>>>
PaketlemeAyarDenetleyici::yaz(std::optional<PaketlemeAyarDegisimi> fark) {
    // This object can be destroyed while the company's save is awaited, so members are touched
    // afterwards only through this pointer. An exception from that save also leaves before the
    // station's part is written.
    QPointer<PaketlemeAyarDenetleyici> ben(this);
    std::optional<PaketlemeAyarlari> sonuc;
    if (fark) {
        sonuc = co_await firmaKaydet_(*fark);
        if (!ben)
            co_return sonuc;
    }
    // The station's part only once the company's went through.
    ben->istasyonKaydet_(ben->istasyon_);
    co_return sonuc;
}

QCoro::Task<std::optional<PaketlemeAyarlari>> PaketlemeAyarDenetleyici::kaydet(DpxFormDurumu &durum) {
    if (durum.mesgul())
        co_return std::nullopt;
    // Cleared before the checks, so a refused save can't show an earlier success.
    basarili_ = false;
    const std::optional<qint64> gun = sayi(gun_);
    const std::optional<qint64> kota = sayi(kota_);
    if (yazabilir_) {
        // Both ends are allowed: "3" and "365" pass, "2", "366" and an unreadable text don't.
        if (!gun || *gun < 3 || *gun > 365) {
            hata_ = QStringLiteral("Video saklama süresi 3 ile 365 gün arasında olmalı.");
            Q_EMIT degisti();
            co_return std::nullopt;
        }
        if (!kota || *kota < 1 || *kota > 500) {
            hata_ = QStringLiteral("Firma video kotası 1 ile 500 GB arasında olmalı.");
            Q_EMIT degisti();
            co_return std::nullopt;
        }
    }
    QPointer<PaketlemeAyarDenetleyici> ben(this);
    kayit_ = &durum;
    hata_.clear();
    alanHatalari_.clear();
    Q_EMIT degisti();
    PaketlemeAyarlari yeni = firma_;
    // firma_ doesn't follow the typed texts, so their numbers are put into the copy here.
    if (gun)
        yeni.videoSaklamaGun = PaketlemeAyarlari::saklamaSiniri(*gun);
    if (kota)
        yeni.kotaGb = PaketlemeAyarlari::kotaSiniri(*kota);
    // Without the write right this stays empty, and yaz() then stores the station's settings
    // alone.
    std::optional<PaketlemeAyarDegisimi> fark;
    if (yazabilir_)
        fark = ayarFarki(ozet_.ayarlar, yeni);
    AyarKaydi::Yazma yazma = [this, fark] {
        return yaz(fark);
    };
    // The window draws the refusal from hata() and alanHatalari(): under the fields and on its
    // own line.
    AyarKaydi::Ayar ayar{.reddet = [ben](const QString &metin, const std::optional<PaketlemeHata> &hata) {
        if (!ben)
            return;
        ben->hata_ = metin;
        // A failure without a PaketlemeHata empties the list, leaving just the message.
        ben->alanHatalari_ = hata ? modulAlanHatalari(*hata) : QList<std::pair<QString, QString>>();
        Q_EMIT ben->degisti();
    }};
    QCoro::Task<AyarKaydi::Sonuc> kayit = AyarKaydi::kaydet(durum, std::move(yazma), std::move(ayar));
    const AyarKaydi::Sonuc s = co_await std::move(kayit);
    // The outer optional tells whether the write went through, the inner one whether the company's
    // settings came back. A save with no company change therefore returns none but still sets
    // basarili_.
    if (!ben || !s.sonuc)
        co_return std::nullopt;
    ben->basarili_ = true;
    Q_EMIT ben->degisti();
    co_return *s.sonuc;
}

} // namespace tarvix
