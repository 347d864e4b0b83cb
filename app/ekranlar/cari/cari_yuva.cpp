#include "app/ekranlar/cari/cari_yuva.h"
#include "app/kit/dpx_duzen.h"

#include <QVBoxLayout>

namespace tarvix {

CariYuva::CariYuva(QWidget *ust) : QWidget(ust) {
    dpxDikeyDuzen(this, 0);
    hide();
}

void CariYuva::koy(QWidget *w) {
    if (ic_) {
        ic_->hide();
        ic_->deleteLater();
    }
    ic_ = w;
    if (w) {
        w->setParent(this);
        layout()->addWidget(w);
        // Shown now, not at the layout's next turn: for that turn the place would stand empty
        // and the page under it move up and back.
        w->show();
    }
    setVisible(w != nullptr);
}

} // namespace tarvix
