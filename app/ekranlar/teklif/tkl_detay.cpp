/*
 * Turns the server's answer for one quote into a TeklifDetay and makes changed copies of it.
 * Reading runs in a fixed order because later fields lean on earlier ones: the header supplies the
 * fallback status and VAT mode, the status code supplies label, colour and transitions, and the
 * line ids decide how the totals' rows are matched. Values the answer lacks come from the header
 * or the built-in status table.
 */
#include "app/ekranlar/teklif/tkl_detay.h"

#include "app/ekranlar/teklif/tkl_okuyucular.h"

namespace tarvix {

QString TeklifDetay::kdvSatirOku(const Json &icerik, const TeklifBelge &belge) {
    const Json *secim = &azAlan(icerik, "kdv_secim");
    if (secim->is_object())
        secim = &azAlan(*secim, "satir_durumu");
    const QString t = tklS(*secim);
    if (t == u"dahil" || t == u"karisik")
        return t;
    // Any other non-empty choice ends here as "haric"; kdv_modu is consulted just when the choice
    // is empty.
    if (!t.isEmpty())
        return QStringLiteral("haric");
    const Json belgedeki(belge.kdvModu().toStdString());
    return tklIlk({&azAlan(icerik, "kdv_modu"), &belgedeki}) == u"dahil" ? QStringLiteral("dahil")
                                                                         : QStringLiteral("haric");
}

TeklifDetay TeklifDetay::json(const Json &icerik) {
    TeklifDetay d;
    const Json &belge = azAlan(icerik, "belge");
    // Without a filled "belge" object the content itself is read as the header.
    d.belge = TeklifBelge(belge.is_object() && !belge.empty() ? belge : tklM(icerik));
    d.kalemler = tklKalemler(azAlan(icerik, "kalemler"));

    const Json durum = tklM(azAlan(icerik, "durum"));
    const Json belgedeki(d.belge.durumKod().toStdString());
    d.durumKod = tklIlk({&azAlan(durum, "kod"), &belgedeki});
    const Json tablodaki(tklDurumEtiketi(d.durumKod).toStdString());
    d.durumEtiket = tklIlk({&azAlan(durum, "etiket"), &tablodaki});
    const QString renk = tklS(azAlan(durum, "renk"));
    d.durumRenk = renk.isEmpty() ? tklDurumRengi(d.durumKod) : tklRenkOku(renk, tklDurumRengi(d.durumKod));
    // The key's presence decides, not its content: an empty "sonraki" means no move is offered,
    // while a missing one brings in the built-in transitions.
    d.sonraki = durum.contains("sonraki") ? TeklifDurumSecenegi::liste(azAlan(durum, "sonraki"))
                                          : tklYedekSonrakiler(d.durumKod);

    // The template: the "sablon" object, else the header; a document of another engine (any but
    // 1) has no template to choose.
    const Json sablon = tklM(azAlan(icerik, "sablon"));
    const Json &motorDegeri = sablon.empty() ? azAlan(d.belge.json(), "motor") : azAlan(sablon, "motor");
    // A missing engine counts as engine 1. With a filled "sablon" object the header's engine is
    // not looked at, even if the object names none.
    const bool baskaMotor = !motorDegeri.is_null() && crI(motorDegeri) != 1;
    d.sablonId = baskaMotor ? 0 : sablon.empty() ? d.belge.sablonId() : crI(azAlan(sablon, "sablon_id"));
    // "sablon" may also be a plain string, which then serves as the last choice for the name.
    const Json &sablonMetni = azAlan(icerik, "sablon");
    const Json metin = sablonMetni.is_string() ? sablonMetni : Json();
    d.sablonAdi = tklIlk({&azAlan(sablon, "ad"), &azAlan(sablon, "baslik"), &metin});

    d.hesap = TeklifHesap::json(azAlan(icerik, "hesap"), tklKalemIdleri(d.kalemler));
    d.gorunum = TeklifGorunum::json(azAlan(icerik, "gorunum"));
    d.secenekler = TeklifSecenekler::json(azAlan(icerik, "secenekler"));
    d.kdvSatir = kdvSatirOku(icerik, d.belge);
    d.izinler = TeklifIzinleri::json(azAlan(icerik, "izinler"));
    d.onay = TeklifOnay::json(azAlan(icerik, "onay"));
    const Json &yeni = azAlan(icerik, "yeni_surum");
    // An id below 1 means there is no newer revision, and yeniSurum stays unset.
    if (const qint64 id = crI(azAlan(yeni, "id")); id >= 1)
        d.yeniSurum = TeklifSurum{id, tklIlk(yeni, {"teklif_no", "no"})};
    return d;
}

// Works on its own copy of d, so set fields are moved out of it. An empty list that is set still
// replaces the old one. Nothing is derived again: a caller changing durumKod must also pass the
// label, colour and transitions that belong to it.
TeklifDetay TeklifDetay::kopya(Degisiklik d) const {
    TeklifDetay k = *this;
    if (d.belge)
        k.belge = std::move(*d.belge);
    if (d.kalemler)
        k.kalemler = std::move(*d.kalemler);
    if (d.hesap)
        k.hesap = std::move(*d.hesap);
    if (d.gorunum)
        k.gorunum = std::move(*d.gorunum);
    if (d.kdvSatir)
        k.kdvSatir = std::move(*d.kdvSatir);
    if (d.durumKod)
        k.durumKod = std::move(*d.durumKod);
    if (d.durumEtiket)
        k.durumEtiket = std::move(*d.durumEtiket);
    if (d.durumRenk)
        k.durumRenk = *d.durumRenk;
    if (d.sonraki)
        k.sonraki = std::move(*d.sonraki);
    return k;
}

} // namespace tarvix
