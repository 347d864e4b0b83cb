#include "app/kit/dpx_mesgul_cizgisi.h"

#include <QProgressBar>

namespace tarvix {

QProgressBar *dpxMesgulCizgisi(int yukseklik, QWidget *ust) {
    auto *cizgi = new QProgressBar(ust);
    cizgi->setRange(0, 0);
    cizgi->setTextVisible(false);
    cizgi->setFixedHeight(yukseklik);
    return cizgi;
}

} // namespace tarvix
