#pragma once

#include <QRgb>
#include <QString>

class QLabel;
class QWidget;

namespace tarvix {

// The station's plain label: the text as given (no markup), the pixel size, the weight and the
// colour, over no background.
QLabel *skYazi(const QString &metin, int punto, int agirlik, QRgb renk, QWidget *ust = nullptr);

} // namespace tarvix
