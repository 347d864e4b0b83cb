#include "tests/yazdirma/etiket/barkod_cozucu.h"

#include <QTransform>

#include <ZXing/ReadBarcode.h>

namespace tarvix::test {

namespace {

QString satirlardanCoz(const QImage &resim) {
    const QImage gri = resim.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints ipuclari;
    ipuclari.setFormats(ZXing::BarcodeFormat::Code128);
    ipuclari.setTryHarder(true);
    ipuclari.setTryRotate(false);
    const ZXing::ImageView gorunum(gri.constBits(), gri.width(), gri.height(), ZXing::ImageFormat::Lum,
                                   int(gri.bytesPerLine()));
    const ZXing::Result bulunan = ZXing::ReadBarcode(gorunum, ipuclari);
    return bulunan.isValid() ? QString::fromStdString(bulunan.text()) : QString();
}

} // namespace

// ReadBarcodes of this ZXing release asserts when it finds two linear symbols, so each
// orientation is read on its own: rows first, then the image turned a quarter.
QStringList code128Coz(const QImage &resim) {
    QStringList sonuc;
    const QString yatay = satirlardanCoz(resim);
    if (!yatay.isEmpty())
        sonuc.append(yatay);
    const QString dikey = satirlardanCoz(resim.transformed(QTransform().rotate(90)));
    if (!dikey.isEmpty())
        sonuc.append(dikey);
    return sonuc;
}

} // namespace tarvix::test
