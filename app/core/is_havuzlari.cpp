#include "app/core/is_havuzlari.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace tarvix {

void cizimHavuzunuAyarla(int isciler) {
    QThreadPool *havuz = QThreadPool::globalInstance();
    havuz->setMaxThreadCount(std::clamp(isciler, 1, std::max(1, QThread::idealThreadCount())));
    // The worker stays: starting a thread again after each quiet spell costs more than it sleeps.
    havuz->setExpiryTimeout(-1);
}

QThreadPool *arkaPlanHavuzu() {
    // Destroyed after main returns, once its last job is done.
    static QThreadPool havuz;
    static const bool kuruldu = [] {
        havuz.setMaxThreadCount(std::max(2, QThread::idealThreadCount() / 2));
        return true;
    }();
    Q_UNUSED(kuruldu);
    return &havuz;
}

} // namespace tarvix
