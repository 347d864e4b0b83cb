#pragma once

#include <QCalendarWidget>

namespace tarvix {

// The program's month calendar: Turkish month and weekday names, Monday first, no week numbers.
// A day outside the dates it allows is drawn faded and struck through, so it never looks like a
// day that can be picked (Qt's own cell keeps such a day's text as it is).
class DpxTakvim : public QCalendarWidget {
    Q_OBJECT
public:
    explicit DpxTakvim(QWidget *ust = nullptr);

    // Whether the day can be picked.
    bool secilebilir(const QDate &gun) const;

protected:
    void paintCell(QPainter *ressam, const QRect &alan, QDate gun) const override;
};

} // namespace tarvix
