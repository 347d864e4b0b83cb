/*
 * Converts a snooze choice to JSON and back: coz reads the keys json writes, so a choice with a
 * positive dk and a filled label comes back equal.
 */
#include "app/bildirim/erteleme_secenegi.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

Json ErtelemeSecenegi::json() const {
    Json j = Json::object();
    j["dk"] = dk;
    j["etiket"] = etiket.toStdString();
    return j;
}

std::optional<ErtelemeSecenegi> ErtelemeSecenegi::coz(const Json &deger) {
    if (!deger.is_object())
        return std::nullopt;
    ErtelemeSecenegi s;
    s.dk = azI(azAlan(deger, "dk"));
    if (s.dk <= 0)
        return std::nullopt;
    s.etiket = azS(azAlan(deger, "etiket"));
    if (s.etiket.isEmpty())
        s.etiket = QString::number(s.dk) + QStringLiteral(" dk");
    return s;
}

} // namespace tarvix
