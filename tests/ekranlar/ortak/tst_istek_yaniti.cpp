// A request awaited with its failure held: the value or the failure, for a request with a value
// and for one without.
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "tests/destek/bekle.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_istek_yaniti {

namespace {

QCoro::Task<int> sayiIstegi(bool basarisiz) {
    if (basarisiz)
        throw std::runtime_error("sayı okunamadı");
    co_return 7;
}

QCoro::Task<> yazmaIstegi(bool basarisiz) {
    if (basarisiz)
        throw std::runtime_error("yazılamadı");
    co_return;
}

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
};

} // namespace tst_istek_yaniti

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_istek_yaniti::TstIstekYaniti)
#include "tst_istek_yaniti.moc"
