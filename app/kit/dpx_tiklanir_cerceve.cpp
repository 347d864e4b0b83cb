/*
 * Runs a stored action on a left release inside the frame's own rectangle; a press dragged out
 * runs nothing, and an empty action is skipped.
 */
#include "app/kit/dpx_tiklanir_cerceve.h"

#include <QMouseEvent>

namespace tarvix {

DpxTiklanirCerceve::DpxTiklanirCerceve(std::function<void()> eylem, QWidget *ust)
    : QFrame(ust), eylem_(std::move(eylem)) {
    setCursor(Qt::PointingHandCursor);
}

void DpxTiklanirCerceve::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylem_)
        eylem_();
}

} // namespace tarvix
