#pragma once

// The small readers the stand-in's idefix returns and questions share: a stamp in the server's
// form, a body value as trimmed text, the rights test (owners pass) and the refusal.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_yanit.h"

#include <QDateTime>
#include <QString>

#include <string>

namespace tarvix::demo::pazaryeri::idf_iade {

inline QString zaman(const QDateTime &t) {
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

inline std::string j(const QString &s) {
    return s.toStdString();
}

inline QString metin(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

inline bool yetkili(const DemoIstek &i, const char *anahtar) {
    const Json &e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false))) ||
           demoYetkili(i, anahtar);
}

inline DemoYanit yetkisiz() {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
}

} // namespace tarvix::demo::pazaryeri::idf_iade
