#include "tests/destek/gorunen_ogeler.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace tarvix::test {

QWidget *gorunenSinif(QWidget *kok, const char *sinif) {
    for (QWidget *w : kok->findChildren<QWidget *>())
        if (qstrcmp(w->metaObject()->className(), sinif) == 0 && w->isVisible())
            return w;
    return nullptr;
}

QWidget *gorunenAd(QWidget *kok, const QString &ad) {
    for (QWidget *w : kok->findChildren<QWidget *>(ad))
        if (w->isVisible())
            return w;
    return nullptr;
}

QWidget *girisEkraniniBekle(QWidget *kok, int ms) {
    QWidget *ekran = nullptr;
    const bool geldi = QTest::qWaitFor(
        [&] {
            ekran = gorunenAd(kok, QStringLiteral("girisEkrani"));
            return ekran && ekran->findChild<QLineEdit *>(QStringLiteral("eposta"));
        },
        ms);
    return geldi ? ekran : nullptr;
}

} // namespace tarvix::test
