/*
 * Waits for a window's answer and runs the follow-up on a true one.
 */
#include "app/ekranlar/depo/depo_pencere_sonrasi.h"

#include <QPointer>

namespace tarvix {

QCoro::Task<> degisirse(QObject *ekran, QCoro::Task<bool> pencere, std::function<void()> sonra) {
    // The screen can be destroyed during the wait; the QPointer then reads null and sonra is
    // skipped.
    QPointer<QObject> ben(ekran);
    const bool degisti = co_await std::move(pencere);
    if (ben && degisti)
        sonra();
}

} // namespace tarvix
