/*
 * Paints a rounded chip with an optional count badge and runs a callback when it is clicked.
 * Label, selection, callback and badge are set once in the constructor; a changed state needs a
 * new chip. Size and painting measure with the same two fonts and the same constants, so a change
 * to one has to be made in the other.
 */
#include "app/ekranlar/kargo/ke_cip.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace tarvix {

namespace {

using namespace Tema::Palet;

constexpr int kYukseklik = 30;
constexpr int kYan = 12;
constexpr int kRozetArasi = 6;

QFont cipYazisi() {
    return dpxYazi(12.5, QFont::Medium);
}

QFont rozetYazisi() {
    return dpxYazi(11, QFont::DemiBold);
}

int rozetGenisligi(const QString &metin) {
    // Never narrower than 20, so short counts stay round: a 7 pixel text gives 20, a 30 pixel one
    // 42.
    return metin.isEmpty() ? 0 : std::max(20, QFontMetrics(rozetYazisi()).horizontalAdvance(metin) + 12);
}

} // namespace

KeCip::KeCip(const QString &etiket, bool secili, std::function<void()> dokun, KeSayiRozeti rozet,
             QWidget *ust)
    : QWidget(ust), etiket_(etiket), secili_(secili), dokun_(std::move(dokun)), rozet_(std::move(rozet)) {
    setCursor(dokun_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// A 60 pixel label gives 12 + 60 + 12 = 84. With a 20 pixel badge it is 84 + 6 + 20 - 4 = 106: the
// badge then ends at 98, 8 from the right edge.
QSize KeCip::sizeHint() const {
    int w = kYan + QFontMetrics(cipYazisi()).horizontalAdvance(etiket_) + kYan;
    if (!rozet_.metin.isEmpty())
        w += kRozetArasi + rozetGenisligi(rozet_.metin) - 4;
    return {w, kYukseklik};
}

void KeCip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRgb zemin = gri100, yazi = gri600;
    if (secili_) {
        zemin = dokun_ ? mavi600 : mavi100;
        yazi = dokun_ ? beyaz : mavi700;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(zemin));
    // Half a pixel in on each side keeps the smoothed edge inside the widget.
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.drawRoundedRect(kutu, kutu.height() / 2, kutu.height() / 2);
    p.setFont(cipYazisi());
    p.setPen(QColor::fromRgba(yazi));
    const int metinEn = QFontMetrics(cipYazisi()).horizontalAdvance(etiket_);
    p.drawText(QRectF(kYan, 0, metinEn + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
    if (rozet_.metin.isEmpty())
        return;
    const int rw = rozetGenisligi(rozet_.metin);
    const QRectF r(kYan + metinEn + kRozetArasi, (height() - 18) / 2.0, rw, 18);
    QColor rz, ry;
    // Checked before the warning, so a selected chip that can be tapped shows a white badge even
    // when uyari is set.
    if (secili_ && dokun_) {
        rz = QColor::fromRgba(Tema::saydam(beyaz, 0x40));
        ry = QColor::fromRgba(beyaz);
    } else if (rozet_.uyari) {
        rz = QColor::fromRgba(turuncu100);
        ry = QColor::fromRgba(turuncu700);
    } else {
        rz = QColor::fromRgba(gri200);
        ry = QColor::fromRgba(gri600);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(rz);
    p.drawRoundedRect(r, 9, 9);
    p.setFont(rozetYazisi());
    p.setPen(ry);
    p.drawText(r, Qt::AlignCenter, rozet_.metin);
}

// Acts on release, and only inside the chip: dragging off before letting go cancels the tap.
void KeCip::mouseReleaseEvent(QMouseEvent *olay) {
    if (dokun_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        dokun_();
}

} // namespace tarvix
