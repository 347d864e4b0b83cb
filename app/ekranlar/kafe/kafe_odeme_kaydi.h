#pragma once

// A cafe payment kept on this computer from just before its close is sent until its outcome is
// known: "bekleyen_kafe_odeme_<firma>_<kullanici>.json" in the application-data folder, holding
// the ticket, the request id and the exact body. After a crash the point of sale takes it back
// as an uncertain payment, so the same close goes again under the same id and no other payment
// starts before it is settled.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

struct KafeOdemeKaydi {
    qint64 adisyonId = 0;
    QString istekId;
    Json govde = Json::object();
    QDateTime zaman;

    // None for a record that must not be sent again: no ticket, an invalid id, a body that is no
    // object.
    static std::optional<KafeOdemeKaydi> json(const Json &m);
    Json toJson() const;
    bool operator==(const KafeOdemeKaydi &) const = default;
};

QString kafeOdemeKaydiYolu(const QString &klasor, qint64 firma, qint64 kullanici);
std::optional<KafeOdemeKaydi> kafeOdemeKaydiOku(const QString &yol);
// Stores the record, or with none marks it gone; a failure is thrown.
QCoro::Task<> kafeOdemeKaydiYaz(QString yol, std::optional<KafeOdemeKaydi> kayit);

} // namespace tarvix
