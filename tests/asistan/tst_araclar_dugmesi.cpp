#include "app/asistan/araclar_dugmesi.h"

#include <QApplication>
#include <QPointer>
#include <QShortcut>
#include <QtTest>

using namespace tarvix;

namespace tst_araclar_dugmesi {

class TstAraclarDugmesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tiklamaAcarVeKapatir();
    void escKapatir();
};

namespace {

// A stand-in for the shell: it holds the focus and binds Esc for itself and its children, as the
// main shell does to close the right-hand panel.
struct Kabuk {
    QWidget pencere;
    AraclarDugmesi *dugme = new AraclarDugmesi(&pencere);
    int esc = 0;

    Kabuk() {
        pencere.resize(600, 400);
        pencere.setFocusPolicy(Qt::StrongFocus);
        dugme->move(540, 12);
        auto *kisayol = new QShortcut(QKeySequence(Qt::Key_Escape), &pencere);
        kisayol->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(kisayol, &QShortcut::activated, &pencere, [this] { ++esc; });
    }
    bool goster() {
        pencere.show();
        pencere.activateWindow();
        if (!QTest::qWaitForWindowActive(&pencere))
            return false;
        pencere.setFocus();
        return pencere.hasFocus();
    }
};

} // namespace

void TstAraclarDugmesi::tiklamaAcarVeKapatir() {
    Kabuk k;
    QVERIFY(k.goster());
    QTest::mouseClick(k.dugme, Qt::LeftButton);
    QTRY_VERIFY(k.dugme->acik());
    QPointer<QWidget> acilir = k.dugme->acilir();
    QCOMPARE(QApplication::activePopupWidget(), acilir.data());
    k.dugme->click();
    QTRY_VERIFY(!acilir);
    QVERIFY(!k.dugme->acik());
}

// Esc closes the pop-over and only that: the shell's own Esc, which fires while the pop-over is
// closed, does not fire while it is open.
void TstAraclarDugmesi::escKapatir() {
    Kabuk k;
    QVERIFY(k.goster());
    QTest::keyClick(&k.pencere, Qt::Key_Escape);
    QCOMPARE(k.esc, 1);
    QTest::mouseClick(k.dugme, Qt::LeftButton);
    QTRY_VERIFY(k.dugme->acik());
    QPointer<QWidget> acilir = k.dugme->acilir();
    QCOMPARE(QApplication::activePopupWidget(), acilir.data());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!k.dugme->acik());
    QTRY_VERIFY(!acilir); // closed for good, not merely hidden
    QCOMPARE(k.esc, 1);
}

} // namespace tst_araclar_dugmesi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_araclar_dugmesi::TstAraclarDugmesi)
#include "tst_araclar_dugmesi.moc"
