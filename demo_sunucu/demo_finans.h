#pragma once

// The finance module's accounts and movements as the stand-in's other modules reach them (the
// account module's collections and payments), put in place by moduller/finans: the owner keeps
// the accounts' balances, so a payment into an account writes its movement there.
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_satislar.h"

#include <QDate>
#include <QString>

namespace tarvix::demo {

struct DemoFinansHareketi {
    qint64 hesapId = 0;
    bool giris = true;
    double tutar = 0;
    QDate tarih;
    QString tur; // "tahsilat", "odeme"
    QString aciklama;
    QString kaynakRota; // the record it came from, an in-app route
    QString kaynakAdi;
    QString refTuru = QStringLiteral("cari_hareket"); // the kind of record it came from
    QString islemId; // the request id it was written under, when the writer had one
};

class DemoFinans {
public:
    virtual ~DemoFinans() = default;
    // The active accounts an account form offers: {"id", "ad", "tur", "varsayilan"}.
    virtual Json hesaplar() = 0;
    // An active account of that id.
    virtual bool hesapVar(qint64 id) = 0;
    // Writes the movement; its id.
    virtual qint64 hareketYaz(const DemoFinansHareketi &hareket) = 0;
    // Takes back a movement hareketYaz wrote (its source's record was deleted); nothing when gone.
    virtual void hareketKaldir(qint64 id) = 0;
    // The expenses entered by hand dated from bas to bit, both included, in lira: what the
    // expense list of that period totals.
    virtual DemoToplam masraflar(const QDate &bas, const QDate &bit) = 0;
};

} // namespace tarvix::demo
