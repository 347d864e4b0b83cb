/*
 * Draws one line of text whose colour comes from a function applied to the current palette at each
 * paint. A new text changes the size hint and so also asks for a new layout, while colour and
 * alignment only repaint. The widget lets mouse events through to what lies beneath.
 */
#include "app/ekranlar/kasa/ks_yazi.h"

#include "app/ekranlar/kasa/ks_palet.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tarvix {

KsYazi::KsYazi(QString metin, QFont yazi, Renk renk, QWidget *ust)
    : QWidget(ust), metin_(std::move(metin)), yazi_(std::move(yazi)), renk_(std::move(renk)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KsYazi::metinAyarla(const QString &metin) {
    if (metin_ == metin)
        return;
    metin_ = metin;
    updateGeometry();
    update();
}

void KsYazi::renkAyarla(Renk renk) {
    renk_ = std::move(renk);
    update();
}

void KsYazi::hizaAyarla(Qt::Alignment hiza) {
    hiza_ = hiza;
    update();
}

QRgb KsYazi::renk() const {
    return renk_(KsPalet::of(this));
}

QSize KsYazi::sizeHint() const {
    const QFontMetricsF fm(yazi_);
    return QSize(qCeil(fm.horizontalAdvance(metin_)) + 1, qCeil(fm.height()));
}

QSize KsYazi::minimumSizeHint() const {
    // Lets a layout squeeze a long text down to 24 pixels, while a shorter one keeps its own
    // width.
    return QSize(std::min(sizeHint().width(), 24), sizeHint().height());
}

void KsYazi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::TextAntialiasing);
    QFont yazi = yazi_;
    QString metin = metin_;
    if (sigdir_) {
        qreal boyut = yazi.pointSizeF();
        // Shrinks in half-point steps and stops at 6 points; what is still too wide then gets the
        // ellipsis below.
        while (boyut > 6 && QFontMetricsF(yazi).horizontalAdvance(metin) > width()) {
            boyut -= 0.5;
            yazi.setPointSizeF(boyut);
        }
    }
    metin = QFontMetricsF(yazi).elidedText(metin, Qt::ElideRight, width());
    ressam.setFont(yazi);
    ressam.setPen(QColor::fromRgba(renk()));
    ressam.drawText(rect(), int(hiza_), metin);
}

} // namespace tarvix
