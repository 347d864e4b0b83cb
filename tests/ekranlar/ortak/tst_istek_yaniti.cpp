// A request awaited with its failure held: the value or the failure, for a request with a value
// and for one without; with a guard, nothing once the guard went while the request ran.
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "tests/destek/bekle.h"

#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_istek_yaniti {

namespace {

// The throw sits in a coroutine body, so it is stored in the returned task and surfaces where that
// task is awaited, not at the call.
QCoro::Task<int> sayiIstegi(bool basarisiz) {
    if (basarisiz)
        throw std::runtime_error("sayı okunamadı");
    co_return 7;
}

// The closing co_return is what makes this a coroutine. Without it the exception would leave the
// plain call before yanitiBekle received any task to hold it from.
QCoro::Task<> yazmaIstegi(bool basarisiz) {
    if (basarisiz)
        throw std::runtime_error("yazılamadı");
    co_return;
}

QCoro::Task<int> gecikenSayi(bool basarisiz) {
    // The sleep suspends the request, so the caller gets control back while it is still pending.
    // The bekci test needs that gap to delete the guard in.
    co_await QCoro::sleepFor(std::chrono::milliseconds(20));
    if (basarisiz)
        throw std::runtime_error("sayı okunamadı");
    co_return 7;
}

// The pointer must not be null, since rethrowing a null exception_ptr is undefined; the tests
// compare bool(hata) first, and a failed QCOMPARE returns before reaching here. An exception not
// derived from std::exception passes through.
QString hataMetni(const std::exception_ptr &hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

QCoro::Task<IstekYaniti<int>> sayiBekle(bool basarisiz) {
    QCoro::Task<IstekYaniti<int>> gorev = yanitiBekle(sayiIstegi(basarisiz));
    co_return co_await std::move(gorev);
}

QCoro::Task<IstekYaniti<void>> yazmaBekle(bool basarisiz) {
    QCoro::Task<IstekYaniti<void>> gorev = yanitiBekle(yazmaIstegi(basarisiz));
    co_return co_await std::move(gorev);
}

QCoro::Task<std::optional<IstekYaniti<int>>> bekciyleBekle(QObject *bekci, bool basarisiz) {
    QCoro::Task<std::optional<IstekYaniti<int>>> gorev = yanitiBekle(bekci, gecikenSayi(basarisiz));
    co_return co_await std::move(gorev);
}

} // namespace

class TstIstekYaniti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tutar_data() {
        QTest::addColumn<bool>("basarisiz");
        QTest::newRow("yanıt") << false;
        QTest::newRow("hata") << true;
    }
    void tutar() {
        QFETCH(bool, basarisiz);
        const IstekYaniti<int> sayi = bekle(sayiBekle(basarisiz));
        QCOMPARE(sayi.deger.has_value(), !basarisiz);
        QCOMPARE(bool(sayi.hata), basarisiz);
        if (basarisiz)
            QCOMPARE(hataMetni(sayi.hata), QStringLiteral("sayı okunamadı"));
        else
            QCOMPARE(*sayi.deger, 7);
        const IstekYaniti<void> yazma = bekle(yazmaBekle(basarisiz));
        QCOMPARE(bool(yazma.hata), basarisiz);
        if (basarisiz)
            QCOMPARE(hataMetni(yazma.hata), QStringLiteral("yazılamadı"));
    }

    void bekci_data() {
        QTest::addColumn<bool>("basarisiz");
        QTest::addColumn<bool>("gider");
        QTest::newRow("yanıt") << false << false;
        QTest::newRow("hata") << true << false;
        QTest::newRow("yanıt, bekçi gitti") << false << true;
        QTest::newRow("hata, bekçi gitti") << true << true;
    }
    void bekci() {
        QFETCH(bool, basarisiz);
        QFETCH(bool, gider);
        auto *bekci = new QObject;
        // A QCoro task starts running at the call, so by the next line the request is already
        // asleep and the delete below lands in the middle of it.
        QCoro::Task<std::optional<IstekYaniti<int>>> gorev = bekciyleBekle(bekci, basarisiz);
        if (gider)
            delete bekci;
        // The guard is deleted once on either path, and in both cases before the comparisons,
        // because a failing QCOMPARE returns early and would leak it.
        const std::optional<IstekYaniti<int>> yanit = bekle(std::move(gorev));
        if (!gider)
            delete bekci;
        QCOMPARE(yanit.has_value(), !gider);
        if (!yanit)
            return;
        // The request yields 7, so 0 can only mean that no value was held.
        QCOMPARE(yanit->deger.value_or(0), basarisiz ? 0 : 7);
        QCOMPARE(bool(yanit->hata), basarisiz);
    }
};

} // namespace tst_istek_yaniti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_istek_yaniti::TstIstekYaniti)
#include "tst_istek_yaniti.moc"
