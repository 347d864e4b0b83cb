/*
 * Paints the small controls of the product management views and fades buttons that cannot be used.
 * The chip and the loading line are widgets that repaint from their own state, the line moved on
 * by a timer that runs only while something loads. The check box and the switch are plain
 * functions that keep nothing: the caller passes the painter, the area and the state each time.
 */
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_parcalari.h"

#include "app/core/tema.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace tarvix {

namespace P = Tema::Palet;

void ksDugmeKullanilabilir(DpxDugme *dugme, bool acik) {
    dugme->setEnabled(acik);
    // The effect itself marks a button as faded, so repeated calls with the same state change
    // nothing.
    auto *etki = qobject_cast<QGraphicsOpacityEffect *>(dugme->graphicsEffect());
    if (acik && etki) {
        // The widget owns its effect and deletes it here, which is why the next disabling makes a
        // new one.
        dugme->setGraphicsEffect(nullptr);
    } else if (!acik && !etki) {
        etki = new QGraphicsOpacityEffect(dugme);
        etki->setOpacity(0.45);
        dugme->setGraphicsEffect(etki);
    }
}

KasaSecimCipi::KasaSecimCipi(const QString &etiket, QWidget *ust) : QAbstractButton(ust) {
    setText(etiket);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFont(dpxYazi(12.8, QFont::Medium));
}

QSize KasaSecimCipi::sizeHint() const {
    const QFontMetrics fm(font());
    // Leaves 12 px on either side of the centred text: a 40 px label gives a chip of 64 by 30.
    return {fm.horizontalAdvance(text()) + 24, 30};
}

void KasaSecimCipi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // The half pixel keeps the whole 1 px outline inside the widget; on the bare rect its outer
    // half would be cut off.
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool secili = isChecked();
    ressam.setPen(QColor::fromRgba(secili ? P::mavi600 : (underMouse() ? P::gri400 : P::gri300)));
    ressam.setBrush(QColor::fromRgba(secili ? P::mavi50 : P::beyaz));
    // A radius of half the height makes the ends full half circles.
    ressam.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    ressam.setPen(QColor::fromRgba(secili ? P::mavi700 : P::gri700));
    ressam.drawText(rect(), Qt::AlignCenter, text());
}

KasaYuklemeCizgisi::KasaYuklemeCizgisi(QWidget *ust) : QWidget(ust), zamanlayici_(new QTimer(this)) {
    setFixedHeight(2);
    zamanlayici_->setInterval(30);
    connect(zamanlayici_, &QTimer::timeout, this, [this] {
        // 100 steps of 30 ms make one pass of the stripe last about 3 s.
        adim_ = (adim_ + 1) % 100;
        update();
    });
}

void KasaYuklemeCizgisi::yukleniyorAyarla(bool yukleniyor) {
    // Repeated calls must not restart the timer, which would put off its next step. adim_ is kept
    // on stopping, so the stripe goes on from where it was.
    if (yukleniyor == yukleniyor_)
        return;
    yukleniyor_ = yukleniyor;
    if (yukleniyor)
        zamanlayici_->start();
    else
        zamanlayici_->stop();
    update();
}

void KasaYuklemeCizgisi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    if (!yukleniyor_) {
        ressam.fillRect(rect(), QColor::fromRgba(P::gri200));
        return;
    }
    ressam.fillRect(rect(), QColor::fromRgba(P::mavi100));
    const qreal w = width();
    // The stripe starts wholly outside on the left and leaves on the right, so the wrap to step 0
    // does not show as a jump. At a width of 200 it is 60 wide and starts at -60 at step 0, 70 at
    // step 50 and 197.4 at step 99.
    const qreal bas = (adim_ / 100.0) * (w * 1.3) - w * 0.3;
    ressam.fillRect(QRectF(bas, 0, w * 0.3, height()), QColor::fromRgba(P::mavi600));
}

void ksOnayKutusuCiz(QPainter &ressam, const QRectF &alan, bool isaretli, bool etkin) {
    // The painter is the caller's and goes on to draw other things, so its pen, brush and hints
    // are put back at the end.
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    // At most 16 px and centred; a 40 by 12 cell gets a box of 12.
    const qreal k = std::min<qreal>(16, std::min(alan.width(), alan.height()));
    const QRectF kutu(alan.center().x() - k / 2, alan.center().y() - k / 2, k, k);
    const QColor vurgu = QColor::fromRgba(etkin ? P::mavi600 : P::gri300);
    if (isaretli) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(vurgu);
        ressam.drawRoundedRect(kutu, 3, 3);
        QPen kalem(QColor(Tema::Palet::beyaz), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        ressam.setPen(kalem);
        QPainterPath tik;
        // The tick's points are fractions of the box, so it shrinks along with it.
        tik.moveTo(kutu.left() + k * 0.25, kutu.top() + k * 0.52);
        tik.lineTo(kutu.left() + k * 0.43, kutu.top() + k * 0.70);
        tik.lineTo(kutu.left() + k * 0.76, kutu.top() + k * 0.32);
        ressam.drawPath(tik);
    } else {
        ressam.setPen(QPen(QColor::fromRgba(etkin ? P::gri400 : P::gri300), 1.5));
        ressam.setBrush(QColor(Tema::Palet::beyaz));
        // Inset by half the 1.5 px pen, so the outline's outer edge matches the filled box and
        // ticking does not change the size.
        ressam.drawRoundedRect(kutu.adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
    }
    ressam.restore();
}

void ksAnahtarCiz(QPainter &ressam, const QRectF &alan, bool acik, bool etkin) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    const qreal h = std::min<qreal>(18, alan.height());
    // At the full height of 18 the track is 32.4 wide. It starts at the area's left edge, and its
    // width follows the height alone, so the cell must leave room for it.
    const qreal w = h * 1.8;
    const QRectF iz(alan.left(), alan.center().y() - h / 2, w, h);
    QColor zemin = QColor::fromRgba(acik ? P::yesil600 : P::gri300);
    if (!etkin)
        zemin.setAlphaF(0.45);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(zemin);
    ressam.drawRoundedRect(iz, h / 2, h / 2);
    const qreal cap = h - 4;
    // The knob keeps 2 px from the track's edge: at height 18 it is 14 wide and sits 2 px from the
    // left when off, 16.4 px when on.
    const qreal x = acik ? iz.right() - cap - 2 : iz.left() + 2;
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawEllipse(QRectF(x, iz.top() + 2, cap, cap));
    ressam.restore();
}

} // namespace tarvix
