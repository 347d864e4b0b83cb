/*
 * Draws a text link of fixed size and, on a click, runs the action it holds at that moment.
 * Measuring and painting both take their font from yazisi(), so the size fits the drawn text.
 */
#include "dpx_baglanti.h"

#include "app/core/tema.h"

#include "dpx_yazi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace tarvix {

namespace {
QFont yazisi() {
    return dpxYazi(11.2, QFont::Medium);
}
} // namespace

DpxBaglanti::DpxBaglanti(const QString &metin, std::function<void()> eylem, QWidget *parent)
    : UzerindeDugmesi(parent), metin_(metin), eylem_(std::move(eylem)) {
    setAccessibleName(metin);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            // Copied first, because the action may replace eylem_ through setEylem while it runs.
            const auto eylem = eylem_;
            eylem();
        }
    });
}

QSize DpxBaglanti::sizeHint() const {
    const QFontMetricsF olcu(yazisi());
    // Rounded up: 40.2 px of text gets 41, since paintEvent does not shorten it.
    return QSize(qCeil(olcu.horizontalAdvance(metin_)), qCeil(olcu.height()));
}

void DpxBaglanti::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setFont(yazisi());
    ressam.setPen(QColor(uzerinde_ ? Tema::birincil : Tema::Palet::gri400));
    ressam.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, metin_);
}

} // namespace tarvix
