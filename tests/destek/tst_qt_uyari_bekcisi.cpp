// The guard over Qt's refusals (qt_uyari_bekcisi.h), proven in child processes of this same
// program: a child that makes a refused connection, a refused one on another thread or none at
// all, and what each child's run ends with.
#include "tests/destek/qt_uyari_bekcisi.h"

#include <QtTest>

#include <QProcess>
#include <QThread>
#include <QTimer>

namespace tst_qt_uyari_bekcisi {

namespace {

const char *const kCocukDegiskeni = "TARVIX_UYARI_BEKCISI_COCUK";

} // namespace

class tst_qt_uyari_bekcisi : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void sinyal();

private Q_SLOTS:
    // What the child runs: the case named in its environment.
    void cocuk() {
        const QByteArray durum = qgetenv(kCocukDegiskeni);
        if (durum.isEmpty())
            QSKIP("yalnızca çocuk süreçte");
        if (durum == "tekil") {
            // A unique connection needs a member function: Qt refuses it and says so.
            connect(
                this, &tst_qt_uyari_bekcisi::sinyal, this, [] {}, Qt::UniqueConnection);
        } else if (durum == "is_parcacigi") {
            QThread is;
            QTimer zamanlayici; // belongs to this thread, started from the other
            QObject::connect(
                &is, &QThread::started, &is,
                [&] {
                    zamanlayici.start(1000);
                    is.quit();
                },
                Qt::DirectConnection);
            is.start();
            is.wait();
        } else if (durum == "yuva_yok") {
            QObject::connect(this, SIGNAL(sinyal()), this, SLOT(olmayanYuva()));
        }
        // "temiz": nothing refused.
    }

    void redBitirir_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("basarisiz");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("tekil bağlantı")
            << "tekil" << true << "unique connections require a pointer to member";
        QTest::newRow("başka iş parçacığından zamanlayıcı") << "is_parcacigi" << true << "another thread";
        QTest::newRow("olmayan yuva") << "yuva_yok" << true << "No such slot";
        QTest::newRow("temiz") << "temiz" << false << "";
    }
    void redBitirir() {
        QFETCH(QString, durum);
        QFETCH(bool, basarisiz);
        QFETCH(QString, mesaj);
        QProcess cocuk;
        auto ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QString::fromLatin1(kCocukDegiskeni), durum);
        cocuk.setProcessEnvironment(ortam);
        cocuk.setProcessChannelMode(QProcess::MergedChannels);
        cocuk.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("tst_qt_uyari_bekcisi"), QStringLiteral("cocuk")});
        QVERIFY(cocuk.waitForFinished(60000));
        const QString cikti = QString::fromUtf8(cocuk.readAll());
        QCOMPARE(cocuk.exitStatus(), QProcess::NormalExit);
        QVERIFY2((cocuk.exitCode() != 0) == basarisiz, qPrintable(cikti));
        if (basarisiz) {
            QVERIFY2(cikti.contains(mesaj), qPrintable(cikti));
            QVERIFY2(cikti.contains(QStringLiteral("Qt bir isteği reddetti")), qPrintable(cikti));
        }
    }

    void desenler_data() {
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("red");
        QTest::newRow("tekil") << "QObject::connect: unique connections require a pointer to member function "
                                  "of a QObject subclass"
                               << true;
        QTest::newRow("sıraya alınamaz") << "QObject::connect: Cannot queue arguments of type 'Foo'" << true;
        QTest::newRow("çocuk")
            << "QObject: Cannot create children for a parent that is in a different thread." << true;
        QTest::newRow("durdurma") << "QObject::killTimer: Timers cannot be stopped from another thread"
                                  << true;
        QTest::newRow("özyinelemeli boyama") << "QWidget::repaint: Recursive repaint detected" << true;
        QTest::newRow("başka uyarı") << "QNetworkReply: connection refused" << false;
    }
    void desenler() {
        QFETCH(QString, mesaj);
        QFETCH(bool, red);
        QCOMPARE(tarvix::test::qtRedUyarisi(mesaj), red);
    }
};

} // namespace tst_qt_uyari_bekcisi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_qt_uyari_bekcisi::tst_qt_uyari_bekcisi)
#include "tst_qt_uyari_bekcisi.moc"
