#pragma once

// What the point of sale holds of a ticket: its lines, payments and kitchen tickets, the table
// summary of an open ticket, and the cafe data's change marker. Immutable values, compared by
// value over every field.

#include "app/ekranlar/kafe/kafe_veri.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <utility>

namespace tarvix {

// The kitchen status of a line.
enum class KafeKalemDurumu { yeni, hazirlaniyor, hazir, teslim, iptal };
KafeKalemDurumu kafeKalemDurumuOku(const Json &v);
QString kafeKalemDurumuKelimesi(KafeKalemDurumu durum);

enum class KafeOdemeYontemi { nakit, kart, yemekKarti, havale, cari, diger };
KafeOdemeYontemi kafeOdemeYontemiOku(const Json &v);
QString kafeOdemeYontemiEtiketi(KafeOdemeYontemi yontem);
// The word a method is sent as ("nakit", "kart", "yemek_karti", "havale", "cari", "diger").
QString kafeOdemeYontemiKelimesi(KafeOdemeYontemi yontem);

// One payment line of a ticket close.
struct KafeOdeme {
    KafeOdemeYontemi yontem = KafeOdemeYontemi::nakit;
    double tutar = 0;
    std::optional<double> alinan{}; // the cash received, only on a cash line that gives change
    QString aciklama{};             // not sent
    qint64 cariId = 0;              // the customer account of a cari line
    QString cariAdi{};

    // "yontem", "tutar" and, when received is set, "alinan", amounts rounded to two decimals.
    Json toJson() const;
    bool operator==(const KafeOdeme &) const = default;
};

// The close's body: "odemeler" in line order, "beklenen_toplam" and, when a cari line names an
// account, "cari_id" of the first such line.
Json kfKapatGovdesi(const QList<KafeOdeme> &odemeler, double beklenenToplam);

struct KafeKalem {
    qint64 id = 0;
    qint64 menuUrunId = 0;
    QString ad;
    double adet = 1;
    double birimFiyat = 0;
    double tutar = 0;
    QString varyant;
    qint64 varyantId = 0;
    QStringList opsiyonlar;
    QList<qint64> opsiyonIdleri;
    QStringList notlar;
    QString not_;
    bool ikram = false;
    bool iptal = false;
    QString iptalSebebi;
    bool gonderildi = false;
    KafeKalemDurumu durum = KafeKalemDurumu::yeni;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;

    // What the line carries besides its name: the variant, "+ " each option, "Not: " each note,
    // joined with " · "; empty when none.
    QString ayrinti() const;

    static KafeKalem json(const Json &m);
    bool operator==(const KafeKalem &) const = default;
};

struct KafeAdisyonOdemesi {
    KafeOdemeYontemi yontem = KafeOdemeYontemi::nakit;
    double tutar = 0;
    std::optional<QString> etiket;

    static KafeAdisyonOdemesi json(const Json &m);
    bool operator==(const KafeAdisyonOdemesi &) const = default;
};

// A kitchen ticket printed for the ticket.
struct KafeAdisyonFisi {
    qint64 id = 0;
    QString no;
    KafeIstasyon istasyon = KafeIstasyon::mutfak;
    QString basimDurumu;
    std::optional<QDateTime> olusturma;

    static KafeAdisyonFisi json(const Json &m);
    bool operator==(const KafeAdisyonFisi &) const = default;
};

// The kitchen tickets the printers have not printed for a minute or more: (largest age in whole
// minutes, how many); none when no ticket counts. The reference time is simdi plus the server's
// clock offset.
std::optional<std::pair<qint64, int>> kfBasilmayanFisler(const QList<KafeAdisyonFisi> &fisler,
                                                         const QDateTime &simdi,
                                                         std::chrono::milliseconds sunucuFarki);

// The open-ticket summary on a table card.
struct KafeMasaAdisyonu {
    qint64 id = 0;
    QString no;
    double toplam = 0;
    QString garson;
    qint64 acilisDk = 0;
    std::optional<QDateTime> acilis;
    qint64 misafir = 0;

    // Minutes open: from the opening time to now plus the server's offset (0 when negative);
    // the minutes as sent when there is no opening time.
    qint64 dakika(const QDateTime &simdi, std::chrono::milliseconds sunucuFarki) const;
    // None for a value that is no map or an id below 1.
    static std::optional<KafeMasaAdisyonu> json(const Json &v);
    bool operator==(const KafeMasaAdisyonu &) const = default;
};

struct KafeAdisyon {
    qint64 id = 0;
    QString no;
    qint64 masaId = 0;
    QString masaAdi;
    QString salonAdi;
    QString durum = QStringLiteral("acik");
    QString garson;
    QString acilis;
    qint64 acilisDk = 0;
    qint64 misafir = 0;
    double brut = 0;
    double indirim = 0;
    double ikram = 0;
    double kdv = 0;
    double toplam = 0;
    double odenen = 0;
    std::optional<double> kalanSunucu;
    QList<KafeKalem> kalemler;
    QList<KafeAdisyonOdemesi> odemeler;
    QList<KafeAdisyonFisi> fisler;
    QString rev;
    bool tekrar = false;
    // A closed ticket as the server keeps it readable: the request id of the payment that closed
    // it, when the server says so.
    QString kapatanIstekId;

    bool acik() const;
    double kalan() const;
    QList<KafeKalem> gorunenKalemler() const;
    int gonderilmemis() const;
    bool bos() const;
    qint64 revSayi() const { return kfRevSayi(rev); }
    KafeMasaAdisyonu ozet() const;

    static KafeAdisyon json(const Json &m);
    bool operator==(const KafeAdisyon &) const = default;
};

// The cafe data's change marker.
struct KafeRev {
    QString rev;
    qint64 qrBekleyen = 0;
    qint64 mutfakYeni = 0;
    qint64 hazirBekleyen = 0;
    qint64 cagriBekleyen = 0;
    std::optional<QDateTime> sunucuZamani;

    KafeRev revle(const QString &yeni) const;
    static KafeRev json(const Json &m);
    bool operator==(const KafeRev &) const = default;
};

size_t qHash(const KafeKalem &k, size_t seed = 0) noexcept;
size_t qHash(const KafeAdisyon &a, size_t seed = 0) noexcept;
size_t qHash(const KafeMasaAdisyonu &a, size_t seed = 0) noexcept;
size_t qHash(const KafeRev &r, size_t seed = 0) noexcept;

} // namespace tarvix
