// Writes the stand-in's demo archive videos into the folder it is given: short H.264 MP4 files
// made by the recording driver's encoder, so that neither a download nor an "ffmpeg" program is
// needed. arsiv_1.mp4 keeps "moov" at its end, as a camera's recording does, so a player must
// fetch the file's tail first; the others begin with it.
#include "app/ekranlar/paketleme/kayitli_kamera/mp4_kodlayici.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: %s KLASÖR\n", argv[0]);
        return 2;
    }
    const QString klasor = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(klasor))
        return 1;
    struct Dosya {
        const char *ad;
        int saniye;
        bool hizliBaslangic;
    };
    for (const Dosya &d :
         {Dosya{"arsiv_1.mp4", 8, false}, Dosya{"arsiv_2.mp4", 5, true}, Dosya{"eski_kayit.mp4", 4, true}}) {
        const QString yol = klasor + QLatin1Char('/') + QString::fromLatin1(d.ad);
        const QString gecici = yol + QStringLiteral(".yaziliyor");
        const QString hata = tarvix::mp4Kodla(gecici, {.genislik = 320,
                                                       .yukseklik = 180,
                                                       .kareSayisi = 15 * d.saniye,
                                                       .kareHizi = 15,
                                                       .bitHizi = 200000,
                                                       .hizliBaslangic = d.hizliBaslangic});
        if (!hata.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", d.ad, qPrintable(hata));
            QFile::remove(gecici);
            return 1;
        }
        QFile::remove(yol);
        if (!QFile::rename(gecici, yol))
            return 1;
    }
    return 0;
}
