#pragma once

#include "demo_sunucu/demo_json.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace tarvix::demo {

inline constexpr const char *kJsonIcerikTuru = "application/json; charset=utf-8";

// What a route handler answers: a JSON body, or raw bytes of a given type (HTML, PDF …).
struct DemoYanit {
    int durum = 200;
    Json govde;
    QList<QPair<QByteArray, QByteArray>> basliklar; // besides Content-Type and Content-Length
    QByteArray hamGovde;
    QByteArray icerikTuru; // set: hamGovde goes out as is with this type; empty: govde as JSON
    int gecikmeMs = 0;     // held back this long before it goes out (a slow operation)

    static DemoYanit json(Json govde, int durum = 200);
    static DemoYanit ham(QByteArray govde, QByteArray icerikTuru, int durum = 200);

    DemoYanit &baslikEkle(QByteArray ad, QByteArray deger);
    bool hamMi() const { return !icerikTuru.isEmpty(); }
    // The bytes and the type that go on the wire.
    QByteArray gonderilecekGovde() const;
    QByteArray gonderilecekTur() const;
};

// {"success": true, "message": mesaj, "data": veri}
DemoYanit zarfBasari(Json veri = nullptr, const QString &mesaj = QString(), int durum = 200);
// {"success": false, "message": mesaj, "data": null, …ekAlanlar}; an extra field of the same
// name replaces the default one (e.g. "data" with details, "errors" for a form).
DemoYanit zarfHata(int durum, const QString &mesaj, const Json &ekAlanlar = Json::object());

} // namespace tarvix::demo
