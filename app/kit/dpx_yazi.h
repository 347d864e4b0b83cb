#pragma once

#include <QFont>
#include <QRgb>

class QLabel;
class QString;
class QWidget;

namespace tarvix {

// The kit gives its text sizes in logical pixels, many of them fractional (12.8, 11.2); QFont
// takes fractional sizes only in points, so the size is converted with the screen's logical DPI.
void dpxBoyutAyarla(QFont &yazi, qreal piksel);

// The application's font (the theme's family) at the given size and weight.
QFont dpxYazi(qreal piksel, QFont::Weight agirlik = QFont::Normal);

// A label in its own widget font at a whole pixel size, weight and colour: the headers, empty
// states and status texts the module screens drew this way keep their look.
QLabel *dpxPikselEtiketi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust);

} // namespace tarvix
