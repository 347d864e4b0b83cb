#pragma once

// The packing records the server keeps for every packed order, with their video parts, and the
// query of a page of them. Lenient readers: a record that is no object reads as an empty one.

#include "app/ekranlar/paketleme/pk_okuyucular.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct PaketVideo {
    qint64 id = 0;
    qint64 sira = 1;
    qint64 boyut = 0;
    qint64 sure_sn = 0;
    QString uzanti = QStringLiteral("mp4");
    QString durum{};
    bool koru = false;
    bool webDonemi = false; // the single older recording of a record from before parts

    static PaketVideo fromJson(const Json &m);
    // Empty, "tamam" or "eksik": the file is there to watch.
    bool izlenebilir() const;
};

struct PaketlemeKaydi {
    qint64 id = 0;
    QString pazaryeri, siparis_no, alici, barkod, kargo_firma, durum, sorun_nedeni, created_at, bitis,
        isleme_al_sonuc{}, kullanici{};
    std::optional<qint64> sure_sn{};
    QList<PaketVideo> videolar{}; // by "sira", the web-era video in front
    PkSayac sayac{};
    std::optional<qint64> video_sayisi{};

    static PaketlemeKaydi fromJson(const Json &m);
    std::optional<QDateTime> zaman() const;
};

// The filters a copy of a query replaces; an unset one stays.
struct PkKayitSorgusuDegisimi {
    std::optional<QString> ara{}, tarih1{}, tarih2{}, durum{};
    std::optional<bool> videolu{};
};

struct PkKayitSorgusu {
    QString ara{}, tarih1{}, tarih2{}, durum{};
    bool videolu = false;
    qint64 sayfa = 1;
    qint64 adet = 25;

    QList<std::pair<QString, QString>> parametreler() const;
    // A copy on that page; the given filters replace the present ones, the page size stays.
    PkKayitSorgusu copyWith(qint64 yeniSayfa, const PkKayitSorgusuDegisimi &d = {}) const;
    bool operator==(const PkKayitSorgusu &) const = default;
};

struct PkKayitSayfasi {
    QList<PaketlemeKaydi> kayitlar{};
    qint64 toplam = 0;
    qint64 sayfa = 1;
    qint64 adet = 25;

    static PkKayitSayfasi fromJson(const Json &veri, const PkKayitSorgusu &sorgu);
};

// The record of "kayit": data."kayit" with data."videolar" over its own, or data itself.
Json kayitNesnesi(const Json &veri);

} // namespace tarvix
