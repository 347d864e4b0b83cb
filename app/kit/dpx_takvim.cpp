/*
 * Shows a month calendar whose days outside its minimum and maximum dates look unavailable: one
 * bounds test, with both ends included, chooses between Qt's own cell painting and the faded one.
 */
#include "app/kit/dpx_takvim.h"

#include "app/kit/dpx_girdi_turu.h"
#include "app/core/tema.h"

#include <QPainter>

namespace tarvix {

DpxTakvim::DpxTakvim(QWidget *ust) : QCalendarWidget(ust) {
    dpxGirdiTuruIsaretle(this);
    setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
}

bool DpxTakvim::secilebilir(const QDate &gun) const {
    return gun.isValid() && gun >= minimumDate() && gun <= maximumDate();
}

void DpxTakvim::paintCell(QPainter *ressam, const QRect &alan, QDate gun) const {
    if (secilebilir(gun)) {
        QCalendarWidget::paintCell(ressam, alan, gun);
        return;
    }
    // The strike-out font and the grey pen must be undone by restore(), or they would carry over
    // to whatever this painter draws next.
    ressam->save();
    ressam->fillRect(alan, QColor::fromRgba(Tema::Palet::gri50));
    QFont yazi = ressam->font();
    yazi.setStrikeOut(true);
    ressam->setFont(yazi);
    ressam->setPen(QColor::fromRgba(Tema::Palet::gri300));
    ressam->drawText(alan, Qt::AlignCenter, locale().toString(gun.day()));
    ressam->restore();
}

} // namespace tarvix
