#pragma once

// The stand-in's digital agency, shared by its sources: the state made on the first request, the
// generator and the routes' helpers.
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_liste_dizini.h"
#include "demo_sunucu/demo_yanit.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tarvix::demo {
class DemoSunucu;
struct DemoIstek;
struct DemoYanit;
} // namespace tarvix::demo

namespace tarvix::demo::dijital {

// A payment as its list filters, sums and pages it (the big run holds 5,000).
struct OdemeKaydi {
    qint64 id = 0;
    qint64 cariId = 0;
    double tutar = 0;
    QString durum;       // as stored
    QDate vade;          // a waiting one past it counts as overdue
    QString tahsilatAyi; // "yyyy-MM" of its collection, empty when not collected
};
OdemeKaydi odemeOku(const Json &o);

// A post as the content calendar finds its month (the big run holds 20,000): its planned time
// ("yyyy-MM-dd HH:mm:ss", so the texts sort as the times) and the record.
struct GonderiKaydi {
    QString zaman;
    const Json *kayit = nullptr;
};
GonderiKaydi gonderiOku(const Json &g);

struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    bool eskiSunucu = false;  // every agency path answers an HTML 404
    bool buyuk = false;       // 200 clients, 20,000 posts, 5,000 payments
    bool disBaglanti = false; // the connect link is an https address of another host
    bool aiUzun = false;      // the AI answers after a long wait
    bool metaYok = false;     // the server has no Meta app: Instagram and Facebook cannot connect
    int topluGecikmeMs = 400; // a bulk AI job's answer is held this long (0: at once)
    int aiBekleyen = 40;      // this month's posts waiting for AI approval (dijital_ai.cpp)
    std::vector<Json> profiller, paketler, reklamlar, hesaplar, gonderiler, planlar, gorevler, dosyalar;
    // The payments, read through their index; every payment write moves odemeSurumu on.
    Json odemeler = Json::array();
    qint64 odemeSurumu = 0;
    DemoListeDizini<OdemeKaydi> odemeDizini{
        odemeOku,
        {{QString(),
          {.metin = {}, .sayi = [](const OdemeKaydi &k) { return double(k.id); }, .azalan = true}}}};
    // The posts by planned time, read through their index; every agency write moves
    // gonderiSurumu on (a post's time or state may have changed).
    qint64 gonderiSurumu = 0;
    DemoListeDizini<GonderiKaydi> gonderiDizini{gonderiOku, {{QString(), {.metin = [](const GonderiKaydi &k) {
                                                                  return QStringView(k.zaman);
                                                              }}}}};
    Json sozluk = Json::object();
    QHash<QString, QByteArray> medya; // "/demo/dijital-medya/<ad>" → PNG
    qint64 sonrakiId = 500000;
};

// Makes the agency's data once, from a fixed seed over the company's accounts and the stand-in's
// day (dijital_uretici.cpp).
void uret(Durum &d);
// One PNG of the given size and hue, its pattern picked by the label.
QByteArray pngCiz(int genislik, int yukseklik, int renk, const QString &etiket);

// A post's actions by its state.
Json eylemler(const QString &durum);
QString platformRengi(const QString &platform);
Json *bul(std::vector<Json> &liste, qint64 id);
Json *bul(Json &liste, qint64 id);

// The products the AI writes about: the warehouse's cards, else six of its own (dijital_toplu.cpp).
Json aiUrunleri(Durum &d, const QString &aranan);
std::optional<Json> aiUrunu(Durum &d, qint64 id);
// One bulk AI job: a post waiting for AI approval at the job's day and hour; taslak writes the
// caption for a product's name.
DemoYanit topluUret(Durum &d, const DemoIstek &i, const std::function<Json(const QString &)> &taslak);
// The AI answers (dijital_ai.cpp): the draft from the brief, the picture at the asked aspect, a
// picture of "/uploads/dijital-ai/<ad>", the approval decision and the month's waiting posts over
// the connected accounts.
Json aiTaslakVerisi(Durum &d, const DemoIstek &i);
Json aiGorselVerisi(Durum &d, const DemoIstek &i);
DemoYanit aiResmi(Durum &d, const QString &ad);
DemoYanit aiOnayYaniti(Durum &d, const DemoIstek &i);
void aiBekleyenleriUret(Durum &d, const std::vector<const Json *> &bagliHesaplar);

} // namespace tarvix::demo::dijital
