/*
 * Turns Qt's warnings about refused requests into test failures. qtUyarilariniIzle() puts isle()
 * in front of the previous message handler; isle() counts each match and fails the running test
 * when it may, and qtUyariSonucu() applies the count to the program's exit code.
 */
#include "tests/destek/qt_uyari_bekcisi.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace tarvix::test {

namespace {

QtMessageHandler oncekiIsleyici = nullptr;
// Atomic because a message handler runs in whichever thread logs the message.
std::atomic<int> gorulenler{0};

void isle(QtMsgType tur, const QMessageLogContext &baglam, const QString &mesaj) {
    if (tur == QtWarningMsg && qtRedUyarisi(mesaj)) {
        gorulenler.fetch_add(1);
        std::fprintf(stderr, "[test] Qt bir isteği reddetti (test başarısız): %s\n", qPrintable(mesaj));
        // Qt Test's failure record belongs to the main thread; a warning of another thread fails
        // the program at its end instead.
        const auto *uygulama = QCoreApplication::instance();
        if (uygulama && QThread::currentThread() == uygulama->thread() && QTest::currentTestFunction())
            QTest::qFail(qPrintable(QStringLiteral("Qt bir isteği reddetti: ") + mesaj),
                         baglam.file ? baglam.file : "?", baglam.line);
    }
    if (oncekiIsleyici)
        oncekiIsleyici(tur, baglam, mesaj);
}

} // namespace

bool qtRedUyarisi(const QString &mesaj) {
    // The timer patterns have no ^ because Qt puts the method first, as in "QObject::startTimer:
    // Timers cannot be started from another thread".
    static const QRegularExpression desen(
        QStringLiteral("^QObject::connect|"
                       "^QObject: Cannot create children for a parent that is in a different thread|"
                       "Timers cannot be (started|stopped) from another thread|"
                       "Timers can only be used with threads started with QThread|"
                       "^QWidget::repaint: Recursive repaint detected"));
    return desen.match(mesaj).hasMatch();
}

void qtUyarilariniIzle() {
    oncekiIsleyici = qInstallMessageHandler(isle);
}

// With 3 warnings counted, 0 becomes 1, while a result of 2 stays 2 and keeps its own meaning.
int qtUyariSonucu(int sonuc) {
    const int n = gorulenler.load();
    if (n > 0 && sonuc == 0) {
        std::fprintf(stderr, "[test] Qt %d isteği reddetti; program başarısız sayıldı\n", n);
        return 1;
    }
    return sonuc;
}

} // namespace tarvix::test
