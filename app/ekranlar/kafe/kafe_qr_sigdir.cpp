/*
 * Stands in for a badge that has to fit a narrow place. The wrapper adopts the badge as a hidden
 * child, gives the layout the badge's own size hint, and paints by rendering the badge into a
 * pixmap and scaling that to the room left. Since the hidden badge never paints on screen itself,
 * an event filter tells the wrapper when to measure and draw again.
 */
#include "app/ekranlar/kafe/kafe_qr_sigdir.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace tarvix {

namespace {

class Sigdirici : public QWidget {
public:
    explicit Sigdirici(QWidget *rozet) : rozet_(rozet) {
        rozet_->setParent(this);
        rozet_->hide();
        rozet_->installEventFilter(this);
        setObjectName(rozet_->objectName() + QStringLiteral("-sigdir"));
        setToolTip(rozet_->toolTip());
        // Maximum lets the layout squeeze the width below the hint but not stretch it past; the
        // height stays fixed.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return rozet_->sizeHint(); }
    // Down to a fifth of its size, still whole.
    QSize minimumSizeHint() const override {
        const QSize tam = rozet_->sizeHint();
        return {std::max(1, tam.width() / 5), tam.height()};
    }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        // The badge's text changed: its new size and picture.
        if (nesne == rozet_ &&
            (olay->type() == QEvent::LayoutRequest || olay->type() == QEvent::FontChange)) {
            updateGeometry();
            update();
        }
        return QWidget::eventFilter(nesne, olay);
    }

    void paintEvent(QPaintEvent *) override {
        const QSize tam = rozet_->sizeHint();
        if (tam.isEmpty())
            return;
        rozet_->resize(tam);
        // One factor for both axes keeps the proportions: a 100-wide badge in 60 pixels is drawn
        // at 0.6, and 1.0 caps it.
        const qreal olcek = std::min({1.0, qreal(width()) / tam.width(), qreal(height()) / tam.height()});
        const qreal oran = devicePixelRatioF();
        // Sized in device pixels, so the picture stays sharp on a scaled display.
        QPixmap resim(tam * oran);
        resim.setDevicePixelRatio(oran);
        resim.fill(Qt::transparent);
        rozet_->render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSizeF boy = QSizeF(tam) * olcek;
        // Centred in height, at the left.
        p.drawPixmap(QRectF(QPointF(0, (height() - boy.height()) / 2), boy), resim,
                     QRectF(QPointF(), QSizeF(tam) * oran));
    }

private:
    QWidget *rozet_;
};

} // namespace

QWidget *kafeQrSigdir(QWidget *rozet) {
    return new Sigdirici(rozet);
}

} // namespace tarvix
