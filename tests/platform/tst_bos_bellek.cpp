#include "platform/bos_bellek.h"
#include "tests/destek/sanitizer_altinda.h"

#include <QtTest>

#include <QObject>

#include <malloc.h>

#include <cstdlib>

using namespace tarvix;

namespace tst_bos_bellek {

namespace {

// Written at both ends, so the block is taken and kept.
char *al(std::size_t boyut) {
    auto *p = static_cast<char *>(std::malloc(boyut));
    p[0] = 1;
    p[boyut - 1] = 1;
    return p;
}

// The blocks mapped from the system on their own, now.
std::size_t esliBloklar() {
    return mallinfo2().hblks;
}

} // namespace

class TstBosBellek : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A large block freed leaves the line where the program set it: the next large block is
    // mapped on its own again, a smaller one still comes from the heap.
    void cizgiBuyukBloktanSonraYerinde() {
        if (test::sanitizerAltinda())
            QSKIP("the sanitizers' allocator stands in for the C library's");
        buyukBloklarSistemden();
        // Left to itself the library moves its line up to this block's size once it is freed.
        char *volatile onceki = al(24 * kBuyukBlok);
        std::free(onceki);

        const std::size_t bastan = esliBloklar();
        char *buyuk = al(8 * kBuyukBlok);
        const std::size_t buyukle = esliBloklar();
        char *kucuk = al(kBuyukBlok / 2);
        const std::size_t kucukle = esliBloklar();
        std::free(kucuk);
        std::free(buyuk);
        QCOMPARE(buyukle, bastan + 1);
        QCOMPARE(kucukle, buyukle);
        QCOMPARE(esliBloklar(), bastan);
    }
};

} // namespace tst_bos_bellek

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_bos_bellek::TstBosBellek)
#include "tst_bos_bellek.moc"
