/*
 * Tells the time either from the system's clock or from a set start plus the time run since, both
 * kept in one static record. The day and the milliseconds are read through demoSimdi, so they
 * switch with it. demoYerelAn and demoAnCoz build local moments without reading that clock.
 */
#include "demo_sunucu/demo_saat.h"

#include <QElapsedTimer>

namespace tarvix::demo {

namespace {

struct Saat {
    QDateTime baslangic; // invalid: the system's clock
    QElapsedTimer gecen;
};

Saat &saat() {
    static Saat s;
    return s;
}

} // namespace

QDateTime demoSimdi() {
    const Saat &s = saat();
    if (!s.baslangic.isValid())
        return QDateTime::currentDateTime();
    // The timer is started only together with a start moment, so the check above must come first.
    return s.baslangic.addMSecs(s.gecen.elapsed());
}

QDate demoBugun() {
    return demoSimdi().date();
}

qint64 demoSimdiMs() {
    return demoSimdi().toMSecsSinceEpoch();
}

void demoSaatiKur(const QDateTime &an) {
    Saat &s = saat();
    s.baslangic = an;
    s.gecen.start();
}

bool demoSaatSabit() {
    return saat().baslangic.isValid();
}

QDateTime demoYerelAn(const QDate &gun, const QTime &saat) {
    if (!gun.isValid() || !saat.isValid())
        return {};
    const QDateTime an(gun, saat);
    if (an.isValid())
        return an;
    // The offset before the skip: the same time a day earlier.
    const QDateTime once(gun.addDays(-1), saat);
    const int ofset =
        once.isValid() ? once.offsetFromUtc() : QDateTime(gun.addDays(-1), QTime(12, 0)).offsetFromUtc();
    // With +02:00 before the skip, 02:30 is 00:30 UTC, which summer time at +03:00 shows as 03:30.
    return QDateTime(gun, saat, Qt::OffsetFromUTC, ofset).toLocalTime();
}

QDateTime demoAnCoz(const QString &metin) {
    QString m = metin.trimmed();
    if (m.size() == 10) {
        const QDate gun = QDate::fromString(m, QStringLiteral("yyyy-MM-dd"));
        return gun.isValid() ? QDateTime(gun, QTime(12, 0)) : QDateTime();
    }
    // Only the separator changes, so "2026-12-28 09:15" fits the first format below.
    if (m.size() > 10 && m.at(10) == u' ')
        m[10] = u'T';
    for (const QString &bicim : {QStringLiteral("yyyy-MM-ddTHH:mm"), QStringLiteral("yyyy-MM-ddTHH:mm:ss")})
        if (const QDateTime an = QDateTime::fromString(m, bicim); an.isValid())
            return an;
    return {};
}

} // namespace tarvix::demo
