/*
 * Turns a view key and a focused day into the dates the calendar shows, and moves that focus from
 * one period to the next. A range is half-open and is walked day by day to collect the shown days.
 * The week title is read from that collected list, so with hidden weekends it names the first and
 * last weekday. Nothing is stored here: each result depends on the arguments alone.
 */
#include "app/ekranlar/takvim/takvim_donem.h"

#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace tarvix {

namespace {

bool haftasonuMu(const QDate &g) {
    return g.dayOfWeek() >= 6;
}

} // namespace

QDate tkGosterilenGun(const QDate &odak, bool haftasonu) {
    QDate g = odak;
    while (!haftasonu && haftasonuMu(g))
        g = g.addDays(1);
    return g;
}

TkDonem tkDonem(const QString &gorunum, const QDate &odak, int ilkGun, bool haftasonu) {
    TkDonem d;
    const QDateTime an(odak, QTime(0, 0));
    if (gorunum == u"ay") {
        d.bas = tkAyIzgarasi(an, ilkGun).first.date();
        // Six full weeks. Without weekends 30 of these 42 days stay in gunler, six rows of five.
        d.sonHaric = d.bas.addDays(42);
    } else if (gorunum == u"gun") {
        d.bas = tkGosterilenGun(odak, haftasonu);
        d.sonHaric = d.bas.addDays(1);
    } else {
        d.bas = tkHaftaBasi(an, ilkGun).date();
        d.sonHaric = d.bas.addDays(7);
    }
    for (QDate g = d.bas; g < d.sonHaric; g = g.addDays(1))
        if (gorunum == u"gun" || haftasonu || !haftasonuMu(g))
            d.gunler << g;
    return d;
}

QDate tkKaydir(const QString &gorunum, const QDate &odak, int adim, bool haftasonu) {
    // Going to the 1st before adding months keeps the day from being clamped: one step forward
    // from 31 January gives 1 February, not the last day of February.
    if (gorunum == u"ay")
        return QDate(odak.year(), odak.month(), 1).addMonths(adim);
    if (gorunum == u"gun") {
        QDate g = tkGosterilenGun(odak, haftasonu).addDays(adim);
        // Continues in the direction of the step: Friday +1 passes Saturday and Sunday and ends on
        // Monday, Monday −1 ends on Friday.
        while (!haftasonu && haftasonuMu(g))
            g = g.addDays(adim);
        return g;
    }
    return odak.addDays(7 * adim);
}

QString tkDonemBasligi(const QString &gorunum, const QDate &odak, const QList<QDate> &gunler) {
    if (gunler.isEmpty())
        return QStringLiteral("—");
    // The first day of the grid can lie in the month before, so the name comes from the focus.
    if (gorunum == u"ay")
        return tkAyBasligi(QDateTime(odak, QTime(0, 0)));
    if (gorunum == u"gun")
        return gunBasligi(gunler.first());
    const QDate a = gunler.first(), b = gunler.last();
    const auto gun = [](const QDate &g) {
        return QString::number(g.day());
    };
    if (a.year() == b.year() && a.month() == b.month())
        return QStringLiteral("%1 – %2 %3 %4").arg(gun(a), gun(b), trAyAdi(b.month())).arg(b.year());
    if (a.year() == b.year())
        return QStringLiteral("%1 %2 – %3 %4 %5")
            .arg(gun(a), trAyAdi(a.month()), gun(b), trAyAdi(b.month()))
            .arg(b.year());
    return QStringLiteral("%1 %2 %3 – %4 %5 %6")
        .arg(gun(a), trAyAdi(a.month()))
        .arg(a.year())
        .arg(gun(b), trAyAdi(b.month()))
        .arg(b.year());
}

int tkDakika(const QString &metin) {
    const QStringList p = metin.split(QLatin1Char(':'));
    const int saat = p.value(0).trimmed().toInt();
    const int dk = p.size() > 1 ? p.at(1).trimmed().toInt() : 0;
    // "24:00" gives 1440; "25:10" adds up to 1510 and is cut to 1440.
    return std::clamp(saat * 60 + dk, 0, 1440);
}

} // namespace tarvix
