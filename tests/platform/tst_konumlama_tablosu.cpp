#include "platform/konumlama_tablosu.h"

#include <QtTest>

#include <QFile>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QTimer>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

using namespace tarvix;

namespace tst_konumlama_tablosu {

namespace {

// Resident KiB of every mapping of the file whose path ends so.
long yerlesikKib(const QByteArray &dosya) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return -1;
    long toplam = 0;
    bool icinde = false;
    for (const QByteArray &satir : smaps.readAll().split('\n')) {
        const QList<QByteArray> parca = satir.simplified().split(' ');
        // A mapping's own line: "start-end perms offset device inode [path]".
        if (parca.size() >= 5 && parca.at(0).contains('-') && parca.at(1).size() == 4)
            icinde = parca.size() >= 6 && parca.last().contains(dosya);
        else if (icinde && satir.startsWith("Rss:"))
            toplam += parca.value(1).toLong();
    }
    return toplam;
}

constexpr std::size_t kSabitBoyu = 256 * 1024;

constexpr std::array<std::uint8_t, kSabitBoyu> sabitDoldur() {
    std::array<std::uint8_t, kSabitBoyu> d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = std::uint8_t(i * 7 + 3);
    return d;
}

// Constants of the test program itself, in its read-only segment.
alignas(4096) constexpr std::array<std::uint8_t, kSabitBoyu> kSabit = sabitDoldur();

unsigned toplam(const std::array<std::uint8_t, kSabitBoyu> &d) {
    unsigned t = 0;
    for (std::uint8_t b : d)
        t = t * 31 + b;
    return t;
}

// The constants' pages that no read of anything else brings back: a page fault maps at least the
// 64 KiB around it (the kernel's fault-around), so only the 64 KiB blocks wholly inside the
// constants. A fault may map far more: a file written just before it ran (a fresh build) sits in
// the page cache in large folios, and a fault anywhere in one maps the whole of it within its
// mapping, and the constants share their segment with the symbol tables and every other constant
// the compiled code reads. So while the pages are given back and counted, the constants are
// closed (`KapaliBolge`): a mapping of their own, which no fault elsewhere fills in.
struct IcBolge {
    std::uintptr_t bas;
    std::size_t sayfa;
};
IcBolge icBolge() {
    constexpr std::uintptr_t kBlok = 64 * 1024;
    const auto bas = (reinterpret_cast<std::uintptr_t>(kSabit.data()) + kBlok - 1) / kBlok * kBlok;
    const auto son = (reinterpret_cast<std::uintptr_t>(kSabit.data()) + kSabitBoyu) / kBlok * kBlok;
    return {bas, (son - bas) / 4096};
}

// The page map, opened before any test gives pages back.
int gHarita = -1;

// The inner pages closed to every access while it lives, and readable again after.
class KapaliBolge {
public:
    KapaliBolge() : tamam_(mprotect(adres(), icBolge().sayfa * 4096, PROT_NONE) == 0) {}
    ~KapaliBolge() { mprotect(adres(), icBolge().sayfa * 4096, PROT_READ); }
    KapaliBolge(const KapaliBolge &) = delete;
    KapaliBolge &operator=(const KapaliBolge &) = delete;
    bool tamam() const { return tamam_; }

private:
    static void *adres() { return reinterpret_cast<void *>(icBolge().bas); }
    bool tamam_;
};

// How many of those pages the process has in memory now; -1 where the map cannot be read.
int yerlesikSayfalar() {
    const IcBolge ic = icBolge();
    std::array<std::uint64_t, kSabitBoyu / 4096> g{};
    const auto bayt = ssize_t(ic.sayfa * sizeof(std::uint64_t));
    const ssize_t okunan =
        pread(gHarita, g.data(), std::size_t(bayt), off_t(ic.bas / 4096 * sizeof(std::uint64_t)));
    if (okunan != bayt)
        return -1;
    int n = 0;
    for (std::size_t i = 0; i < ic.sayfa; ++i)
        n += int((g[i] >> 63) & 1);
    return n;
}

} // namespace

class TstKonumlamaTablosu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        gHarita = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        QVERIFY(gHarita >= 0);
    }
    void cleanupTestCase() { close(gHarita); }

    // A library in use gives its table's pages back, and everything the loader filled in from it
    // (vtables, meta-objects, type info) still works: nothing written was dropped.
    void kutuphaneninTablosuBirakilir() {
        const QByteArray dosya = "libQt6Core.so";
        const auto *adres = reinterpret_cast<const void *>(&QObject::staticMetaObject);
        const long once = yerlesikKib(dosya);
        QVERIFY(once > 0);

        const std::size_t birakilan = konumlamaTablosunuBirak(adres);
        QVERIFY(birakilan > 0);
        QCOMPARE(birakilan % std::size_t(sysconf(_SC_PAGESIZE)), std::size_t(0));
        QVERIFY2(yerlesikKib(dosya) * 1024 + long(birakilan) / 2 <= once * 1024,
                 qPrintable(QStringLiteral("önce %1 KiB, sonra %2 KiB, bırakılan %3 B")
                                .arg(once)
                                .arg(yerlesikKib(dosya))
                                .arg(birakilan)));

        QTimer zaman;
        QObject *nesne = &zaman;
        QVERIFY(qobject_cast<QTimer *>(nesne));
        QCOMPARE(QByteArray(nesne->metaObject()->className()), QByteArray("QTimer"));
        QSignalSpy cikti(&zaman, &QTimer::timeout);
        zaman.start(1);
        QVERIFY(cikti.wait(1000));
        // Again: the pages are already gone, and so is nothing else.
        QCOMPARE(konumlamaTablosunuBirak(adres), birakilan);
    }

    // Every loaded object's table at once (the C++ library's among them), and what the loader
    // filled in from them still works: type info thrown across libraries, the Unicode and
    // pattern libraries Qt calls, meta-objects and timers.
    void tumTablolarBirakilir() {
        const QByteArray dosya = "libstdc++.so";
        const long once = yerlesikKib(dosya);
        QVERIFY(once > 0);

        const std::size_t birakilan = konumlamaTablolariniBirak();
        QVERIFY(birakilan > 0);
        QCOMPARE(birakilan % std::size_t(sysconf(_SC_PAGESIZE)), std::size_t(0));
        QVERIFY2(yerlesikKib(dosya) < once,
                 qPrintable(QStringLiteral("önce %1 KiB, sonra %2 KiB").arg(once).arg(yerlesikKib(dosya))));

        bool yakalandi = false;
        try {
            (void)std::stoi(std::string("sayı değil"));
        } catch (const std::logic_error &) {
            yakalandi = true;
        }
        QVERIFY(yakalandi);
        QCOMPARE(QLocale(QLocale::Turkish).toUpper(QStringLiteral("istanbul")), QStringLiteral("İSTANBUL"));
        QCOMPARE(QRegularExpression(QStringLiteral("^a(b+)c$")).match(QStringLiteral("abbc")).captured(1),
                 QStringLiteral("bb"));
        QTimer zaman;
        QObject *nesne = &zaman;
        QVERIFY(qobject_cast<QTimer *>(nesne));
        QSignalSpy cikti(&zaman, &QTimer::timeout);
        zaman.start(1);
        QVERIFY(cikti.wait(1000));
    }

    // The program's own code and constants go out of memory and come back from the file as they
    // are read, the same bytes; what the loader filled in (this class's meta-object) still works.
    void saltOkunurSayfalarBirakilir() {
        QCOMPARE(sysconf(_SC_PAGESIZE), 4096L);
        const int ic = int(icBolge().sayfa);
        QVERIFY(ic >= 32);
        const unsigned beklenen = toplam(sabitDoldur());
        QCOMPARE(toplam(kSabit), beklenen);
        QCOMPARE(yerlesikSayfalar(), ic);

        std::size_t birakilan = 0;
        int sonra = -1;
        {
            const KapaliBolge kapali;
            QVERIFY(kapali.tamam());
            // Closed pages are still in memory, and so still the file's to give back.
            QCOMPARE(yerlesikSayfalar(), ic);
            birakilan = saltOkunurSayfalariBirak(kSabit.data());
            sonra = yerlesikSayfalar();
        }
        QCOMPARE(sonra, 0);
        QVERIFY(birakilan >= std::size_t(ic) * 4096);
        QCOMPARE(birakilan % 4096, std::size_t(0));

        QCOMPARE(toplam(kSabit), beklenen);
        QCOMPARE(yerlesikSayfalar(), ic);
        QCOMPARE(QByteArray(metaObject()->className()),
                 QByteArray("tst_konumlama_tablosu::TstKonumlamaTablosu"));
    }

    // A page the process wrote into (as a debugger sets a breakpoint: made writable, written,
    // made read-only again) is its own copy, not the file's: it stays as written, and the pages
    // beside it still go.
    void yazilanSayfaKalir() {
        // Through volatile: the compiler may take a constant for unchanged.
        auto *sayfa = reinterpret_cast<volatile std::uint8_t *>(icBolge().bas + 3 * 4096);
        const std::uint8_t dosyadaki = sayfa[10];
        QCOMPARE(mprotect(const_cast<std::uint8_t *>(sayfa), 4096, PROT_READ | PROT_WRITE), 0);
        sayfa[10] = std::uint8_t(dosyadaki + 1);
        QCOMPARE(mprotect(const_cast<std::uint8_t *>(sayfa), 4096, PROT_READ), 0);
        (void)toplam(kSabit);

        std::size_t birakilan = 0;
        int sonra = -1;
        {
            const KapaliBolge kapali;
            QVERIFY(kapali.tamam());
            birakilan = saltOkunurSayfalariBirak(kSabit.data());
            sonra = yerlesikSayfalar();
        }
        QVERIFY(birakilan > 0);
        QCOMPARE(sonra, 1);
        QCOMPARE(int(sayfa[10]), int(std::uint8_t(dosyadaki + 1)));
        QCOMPARE(int(sayfa[11]), int(sabitDoldur()[std::size_t(sayfa + 11 - kSabit.data())]));
    }

    // What a library brought when it was loaded is told apart from what was there before: the
    // library itself (and what it needs) is new, nothing loaded earlier is.
    void sonradanYuklenenlerAyrilir() {
        const std::vector<const void *> onceki = yukluNesneler();
        QVERIFY(!onceki.empty());
        QVERIFY(yeniNesneler(onceki).empty());
        void *kutuphane = dlopen("libQt6Svg.so.6", RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(kutuphane, dlerror());
        const void *sembol = dlsym(kutuphane, "_ZN12QSvgRenderer16staticMetaObjectE");
        Dl_info bilgi{};
        QVERIFY(sembol && dladdr(sembol, &bilgi) && bilgi.dli_fbase);
        const std::vector<const void *> yeniler = yeniNesneler(onceki);
        QVERIFY(std::find(yeniler.begin(), yeniler.end(), bilgi.dli_fbase) != yeniler.end());
        for (const void *nesne : yeniler)
            QVERIFY(!std::binary_search(onceki.begin(), onceki.end(), nesne));
    }

    // An address in no loaded library: nothing to give back, nothing touched.
    void kutuphaneDisindaHicbirSey_data() {
        QTest::addColumn<int>("tur");
        QTest::newRow("boş adres") << 0;
        QTest::newRow("yığın") << 1;
        QTest::newRow("öbek") << 2;
    }
    void kutuphaneDisindaHicbirSey() {
        QFETCH(int, tur);
        int yigindaki = 0;
        auto obekteki = std::make_unique<int>(0);
        const void *adres = tur == 0   ? nullptr
                            : tur == 1 ? static_cast<const void *>(&yigindaki)
                                       : obekteki.get();
        QCOMPARE(konumlamaTablosunuBirak(adres), std::size_t(0));
        QCOMPARE(saltOkunurSayfalariBirak(adres), std::size_t(0));
    }
};

} // namespace tst_konumlama_tablosu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_konumlama_tablosu::TstKonumlamaTablosu)
#include "tst_konumlama_tablosu.moc"
