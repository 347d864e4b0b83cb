/*
 * Passes window-management calls to a weakly held main window; a close request goes through unless
 * closing is blocked, in which case it is refused and only signalled.
 */
#include "runner/pencere_yonetimi_eklentisi.h"

#include "runner/ana_pencere.h"

namespace tarvix::runner {

PencereYonetimiEklentisi::PencereYonetimiEklentisi(AnaPencere *pencere)
    : PencereYonetimi(pencere), pencere_(pencere) {}

QWidget *PencereYonetimiEklentisi::pencere() const {
    return pencere_.data();
}

void PencereYonetimiEklentisi::yokEt() {
    if (pencere_)
        pencere_->yokEt();
}

bool PencereYonetimiEklentisi::kapatmaIstegi() {
    if (!engelli_)
        return true;
    Q_EMIT kapatmaIstendi();
    return false;
}

} // namespace tarvix::runner
