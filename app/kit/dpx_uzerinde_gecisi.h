#pragma once

#include <QtGlobal>

class QVariantAnimation;
class QWidget;

namespace tarvix {

// The hover change of a control that paints itself: an animation, owned by sahip, that moves deger
// (0 idle … 1 under the pointer) over sureMs and repaints sahip at each step.
QVariantAnimation *dpxUzerindeGecisi(QWidget *sahip, int sureMs, qreal &deger);

// Starts the change toward the new hover state from where the value stands now, so a pointer that
// leaves half way turns the change back without a jump.
void dpxUzerindeGec(QVariantAnimation *gecis, qreal simdi, bool uzerinde);

} // namespace tarvix
