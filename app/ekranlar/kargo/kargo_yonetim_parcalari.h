#pragma once

// What the shipping-management cards are laid out with: a wrapping text at a pixel size and a
// left-aligned row of widgets.

#include <QFont>
#include <QList>
#include <QRgb>
#include <QString>

class QLabel;
class QWidget;

namespace tarvix {

// Plain text that wraps, at a whole pixel size, weight and colour.
QLabel *kyYazi(const QString &metin, QRgb renk, int piksel, QFont::Weight agirlik = QFont::Normal);

// The widgets side by side from the left, aralik apart, the rest of the width empty.
QWidget *kySatir(const QList<QWidget *> &ogeler, int aralik = 10);

} // namespace tarvix
