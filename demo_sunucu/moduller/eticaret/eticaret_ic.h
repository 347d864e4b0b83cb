#pragma once

// The web store stand-in's state, shared by its generator and its routes: the store's orders with
// their lines, notes, line states and re-shipments, the store's statuses, and the notifications
// a status change "sent" (nothing leaves the machine).

#include "demo_sunucu/demo_json.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tarvix::demo {
class DemoSunucu;
struct DemoIstek;
} // namespace tarvix::demo

namespace tarvix::demo::eticaret {

struct Kalem {
    qint64 id = 0;
    int adet = 1;
    QString baslik, stokKodu, barkod, varyant;
    double tutar = 0;
    double maliyet = -1; // per unit; below 0: no cost entered
    QString durum = QStringLiteral("hazirlaniyor");
    bool iadeKilit = false;
};

struct YenidenGonderim {
    qint64 id = 0;
    QString ref, sebep, yontem, glFirma, kargoFirma, kargoTakip, glTakipUrl;
    QString durum = QStringLiteral("hazirlaniyor");
    std::optional<double> bedel;
    std::vector<std::pair<QString, int>> kalemler;
    Json bildirimler = Json::array();
};

struct Not {
    qint64 id = 0;
    QString icerik, yazan;
    Json tarih; // seconds since 1970 for some, a date-time text for others
    bool acik = false;
};

struct Siparis {
    qint64 id = 0;
    QString no;
    QDateTime tarih;
    int ayAnahtari = 0; // year * 100 + month
    QString musteri, eposta, telefon, sehir, ilce, adres;
    QString odeme;
    QString kargoSecilen, kargoFirma;
    bool firmaGoster = true;
    QString takip;
    int durumId = 1;
    bool iptal = false;
    bool iptalAksiyon = false;
    QString kargoDurum;
    double ara = 0, kdv = 0, kargo = 0, indirim = 0, toplam = 0;
    double kargoGideri = 0;
    std::optional<double> elleGider;
    QString elleFirma, elleAciklama;
    std::optional<double> posOdenen;
    double posIade = 0, posOran = 0;
    bool posTamIade = false;
    bool kdvHesapli = true;
    double stopajOran = 0;
    std::vector<Kalem> kalemler;
    std::vector<YenidenGonderim> yg;
    std::vector<Not> notlar;
    QString aramaMetni; // number, customer, e-mail, phone folded
};

struct DurumTanimi {
    int id;
    const char *ad;
    const char *sekme;
    const char *tur;
};

struct Durum {
    bool hazir = false;
    bool kurulu = true;
    QDateTime uretimAni;                   // when the store's orders were read in
    int hedef = 0;                         // orders in all; 0: about 250 a month over twelve months
    std::vector<Siparis> siparisler;       // newest first
    QHash<QString, int> numaralar;         // number → index
    std::map<int, std::vector<int>> aylar; // month key → indexes, newest first
    qint64 sonNotId = 0, sonYgId = 0, sonKalemId = 0;
    // Every notification the store "sent": {"siparis", "kanal", "durum", "tarih"}.
    Json gonderilenler = Json::array();
    int durumDegisikligi = 0;
};

const std::vector<DurumTanimi> &durumlar();
const DurumTanimi *durumTanimi(int id);
// The tab of an order's state: "iptal" for a cancelled one, else its status's.
QString sekmesi(const Siparis &s);
// The stand-in's cap of a month's listing.
inline constexpr int kSatirSiniri = 5000;

// Makes the orders from a fixed seed (once), with the warehouse's cards as their lines.
void uret(Durum &d, DemoSunucu &sunucu);

// An order's costs as its detail's profit estimate counts them: the lines' item costs (VAT
// included; maliyetsiz lines have none), the card commission, the shipping cost, the re-shipments'
// shipping and goods, and the withholding tax.
struct KarTahmini {
    double maliyet = 0, komisyon = 0, kargoGider = 0, ygKargo = 0, ygMaliyet = 0, stopaj = 0;
    int maliyetsiz = 0;
};
KarTahmini karTahmini(const Siparis &s);

// The answers.
Json panelSatiri(const Siparis &s);
Json detay(const Siparis &s);
Json islem(const Siparis &s);

// Stock synchronisation ("/eticaret/ssy…"), its state of its own (eticaret_ssy.cpp).
namespace ssy {
void kaydet(DemoSunucu &s);
}

// Bulk prices ("/fiyat-yonetimi/…", eticaret_fiyat.cpp), their state of their own.
namespace fiyat {
void kaydet(DemoSunucu &s);
}

// The catalogue ("/eticaret/katalog…", eticaret_katalog.cpp), its state of its own; the answer
// reads the catalogue's fields of POST "/_demo/eticaret" and gives their values.
namespace katalog {
std::function<Json(const DemoIstek &)> kaydet(DemoSunucu &s);
}

// The promotions ("/eticaret/kampanya…", eticaret_kampanya.cpp), their figures from the orders;
// the answer reads its fields of POST "/_demo/eticaret" and gives their values.
namespace kampanya {
std::function<Json(const DemoIstek &)> kaydet(DemoSunucu &s, std::shared_ptr<Durum> siparisler);
}

// The overview of the month ("/eticaret/genel-bakis", eticaret_genel.cpp) from the orders; the
// same for POST "/_demo/eticaret".
namespace genel {
std::function<Json(const DemoIstek &)> kaydet(DemoSunucu &s, std::shared_ptr<Durum> siparisler);
}

} // namespace tarvix::demo::eticaret
