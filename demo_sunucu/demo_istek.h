#pragma once

#include "demo_sunucu/demo_json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <optional>

namespace tarvix::demo {

// One request as a route handler sees it. It is a copy: it stays valid after the connection
// has moved on, and a handler may keep it.
struct DemoIstek {
    QString yontem;                       // upper case: "GET", "POST" …
    QString yol;                          // after "/api/mobile", segments decoded: "/kasa/urun/5"
    QHash<QString, QString> parametreler; // ":name" segments of the route, decoded
    QUrlQuery sorgu;
    QList<QPair<QByteArray, QByteArray>> basliklar;
    QByteArray govde; // raw body
    // A JSON body parsed; a form-encoded body as an object of strings (a repeated field keeps
    // its last value); null for anything else or an empty body.
    Json govdeJson;
    // The bearer token as sent, empty without one. Needed to end this session; never log it.
    QString token;
    std::optional<qint64> kullaniciId; // set when the token belongs to a demo user
    Json kullanici;                    // that user's record (with its password); else null
    int yanitGecikmesiMs = 0;          // the delay switch holds this request's answer this long

    // Header value by name, any letter case; empty when absent.
    QByteArray baslik(QByteArrayView ad) const;
    QString parametre(const QString &ad) const { return parametreler.value(ad); }
    QString sorguDegeri(const QString &ad) const;
    bool oturumVar() const { return kullaniciId.has_value(); }
    // A field of the parsed body, null when the body is not an object or lacks it.
    Json alan(const std::string &ad) const;
};

// Whether the request's user holds the right ("orders.view", …): always for a user without
// rights checked one by one ("access" "version" other than 2).
bool demoYetkili(const DemoIstek &istek, const char *yetki);

// The token of an "Authorization: Bearer <token>" header (scheme in any letter case).
QString bearerToken(QByteArrayView authorizationDegeri);

} // namespace tarvix::demo
