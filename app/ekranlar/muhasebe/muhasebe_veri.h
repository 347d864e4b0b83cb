#pragma once

// The accounting records: tax declarations with their list and counters, the accounts a payment
// can be booked to, the tax carry-overs with their kinds, and the result of a write. Immutable
// values read leniently; no reader throws.

#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// An ordered text → text table (type key → label).
using MhEtiketler = QList<std::pair<QString, QString>>;

struct MhBeyanname {
    qint64 id = 0;
    QString baslik;
    QString aciklama;
    QString tur = QStringLiteral("generic");
    QString sonOdemeTarihi;
    QString durum = QStringLiteral("bekliyor"); // "bekliyor", "odendi" or "iptal"
    QString odemeTarihi;
    QString odemeHesapAdi;
    bool dosyaVar = false;
    std::optional<double> tutar;
    std::optional<double> odenenTutar;
    int donemYil = 0;
    int donemAy = 0;
    qint64 finansHareketId = 0;
    QString turEtiket;
    QString verilenDonemEtiketi;
    std::optional<bool> gecikti;

    static MhBeyanname json(const Json &m);

    bool acik() const { return durum == u"bekliyor"; }
    QString donemEtiketi() const;
    // Open and due strictly before the day (the server's "gecikti" decides when it sent one).
    bool geciktiMi(const QDate &gun = {}) const;
    // "odendi", "iptal", "gecikti" or "bekliyor", as the filter counts it today.
    QString suzgecDurumu(const QDate &bugun = {}) const;
    // Days from today to the due day (0 on it, negative after); none when it cannot be read.
    std::optional<int> kalanGun(const QDate &bugun = {}) const;
};

struct MhBeyannameOzet {
    qint64 bekleyen = 0;
    qint64 geciken = 0;
    qint64 buAy = 0;
    qint64 iptal = 0;
    qint64 odendi = 0;
    qint64 toplam = 0;
    double odenecekTutar = 0;
    qint64 tutarsizBekleyen = 0;

    static MhBeyannameOzet json(const Json &m);
    // The counters of the items as of the day (today when none is given).
    static MhBeyannameOzet listeden(const QList<MhBeyanname> &liste, const QDate &gun = {});
};

struct MhHesap {
    qint64 id = 0;
    QString ad;
    QString tip;
    std::optional<double> bakiye;
    bool varsayilan = false;
    bool aktif = true;

    static MhHesap json(const Json &m);
    // "Ana Kasa (Kasa)"; a type outside the four shows the name alone.
    QString etiket() const;
};

// The active accounts with an id, in order.
QList<MhHesap> mhHesaplar(const Json &deger);

struct MhBeyannameListesi {
    MhBeyannameOzet ozet;
    QList<MhBeyanname> beyannameler;
    RpIzinler izinler;
    MhEtiketler turler;
    std::optional<QList<MhHesap>> hesaplar;

    static MhBeyannameListesi json(const Json &veri, const QDate &gun = {});
};

struct MhIslemSonucu {
    QString mesaj;
    qint64 id = 0;
    bool degismedi = false;
    qint64 pasiflenen = 0;

    static MhIslemSonucu zarftan(const Json &zarf, const QString &varsayilanMesaj);
};

struct MhVergiTuru {
    QString etiket;
    MhEtiketler tipler;
};
using MhVergiTurleri = QList<std::pair<QString, MhVergiTuru>>;

// The built-in kinds: "kdv", "gelir_vergisi", "kurumlar_vergisi".
const MhVergiTurleri &mhVergiTurleri();
const MhVergiTuru *mhVergiTuruBul(const MhVergiTurleri &turler, const QString &vergi);

struct MhVergiDevir {
    qint64 id = 0;
    QString vergi;
    QString tip;
    QString aciklama;
    QString olusturan;
    QString olusturma;
    QString guncelleme;
    int yil = 0;
    std::optional<int> ay;
    double tutar = 0;
    bool aktif = true;
    QString verilenVergiEtiketi;
    QString verilenTipEtiketi;
    QString verilenDonemEtiketi;

    static MhVergiDevir json(const Json &m);
    QString donemEtiketi() const;
    QString vergiEtiketi(const MhVergiTurleri &turler) const;
    QString tipEtiketi(const MhVergiTurleri &turler) const;
};

struct MhVergiDevirListesi {
    MhVergiTurleri turler;
    QList<MhVergiDevir> devirler;
    RpIzinler izinler;
    QString aciklama;

    static MhVergiDevirListesi json(const Json &veri);
};

} // namespace tarvix
