/*
 * Works out, without any widget, the values and wording that the firm's automatic print settings
 * need on screen. Unsaved edits lie as optional values over the loaded settings: the edit is shown
 * if there is one, the saved value otherwise, and the difference between them decides both whether
 * the form is dirty and what a save sends. The settings are passed into the calls and not stored,
 * so edits outlast a reload and are compared with the newest values. The free functions build the
 * switch's confirmation and pick a template and sample label through a chain of fallbacks.
 */
#include "app/ekranlar/kargo/kargo_sablon_firma.h"

#include "app/yazdirma/etiket/etiket_sablon_ayari.h"
#include "app/yazdirma/oto/baski_istemci.h"
#include "app/yazdirma/oto/otomatik_baski_durumu.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// A set drops order and repeats, so two channel lists compare equal when they hold the same codes.
QSet<QString> kume(const QList<QString> &l) {
    return QSet<QString>(l.begin(), l.end());
}

// Gives an empty text for a non-object, a missing key or a value that is not a string, so callers
// need no type check of their own.
QString metin(const Json &j, const char *ad) {
    const Json v = j.is_object() ? j.value(ad, Json()) : Json();
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
}

} // namespace

QList<QString> FirmaAyarDuzeni::kanallar(const BaskiAyarlari &a) const {
    return kanallar_.value_or(a.kanallar);
}

int FirmaAyarDuzeni::gun(const BaskiAyarlari &a) const {
    return gun_.value_or(int(a.geriGun));
}

bool FirmaAyarDuzeni::kirli(const BaskiAyarlari &a) const {
    return degisenKanallar(a).has_value() || degisenGun(a).has_value();
}

void FirmaAyarDuzeni::kanalDegistir(const QString &kod, const BaskiAyarlari &a) {
    // The first tap starts from the saved list, later taps from the edited one. From then on the
    // edit hides the saved list until temizle, even if the taps cancel out.
    QList<QString> l = kanallar(a);
    if (l.contains(kod))
        l.removeAll(kod);
    else
        l << kod;
    kanallar_ = l;
}

void FirmaAyarDuzeni::temizle() {
    kanallar_.reset();
    gun_.reset();
}

QList<int> FirmaAyarDuzeni::gunSecenekleri(const BaskiAyarlari &a) const {
    // With 5 days saved and 14 chosen, the list starts as 1, 3, 7, 14, 30, 5, 14 and ends as 1, 3,
    // 5, 7, 14, 30. std::unique drops only neighbouring repeats, hence the sort before it.
    QList<int> l{1, 3, 7, 14, 30, int(a.geriGun), gun(a)};
    std::sort(l.begin(), l.end());
    l.erase(std::unique(l.begin(), l.end()), l.end());
    return l;
}

QList<QString> FirmaAyarDuzeni::gonderilecekKanallar(const BaskiAyarlari &a) const {
    const QList<QString> secili = kanallar(a);
    QList<QString> l;
    // With A, B, C offered and C, X, A chosen, this pass gives A, C and the next one appends X.
    for (const auto &[kod, ad] : a.tumKanallar)
        if (secili.contains(kod) && !l.contains(kod))
            l << kod;
    for (const QString &k : secili)
        if (!l.contains(k))
            l << k;
    return l;
}

std::optional<QList<QString>> FirmaAyarDuzeni::degisenKanallar(const BaskiAyarlari &a) const {
    // Tapping a chip off and on again moves its code to the end of the list; comparing as sets
    // keeps that from counting as a change.
    if (!kanallar_ || kume(*kanallar_) == kume(a.kanallar))
        return std::nullopt;
    return gonderilecekKanallar(a);
}

std::optional<int> FirmaAyarDuzeni::degisenGun(const BaskiAyarlari &a) const {
    if (!gun_ || *gun_ == a.geriGun)
        return std::nullopt;
    return gun_;
}

QCoro::Task<> FirmaAyarDuzeni::kaydet(BaskiIstemci &istemci, BaskiAyarlari a) const {
    // Both differences are taken before the first suspension, so the edits are not read again
    // while the request runs.
    std::optional<QList<QString>> kanallar = degisenKanallar(a);
    std::optional<int> gun = degisenGun(a);
    if (!kanallar && !gun)
        co_return;
    // The empty first argument leaves the on/off switch out of the save;
    // FirmaAyarlariKarti::aktifYap sends that one by itself.
    co_await istemci.ayarKaydet(std::nullopt, std::move(kanallar), gun);
}

FirmaAnahtarSorusu firmaAnahtarSorusu(bool acilacak, const BaskiAyarlari &a) {
    if (!acilacak)
        return {.baslik = QStringLiteral("Otomatik etiket yazdırma kapatılsın mı?"),
                .dugme = QStringLiteral("Evet, kapat"),
                .metin = QStringLiteral(
                    "Hiçbir bilgisayar otomatik etiket basmaz; web panelinden elle yazdırma sürer."),
                .maddeler = {QStringLiteral("Bu ayar firmanın tüm bilgisayarlarını etkiler.")},
                .tehlike = true};
    QList<QString> m;
    if (!a.yaziciCihaz)
        m << QStringLiteral("Henüz yazıcı bilgisayar tanımlı değil; tanımlanana kadar etiket basılmaz.");
    else
        m << QStringLiteral("Yazıcı bilgisayar: ") +
                 (a.buCihaz ? QStringLiteral("bu bilgisayar") : a.yaziciCihaz->gorunenAd()) + u'.';
    // The days quoted here are the saved ones, not a choice still unsaved in the card.
    if (a.baslangicAt.trimmed().isEmpty())
        m << QStringLiteral("Açtığınız andan önceki basılmamış siparişler (son ") +
                 QString::number(a.geriGun) + QStringLiteral(" gün) listelenir; onaylarsanız basılır.");
    m << QStringLiteral("Başka yerden (web, başka bilgisayar) basılmış siparişler yeniden basılmaz.")
      << QStringLiteral("Kargo barkodu olmayan sipariş basılmaz.");
    return {.baslik = QStringLiteral("Otomatik etiket yazdırma açılsın mı?"),
            .dugme = QStringLiteral("Evet, aç"),
            .metin = QStringLiteral(
                "Bundan sonra gelen yeni siparişlerin etiketleri, yazıcı bilgisayarda sormadan basılır."),
            .maddeler = m};
}

Json sablonSec(const OtomatikBaskiDurumu &durum, const std::optional<BaskiAyarlari> &ayarlar) {
    // An empty object counts as no template, here and for the settings below, so the search goes
    // on to the next source.
    if (durum.sonSablon.is_object() && !durum.sonSablon.empty())
        return durum.sonSablon;
    if (ayarlar && ayarlar->sablon.is_object() && !ayarlar->sablon.empty())
        return ayarlar->sablon;
    return Json::object();
}

Json ornekEtiket(const OtomatikBaskiDurumu &durum, const std::optional<BekleyenSiparis> &siparis) {
    if (durum.sonEtiket.is_object() && !durum.sonEtiket.empty())
        return durum.sonEtiket;
    // A blank field falls back like a missing one. The fallbacks hold Turkish letters, so they are
    // read as UTF-8.
    const auto ya = [](const QString &s, const char *yedek) {
        return (s.trimmed().isEmpty() ? QString::fromUtf8(yedek) : s.trimmed()).toStdString();
    };
    // Without an order, a default one is used. The address lines stay fixed examples even when a
    // real order supplies the recipient's name and the numbers.
    const BekleyenSiparis s = siparis.value_or(BekleyenSiparis{});
    return Json{{"pazaryeri", ya(s.kanal, "trendyol")},
                {"pazaryeri_adi", ya(s.kanalAdi, "Trendyol")},
                {"takip_no", ya(s.takipNo, "7330012345678")},
                {"siparis_no", ya(s.siparisNo, "10123456789")},
                {"paket_no", ""},
                {"ad_soyad", ya(s.alici, "Ayşe Yılmaz")},
                {"adres", "Örnek Mah. Deneme Sok. No: 12 D: 3"},
                {"mahalle", "Örnek Mahallesi"},
                {"ilce_il", "Kadıköy / İstanbul"},
                {"posta_kodu", "34710"},
                {"telefon", ""},
                {"kargo_firma", "Kargo Firması"},
                {"hediye_paketi", false},
                {"sube", ""},
                {"lokasyon_kodu", ""},
                {"resmi_png", ""},
                {"firma_adi", "Firma Adınız"},
                {"logo_url", ""}};
}

QString sablonBasligi(const Json &sablon) {
    const EtiketSablonAyari a = EtiketSablonAyari::oku(sablon);
    QList<QString> p;
    // The size is added in any case, so a non-empty template without a name is titled by its size
    // alone.
    if (!sablon.is_object() || sablon.empty())
        p << QStringLiteral("Varsayılan şablon");
    else if (const QString ad = metin(sablon, "ad"); !ad.isEmpty())
        p << ad;
    p << QString::number(std::lround(a.enMm())) + QStringLiteral(" × ") +
             QString::number(std::lround(a.boyMm())) + QStringLiteral(" mm");
    return p.join(QStringLiteral(" · "));
}

} // namespace tarvix
