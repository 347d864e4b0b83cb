/*
 * A holiday's fields are read from its JSON object on each call, nothing being cached, through the
 * lenient readers of tk_yardimcilar.h.
 */
#include "app/ekranlar/takvim/ortak/tk_tatil.h"

#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

QString TkTatil::tarih() const {
    return tkGunMetni(tkMetin(azAlan(json_, "date")));
}

QString TkTatil::baslik() const {
    return tkMetin(azAlan(json_, "title")).trimmed();
}

QString TkTatil::tur() const {
    const QString t = tkMetin(azAlan(json_, "type")).trimmed();
    return t.isEmpty() ? QStringLiteral("national") : t;
}

QRgb TkTatil::renk() const {
    // An unreadable colour falls through to the type's; since tur() never returns blank, a holiday
    // without a type gets the colour of "national".
    if (const std::optional<quint32> r = tkRenk(tkMetin(azAlan(json_, "color")).trimmed()))
        return *r;
    return tkTatilTurRengi(tur());
}

QString TkTatil::turAdi() const {
    return tkTatilTurAdi(tur());
}

} // namespace tarvix
