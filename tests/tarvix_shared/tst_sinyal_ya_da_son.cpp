// The wait for a signal that also ends when its sender goes first: resumed with the signal's
// arguments, or with none after the sender's end, never inside the sender's destructor.
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"

#include <QtTest>

#include <qcoro/qcorotask.h>

using namespace tarvix;

namespace tst_sinyal_ya_da_son {

namespace {} // namespace

class Verici : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void oldu(const QString &ad, int sayi);
};

namespace {

struct Sonuc {
    bool bitti = false;
    std::optional<std::pair<QString, int>> deger;
};

QCoro::Task<> bekle(Verici *nesne, std::shared_ptr<Sonuc> sonuc) {
    const auto gelen = co_await sinyalYaDaSon(nesne, &Verici::oldu);
    if (gelen)
        sonuc->deger = std::pair(std::get<0>(*gelen), std::get<1>(*gelen));
    sonuc->bitti = true;
}

} // namespace

class TstSinyalYaDaSon : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sinyalGelir() {
        Verici nesne;
        auto sonuc = std::make_shared<Sonuc>();
        bekle(&nesne, sonuc);
        Q_EMIT nesne.oldu(QStringLiteral("kasa"), 3);
        QVERIFY(!sonuc->bitti);
        QTRY_VERIFY(sonuc->bitti);
        QCOMPARE(sonuc->deger, std::optional(std::pair(QStringLiteral("kasa"), 3)));
    }

    // The sender goes first: the wait ends with nothing, after its destructor, also where only
    // the deletions left for later are carried out (as Qt Test does between test functions).
    void gonderenGider() {
        auto *nesne = new Verici;
        auto sonuc = std::make_shared<Sonuc>();
        bekle(nesne, sonuc);
        delete nesne;
        QVERIFY(!sonuc->bitti);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(sonuc->bitti);
        QVERIFY(!sonuc->deger);
    }
};

} // namespace tst_sinyal_ya_da_son

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_sinyal_ya_da_son::TstSinyalYaDaSon)
#include "tst_sinyal_ya_da_son.moc"
