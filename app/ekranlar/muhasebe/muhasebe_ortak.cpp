/*
 * Turns type keys, statuses and typed form input into what the accounting screens show: labels,
 * colour pairs, pills and field messages. Labels are looked up in ordered key and text tables
 * where the first match wins. mhTutarHatasi and mhDevirDogrula read an amount under the single
 * rule from mhTutarKurali, so they cannot disagree about what a typed text means. Nothing here
 * keeps state apart from the constant label table.
 */
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"

#include <algorithm>

namespace tarvix {

namespace {

// An unknown key and a key with an empty label both give an empty string, so callers test
// isEmpty() and move on to their next source.
QString etiketBul(const MhEtiketler &l, const QString &anahtar) {
    for (const auto &[k, e] : l)
        if (k == anahtar)
            return e;
    return {};
}

QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

} // namespace

const MhEtiketler &mhTurAdlari() {
    static const MhEtiketler k{
        {QStringLiteral("kdv"), QStringLiteral("KDV")},
        {QStringLiteral("muhtasar"), QStringLiteral("Muhtasar")},
        {QStringLiteral("stopaj"), QStringLiteral("Stopaj")},
        {QStringLiteral("sgk"), QStringLiteral("SGK")},
        {QStringLiteral("gecici_vergi"), QStringLiteral("Geçici Vergi")},
        {QStringLiteral("kurumlar_vergisi"), QStringLiteral("Kurumlar Vergisi")},
        {QStringLiteral("gelir_vergisi"), QStringLiteral("Gelir Vergisi")},
        {QStringLiteral("generic"), QStringLiteral("Diğer / Genel")},
    };
    return k;
}

// Spaces around the key are dropped first, so " kdv " finds "KDV".
QString mhTurEtiketi(const QString &tur, const MhEtiketler *turler) {
    QString anahtar = tur.trimmed();
    if (anahtar.isEmpty())
        anahtar = QStringLiteral("generic");
    // An empty label in the caller's table counts as missing and falls through to the built-in
    // one.
    if (turler)
        if (QString e = etiketBul(*turler, anahtar); !e.isEmpty())
            return e;
    if (QString e = etiketBul(mhTurAdlari(), anahtar); !e.isEmpty())
        return e;
    return anahtar;
}

DpxSayiKurali mhTutarKurali() {
    DpxSayiKurali k;
    k.nokta = DpxNokta::ondalik;
    return k;
}

std::optional<QString> mhTutarHatasi(const QString &metin) {
    return dpxSayiHatasi(metin, mhTutarKurali());
}

DpxSayiKurali pgKdvKurali() {
    DpxSayiKurali k = DpxSayiKurali::oran();
    k.nokta = DpxNokta::ondalik;
    return k;
}

// The checks do not stop at the first failure, so one pass can report several fields.
MhEtiketler mhDevirDogrula(const MhDevirGirdisi &g) {
    MhEtiketler h;
    const MhVergiTuru *tur = mhVergiTuruBul(g.turler ? *g.turler : mhVergiTurleri(), g.vergi);
    // A balance type can only be judged against a known tax, so an unknown tax is reported alone.
    // With the built-in kinds, "kdv" together with "vergi_borcu" is refused, because "kdv" lists
    // just "devreden_kdv" and "kdv_borcu".
    if (!tur)
        h.append({QStringLiteral("vergi"), QStringLiteral("Vergi türü seçin.")});
    else if (std::none_of(tur->tipler.begin(), tur->tipler.end(),
                          [&](const auto &p) { return p.first == g.tip; }))
        h.append({QStringLiteral("tip"), QStringLiteral("Bu vergi türü için geçerli bir devir tipi seçin.")});
    if (g.yil < 2000 || g.yil > 2100)
        h.append({QStringLiteral("yil"), QStringLiteral("Yıl 2000–2100 arasında olmalı.")});
    // No month is valid: it stands for a carry-over of the whole year.
    if (g.ay && (*g.ay < 1 || *g.ay > 12))
        h.append({QStringLiteral("ay"), QStringLiteral("Ay 1–12 arasında olmalı.")});
    // An empty amount gives no reader error, so the second branch has to catch it: value_or(0)
    // yields 0, which is not above zero.
    if (const std::optional<QString> hata = mhTutarHatasi(g.tutar))
        h.append({QStringLiteral("tutar"), *hata});
    else if (!(dpxSayiOku(g.tutar, mhTutarKurali()).value_or(0) > 0))
        h.append({QStringLiteral("tutar"), QStringLiteral("Tutar sıfırdan büyük olmalı.")});
    return h;
}

DpxPill::Veri mhDurumRozeti(const QString &durum) {
    using namespace Tema::Palet;
    // "gecikti" is not a value MhBeyanname::json stores in durum; it comes from suzgecDurumu(), so
    // pass that result to get the red pill.
    if (durum == u"odendi")
        return {QStringLiteral("Ödendi"), renk(yesil50), renk(yesil700), Ikon{0xF058}};
    if (durum == u"gecikti")
        return {QStringLiteral("Gecikti"), renk(kirmizi50), renk(kirmizi600), Ikon{0xF06A}};
    if (durum == u"iptal")
        return {QStringLiteral("İptal"), renk(gri100), renk(gri500), Ikon{0xF05E}};
    // An unknown status is shown as waiting, matching how MhBeyanname::json reads one.
    return {QStringLiteral("Bekliyor"), renk(amber50), renk(amber700), Ikon{0xF252}};
}

std::pair<QColor, QColor> mhTurRenkleri(const QString &tur) {
    using namespace Tema::Palet;
    if (tur == u"kdv")
        return {renk(mavi50), renk(mavi700)};
    if (tur == u"muhtasar")
        return {renk(mor50), renk(mor700)};
    if (tur == u"sgk")
        return {renk(camgobegi50), renk(camgobegi700)};
    if (tur == u"gecici_vergi" || tur == u"kurumlar_vergisi" || tur == u"gelir_vergisi")
        return {renk(turuncu50), renk(turuncu700)};
    if (tur == u"stopaj")
        return {renk(pembe50), renk(pembe700)};
    return {renk(gri50), renk(gri500)};
}

} // namespace tarvix
