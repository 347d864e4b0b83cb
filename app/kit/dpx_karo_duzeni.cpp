#include "app/kit/dpx_karo_duzeni.h"

#include <QWidget>

#include <algorithm>

namespace tarvix {

DpxKaroDuzeni::DpxKaroDuzeni(int enAz, int ara, QWidget *ust)
    : DpxOgeDuzeni(ust), enAz_(std::max(1, enAz)), ara_(std::max(0, ara)) {}

int DpxKaroDuzeni::sutunSayisi(int genislik) const {
    const int n = int(gorunenler().size());
    if (n == 0)
        return 1;
    const int sigan = std::clamp((genislik + ara_) / (enAz_ + ara_), 1, n);
    // The same lines with as few tiles as still need them: 5 that fit of 6 make 3 + 3.
    const int satir = (n + sigan - 1) / sigan;
    return (n + satir - 1) / satir;
}

int DpxKaroDuzeni::satirYuksekligi() const {
    int h = 0;
    for (QLayoutItem *oge : gorunenler())
        h = std::max(h, oge->sizeHint().height());
    return h;
}

int DpxKaroDuzeni::heightForWidth(int genislik) const {
    const QMargins k = contentsMargins();
    const int n = int(gorunenler().size());
    if (n == 0)
        return k.top() + k.bottom();
    const int sutun = sutunSayisi(genislik - k.left() - k.right());
    const int satir = (n + sutun - 1) / sutun;
    return satir * satirYuksekligi() + (satir - 1) * ara_ + k.top() + k.bottom();
}

void DpxKaroDuzeni::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    const QRect ic = alan.marginsRemoved(contentsMargins());
    const QList<QLayoutItem *> l = gorunenler();
    if (l.isEmpty())
        return;
    const int sutun = sutunSayisi(ic.width());
    const int h = satirYuksekligi();
    const qreal w = (ic.width() - (sutun - 1) * ara_) / qreal(sutun);
    for (int i = 0; i < l.size(); ++i) {
        const int s = i % sutun;
        const int x0 = ic.left() + qRound(s * (w + ara_));
        const int x1 = ic.left() + qRound(s * (w + ara_) + w);
        l[i]->setGeometry(QRect(x0, ic.top() + (i / sutun) * (h + ara_), x1 - x0, h));
    }
}

QSize DpxKaroDuzeni::sizeHint() const {
    const QMargins k = contentsMargins();
    const int n = int(gorunenler().size());
    const int w = n * enAz_ + std::max(0, n - 1) * ara_ + k.left() + k.right();
    return {w, heightForWidth(w)};
}

// One tile wide and one line tall: the lines a width needs come by heightForWidth, which the
// boxes and scroll areas around the tiles ask for the width they give. A least height of every
// tile on a line of its own held a whole screen that tall, and so its window, even where the
// tiles stand on one line (six support counters forced a 1100x700 window 66 px taller).
QSize DpxKaroDuzeni::minimumSize() const {
    const QMargins k = contentsMargins();
    return {enAz_ + k.left() + k.right(), satirYuksekligi() + k.top() + k.bottom()};
}

} // namespace tarvix
