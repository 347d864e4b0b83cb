#pragma once

#include <QtGlobal>

class QVariantAnimation;
class QWidget;

namespace tarvix {

// A widget's transition between two looks (a hover, a choice), as a value from 0 to 1: each step
// lands in *gecis and has the widget drawn again.
QVariantAnimation *djGecisAnimasyonu(QWidget *w, int ms, qreal *gecis);
// Runs the transition from where it stands (gecis) to hedef.
void djGec(QVariantAnimation *a, qreal gecis, qreal hedef);

} // namespace tarvix
