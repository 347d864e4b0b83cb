#include "app/asistan/zelpa_orb.h"

#include "app/core/tema.h"

#include <QConicalGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWindow>

namespace tarvix {

namespace {

void orbCiz(QPainter &p, const QRectF &kutu, qreal evre) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = kutu.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF merkez = alan.center();
    QPainterPath daire;
    daire.addEllipse(alan);

    QConicalGradient renkler(merkez, -360.0 * evre);
    renkler.setColorAt(0.0, QColor(Tema::Palet::civit500));
    renkler.setColorAt(0.33, QColor(Tema::Palet::turkuaz400));
    renkler.setColorAt(0.66, QColor(Tema::Palet::marka500));
    renkler.setColorAt(1.0, QColor(Tema::Palet::civit500));
    p.fillPath(daire, renkler);

    // Depth: light from the upper left, shade at the rim.
    QRadialGradient isik(merkez - QPointF(alan.width() * 0.18, alan.height() * 0.2), alan.width() * 0.7);
    isik.setColorAt(0.0, QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 200)));
    isik.setColorAt(0.35, QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 40)));
    isik.setColorAt(1.0, QColor::fromRgba(Tema::saydam(Tema::Palet::lacivert900, 110)));
    p.fillPath(daire, isik);
}

} // namespace

ZelpaOrb::ZelpaOrb(int boyut, bool canli, QWidget *ust) : QWidget(ust), boyut_(boyut), canli_(canli) {
    setFixedSize(boyut, boyut);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (canli_) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        saat_.setInterval(kDonemMs / kKareSayisi);
        connect(&saat_, &QTimer::timeout, this, [this] { ilerle(true); });
        gecen_.start();
    }
}

bool ZelpaOrb::event(QEvent *olay) {
    if (canli_ && olay->type() == QEvent::ParentChange) {
        atalariIzle();
        zeminKirli_ = true;
    }
    if (canli_ && (olay->type() == QEvent::PaletteChange || olay->type() == QEvent::StyleChange)) {
        zeminKirli_ = true;
        update();
    }
    // A window's activation reaches its shown widgets.
    if (canli_ && (olay->type() == QEvent::WindowActivate || olay->type() == QEvent::WindowDeactivate))
        saatiAyarla();
    return QWidget::event(olay);
}

void ZelpaOrb::saatiAyarla() {
    QWidget *pencere = window();
    QWindow *tutamak = pencere->windowHandle();
    const bool gorunur = isVisible() && pencere->isActiveWindow() && !pencere->isMinimized() &&
                         (!tutamak || tutamak->isExposed());
    if (!gorunur) {
        saat_.stop();
        return;
    }
    if (saat_.isActive())
        return;
    // The frame due now, at once: the turn goes on where the clock says, not where it stopped.
    saat_.start();
    ilerle();
}

void ZelpaOrb::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    zeminKirli_ = true;
}

void ZelpaOrb::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (!canli_)
        return;
    atalariIzle();
    zeminKirli_ = true;
    saatiAyarla();
}

void ZelpaOrb::hideEvent(QHideEvent *olay) {
    QWidget::hideEvent(olay);
    saat_.stop();
}

void ZelpaOrb::ilerle(bool simdiCiz) {
    const int kare = int(gecen_.elapsed() % kDonemMs * kKareSayisi / kDonemMs);
    if (kare == kare_)
        return;
    kare_ = kare;
    // From the timer, painted now rather than queued: the timer's own turn of the event loop
    // paints and flushes the frame, instead of a second turn woken for the queued repaint. The
    // first frame, due while the orb is being shown or its window activated, is queued.
    if (simdiCiz && isVisible())
        repaint();
    else
        update();
}

// The widgets the orb sits on, up to its window: a repaint of theirs that reaches the orb's
// place means what lies behind it may have changed.
void ZelpaOrb::atalariIzle() {
    for (const QPointer<QWidget> &ata : std::as_const(atalar_))
        if (ata)
            ata->removeEventFilter(this);
    atalar_.clear();
    for (QWidget *ata = parentWidget(); ata; ata = ata->isWindow() ? nullptr : ata->parentWidget()) {
        ata->installEventFilter(this);
        atalar_.append(ata);
    }
    // A covered or unmapped window is told by its exposure, which only its window hears.
    if (pencere_)
        pencere_->removeEventFilter(this);
    pencere_ = window()->windowHandle();
    if (pencere_)
        pencere_->installEventFilter(this);
}

bool ZelpaOrb::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == pencere_ && olay->type() == QEvent::Expose) {
        // The window's own handling of the exposure first: isExposed() tells the new state after it.
        QMetaObject::invokeMethod(this, &ZelpaOrb::saatiAyarla, Qt::QueuedConnection);
        return false;
    }
    // Minimised: only the window itself is told.
    if (olay->type() == QEvent::WindowStateChange && nesne->isWidgetType() &&
        static_cast<QWidget *>(nesne)->isWindow()) {
        saatiAyarla();
        return false;
    }
    if (!nesne->isWidgetType())
        return false;
    if (olay->type() == QEvent::Paint && !zeminAliniyor_ && !zeminKirli_) {
        auto *ata = static_cast<QWidget *>(nesne);
        // The orb's own square is cut out of the region its ancestors paint, since it is opaque:
        // what counts is whether their repaint surrounds or touches it.
        const QRect yer(mapTo(ata, QPoint()), size());
        if (static_cast<QPaintEvent *>(olay)->region().boundingRect().intersects(
                yer.adjusted(-1, -1, 1, 1))) {
            zeminKirli_ = true;
            QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// What the ancestors paint in the orb's place, each without its other children: the window's
// background, then every widget down to the parent.
void ZelpaOrb::zeminiAl() {
    const qreal dpr = devicePixelRatioF();
    zemin_ = QPixmap(size() * dpr);
    zemin_.setDevicePixelRatio(dpr);
    zemin_.fill(Qt::transparent);
    zeminAliniyor_ = true;
    for (qsizetype i = atalar_.size() - 1; i >= 0; --i) {
        QWidget *ata = atalar_[i];
        if (!ata)
            continue;
        const QRect yer(mapTo(ata, QPoint()), size());
        ata->render(&zemin_, QPoint(), QRegion(yer),
                    ata->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    zeminAliniyor_ = false;
    zeminKirli_ = false;
    kareleriSil();
}

void ZelpaOrb::kareleriSil() {
    kareler_.assign(kKareSayisi, QPixmap());
    kareOlcegi_ = devicePixelRatioF();
}

// The frame over what lies behind the orb, ready to be copied as it is.
const QPixmap &ZelpaOrb::kareResmi(int kare) {
    if (zeminKirli_ || zemin_.devicePixelRatio() != devicePixelRatioF() || kareOlcegi_ != devicePixelRatioF())
        zeminiAl();
    QPixmap &resim = kareler_[size_t(kare)];
    if (resim.isNull()) {
        resim = zemin_.copy();
        resim.setDevicePixelRatio(zemin_.devicePixelRatio());
        QPainter p(&resim);
        orbCiz(p, QRectF(QPointF(), QSizeF(size())), qreal(kare) / kKareSayisi);
    }
    return resim;
}

void ZelpaOrb::paintEvent(QPaintEvent *) {
    QPainter p(this);
    if (!canli_) {
        orbCiz(p, QRectF(rect()), 0);
        return;
    }
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(0, 0, kareResmi(kare_));
}

} // namespace tarvix
