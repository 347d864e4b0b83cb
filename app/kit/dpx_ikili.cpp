#include "app/kit/dpx_duzen.h"
#include "dpx_ikili.h"

#include <QHBoxLayout>

#include <algorithm>

namespace tarvix {

DpxIkili::DpxIkili(QWidget *sol, QWidget *sag, int solPay, int sagPay, QWidget *parent) : QWidget(parent) {
    auto *duzen = dpxYatayDuzen(this, 8);
    // The shares split the width exactly only when neither side asks for more by its size
    // hint: both are laid out from zero.
    for (QWidget *parca : {sol, sag}) {
        QSizePolicy politika = parca->sizePolicy();
        politika.setHorizontalPolicy(QSizePolicy::Ignored);
        parca->setSizePolicy(politika);
    }
    duzen->addWidget(sol, std::max(solPay, 0), Qt::AlignTop);
    duzen->addWidget(sag, std::max(sagPay, 0), Qt::AlignTop);
}

} // namespace tarvix
