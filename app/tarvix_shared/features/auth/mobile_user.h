#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QMetaType>
#include <QSet>
#include <QString>

namespace tarvix {

// The signed-in user, as the sign-in and "/auth/me" replies give it.
struct MobileUser {
    qint64 id = 0;
    qint64 companyId = 0;
    QString email;
    QString name;
    bool granular = false; // "access"."version" is 2: rights are checked one by one
    bool isOwner = false;
    bool isSuperAdmin = false;
    bool isKasaPersoneli = false; // cashier-only staff: the till shell instead of the main shell
    QSet<QString> modules;
    QSet<QString> permissions;

    // Unlike most records this reading is strict where the session needs it to be: a user object
    // that is no object, an "id" or "company_id" that is missing or no number, an "email", "name"
    // or "access"."version" of the wrong type throws YanitBicimiHatasi. The rest is lenient.
    static MobileUser fromJson(const Json &json);

    // A key is a module word, a dot and a right word ("orders.view"). Without granular rights
    // everything is allowed and the server decides.
    bool can(const QString &key) const { return !granular || permissions.contains(key); }

    bool operator==(const MobileUser &) const = default;
};

} // namespace tarvix

Q_DECLARE_METATYPE(tarvix::MobileUser)
