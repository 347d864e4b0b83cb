#pragma once

#include <QColor>

namespace tarvix {

// The colour between a and b as t goes from 0 to 1, each channel (alpha too) in a straight line:
// what the warehouse's painted parts show while they fade from one state to the other.
QColor depoKarisim(QRgb a, QRgb b, qreal t);

} // namespace tarvix
