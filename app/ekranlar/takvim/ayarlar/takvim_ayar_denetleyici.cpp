/*
 * Holds the form as two copies, the loaded baseline and the values being edited, and works out
 * what is unsaved, what to send and what to mark from their difference. Reads of the shared
 * settings come in through ayarGeldi, edits through degistir, renkSec and renkYazildi, and degisti
 * tells the page to draw again. A colour text that is no colour is kept apart by its key, so it
 * makes the form dirty without entering the values. kaydet sends the difference, then takes the
 * answer as baseline, keeps the field errors, or sets the flag that makes the next read a merge.
 */
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_denetleyici.h"

#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_kayitlar.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/dpx_form_durumu.h"

#include <QPointer>

namespace tarvix {

namespace {

using AyarKaydi = FormKaydi<TkAyarlar, TkHata>;

} // namespace

TakvimAyarDenetleyici::TakvimAyarDenetleyici(Kapsayici &oturum, QObject *ust)
    : QObject(ust), oturum_(oturum), kendiDurumu_(new DpxFormDurumu(this)) {
    connect(kendiDurumu_, &DpxFormDurumu::mesgulDegisti, this, &TakvimAyarDenetleyici::degisti);
    izleme_ = takvimAyarProvider(oturum_).izle(tkFirmaNo(oturum_));
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &TakvimAyarDenetleyici::ayarGeldi);
    connect(&takvimYetkiProvider(oturum_), &TkYetkiNotifier::degisti, this, &TakvimAyarDenetleyici::degisti);
    // Settings the watch already holds are taken now, without waiting for a signal. This asks
    // kaydediyor(), so kendiDurumu_ has to exist by here.
    ayarGeldi();
}

// A reload never overwrites what the user is changing; after an open outcome it is the new
// baseline, and the user's values stay where they still differ from it.
void TakvimAyarDenetleyici::ayarGeldi() {
    const SaglayiciDurumu<TkAyarlar> &d = izleme_.durum();
    if (d.yukleniyor || !d.deger || kaydediyor()) {
        // Before the first settings the page shows how their read goes: loading, or its failure.
        if (!taban_)
            Q_EMIT degisti();
        return;
    }
    // Both copies are made before yukle, which resets the values and the mistyped keys. If the
    // user changed A and B and the server turns out to hold the new A already, only B is laid over
    // the fresh baseline and stays unsaved.
    if (belirsizBekliyor_) {
        belirsizBekliyor_ = false;
        const Json kullanici = degisenler();
        const QSet<QString> gecersiz = gecersizRenkler_;
        yukle(*d.deger);
        const Json kalan = tkAyarDegisenler(guncel_, kullanici);
        for (auto it = kalan.begin(); it != kalan.end(); ++it)
            guncel_[it.key()] = it.value();
        gecersizRenkler_ = gecersiz;
        Q_EMIT degisti();
        return;
    }
    // kirli() is false without a baseline, so the first settings are taken in any case; later ones
    // only when nothing is unsaved.
    if (!kirli())
        yukle(*d.deger);
}

std::exception_ptr TakvimAyarDenetleyici::yuklemeHatasi() const {
    const SaglayiciDurumu<TkAyarlar> &d = izleme_.durum();
    // The condition covers both tests: a baseline or a running read gives no error, since the form
    // still has something to show or wait for.
    return taban_ || d.yukleniyor ? nullptr : d.hata;
}

void TakvimAyarDenetleyici::yenidenYukle() {
    takvimAyarProvider(oturum_).yenile(tkFirmaNo(oturum_));
}

bool TakvimAyarDenetleyici::duzenleyebilir() const {
    const SaglayiciDurumu<TkAyarlar> &d = izleme_.durum();
    return takvimYetkiProvider(oturum_).deger().manage_settings && d.deger && d.deger->yonetebilir();
}

void TakvimAyarDenetleyici::yukle(const TkAyarlar &ayarlar) {
    // The baseline comes first, because tabanaDon copies from it and does nothing while it is
    // empty.
    taban_ = ayarlar.formDegerleri();
    tabanaDon();
}

void TakvimAyarDenetleyici::tabanaDon() {
    if (!taban_)
        return;
    guncel_ = *taban_;
    gecersizRenkler_.clear();
    sunucuHatalari_.clear();
    Q_EMIT degisti();
}

void TakvimAyarDenetleyici::degistir(const QString &anahtar, Json deger) {
    guncel_[anahtar.toStdString()] = std::move(deger);
    sunucuHatalari_.remove(anahtar);
    // The start and the end are judged as a pair, so a change to either one drops the server's
    // errors on both.
    if (anahtar.startsWith(u"business_hours_")) {
        sunucuHatalari_.remove(QStringLiteral("business_hours_start"));
        sunucuHatalari_.remove(QStringLiteral("business_hours_end"));
    }
    Q_EMIT degisti();
}

void TakvimAyarDenetleyici::renkSec(const QString &anahtar, const QString &renk) {
    gecersizRenkler_.remove(anahtar);
    degistir(anahtar, Json(renk.toStdString()));
}

void TakvimAyarDenetleyici::renkYazildi(const QString &anahtar, const QString &metin) {
    sunucuHatalari_.remove(anahtar);
    if (const auto r = tkHexDuzelt(metin)) {
        gecersizRenkler_.remove(anahtar);
        guncel_[anahtar.toStdString()] = r->toStdString();
    } else {
        // guncel_ keeps the last good colour here. Only the key is recorded, which is enough for
        // kirli and istemciHatalari to see the bad text.
        gecersizRenkler_.insert(anahtar);
    }
    Q_EMIT degisti();
}

bool TakvimAyarDenetleyici::kirli() const {
    return taban_ && (!degisenler().empty() || !gecersizRenkler_.isEmpty());
}

Json TakvimAyarDenetleyici::degisenler() const {
    return taban_ ? tkAyarDegisenler(*taban_, guncel_) : Json::object();
}

int TakvimAyarDenetleyici::bekleyenSayisi() const {
    const Json d = degisenler();
    int n = int(d.size());
    // A key can be in both sets when a good new colour was followed by a bad text. With A and B
    // changed and B and C mistyped, the count is 2 + 1 = 3.
    for (const QString &k : gecersizRenkler_)
        n += d.contains(k.toStdString()) ? 0 : 1;
    return n;
}

QList<std::pair<QString, QString>> TakvimAyarDenetleyici::istemciHatalari() const {
    return tkAyarIstemciHatalari(guncel_, gecersizRenkler_);
}

QMap<QString, QString> TakvimAyarDenetleyici::hatalar() const {
    QMap<QString, QString> h = sunucuHatalari_;
    for (const auto &[k, m] : istemciHatalari())
        h.insert(k, m);
    return h;
}

QMap<QString, TakvimAyarDenetleyici::Rozet> TakvimAyarDenetleyici::rozetler() const {
    const bool duzenler = duzenleyebilir();
    const Json d = degisenler();
    const QMap<QString, QString> h = hatalar();
    QMap<QString, Rozet> r;
    for (const TkAyarBolumu &b : tkAyarBolumleri()) {
        Rozet z;
        for (const QString &k : b.anahtarlar) {
            // Without the right to edit, no section is marked as changed, while errors are marked
            // either way. A section with no keys keeps the empty mark.
            z.degisti =
                z.degisti || (duzenler && (d.contains(k.toStdString()) || gecersizRenkler_.contains(k)));
            z.hatali = z.hatali || h.contains(k);
        }
        r.insert(b.anahtar, z);
    }
    return r;
}

QStringList TakvimAyarDenetleyici::onaySatirlari(const QList<TkUlke> &ulkeler) const {
    QStringList s;
    const Json d = degisenler();
    for (auto it = d.begin(); it != d.end(); ++it) {
        const QString k = QString::fromStdString(it.key());
        // A key the baseline lacks is shown with a null old value.
        s << tkAyarAlanAdi(k) + QStringLiteral(": ") +
                 tkAyarDegerMetni(k, taban_ ? taban_->value(it.key(), Json()) : Json(), ulkeler) +
                 QStringLiteral(" → ") + tkAyarDegerMetni(k, it.value(), ulkeler);
    }
    return s;
}

bool TakvimAyarDenetleyici::kaydediyor() const {
    return durum().mesgul();
}

void TakvimAyarDenetleyici::durumAyarla(DpxFormDurumu *durum) {
    // The old state must be cut off, or its busy signal would go on reaching this controller. The
    // connection of kendiDurumu_ stays, so passing null falls back to it.
    if (durum_)
        disconnect(durum_, nullptr, this, nullptr);
    durum_ = durum;
    if (durum)
        connect(durum, &DpxFormDurumu::mesgulDegisti, this, &TakvimAyarDenetleyici::degisti);
}

DpxFormDurumu &TakvimAyarDenetleyici::durum() const {
    return durum_ ? *durum_ : *kendiDurumu_;
}

QCoro::Task<TkAyarKaydi> TakvimAyarDenetleyici::kaydet() {
    using Tur = TkAyarKaydi::Tur;
    if (kaydediyor() || !taban_)
        co_return TkAyarKaydi{};
    if (!duzenleyebilir())
        co_return TkAyarKaydi{.tur = Tur::yetkiYok,
                              .mesaj = QStringLiteral("Takvim ayarlarını değiştirme yetkiniz yok.")};
    if (const auto ih = istemciHatalari(); !ih.isEmpty())
        co_return TkAyarKaydi{
            .tur = Tur::istemciHatasi, .mesaj = ih.first().second, .bolum = tkAyarBolumu(ih.first().first)};
    const Json govde = degisenler();
    if (govde.empty())
        co_return TkAyarKaydi{};
    // The controller may be destroyed while the request runs. All that is needed afterwards is
    // therefore copied to locals here, and members are reached only through ben once it has been
    // checked.
    QPointer<TakvimAyarDenetleyici> ben(this);
    TakvimIstemci *istemci = &takvimIstemciProvider(oturum_);
    TakvimAyarSaglayici *saglayici = &takvimAyarProvider(oturum_);
    const qint64 firma = tkFirmaNo(oturum_);
    // One id per set of changes: the same set after an open outcome goes under the same id.
    const QString kimlik = kimlik_.al(govde);
    AyarKaydi::Yazma yazma = [istemci, govde, kimlik] {
        return formIstegi(istemci->ayarKaydet(govde, kimlik));
    };
    // The page draws the refusal from what the save returns: the field errors, the question or
    // the notice.
    AyarKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<TkHata> &) {
    }};
    QCoro::Task<AyarKaydi::Sonuc> kayit = AyarKaydi::kaydet(durum(), std::move(yazma), std::move(ayar));
    const AyarKaydi::Sonuc s = co_await std::move(kayit);
    const bool belirsiz = s.hata && s.hata->belirsiz();
    // Even with the controller gone, an open outcome leaves the shared settings in doubt, so they
    // are read again.
    if (!ben) {
        if (belirsiz)
            saglayici->yenile(firma);
        co_return TkAyarKaydi{};
    }
    if (s.gonderilmedi)
        co_return TkAyarKaydi{};
    // Reached only when the request really went out. The outcome decides whether the id is kept
    // for the same set of changes.
    ben->kimlik_.sonuc(s.hata ? std::make_exception_ptr(*s.hata) : std::exception_ptr());
    if (s.sonuc) {
        ben->yukle(*s.sonuc);
        saglayici->yenile(firma);
        co_return TkAyarKaydi{.tur = Tur::kaydedildi};
    }
    const TkHata h = s.hata ? *s.hata : TkHata::den(std::exception_ptr());
    // Only a 422 carries field errors; any other failure clears the earlier ones. A 422 that names
    // no field goes on to the general outcomes below.
    ben->sunucuHatalari_ = h.kod() == 422 ? h.alanHatalari() : QMap<QString, QString>{};
    Q_EMIT ben->degisti();
    if (!ben->sunucuHatalari_.isEmpty())
        co_return TkAyarKaydi{.tur = Tur::alanHatasi,
                              .mesaj = h.message(),
                              .bolum = tkAyarBolumu(ben->sunucuHatalari_.firstKey())};
    if (belirsiz) {
        // Set before the new read is asked for, because ayarGeldi would otherwise find a dirty
        // form and pass over the answer.
        ben->belirsizBekliyor_ = true;
        saglayici->yenile(firma);
        co_return TkAyarKaydi{.tur = Tur::belirsiz, .mesaj = h.message()};
    }
    co_return TkAyarKaydi{.tur = Tur::hata, .mesaj = h.message()};
}

} // namespace tarvix
