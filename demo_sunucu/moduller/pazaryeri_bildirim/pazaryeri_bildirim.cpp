// The demo company's marketplace alerts: new orders and customer questions from its six
// marketplaces, made at the server's start relative to that moment (some read, most unread, the
// oldest two days back), held in memory and marked read by the desktop. "orders.view" is needed
// to read them.
//
// GET "/notifications" answers as a current server does: with "sonra_id" in the query, the
// unread alerts after that id in the cursor form ("sonra_id", "son_id", "daha_var"); without it,
// plain pages of 20, newest first. POST "/_demo/bildirim" adds alerts at once:
//   {"adet": 3, "tur": "new_question", "pazaryeri": "n11"}   (every key optional; one order by default)
//   {"duz_sayfa": true}   from now on the old form: "sonra_id" is ignored and plain pages come
// With --pazaryeri-demo SN a demo order (every fourth time a question) arrives every SN seconds:
// the order is placed in the marketplace's own orders (demo_satislar.h), so it lists there and
// counts on the home page, and its alert names it. Alerts come from the connected channels of the
// channel table (demo_kanallar.h) only.
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace tarvix::demo::pazaryeri_bildirim {

namespace {

const QString kTarihSaat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString kSiparis = QStringLiteral("new_order");
const QString kSoru = QStringLiteral("new_question");
constexpr int kSayfaBoyu = 20;
constexpr int kEnFazlaAdet = 50;

struct Pazaryeri {
    const char *kod;
    const char *ad;
    const char *onek; // of its order numbers
};

constexpr Pazaryeri kPazaryerleri[] = {
    {"trendyol", "Trendyol", ""}, {"hepsiburada", "Hepsiburada", "HB "}, {"n11", "n11", "N11-"},
    {"pttavm", "PTT AVM", "PTT"}, {"pazarama", "Pazarama", "PZR-"},      {"trendruum", "Trendruum", "TR"},
};

const char *const kMusteriler[] = {"Ayşe Y.", "Mehmet K.", "Zeynep A.", "Emre Ş.",
                                   "Elif Ç.", "Burak Ö.",  "Selin G."};
const char *const kUrunler[] = {"Pamuklu tişört", "Deri cüzdan",        "Seramik kupa seti",
                                "Spor ayakkabı",  "Bluetooth kulaklık", "Keten masa örtüsü",
                                "Çelik termos"};
const char *const kSorular[] = {"Bu ürün 42 numara kalıp mı?", "Kargo ne zaman çıkar?",
                                "Rengi fotoğraftaki gibi mi?", "Faturalı gönderiyor musunuz?",
                                "Yedek parçası var mı?"};

struct Uyari {
    qint64 id = 0;
    QString tur{};
    QString kod{};
    QString baslik{};
    QString govde{};
    QString referans{};
    QDateTime olusturma{};
    bool okunmus = false;

    Json json() const {
        return Json{{"id", id},
                    {"type", tur.toStdString()},
                    {"title", baslik.toStdString()},
                    {"body", govde.toStdString()},
                    {"marketplace_code", kod.toStdString()},
                    {"reference_id", referans.isEmpty() ? Json() : Json(referans.toStdString())},
                    {"reference_type", tur == kSiparis ? "order" : "question"},
                    {"severity", "info"},
                    {"is_read", okunmus},
                    {"created_at", olusturma.toString(kTarihSaat).toStdString()}};
    }
};

struct Liste {
    QList<Uyari> uyarilar; // ascending id
    qint64 sonId = 0;
    int sayac = 0; // alerts made so far, to vary the demo texts
    bool duzSayfa = false;
    QList<const Pazaryeri *> bagli; // the channels alerts come from when none is named

    const Pazaryeri &siradaki(int n) const {
        return bagli.isEmpty() ? kPazaryerleri[n % std::size(kPazaryerleri)] : *bagli[n % bagli.size()];
    }

    const Pazaryeri &pazaryeri(const QString &kod) const {
        for (const Pazaryeri &p : kPazaryerleri)
            if (kod == QLatin1String(p.kod))
                return p;
        return siradaki(sayac);
    }

    Uyari &ekle(const QString &tur, const QString &kod, const QDateTime &zaman) {
        const int n = sayac++;
        const Pazaryeri &p = kod.isEmpty() ? siradaki(n) : pazaryeri(kod);
        const QString ad = QString::fromUtf8(p.ad);
        const QString musteri = QString::fromUtf8(kMusteriler[n % std::size(kMusteriler)]);
        Uyari u{.id = ++sonId, .tur = tur, .kod = QString::fromLatin1(p.kod), .olusturma = zaman};
        if (tur == kSoru) {
            u.baslik = QStringLiteral("Yeni müşteri sorusu: ") + ad;
            u.govde = QStringLiteral("“") + QString::fromUtf8(kSorular[n % std::size(kSorular)]) +
                      QStringLiteral("” — ") + musteri;
        } else {
            u.referans = QString::fromLatin1(p.onek) + QString::number(10293847000LL + sonId * 37);
            const int adet = 1 + n % 3;
            const double tutar = 149.90 + (n * 73) % 900;
            u.baslik = QStringLiteral("Yeni sipariş: ") + ad;
            u.govde = musteri + QStringLiteral(" · ") + QString::fromUtf8(kUrunler[n % std::size(kUrunler)]) +
                      (adet > 1 ? QStringLiteral(" ×") + QString::number(adet) : QString()) +
                      QStringLiteral(" · ") + QLocale(QLocale::Turkish).toString(tutar * adet, 'f', 2) +
                      QStringLiteral(" ₺");
        }
        uyarilar << u;
        return uyarilar.last();
    }

    Uyari *bul(qint64 id) {
        for (Uyari &u : uyarilar)
            if (u.id == id)
                return &u;
        return nullptr;
    }
};

std::unique_ptr<Liste> demoListesi(const QDateTime &baslangic, const DemoVeri &veri) {
    auto l = std::make_unique<Liste>();
    for (const DemoKanal &k : demoKanallar(veri))
        for (const Pazaryeri &p : kPazaryerleri)
            if (k.bagli() && k.kod == QLatin1String(p.kod))
                l->bagli << &p;
    // Two days of alerts: the older ones read, the last few hours' unread.
    const int dakikalar[] = {2900, 2700, 1600, 1500, 1450, 600, 320, 180, 95, 40, 12};
    for (int i = 0; i < int(std::size(dakikalar)); ++i) {
        Uyari &u = l->ekle(i % 4 == 3 ? kSoru : kSiparis, QString(), baslangic.addSecs(-60LL * dakikalar[i]));
        u.okunmus = dakikalar[i] > 1440;
    }
    return l;
}

bool turIstendi(const DemoIstek &istek, const Uyari &u) {
    const QString turler = istek.sorguDegeri(QStringLiteral("tur"));
    return turler.isEmpty() || turler.split(QLatin1Char(',')).contains(u.tur);
}

} // namespace

// A new order placed in the marketplace's own orders and its alert; a made-up alert when no
// module keeps the channel's orders.
void yeniSiparis(DemoSunucu &s, Liste &l) {
    const Pazaryeri &p = l.siradaki(l.sayac);
    for (DemoSatislar *satislar : s.satislar())
        if (const auto y = satislar->yeniSiparis(QString::fromLatin1(p.kod))) {
            Uyari &u = l.ekle(kSiparis, QString::fromLatin1(p.kod), demoSimdi());
            u.referans = y->no;
            u.govde = y->musteri + QStringLiteral(" · ") + y->urun +
                      (y->adet > 1 ? QStringLiteral(" ×") + QString::number(y->adet) : QString()) +
                      QStringLiteral(" · ") + QLocale(QLocale::Turkish).toString(y->tutar, 'f', 2) +
                      QStringLiteral(" ₺");
            return;
        }
    l.ekle(kSiparis, QString::fromLatin1(p.kod), demoSimdi());
}

void kaydet(DemoSunucu &sunucu) {
    // Made once the data folder is read, from the channels it holds connected.
    auto l = std::make_shared<Liste>();
    const QDateTime baslangic = demoSimdi();
    sunucu.yuklenince([l, baslangic](DemoVeri &veri) { *l = *demoListesi(baslangic, veri); });
    const auto okuma = [](auto isleyici) {
        return [isleyici](const DemoIstek &istek) {
            if (!demoYetkili(istek, "orders.view"))
                return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."));
            return isleyici(istek);
        };
    };
    sunucu.yol("GET", "/notifications", okuma([l](const DemoIstek &istek) {
                   const bool okunmamis = istek.sorguDegeri(QStringLiteral("unread")) == QLatin1String("1");
                   QList<const Uyari *> secilen;
                   for (const Uyari &u : l->uyarilar)
                       if ((!okunmamis || !u.okunmus) && turIstendi(istek, u))
                           secilen << &u;
                   const QString sonra = istek.sorguDegeri(QStringLiteral("sonra_id"));
                   if (!sonra.isEmpty() && !l->duzSayfa) {
                       const qint64 imlec = sonra.toLongLong();
                       const int adet =
                           std::clamp(istek.sorguDegeri(QStringLiteral("adet")).toInt(), 1, kEnFazlaAdet);
                       Json items = Json::array();
                       qint64 son = imlec;
                       bool daha = false;
                       for (const Uyari *u : secilen) {
                           if (u->id <= imlec)
                               continue;
                           if (int(items.size()) == adet) {
                               daha = true;
                               break;
                           }
                           items.push_back(u->json());
                           son = u->id;
                       }
                       return zarfBasari(Json{{"items", std::move(items)},
                                              {"per_page", adet},
                                              {"sonra_id", imlec},
                                              {"son_id", son},
                                              {"daha_var", daha}});
                   }
                   std::reverse(secilen.begin(), secilen.end());
                   const int sayfa = std::max(1, istek.sorguDegeri(QStringLiteral("sayfa")).toInt());
                   Json items = Json::array();
                   for (const Uyari *u : secilen.mid(qsizetype(sayfa - 1) * kSayfaBoyu, kSayfaBoyu))
                       items.push_back(u->json());
                   return zarfBasari(Json{{"items", std::move(items)}, {"per_page", kSayfaBoyu}});
               }));
    sunucu.yol("POST", "/notifications/:id/read", okuma([l](const DemoIstek &istek) {
                   Uyari *u = l->bul(istek.parametre(QStringLiteral("id")).toLongLong());
                   if (!u)
                       return zarfHata(404, QStringLiteral("Bildirim bulunamadı."));
                   u->okunmus = true;
                   return zarfBasari(Json{{"id", u->id}});
               }));
    sunucu.kokYol("POST", "/_demo/bildirim", [l](const DemoIstek &istek) {
        // Outside the API the body comes unread.
        const Json okunan = jsonOku(istek.govde);
        const Json govde = okunan.is_object() ? okunan : Json::object();
        const auto alan = [&govde](const char *ad) {
            return govde.value(ad, Json());
        };
        const Json duz = alan("duz_sayfa");
        if (duz.is_boolean())
            l->duzSayfa = duz.get<bool>();
        const Json adetAlani = alan("adet");
        const int adet = adetAlani.is_number_integer() ? std::clamp(adetAlani.get<int>(), 0, 500)
                                                       : (duz.is_boolean() ? 0 : 1);
        const Json tur = alan("tur");
        const Json kod = alan("pazaryeri");
        Json idler = Json::array();
        for (int i = 0; i < adet; ++i)
            idler.push_back(
                l->ekle(tur.is_string() && tur.get<std::string>() == "new_question" ? kSoru : kSiparis,
                        kod.is_string() ? QString::fromStdString(kod.get<std::string>()) : QString(),
                        demoSimdi())
                    .id);
        return zarfBasari(Json{{"ids", std::move(idler)}, {"duz_sayfa", l->duzSayfa}});
    });
    if (const int sn = sunucu.ayarlar().pazaryeriDemoSn; sn > 0) {
        auto *zamanlayici = new QTimer(&sunucu);
        zamanlayici->setInterval(sn * 1000);
        QObject::connect(zamanlayici, &QTimer::timeout, &sunucu, [l, s = &sunucu] {
            if (l->sayac % 4 == 3)
                l->ekle(kSoru, QString(), demoSimdi());
            else
                yeniSiparis(*s, *l);
        });
        zamanlayici->start();
    }
}

} // namespace tarvix::demo::pazaryeri_bildirim
