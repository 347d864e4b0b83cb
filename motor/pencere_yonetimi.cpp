/*
 * Answers state queries and raises the window through whatever pencere() returns at each call;
 * with no window the queries say false and oneGetir does nothing.
 */
#include "motor/pencere_yonetimi.h"

#include <QWidget>

namespace tarvix {

bool PencereYonetimi::gorunur() const {
    const QWidget *p = pencere();
    return p && p->isVisible();
}

bool PencereYonetimi::kucultulmus() const {
    const QWidget *p = pencere();
    return p && p->isMinimized();
}

bool PencereYonetimi::odakta() const {
    const QWidget *p = pencere();
    return p && p->isActiveWindow();
}

void PencereYonetimi::oneGetir() {
    QWidget *p = pencere();
    if (!p)
        return;
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    if (p->isMinimized())
        p->setWindowState(p->windowState() & ~Qt::WindowMinimized);
    if (!p->isVisible())
        p->show();
    p->raise();
    p->activateWindow();
}

} // namespace tarvix
