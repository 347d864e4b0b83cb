#include "platform/konumlama_tablosu.h"

#include <QtTest>

#include <QFile>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QTimer>

#include <unistd.h>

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

} // namespace

class TstKonumlamaTablosu : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
    }
};

} // namespace tst_konumlama_tablosu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_konumlama_tablosu::TstKonumlamaTablosu)
#include "tst_konumlama_tablosu.moc"
