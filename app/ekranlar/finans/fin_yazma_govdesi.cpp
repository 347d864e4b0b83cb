/*
 * Hands keyboard focus to a finance body through a deferred call whose guarded pointers skip it if
 * body or window has gone.
 */
#include "app/ekranlar/finans/fin_yazma_govdesi.h"

#include "app/ekranlar/finans/finans_yardim.h"

#include <QApplication>

namespace tarvix {

void finOdagiIceAl(QWidget *govde, QWidget *pencere) {
    QPointer<QWidget> c = pencere;
    QPointer<QWidget> ben = govde;
    finSonra(govde, [c, ben] {
        if (c && ben && !c->isAncestorOf(QApplication::focusWidget()))
            ben->setFocus();
    });
}

} // namespace tarvix
