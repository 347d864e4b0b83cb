/*
 * Checks an ordered, size-limited set of string keys kept in a JSON file: loading, saving, order,
 * overlapping saves and a writer killed mid-write. The cases use temporary folders, put a prior
 * file in place by hand where they need one, and then drive a set bound to that path. Results are
 * compared either with the keys in memory or with the bytes on disk, decoded again. Loading and
 * saving are asynchronous, so their tasks must be waited on before the result is read.
 */
#include "app/core/is_havuzlari.h"
#include "app/ekranlar/takvim/gosterim_kumesi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/havuz_tikaci.h"
#include "tests/destek/yazici_oldurulunce.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_gosterim_kumesi {

namespace {

QString dosyaYolu(const GeciciVeriKlasoru &g) {
    return QDir(g.yol()).filePath(QStringLiteral("Tarvix/hatirlatma_gosterilen.json"));
}

// The folder is made first because opening a QFile for writing does not create missing folders.
// The QFile closes at the end of the scope, so the bytes are in the file when the caller goes on.
void yaz(const QString &yol, const QByteArray &icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// An unopenable file and an empty one both give an empty array; a caller that must tell them apart
// checks QFile::exists.
QByteArray oku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keys differ in the number alone: anahtarlar(3, 5) gives those of 5, 6 and 7, oldest first.
QStringList anahtarlar(int adet, int ilk = 1) {
    QStringList l;
    for (int i = ilk; i < ilk + adet; ++i)
        l << QString::number(i) + QStringLiteral("|2025-03-10 09:00:00");
    return l;
}

} // namespace

class TstGosterimKumesi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuma_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QStringList>("bellekte");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("dosya yok") << QByteArray() << QStringList{} << QStringList{};
        // The empty string and the number 7 are dropped, the rest keep their order.
        QTest::newRow("nesne, karışık") << QByteArray(R"({"surum":1,"anahtarlar":["1|a","",7,"2|b"]})")
                                        << QStringList{} << QStringList{"1|a", "2|b"};
        QTest::newRow("çıplak liste")
            << QByteArray(R"(["1|a","2|b"])") << QStringList{} << QStringList{"1|a", "2|b"};
        // Cut-off JSON yields no keys, and those already in memory stay.
        QTest::newRow("bozuk") << QByteArray("{\"anahtarlar\":[\"1|a\"") << QStringList{"9|x"}
                               << QStringList{"9|x"};
        QTest::newRow("liste değil") << QByteArray(R"({"anahtarlar":"1|a"})") << QStringList{"9|x"}
                                     << QStringList{"9|x"};
        // File keys come first, then the memory keys the file lacks. "2|b" is in both and keeps
        // its file place, so 9|x and 8|y follow 3|c.
        QTest::newRow("okumadan önce eklenenler")
            << QByteArray(R"(["1|a","2|b","3|c"])") << QStringList{"9|x", "2|b", "8|y"}
            << QStringList{"1|a", "2|b", "3|c", "9|x", "8|y"};
    }
    void okuma() {
        QFETCH(QByteArray, icerik);
        QFETCH(QStringList, bellekte);
        QFETCH(QStringList, beklenen);
        GeciciVeriKlasoru g;
        const QString yol = dosyaYolu(g);
        if (!icerik.isEmpty())
            yaz(yol, icerik);
        GosterimKumesi k(yol);
        // The plug must be in place before the load starts and open after the keys are added;
        // otherwise the read could finish first and the merge would go untested.
        test::HavuzTikaci tikac(arkaPlanHavuzu());
        k.yukle(); // the read starts; keys come in before it ends
        for (const QString &a : bellekte)
            k.ekle(a);
        tikac.ac();
        QVERIFY(bekle(k.yukle()));
        QCOMPARE(k.anahtarlar(), beklenen);
        // Read once per process: a later change of the file is not seen.
        yaz(yol, R"(["5|z"])");
        QVERIFY(bekle(k.yukle()));
        QCOMPARE(k.anahtarlar(), beklenen);
    }

    void eksikDosyaYazilmaz() {
        GeciciVeriKlasoru g;
        GosterimKumesi k(dosyaYolu(g));
        QVERIFY(bekle(k.yukle()));
        // A save with nothing changed succeeds without creating a file.
        QVERIFY(bekle(k.kaydet()));
        QVERIFY(!QFile::exists(k.yol()));
        k.ekle(QStringLiteral("1|a"));
        QVERIFY(bekle(k.kaydet()));
        QCOMPARE(GosterimKumesi::coz(oku(k.yol())), QStringList{"1|a"});
        QCOMPARE(Json::parse(oku(k.yol()).toStdString())["surum"], 1);
        // The mask keeps the group and other read bits; both must be off.
        QCOMPARE(QFile(k.yol()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions{});
    }

    void sinirVeSira() {
        GeciciVeriKlasoru g;
        GosterimKumesi k(dosyaYolu(g));
        for (const QString &a : anahtarlar(500))
            k.ekle(a);
        k.ekle(anahtarlar(1, 1).first()); // present: moves to the newest place
        QCOMPARE(k.anahtarlar().size(), 500);
        QCOMPARE(k.anahtarlar().first(), anahtarlar(1, 2).first());
        QCOMPARE(k.anahtarlar().last(), anahtarlar(1, 1).first());
        // Key 1 was just refreshed, so the 501st distinct key pushes out key 2, now the oldest.
        k.ekle(QStringLiteral("501|x"));
        QCOMPARE(k.anahtarlar().size(), 500);
        QVERIFY(!k.iceriyor(anahtarlar(1, 2).first()));
        QVERIFY(bekle(k.kaydet()));
        QCOMPARE(GosterimKumesi::coz(oku(k.yol()))->size(), 500);

        // A file of more than 500 keeps the newest 500.
        GeciciVeriKlasoru g2;
        // Keys 1 to 520 are written; dropping the oldest 20 leaves 21 to 520.
        yaz(dosyaYolu(g2), GosterimKumesi::kodla(anahtarlar(520)));
        GosterimKumesi k2(dosyaYolu(g2));
        QVERIFY(bekle(k2.yukle()));
        QCOMPARE(k2.anahtarlar(), anahtarlar(500, 21));
    }

    void tekYazici() {
        GeciciVeriKlasoru g;
        GosterimKumesi k(dosyaYolu(g));
        k.ekle(QStringLiteral("1|a"));
        auto birinci = k.kaydet();
        // A second save while the first writes only leaves the change to it.
        k.ekle(QStringLiteral("2|b"));
        QVERIFY(bekle(k.kaydet()));
        QVERIFY(bekle(std::move(birinci)));
        QCOMPARE(GosterimKumesi::coz(oku(k.yol())), (QStringList{"1|a", "2|b"}));
    }

    // A writer killed at any moment leaves the old file or the new one, never a torn one.
    void oldurulenYazici_data() {
        QTest::addColumn<int>("beklemeMs");
        for (int ms : {1, 5, 13, 29, 47})
            QTest::addRow("%d ms", ms) << ms;
    }
    void oldurulenYazici() {
        QFETCH(int, beklemeMs);
        GeciciVeriKlasoru g;
        const QString yol = dosyaYolu(g);
        // The two key ranges, 1 to 500 and 1000 to 1499, share nothing, so a mixture of both files
        // could equal neither.
        const QByteArray eski = GosterimKumesi::kodla(anahtarlar(500, 1));
        const QByteArray yeni = GosterimKumesi::kodla(anahtarlar(500, 1000));
        yaz(yol, eski);
        const QStringList a = anahtarlar(500, 1), b = anahtarlar(500, 1000);
        // Odd rounds write the old content and even rounds the new, so the kill can land on a
        // replacement in either direction.
        const QByteArray kalan = yaziciOldurulunce(
            yol, yeni, beklemeMs, [&](int i) { GosterimKumesi::dosyayaYaz(yol, i % 2 ? a : b); });
        QVERIFY2(kalan == eski || kalan == yeni, kalan.left(80).constData());
    }
};

} // namespace tst_gosterim_kumesi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_gosterim_kumesi::TstGosterimKumesi)
#include "tst_gosterim_kumesi.moc"
