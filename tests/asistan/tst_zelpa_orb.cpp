// The assistant's orb: an animated orb repaints itself alone, shows what lies behind it in its
// corners (also after that changes), and stops when hidden or when its window is not the one
// the user works in.
#include "app/asistan/zelpa_orb.h"
#include "tests/destek/boyama_sayaci.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

using namespace tarvix;

namespace tst_zelpa_orb {

namespace {

// A flat-coloured widget that counts its repaints, as the bars and buttons the orb sits on.
class Zemin : public QWidget {
public:
    explicit Zemin(QColor renk, QWidget *ust = nullptr) : QWidget(ust), renk(renk) {}
    QColor renk;
    int boyamalar = 0;
    QRegion boyanan;

protected:
    void paintEvent(QPaintEvent *olay) override {
        ++boyamalar;
        boyanan += olay->region();
        QPainter(this).fillRect(rect(), renk);
    }
};

} // namespace

class TstZelpaOrb : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void canliOrbYalnizKendiniBoyar();
    void koseleriArkasindakiniGosterir();
    void gizleninceDurur();
    void etkinPencereDisindaDurur();
};

void TstZelpaOrb::canliOrbYalnizKendiniBoyar() {
    Zemin pencere(Qt::white);
    pencere.resize(200, 60);
    auto *cubuk = new Zemin(QColor(0xFFF8F9FB), &pencere);
    cubuk->setGeometry(10, 10, 120, 40);
    auto *orb = new ZelpaOrb(26, true, cubuk);
    orb->move(5, 5);
    test::BoyamaSayaci gozcu;
    orb->installEventFilter(&gozcu);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    QTRY_VERIFY(gozcu.boyamalar > 0);
    QTest::qWait(100);
    pencere.boyamalar = cubuk->boyamalar = 0;
    gozcu.sifirla();

    const int ilk = orb->kare();
    QTest::qWait(2000);
    QVERIFY(orb->kare() != ilk);
    // Around 4 frames a second (about 8 here; a loaded machine may let a timer slip), not 20 or 60.
    QVERIFY2(gozcu.boyamalar >= 4, qPrintable(QString::number(gozcu.boyamalar)));
    QVERIFY2(gozcu.boyamalar <= 12, qPrintable(QString::number(gozcu.boyamalar)));
    QVERIFY(QRegion(orb->rect()).contains(gozcu.boyanan.boundingRect()));
    QCOMPARE(cubuk->boyamalar, 0);
    QCOMPARE(pencere.boyamalar, 0);
}

void TstZelpaOrb::koseleriArkasindakiniGosterir() {
    Zemin pencere(QColor(0xFF0C1530));
    pencere.resize(100, 60);
    auto *cubuk = new Zemin(Qt::white, &pencere);
    cubuk->setGeometry(10, 10, 60, 40);
    auto *orb = new ZelpaOrb(26, true, cubuk);
    orb->move(5, 5);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pencere));
    const auto kose = [&] {
        return pencere.grab().toImage().pixelColor(cubuk->geometry().topLeft() + orb->pos());
    };
    QTRY_COMPARE(kose(), QColor(Qt::white));
    // The bar it sits on changes colour (a hover, a panel opening): the orb's corners follow.
    cubuk->renk = QColor(0xFF1B2C52);
    cubuk->update();
    QTRY_COMPARE(kose(), QColor(0xFF1B2C52));
    // The orb's middle is its own.
    const QPoint orta = cubuk->geometry().topLeft() + orb->geometry().center();
    QVERIFY(pencere.grab().toImage().pixelColor(orta) != QColor(0xFF1B2C52));
}

void TstZelpaOrb::gizleninceDurur() {
    QWidget pencere;
    pencere.resize(60, 60);
    auto *orb = new ZelpaOrb(26, true, &pencere);
    auto *sabit = new ZelpaOrb(18, false, &pencere);
    sabit->move(30, 30);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowActive(&pencere));
    QTRY_VERIFY(orb->calisiyor());
    QVERIFY(!sabit->calisiyor());
    pencere.hide();
    QVERIFY(!orb->calisiyor());
    pencere.show();
    // The offscreen platform keeps its focus on the window through the hide and tells the
    // application nothing when it comes back, as a window system would.
    QApplication::setActiveWindow(&pencere);
    QTRY_VERIFY(orb->calisiyor());
    orb->hide();
    QVERIFY(!orb->calisiyor());
}

// Another window taken up: the orb holds its frame and paints nothing until its own window is
// active again, where it goes on turning.
void TstZelpaOrb::etkinPencereDisindaDurur() {
    QWidget pencere;
    pencere.resize(60, 60);
    auto *orb = new ZelpaOrb(26, true, &pencere);
    pencere.show();
    QVERIFY(QTest::qWaitForWindowActive(&pencere));
    QTRY_VERIFY(orb->calisiyor());
    QWidget baska;
    baska.resize(60, 60);
    baska.show();
    baska.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&baska));
    QTRY_VERIFY(!orb->calisiyor());
    test::BoyamaSayaci gozcu;
    orb->installEventFilter(&gozcu);
    const int kare = orb->kare();
    QTest::qWait(600);
    QCOMPARE(gozcu.boyamalar, 0);
    QCOMPARE(orb->kare(), kare);
    pencere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pencere));
    QTRY_VERIFY(orb->calisiyor());
    QTRY_VERIFY(gozcu.boyamalar > 0);
}

} // namespace tst_zelpa_orb

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_zelpa_orb::TstZelpaOrb)
#include "tst_zelpa_orb.moc"
