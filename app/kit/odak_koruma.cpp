#include "app/kit/odak_koruma.h"

#include <QApplication>
#include <QLineEdit>

namespace tarvix {

OdakKoruma::OdakKoruma(QWidget *alan) : alan_(alan) {
    QWidget *odak = QApplication::focusWidget();
    if (!alan || !odak || (odak != alan && !alan->isAncestorOf(odak)))
        return;
    odak_ = odak;
    if (const auto *satir = qobject_cast<QLineEdit *>(odak)) {
        imlec_ = satir->cursorPosition();
        secimBasi_ = satir->selectionStart();
        secimBoyu_ = satir->selectedText().size();
    }
}

OdakKoruma::~OdakKoruma() {
    if (!odak_ || !alan_)
        return;
    // It had the focus, so it was shown; its new layout (and the new parents it stands in) would
    // show it only on the next turn, and a hidden widget takes no focus. Shown now, from the
    // first shown parent down, unless something there was hidden on purpose.
    QList<QWidget *> gizli;
    QWidget *w = alan_;
    for (; w && !w->isVisible(); w = w->parentWidget()) {
        if (w->isWindow() ||
            (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w != alan_))
            return;
        gizli.prepend(w);
    }
    if (!w)
        return;
    for (QWidget *g : std::as_const(gizli))
        g->show();
    odak_->setFocus(Qt::OtherFocusReason);
    if (auto *satir = qobject_cast<QLineEdit *>(odak_.data())) {
        if (secimBasi_ >= 0 && secimBoyu_ > 0)
            satir->setSelection(secimBasi_, secimBoyu_);
        else if (imlec_ >= 0)
            satir->setCursorPosition(imlec_);
    }
}

} // namespace tarvix
