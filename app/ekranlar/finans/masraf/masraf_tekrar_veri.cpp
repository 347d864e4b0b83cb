/*
 * Reads the server's recurring templates into structs and turns a new template's draft into the
 * JSON body to send. The list reader passes each entry with an id above 0 to the template reader,
 * which fills empty codes with defaults. An amount is kept as read and rounded only on the way
 * out, in the draft's body.
 */
#include "app/ekranlar/finans/masraf/masraf_tekrar_veri.h"

#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/masraf/masraf_veri.h"

namespace tarvix {

MasrafTekrari MasrafTekrari::json(const Json &o) {
    MasrafTekrari t;
    t.id = crI(azAlan(o, "id"));
    t.gun = crI(azAlan(o, "gun"));
    t.olusan = crI(azAlan(o, "olusan"));
    t.ad = crS(azAlan(o, "ad"));
    t.kalemAdi = crS(azAlan(o, "kalem_adi"));
    // Upper-cased because dovizli() compares with "TRY" exactly; "try" would otherwise count as a
    // foreign currency.
    t.paraBirimi = crS(azAlan(o, "para_birimi")).toUpper();
    if (t.paraBirimi.isEmpty())
        t.paraBirimi = QStringLiteral("TRY");
    t.periyot = crS(azAlan(o, "periyot"));
    if (t.periyot.isEmpty())
        t.periyot = QStringLiteral("aylik");
    t.periyotEtiket = crIlk(o, {"periyot_etiket", "periyot"});
    t.baslangic = crS(azAlan(o, "baslangic"));
    t.bitis = crS(azAlan(o, "bitis"));
    t.sonrakiTarih = crS(azAlan(o, "sonraki_tarih"));
    // Any value other than "odendi" becomes "odenecek", so an unknown mode is never shown as paid.
    t.odemeModu =
        crS(azAlan(o, "odeme_modu")) == u"odendi" ? QStringLiteral("odendi") : QStringLiteral("odenecek");
    t.hesapAdi = crS(azAlan(o, "hesap_adi"));
    t.sonHata = crS(azAlan(o, "son_hata"));
    t.tutar = crD(azAlan(o, "tutar"));
    // Left unset on null, which keeps "no estimate" apart from an estimate of 0; vade_gun below
    // follows the same rule.
    if (const Json &v = azAlan(o, "tahmini_tl"); !v.is_null())
        t.tahminiTl = crD(v);
    if (const Json &v = azAlan(o, "vade_gun"); !v.is_null())
        t.vadeGun = crI(v);
    t.aktif = crB(azAlan(o, "aktif"), true);
    return t;
}

QString MasrafTekrari::tutarMetni() const {
    return dovizli() ? masrafDovizMetni(paraBirimi, tutar) : crPara(tutar);
}

MasrafTekrarListesi MasrafTekrarListesi::json(const Json &veri) {
    MasrafTekrarListesi l;
    for (const Json &o : crL(azAlan(veri, "items")))
        if (crI(azAlan(o, "id")) > 0)
            l.tekrarlar.append(MasrafTekrari::json(o));
    const Json &ozet = azAlan(veri, "ozet");
    l.aktifAdet = crI(azAlan(ozet, "aktif_adet"));
    l.aylikTahminiTl = crD(azAlan(ozet, "aylik_tahmini_tl"));
    if (const Json &iz = azAlan(veri, "izinler"); iz.is_object())
        l.izinler = iz;
    return l;
}

Json MasrafTekrarTaslagi::govde() const {
    Json g = Json::object();
    g["ad"] = ad.toStdString();
    g["kalem_id"] = kalemId;
    g["cari_id"] = cariId;
    g["para_birimi"] = paraBirimi.toStdString();
    g["tutar"] = masrafYuvarla(tutar);
    g["kdv_orani"] = kdvOrani;
    g["periyot"] = periyot.toStdString();
    g["baslangic"] = crGun(baslangic).toStdString();
    g["bitis"] = bitis.isValid() ? crGun(bitis).toStdString() : std::string();
    g["odeme_modu"] = odendi ? "odendi" : "odenecek";
    // Tests whether a day count is set, not its value, so 0 days goes out as 0 and only an unset
    // count as "".
    if (!odendi && vadeGun)
        g["vade_gun"] = *vadeGun;
    else
        g["vade_gun"] = "";
    g["hesap_id"] = odendi ? hesapId : qint64(0);
    g["odeme_yontemi"] = odemeYontemi.toStdString();
    return g;
}

} // namespace tarvix
