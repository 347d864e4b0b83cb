#include "app/kabuk/bildirim_kosesi.h"

#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/toast_yeri.h"
#include "motor/bildirim_kosesi.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace tarvix {

namespace {

// The host's first guess of a popup's height, before its cards have been measured.
constexpr int kIlkPopupYuksekligi = 140;

} // namespace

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

QRect KabukBildirimKosesi::dugmelerdenUzak(const QRect &kose, const QSize &popup,
                                           const QList<QRect> &dugmeler) {
    if (kose.isEmpty() || popup.isEmpty())
        return kose;
    const QSize blok = popup + QSize(2 * kBildirimKenari, 2 * kBildirimKenari);
    if (blok.width() > kose.width() || blok.height() > kose.height())
        return kose;
    const QRect yer = toastYeriBul(kose, blok, dugmeler, 0);
    const QRect kart = yer.adjusted(kBildirimKenari, kBildirimKenari, -kBildirimKenari, -kBildirimKenari);
    for (const QRect &d : dugmeler)
        if (kart.intersects(d))
            return kose;
    return QRect(kose.topLeft(), yer.bottomRight());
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
    if (pencere_ && pencere_ != pencere) {
        pencere_->removeEventFilter(this);
        yayinla(QRect());
    }
    if (pencere_ != pencere)
        pencere->installEventFilter(this);
    pencere_ = pencere;
    // Until the host names the popup's size: one card's.
    QSize popup = pencere->property(kBildirimBoyutuOzelligi).toSize();
    if (popup.isEmpty())
        popup = QSize(kBildirimSutunGenisligi - 2 * kBildirimKenari, kIlkPopupYuksekligi);
    const QRect kose = hesapla(alanPencerede, cubuklar, kBildirimSutunGenisligi);
    yayinla(dugmelerdenUzak(kose, popup, toastTiklanirAlanlar(alan, pencere)));
}

void KabukBildirimKosesi::yayinla(const QRect &kose) {
    kose_ = kose;
    if (!pencere_)
        return;
    if (pencere_->property(kBildirimKosesiOzelligi).toRect() != kose)
        pencere_->setProperty(kBildirimKosesiOzelligi, kose);
}

bool KabukBildirimKosesi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == pencere_ && nesne != alan_) {
        // The host is about to place a popup of a new size: it reads the corner right after.
        if (olay->type() == QEvent::DynamicPropertyChange &&
            static_cast<QDynamicPropertyChangeEvent *>(olay)->propertyName() == kBildirimBoyutuOzelligi) {
            zamanlayici_.stop();
            olc();
        }
        return QObject::eventFilter(nesne, olay);
    }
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
