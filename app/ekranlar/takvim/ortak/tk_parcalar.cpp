/*
 * Two small widgets lay the calendar's painted pieces out as children of a layout. Each keeps its
 * own copies of the records and colours given at construction, paints them through the drawing
 * functions of tk_cizim.h, and asks for a fixed height while stretching in width. The event chip
 * also tracks the pointer for its hover look and passes a click on to its callback.
 */
#include "app/ekranlar/takvim/ortak/tk_parcalar.h"

#include "app/ekranlar/takvim/ortak/tk_cizim.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tarvix {

TakvimEtkinlikCipi::TakvimEtkinlikCipi(TkEtkinlik etkinlik, TkOzelRenkler ozel, bool saatGoster,
                                       std::function<void(const TkEtkinlik &)> dokun, QWidget *ust)
    : QWidget(ust), etkinlik_(std::move(etkinlik)), ozel_(std::move(ozel)), saatGoster_(saatGoster),
      dokun_(std::move(dokun)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TakvimEtkinlikCipi::sizeHint() const {
    // The height includes the gap that paintEvent leaves above the chip, so stacked chips stay
    // apart without layout spacing.
    return {160, kTkCipYuksekligi + kTkCipAraligi};
}

void TakvimEtkinlikCipi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    tkCipCiz(p, QRectF(0, kTkCipAraligi, width(), kTkCipYuksekligi), etkinlik_, ozel_, saatGoster_,
             uzerinde_);
}

void TakvimEtkinlikCipi::enterEvent(QEnterEvent *) {
    uzerinde_ = true;
    update();
}

void TakvimEtkinlikCipi::leaveEvent(QEvent *) {
    uzerinde_ = false;
    update();
}

void TakvimEtkinlikCipi::mouseReleaseEvent(QMouseEvent *e) {
    // A press that is dragged off the chip before release does not count as a click, and an empty
    // callback is skipped.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && dokun_)
        dokun_(etkinlik_);
}

bool TakvimEtkinlikCipi::event(QEvent *e) {
    if (e->type() == QEvent::ToolTip) {
        tkDuzIpucuGoster(static_cast<QHelpEvent *>(e)->globalPos(), tkEtkinlikIpucu(etkinlik_), this);
        // Returning true ends the handling here; every other event must reach QWidget::event,
        // which dispatches painting, hover and mouse.
        return true;
    }
    return QWidget::event(e);
}

TakvimTatilRozeti::TakvimTatilRozeti(QList<TkTatil> tatiller, TkOzelRenkler ozel, QWidget *ust)
    : QWidget(ust), tatiller_(std::move(tatiller)), ozel_(std::move(ozel)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // An explicit hide also holds when the parent is shown later, so a day without holidays leaves
    // no gap in the layout.
    setVisible(!tatiller_.isEmpty());
}

QString TakvimTatilRozeti::metin() const {
    return tkTatilRozetiMetni(tatiller_);
}

QSize TakvimTatilRozeti::sizeHint() const {
    return tatiller_.isEmpty() ? QSize() : QSize(160, kTkRozetYuksekligi);
}

void TakvimTatilRozeti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    tkTatilRozetiCiz(p, QRectF(rect()), tatiller_, ozel_);
}

bool TakvimTatilRozeti::event(QEvent *e) {
    if (e->type() == QEvent::ToolTip) {
        tkDuzIpucuGoster(static_cast<QHelpEvent *>(e)->globalPos(), tkTatilRozetiIpucu(tatiller_), this);
        return true;
    }
    return QWidget::event(e);
}

} // namespace tarvix
