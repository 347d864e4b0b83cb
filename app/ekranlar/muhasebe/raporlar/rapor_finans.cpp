/*
 * Turns the finance report's JSON answer into plain value records. RpFinans::json is the entry
 * point: it replaces an answer that is no object with an empty one, then hands each block to that
 * block's own reader.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_finans.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

namespace tarvix {

RpBuyukFatura RpBuyukFatura::json(const Json &m) {
    RpBuyukFatura f;
    f.id = rpI(m, {"id", "fatura_id"});
    f.faturaNo = rpS(m, {"fatura_no", "invoice_number", "no", "belge_no"});
    f.unvan = rpS(m, {"unvan", "cari", "sender_title", "gonderen", "ad"});
    f.tarih = rpS(m, {"tarih", "issue_date"});
    // Assigned only when a code was sent, so an invoice without one keeps the record's "TRY"
    // rather than an empty currency.
    if (const QString p = rpS(m, {"para_birimi", "currency_code"}); !p.isEmpty())
        f.paraBirimi = p;
    f.tutar = rpD(m, {"tutar", "toplam", "total_amount", "brut"});
    return f;
}

RpDoviz RpDoviz::json(const Json &m) {
    return {.paraBirimi = rpS(m, {"para_birimi", "currency_code", "kod"}),
            .yon = rpS(m, {"yon"}),
            .adet = rpI(m, {"adet", "sayi"}),
            .tutar = rpD(m, {"tutar", "toplam"})};
}

bool RpDoviz::yabanci() const {
    // " try " becomes "TRY" and is domestic, "usd" becomes "USD" and is foreign; a blank code is
    // not foreign either.
    const QString k = paraBirimi.trimmed().toUpper();
    return !k.isEmpty() && k != u"TRY" && k != u"TL";
}

RpFinans RpFinans::json(const Json &veri) {
    static const Json kBos = Json::object();
    const Json &d = veri.is_object() ? veri : kBos;
    RpFinans f;
    f.donem = RpDonemYanki::json(azAlan(d, "donem"));
    const Json &ozet = azAlan(d, "ozet");
    // With "ozet" absent or empty, the totals are read from the top level of the answer.
    f.gelirGider = RpGelirGider::json(ozet.is_object() && !ozet.empty() ? ozet : d);
    f.aylik = _aylikListe(azAlan(d, "aylik"));
    if (const Json *buyuk = rpAl(d, {"en_buyuk_gelen", "en_buyuk_giderler", "en_buyuk"});
        buyuk && buyuk->is_array())
        for (const Json &m : crL(*buyuk))
            f.enBuyukFaturalar.append(RpBuyukFatura::json(m));
    const Json &doviz = azAlan(d, "doviz");
    if (doviz.is_array())
        for (const Json &m : crL(doviz))
            if (RpDoviz x = RpDoviz::json(m); !x.paraBirimi.isEmpty())
                f.doviz.append(std::move(x));
    f.kapsamDisi = RpKapsamDisi::json(azAlan(d, "kapsam_disi"));
    f.uyarilar = rpUyarilar(azAlan(d, "uyarilar"));
    f.izinler = RpIzinler::json(azAlan(d, "izinler"));
    return f;
}

} // namespace tarvix
