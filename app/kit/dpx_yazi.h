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

// A label that shows its text as the characters it is (Qt::PlainText): server and user text is
// shown as text, so a name holding "<h1>" or "<img src=…>" draws those characters. Every label
// helper of the kit and of the modules starts from it; a label whose markup our own code writes
// (with the data escaped) says so with setTextFormat(Qt::RichText).
QLabel *dpxDuzEtiket(const QString &metin = QString(), QWidget *ust = nullptr);

// A label in its own widget font at a whole pixel size, weight and colour: the headers, empty
// states and status texts the module screens drew this way keep their look.
QLabel *dpxPikselEtiketi(const QString &metin, int piksel, QFont::Weight agirlik, QRgb renk, QWidget *ust);

// A label's text colour by its palette (the window-text role): where many labels are made at
// once, a style sheet per label would be parsed and polished anew for each.
void dpxYaziRengi(QLabel *etiket, QRgb renk);

} // namespace tarvix
