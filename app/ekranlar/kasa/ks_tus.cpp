/*
 * Paints a short text centred in a rounded box that is sized from the text's own font metrics.
 */
#include "app/ekranlar/kasa/ks_tus.h"

#include "app/core/tema.h"
#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tarvix {

namespace {

QFont tusYazisi() {
    return dpxYazi(10.5, QFont::Bold);
}

} // namespace

KsTus::KsTus(QString metin, bool dolu, QWidget *ust) : QWidget(ust), metin_(std::move(metin)), dolu_(dolu) {
    // The cap is display only: a click on it goes to the widget it lies on, so it leaves no dead
    // spot there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KsTus::doluAyarla(bool dolu) {
    if (dolu_ == dolu)
        return;
    dolu_ = dolu;
    // The size does not depend on dolu_, so a repaint is enough.
    update();
}

QSize KsTus::sizeHint() const {
    const QFontMetricsF fm(tusYazisi());
    // The width is at least the height, so a single digit gets a square: a text 6 wide and 13 high
    // gives max(16, 17) = 17 by 17.
    return QSize(qCeil(std::max(fm.horizontalAdvance(metin_) + 10, fm.height() + 4)), qCeil(fm.height() + 4));
}

void KsTus::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const QColor zemin =
        dolu_ ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x33)) : QColor::fromRgba(p.tusZemin);
    const QColor kenar =
        dolu_ ? QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 0x44)) : QColor::fromRgba(p.tusKenar);
    const QColor yazi = dolu_ ? QColor(Tema::Palet::beyaz) : QColor::fromRgba(p.tusMetin);
    ressam.setPen(QPen(kenar, 1));
    ressam.setBrush(zemin);
    // The half-pixel inset centres the 1 px pen inside the widget, so the border is not cut at its
    // edge.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    ressam.setPen(yazi);
    ressam.setFont(tusYazisi());
    ressam.drawText(rect(), Qt::AlignCenter, metin_);
}

} // namespace tarvix
