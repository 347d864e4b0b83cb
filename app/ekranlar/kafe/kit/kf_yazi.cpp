/*
 * Provides the kit's two kinds of text: a wrapping label and a single painted line. KfYazi
 * measures and paints with the same yazi_, so its size hints, kesik() and the drawn text agree; a
 * change that alters the width must also call updateGeometry.
 */
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace tarvix {

QLabel *kfEtiket(const QString &metin, const QFont &yazi, QRgb renk, Qt::Alignment hiza, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    // Markup in the text is shown as typed, not interpreted.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(hiza);
    l->setFont(yazi);
    dpxYaziRengi(l, renk);
    return l;
}

KfYazi::KfYazi(QString metin, QFont yazi, QColor renk, QWidget *ust)
    : QWidget(ust), metin_(std::move(metin)), yazi_(std::move(yazi)), renk_(std::move(renk)) {
    setFont(yazi_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KfYazi::metinAyarla(const QString &metin) {
    if (metin == metin_)
        return;
    metin_ = metin;
    updateGeometry();
    update();
}

void KfYazi::renkAyarla(const QColor &renk) {
    renk_ = renk;
    update();
}

void KfYazi::hizaAyarla(Qt::Alignment hiza) {
    hiza_ = hiza;
    update();
}

void KfYazi::harfAraligiAyarla(qreal piksel) {
    yazi_.setLetterSpacing(QFont::AbsoluteSpacing, piksel);
    setFont(yazi_);
    updateGeometry();
    update();
}

bool KfYazi::kesik() const {
    // The half pixel keeps a rounding difference from counting as a cut.
    return QFontMetricsF(yazi_).horizontalAdvance(metin_) > width() + 0.5;
}

QSize KfYazi::sizeHint() const {
    const QFontMetricsF olcu(yazi_);
    // Rounding up plus one spare pixel keeps the text whole at its own hint: 80.3 px asks for 82.
    return QSize(qCeil(olcu.horizontalAdvance(metin_)) + 1, qCeil(olcu.height()));
}

QSize KfYazi::minimumSizeHint() const {
    const QFontMetricsF olcu(yazi_);
    // A text narrower than "…" needs only its own width.
    return QSize(std::min(sizeHint().width(), qCeil(olcu.horizontalAdvance(QStringLiteral("…")))),
                 qCeil(olcu.height()));
}

void KfYazi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setFont(yazi_);
    ressam.setPen(renk_);
    const QFontMetricsF olcu(yazi_);
    ressam.drawText(QRectF(rect()), int(hiza_), olcu.elidedText(metin_, Qt::ElideRight, width()));
}

} // namespace tarvix
