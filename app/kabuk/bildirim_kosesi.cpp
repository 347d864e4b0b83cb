#include "app/kabuk/bildirim_kosesi.h"

#include "app/kit/dpx_eylem_cubugu.h"
#include "motor/bildirim_kosesi.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace tarvix {

KabukBildirimKosesi::KabukBildirimKosesi(QWidget *alan) : QObject(alan), alan_(alan) {
    zamanlayici_.setSingleShot(true);
    zamanlayici_.setInterval(0);
    connect(&zamanlayici_, &QTimer::timeout, this, &KabukBildirimKosesi::olc);
    alan->installEventFilter(this);
    yenile();
}

// The corner goes when the area hides (the shell put aside at sign-out): a window being
// destroyed is not told anything more.
KabukBildirimKosesi::~KabukBildirimKosesi() = default;

void KabukBildirimKosesi::yenile() {
    zamanlayici_.start();
}

QRect KabukBildirimKosesi::hesapla(const QRect &alan, const QList<QRect> &cubuklar, int sutunGenisligi) {
    if (alan.isEmpty())
        return {};
    const int sutunSol = alan.right() + 1 - sutunGenisligi;
    int alt = alan.bottom() + 1;
    for (const QRect &c : cubuklar)
        if (c.right() >= sutunSol && c.intersects(alan) && c.top() < alt)
            alt = c.top();
    if (alt <= alan.top())
        return {};
    return QRect(alan.left(), alan.top(), alan.width(), alt - alan.top());
}

void KabukBildirimKosesi::olc() {
    QWidget *alan = alan_;
    if (!alan || !alan->isVisible()) {
        yayinla(QRect());
        return;
    }
    QWidget *pencere = alan->window();
    // Told when a bar shows, hides, moves or changes size: the one the screen has now.
    for (const QPointer<QWidget> &c : std::as_const(cubuklar_))
        if (c)
            c->removeEventFilter(this);
    cubuklar_.clear();
    QList<QRect> cubuklar;
    for (QWidget *w : alan->findChildren<QWidget *>()) {
        if (!dpxEylemCubuguMu(w))
            continue;
        w->installEventFilter(this);
        cubuklar_ << w;
        if (w->isVisible())
            cubuklar << QRect(w->mapTo(pencere, QPoint(0, 0)), w->size());
    }
    const QRect alanPencerede(alan->mapTo(pencere, QPoint(0, 0)), alan->size());
    if (pencere_ && pencere_ != pencere)
        yayinla(QRect());
    pencere_ = pencere;
    // Only the shell's own frame and the screen's action bars shape the corner, never what the
    // screen shows inside it: the cards keep one place, the first as every later one.
    yayinla(hesapla(alanPencerede, cubuklar, kBildirimSutunGenisligi));
}

void KabukBildirimKosesi::yayinla(const QRect &kose) {
    kose_ = kose;
    if (!pencere_)
        return;
    if (pencere_->property(kBildirimKosesiOzelligi).toRect() != kose)
        pencere_->setProperty(kBildirimKosesiOzelligi, kose);
}

bool KabukBildirimKosesi::eventFilter(QObject *nesne, QEvent *olay) {
    switch (olay->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        yenile();
        break;
    case QEvent::LayoutRequest:
        if (nesne == alan_)
            yenile();
        break;
    default:
        break;
    }
    return QObject::eventFilter(nesne, olay);
}

} // namespace tarvix
