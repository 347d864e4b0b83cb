#pragma once

// The stand-in's digital agency, shared by its sources: the state made on the first request, the
// generator and the routes' helpers.
#include "demo_sunucu/demo_json.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace tarvix::demo {
class DemoSunucu;
struct DemoIstek;
} // namespace tarvix::demo

namespace tarvix::demo::dijital {

struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    bool eskiSunucu = false;  // every agency path answers an HTML 404
    bool buyuk = false;       // 200 clients, 20,000 posts, 5,000 payments
    bool disBaglanti = false; // the connect link is an https address of another host
    bool aiUzun = false;      // the AI answers after a long wait
    std::vector<Json> profiller, paketler, odemeler, reklamlar, hesaplar, gonderiler, planlar, gorevler,
        dosyalar;
    Json sozluk = Json::object();
    QHash<QString, QByteArray> medya; // "/demo/dijital-medya/<ad>" → PNG
    qint64 sonrakiId = 500000;
};

// Makes the agency's data once, from a fixed seed over the company's accounts and the stand-in's
// day (dijital_uretici.cpp).
void uret(Durum &d);
// One PNG of the given size and hue, with a label drawn on it.
QByteArray pngCiz(int genislik, int yukseklik, int renk, const QString &etiket);

// A post's actions by its state.
Json eylemler(const QString &durum);
QString platformRengi(const QString &platform);
Json *bul(std::vector<Json> &liste, qint64 id);

} // namespace tarvix::demo::dijital
