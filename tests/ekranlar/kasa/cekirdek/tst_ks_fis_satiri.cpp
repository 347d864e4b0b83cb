/*
 * Checks how one receipt line is laid out in a fixed number of columns, and which lines a sale, a
 * return and a Z report produce. The metin table feeds single lines to KsFisSatiri::metin and
 * buyukSigar; the later slots fill a KasaFis, turn it into lines with ksFisSatirlari and compare
 * them as plain text. That text leaves out style, so bold, large and centred lines of a receipt
 * are checked separately by index. The slots share no state and can run in any order.
 */
#include "app/ekranlar/kasa/cekirdek/ks_fis_satiri.h"

#include <QtTest>

using namespace tarvix;

// Test columns carry the enum inside a QVariant. The macro specialises a template of the global
// namespace, so it has to stand outside the test's own.
Q_DECLARE_METATYPE(tarvix::KsHiza)

namespace tst_ks_fis_satiri {

namespace {

QString bosluk(int n) {
    return QString(n, QLatin1Char(' '));
}

// The lines of a receipt as "text|value" for comparison.
QStringList ozetle(const QList<KsFisSatiri> &satirlar) {
    QStringList sonuc;
    // A separator is reduced to "---", so whatever its yazi and deger hold is not compared.
    for (const KsFisSatiri &s : satirlar)
        sonuc << (s.cizgi ? QStringLiteral("---") : s.yazi + QLatin1Char('|') + s.deger);
    return sonuc;
}

} // namespace

class TstKsFisSatiri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void metin_data() {
        QTest::addColumn<QString>("yazi");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<KsHiza>("hiza");
        QTest::addColumn<bool>("buyuk");
        QTest::addColumn<int>("genislik");
        QTest::addColumn<QStringList>("beklenen");
        QTest::addColumn<bool>("sigar");
        const QString uzun(70, QLatin1Char('x'));
        // Text and value share the line and the gap takes what is left: 32 - 5 - 8 = 19 spaces.
        QTest::newRow("Nakit 1.250,00 / 32") << "Nakit"
                                             << "1.250,00" << KsHiza::sol << false << 32
                                             << QStringList{"Nakit" + bosluk(19) + "1.250,00"} << false;
        // A word longer than the line is cut at the width: 70 = 32 + 32 + 6.
        QTest::newRow("70 harflik kelime")
            << uzun << "" << KsHiza::sol << false << 32
            << QStringList{uzun.left(32), uzun.left(32), uzun.left(6)} << false;
        // The first line stops at 27 characters because " Kavanoz" would bring it to 35; the
        // remaining 31 fit.
        QTest::newRow("uzun ad kelimeden kırılır")
            << "Organik Domates Salçası Cam Kavanoz 720 Gram Ekonomik Paket"
            << "" << KsHiza::sol << false << 32
            << QStringList{"Organik Domates Salçası Cam", "Kavanoz 720 Gram Ekonomik Paket"} << false;
        // 7 + 30 characters exceed 32, so the value moves to a line of its own, still flush right.
        QTest::newRow("30 karakterlik değer")
            << "Kart no" << QString(30, QLatin1Char('9')) << KsHiza::sol << false << 32
            << QStringList{"Kart no", bosluk(2) + QString(30, QLatin1Char('9'))} << false;
        // Large print halves the columns: 32 become 16, and 6 + 2 + 8 fills them exactly.
        QTest::newRow("TOPLAM büyük sığar") << "TOPLAM"
                                            << "1.234,56" << KsHiza::sol << true << 32
                                            << QStringList{"TOPLAM" + bosluk(2) + "1.234,56"} << true;
        // 11 + 8 characters exceed the 16 large columns, so the line falls back to the full 32,
        // with 32 - 11 - 8 = 13 spaces between.
        QTest::newRow("İADE TOPLAM sığmaz") << "İADE TOPLAM"
                                            << "1.234,56" << KsHiza::sol << true << 32
                                            << QStringList{"İADE TOPLAM" + bosluk(13) + "1.234,56"} << false;
        // Centred in the 16 large columns, not in 32: (16 - 8) / 2 = 4 spaces.
        QTest::newRow("büyük ortalı başlık")
            << "Z RAPORU"
            << "" << KsHiza::orta << true << 32 << QStringList{bosluk(4) + "Z RAPORU"} << true;
        // A value stays at the right edge even when the line asks for centring.
        QTest::newRow("boş yazı, değer sağda")
            << ""
            << "5,00" << KsHiza::orta << false << 32 << QStringList{bosluk(28) + "5,00"} << false;
        // buyukSigar is false although the text is short, because the line did not ask for large
        // print.
        QTest::newRow("sağa hizalı") << "abc"
                                     << "" << KsHiza::sag << false << 10 << QStringList{bosluk(7) + "abc"}
                                     << false;
        // The double space and the trailing tab vanish in the split. Padding goes in front only:
        // (5 - 3) / 2 = 1.
        QTest::newRow("ortalı, iki satır")
            << "aaa  bbb\t"
            << "" << KsHiza::orta << false << 5 << QStringList{" aaa", " bbb"} << false;
        // Only the last piece shares its line with the value. The earlier one follows hiza, so the
        // 9 characters of "aaaa bbbb" get 3 spaces in front.
        QTest::newRow("değerli satırın baştaki parçaları hizalanır")
            << "aaaa bbbb cccc"
            << "12" << KsHiza::sag << false << 12
            << QStringList{bosluk(3) + "aaaa bbbb", "cccc" + bosluk(6) + "12"} << false;
    }
    void metin() {
        QFETCH(QString, yazi);
        QFETCH(QString, deger);
        QFETCH(KsHiza, hiza);
        QFETCH(bool, buyuk);
        QFETCH(int, genislik);
        QFETCH(QStringList, beklenen);
        QFETCH(bool, sigar);
        const KsFisSatiri s{.yazi = yazi, .deger = deger, .hiza = hiza, .buyuk = buyuk};
        QCOMPARE(s.metin(genislik), beklenen);
        QCOMPARE(s.buyukSigar(genislik), sigar);
    }

    void ayirici() {
        QCOMPARE(KsFisSatiri::ayirici().metin(48), QStringList{QString(48, QLatin1Char('-'))});
        QCOMPARE(KsFisSatiri::ayirici().metin(32), QStringList{QString(32, QLatin1Char('-'))});
    }

    void satisFisi() {
        KasaFis f;
        f.baslik = QStringLiteral("Şişli Market");
        f.ustSatirlar = {QStringLiteral("Cd. 1")};
        f.fisNo = QStringLiteral("F-1");
        f.tarih = QStringLiteral("2025-03-01 14:05:00");
        f.kasiyer = QStringLiteral("Ayşe");
        // One item for each way of printing: a unit price gives "2 x 12,50", a zero one gives
        // quantity and unit, and an empty unit leaves the bare quantity. A zero amount prints as
        // 0,00, a negative one leaves the value blank.
        f.kalemler = {{.ad = "Çay", .miktar = 2, .birim = "Adet", .birimFiyat = 12.5, .tutar = 25},
                      {.ad = "Peynir", .miktar = 0.5, .birim = "kg", .birimFiyat = 0, .tutar = 0},
                      {.ad = "Poşet", .miktar = 1, .birim = "", .birimFiyat = 0, .tutar = -1}};
        // No "Ara toplam" line is expected for this, as no discount is set; iadeVeIndirim sets one
        // and gets the line.
        f.araToplam = 30;
        f.kdvToplam = 2;
        f.toplam = 25;
        // The amount received gets a line only where it differs from the payment: 100 against 80,
        // but not 5 against 5.
        f.odemeler = {{.etiket = "Nakit", .tutar = 80, .alinan = 100.0},
                      {.etiket = "Kart", .tutar = 5, .alinan = 5.0}};
        f.paraUstu = 0;
        f.altSatirlar = {QStringLiteral("Teşekkürler")};
        QCOMPARE(ozetle(ksFisSatirlari(f)), (QStringList{"Şişli Market|",
                                                         "Cd. 1|",
                                                         "---",
                                                         "Fiş No|F-1",
                                                         "Tarih|01.03.2025 14:05",
                                                         "Kasiyer|Ayşe",
                                                         "---",
                                                         "Çay|",
                                                         "  2 x 12,50|25,00",
                                                         "Peynir|",
                                                         "  0,5 kg|0,00",
                                                         "Poşet|",
                                                         "  1|",
                                                         "---",
                                                         "KDV (dahil)|2,00",
                                                         "TOPLAM|25,00",
                                                         "---",
                                                         "Nakit|80,00",
                                                         "  Alınan|100,00",
                                                         "Kart|5,00",
                                                         "---",
                                                         "Teşekkürler|"}));
        const QList<KsFisSatiri> satirlar = ksFisSatirlari(f);
        // The indexes follow the list above: 0 is the title, 7 the first item, 15 the total. A
        // line added ahead of one of them shifts it.
        QVERIFY(satirlar[0].buyuk && satirlar[0].kalin && satirlar[0].hiza == KsHiza::orta);
        QVERIFY(satirlar[7].kalin);
        QVERIFY(satirlar[15].buyuk && satirlar[15].kalin);
    }

    void iadeVeIndirim() {
        KasaFis f;
        f.tur = QStringLiteral("iade");
        f.fisNo = QStringLiteral("I-3");
        f.bilgiler = {{"Asıl fiş", "F-1"}};
        f.araToplam = 105;
        f.indirim = 5;
        // With a breakdown, the rate line replaces "KDV (dahil)" even though kdvToplam is set as
        // well.
        f.kdvDokumu = {{"%20", 16.67}};
        f.kdvToplam = 16.67;
        f.toplam = 100;
        f.paraUstu = 2.5;
        // Without a title the receipt opens with the separator, and the missing items leave no
        // doubled separator behind.
        QCOMPARE(
            ozetle(ksFisSatirlari(f)),
            (QStringList{"---", "İADE FİŞİ|", "İade No|I-3", "Asıl fiş|F-1", "---", "Ara toplam|105,00",
                         "İndirim|-5,00", "KDV %20|16,67", "İADE TOPLAM|100,00", "---", "Para üstü|2,50"}));
        // A Z report prints its summary rows without a total line, and labels the cashier
        // "Kapatan".
        KasaFis z;
        z.tur = QStringLiteral("z");
        z.fisNo = QStringLiteral("Z-9");
        z.kasiyer = QStringLiteral("Mehmet");
        z.kasa = QStringLiteral("Merkez Kasa");
        z.ozet = {{"Net satış", "10,00"}};
        QCOMPARE(ozetle(ksFisSatirlari(z)), (QStringList{"---", "Z No|Z-9", "Kasa|Merkez Kasa",
                                                         "Kapatan|Mehmet", "---", "Net satış|10,00"}));
    }
};

} // namespace tst_ks_fis_satiri

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_ks_fis_satiri::TstKsFisSatiri)
#include "tst_ks_fis_satiri.moc"
