#pragma once

// What a recorded part's MP4 header says: the video track's picture size and the movie's length.
// Only box heads and the "moov" payload are read, never the media data; nothing here fails, a
// file or payload that cannot be read gives none.

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

struct Mp4Bilgi {
    qint64 genislik = 0;
    qint64 yukseklik = 0;
    qint64 sure = 0; // milliseconds; 0 when no usable movie header was found

    QString cozunurluk() const;
    bool operator==(const Mp4Bilgi &) const = default;
};

// The largest "moov" read whole.
inline constexpr qint64 kEnBuyukMoov = 67108864;

// The payload of a "moov" box.
std::optional<Mp4Bilgi> moovCoz(const QByteArray &veri);
// The file's header, read at once on the calling thread.
std::optional<Mp4Bilgi> mp4BilgisiOku(const QString &yol);
// The same on the background pool.
QCoro::Task<std::optional<Mp4Bilgi>> mp4Bilgisi(QString yol);

} // namespace tarvix
