/*
 * Paints a glyph that turns while its widget is shown, and fits texts into two lines. Visibility
 * drives the turning: showing starts an endless animation, hiding stops it, and a step of the
 * animation only schedules a repaint, which then reads the current angle. The label keeps its full
 * text apart from the shown one and fits it again on a resize or font change, so a wider label can
 * show more of it again.
 */
#include "app/ekranlar/takvim_ust/donen_simge.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QtMath>

namespace tarvix {

DonenSimge::DonenSimge(qreal boyut, QRgb renk, QWidget *ust)
    : QLabel(ust), boyut_(boyut), renk_(renk), donus_(new QVariantAnimation(this)) {
    // The same factor of 1.5 gives the square in paintEvent; rounding up keeps that square inside
    // the widget, so a size of 15 needs 22.5 and gets 23.
    const int kenar = qCeil(boyut * 1.5);
    setMinimumSize(kenar, kenar);
    donus_->setStartValue(0.0);
    donus_->setEndValue(360.0);
    donus_->setDuration(1000);
    donus_->setLoopCount(-1);
    connect(donus_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

qreal DonenSimge::aci() const {
    return donus_->state() == QAbstractAnimation::Running ? donus_->currentValue().toReal() : 0.0;
}

bool DonenSimge::donuyor() const {
    return donus_->state() == QAbstractAnimation::Running;
}

void DonenSimge::showEvent(QShowEvent *olay) {
    QLabel::showEvent(olay);
    donus_->start();
}

void DonenSimge::hideEvent(QHideEvent *olay) {
    donus_->stop();
    QLabel::hideEvent(olay);
}

void DonenSimge::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF orta = QRectF(rect()).center();
    // QPainter turns about its origin, so the origin goes to the centre for the turn and back
    // again before drawing.
    p.translate(orta);
    p.rotate(aci());
    p.translate(-orta);
    const qreal kenar = boyut_ * 1.5;
    const QRectF kare(orta.x() - kenar / 2, orta.y() - kenar / 2, kenar, kenar);
    ikonCiz(p, kare, {0xF110, IkonStili::Dolu}, boyut_, QColor::fromRgba(renk_));
}

QString ikiSatiraSigdir(const QString &metin, const QFont &yazi, int genislik) {
    if (genislik <= 0)
        return metin;
    QTextLayout duzen(metin, yazi);
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    duzen.beginLayout();
    int ikinci = -1;
    bool fazla = false;
    for (int satir = 0;; ++satir) {
        QTextLine l = duzen.createLine();
        if (!l.isValid())
            break;
        l.setLineWidth(genislik);
        if (satir == 1)
            ikinci = l.textStart();
        // A third line is enough to know that the text is too long; the lines after it are not
        // laid out.
        if (satir == 2) {
            fazla = true;
            break;
        }
    }
    duzen.endLayout();
    if (!fazla || ikinci < 0)
        return metin;
    // The first line as it wraps, broken where the layout broke it, then the rest squeezed into
    // the second, a little short of the width so that rounding never wraps it onto a third.
    return metin.left(ikinci).trimmed() + u'\n' +
           QFontMetrics(yazi).elidedText(metin.mid(ikinci).simplified(), Qt::ElideRight, genislik - 4);
}

IkiSatirEtiket::IkiSatirEtiket(QString metin, QWidget *ust) : QLabel(ust), tam_(std::move(metin)) {
    setWordWrap(true);
    setToolTip(tam_);
    setText(tam_);
}

void IkiSatirEtiket::resizeEvent(QResizeEvent *olay) {
    QLabel::resizeEvent(olay);
    sigdir();
}

void IkiSatirEtiket::changeEvent(QEvent *olay) {
    QLabel::changeEvent(olay);
    if (olay->type() == QEvent::FontChange)
        sigdir();
}

void IkiSatirEtiket::sigdir() {
    const QString sigan = ikiSatiraSigdir(tam_, font(), contentsRect().width());
    // Setting a text can bring on another layout and resize; leaving an equal text alone lets that
    // end.
    if (sigan != text())
        setText(sigan);
}

} // namespace tarvix
