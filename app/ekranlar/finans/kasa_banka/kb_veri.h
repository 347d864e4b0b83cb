#pragma once

// The cash and bank records as the server sends them: accounts, movements, a page of movements
// with its period totals, the summary and a write's result. Every reader is lenient and never
// fails.

#include "app/ekranlar/finans/finans_istemci.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QRgb>
#include <QString>

#include <optional>

namespace tarvix {

// A place that holds money: a cash box ("kasa"), a bank account ("banka"), a card terminal
// account ("pos") or a credit card ("kredi_karti").
struct FinHesap {
    qint64 id = 0;
    QString tip = QStringLiteral("kasa");
    QString tipEtiket;
    QString ad;
    QString bankaAdi;
    QString iban; // as sent
    QString acilisTarihi;
    QString sonHareketTarihi;
    double acilisBakiyesi = 0;
    double bakiye = 0;
    bool varsayilan = false;
    bool aktif = true;
    qint64 hareketSayisi = 0;

    static FinHesap json(const Json &o);
    // Cash boxes and bank accounts make up the total cash.
    bool nakit() const { return tip == u"kasa" || tip == u"banka"; }
    bool operator==(const FinHesap &) const = default;
};

// One money entry into ("giris") or out of ("cikis") one account.
struct KbHareket {
    qint64 id = 0;
    qint64 hesapId = 0;
    QString hesapAdi;
    QString tarih;
    QString yon = QStringLiteral("giris");
    QString tur = QStringLiteral("manuel");
    QString turEtiket;
    QString aciklama;
    QString belgeNo;
    QString karsiHesapAdi;
    QString virmanGrup;
    QString refTuru;
    QString kaynakRota;
    QString kullaniciAdi;
    double tutar = 0;
    std::optional<double> bakiye;
    bool silinebilir = true;
    bool duzenlenebilir = true;

    static KbHareket json(const Json &o);
    bool giris() const { return yon != u"cikis"; }
    bool virman() const;
    // It belongs to another record (an expense, a cheque, an account's movement) and is changed
    // there.
    bool refli() const { return !refTuru.isEmpty(); }
    // The in-app route of the source record; empty when there is none to open.
    QString kaynakRotasi() const;
    bool operator==(const KbHareket &) const = default;
};

// The totals of the movements a query matches, over all its pages.
struct KbHareketOzeti {
    double giris = 0;
    double cikis = 0;
    std::optional<double> devir;
    std::optional<double> net;
    std::optional<double> kapanis;

    static KbHareketOzeti json(const Json &o);
    bool operator==(const KbHareketOzeti &) const = default;
};

struct KbHareketListesi {
    QList<KbHareket> hareketler;
    KbHareketOzeti ozet;
    FinSayfa sayfa;
    Json izinler = Json::object();
    std::optional<bool> yuruyenBakiyeBayragi;

    static KbHareketListesi json(const Json &veri, int limit);
    // Whether a balance column shows: only when every movement of the page has one and the server
    // did not turn it off.
    bool yuruyenBakiye() const;
};

struct KbOzet {
    double kasa = 0;
    double banka = 0;
    double pos = 0;
    double krediKarti = 0;
    double net = 0;
    std::optional<double> nakit;
    qint64 aktifHesap = 0;
    QList<FinHesap> hesaplar;
    Json izinler = Json::object();

    static KbOzet json(const Json &veri);
    // The total cash: the server's, else cash boxes and banks.
    double toplamNakit() const { return nakit.value_or(kasa + banka); }
};

struct KbHesaplar {
    QList<FinHesap> hesaplar;
    Json izinler = Json::object();
};

struct KbYazmaSonucu {
    QString mesaj;
    QString uyari;
    Json veri = Json::object();

    static KbYazmaSonucu json(const Json &veri);
    // The new balance of every account the write touched.
    QMap<qint64, double> bakiyeler() const;
    // The balance of the account to tell about: its entry in bakiyeler, else "hesap_bakiye".
    std::optional<double> bakiyesi(qint64 hesapId) const;
};

// The error message of an IBAN text, or none when it is acceptable (an empty one is).
std::optional<QString> ibanHatasi(const QString &metin);
QMap<qint64, double> kbBakiyelerOku(const Json &veri);
QList<FinHesap> finHesapListesiOku(const Json &v);
// The colour of a movement kind's badge.
QRgb kbTurRengi(const QString &tur);
// The label of a kind when the server sends none.
QString kbTurEtiketi(const QString &tur);

} // namespace tarvix
