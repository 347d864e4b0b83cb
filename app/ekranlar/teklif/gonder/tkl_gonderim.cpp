/*
 * Turns the server's JSON into the records the send screen works with. TeklifGonderimVerisi::json
 * takes the whole content map, hands each element of its lists to the matching record reader and
 * then picks up the default texts. The record readers stand on their own too, as an archive reply
 * is read by the same code as an archive list entry. Nothing is shared between calls; each one
 * depends only on its argument.
 */
#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"

#include "app/ekranlar/teklif/tkl_okuyucular.h"

namespace tarvix {

namespace {

// Falls back to b only when a is null. A present but useless value still wins: with "id" 0 and
// "dosya_id" 5 the result is 0. The result is a reference, so v should outlive its use.
const Json &ilkVar(const Json &v, const char *a, const char *b) {
    const Json &x = azAlan(v, a);
    return x.is_null() ? azAlan(v, b) : x;
}

// T needs a static json() and a numeric id. Elements are read first and filtered afterwards: ids
// 0, 3, -1 and 5 leave 3 and 5, in that order.
template <typename T> QList<T> kimlikliler(const Json &v, const char *liste) {
    QList<T> l;
    for (const Json &x : tklL(azAlan(v, liste)))
        if (T k = T::json(x); k.id >= 1)
            l << std::move(k);
    return l;
}

} // namespace

TeklifArsivDosyasi TeklifArsivDosyasi::json(const Json &v) {
    const QString ad = tklIlk(v, {"dosya_adi", "ad"});
    return {.id = crI(ilkVar(v, "id", "dosya_id")),
            .revizyon = crI(azAlan(v, "revizyon")),
            .boyut = crI(ilkVar(v, "boyut_bayt", "boyut")),
            .durum = tklS(azAlan(v, "durum")),
            .dosyaAdi = ad.isEmpty() ? QStringLiteral("belge.pdf") : ad,
            .tarih = tklS(ilkVar(v, "created_at", "tarih"))};
}

TeklifLink TeklifLink::json(const Json &v) {
    // Designated initialisers have to follow the order in which the struct declares its fields, so
    // reordering either side means reordering the other.
    return {.id = crI(ilkVar(v, "id", "link_id")),
            .revizyon = crI(azAlan(v, "revizyon")),
            .goruntulemeSayisi = crI(azAlan(v, "goruntuleme_sayisi")),
            .indirmeSayisi = crI(azAlan(v, "indirme_sayisi")),
            .gecerlilikBitis = tklS(azAlan(v, "gecerlilik_bitis")),
            .sonGoruntuleme = tklS(azAlan(v, "son_goruntuleme_at")),
            .url = tklS(azAlan(v, "url")),
            .iptal = tklB(azAlan(v, "iptal"))};
}

TeklifKarar TeklifKarar::json(const Json &v) {
    return {.olay = tklS(azAlan(v, "olay")),
            .imzaAd = tklS(azAlan(v, "imza_ad")),
            .imzaUnvan = tklS(azAlan(v, "imza_unvan")),
            .not_ = tklS(ilkVar(v, "not_metni", "not")),
            .tarih = tklS(ilkVar(v, "created_at", "tarih"))};
}

// Codes are compared exactly, case included, so "Kabul" is not taken for "kabul" and is shown as
// it came. An empty code gives an empty label.
QString TeklifKarar::etiket() const {
    if (olay == u"kabul" || olay == u"onay" || olay == u"kabul_edildi")
        return QStringLiteral("Kabul etti");
    if (olay == u"ret" || olay == u"red" || olay == u"reddedildi")
        return QStringLiteral("Reddetti");
    if (olay == u"revizyon_talebi" || olay == u"revizyon" || olay == u"revizyon_istedi" ||
        olay == u"revizyon_istendi")
        return QStringLiteral("Revizyon istedi");
    return olay;
}

TeklifGonderimVerisi TeklifGonderimVerisi::json(const Json &icerik) {
    TeklifGonderimVerisi v{.arsiv = kimlikliler<TeklifArsivDosyasi>(icerik, "arsiv"),
                           .gecmis = kimlikliler<TeklifGonderimKaydi>(icerik, "gecmis"),
                           .linkler = kimlikliler<TeklifLink>(icerik, "linkler")};
    // Decisions carry no id field, so kimlikliler cannot read them.
    for (const Json &x : tklL(azAlan(icerik, "kararlar")))
        v.kararlar << TeklifKarar::json(x);
    v.varsayilanKonu = tklS(azAlan(icerik, "varsayilan_konu"));
    v.varsayilanMetin = tklS(azAlan(icerik, "varsayilan_metin"));
    v.waMetin = tklS(azAlan(icerik, "wa_metin"));
    return v;
}

} // namespace tarvix
