#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

// Draws shipping labels at a printer's resolution: the carrier's official label image fitted to
// the label when the data carries one, else the label from the firm's template. White
// background, black drawing, bars and frames on whole pixels for thermal printers. It does not
// print: the printer layer takes the image.
class EtiketCizici {
public:
    static constexpr int kVarsayilanDpi = 203;

    // The label of one parcel; a dpi below 1 means 203. Throws EtiketCizimHatasi when the data
    // has neither a usable official image nor a tracking number, and when a logo's pixels
    // cannot be read back.
    static QCoro::Task<QImage> ciz(Json veri, Json sablon, int dpi = kVarsayilanDpi);

    // The printer's test label: name, date, size and resolution, and a barcode of the time.
    // The height comes before the width.
    static QCoro::Task<QImage> testSayfasi(int dpi, QString yaziciAdi, double boyMm, double enMm);
    // The same, drawn for a given moment (for tests and the gallery).
    static QImage testSayfasiCiz(int dpi, const QString &yaziciAdi, double boyMm, double enMm,
                                 const QDateTime &an);

    static int mmPiksel(double dpi, double mm);

    // Forgets every logo and every failed logo address; the template screen calls it after a
    // template is saved, so a changed logo is fetched again.
    static void logoOnbelleginiTemizle();

private:
    static void resmiCiz(QPainter &tuval, const QImage &resim, int w, int h);
    static QString sayi(double x);
};

} // namespace tarvix
