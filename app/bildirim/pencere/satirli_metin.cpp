#include "app/bildirim/pencere/satirli_metin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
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
    updateGeometry();
    update();
}

qreal SatirliMetin::satirBoyu() const {
    // Never tighter than the font itself, whatever the design asked.
    return std::max(QFontMetricsF(yazi_).height(), satirBoyu_);
}

QStringList SatirliMetin::satirlar(qreal genislik) const {
    QStringList sonuc;
    if (metin_.isEmpty() || genislik <= 0)
        return sonuc;
    QTextLayout duzen(metin_, yazi_);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    while (true) {
        QTextLine satir = duzen.createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        if (sonuc.size() == enFazlaSatir_ - 1) {
            // The last allowed line takes the rest of the text, cut with an ellipsis.
            QString kalan = metin_.mid(satir.textStart());
            kalan.replace(QLatin1Char('\n'), QLatin1Char(' '));
            sonuc << QFontMetricsF(yazi_).elidedText(kalan, Qt::ElideRight, genislik);
            break;
        }
        // A wrapped line keeps its leading spaces (a separator may start with them); the space it
        // broke at stays behind.
        QString parca = metin_.mid(satir.textStart(), satir.textLength());
        while (!parca.isEmpty() && parca.back().isSpace())
            parca.chop(1);
        sonuc << parca;
    }
    duzen.endLayout();
    return sonuc;
}

QString SatirliMetin::gorunenMetin() const {
    return satirlar(contentsRect().width()).join(QLatin1Char('\n'));
}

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
