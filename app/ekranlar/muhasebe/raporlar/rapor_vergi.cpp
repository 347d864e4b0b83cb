/*
 * Reads the tax report's JSON into a year, a tax profile, yearly totals and a sorted list of
 * quarters. RpVergi::json is the entry point and passes the profile and each quarter object to
 * their own json functions. Several fields accept alternative keys, and some missing values are
 * derived from ones already read.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_vergi.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <QRegularExpression>

#include <algorithm>

namespace tarvix {

RpVergiProfili RpVergiProfili::json(const Json &m) {
    RpVergiProfili p;
    p.etiket = rpS(m, {"etiket", "ad", "baslik"});
    p.uyari = rpS(m, {"uyari", "not"});
    p.oranEtiket = rpS(m, {"oran_etiket"});
    p.oran = rpD(m, {"oran", "vergi_orani"});
    // A rate in the range above 0 up to 1 counts as a fraction: 0.2 becomes 20, and 1 becomes 100.
    if (p.oran > 0 && p.oran <= 1)
        p.oran *= 100;
    return p;
}

QString RpVergiProfili::oranMetni() const {
    if (!oranEtiket.isEmpty())
        return oranEtiket;
    return oran > 0 ? rpYuzde(oran) : QString();
}

RpCeyrek RpCeyrek::json(const Json &m) {
    static const QRegularExpression kSonRakam(QStringLiteral(R"((\d)\s*$)"));
    RpCeyrek c;
    qint64 ham = rpI(m, {"q"});
    // When "q" is no number from 1 to 4, the last digit of the quarter's text is used, trailing
    // blanks ignored: "2025-Q3" gives 3.
    if (ham < 1 || ham > 4) {
        const QString metin = rpS(m, {"ceyrek", "donem"});
        if (const QRegularExpressionMatch e = kSonRakam.match(metin); e.hasMatch())
            ham = e.captured(1).toInt();
        else
            ham = crI(Json(metin.toStdString()));
    }
    c.q = int(std::clamp<qint64>(ham, 0, 4));
    c.gelir = rpD(m, {"gelir"});
    c.gider = rpD(m, {"gider"});
    c.net = rpVar(m, {"net"}) ? rpD(m, {"net"}) : c.gelir - c.gider;
    // Kept apart from the amount, so that a cumulative figure of 0 still differs from a missing
    // one.
    c.kumulatifVar = rpVar(m, {"kumulatif", "kumulatif_matrah"});
    c.kumulatif = rpD(m, {"kumulatif", "kumulatif_matrah"});
    // c.net above prefers the server's figure and subtracts only without one.
    c.tahmini = rpD(m, {"tahmini_vergi", "vergi", "gecici_vergi", "hesaplanan"});
    if (m.is_object() && m.contains("beyan_var"))
        c.beyanVar = crB(m["beyan_var"]);
    else
        c.beyanVar = ham != 4;
    return c;
}

RpVergi RpVergi::json(const Json &veri, int yil) {
    static const Json kBos = Json::object();
    const Json &d = veri.is_object() ? veri : kBos;
    RpVergi v;
    // The year comes from the top level, else from "donem", else from the caller; 0 and negative
    // values count as missing.
    if (const qint64 y = rpI(d, {"yil"}); y > 0)
        v.yil = int(y);
    else if (const qint64 y2 = rpI(azM(azAlan(d, "donem")), {"yil"}); y2 > 0)
        v.yil = int(y2);
    else
        v.yil = yil;
    v.profil = RpVergiProfili::json(azM(azAlan(d, "profil")));
    const Json ozet = azM(azAlan(d, "ozet"));
    // Without a filled "ozet" the totals are read from the top level. The reference is fine
    // because both the local copy and d last until the return.
    const Json &o = ozet.empty() ? d : ozet;
    v.gelir = rpD(o, {"gelir"});
    v.gider = rpD(o, {"gider"});
    v.matrah = rpD(o, {"matrah"});
    v.zararMahsubu = rpD(o, {"zarar_mahsubu", "gecmis_yil_zarari"});
    v.tahmini = rpD(o, {"tahmini", "tahmini_vergi", "gecici_vergi"});
    if (const Json &l = azAlan(d, "ceyrekler"); l.is_array())
        for (const Json &c : l)
            if (c.is_object())
                v.ceyrekler.append(RpCeyrek::json(c));
    // Quarters of unknown number, 0, come first; those with equal numbers keep the server's order.
    std::stable_sort(v.ceyrekler.begin(), v.ceyrekler.end(),
                     [](const RpCeyrek &a, const RpCeyrek &b) { return a.q < b.q; });
    v.notlar = rpMetinler(azAlan(d, "notlar"));
    v.uyarilar = rpUyarilar(azAlan(d, "uyarilar"));
    v.izinler = RpIzinler::json(azAlan(d, "izinler"));
    return v;
}

bool RpVergi::kumulatifVar() const {
    // One quarter with the key is enough; an empty list gives false.
    return std::any_of(ceyrekler.begin(), ceyrekler.end(), [](const RpCeyrek &c) { return c.kumulatifVar; });
}

} // namespace tarvix
