/*
 * Makes scroll areas of one look, the two more specific functions starting from dpxKaydirmaAlani
 * and adding to it.
 */
#include "app/kit/dpx_kaydirma_alani.h"

#include "app/kit/dpx_duzen.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

QScrollArea *dpxKaydirmaAlani(QWidget *ust) {
    auto *alan = new QScrollArea(ust);
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    return alan;
}

QScrollArea *dpxDikeyKaydirma(QWidget *ust) {
    QScrollArea *alan = dpxKaydirmaAlani(ust);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return alan;
}

QScrollArea *dpxKaydirilanSayfa(QWidget *icerik, QMargins kenar, Qt::Alignment hiza) {
    QScrollArea *alan = dpxKaydirmaAlani();
    auto *sayfa = new QWidget;
    QVBoxLayout *d = dpxDikeyDuzen(sayfa, -1, kenar);
    d->addWidget(icerik, 0, hiza);
    d->addStretch(1);
    // The area takes ownership of sayfa, and with it of icerik. The area itself has no parent yet,
    // so the caller has to place it.
    alan->setWidget(sayfa);
    return alan;
}

} // namespace tarvix
