#include "motor/eklenti_kaydedici.h"
#include "motor/pencere_yonetimi.h"
#include "runner/ana_pencere.h"
#include "runner/arguman.h"
#include "runner/tek_ornek.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QHostInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tarvix;
using namespace tarvix::runner;

namespace tst_runner {

namespace {

QString program() {
    return tarvix::test::programYolu(QStringLiteral("zelpa_desktop_app"));
}

// Runs a copy of the program to its end; answers its exit code, or -1 when it did not end.
int kopyaCalistir(const QStringList &argumanlar, int ms = 10000) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(program(), argumanlar);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

Motor::Ayarlar anaAyarlar(QStringList argumanlar = {}) {
    return {tarvix::test::uygulamaVeriDizini(), QStringLiteral("main"), std::move(argumanlar)};
}

} // namespace

class TstRunner : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { klasor_ = std::make_unique<test::GeciciVeriKlasoru>(); }
    void cleanup() { klasor_.reset(); }

    void arkaPlanBayragi_data();
    void arkaPlanBayragi();
    void argumanlarSirasiyla();
    void ikinciKopyaGosterirVeCikar();
    void arkaPlandakiIkinciKopyaSessizCikar();
    void olmusKopyaninKilidiDevralinir();
    void paylasilanGecicidekiKilitEngellemez();
    void uzunVeriKlasorundeKanalAcilir_data();
    void uzunVeriKlasorundeKanalAcilir();
    void kanalAdiVeriKlasorunden();
    void ikinciKopyaPencereyiOneGetirir();
    void arkaPlandaIlkKaredeGizliKalir();
    void kapatmaEngellenebilir();
    void uygulamaYoksaCikisKoduBir();
    void guncellemedenBaslayanEskisiniBekler();

private:
    std::unique_ptr<test::GeciciVeriKlasoru> klasor_;
};

void TstRunner::arkaPlanBayragi_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<bool>("beklenen");
    QTest::newRow("yok") << QStringList{} << false;
    QTest::newRow("tam") << QStringList{QStringLiteral("--arka-plan")} << true;
    QTest::newRow("uzun argümanın içinde") << QStringList{QStringLiteral("x--arka-plan=1")} << true;
    QTest::newRow("büyük harf sayılmaz") << QStringList{QStringLiteral("--ARKA-PLAN")} << false;
    QTest::newRow("başka argümanlarla")
        << QStringList{QStringLiteral("-v"), QStringLiteral("--arka-plan")} << true;
}

void TstRunner::arkaPlanBayragi() {
    QFETCH(QStringList, argumanlar);
    QFETCH(bool, beklenen);
    QCOMPARE(arkaPlanda(argumanlar), beklenen);
}

void TstRunner::argumanlarSirasiyla() {
    const QStringList tum{QStringLiteral("/yol/zelpa_desktop_app"), QStringLiteral("b"),
                          QStringLiteral("--arka-plan"), QString(), QStringLiteral("a")};
    QCOMPARE(uygulamaArgumanlari(tum), (QStringList{QStringLiteral("b"), QStringLiteral("--arka-plan"),
                                                    QString(), QStringLiteral("a")}));
}

void TstRunner::ikinciKopyaGosterirVeCikar() {
    TekOrnek ilk;
    QVERIFY(ilk.ilkKopya());
    // Only its owner may reach the channel.
    const QFileInfo kanal(TekOrnek::kanalYolu());
    QVERIFY(kanal.exists());
    QCOMPARE(kanal.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSignalSpy goster(&ilk, &TekOrnek::gosterIstendi);
    QCOMPARE(kopyaCalistir({}), 0);
    QTRY_COMPARE(goster.count(), 1);
}

void TstRunner::arkaPlandakiIkinciKopyaSessizCikar() {
    TekOrnek ilk;
    QVERIFY(ilk.ilkKopya());
    QSignalSpy goster(&ilk, &TekOrnek::gosterIstendi);
    QCOMPARE(kopyaCalistir({QStringLiteral("--arka-plan")}), 0);
    QTest::qWait(300);
    QCOMPARE(goster.count(), 0);
}

void TstRunner::olmusKopyaninKilidiDevralinir() {
    // A lock file naming a process that no longer runs, as a crashed copy leaves it.
    QProcess olen;
    olen.start(QStringLiteral("true"));
    QVERIFY(olen.waitForFinished());
    const qint64 oluPid = olen.processId() ? olen.processId() : 999999;
    QFile kilit(QDir(TekOrnek::klasor()).filePath(QStringLiteral("Tarvix.Masaustu.TekOrnek.lock")));
    QVERIFY(kilit.open(QIODevice::WriteOnly));
    kilit.write(QByteArray::number(oluPid) + "\nzelpa_desktop_app\n" + QSysInfo::machineHostName().toUtf8() +
                "\n");
    kilit.close();

    TekOrnek yeni;
    QVERIFY(yeni.ilkKopya());
    // And it still answers a later second copy.
    QSignalSpy goster(&yeni, &TekOrnek::gosterIstendi);
    QCOMPARE(kopyaCalistir({}), 0);
    QTRY_COMPARE(goster.count(), 1);
}

// Without a usable runtime folder the lock and the socket go to the private data folder, never
// to fixed names in the shared temporary folder, where any local user could plant a held lock.
void TstRunner::paylasilanGecicidekiKilitEngellemez() {
    const QString kok = klasor_->yol();
    // The runtime folder, and the one Qt would make in its place, are links someone planted.
    const QString baskasinin = kok + QStringLiteral("/baskasinin");
    const QString paylasilan = kok + QStringLiteral("/paylasilan");
    QVERIFY(QDir().mkpath(baskasinin));
    QVERIFY(QDir().mkpath(paylasilan));
    QVERIFY(::chmod(QFile::encodeName(paylasilan).constData(), 01777) == 0);
    QVERIFY(QFile::link(baskasinin, kok + QStringLiteral("/calisma-baglantisi")));
    const passwd *kullanici = ::getpwuid(::geteuid());
    QVERIFY(kullanici);
    const QString qtYedegi =
        paylasilan + QStringLiteral("/runtime-") + QString::fromLocal8Bit(kullanici->pw_name);
    QVERIFY(QFile::link(baskasinin, qtYedegi));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(kok + QStringLiteral("/calisma-baglantisi")));
    qputenv("TMPDIR", QFile::encodeName(paylasilan));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QString());

    // A lock held by a live process under the name the shared folder would give it.
    QLockFile dikilen(paylasilan + QStringLiteral("/Tarvix.Masaustu.TekOrnek.lock"));
    QVERIFY(dikilen.tryLock(0));

    TekOrnek ilk;
    QVERIFY(ilk.ilkKopya());
    QCOMPARE(TekOrnek::klasor(), klasor_->veriKlasoru());
    QFileInfo yer(klasor_->veriKlasoru());
    QCOMPARE(yer.ownerId(), ::geteuid());
    QCOMPARE(yer.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QDir(baskasinin).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // And a second copy, started the same way, finds the first there.
    QSignalSpy goster(&ilk, &TekOrnek::gosterIstendi);
    QCOMPARE(kopyaCalistir({}), 0);
    QTRY_COMPARE(goster.count(), 1);
}

void TstRunner::uzunVeriKlasorundeKanalAcilir_data() {
    QTest::addColumn<bool>("calismaKlasoruVar");
    QTest::newRow("çalışma klasörü var") << true;
    // The lock then goes to the data folder, whose path is far too long for a socket.
    QTest::newRow("çalışma klasörü yok") << false;
}

void TstRunner::uzunVeriKlasorundeKanalAcilir() {
    QFETCH(bool, calismaKlasoruVar);
    const QString kok = klasor_->yol();
    QString veri = kok + QStringLiteral("/veri");
    while (veri.size() < 200)
        veri += QStringLiteral("/uzun-bir-klasor-adi");
    QVERIFY(QDir().mkpath(veri));
    qputenv("XDG_DATA_HOME", QFile::encodeName(veri));
    if (!calismaKlasoruVar) {
        const QString baskasinin = kok + QStringLiteral("/baskasinin");
        QVERIFY(QDir().mkpath(baskasinin));
        QVERIFY(QFile::link(baskasinin, kok + QStringLiteral("/calisma-baglantisi")));
        const passwd *kullanici = ::getpwuid(::geteuid());
        QVERIFY(kullanici);
        QVERIFY(QFile::link(baskasinin, QDir::tempPath() + QStringLiteral("/runtime-") +
                                            QString::fromLocal8Bit(kullanici->pw_name)));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(kok + QStringLiteral("/calisma-baglantisi")));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QString());
    }

    TekOrnek ilk;
    QVERIFY(ilk.ilkKopya());
    QVERIFY(TekOrnek::klasor().size() > 200 || calismaKlasoruVar);
    const QFileInfo kanal(TekOrnek::kanalYolu());
    QVERIFY2(kanal.exists(), qPrintable(kanal.filePath()));
    QCOMPARE(kanal.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QFileInfo yer(kanal.path());
    QCOMPARE(yer.ownerId(), ::geteuid());
    QCOMPARE(yer.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QSignalSpy goster(&ilk, &TekOrnek::gosterIstendi);
    QCOMPARE(kopyaCalistir({}), 0);
    QTRY_COMPARE(goster.count(), 1);
}

// The channel is named by the data folder: the same folder finds the same channel, another folder
// its own.
void TstRunner::kanalAdiVeriKlasorunden() {
    const QString kok = klasor_->yol();
    qputenv("XDG_DATA_HOME", QFile::encodeName(kok + QStringLiteral("/bir")));
    const QString bir = TekOrnek::kanalYolu();
    QVERIFY(!bir.isEmpty());
    QCOMPARE(TekOrnek::kanalYolu(), bir);
    qputenv("XDG_DATA_HOME", QFile::encodeName(kok + QStringLiteral("/bir/")));
    QCOMPARE(TekOrnek::kanalYolu(), bir);
    qputenv("XDG_DATA_HOME", QFile::encodeName(kok + QStringLiteral("/iki")));
    const QString iki = TekOrnek::kanalYolu();
    QVERIFY(!iki.isEmpty());
    QVERIFY(iki != bir);
    QCOMPARE(QFileInfo(iki).path(), QFileInfo(bir).path());
}

void TstRunner::ikinciKopyaPencereyiOneGetirir() {
    TekOrnek ilk;
    QVERIFY(ilk.ilkKopya());
    AnaPencere pencere(anaAyarlar({QStringLiteral("--arka-plan")}), true);
    connect(&ilk, &TekOrnek::gosterIstendi, &pencere, &AnaPencere::goster);
    QVERIFY(pencere.ac(QStringLiteral("zelpa_desktop_app"), QPoint(10, 10), QSize(1280, 720)));
    QSignalSpy ilkKare(pencere.motor(), &Motor::ilkKareHazir);
    QTRY_COMPARE(ilkKare.count(), 1);
    // Hidden as in the tray (the application itself shows it here: nobody is signed in and the
    // offscreen desktop has no tray to wait in).
    QTest::qWait(100);
    pencere.hide();
    QCOMPARE(kopyaCalistir({}), 0);
    QTRY_VERIFY(pencere.isVisible());

    pencere.showMinimized();
    QTRY_VERIFY(pencere.isMinimized());
    QCOMPARE(kopyaCalistir({}), 0);
    QTRY_VERIFY(!pencere.isMinimized());
}

void TstRunner::arkaPlandaIlkKaredeGizliKalir() {
    AnaPencere onde(anaAyarlar(), false);
    QVERIFY(onde.ac(QStringLiteral("zelpa_desktop_app"), QPoint(10, 10), QSize(1280, 720)));
    QTRY_VERIFY(onde.isVisible());
    onde.yokEt();

    AnaPencere arkada(anaAyarlar({QStringLiteral("--arka-plan")}), true);
    QVERIFY(arkada.ac(QStringLiteral("zelpa_desktop_app"), QPoint(10, 10), QSize(1280, 720)));
    QSignalSpy ilkKare(arkada.motor(), &Motor::ilkKareHazir);
    bool ilkKaredeGorunur = true;
    connect(arkada.motor(), &Motor::ilkKareHazir, this, [&] { ilkKaredeGorunur = arkada.isVisible(); });
    QTRY_COMPARE(ilkKare.count(), 1);
    QVERIFY(!ilkKaredeGorunur);
    // Then the application shows it after all: nobody is signed in, and the offscreen desktop has
    // no tray for the program to wait in.
    QTRY_VERIFY(arkada.isVisible());
    // The application still set the window up as it starts.
    QCOMPARE(arkada.windowTitle(), QStringLiteral("Tarvix"));
    QCOMPARE(arkada.minimumSize(), QSize(1100, 700));
}

void TstRunner::kapatmaEngellenebilir() {
    AnaPencere pencere(anaAyarlar(), false);
    QVERIFY(pencere.ac(QStringLiteral("zelpa_desktop_app"), QPoint(10, 10), QSize(1280, 720)));
    auto *yonetim =
        pencere.motor()->eklentiler().bul<PencereYonetimi>(QString::fromLatin1(PencereYonetimi::kAd));
    QVERIFY(yonetim);
    QCOMPARE(yonetim->pencere(), &pencere);
    QTRY_VERIFY(pencere.isVisible());

    QSignalSpy istendi(yonetim, &PencereYonetimi::kapatmaIstendi);
    QSignalSpy yokEdildi(&pencere, &AnaPencere::yokEdildi);
    yonetim->kapatmayiEngelle(true);
    QVERIFY(!pencere.close());
    QCOMPARE(istendi.count(), 1);
    QCOMPARE(yokEdildi.count(), 0);
    QVERIFY(pencere.motor());

    // Quitting from the application goes through even while closing is intercepted.
    yonetim->yokEt();
    QCOMPARE(yokEdildi.count(), 1);
    QVERIFY(!pencere.motor());
}

void TstRunner::uygulamaYoksaCikisKoduBir() {
    // A copy of the program without its data folder cannot start its engine.
    QTemporaryDir dizin;
    const QString kopya = dizin.filePath(QStringLiteral("zelpa_desktop_app"));
    QVERIFY(QFile::copy(program(), kopya));
    QProcess p;
    p.start(kopya, {});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 1);
}

// The version an update has just started waits for the old copy's lock instead of asking it to
// show its window, and runs as the first copy once the old one has let go.
void TstRunner::guncellemedenBaslayanEskisiniBekler() {
    auto eski = std::make_unique<TekOrnek>();
    QVERIFY(eski->ilkKopya());
    QSignalSpy goster(eski.get(), &TekOrnek::gosterIstendi);
    // Without a data folder the copy ends with 1 once it runs as the first copy; a copy that
    // handed over to the old one would end with 0.
    QTemporaryDir dizin;
    const QString kopya = dizin.filePath(QStringLiteral("zelpa_desktop_app"));
    QVERIFY(QFile::copy(program(), kopya));
    QProcess yeni;
    yeni.start(kopya, {QString::fromLatin1(kGuncellemeBayragi)});
    QVERIFY(yeni.waitForStarted());
    QVERIFY(!yeni.waitForFinished(800));
    QCOMPARE(goster.count(), 0);
    eski.reset();
    QVERIFY(yeni.waitForFinished(10000));
    QCOMPARE(yeni.exitCode(), 1);
}

} // namespace tst_runner

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_runner::TstRunner)
#include "tst_runner.moc"
