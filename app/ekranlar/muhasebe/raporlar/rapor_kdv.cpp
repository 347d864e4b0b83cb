/*
 * Reads the VAT report and completes its carry-over chain when the server sent none. RpKdv::json
 * first settles the year and month, then sorts the monthly rows, and runs rpKdvDevirUygula over
 * them only if no row brought carry-over figures. The summary comes from the answer or, failing
 * that, from the months by RpKdvOzet::aylardan. That order matters, because each step uses the
 * result of the one before.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_kdv.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Amounts up to this count as zero when a status is chosen. It lies below 0.01, the smallest
// amount left after rounding to two decimals, so a real balance still passes.
constexpr double kEsik = 0.004;

// The key lists of the carry-in, the payable amount and the carry-out.
#define RP_GIRIS                                                                                             \
    { "devreden_giris", "onceki_devreden", "devir_giris" }
#define RP_ODENECEK                                                                                          \
    { "odenecek", "odenecek_kdv" }
#define RP_CIKIS                                                                                             \
    { "devreden_cikis", "sonraki_devreden", "devir_cikis", "devreden" }

// Only these three statuses are taken from the server; with any other text the status is derived
// from the amounts.
bool durumKodu(const QString &d) {
    return d == u"odenecek" || d == u"devreden" || d == u"sifir";
}

// A month number 1…12 when the key is present; none for a present key with any other value.
std::optional<std::optional<int>> ayAnahtari(const Json &m) {
    // The outer optional says whether the key exists, the inner one which month it names. {} is
    // absent and lets the next source decide, {"ay": null} is present without a month, and {"ay":
    // 3} gives 3.
    if (!m.is_object() || !m.contains("ay"))
        return std::nullopt;
    const Json &v = m["ay"];
    if (v.is_null())
        return std::optional<int>();
    const qint64 n = crI(v);
    return n >= 1 && n <= 12 ? std::optional<int>(int(n)) : std::optional<int>();
}

} // namespace

RpKdvAcilis RpKdvAcilis::json(const Json &v) {
    RpKdvAcilis a;
    if (!v.is_object())
        return a;
    a.devreden = rpD(v, {"devreden", "devreden_kdv"});
    a.kdvBorcu = rpD(v, {"kdv_borcu_bilgi", "kdv_borcu"});
    // "tanimli" wins over its inverse "tanimsiz". With neither sent, the opening counts as defined
    // unless "devreden" is explicitly null; a missing "devreden" does not make it undefined.
    if (v.contains("tanimli"))
        a.tanimli = crB(v["tanimli"]);
    else if (v.contains("tanimsiz"))
        a.tanimli = !crB(v["tanimsiz"]);
    else
        a.tanimli = !(v.contains("devreden") && v["devreden"].is_null());
    return a;
}

RpKdvAy RpKdvAy::json(const Json &m, int yil) {
    RpKdvAy a;
    a.kod = rpAyKodu(m, yil);
    a.matrah = rpD(m, {"matrah_satis", "satis_matrahi", "matrah"});
    a.hesaplanan = rpD(m, {"hesaplanan", "hesaplanan_kdv"});
    a.indirilecek = rpD(m, {"indirilecek", "indirilecek_kdv"});
    a.donemFarki =
        rpVar(m, {"donem_farki", "net"}) ? rpD(m, {"donem_farki", "net"}) : a.hesaplanan - a.indirilecek;
    a.devredenGiris = rpD(m, RP_GIRIS);
    a.odenecek = rpD(m, RP_ODENECEK);
    a.devredenCikis = rpD(m, RP_CIKIS);
    // The rate is a percentage: VAT of 200 on a base of 1000 gives 20. A base at or below the
    // threshold gives 0, which also avoids dividing by zero.
    if (rpVar(m, {"ort_oran", "oran"}))
        a.oran = rpD(m, {"ort_oran", "oran"});
    else
        a.oran = a.matrah > kEsik ? a.hesaplanan / a.matrah * 100 : 0;
    a.faturaAdedi = rpI(m, {"fatura_adedi", "adet"});
    a.devredenKaynak = rpS(m, {"devreden_kaynak"});
    if (const QString d = rpS(m, {"durum"}); durumKodu(d))
        a.verilenDurum = d;
    return a;
}

QString RpKdvAy::durum() const {
    if (!verilenDurum.isEmpty())
        return verilenDurum;
    if (odenecek > kEsik)
        return QStringLiteral("odenecek");
    if (devredenCikis > kEsik)
        return QStringLiteral("devreden");
    return QStringLiteral("sifir");
}

bool RpKdvAy::devirVar(const Json &m) {
    return rpVar(m, RP_GIRIS) || rpVar(m, RP_ODENECEK) || rpVar(m, RP_CIKIS);
}

// Rounds to two decimals: 0.125 becomes 0.13 and -0.125 becomes -0.13.
double rpKdvYuvarla(double x) {
    // std::round takes halves away from zero.
    return std::round(x * 100) / 100;
}

// Expects the months in ascending order, as each one starts from the carry-out of the one before.
// With an opening of 50, a month of 100 calculated and 80 deductible gives 100 - 80 - 50 = -30, so
// nothing is payable and 30 is carried. The next month, with 200 and 100, gives 200 - 100 - 30 =
// 70 payable and carries nothing.
QList<RpKdvAy> rpKdvDevirUygula(const QList<RpKdvAy> &aylar, double acilis) {
    QList<RpKdvAy> l;
    l.reserve(aylar.size());
    double devir = acilis;
    for (const RpKdvAy &ay : aylar) {
        RpKdvAy y = ay;
        const double d = ay.hesaplanan - ay.indirilecek - devir;
        if (d > 0) {
            y.odenecek = rpKdvYuvarla(d);
            y.devredenCikis = 0;
        } else {
            y.odenecek = 0;
            y.devredenCikis = rpKdvYuvarla(-d);
        }
        y.devredenGiris = rpKdvYuvarla(devir);
        // A status sent by the server would override the new amounts in durum(), so it is cleared.
        y.verilenDurum.clear();
        // The rounded value is passed on, so a month's carry-in matches the carry-out shown for
        // the previous month.
        devir = y.devredenCikis;
        l.append(std::move(y));
    }
    return l;
}

RpKdvOzet RpKdvOzet::json(const Json &m) {
    RpKdvOzet o;
    o.hesaplanan = rpD(m, {"hesaplanan", "hesaplanan_kdv"});
    o.indirilecek = rpD(m, {"indirilecek", "indirilecek_kdv"});
    o.devredenGiris = rpD(m, RP_GIRIS);
    o.odenecek = rpD(m, RP_ODENECEK);
    o.devredenCikis = rpD(m, RP_CIKIS);
    // The carry-out is tested before the payable amount, the reverse of a month's durum(): a range
    // can hold payable months and still end with a carry-over.
    if (const QString s = rpS(m, {"sonuc"}); durumKodu(s))
        o.sonuc = s;
    else
        o.sonuc = o.devredenCikis > kEsik ? QStringLiteral("devreden")
                  : o.odenecek > kEsik    ? QStringLiteral("odenecek")
                                          : QStringLiteral("sifir");
    o.sonAyOdenecek = rpVar(m, {"son_ay_odenecek"}) ? rpD(m, {"son_ay_odenecek"}) : o.odenecek;
    return o;
}

RpKdvOzet RpKdvOzet::aylardan(const QList<RpKdvAy> &aylar) {
    RpKdvOzet o;
    if (aylar.isEmpty())
        return o;
    // Only the flows are summed. The carry-in comes from the first month and the carry-out from
    // the last, since adding carries would count the same credit repeatedly. For the two months
    // worked through at rpKdvDevirUygula this gives 300 calculated, 180 deductible, carry-in 50,
    // payable 70 and carry-out 0.
    for (const RpKdvAy &a : aylar) {
        o.hesaplanan += a.hesaplanan;
        o.indirilecek += a.indirilecek;
        o.odenecek += a.odenecek;
    }
    o.devredenGiris = aylar.first().devredenGiris;
    o.devredenCikis = aylar.last().devredenCikis;
    o.sonuc = aylar.last().durum();
    o.sonAyOdenecek = aylar.last().odenecek;
    return o;
}

RpKdv RpKdv::json(const Json &veri, std::optional<int> ay, int yil) {
    static const Json kBos = Json::object();
    const Json &d = veri.is_object() ? veri : kBos;
    const Json donem = azM(azAlan(d, "donem"));
    RpKdv k;
    // The year has to be settled first, because rows that name only a month number need it for
    // their code.
    if (const qint64 y = rpI(donem, {"yil"}); y > 0)
        k.yil = int(y);
    else if (const qint64 y2 = rpI(d, {"yil"}); y2 > 0)
        k.yil = int(y2);
    else
        k.yil = yil;
    // A present key replaces the requested month even when it holds none, and the summary then
    // covers all months.
    if (const auto a = ayAnahtari(donem))
        ay = *a;
    else if (const auto a2 = ayAnahtari(d))
        ay = *a2;
    k.acilis = RpKdvAcilis::json(azAlan(d, "acilis"));

    QList<Json> hamlar;
    for (const Json &m : crL(azAlan(d, "aylar")))
        if (!rpAyKodu(m, k.yil).isEmpty())
            hamlar.append(m);
    QList<std::pair<RpKdvAy, bool>> satirlar;
    // The carry-over flag is taken from the raw row and paired with the record, so it stays with
    // it through the sort.
    for (const Json &m : hamlar)
        satirlar.append({RpKdvAy::json(m, k.yil), RpKdvAy::devirVar(m)});
    // Year-month codes sort as text in time order, "2024-12" before "2025-01"; rows with equal
    // codes keep the server's order.
    std::stable_sort(satirlar.begin(), satirlar.end(),
                     [](const auto &a, const auto &b) { return a.first.kod < b.first.kod; });
    bool devirliSatir = false;
    for (const auto &[satir, devirli] : satirlar) {
        k.aylar.append(satir);
        devirliSatir = devirliSatir || devirli;
    }
    // One row with carry-over figures is enough to leave all rows as sent; otherwise the chain
    // starts from the opening balance.
    const bool zincir = !k.aylar.isEmpty() && !devirliSatir;
    if (zincir)
        k.aylar = rpKdvDevirUygula(k.aylar, k.acilis.devreden);

    const Json ozet = azM(azAlan(d, "ozet"));
    // The summary is rebuilt when it is empty, or when the chain was computed here and the summary
    // has no carry-over figures to go with it.
    if (ozet.empty() || (!RpKdvAy::devirVar(ozet) && zincir)) {
        QList<RpKdvAy> secilen;
        // The month is picked only after the chain has run over all rows, so a summary for March
        // still carries in what January and February left.
        for (const RpKdvAy &a : k.aylar)
            if (!ay || rpAyNo(a.kod) == *ay)
                secilen.append(a);
        k.ozet = RpKdvOzet::aylardan(secilen);
    } else {
        k.ozet = RpKdvOzet::json(ozet);
    }

    const Json *fb = rpAl(d, {"fatura_ozeti", "faturalar"});
    const Json fatura = fb ? azM(*fb) : Json::object();
    const Json *satis = rpAl(fatura, {"satis", "giden", "hesaplanan"});
    const Json *alis = rpAl(fatura, {"alis", "gelen", "indirilecek"});
    k.satisFatura = RpFaturaToplami::json(satis ? azM(*satis) : Json::object());
    k.alisFatura = RpFaturaToplami::json(alis ? azM(*alis) : Json::object());
    k.kapsamDisi = RpKapsamDisi::json(azAlan(d, "kapsam_disi"));
    k.kural = rpS(d, {"kural"});
    k.uyarilar = rpUyarilar(azAlan(d, "uyarilar"));
    k.izinler = RpIzinler::json(azAlan(d, "izinler"));
    return k;
}

bool RpKdv::acilisUyarisi() const {
    // An undefined opening is enough on its own; otherwise one warning about the opening
    // carry-over triggers it.
    if (!acilis.tanimli)
        return true;
    return std::any_of(uyarilar.begin(), uyarilar.end(), [](const RpUyari &u) { return u.acilisIle(); });
}

} // namespace tarvix
