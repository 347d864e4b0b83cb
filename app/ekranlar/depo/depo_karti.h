#pragma once

#include "app/tarvix_shared/core/json.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace tarvix {

// A product card as the card search gives it. Read leniently: a missing or malformed field is
// empty or 0.
struct DepoKarti {
    qint64 id = 0;
    QString ad;
    QString kod;
    QString barkod;
    QString birim;
    double mevcutMiktar = 0;    // "mevcut_miktar", quantity on hand
    bool pasif = false;         // the card has a "durum" that reads as 0
    std::optional<QUrl> gorsel; // the picture's absolute address; none without a picture

    // A picture given as a path of the server is taken from the API host (taban).
    static DepoKarti fromJson(const Json &json, const QUrl &taban = QUrl());

    bool operator==(const DepoKarti &) const = default;
};

} // namespace tarvix
