#include "tests/destek/program_yolu.h"
#include "motor/haberci.h"
#include "motor/motor.h"
#include "motor/yontem_kanali.h"

#include <QtTest>
#include <QWidget>

using namespace tarvix;

namespace tst_motor {

class TstMotor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baslatilamaz_data();
    void baslatilamaz();
    void girisNoktasiKuyruktaCalisir();
    void sonrakiKareGirisNoktasindanSonra();
    void ilkKareErtelenir();
    void ertelemeSuresiDolar();
    void ikiMotorAyriKanallar();
};

void TstMotor::baslatilamaz_data() {
    QTest::addColumn<QString>("klasor");
    QTest::addColumn<QString>("giris");
    QTest::newRow("kütüphane yok") << QStringLiteral("/yok/boyle/bir/klasor") << QStringLiteral("main");
    QTest::newRow("giriş noktası yok")
        << tarvix::test::uygulamaVeriDizini() << QStringLiteral("olmayanGiris");
}

void TstMotor::baslatilamaz() {
    QFETCH(QString, klasor);
    QFETCH(QString, giris);
    Motor motor({klasor, giris, {}});
    QString hata;
    QVERIFY(!motor.baslat(&hata));
    QVERIFY(!hata.isEmpty());
}

void TstMotor::girisNoktasiKuyruktaCalisir() {
    Motor motor(
        {tarvix::test::uygulamaVeriDizini(), QStringLiteral("main"), {QStringLiteral("--arka-plan")}});
    QVERIFY(motor.baslat());
    // The host places the view and registers plug-ins before the application runs.
    QVERIFY(!motor.calisiyor());
    QTRY_VERIFY(motor.calisiyor());
    QCOMPARE(motor.gorunum()->objectName(), QStringLiteral("ZelpaMasaustu"));
}

void TstMotor::sonrakiKareGirisNoktasindanSonra() {
    Motor motor({tarvix::test::uygulamaVeriDizini(), QStringLiteral("main"), {}});
    QSignalSpy ilkKare(&motor, &Motor::ilkKareHazir);
    bool calistiMi = false;
    QVERIFY(motor.baslat());
    motor.sonrakiKarede([&] { calistiMi = motor.calisiyor(); });
    QTRY_COMPARE(ilkKare.count(), 1);
    QVERIFY(calistiMi);
    // A later request is answered by a later frame, once.
    int sayac = 0;
    motor.sonrakiKarede([&] { ++sayac; });
    QTRY_COMPARE(sayac, 1);
    QTest::qWait(150);
    QCOMPARE(sayac, 1);
    QCOMPARE(ilkKare.count(), 1);
}

void TstMotor::ilkKareErtelenir() {
    // The test holds the frame as an application does until its first page exists; the host's
    // "show the window after the first frame" waits with it.
    Motor motor(
        {tarvix::test::uygulamaVeriDizini(), QStringLiteral("main"), {QStringLiteral("--arka-plan")}});
    QSignalSpy ilkKare(&motor, &Motor::ilkKareHazir);
    motor.baglam().ilkKareyiErtele();
    motor.baglam().ilkKareyiErtele();
    QVERIFY(motor.baslat());
    QTRY_VERIFY(motor.calisiyor());
    QTest::qWait(200);
    QCOMPARE(ilkKare.count(), 0);
    motor.baglam().ilkKareyeIzinVer();
    QTest::qWait(50);
    QCOMPARE(ilkKare.count(), 0);
    motor.baglam().ilkKareyeIzinVer();
    QTRY_COMPARE(ilkKare.count(), 1);
    // Once the first frame is out a hold means nothing, and an extra release breaks nothing.
    motor.baglam().ilkKareyeIzinVer();
    motor.baglam().ilkKareyiErtele();
    int sayac = 0;
    motor.sonrakiKarede([&] { ++sayac; });
    QTRY_COMPARE(sayac, 1);
}

void TstMotor::ertelemeSuresiDolar() {
    // An application that never gives its hold back still gets a window.
    Motor motor(
        {tarvix::test::uygulamaVeriDizini(), QStringLiteral("main"), {QStringLiteral("--arka-plan")}});
    QSignalSpy ilkKare(&motor, &Motor::ilkKareHazir);
    motor.baglam().ilkKareyiErtele();
    QElapsedTimer saat;
    saat.start();
    QVERIFY(motor.baslat());
    QTRY_COMPARE_WITH_TIMEOUT(ilkKare.count(), 1, 3 * Motor::kIlkKareBeklemeSiniriMs);
    QVERIFY(saat.elapsed() >= Motor::kIlkKareBeklemeSiniriMs - 50);
}

void TstMotor::ikiMotorAyriKanallar() {
    // The notification window's engine runs beside the main one; each has its own messenger.
    Motor ana({tarvix::test::uygulamaVeriDizini(), QStringLiteral("main"), {QStringLiteral("--arka-plan")}});
    Motor bildirim({tarvix::test::uygulamaVeriDizini(), QStringLiteral("bildirimPenceresiAna"), {}});
    YontemKanali anaKanal(ana.haberci(), QStringLiteral("zelpa/bildirim/pencere"));
    YontemKanali popupKanal(bildirim.haberci(), QStringLiteral("zelpa/bildirim/pencere"));
    int anaCagri = 0;
    QString popupYontemi;
    anaKanal.isleyiciAta([&](const QString &, const nlohmann::ordered_json &, const YontemYaniti &y) {
        ++anaCagri;
        y.basari();
    });
    popupKanal.isleyiciAta([&](const QString &yontem, const nlohmann::ordered_json &, const YontemYaniti &y) {
        if (popupYontemi.isEmpty())
            popupYontemi = yontem;
        y.basari(std::string());
    });
    QVERIFY(ana.baslat());
    QVERIFY(bildirim.baslat());
    QTRY_COMPARE(popupYontemi, QStringLiteral("hazir"));
    QCOMPARE(bildirim.gorunum()->objectName(), QStringLiteral("BildirimPenceresiUygulamasi"));
    QCOMPARE(anaCagri, 0);
}

} // namespace tst_motor

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_motor::TstMotor)
#include "tst_motor.moc"
