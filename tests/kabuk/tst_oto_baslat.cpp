/*
 * Exercises the desktop entry that starts the program at login, from writing through reading back
 * to removal. The writing tests switch an OtoBaslat on and compare the Exec line on disk with what
 * komut builds and execAyristir takes apart. The reading tests put their own bytes at dosyaYolu
 * and ask acikMi. Apart from the XDG test, each object gets a folder inside a temporary directory.
 */
#include "app/core/oto_baslat.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_oto_baslat {

namespace {

// Returns the first line starting with "Exec=" minus those five characters, so "Exec=/eski" gives
// "/eski". Groups are ignored and a spaced "Exec = " is not found, which is enough for entries
// ayarla writes. An unopened file or a missing line gives an empty string.
QString execSatiri(const QString &yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &satir : dosya.readAll().split('\n'))
        if (satir.startsWith("Exec="))
            return QString::fromUtf8(satir.mid(5));
    return {};
}

} // namespace

class TstOtoBaslat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void xdgKlasoru();
    void gidipGelir_data();
    void gidipGelir();
    void girisOkuma_data();
    void girisOkuma();
    void gizliGirisiAcmakYazar();
    void yazilamayanKlasor();
};

void TstOtoBaslat::xdgKlasoru() {
    GeciciVeriKlasoru veri;
    const QString beklenen =
        qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/Tarvix.desktop");
    QCOMPARE(OtoBaslat().dosyaYolu(), beklenen);
    // The folder is made on the way.
    OtoBaslat oto;
    QVERIFY(!oto.acikMi());
    QVERIFY(oto.ayarla(true));
    QVERIFY(QFile::exists(beklenen));
    // ayarla answers with the state that now holds, not with success: false here means the entry
    // is off, as asked.
    QVERIFY(!oto.ayarla(false));
    QVERIFY(!QFile::exists(beklenen));
    // Switching off with nothing there succeeds.
    QVERIFY(!oto.ayarla(false));
}

void TstOtoBaslat::gidipGelir_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("düz") << "/opt/tarvix/guncel/zelpa_desktop_app";
    QTest::newRow("boşluk ve tırnak") << R"(/home/ali veli/"Tarvix" 'x'/zelpa_desktop_app)";
    QTest::newRow("kabuğun özel karakterleri") << R"(/tmp/a$HOME`id`\b;c&d|e/zelpa)";
    // In an Exec line a percent sign starts a field code, so a path that merely looks like one has
    // to come back unchanged.
    QTest::newRow("yüzde") << "/tmp/%f %%u/zelpa";
    QTest::newRow("Türkçe") << "/home/gül/Masaüstü/çalış ı/zelpa";
}

void TstOtoBaslat::gidipGelir() {
    QFETCH(QString, program);
    QTemporaryDir dizin;
    const OtoBaslat oto(dizin.filePath(QStringLiteral("autostart")), program);
    QVERIFY(oto.ayarla(true));
    QVERIFY(oto.acikMi());
    const QString exec = execSatiri(oto.dosyaYolu());
    // First the file must hold exactly the text komut builds, then parsing must undo the quoting
    // and give two arguments, the path and the flag.
    QCOMPARE(exec, OtoBaslat::komut(program));
    QCOMPARE(OtoBaslat::execAyristir(exec), (QStringList{program, QStringLiteral("--arka-plan")}));
}

void TstOtoBaslat::girisOkuma_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<bool>("acik");
    const QByteArray bas = "[Desktop Entry]\nType=Application\nName=Tarvix\n";
    QTest::newRow("açık") << bas + "Exec=\"/opt/t\" --arka-plan\n" << true;
    QTest::newRow("eşittir çevresinde boşluk") << bas + "Exec = /opt/t\n" << true;
    QTest::newRow("Hidden=true kapalı") << bas + "Exec=/opt/t\nHidden=true\n" << false;
    QTest::newRow("Hidden=false açık") << bas + "Exec=/opt/t\nHidden=false\n" << true;
    QTest::newRow("Exec boşluk") << bas + "Exec=   \n" << false;
    // The file holds the escapes \s and \t, which stand for a space and a tab. The value is
    // therefore blank once unescaped and counts as no command.
    QTest::newRow("Exec kaçışlı boşluk") << bas + "Exec=\\s\\t\n" << false;
    QTest::newRow("Exec yok") << bas << false;
    QTest::newRow("başka grupta Exec") << bas + "[Desktop Action x]\nExec=/opt/t\n" << false;
    QTest::newRow("başka grupta Hidden") << bas + "Exec=/opt/t\n[Desktop Action x]\nHidden=true\n" << true;
    QTest::newRow("boş dosya") << QByteArray() << false;
}

void TstOtoBaslat::girisOkuma() {
    QFETCH(QByteArray, icerik);
    QFETCH(bool, acik);
    QTemporaryDir dizin;
    // The folder already exists, so the test can write the entry itself without a call to ayarla.
    const OtoBaslat oto(dizin.path(), QStringLiteral("/opt/t"));
    QFile dosya(oto.dosyaYolu());
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write(icerik);
    dosya.close();
    QCOMPARE(oto.acikMi(), acik);
}

void TstOtoBaslat::gizliGirisiAcmakYazar() {
    QTemporaryDir dizin;
    const OtoBaslat oto(dizin.path(), QStringLiteral("/opt/t"));
    QFile dosya(oto.dosyaYolu());
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write("[Desktop Entry]\nExec=/eski\nHidden=true\n");
    dosya.close();
    QVERIFY(oto.ayarla(true));
    // The old command must be gone too: /opt/t replaces /eski.
    QCOMPARE(OtoBaslat::execAyristir(execSatiri(oto.dosyaYolu())),
             (QStringList{QStringLiteral("/opt/t"), QStringLiteral("--arka-plan")}));
}

void TstOtoBaslat::yazilamayanKlasor() {
    QTemporaryDir dizin;
    // A file where the folder should be: nothing can be written, and the answer says so.
    const QString klasor = dizin.filePath(QStringLiteral("autostart"));
    QFile engel(klasor);
    QVERIFY(engel.open(QIODevice::WriteOnly));
    engel.close();
    // Registered before the call, and the test also fails if the message never comes.
    QTest::ignoreMessage(
        QtDebugMsg, QRegularExpression(QStringLiteral("^\\[oto-baslat\\] açılışta başlatma açılamadı: ")));
    QVERIFY(!OtoBaslat(klasor, QStringLiteral("/opt/t")).ayarla(true));
    // A path no entry can carry is refused rather than written cut.
    QCOMPARE(OtoBaslat::komut(QStringLiteral("/tmp/a\nb")), QString());
}

} // namespace tst_oto_baslat

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_oto_baslat::TstOtoBaslat)
#include "tst_oto_baslat.moc"
