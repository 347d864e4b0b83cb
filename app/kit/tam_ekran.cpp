/*
 * Moves a window between its maximised, full-screen and normal states through the
 * KsPencereYonetimi interface. The coroutines use the object passed in, or the shared one for
 * null, and its buyukGirdi flag carries the maximised state from entering full screen to leaving
 * it.
 */
#include "app/kit/tam_ekran.h"

#include <QApplication>
#include <QWidget>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <stdexcept>

namespace tarvix {

using namespace std::chrono_literals;

QWidget *KsAnaPencereYonetimi::pencere() {
    // Null when no window of the program has the focus, so the visible top-level windows are
    // searched next.
    if (QWidget *w = QApplication::activeWindow())
        return w;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() &&
            !(w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup))
            return w;
    }
    throw std::runtime_error("no window");
}

bool KsAnaPencereYonetimi::tamEkranda() {
    return pencere()->isFullScreen();
}

bool KsAnaPencereYonetimi::buyutulmus() {
    return pencere()->isMaximized();
}

void KsAnaPencereYonetimi::buyut() {
    QWidget *w = pencere();
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void KsAnaPencereYonetimi::buyutmeyiKaldir() {
    QWidget *w = pencere();
    w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
}

void KsAnaPencereYonetimi::tamEkranAyarla(bool acik) {
    QWidget *w = pencere();
    w->setWindowState(acik ? (w->windowState() | Qt::WindowFullScreen)
                           : (w->windowState() & ~Qt::WindowFullScreen));
}

KsPencereYonetimi &ksPencereYonetimi() {
    static KsAnaPencereYonetimi yonetim;
    return yonetim;
}

QCoro::Task<> ksOsTamEkran(bool acik, KsPencereYonetimi *pencere) {
    KsPencereYonetimi &p = pencere ? *pencere : ksPencereYonetimi();
    try {
        if (acik) {
            // A repeated request stops here, so it cannot overwrite the flag remembered by the
            // first one.
            if (p.tamEkranda())
                co_return;
            // Read before the maximised state is removed, since afterwards the answer would be
            // lost.
            p.buyukGirdi = p.buyutulmus();
            if (p.buyukGirdi) {
                p.buyutmeyiKaldir();
                // Window managers take a moment to let go of the maximised state; full screen
                // asked for meanwhile would be undone with it.
                for (int i = 0; i < 25 && p.buyutulmus(); ++i)
                    co_await QCoro::sleepFor(20ms);
            }
            // Reached after at most 25 waits of 20 ms, about half a second, even if the window
            // still reports itself maximised.
            p.tamEkranAyarla(true);
        } else {
            if (!p.tamEkranda())
                co_return;
            p.tamEkranAyarla(false);
            if (p.buyukGirdi) {
                // Cleared first, so a throw from buyut leaves no stale flag for the next exit.
                p.buyukGirdi = false;
                p.buyut();
            }
        }
    } catch (...) {
        // The window may be gone or refuse; the screen goes on as it is.
    }
}

QCoro::Task<bool> ksOsTamEkranda(KsPencereYonetimi *pencere) {
    KsPencereYonetimi &p = pencere ? *pencere : ksPencereYonetimi();
    try {
        co_return p.tamEkranda();
    } catch (...) {
        co_return false;
    }
}

} // namespace tarvix
