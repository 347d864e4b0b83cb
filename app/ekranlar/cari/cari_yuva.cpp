#include "app/ekranlar/cari/cari_yuva.h"

#include <QVBoxLayout>

namespace tarvix {

CariYuva::CariYuva(QWidget *ust) : QWidget(ust) {
    auto *d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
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
