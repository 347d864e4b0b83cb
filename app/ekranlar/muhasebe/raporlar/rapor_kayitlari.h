#pragma once

// The blocks every report answer shares: warnings, invoices left out of the totals, invoice and
// income/expense totals, the period as the server applied it, note texts and monthly rows.
// Value types; the readers never throw.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace tarvix {

// One warning; the level folded to "bilgi", "uyari" or "hata".
struct RpUyari {
    QString kod;
    QString metin;
    QString tur = QStringLiteral("uyari");

    // A value that is no object is its own text.
    static RpUyari json(const Json &deger);
    // Whether it is about the year's opening carry-over: by its code when it has one, else by
    // its words.
    bool acilisIle() const;
    bool operator==(const RpUyari &) const = default;
};

// The warnings of a list, or of an object's values, with a text; order and repeats kept.
QList<RpUyari> rpUyarilar(const Json &deger);
// Note texts: each element's "mesaj" (else "metin") or the element itself, trimmed, empty ones
// dropped.
QStringList rpMetinler(const Json &deger);

// Invoices the totals left out, by kind ("iptal", "red" …), in the server's order.
struct RpKapsamDisi {
    struct Kalem {
        QString tur;
        qint64 adet = 0;
        double tutar = 0;
        bool operator==(const Kalem &) const = default;
    };
    QList<Kalem> kalemler;

    static RpKapsamDisi json(const Json &deger);
    qint64 adet() const;
    bool bos() const { return adet() == 0; }
    // "3 fatura toplamlara girmedi: 2 iptal, 1 reddedilen."; empty when none.
    QString metin() const;
};

// The label of a left-out kind; any other key shows itself.
QString rpKapsamTuruEtiketi(const QString &tur);

struct RpFaturaToplami {
    qint64 adet = 0;
    double matrah = 0;
    double kdv = 0;
    double brut = 0;

    static RpFaturaToplami json(const Json &m);
};

struct RpGelirGider {
    RpFaturaToplami gelir;
    RpFaturaToplami gider;
    double farkMatrah = 0;
    double farkBrut = 0;
    qint64 aktifCari = 0;

    static RpGelirGider json(const Json &m);
};

struct RpDonemYanki {
    QString baslangic;
    QString bitis;
    bool varsayilan = false;
    QStringList notlar;

    static RpDonemYanki json(const Json &m);
};

struct RpAylik {
    QString kod;
    double gelirMatrah = 0;
    double gelirBrut = 0;
    double giderMatrah = 0;
    double giderBrut = 0;
    double netMatrah = 0;

    static RpAylik json(const Json &m);
};

// The rows whose month code is not empty, in order.
QList<RpAylik> rpAylikListe(const Json &deger);
// "2025-03" from "ay_kodu"/"donem", an "ay" date, or a bare month number with the year given;
// else "ay" as sent.
QString rpAyKodu(const Json &satir, int yil = 0);
int rpAyNo(const QString &kod);
bool rpCokYilli(const QStringList &kodlar);

} // namespace tarvix
