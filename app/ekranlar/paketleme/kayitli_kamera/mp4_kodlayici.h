#pragma once

#include <QString>

namespace tarvix {

struct Mp4Kodlama {
    int genislik = 640;
    int yukseklik = 360;
    int kareSayisi = 25;
    int kareHizi = 25;
    qint64 bitHizi = 1000000;
    bool hizliBaslangic = false; // "moov" before "mdat"
};

// Encodes made frames (a moving gradient) as H.264 in an MP4 file at yol; a text of what went
// wrong, empty when it was written.
QString mp4Kodla(const QString &yol, const Mp4Kodlama &k);

} // namespace tarvix
