#pragma once

#include <QSizeF>
#include <QStringList>

class QFont;
class QPainter;
class QRectF;

namespace tarvix {

// The sign-in button's white check mark in a square, drawn up to the fraction ilerleme (0..1)
// of its length, from the short arm to the long one.
void onayIsaretiCiz(QPainter &p, const QRectF &kare, qreal ilerleme);

// The four-colour Play triangle filling a square.
void playLogosuCiz(QPainter &p, const QRectF &kare);

// The card's faint dot pattern over an area of that size (the caller sets the opacity).
void zerreciklerCiz(QPainter &p, const QSizeF &alan);

// The text broken into lines of at most genislik pixels in that font, at most enCok lines; a text
// that does not fit ends its last line with "…".
QStringList satirlaraSigdir(const QString &metin, const QFont &yazi, qreal genislik, int enCok);

} // namespace tarvix
