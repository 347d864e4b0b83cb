#pragma once

#include "app/ekranlar/personel/personel_bicim.h"
#include "app/ekranlar/personel/personel_izinleri.h"
#include "app/ekranlar/personel/personel_kayit.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

// A cash, bank or card account a payout may go from.
struct OdemeHesabi {
    qint64 id = 0;
    QString ad;
    // "kasa", "banka", "pos" or another word, lower-cased.
    QString tip;
    std::optional<double> bakiye;

    static OdemeHesabi json(const Json &m);
    // The name and the kind's label: "Merkez Kasa · Kasa"; the name alone without a kind.
    QString etiket() const;
};

// The accounts of a list, those with an id above 0.
QList<OdemeHesabi> odemeHesaplariOku(const Json &liste);

// A department or a position to choose; a position's department, none for a company-wide one.
struct IdAdSecenegi {
    qint64 id = 0;
    QString ad;
    std::optional<qint64> departmanId;

    static IdAdSecenegi json(const Json &m);
};

// A person to choose.
struct PersonelSecenegi {
    qint64 id = 0;
    QString ad;
    QString sicil;
    bool aktif = true;

    static PersonelSecenegi json(const Json &m);
};

// The staff options: people, departments, positions, the record types (the four built-in ones
// always among them), the code lists, the payment accounts when the server sends them, the rights.
struct PersonelSecenekleri {
    QList<PersonelSecenegi> personeller;
    QList<IdAdSecenegi> departmanlar;
    QList<IdAdSecenegi> pozisyonlar;
    QList<KayitTuru> turler;
    PrSozluk izinTurleri;
    PrSozluk cihazTurleri;
    PrSozluk cihazDurumlari;
    std::optional<QList<OdemeHesabi>> odemeHesaplari;
    std::optional<PersonelIzinleri> izinler;

    static PersonelSecenekleri json(const Json &m);
    // The type of a code: the options', else the built-in one, else the built-in leave type.
    KayitTuru tur(const QString &kod) const;
    // Every position with no department (below 1); else those of the department or company-wide.
    QList<IdAdSecenegi> pozisyonlarIcin(qint64 departmanId) const;
};

struct Departman {
    qint64 id = 0;
    QString ad;
    QString yoneticiAd;
    std::optional<qint64> yoneticiId;
    qint64 personelSayisi = 0;
    qint64 pasifPersonelSayisi = 0;
    qint64 pozisyonSayisi = 0;
    std::optional<bool> silinebilir;
    QString silmeEngeli;

    static Departman json(const Json &m);
    // Empty for a department that may be deleted; else why not.
    QString kilitNedeni() const;
};

struct DepartmanListesi {
    QList<Departman> items;
    std::optional<PersonelIzinleri> izinler;

    static DepartmanListesi json(const Json &m);
};

} // namespace tarvix
