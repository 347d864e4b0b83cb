#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// The kind of a pending back-office write; its word names the file and never changes once
// records exist on a computer.
enum class KasaBekleyenTur { iade, kapanis };
QString kasaBekleyenTurKelimesi(KasaBekleyenTur tur);

// An idempotent write (a sale, a return, a day-end close) stored before it is sent, so that an
// unclear outcome survives a restart and is sent again only with the same id and body.
struct KasaBekleyenIslem {
    QString islemId;
    Json govde = Json::object(); // the exact body to send again; its "islem_id" is islemId
    QDateTime zaman;
    double tahminiToplam = 0;
    qint64 kalem = 0;
    QString aciklama;

    // None for a record that must not be sent again: an invalid id, an empty body, or a body
    // that carries another id. A body without an id gets the record's as its first key.
    static std::optional<KasaBekleyenIslem> json(const Json &deger);
    Json toJson() const;

    bool operator==(const KasaBekleyenIslem &) const = default;
};

} // namespace tarvix
