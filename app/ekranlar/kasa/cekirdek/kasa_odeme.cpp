/*
 * Converts a payment between its record and the JSON of sale requests and results; reading accepts
 * English or Turkish keys, writing uses the English ones.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_odeme.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

std::optional<KasaOdeme> KasaOdeme::json(const Json &deger) {
    const Json m = azM(deger);
    const std::optional<KsOdemeTipi> tip = KsOdemeTipi::oku(ksS(ksIlk(m, {"type", "tip"})));
    // An unknown type drops the payment, so it never passes as the default nakit.
    if (!tip)
        return std::nullopt;
    KasaOdeme o;
    o.tip = *tip;
    o.tutar = ksD(ksIlk(m, {"amount", "tutar"}));
    o.alinan = ksDn(ksIlk(m, {"received", "alinan"}));
    return o;
}

Json KasaOdeme::toJson() const {
    Json j = Json::object();
    j["type"] = tip.anahtar().toStdString();
    j["amount"] = ksYuvarla(tutar);
    if (alinan)
        j["received"] = ksYuvarla(*alinan);
    return j;
}

} // namespace tarvix
