#pragma once

#include <QTest>
#include <QWidget>

namespace tarvix::test {

// Clicks a widget a test looked up, as QTest::mouseClick does, and says whether there was one:
// QVERIFY(tiklandi(ekran->findChild<…>("ad"))). A widget that is missing then fails its case
// instead of ending the whole program in Qt Test's own assertion, which loses every later case.
[[nodiscard]] inline bool tiklandi(QWidget *hedef, Qt::MouseButton dugme = Qt::LeftButton,
                                   Qt::KeyboardModifiers tuslar = {}, QPoint nokta = QPoint(),
                                   int gecikme = -1) {
    if (!hedef)
        return false;
    QTest::mouseClick(hedef, dugme, tuslar, nokta, gecikme);
    return true;
}

} // namespace tarvix::test
