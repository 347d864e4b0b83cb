/*
 * Turns an action button into JSON and back, strict about its two texts and lenient about the
 * primary flag.
 */
#include "app/bildirim/bildirim_eylemi.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

Json BildirimEylemi::json() const {
    Json j = Json::object();
    j["id"] = id.toStdString();
    j["etiket"] = etiket.toStdString();
    if (birincil)
        j["birincil"] = true;
    return j;
}

std::optional<BildirimEylemi> BildirimEylemi::coz(const Json &deger) {
    if (!deger.is_object())
        return std::nullopt;
    BildirimEylemi e;
    e.id = azS(azAlan(deger, "id"));
    e.etiket = azS(azAlan(deger, "etiket"));
    if (e.id.isEmpty() || e.etiket.isEmpty())
        return std::nullopt;
    const Json &birincil = azAlan(deger, "birincil");
    // A missing flag, or one such as 1 or "true" that is not a boolean, reads as false and keeps
    // the action.
    e.birincil = birincil.is_boolean() && birincil.get<bool>();
    return e;
}

} // namespace tarvix
