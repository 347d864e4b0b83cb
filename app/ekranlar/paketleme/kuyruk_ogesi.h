#pragma once

// One recorded part of a packing video in the upload queue, and the view of the queue the screens
// draw. Stored in "kuyruk.json" of the video folder.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

enum class KuyrukDurumu {
    kayitta,    // the camera still records it: never uploaded so
    bekliyor,   // waiting for its upload
    yukleniyor, // being uploaded now, at most one at a time
    hata,       // failed for a passing reason; retried from sonrakiDeneme on
    kalici,     // failed for good: only a retry by hand or its removal changes it
};

QString kuyrukDurumuAdi(KuyrukDurumu d);
// The state of exactly that name; anything else is bekliyor.
KuyrukDurumu kuyrukDurumuAdindan(const QString &ad);

struct KuyrukOgesi;

// What a copy of an item changes; an unset field stays. videoId and sonrakiDeneme tell "keep"
// (unset) from "clear" (set to none).
struct KuyrukDegisimi {
    std::optional<qint64> boyut{};
    std::optional<QString> cozunurluk{};
    std::optional<qint64> deneme{};
    std::optional<KuyrukDurumu> durum{};
    std::optional<qint64> eksikSayisi{};
    std::optional<qint64> gonderilen{};
    std::optional<QString> ref{};
    std::optional<QString> sha256{};
    std::optional<QString> sonHata{};
    std::optional<std::optional<QDateTime>> sonrakiDeneme{};
    std::optional<qint64> sureSn{};
    std::optional<std::optional<qint64>> videoId{};
    std::optional<bool> yarim{};
};

struct KuyrukOgesi {
    QString id{}; // the video file's name without ".mp4"
    QString ref{};
    qint64 firmaId = 0;
    qint64 kullaniciId = 0;
    qint64 kayitId = 0;
    std::optional<qint64> videoId{};
    QString dosya{};
    qint64 boyut = 0;
    qint64 gonderilen = 0; // bytes the server confirmed: where the upload goes on
    qint64 sureSn = 0;
    qint64 sira = 1;
    KuyrukDurumu durum = KuyrukDurumu::bekliyor;
    qint64 deneme = 0;      // passing failures in a row
    qint64 eksikSayisi = 0; // new server parts made, or the server found short
    QString sonHata{};
    QString siparisNo{};
    QString alici{};
    QString kamera{};
    QString cozunurluk{};
    QString sha256{};
    QDateTime olusturma{};
    std::optional<QDateTime> sonrakiDeneme{};
    bool yarim = false;

    KuyrukOgesi copyWith(const KuyrukDegisimi &d) const;
    // gonderilen / boyut within 0 … 1; 0 for an empty file.
    double oran() const;

    Json toJson() const;
    // None when "id" or "dosya" is empty; simdi stands for an "olusturma" that does not parse.
    static std::optional<KuyrukOgesi> fromJson(const Json &m, const QDateTime &simdi);
    bool operator==(const KuyrukOgesi &) const = default;
};

// What the screens draw of the queue.
struct KuyrukGorunumu {
    QList<KuyrukOgesi> ogeler{};
    std::optional<QString> aktifId{};
    QString duraklatma{}; // "", "oturum" or "guncelleme"
    qint64 yuklenen = 0;  // videos the server confirmed since the uploader was made

    QList<KuyrukOgesi> sirada() const;
    int hatali() const;
    std::optional<KuyrukOgesi> aktif() const;
};

} // namespace tarvix
