/*
 * Turns the session to JSON and back, tolerating missing parts so that an incomplete file still
 * yields a usable session. Held baskets that cannot be parsed are skipped one by one.
 */
#include "app/ekranlar/kasa/kasa_oturum_verisi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

KasaOturumVerisi KasaOturumVerisi::json(const Json &deger) {
    const Json m = azM(deger);
    KasaOturumVerisi o;
    o.taslak = KasaSepet::json(azM(m.value("taslak", Json())));
    for (const Json &b : ksL(m.value("bekletilenler", Json())))
        if (std::optional<KasaBekleyenSepet> sepet = KasaBekleyenSepet::json(b))
            o.bekletilenler.append(std::move(*sepet));
    o.belirsizSatis = KasaBekleyenIslem::json(m.value("belirsiz_satis", Json()));
    o.birakilanSatis = KasaBekleyenIslem::json(m.value("birakilan_satis", Json()));
    const Json kilit = m.value("kilitli", Json());
    // Only a real JSON true locks; a number or a string counts as unlocked.
    o.kilitli = kilit.is_boolean() && kilit.get<bool>();
    return o;
}

Json KasaOturumVerisi::toJson() const {
    Json bekleyen = Json::array();
    for (const KasaBekleyenSepet &b : bekletilenler)
        bekleyen.push_back(b.toJson());
    Json j = Json::object();
    j["surum"] = 1;
    j["taslak"] = taslak.toJson();
    j["bekletilenler"] = std::move(bekleyen);
    // Written as null when there is none, while birakilan_satis is left out; the reader hands the
    // parser null in both cases.
    j["belirsiz_satis"] = belirsizSatis ? belirsizSatis->toJson() : Json();
    if (birakilanSatis)
        j["birakilan_satis"] = birakilanSatis->toJson();
    j["kilitli"] = kilitli;
    return j;
}

} // namespace tarvix
