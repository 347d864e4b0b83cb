#pragma once

// The production state of the stand-in (moduller/uretim): recipes with their components, cost
// lines and versions, and production orders with their records and history, made once from a
// fixed seed on the first request over the warehouse's demo cards (DemoStok).
#include "demo_sunucu/demo_json.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <vector>

namespace tarvix::demo {
class DemoSunucu;
class DemoStok;
} // namespace tarvix::demo

namespace tarvix::demo::uretim {

struct Kalem {
    qint64 kartId = 0;
    QString kartAd; // kept for a card that was deleted since
    double miktar = 0;
    QString birim;
    double fire = 0;
    bool opsiyonel = false;
    QString not_;
};

struct Gider {
    QString ad;
    double miktar = 0;
    QString birim;
    double birimFiyat = 0;
};

struct Recete {
    qint64 id = 0;
    qint64 kartId = 0;
    int versiyon = 1;
    QString ad;
    QString durum = QStringLiteral("draft");
    double ciktiMiktar = 1;
    QString ciktiBirim;
    QString notlar;
    QString aktiflestiren;
    QString aktiflestirme;
    qint64 sira = 0; // the last change, for "most recently updated"
    std::vector<Kalem> kalemler;
    std::vector<Gider> giderler;
};

struct Kayit {
    qint64 id = 0;
    QString zaman;
    double saglam = 0;
    double hatali = 0;
    QString not_;
    QString kullanici;
    QString geriAlinma; // not empty: reversed
    QString islemId;    // the request id it was written under (tests list them)
    std::vector<qint64> hareketler;
    struct Hareket {
        qint64 kartId = 0;
        qint64 depoId = 0;
        double miktar = 0;
        bool giris = true;
    };
    std::vector<Hareket> yazilanlar; // the warehouse movements it wrote
};

struct Log {
    QString zaman;
    QString mesaj;
};

struct Emir {
    qint64 id = 0;
    QString no;
    qint64 kartId = 0;
    qint64 receteId = 0;
    QString durum = QStringLiteral("draft");
    int oncelik = 2;
    double planlanan = 0;
    double uretilen = 0;
    double hatali = 0;
    QDate planBitis;
    qint64 depoId = 0;
    qint64 malzemeDepoId = 0;
    qint64 ustId = 0;
    QString ustNo;
    int altSayisi = 0;
    QString not_;
    QString kontrol; // "" | "yeterli" | "eksik"
    qint64 sira = 0;
    // The order number as the search compares it, folded once: the list of 50,000 orders is
    // searched on every keystroke's request.
    mutable QString aramaNo;
    std::vector<Kayit> kayitlar; // newest first
    std::vector<Log> loglar;     // newest first
};

struct Durum {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    bool eskiSunucu = false;
    bool buyuk = false;
    std::vector<Recete> receteler;
    std::vector<Emir> emirler;
    qint64 sonRecete = 0;
    qint64 sonEmir = 0;
    qint64 sonKayit = 0;
    qint64 sira = 0;
    // A card's name and code folded for the list searches, read once per card: cards are not
    // renamed while the stand-in runs, and 50,000 orders are searched on every keystroke.
    mutable QHash<qint64, QString> kartAramasi;

    DemoStok *stok() const;
    Recete *recete(qint64 id);
    Emir *emir(qint64 id);
    // The product's active recipe, or nullptr.
    const Recete *aktifRecete(qint64 kartId) const;
};

// Makes the data once (it needs the warehouse's cards).
void uret(Durum &d);

// The order states a move may go to from this one.
QStringList gecisler(const QString &durum);

} // namespace tarvix::demo::uretim
