/*
 * Turns the Qt event loop until a task or condition is done or time runs out. A finishing task
 * quits the nested loop through the shared pointer, while kosulBekle polls its condition between
 * rounds.
 */
#include "tests/destek/bekle.h"

#include "tests/destek/sanitizer_altinda.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace tarvix::test::ayrinti {

void donguyuDurdur(QEventLoop *dongu) {
    if (dongu)
        dongu->quit();
}

bool donguCalistir(const std::function<bool()> &bittiMi, QPointer<QEventLoop> &dongu, int ms) {
    // A task may end before the first suspension: then there is nothing to wait for.
    if (bittiMi())
        return true;
    QEventLoop yerel;
    QTimer sure;
    sure.setSingleShot(true);
    sure.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sure, &QTimer::timeout, &yerel, &QEventLoop::quit);
    dongu = &yerel;
    // Under the sanitizers the same work takes several times as long.
    sure.start(int(std::min<qint64>(qint64(ms) * sanitizerKati(3), std::numeric_limits<int>::max())));
    yerel.exec();
    dongu = nullptr;
    // The timer and the task both end exec() by quit(), so only asking again tells them apart.
    return bittiMi();
}

void zamanAsimiBildir(int ms, const std::source_location &yer) {
    const QByteArray mesaj = "görev " + QByteArray::number(ms) + " ms içinde bitmedi";
    QTest::qFail(mesaj.constData(), yer.file_name(), int(yer.line()));
}

} // namespace tarvix::test::ayrinti

namespace tarvix::test {

bool kosulBekle(const std::function<bool()> &kosul, int ms) {
    QElapsedTimer saat;
    saat.start();
    QTimer uyandir;
    // The wait below blocks until an event comes; this tick bounds it, so the limit is noticed
    // even when nothing else happens.
    uyandir.start(20);
    while (!kosul()) {
        if (saat.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() alone may leave deleteLater() objects alive, and a condition waiting for
        // one to go would time out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace tarvix::test
