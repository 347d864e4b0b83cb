#include "dpx_acilir_dugme.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_pencere_kilidi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

DpxAcilirCerceve::DpxAcilirCerceve(QWidget *dugme)
    : QFrame(dugme, Qt::Popup), dugme_(dugme), oncekiOdak_(QApplication::focusWidget()) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void DpxAcilirCerceve::hideEvent(QHideEvent *olay) {
    QFrame::hideEvent(olay);
    // Once Qt has settled the focus after the pop-up: the keys of the screen beneath (a till's
    // F2, say) only arrive while the focus is back inside it.
    if (!oncekiOdak_)
        return;
    QPointer<QWidget> ben(this);
    QTimer::singleShot(0, oncekiOdak_.data(), [onceki = oncekiOdak_, ben] {
        QWidget *simdiki = QApplication::focusWidget();
        const bool kayip = !simdiki || (ben && (simdiki == ben || ben->isAncestorOf(simdiki)));
        if (onceki && kayip && onceki->isVisible() && onceki->isEnabled())
            onceki->setFocus(Qt::PopupFocusReason);
    });
}

bool DpxAcilirCerceve::event(QEvent *olay) {
    if (olay->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(olay)->key() == Qt::Key_Escape) {
        olay->accept();
        return true;
    }
    return QFrame::event(olay);
}

void DpxAcilirCerceve::mousePressEvent(QMouseEvent *olay) {
    const QPoint genel = olay->globalPosition().toPoint();
    if (dugme_ && dugme_->rect().contains(dugme_->mapFromGlobal(genel))) {
        setAttribute(Qt::WA_NoMouseReplay);
    } else if (QAbstractButton *hedef = gecenDugme(genel)) {
        // Qt hands the press that closes a pop-up on to what lies under it on some platforms
        // only: the press is given to the bar's button here, once, after this frame has closed.
        setAttribute(Qt::WA_NoMouseReplay);
        QPointer<QAbstractButton> iz(hedef);
        QTimer::singleShot(0, hedef, [iz] {
            if (iz && iz->isVisible() && iz->isEnabled())
                iz->click();
        });
    }
    QFrame::mousePressEvent(olay);
}

QAbstractButton *DpxAcilirCerceve::gecenDugme(const QPoint &genel) const {
    if (!gecisAlani_ || rect().contains(mapFromGlobal(genel)))
        return nullptr;
    for (QWidget *w = gecisAlani_->childAt(gecisAlani_->mapFromGlobal(genel)); w && w != gecisAlani_;
         w = w->parentWidget())
        if (auto *dugme = qobject_cast<QAbstractButton *>(w))
            return dugme != dugme_ ? dugme : nullptr;
    return nullptr;
}

void DpxAcilirCerceve::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Escape) {
        olay->accept();
        close();
        return;
    }
    QFrame::keyPressEvent(olay);
}

DpxAcilirDugme::DpxAcilirDugme(Ikon simge, QString acilirAdi, QWidget *ust)
    : UzerindeDugmesi(ust), simge_(simge), acilirAdi_(std::move(acilirAdi)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, &DpxAcilirDugme::degistir);
}

DpxAcilirDugme::~DpxAcilirDugme() {
    delete acilir_.data();
}

QFrame *DpxAcilirDugme::acilir() const {
    return acilir_ && acilir_->isVisible() ? acilir_.data() : nullptr;
}

void DpxAcilirDugme::degistir() {
    if (acilir())
        kapat();
    else
        ac();
}

void DpxAcilirDugme::kapat() {
    if (acilir_)
        acilir_->close();
}

void DpxAcilirDugme::ac() {
    // Behind another's lock of the window (dpx_pencere_kilidi.h) nothing opens over it.
    if (dpxKilidinDisinda(this))
        return;
    auto *acilir = new DpxAcilirCerceve(this);
    acilir->setObjectName(acilirAdi_);
    acilir->gecisAlaniAyarla(parentWidget());
    auto *d = dpxDikeyDuzen(acilir);
    QWidget *panel = paneliKur(acilir);
    if (!panel) {
        delete acilir;
        return;
    }
    delete acilir_.data();
    acilir_ = acilir;
    connect(acilir, &QObject::destroyed, this, qOverload<>(&QWidget::update));
    d->addWidget(panel);
    acilir->adjustSize();
    acilir->resize(panel->sizeHint());
    const QPoint sagAlt = mapToGlobal(QPoint(kare().right() + 1, kare().bottom() + 1));
    acilir->move(sagAlt.x() - acilir->width(), sagAlt.y() + 8);
    acilir->show();
    update();
    acildi();
}

bool DpxAcilirDugme::hitButton(const QPoint &konum) const {
    return rect().contains(konum);
}

void DpxAcilirDugme::simgeCiz(QPainter &ressam, const QRectF &alan, bool vurgu) {
    ikonCiz(ressam, alan, simge_, 15, QColor::fromRgba(vurgu ? Tema::Palet::kul800 : Tema::Palet::kul600));
}

void DpxAcilirDugme::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool vurgu = vurgulu();
    const QRectF kutu = QRectF(kare()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(Tema::kabukCizgisi), 1));
    p.setBrush(QColor::fromRgba(vurgu ? Tema::kabukUzerinde : Tema::yuzey));
    p.drawRoundedRect(kutu, 9, 9);
    simgeCiz(p, QRectF(kare()), vurgu);
}

} // namespace tarvix
