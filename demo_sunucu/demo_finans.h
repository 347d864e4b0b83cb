#pragma once

// The finance module's accounts and movements as the stand-in's other modules reach them (the
// account module's collections and payments), put in place by moduller/finans: the owner keeps
// the accounts' balances, so a payment into an account writes its movement there.
#include "demo_sunucu/demo_json.h"
#include "demo_sunucu/demo_satislar.h"

#include <QDate>
#include <QList>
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

// A movement of the company's cash, as the cash-flow report counts it.
struct DemoNakitHareketi {
    QDate tarih;
    bool giris = true;
    double tutar = 0;
    // The movement's kind ("tahsilat", "odeme", "masraf", "cek_senet", "vergi", "personel",
    // "manuel"), "virman" for a transfer to or from a terminal or a card, "acilis" for the opening
    // balance of an account opened within the period.
    QString tur;
};

// The company's cash (its cash boxes and banks, the closed ones too) over the days from bas to bit.
struct DemoNakitDonemi {
    double acilis = 0;   // held when bas began
    double kapanis = 0;  // held when bit ended: acilis plus the movements
    int hesapSayisi = 0; // the active cash boxes and banks
    // The period's movements, the transfers between two cash boxes or banks left out.
    QList<DemoNakitHareketi> hareketler;
    double pos = 0;        // taken on the terminals in the period, cash once settled to a bank
    double krediKarti = 0; // spent on the cards in the period, out of the cash once the statement is paid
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
    // The cash boxes' and banks' balances and movements of the days from bas to bit, both
    // included, as the accounts' statements list them.
    virtual DemoNakitDonemi nakitDonemi(const QDate &bas, const QDate &bit) = 0;
};

} // namespace tarvix::demo
