#include "tests/destek/demo_sunucu_sureci.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/program_yolu.h"
#include "tests/destek/uygulama_baslatici.h"

#include <QProcess>
#include <QWidget>
#include <QtTest>

using namespace tarvix::test;

class TstUctanUca : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programSunucuyaKarsiIlkKareyiCizer();
    void uygulamaKokGorunumunuKurar();
};

void TstUctanUca::programSunucuyaKarsiIlkKareyiCizer() {
    GeciciVeriKlasoru klasor;
    DemoSunucuSureci sunucu;
    QVERIFY2(sunucu.baslat(), qPrintable(sunucu.hata()));

    QProcess program;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ortam.insert(QStringLiteral("TARVIX_API_URL"), sunucu.apiAdresi().toString());
    // Quits by itself after printing the time of its first painted frame.
    ortam.insert(QStringLiteral("TARVIX_ILK_KAREDE_CIK"), QStringLiteral("1"));
    program.setProcessEnvironment(ortam);
    program.start(programYolu(QStringLiteral("zelpa_desktop_app")), {});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardOutput().contains("ilk_kare_ms"));
    QVERIFY(sunucu.calisiyor());
}

void TstUctanUca::uygulamaKokGorunumunuKurar() {
    GeciciVeriKlasoru klasor;
    UygulamaBaslatici uygulama;
    QVERIFY2(uygulama.baslat(), qPrintable(uygulama.hata()));
    QVERIFY(uygulama.ilkKareyiBekle());
    QCOMPARE(uygulama.kok()->objectName(), QStringLiteral("ZelpaMasaustu"));
    QTRY_VERIFY(uygulama.pencere()->isVisible());
    QCOMPARE(uygulama.pencere()->windowTitle(), QStringLiteral("Tarvix"));
    QCOMPARE(uygulama.pencere()->minimumSize(), QSize(1100, 700));
}

QTEST_MAIN(TstUctanUca)
#include "tst_uctan_uca.moc"
