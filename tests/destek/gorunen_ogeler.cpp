#include "tests/destek/gorunen_ogeler.h"

#include <QAbstractButton>
#include <QApplication>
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

bool girisYap(QWidget *kok, const QString &eposta, const QString &sifre, bool hatirla, int ms) {
    QWidget *ekran = girisEkraniniBekle(kok, ms);
    if (!ekran)
        return false;
    auto *epostaAlani = ekran->findChild<QLineEdit *>(QStringLiteral("eposta"));
    auto *sifreAlani = ekran->findChild<QLineEdit *>(QStringLiteral("sifre"));
    auto *hatirlaKutusu = ekran->findChild<QWidget *>(QStringLiteral("beniHatirla"));
    auto *dugme = ekran->findChild<QWidget *>(QStringLiteral("girisDugmesi"));
    if (!epostaAlani || !sifreAlani || !dugme || !hatirlaKutusu)
        return false;
    epostaAlani->setText(eposta);
    sifreAlani->setText(sifre);
    if (hatirla)
        QTest::mouseClick(hatirlaKutusu, Qt::LeftButton);
    QTest::mouseClick(dugme, Qt::LeftButton);
    return true;
}

bool profildenCik(QWidget *kok, int ms) {
    auto *profil = qobject_cast<QAbstractButton *>(gorunenSinif(kok, "tarvix::Profil"));
    if (!profil)
        return false;
    profil->click();
    QWidget *cikis = nullptr;
    const bool acildi = QTest::qWaitFor(
        [&] {
            for (QWidget *w : QApplication::allWidgets())
                if (w->objectName() == u"profilMaddesi" && w->accessibleName() == u"Çıkış" && w->isVisible())
                    cikis = w;
            return cikis != nullptr;
        },
        ms);
    if (!acildi)
        return false;
    QTest::mouseClick(cikis, Qt::LeftButton);
    return true;
}

} // namespace tarvix::test
