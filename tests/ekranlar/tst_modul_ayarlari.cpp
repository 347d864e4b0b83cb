// The modules' own keys in the local settings file: how they read what earlier versions stored,
// and that they write under the same keys.
#include "app/core/yerel_ayar.h"
#include "app/ekranlar/cari/cari_ayarlari.h"
#include "app/ekranlar/depo/depo_ayarlari.h"

#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QFile>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_modul_ayarlari {

namespace {

// An unreadable file and an empty one both give an empty array, so a byte comparison with expected
// content fails in either case.
QByteArray dosyaOku(const QString &yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstModulAyarlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumaKurallari_data() {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QStringList>("kolonlar");
        QTest::addColumn<int>("istasyon7"); // -1: none
        QTest::addColumn<QString>("istasyonDurumu");

        const QStringList yok;
        QTest::newRow("boş nesne") << QByteArray("{}") << yok << -1 << "acik";
        // Entries that aren't strings are taken as their text and the empty one is dropped: "a",
        // "", "b", 5, true becomes a, b, 5, true.
        QTest::newRow("hepsi ayarlı") << QByteArray(R"({"cari_gizli_kolonlar":["a","","b",5,true],)"
                                                    R"("istasyon_depo":{"7":12},"istasyon_durumu":"dar"})")
                                      << QStringList{"a", "b", "5", "true"} << 12 << "dar";
        QTest::newRow("kolonlar nesne")
            << QByteArray(R"({"cari_gizli_kolonlar":{"a":"b"}})") << yok << -1 << "acik";
        // Only the empty string goes. null turns into the word "null" and the inner list into its
        // JSON text, so five entries leave four.
        QTest::newRow("kolonlar karışık") << QByteArray(R"({"cari_gizli_kolonlar":["x",null,2.5,"",["y"]]})")
                                          << QStringList{"x", "null", "2.5", "[\"y\"]"} << -1 << "acik";
        QTest::newRow("istasyon metin")
            << QByteArray(R"({"istasyon_depo":{"7":"12"}})") << yok << -1 << "acik";
        // 12.0 equals 12 in value, yet it is expected to read as no depot: how the number is
        // written counts.
        QTest::newRow("istasyon ondalıklı")
            << QByteArray(R"({"istasyon_depo":{"7":12.0}})") << yok << -1 << "acik";
        QTest::newRow("istasyon başka") << QByteArray(R"({"istasyon_depo":{"8":3}})") << yok << -1 << "acik";
        QTest::newRow("istasyon liste") << QByteArray(R"({"istasyon_depo":[12]})") << yok << -1 << "acik";
        // 99999999999 is beyond a 32-bit int (at most 2147483647); the expected result is none,
        // not a truncated number.
        QTest::newRow("istasyon taşan")
            << QByteArray(R"({"istasyon_depo":{"7":99999999999}})") << yok << -1 << "acik";
        QTest::newRow("istasyon negatif")
            << QByteArray(R"({"istasyon_depo":{"7":-3}})") << yok << -3 << "acik";
        QTest::newRow("durum kapali")
            << QByteArray(R"({"istasyon_durumu":"kapali"})") << yok << -1 << "kapali";
        // The match is case-sensitive, and a word that isn't recognised reads as "acik".
        QTest::newRow("durum KAPALI") << QByteArray(R"({"istasyon_durumu":"KAPALI"})") << yok << -1 << "acik";
    }
    void okumaKurallari() {
        QFETCH(QByteArray, icerik);
        GeciciVeriKlasoru gecici;
        // Most rows expect defaults, which a file that was never written would give as well; the
        // check on the returned path rules that out.
        QVERIFY(!gecici.veriDosyasiYaz(QStringLiteral("ayarlar.json"), icerik).isEmpty());
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        QTEST(cariGizliKolonlar(ayar), "kolonlar");
        QTEST(istasyonDepo(ayar, 7).value_or(-1), "istasyon7");
        QTEST(istasyonDurumu(ayar), "istasyonDurumu");
    }

    void ayarlayicilarYazar() {
        GeciciVeriKlasoru gecici;
        // "istasyon_depo" holds a string that the setter must replace with an object, while "dil",
        // which no setter here touches, must survive the writes.
        gecici.veriDosyasiYaz(QStringLiteral("ayarlar.json"), R"({"istasyon_depo":"bozuk","dil":"tr"})");
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        QVERIFY(bekle(cariGizliKolonlarAyarla(ayar, {QStringLiteral("vergi_no"), QStringLiteral("ş")})));
        QVERIFY(bekle(istasyonDepoAyarla(ayar, 7, 12)));
        QVERIFY(bekle(istasyonDepoAyarla(ayar, 3, 4)));
        QVERIFY(bekle(istasyonDurumuAyarla(ayar, QStringLiteral("garip"))));
        // The exact bytes also fix the order: "istasyon_depo" keeps its first place, new keys
        // follow in the order of the calls, and station 7 stays before 3, so nothing is sorted.
        QCOMPARE(
            dosyaOku(ayar.dosyaYolu()),
            QByteArray(R"({"istasyon_depo":{"7":12,"3":4},"dil":"tr","cari_gizli_kolonlar":["vergi_no","ş"],)"
                       R"("istasyon_durumu":"garip"})"));

        // A second object on the same folder takes its values from the file, not from what the
        // first one holds in memory. "garip" was written unchecked and is turned into "acik" only
        // on reading.
        YerelAyar yeniden(gecici.veriKlasoru());
        yeniden.yukle();
        QCOMPARE(cariGizliKolonlar(yeniden), (QStringList{"vergi_no", "ş"}));
        QCOMPARE(istasyonDepo(yeniden, 7), std::optional<int>(12));
        QCOMPARE(istasyonDepo(yeniden, 3), std::optional<int>(4));
        QCOMPARE(istasyonDurumu(yeniden), QStringLiteral("acik"));
    }
};

} // namespace tst_modul_ayarlari

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_modul_ayarlari::TstModulAyarlari)
#include "tst_modul_ayarlari.moc"
