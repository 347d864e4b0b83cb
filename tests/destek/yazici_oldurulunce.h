#pragma once

// For tests of files that must survive a crash mid-write: a writer in a child process, killed.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvix::test {

// Runs yaz(0), yaz(1), … in a forked child without end, waits until the file at yol holds yeni
// once, lets the child go on for beklemeMs and kills it; gives what the file holds then (nothing
// when yeni never came). The
// child may use neither the event loop nor the thread pool: yaz does the writer's own step.
inline QByteArray yaziciOldurulunce(const QString &yol, const QByteArray &yeni, int beklemeMs,
                                    const std::function<void(int)> &yaz) {
    const auto oku = [&yol] {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const pid_t cocuk = fork();
    if (cocuk < 0)
        return {};
    if (cocuk == 0)
        for (int i = 0;; ++i)
            yaz(i);
    const bool yeniGeldi = QTest::qWaitFor([&] { return oku() == yeni; }, 5000);
    QTest::qSleep(beklemeMs);
    ::kill(cocuk, SIGKILL);
    int durum = 0;
    ::waitpid(cocuk, &durum, 0);
    return yeniGeldi ? oku() : QByteArray();
}

} // namespace tarvix::test
