#pragma once

// What one job of a station's printer computer puts on paper, as the job cycle hands it to the
// printer gateway: page images through the driver, raw printer bytes past it, or both.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

struct BaskiCiktisi {
    // Page images printed as one job of genislikMm × yukseklikMm, the whole list kopya times.
    struct Sayfalar {
        QList<QImage> resimler{};
        QString belgeAdi{};
        double yukseklikMm = 0;
        double genislikMm = 0;
        int kopya = 1;
    };
    // Bytes the printer takes as they are (ESC/POS, ZPL), as one raw job.
    struct Ham {
        QByteArray bytes{};
        QString belgeAdi{};
        // A part the job cannot do without; one that is not (the cut after a drawn ticket) may
        // fail without failing the job.
        bool zorunlu = true;
    };

    std::optional<Sayfalar> sayfalar{};
    // After the pages, in order.
    QList<Ham> hamlar{};
};

// Prints the output on the named printer: the pages, then each raw part. Output that starts with
// a raw part asks the queue first, since raw bytes sent to a queue that cannot print wait there
// and come out at any later moment. Ends when the printer system took every required part;
// throws YaziciHatasi (or the printer system's error) when it could not.
QCoro::Task<> baskiCiktisiYazdir(QString yazici, BaskiCiktisi cikti);

} // namespace tarvix
