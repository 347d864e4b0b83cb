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
    }
    setVisible(w != nullptr);
}

} // namespace tarvix
