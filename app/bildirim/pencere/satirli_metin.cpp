/*
 * Measures and paints a wrapped text with a limited number of lines. Height queries and painting
 * wrap through the same helper and use the same line height, so a widget given its heightForWidth
 * has room for the lines it draws. Nothing is cached: the text is wrapped anew for each query and
 * each paint.
 */
#include "app/bildirim/pencere/satirli_metin.h"

#include "app/kit/dpx_satirlara_sigdir.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace tarvix::bildirim_penceresi {

SatirliMetin::SatirliMetin(const QString &metin, const QFont &yazi, QColor renk, qreal satirBoyu,
                           int enFazlaSatir, QWidget *ust)
    : QWidget(ust), metin_(metin), yazi_(yazi), renk_(renk), satirBoyu_(satirBoyu),
      enFazlaSatir_(std::max(1, enFazlaSatir)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    setAccessibleName(metin);
}

void SatirliMetin::metinAyarla(const QString &metin) {
    if (metin == metin_)
        return;
    metin_ = metin;
    setAccessibleName(metin);
    // Another text can need another width or number of lines, so the layout has to ask again; a
    // repaint alone would keep the old size.
    updateGeometry();
    update();
}

qreal SatirliMetin::satirBoyu() const {
    // Never tighter than the font itself, whatever the design asked.
    return std::max(QFontMetricsF(yazi_).height(), satirBoyu_);
}

QStringList SatirliMetin::satirlar(qreal genislik) const {
    return dpxSatirlaraSigdir(metin_, yazi_, genislik, enFazlaSatir_).satirlar;
}

QString SatirliMetin::gorunenMetin() const {
    return satirlar(contentsRect().width()).join(QLatin1Char('\n'));
}

// An empty text takes no line, only the margins; other text takes at least one. Rounding comes
// once, after the sum: three lines of 17.5 give 53 pixels, not 54.
int SatirliMetin::heightForWidth(int genislik) const {
    const QMargins m = contentsMargins();
    const qsizetype n =
        metin_.isEmpty() ? 0 : std::max<qsizetype>(1, satirlar(genislik - m.left() - m.right()).size());
    return qCeil(n * satirBoyu()) + m.top() + m.bottom();
}

QSize SatirliMetin::sizeHint() const {
    const QMargins m = contentsMargins();
    const QFontMetricsF olcu(yazi_);
    return QSize(qCeil(olcu.horizontalAdvance(metin_)) + m.left() + m.right(),
                 qCeil(satirBoyu()) + m.top() + m.bottom());
}

// No width is asked for the text itself, so a layout may narrow the widget freely and leave the
// fitting to the wrapping.
QSize SatirliMetin::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return QSize(m.left() + m.right(), qCeil(satirBoyu()) + m.top() + m.bottom());
}

void SatirliMetin::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setFont(yazi_);
    ressam.setPen(renk_);
    const qreal boy = satirBoyu();
    const QRect alan = contentsRect();
    qreal y = alan.top();
    for (const QString &satir : satirlar(alan.width())) {
        ressam.drawText(QRectF(alan.left(), y, alan.width(), boy), Qt::AlignLeft | Qt::AlignVCenter, satir);
        y += boy;
    }
}

} // namespace tarvix::bildirim_penceresi
