#pragma once

// The renderer's logos and image decoding: the template's logo fetched over http(s) without the
// session's token, a small process-wide cache with a memory of recent failures, and the
// black-and-white picture a thermal printer prints well. Internal to the label renderer; the
// public entry is EtiketCizici::logoOnbelleginiTemizle.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class EtiketLogolari {
public:
    static constexpr int kOnbellekBoyu = 8;
    static constexpr qint64 kEnFazlaBayt = 8 * 1024 * 1024;
    static constexpr std::chrono::seconds kHataBeklemesi{600};
    static constexpr std::chrono::seconds kToplamSure{20};

    using Indirici = std::function<QCoro::Task<std::optional<QByteArray>>(QString)>;
    using Saat = std::function<qint64()>; // milliseconds since the epoch

    // The logo of an address (trimmed by the caller), null when it cannot be had. Cached logos
    // come back at once; an address that failed is not tried again for 600 s.
    static QCoro::Task<QImage> logoGetir(QString adres);
    // GET over http(s) only, redirects to any http(s) address, at most 8 MiB, status 200 only;
    // 10 s to connect, 15 s of silence at most. None on any failure.
    static QCoro::Task<std::optional<QByteArray>> logoIndir(QString adres);

    static bool svgMi(const QByteArray &bayt);
    // The longer side at least 600 px, a large drawing never scaled down; null when it cannot
    // be read or has no size.
    static QImage svgCoz(const QByteArray &bayt);
    // A raster image's first frame; null when it does not decode.
    static QImage coz(const QByteArray &bayt);
    // The image stretched onto white at genislik × yukseklik and dithered to black and white
    // (Floyd–Steinberg). Throws EtiketCizimHatasi "Logo okunamadı." when the pixels cannot be had.
    static QImage logoHazirla(const QImage &resim, int genislik, int yukseklik);
    // An image of RGBA bytes, 8 bits a channel; null when the bytes do not fill it.
    static QImage piksellerden(const QByteArray &rgba, int genislik, int yukseklik);

    static void temizle();

    // For tests and tools: the download and the clock (empty restores the real ones), and what
    // the cache holds.
    static void indiriciAyarla(Indirici indirici);
    static void saatAyarla(Saat saat);
    static QList<QString> onbellektekiler();
};

} // namespace tarvix
