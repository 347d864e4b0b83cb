/*
 * Draws a percentage bar, as a widget or on another painter through the static ciz. paintEvent
 * hands the stored value and tone to ciz, which gets the share from doluluk and the colour from
 * renk, so both uses look alike. The value is stored as given and limited only when drawn.
 */
#include "dpx_bar.h"

#include "app/core/tema.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvix {

DpxBar::DpxBar(double yuzde, QString ton, QWidget *ust) : QWidget(ust), yuzde_(yuzde), ton_(std::move(ton)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumSize(kEnAzGenislik, kYukseklik);
}

void DpxBar::ayarla(double yuzde, const QString &ton) {
    yuzde_ = yuzde;
    ton_ = ton;
    update();
}

QColor DpxBar::renk(const QString &ton) {
    if (ton == QLatin1String("err"))
        return QColor::fromRgba(Tema::Palet::kirmizi600);
    if (ton == QLatin1String("warn"))
        return QColor::fromRgba(Tema::Palet::amber600);
    return QColor::fromRgba(Tema::Palet::mavi600);
}

double DpxBar::doluluk(double yuzde) {
    // std::clamp would let NaN through, because comparisons with it are false, and the filled
    // width would be NaN too.
    if (std::isnan(yuzde))
        return 0;
    // 45 gives 0.45, 130 gives 1 and -5 gives 0.
    return std::clamp(yuzde / 100.0, 0.0, 1.0);
}

void DpxBar::ciz(QPainter &ressam, const QRectF &iz, double yuzde, const QString &ton) {
    constexpr qreal kKose = 4;
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(QColor::fromRgba(Tema::Palet::gri100));
    ressam.drawRoundedRect(iz, kKose, kKose);
    const double pay = doluluk(yuzde);
    if (pay > 0) {
        ressam.setBrush(renk(ton));
        ressam.drawRoundedRect(QRectF(iz.topLeft(), QSizeF(iz.width() * pay, iz.height())), kKose, kKose);
    }
    ressam.restore();
}

void DpxBar::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    // Keeps the track centred in a taller widget: at height 20 it starts at y = 7.
    const qreal y = (height() - kYukseklik) / 2.0;
    ciz(ressam, QRectF(0, y, width(), kYukseklik), yuzde_, ton_);
}

} // namespace tarvix
