#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QRgb>
#include <QString>

namespace tarvix {

// A holiday of the shown range as the server lists it.
class TkTatil {
public:
    TkTatil() : json_(Json::object()) {}
    explicit TkTatil(Json json) : json_(json.is_object() ? std::move(json) : Json::object()) {}

    const Json &json() const { return json_; }
    // The day text of "date", or "".
    QString tarih() const;
    QString baslik() const;
    // "national" when blank.
    QString tur() const;
    // Its own colour when it reads, else its type's.
    QRgb renk() const;
    // "Resmî Tatil", "Dini Bayram", … ; an unknown type as it is.
    QString turAdi() const;

private:
    Json json_;
};

} // namespace tarvix
