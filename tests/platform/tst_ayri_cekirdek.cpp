#include "platform/ayri_cekirdek.h"

#include <QtTest>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace tarvix;

namespace tst_ayri_cekirdek {

namespace {

std::vector<int> izinliCekirdekler() {
    cpu_set_t k;
    CPU_ZERO(&k);
    std::vector<int> c;
    if (sched_getaffinity(0, sizeof k, &k) == 0)
        for (int i = 0; i < CPU_SETSIZE; ++i)
            if (CPU_ISSET(i, &k))
                c.push_back(i);
    return c;
}

// Where a worker may run and where it did.
struct Yer {
    cpu_set_t izinli;
    int calistigi = -1;
};

// Holds the test's thread to some cores, and gives it back the ones it had.
class Sabitleme {
public:
    explicit Sabitleme(const std::vector<int> &cekirdekler) {
        sched_getaffinity(0, sizeof eski_, &eski_);
        cpu_set_t yeni;
        CPU_ZERO(&yeni);
        for (int c : cekirdekler)
            CPU_SET(c, &yeni);
        tamam_ = sched_setaffinity(0, sizeof yeni, &yeni) == 0;
    }
    ~Sabitleme() { sched_setaffinity(0, sizeof eski_, &eski_); }
    bool tamam() const { return tamam_; }

private:
    cpu_set_t eski_;
    bool tamam_ = false;
};

} // namespace

class TstAyriCekirdek : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The worker may use every core its starter may, less the one the starter is on; a starter
    // held to one core shares it.
    void baslataninCekirdegiBosKalir_data() {
        QTest::addColumn<int>("cekirdek");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("tek çekirdek") << 1 << 1;
        QTest::newRow("iki çekirdek") << 2 << 1;
        QTest::newRow("üç çekirdek") << 3 << 2;
    }
    void baslataninCekirdegiBosKalir() {
        QFETCH(int, cekirdek);
        QFETCH(int, beklenen);
        std::vector<int> hepsi = izinliCekirdekler();
        if (int(hepsi.size()) < cekirdek)
            QSKIP("bu makinede yeterli çekirdek yok");
        hepsi.resize(size_t(cekirdek));
        Sabitleme sabit(hepsi);
        QVERIFY(sabit.tamam());

        // The worker may run before its starter has moved it; it reads where it may run only
        // once the move is done, when the object is built.
        std::atomic<bool> tasindi{false};
        AyriIs<Yer> is([&tasindi] {
            while (!tasindi)
                std::this_thread::yield();
            Yer y;
            CPU_ZERO(&y.izinli);
            sched_getaffinity(0, sizeof y.izinli, &y.izinli);
            y.calistigi = sched_getcpu();
            return y;
        });
        tasindi = true;
        const Yer yer = is.get();
        QCOMPARE(CPU_COUNT(&yer.izinli), beklenen);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &yer.izinli))
                QVERIFY2(std::find(hepsi.begin(), hepsi.end(), c) != hepsi.end(), "başlatanın izni dışında");
        QVERIFY(CPU_ISSET(yer.calistigi, &yer.izinli));
    }

    // As std::async's future does, the work is waited for when the object goes, or when another
    // takes its place: what a screen's worker draws with must outlive the drawing.
    void isBeklenir_data() {
        QTest::addColumn<bool>("uzerineYazilir");
        QTest::newRow("giderken") << false;
        QTest::newRow("yerine başkası gelince") << true;
    }
    void isBeklenir() {
        QFETCH(bool, uzerineYazilir);
        std::atomic<bool> bitti{false};
        {
            AyriIs<int> is([&bitti] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                bitti = true;
                return 1;
            });
            if (uzerineYazilir) {
                is = AyriIs<int>([] { return 2; });
                QVERIFY(bitti);
                QCOMPARE(is.get(), 2);
                QVERIFY(!is.valid());
            }
        }
        QVERIFY(bitti);
    }
};

} // namespace tst_ayri_cekirdek

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_ayri_cekirdek::TstAyriCekirdek)
#include "tst_ayri_cekirdek.moc"
