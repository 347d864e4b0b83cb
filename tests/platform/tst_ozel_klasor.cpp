#include "platform/ozel_klasor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace tarvix;

namespace tst_ozel_klasor {

namespace {

// Mode bits as the system keeps them (QFileInfo::permissions mixes in what the caller may do).
int kip(const QString &yol) {
    struct stat bilgi {};
    return ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0 ? int(bilgi.st_mode & 07777) : -1;
}

bool klasorYap(const QString &yol, int mod) {
    return ::mkdir(QFile::encodeName(yol).constData(), 0700) == 0 &&
           ::chmod(QFile::encodeName(yol).constData(), mode_t(mod)) == 0;
}

// Some user id that is not ours, for folders planted by someone else; only root can make them.
constexpr uid_t kBaskasi = 65534;

} // namespace

class TstOzelKlasor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // A umask that would leave new folders open to all: the private mode must not depend on it.
        eskiMaske_ = ::umask(0);
    }
    void cleanup() { ::umask(eskiMaske_); }

    void yeniKlasorVeEksikUstleriOzel() {
        QTemporaryDir kok;
        const QString ara = kok.filePath(QStringLiteral("a"));
        const QString hedef = ara + QStringLiteral("/b/Tarvix");
        QVERIFY(ozelKlasoruHazirla(hedef));
        QVERIFY(QFileInfo(hedef).isDir());
        QCOMPARE(kip(hedef), 0700);
        QCOMPARE(kip(ara), 0700);
        QCOMPARE(kip(ara + QStringLiteral("/b")), 0700);
        // Again on a folder that is already right: nothing to do, still fine.
        QVERIFY(ozelKlasoruHazirla(hedef));
    }

    void varOlanKlasor_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<int>("sonrakiMod"); // of the folder itself, or of a link's target
        QTest::newRow("bizim, açık") << "klasor" << 0755 << true << 0700;
        QTest::newRow("bizim, herkese yazılır") << "klasor" << 0777 << true << 0700;
        QTest::newRow("bizim, yapışkan, açık") << "klasor" << 01777 << true << 01700;
        QTest::newRow("bizim, yalnız okunur") << "klasor" << 0500 << true << 0500;
        QTest::newRow("başkasının") << "baskasi" << 0777 << false << 0777;
        QTest::newRow("bağlantı") << "baglanti" << 0755 << false << 0755;
        QTest::newRow("dosya") << "dosya" << 0644 << false << 0644;
    }
    void varOlanKlasor() {
        QFETCH(QString, tur);
        QFETCH(int, mod);
        QFETCH(bool, kabul);
        QFETCH(int, sonrakiMod);
        QTemporaryDir kok;
        const QString yol = kok.filePath(QStringLiteral("Tarvix"));
        QString bakilan = yol;
        if (tur == u"dosya") {
            QFile dosya(yol);
            QVERIFY(dosya.open(QIODevice::WriteOnly));
            dosya.close();
            QVERIFY(::chmod(QFile::encodeName(yol).constData(), mode_t(mod)) == 0);
        } else if (tur == u"baglanti") {
            // A link to a folder of ours: following it would put our files where its maker chose.
            bakilan = kok.filePath(QStringLiteral("hedef"));
            QVERIFY(klasorYap(bakilan, mod));
            QVERIFY(QFile::link(bakilan, yol));
        } else {
            QVERIFY(klasorYap(yol, mod));
            if (tur == u"baskasi") {
                if (::geteuid() != 0)
                    QSKIP("Başka bir kullanıcının klasörünü yalnız root kurabilir");
                QVERIFY(::chown(QFile::encodeName(yol).constData(), kBaskasi, kBaskasi) == 0);
            }
        }
        QCOMPARE(ozelKlasoruHazirla(yol), kabul);
        QCOMPARE(kip(bakilan), sonrakiMod);
    }

    // In the shared temporary folder the fixed name serves only while it is a private folder of
    // ours; a folder someone else planted under it is left alone for a fresh one.
    void gecicideSabitAdYalnizOzelse() {
        QTemporaryDir paylasilan;
        QVERIFY(::chmod(QFile::encodeName(paylasilan.path()).constData(), 01777) == 0);
        const QByteArray eskiGecici = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(paylasilan.path()));
        const QString sabit = paylasilan.filePath(QStringLiteral("Tarvix-%1").arg(::geteuid()));

        QVERIFY(klasorYap(sabit, 0755));
        QCOMPARE(ozelGeciciKlasor(), sabit);
        QCOMPARE(kip(sabit), 0700);

        if (::geteuid() == 0) {
            QVERIFY(::chown(QFile::encodeName(sabit).constData(), kBaskasi, kBaskasi) == 0);
            const QString yedek = ozelGeciciKlasor();
            QVERIFY(!yedek.isEmpty());
            QVERIFY(yedek != sabit);
            QCOMPARE(QFileInfo(yedek).absolutePath(), paylasilan.path());
            QCOMPARE(kip(yedek), 0700);
            QCOMPARE(QFileInfo(yedek).ownerId(), ::geteuid());
        }
        qputenv("TMPDIR", eskiGecici);
    }

private:
    mode_t eskiMaske_ = 022;
};

} // namespace tst_ozel_klasor

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_ozel_klasor::TstOzelKlasor)
#include "tst_ozel_klasor.moc"
