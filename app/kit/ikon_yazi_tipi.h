#pragma once

#include "app/kit/ikon.h"

#include <QFont>
#include <QString>

class QPainter;
class QRectF;
class QColor;

namespace tarvix {

class DpxMetinOnbellegi;

// Registers the icon fonts with the font database now rather than at the first icon. Every
// registration empties the registering thread's font caches, the loaded fonts included, so
// start-up does it before any text is measured or drawn. Waits for ikonYaziTipleriniHazirla's
// worker. The main thread's.
void ikonYaziTipleriniYukle();

// Starts registering the icon fonts on a worker (at start-up, as soon as the application exists):
// the registration, which reads the three faces, goes on beside the main thread, and its caches
// emptied are the worker's. ikonYaziTipleriniYukle, and the first icon, wait for it. Once per
// process; the main thread's.
void ikonYaziTipleriniHazirla();

// The icon font at the given size in logical pixels. The faces are registered with the font
// database on the first call; later calls only build the QFont.
QFont ikonYaziTipi(IkonStili stil, qreal boyut);

// The text that shows the glyph with code point kod in an icon font.
QString ikon(char32_t kod);

// Draws the glyph centred in alan.
void ikonCiz(QPainter &ressam, const QRectF &alan, Ikon simge, qreal boyut, const QColor &renk);
// The same from a cache of shaped texts whose font is ikonYaziTipi(simge.stil, boyut): a table draws
// the same icons on every row.
void ikonCiz(QPainter &ressam, const QRectF &alan, Ikon simge, const QColor &renk,
             DpxMetinOnbellegi &onbellek);

} // namespace tarvix
