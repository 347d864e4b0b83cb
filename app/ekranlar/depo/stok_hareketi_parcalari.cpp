/*
 * Paints two small widgets of the stock movement dialog by hand. The type button keeps one number
 * from 0 to 1 for how far it is selected; an animation moves it, each step asks for a repaint, and
 * the paint mixes border, fill and text colours from it. The loading box turns an arc by a timer
 * that runs while the box is shown.
 */
#include "app/ekranlar/depo/stok_hareketi_parcalari.h"

#include "app/core/tema.h"
#include "app/core/renk_karisimi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVariantAnimation>

namespace tarvix {

namespace {

constexpr int kYukseklik = 34;

} // namespace

// The tint starts at its end value, so a button built selected is blue from the first paint,
// without an animation.
TipDugmesi::TipDugmesi(const QString &etiket, Ikon simge, QRgb renk, bool secili, std::function<void()> eylem,
                       QWidget *ust)
    : QWidget(ust), etiket_(etiket), simge_(simge), renk_(renk), secili_(secili), eylem_(std::move(eylem)),
      gecis_(secili ? 1 : 0), animasyon_(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(etiket);
    animasyon_->setDuration(120);
    connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        gecis_ = v.toReal();
        update();
    });
}

void TipDugmesi::seciliAyarla(bool secili) {
    if (secili == secili_)
        return;
    secili_ = secili;
    // Goes on from the current tint, not from 0 or 1: a button switched back at 0.4 fades from 0.4
    // to 0 without a jump.
    animasyon_->stop();
    animasyon_->setStartValue(gecis_);
    animasyon_->setEndValue(secili ? 1.0 : 0.0);
    animasyon_->start();
}

QSize TipDugmesi::sizeHint() const {
    const QFontMetrics olcu(dpxYazi(12.8, QFont::DemiBold));
    // The paint starts the text at 32 (12 + 14 + 6), so a 50 px label gives 94 px and ends at 82,
    // leaving 12 on the right.
    return {12 + 12 + 6 + olcu.horizontalAdvance(etiket_) + 14, kYukseklik};
}

void TipDugmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Disabled (held while the earlier movement is open), it fades as the kit's buttons do.
    if (!isEnabled())
        p.setOpacity(0.55);
    const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(renkKarisimi(Tema::Palet::gri200, Tema::Palet::mavi600, gecis_), 1));
    p.setBrush(renkKarisimi(Tema::Palet::beyaz, Tema::Palet::mavi50, gecis_));
    p.drawRoundedRect(kutu, 8, 8);
    ikonCiz(p, QRectF(12, 0, 14, height()), simge_, 12, QColor(renk_));
    p.setFont(dpxYazi(12.8, QFont::DemiBold));
    p.setPen(renkKarisimi(Tema::Palet::gri700, Tema::Palet::mavi700, gecis_));
    p.drawText(QRectF(12 + 14 + 6, 0, width() - 32, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
}

void TipDugmesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && eylem_) {
        // Calls a copy, so the function stays alive even if the action destroys this button.
        const auto eylem = eylem_;
        eylem();
    }
}

Yukleniyor::Yukleniyor(QWidget *ust) : QWidget(ust), zaman_(new QTimer(this)) {
    setFixedHeight(38);
    setAccessibleName(QStringLiteral("Yükleniyor"));
    zaman_->setInterval(60);
    connect(zaman_, &QTimer::timeout, this, [this] {
        // 12 steps of 30 degrees at 60 ms make a turn in about 0.72 s.
        aci_ = (aci_ + 30) % 360;
        update();
    });
}

void Yukleniyor::showEvent(QShowEvent *) {
    zaman_->start();
}

void Yukleniyor::hideEvent(QHideEvent *) {
    zaman_->stop();
}

void Yukleniyor::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(Tema::Palet::gri200), 1));
    p.setBrush(QColor(Tema::Palet::beyaz));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    const QRectF daire(12, (height() - 14) / 2.0, 14, 14);
    p.setPen(QPen(QColor(Tema::Palet::mavi600), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise: the minus turns the arc clockwise,
    // and 270 leaves a quarter open.
    p.drawArc(daire, -aci_ * 16, 270 * 16);
}

} // namespace tarvix
