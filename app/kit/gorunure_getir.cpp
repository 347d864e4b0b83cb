#include "app/kit/gorunure_getir.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

namespace tarvix {

void gorunureGetir(QWidget *w) {
    if (!w)
        return;
    QPointer<QWidget> hedef(w);
    // A message shown just now has its place only after the layout's next pass.
    QTimer::singleShot(0, w, [hedef] {
        if (!hedef || !hedef->isVisible())
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (!hedef || !hedef->isVisible())
            return;
        // From the innermost area outwards: an inner area's own scrolling moves the widget
        // before the outer one looks where it is.
        for (QWidget *ust = hedef->parentWidget(); ust; ust = ust->parentWidget()) {
            if (auto *alan = qobject_cast<QScrollArea *>(ust); alan && alan->widget())
                alan->ensureWidgetVisible(hedef, 0, 12);
            if (ust->isWindow())
                break;
        }
    });
}

} // namespace tarvix
