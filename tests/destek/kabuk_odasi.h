#pragma once

// A screen in the room the shell leaves it in a 1100×700 window and a 1400×860 one, and whether a
// scrolled page fits its view's width there.

#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace tarvix::test {

// The two rooms as a test's _data rows of one QSize column, "boyut".
inline void kabukOdalari() {
    QTest::addColumn<QSize>("boyut");
    QTest::newRow("1100×700") << QSize(884, 596);
    QTest::newRow("1400×860") << QSize(1184, 756);
}

// A window of that size holding the screen alone (taken over), shown.
inline std::unique_ptr<QWidget> odadaGoster(QWidget *ekran, QSize boyut) {
    auto pencere = std::make_unique<QWidget>();
    pencere->resize(boyut);
    auto *l = new QVBoxLayout(pencere.get());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(ekran);
    pencere->show();
    return pencere;
}

// Empty when the page a scroll area shows is no wider than its view, nor needs to be (nothing of
// it cut at the view's right edge); else by how much.
inline QString sayfaTasiyor(const QScrollArea &k) {
    const int gorunen = k.viewport()->width();
    if (const int en = k.widget()->minimumSizeHint().width(); en > gorunen)
        return QStringLiteral("en az %1 > %2").arg(en).arg(gorunen);
    if (const int en = k.widget()->width(); en > gorunen)
        return QStringLiteral("%1 > %2").arg(en).arg(gorunen);
    return {};
}

} // namespace tarvix::test
