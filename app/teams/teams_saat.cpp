/*
 * Fills the record with real clocks: the local time, a steady millisecond count and timers backed
 * by QTimer, each handed out with a function that stops it.
 */
#include "app/teams/teams_saat.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace tarvix::teams {

TeamsSaat varsayilanTeamsSaati() {
    TeamsSaat s;
    s.simdi = [] {
        return QDateTime::currentDateTime();
    };
    // The static starts counting at the first call, so the value means something only as the
    // difference between two readings.
    s.ms = [] {
        static QElapsedTimer saat = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return saat.elapsed();
    };
    s.zamanla = [](QObject *sahip, int ms, bool tekrar, std::function<void()> tik) -> std::function<void()> {
        auto *zamanlayici = new QTimer(sahip);
        zamanlayici->setSingleShot(!tekrar);
        zamanlayici->setInterval(ms);
        QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici,
                         [zamanlayici, tekrar, tik = std::move(tik)] {
                             // Scheduled before tik runs, since tik may delete sahip and the timer
                             // with it.
                             if (!tekrar)
                                 zamanlayici->deleteLater();
                             tik();
                         });
        zamanlayici->start();
        QPointer<QTimer> zayif(zamanlayici);
        return [zayif] {
            if (zayif) {
                zayif->stop();
                zayif->deleteLater();
            }
        };
    };
    return s;
}

} // namespace tarvix::teams
