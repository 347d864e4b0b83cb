#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

// The till's payment types, each with its key on the wire and its printed label.
class KsOdemeTipi {
public:
    enum Deger { nakit, kart, yemekKarti, havale, cari, diger };

    constexpr KsOdemeTipi(Deger deger) : deger_(deger) {}
    constexpr Deger deger() const { return deger_; }
    QString anahtar() const; // "nakit", "kart", "yemek_karti", "havale", "cari", "diger"
    QString etiket() const;  // "Nakit", "Kart", "Yemek Kartı", "Havale/EFT", "Veresiye", "Diğer"

    // The type a server or user text names (Turkish or English words, any case); none when no
    // rule knows it.
    static std::optional<KsOdemeTipi> oku(const QString &metin);
    // The label to print for a payment-type text: its type's label, "Karma" for a split payment,
    // else the text trimmed.
    static QString etiketi(const QString &metin);

    constexpr bool operator==(const KsOdemeTipi &) const = default;

private:
    Deger deger_;
};

// One sold or returned line of a receipt.
struct KasaFisKalemi {
    QString ad{}; // never empty
    double miktar = 0;
    QString birim{};
    double birimFiyat = 0;
    double tutar = 0; // below 0: the line prints no amount of its own

    static KasaFisKalemi json(const Json &m);
    bool operator==(const KasaFisKalemi &) const = default;
};

struct KasaFisOdemesi {
    QString etiket{};
    double tutar = 0;
    std::optional<double> alinan{}; // handed over; printed only when more than tutar

    bool operator==(const KasaFisOdemesi &) const = default;
};

using KsEtiketliMetin = std::pair<QString, QString>;
using KsEtiketliTutar = std::pair<QString, double>;

// One user's share of a day's figures.
struct KasaGunSonuKullanicisi {
    QString ad{};
    double satis = 0;
    double iade = 0;
    double net = 0;

    bool operator==(const KasaGunSonuKullanicisi &) const = default;
};

// The day-end figures of one till and one day (GET "/kasa/day-end"), which the Z report prints.
struct KasaGunSonu {
    qint64 satisAdedi = 0;
    qint64 iadeAdedi = 0;
    double netToplam = 0;
    double brutToplam = 0;
    double nakit = 0;
    double kart = 0;
    double yemekKarti = 0;
    double havale = 0;
    double cari = 0;
    double diger = 0;
    double iadeToplam = 0;
    QString donemBaslangic{}; // the period start as the server sent it
    QString kasaAdi{};
    double beklenenNakit = 0; // the drawer's expected cash, as the server counts it
    double devredenNakit = 0;
    double kafeNakit = 0;
    bool ilkZ = false;
    QString kapsam{}; // "kendi": only the user's own sales and returns
    QString donemTipi = QStringLiteral("acik");
    qint64 kasaId = 0;
    std::optional<bool> kapatabilir{}; // none: the server did not say
    bool hareketVar = false;
    QString sonZNo{};
    QString sonZTarihi{};
    QList<KasaGunSonuKullanicisi> kullanicilar{};

    // The reply's "data" object; never fails.
    static KasaGunSonu json(const Json &veri);
    bool operator==(const KasaGunSonu &) const = default;
};

// One Z closing as the server reports it.
struct KasaKapanis {
    QString zNo{};
    double beklenenNakit = 0;
    double sayilanNakit = 0;
    double fark = 0;
    double devredenNakit = 0;
    double kafeNakit = 0;
    double kasadaBirakilan = 0;
    double kasadanAlinan = 0;
    QString kapatan{};
    QString tarih{};

    // None unless a non-empty object.
    static std::optional<KasaKapanis> json(const Json &m);
    bool operator==(const KasaKapanis &) const = default;
};

// The one printable form of every till document: a sale or return receipt, or a Z report.
struct KasaFis {
    // The heading and the closing line of every receipt printed without the server's own.
    static inline const QString kFirmaBasligi = QStringLiteral("Zelpa Market");
    static inline const QString kMaliDegeriYok = QStringLiteral("Mali değeri yoktur.");

    QString tur = QStringLiteral("satis"); // "satis", "iade" or "z"
    QString baslik{};
    QStringList ustSatirlar{};
    QString fisNo{};
    QString tarih{}; // as the server sent it; formatted when laid out
    QString kasiyer{};
    QString kasa{};
    QList<KsEtiketliMetin> bilgiler{};
    QList<KasaFisKalemi> kalemler{};
    std::optional<double> araToplam{};
    std::optional<double> indirim{};
    std::optional<double> kdvToplam{};
    std::optional<double> toplam{};
    std::optional<double> paraUstu{};
    QList<KsEtiketliTutar> kdvDokumu{}; // ("%20", amount)
    QList<KasaFisOdemesi> odemeler{};
    QList<KsEtiketliMetin> ozet{};
    QStringList altSatirlar{};
    std::optional<int> kagitMm{};         // none: the till setting decides
    std::optional<bool> kes{};            // none: the till setting decides
    std::optional<bool> otomatikYazdir{}; // the firm's wish; none when not sent

    // The server's receipt object, flat or nested under "receipt", under Turkish or English
    // keys. Never fails.
    static KasaFis json(const Json &m);
    // A Z report built here from the day-end figures when the server sent no receipt.
    static KasaFis zRaporu(const KasaGunSonu &gunSonu, const KasaKapanis &kapanis,
                           const QString &kullaniciAdi, const QString &kasaAdi);
    bool operator==(const KasaFis &) const = default;
};

} // namespace tarvix
