/*
 * Reads the general report's JSON into RpGenel, whose order turnover stays in a block apart from
 * the invoiced totals. That turnover may arrive as a bare amount or an object, and its channels as
 * a map or a list; the readers bring these shapes to the same records.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_genel.h"

#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

namespace tarvix {

namespace {

bool bosHarita(const Json &v) {
    return !v.is_object() || v.empty();
}

} // namespace

QString RpKanalCiro::kanalEtiketi(const QString &kod) {
    const QString k = kod.trimmed().toLower();
    // Short codes the server may send beside the table's own keys.
    QString anahtar = k;
    if (k == u"ty")
        anahtar = QStringLiteral("trendyol");
    else if (k == u"hb")
        anahtar = QStringLiteral("hepsiburada");
    else if (k == u"ptt")
        anahtar = QStringLiteral("pttavm");
    if (const PyKanal *kanal = pyKanal(anahtar))
        return QString::fromUtf8(kanal->ad);
    if (k == u"site" || k == u"website" || k == u"eticaret")
        return QStringLiteral("E-Ticaret Sitesi");
    // An unknown code goes back as it was sent, not in its trimmed, lower-cased form.
    return kod;
}

RpKanalCiro RpKanalCiro::json(const Json &m) {
    RpKanalCiro c;
    c.ad = rpS(m, {"ad", "etiket", "baslik"});
    // A name sent by the server wins; the channel code is translated only when there is none.
    if (c.ad.isEmpty())
        c.ad = kanalEtiketi(rpS(m, {"kanal", "kod"}));
    c.ciro = rpD(m, {"ciro", "tutar", "toplam"});
    c.adet = rpI(m, {"adet", "siparis_adedi", "sayi"});
    if (const QString d = rpS(m, {"durum"}); !d.isEmpty())
        c.durum = d;
    return c;
}

QList<RpKanalCiro> rpKanallar(const Json &v) {
    QList<RpKanalCiro> l;
    if (v.is_object()) {
        // The map key becomes the row's "kanal" and the entry's fields are copied over it: {"ty":
        // {"ciro": 5}} is read as {"kanal": "ty", "ciro": 5}. An entry that is no object still
        // gives a row with the channel's name.
        for (auto it = v.begin(); it != v.end(); ++it) {
            Json m{{"kanal", it.key()}};
            if (it.value().is_object())
                for (auto alan = it.value().begin(); alan != it.value().end(); ++alan)
                    m[alan.key()] = alan.value();
            l.append(RpKanalCiro::json(m));
        }
    } else if (v.is_array()) {
        for (const Json &m : crL(v))
            if (!rpS(m, {"kanal", "kod", "ad"}).isEmpty())
                l.append(RpKanalCiro::json(m));
    }
    return l;
}

RpSiparisCiro RpSiparisCiro::json(const Json &v) {
    RpSiparisCiro s;
    if (v.is_number() || v.is_string()) {
        // A bare amount is wrapped under a made-up key so that rpD reads it like the other
        // amounts.
        s.ciro = rpD(Json{{"x", v}}, {"x"});
        s.mevcut = true;
        return s;
    }
    // Returning before mevcut is set lets the caller tell a missing measure from a turnover of
    // zero.
    if (bosHarita(v))
        return s;
    // "toplam" can be an object holding the totals or the amount itself. As an amount it fails the
    // object test, and the figures are read from v, where "toplam" is one of the accepted keys.
    const Json *toplam = rpAl(v, {"toplam"});
    const Json &kaynak = toplam && !bosHarita(*toplam) ? *toplam : v;
    s.ciro = rpD(kaynak, {"ciro", "tutar", "toplam", "brut"});
    s.adet = rpI(kaynak, {"adet", "siparis_adedi", "sayi"});
    s.kanallar = rpKanallar(azAlan(v, "kanallar"));
    s.uyarilar = rpMetinler(azAlan(v, "uyarilar"));
    s.mevcut = true;
    return s;
}

RpGenel RpGenel::json(const Json &veri) {
    static const Json kBos = Json::object();
    const Json &d = veri.is_object() ? veri : kBos;
    RpGenel g;
    g.donem = RpDonemYanki::json(azAlan(d, "donem"));
    const Json ozet = azM(azAlan(d, "ozet"));
    g.ozet = RpGelirGider::json(bosHarita(ozet) ? d : ozet);
    g.aylik = _aylikListe(azAlan(d, "aylik"));
    const Json *ciro = rpAl(d, {"siparis_cirosu", "siparis_ciro", "pazaryeri_ciro"});
    // The measure may also sit inside "ozet". If it is in neither place, a null value is passed on
    // and mevcut stays false.
    if (!ciro)
        ciro = rpAl(ozet, {"siparis_cirosu", "siparis_ciro", "pazaryeri_ciro"});
    g.siparisCiro = RpSiparisCiro::json(ciro ? *ciro : Json());
    g.kapsamDisi = RpKapsamDisi::json(azAlan(d, "kapsam_disi"));
    g.uyarilar = rpUyarilar(azAlan(d, "uyarilar"));
    g.izinler = RpIzinler::json(azAlan(d, "izinler"));
    return g;
}

} // namespace tarvix
