#pragma once

// For benches that time a screen from the server's answer to its painted rows: the moment the last
// reply on a path finished, and the event loop run until the frames after it have settled. On the
// run's clock of bench/olcum.h.

#include "bench/olcum.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>

namespace tarvix::bench {

// The manager's signal comes before the reply's awaiting reader resumes, so `an` is the moment the
// answer was in, before the client read it.
class CevapSaati : public QObject {
public:
    CevapSaati(QNetworkAccessManager *ag, QString yolSonu) : yolSonu_(std::move(yolSonu)) {
        connect(ag, &QNetworkAccessManager::finished, this, [this](QNetworkReply *r) {
            if (r->url().path().endsWith(yolSonu_))
                an = simdi();
        });
    }
    double an = -1;

private:
    QString yolSonu_;
};

// Runs the event loop without naps after the change until the frames after it have settled (no
// frame for 30 ms after the last one, or sinir ms) and hazir holds; the time from the start, or
// from the reply when one is awaited (up to 20 s), until the last frame was done. -1 when nothing
// was painted: no frame came, or the frames painted no widget.
inline double yerlesene(KareGozcusu &gozcu, const std::function<void()> &degistir,
                        CevapSaati *cevap = nullptr, const std::function<bool()> &hazir = {},
                        int sinir = 1000) {
    if (cevap)
        cevap->an = -1;
    const double bas = simdi();
    const int boyamalar = gozcu.boyamalar;
    durakla(degistir);
    if (cevap) {
        QElapsedTimer bekleme;
        bekleme.start();
        // Not counted as stalls: a stand-in in the bench's process answers from this thread, and
        // its work is not the client's.
        while (cevap->an < 0 && bekleme.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        if (cevap->an < 0)
            return -1;
    }
    const double kok = cevap ? cevap->an : bas;
    while (simdi() - kok < sinir) {
        durakla([] {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        if (gozcu.sonKare > kok && simdi() - gozcu.sonKare > 30 && (!hazir || hazir()))
            break;
    }
    return gozcu.sonKare > kok && gozcu.boyamalar > boyamalar ? gozcu.sonKare - kok : -1;
}

} // namespace tarvix::bench
