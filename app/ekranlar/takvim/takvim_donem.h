#pragma once

// The calendar screen's period arithmetic: the shown range and days of a view, one step back or
// forward, the period's title and the minutes of a business-hours text. Days are counted on the
// calendar, never in 24-hour steps.

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace tarvix {

// The view keys: "ay", "hafta", "gun", "liste".
struct TkDonem {
    QDate bas;      // first day of the range
    QDate sonHaric; // the day after it
    QList<QDate> gunler;
};

// The day the day view shows: the focus, moved forward past a hidden weekend.
QDate tkGosterilenGun(const QDate &odak, bool haftasonu);
// The month grid of the focused month (42 days), the shown day, or the week that holds the focus;
// without weekends the shown days leave Saturdays and Sundays out (never in the day view).
TkDonem tkDonem(const QString &gorunum, const QDate &odak, int ilkGun, bool haftasonu);
// The focus one step (−1, +1) away: the 1st of the next or previous month, the next shown day
// (weekends skipped when hidden), or seven days.
QDate tkKaydir(const QString &gorunum, const QDate &odak, int adim, bool haftasonu);
// "Mart 2025", "5 Mart 2025, Çarşamba", "3 – 9 Mart 2025", "28 Nisan – 4 Mayıs 2025",
// "29 Aralık 2025 – 4 Ocak 2026"; "—" without days.
QString tkDonemBasligi(const QString &gorunum, const QDate &odak, const QList<QDate> &gunler);
// "08:30" → 510; hours and minutes clamped into 0…1440, a part that is no number counts as 0.
int tkDakika(const QString &metin);

} // namespace tarvix
