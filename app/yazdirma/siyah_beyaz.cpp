/*
 * Thresholds each pixel on its own, without dithering, into a new image.
 */
#include "app/yazdirma/siyah_beyaz.h"

namespace tarvix {

QImage bgraYaz(const uchar *kaynak, qsizetype bayt, int w, int h) {
    if (w <= 0 || h <= 0 || bayt < qsizetype(w) * h * 4)
        return {};
    QImage hedef(w, h, QImage::Format_Grayscale8);
    if (hedef.isNull())
        return {};
    for (int r = 0; r < h; ++r) {
        const uchar *p = kaynak + qsizetype(r) * w * 4;
        // QImage pads rows to four bytes, so the target cannot be stepped through as one run.
        uchar *q = hedef.scanLine(r);
        for (int c = 0; c < w; ++c, p += 4) {
            // Premultiplied colour needs only the missing alpha added: black at alpha 128 becomes
            // 127, still black.
            const int k = 255 - p[3];
            const int s = (p[0] + k) * 299 + (p[1] + k) * 587 + (p[2] + k) * 114;
            q[c] = s / 1000 >= 128 ? 255 : 0;
        }
    }
    return hedef;
}

} // namespace tarvix
