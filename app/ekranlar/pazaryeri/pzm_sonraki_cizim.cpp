/*
 * Queues the first ask's draw on the screen's event loop and drops later asks until it starts.
 */
#include "app/ekranlar/pazaryeri/pzm_sonraki_cizim.h"

#include <QMetaObject>
#include <QWidget>

namespace tarvix {

void PzmSonrakiCizim::iste(QWidget *ekran, std::function<void()> ciz) {
    if (bekliyor_)
        return;
    bekliyor_ = true;
    QMetaObject::invokeMethod(
        ekran,
        [this, ciz = std::move(ciz)] {
            // Cleared before drawing, so an ask made by ciz() itself queues another draw.
            bekliyor_ = false;
            ciz();
        },
        Qt::QueuedConnection);
}

} // namespace tarvix
