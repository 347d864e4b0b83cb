#pragma once

// The bulk price list as the server sends it: a page of products with their cells on each sales
// channel, the channels with their commission and shipping, the counters, the price job queue and
// the state of the copy of the web store's prices; and the answers of a bulk send and of a re-read
// of the site's prices. Immutable, read leniently: an odd value never fails, it reads as its default.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace tarvix {

// A price job waiting for one cell.
struct FiyatBekleyen {
    double newPrice = 0;
    QString status{};

    bool hatali() const { return status == QLatin1String("error"); }
    static FiyatBekleyen fromJson(const Json &j);
    bool operator==(const FiyatBekleyen &) const = default;
};

// A product on one channel.
struct FiyatHucre {
    std::optional<double> fiyat{};
    std::optional<double> musteriFiyat{}; // below fiyat while a channel campaign runs
    std::optional<double> kar{};
    std::optional<double> marj{};
    std::optional<double> minFiyat{}; // the lowest price that loses nothing here
    double komisyon = 0;
    double kargo = 0;
    qint64 ornek = 0;
    QString kategori{};
    std::optional<FiyatBekleyen> bekleyen{};
    std::optional<double> eskiFiyat{};
    QString siteDurum{}; // web column: "pasif", "bilinmiyor", anything else on sale

    static FiyatHucre fromJson(const Json &j);
    bool operator==(const FiyatHucre &) const = default;
};

// One sales channel.
struct FiyatSutun {
    QString kod{};
    QString label{};
    std::optional<double> komisyon{};
    std::optional<double> kargo{};
    bool web = false;

    static FiyatSutun fromJson(const Json &j);
    bool operator==(const FiyatSutun &) const = default;
};

// One product with its cells, keyed by channel.
struct FiyatUrun {
    qint64 id = 0;
    QString ad{};
    QString barkod{};
    QString kod{};
    std::optional<QString> gorselUrl{};
    double maliyet = 0; // 0: no cost entered
    double kdv = 0;
    QMap<QString, FiyatHucre> hucreler{};

    const FiyatHucre *hucre(const QString &kanal) const;
    static FiyatUrun fromJson(const Json &j);
    bool operator==(const FiyatUrun &) const = default;
};

struct FiyatOzet {
    qint64 urun = 0;
    qint64 zararUrun = 0;
    qint64 maliyetsiz = 0;
    qint64 fiyatFarkli = 0;
    static FiyatOzet fromJson(const Json &j);
    bool operator==(const FiyatOzet &) const = default;
};

struct FiyatKuyruk {
    qint64 bekleyen = 0;
    qint64 islemde = 0;
    qint64 hatali = 0;
    static FiyatKuyruk fromJson(const Json &j);
    bool operator==(const FiyatKuyruk &) const = default;
};

struct FiyatWebDurum {
    bool aktif = false;
    std::optional<QDateTime> tazeleme{}; // none: never read
    bool bayat = false;
    static FiyatWebDurum fromJson(const Json &j);
    bool operator==(const FiyatWebDurum &) const = default;
};

// One page of the list (the "data" of its answer).
struct FiyatListe {
    QList<FiyatUrun> items{};
    qint64 sayfa = 1;
    qint64 toplam = 0;
    qint64 sayfaBoyutu = 20;
    QList<FiyatSutun> sutunlar{};
    FiyatOzet ozet{};
    FiyatKuyruk kuyruk{};
    bool karGizli = false;
    bool taramaKismi = false;
    std::optional<FiyatWebDurum> web{};

    bool webVar() const;
    static FiyatListe fromJson(const Json &j);
    bool operator==(const FiyatListe &) const = default;
};

struct FiyatTazelemeSonucu {
    bool ok = false;
    bool atlandi = false;
    QString mesaj{};
    // yedekMesaj: the envelope's "message", used when the data has none.
    static FiyatTazelemeSonucu fromJson(const Json &j, const QString &yedekMesaj = {});
    bool operator==(const FiyatTazelemeSonucu &) const = default;
};

struct TopluUrunSonuc {
    qint64 urunId = 0;
    qint64 gonderilen = 0;
    qint64 atlanan = 0;
    QList<std::pair<QString, QString>> hatalar{}; // (channel key, may be empty; message)
    static TopluUrunSonuc fromJson(const Json &j);
    bool operator==(const TopluUrunSonuc &) const = default;
};

struct TopluSonuc {
    qint64 kuyrugaAlinan = 0;
    qint64 atlanan = 0;
    QList<TopluUrunSonuc> sonuclar{};
    static TopluSonuc fromJson(const Json &j);
    bool operator==(const TopluSonuc &) const = default;
};

// The lenient readers of these records, for the screens that read a loose value the same way.
namespace fiyat_oku {
qint64 tam(const Json &v);
std::optional<double> ondalikBelki(const Json &v);
double ondalik(const Json &v);
} // namespace fiyat_oku

} // namespace tarvix
