/*
 * Turns the summary's JSON into the typed structs and does the arithmetic on "YYYY-MM" month
 * texts. PzmAnaOzet::json walks the top level and hands the day objects and the best sellers to
 * their own readers. The month functions split their text through pzmAyParcalari, so a malformed
 * month falls back the same way in the label, the neighbours and the end test.
 */
#include "app/ekranlar/pazaryeri/pzm_ana_ozet.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"

#include <algorithm>

namespace tarvix {

namespace {

const Json &alan(const Json &o, const char *a) {
    return azAlan(o, a);
}

// A value given for an object key that is not an object counts as an empty object.
const Json &nesne(const Json &o, const char *a) {
    // Static because a reference to it is returned, and PzmAnaOzet::json keeps that reference in f
    // beyond the call.
    static const Json kBos = Json::object();
    const Json &v = alan(o, a);
    return v.is_object() ? v : kBos;
}

} // namespace

PzmGunOzeti PzmGunOzeti::json(const Json &o) {
    PzmGunOzeti g;
    g.siparis = crI(alan(o, "siparis"));
    g.ciro = crD(alan(o, "ciro"));
    g.netKar = crD(alan(o, "net_kar"));
    g.araKar = crD(alan(o, "ara_kar"));
    g.komisyon = crD(alan(o, "komisyon"));
    g.kargo = crD(alan(o, "kargo"));
    g.maliyet = crD(alan(o, "maliyet"));
    g.kdv = crD(alan(o, "kdv"));
    g.stopaj = crD(alan(o, "stopaj"));
    g.giderToplam = crD(alan(o, "gider_toplam"));
    // An absent or null "hizmet" leaves the optional empty, which keeps "not given" apart from a
    // real 0.
    if (o.is_object() && o.contains("hizmet") && !o["hizmet"].is_null())
        g.hizmet = crD(o["hizmet"]);
    return g;
}

PzmCokSatan PzmCokSatan::json(const Json &o) {
    return {crI(alan(o, "stok_kart_id")), crS(alan(o, "barkod")), crS(alan(o, "sku")), crS(alan(o, "gorsel")),
            crS(alan(o, "baslik")),       crD(alan(o, "adet")),   crD(alan(o, "ciro"))};
}

PzmAnaOzet PzmAnaOzet::json(const Json &v) {
    PzmAnaOzet z;
    z.ay = crS(alan(v, "ay"));
    z.sayim = nesne(v, "sayim");
    const Json &f = nesne(v, "fatura");
    z.faturaBekleyen = crI(alan(f, "bekleyen"));
    z.faturaSonGun = crI(alan(f, "son_gun"));
    z.faturaGecikmis = crI(alan(f, "gecikmis"));
    z.sonGunVar = f.contains("son_gun") && !f["son_gun"].is_null();
    z.bugun = PzmGunOzeti::json(nesne(v, "bugun"));
    z.dun = PzmGunOzeti::json(nesne(v, "dun"));
    // An element that is no object still adds an entry, read from an empty object, so the list is
    // as long as the array.
    if (const Json &l = alan(v, "en_cok_satan"); l.is_array())
        for (const Json &e : l)
            z.enCokSatan << PzmCokSatan::json(e.is_object() ? e : Json::object());
    z.ciroFark = crD(alan(v, "ciro_fark"));
    // Only the JSON boolean true counts; the number 1 or the text "true" gives false.
    z.karGor = alan(v, "kar_gor") == Json(true);
    z.kargoTahmini = alan(v, "kargo_tahmini") == Json(true);
    return z;
}

qint64 PzmAnaOzet::sayi(const char *anahtar) const {
    return crI(alan(sayim, anahtar));
}

// Reads fixed positions: characters 0-3 are the year, 5-6 the month. "2025-13" gives {2025, 12};
// "2025-3" is too short for a month, so it gives 2025 with bugun's month.
std::pair<int, int> pzmAyParcalari(const QString &ay, const QDate &bugun) {
    bool yilOk = false, ayOk = false;
    const int yil = ay.size() >= 4 ? ay.left(4).toInt(&yilOk) : 0;
    const int a = ay.size() >= 7 ? ay.mid(5, 2).toInt(&ayOk) : 0;
    return {yilOk ? yil : bugun.year(), std::clamp(ayOk ? a : bugun.month(), 1, 12)};
}

QString pzmAyMetni(int yil, int ay) {
    // The zero padding keeps the positions pzmAyParcalari reads: 2025 and 3 give "2025-03".
    return QStringLiteral("%1-%2").arg(yil, 4, 10, QLatin1Char('0')).arg(ay, 2, 10, QLatin1Char('0'));
}

QString pzmAyEtiketi(const QString &ay, const QDate &bugun) {
    static const char16_t *const kAylar[] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                             u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
    const auto [yil, a] = pzmAyParcalari(ay, bugun);
    // The clamp to 1..12 keeps a - 1 inside the table.
    return QString::fromUtf16(kAylar[a - 1]) + u' ' + QString::number(yil);
}

QString pzmOncekiAy(const QString &ay, const QDate &bugun) {
    const auto [yil, a] = pzmAyParcalari(ay, bugun);
    // "2025-01" gives "2024-12".
    return a == 1 ? pzmAyMetni(yil - 1, 12) : pzmAyMetni(yil, a - 1);
}

QString pzmSonrakiAy(const QString &ay, const QDate &bugun) {
    const auto [yil, a] = pzmAyParcalari(ay, bugun);
    return a == 12 ? pzmAyMetni(yil + 1, 1) : pzmAyMetni(yil, a + 1);
}

bool pzmAySonMu(const QString &ay, const QDate &bugun) {
    const auto [yil, a] = pzmAyParcalari(ay, bugun);
    // Counting in months makes the order hold across years: 2024-12 is 24300 and 2025-01 is 24301.
    return yil * 12 + a >= bugun.year() * 12 + bugun.month();
}

QString pzmOzetHata(std::exception_ptr hata) {
    const PzmHata h = PzmHata::den(std::move(hata));
    return h.message().isEmpty() ? QStringLiteral("Bağlantı hatası") : h.message();
}

} // namespace tarvix
