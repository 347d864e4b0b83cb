/*
 * Wraps and draws label text with its own QTextLayout instead of QLabel's. dizVeCiz serves both
 * measuring and painting, so the height told to the layout matches the lines that are drawn. The
 * size hints and heightForWidth call it without a painter, paintEvent with one.
 */
#include "app/kit/dpx_kirilan_etiket.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace tarvix {

DpxKirilanEtiket::DpxKirilanEtiket(const QString &metin, QWidget *ust) : QLabel(metin, ust) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

qreal DpxKirilanEtiket::dizVeCiz(qreal genislik, QPainter *ressam) const {
    QString t = text();
    // QTextLayout starts a new line at a line separator, not at "\n". The replacement is made on a
    // copy, so text() keeps its newlines.
    t.replace(u'\n', QChar::LineSeparator);
    QTextLayout duzen(t, font());
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    const QFontMetricsF olcu(font());
    const QRect alan = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    qreal y = 0;
    duzen.beginLayout();
    bool ilk = true;
    for (QTextLine l = duzen.createLine(); l.isValid(); l = duzen.createLine()) {
        // Margins wider than the label leave a width of zero or less, hence the floor of 1.
        l.setLineWidth(std::max<qreal>(1, genislik));
        if (!ilk)
            y += olcu.leading();
        ilk = false;
        qreal x = 0;
        if (alignment() & Qt::AlignHCenter)
            x = (genislik - l.naturalTextWidth()) / 2;
        else if (alignment() & Qt::AlignRight)
            x = genislik - l.naturalTextWidth();
        l.setPosition(QPointF(x, y));
        y += l.height();
    }
    duzen.endLayout();
    if (ressam) {
        ressam->setPen(palette().color(foregroundRole()));
        duzen.draw(ressam, QPointF(alan.left(), alan.top()));
    }
    return y;
}

int DpxKirilanEtiket::heightForWidth(int genislik) const {
    const QMargins k = contentsMargins();
    const int yanlar = k.left() + k.right() + 2 * margin();
    const int dikey = k.top() + k.bottom() + 2 * margin();
    // Without this an empty label would still be given the height of one line.
    if (text().isEmpty())
        return dikey;
    // Rounded up, so that a text 33.2 high gets 34 and its last line is not cut.
    return int(std::ceil(dizVeCiz(genislik - yanlar, nullptr))) + dikey;
}

QSize DpxKirilanEtiket::sizeHint() const {
    // QLabel's width is kept, but its height comes from other breaking rules and is worked out
    // anew.
    const QSize q = QLabel::sizeHint();
    return {q.width(), heightForWidth(q.width())};
}

QSize DpxKirilanEtiket::minimumSizeHint() const {
    // Any width will do: a word too long for it is broken.
    const int g = QFontMetrics(font()).horizontalAdvance(QStringLiteral("MMMM"));
    return {g, heightForWidth(g)};
}

void DpxKirilanEtiket::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    const QMargins k = contentsMargins();
    // Must take off the same margins as heightForWidth, or the lines would break differently from
    // the measured ones.
    dizVeCiz(width() - k.left() - k.right() - 2 * margin(), &ressam);
}

} // namespace tarvix
