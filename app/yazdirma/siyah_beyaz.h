#pragma once

#include <QImage>

namespace tarvix {

// Label printers print dots, not greys: every pixel of w × h premultiplied RGBA bytes (top row
// first, no gap between rows) is put on white and becomes pure black or pure white by its
// luminance (0.299 R + 0.587 G + 0.114 B, in integers; 128 and above is white). A fully
// transparent pixel is always white. The result is a Grayscale8 image of 0s and 255s; a null
// image when the bytes are too few.
QImage bgraYaz(const uchar *kaynak, qsizetype bayt, int w, int h);

} // namespace tarvix
