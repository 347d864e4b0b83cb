/*
 * Decodes a picture strictly as PNG; a failed read gives a null QImage.
 */
#include "app/core/gomulu_png.h"

#include <QImageReader>

namespace tarvix {

QImage gomuluPng(const QString &yol) {
    QImageReader okuyucu(yol, QByteArrayLiteral("png"));
    okuyucu.setAutoDetectImageFormat(false);
    return okuyucu.read();
}

} // namespace tarvix
