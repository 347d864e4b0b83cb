#pragma once

#include "app/bildirim/bildirim_sesleri.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>

namespace tarvix {

// Which sound each kind of notification plays, for the signed-in user. Read leniently: every
// value that is not a built-in code falls back, so the choices are always playable.
struct BildirimTercihleri {
    QString takvimSesi = kVarsayilanBildirimSesi; // always a built-in code
    // "siparis_sesi", "soru_sesi", "mesaj_sesi", "genel_sesi": a built-in code or "sistem".
    QMap<QString, QString> turSesleri{};
    QList<BildirimSesTanimi> sesler = bildirimSesleri(); // offered for choice, server order
    bool sunucudan = false;                              // false: the defaults, the server could not be asked

    // The reply's "data"; never fails. The result counts as coming from the server.
    static BildirimTercihleri json(const Json &deger);

    // The stored choice of a kind: "sistem" for a kind without one.
    QString kayitli(const QString &tur) const;
    // The sound the kind plays: its choice, "sistem" meaning the calendar's sound.
    QString sesi(const QString &tur) const;

    bool operator==(const BildirimTercihleri &) const = default;
};

} // namespace tarvix
