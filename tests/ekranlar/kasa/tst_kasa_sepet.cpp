/*
 * Exercises the basket as an immutable value: adding, changing, removing and refreshing return a
 * basket and leave the one they were called on as it was. Calls can therefore be chained, and an
 * older basket can still be compared with a newer one. Lines are found by key, merged by product
 * and unit, and summed into estimated totals. The last part reads baskets back from loosely typed
 * JSON and checks how unit names are recognised.
 */
#include "app/ekranlar/kasa/kasa_sepet.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tarvix;

namespace tst_kasa_sepet {

namespace {

// The name depends on the id alone, so two calls with the same arguments give equal products. The
// refresh and merge tests rely on that when they compare whole products.
KasaUrun urun(qint64 id, double fiyat = 10, const QString &birim = QStringLiteral("Adet"),
              bool tartili = false) {
    KasaUrun u;
    u.id = id;
    u.ad = QStringLiteral("Ürün %1").arg(id);
    u.fiyat = fiyat;
    u.fiyatTanimli = true;
    u.birim = birim;
    u.tartili = tartili;
    return u;
}

KasaSepet oku(const QByteArray &metin) {
    return KasaSepet::json(Json::parse(metin.toStdString()));
}

} // namespace

class TstKasaSepet : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // NaN needs its own row because each comparison with it is false: a guard written as "miktar
    // <= 0" would let it through.
    void gecersizMiktarAyniSepet_data() {
        QTest::addColumn<double>("miktar");
        QTest::newRow("sıfır") << 0.0;
        QTest::newRow("eksi") << -1.0;
        QTest::newRow("sayı değil") << std::numeric_limits<double>::quiet_NaN();
    }
    void gecersizMiktarAyniSepet() {
        QFETCH(double, miktar);
        const KasaSepet s = KasaSepet().ekle(urun(1), 1).indirimAyarla(3);
        const KasaSepet sonra = s.ekle(urun(2), miktar);
        // ayniNesne asks for more than equality: a refused add has to hand back the very same
        // basket content, not an equal copy, so a caller can tell cheaply that nothing changed.
        QVERIFY(sonra.ayniNesne(s));
        QCOMPARE(sonra, s);
    }

    // Product 1 is scanned three times with product 2 in between, and still makes one line of 1 +
    // 1 + 1 = 3 in first position. The last scan brings a new name and price, which replace the
    // old ones for the whole line.
    void ucTaramaBirSatir() {
        KasaUrun ilk = urun(1, 10);
        KasaUrun son = urun(1, 12);
        son.ad = QStringLiteral("Yeni ad");
        const KasaSepet s = KasaSepet()
                                .ekle(ilk, 1)
                                .ekle(urun(2), 1)
                                .ekle(ilk, 1)
                                .ekle(son, 1)
                                .notAyarla(QStringLiteral("  kapıda  "))
                                .indirimAyarla(2.005);
        QCOMPARE(s.kalem(), 2);
        QCOMPARE(s.satirlar[0].urun, son); // where it was first scanned, with the last data
        QCOMPARE(s.satirlar[0].miktar, 3.0);
        // Just the start of the key is checked; callers should treat the rest as opaque.
        QCOMPARE(s.satirlar[0].anahtar.left(3), QStringLiteral("s1-"));
        QCOMPARE(s.not_, QStringLiteral("kapıda"));
        // 2.005 is stored as slightly less than 2.005, so reaching 2.01 takes rounding that allows
        // for the binary error.
        QCOMPARE(s.indirim, 2.01);
        // 0.1 + 0.2 lands on 0.3, not 0.30000000000000004.
        const KasaSepet k = KasaSepet().ekle(urun(3), 0.1).ekle(urun(3), 0.2);
        QCOMPARE(k.satirlar[0].miktar, 0.3);
    }

    // How many lines the second add of the same product makes.
    void ayriSatirlar_data() {
        QTest::addColumn<bool>("tartili");
        QTest::addColumn<QString>("birim1");
        QTest::addColumn<QString>("birim2");
        QTest::addColumn<QString>("terazi2");
        QTest::addColumn<int>("kalem");
        // Units are compared after trimming, so " kg " joins the "kg" line.
        QTest::newRow("aynı birim birleşir") << false << "kg"
                                             << " kg "
                                             << "" << 1;
        QTest::newRow("kg ve gr ayrı") << false << "kg"
                                       << "gr"
                                       << "" << 2;
        // Two weighings of one product stay apart even with equal units and no label, since each
        // stands for its own package.
        QTest::newRow("tartılı ürün hep ayrı") << true << "kg"
                                               << "kg"
                                               << "" << 2;
        // A scale barcode on the second add is enough to keep it apart, although the product isn't
        // marked as weighed.
        QTest::newRow("terazi etiketi ayrı") << false << "kg"
                                             << "kg"
                                             << "2712345012508" << 2;
    }
    void ayriSatirlar() {
        QFETCH(bool, tartili);
        QFETCH(QString, birim1);
        QFETCH(QString, birim2);
        QFETCH(QString, terazi2);
        QFETCH(int, kalem);
        const KasaUrun u = urun(7, 100, QStringLiteral("kg"), tartili);
        const KasaSepet s = KasaSepet().ekle(u, 1, birim1).ekle(u, 1, birim2, terazi2);
        QCOMPARE(s.kalem(), kalem);
        // Lines of the same product must not share a key, because miktarAyarla and sil pick their
        // line by key alone.
        if (kalem == 2)
            QVERIFY(s.satirlar[0].anahtar != s.satirlar[1].anahtar);
    }

    // Both adds pass 12.5 as the label amount, but the first has no scale barcode and the amount
    // is dropped. A line with a label amount therefore also has the barcode it came from.
    void etiketTutariYalnizcaTeraziyle() {
        const KasaSepet s = KasaSepet()
                                .ekle(urun(1), 1, {}, {}, 12.5)
                                .ekle(urun(2), 1, {}, QStringLiteral("2800002012500"), 12.5);
        QVERIFY(!s.satirlar[0].etiketTutar);
        QCOMPARE(s.satirlar[1].etiketTutar, std::optional<double>(12.5));
    }

    void miktarVeSilme() {
        const KasaSepet s =
            KasaSepet().ekle(urun(1), 1).ekle(urun(2), 1).indirimAyarla(15).notAyarla(QStringLiteral("not"));
        const QString a = s.satirlar[0].anahtar;
        // Quantities keep three decimals, half rounded up: 2.0005 becomes 2.001.
        QCOMPARE(s.miktarAyarla(a, 2.0005).satirlar[0].miktar, 2.001);
        // Setting a quantity to zero removes the line, so no line with zero quantity stays behind.
        QCOMPARE(s.miktarAyarla(a, 0).kalem(), 1);
        // An unknown key is not an error; both lines remain.
        QCOMPARE(s.sil(QStringLiteral("yok")).kalem(), 2);
        // The second key is read from the old basket and still fits the new one, since removing a
        // line doesn't renumber the others.
        const KasaSepet bos = s.sil(a).sil(s.satirlar[1].anahtar);
        QVERIFY(bos.isEmpty());
        QCOMPARE(bos.indirim, 0.0); // no discount on nothing
        QCOMPARE(bos.not_, QStringLiteral("not"));
        QCOMPARE(s.kalem(), 2); // the old basket is untouched
        // A negative discount is stored as 0 and can't raise the total.
        QCOMPARE(s.indirimAyarla(-4).indirim, 0.0);
    }

    void tahminler_data() {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<QString>("urunBirimi");
        QTest::addColumn<QString>("satirBirimi");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<double>("brut");
        // The price is per product unit and the quantity in line units, so one has to be
        // converted: 250 gr is 0.25 kg, times 100 makes 25. In the next row 2 Kilo is 2000 gr,
        // times 0.1 makes 200, and "Kilo" has to be understood as kg.
        QTest::newRow("kg fiyatı gr satırda") << 100.0 << "kg"
                                              << "gr" << 250.0 << 25.0;
        QTest::newRow("gr fiyatı kg satırda") << 0.1 << "gr"
                                              << "Kilo" << 2.0 << 200.0;
        QTest::newRow("adet") << 7.5 << "Adet"
                              << "Adet" << 3.0 << 22.5;
    }
    void tahminler() {
        QFETCH(double, fiyat);
        QFETCH(QString, urunBirimi);
        QFETCH(QString, satirBirimi);
        QFETCH(double, miktar);
        QFETCH(double, brut);
        const KasaSepet s = KasaSepet().ekle(urun(1, fiyat, urunBirimi), miktar, satirBirimi);
        // The line amount is not rounded, so it is compared with a relative tolerance.
        QVERIFY(qFuzzyCompare(s.satirlar[0].tahminiBrut(), brut));
        QCOMPARE(s.tahminiAraToplam(), brut);
    }

    void toplamHicEksiOlmaz() {
        // Totals come from unrounded lines: 3 × 0.333 is 0.999, shown 1.00.
        const KasaSepet s =
            KasaSepet().ekle(urun(1, 0.333), 1).ekle(urun(2, 0.333), 1).ekle(urun(3, 0.333), 1);
        // Rounding the lines first would give 3 × 0.33 = 0.99 instead of 1.00.
        QCOMPARE(s.tahminiAraToplam(), 1.0);
        QCOMPARE(s.indirimAyarla(0.5).tahminiToplam(), 0.5);
        // A discount of 50 on a subtotal of 1.00 stops at zero instead of giving -49.
        QCOMPARE(s.indirimAyarla(50).tahminiToplam(), 0.0);
    }

    void etiketFarkli_data() {
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<double>("etiket");
        QTest::addColumn<bool>("farkli");
        QTest::newRow("12,49 karşı 12,50") << 12.49 << 12.5 << true;
        // Both amounts are compared as shown in money: 12.495 rounds to 12.50 and matches the
        // label, while 12.49 is a real 0.01 away.
        QTest::newRow("12,495 yuvarlanınca 12,50") << 12.495 << 12.5 << false;
    }
    void etiketFarkli() {
        QFETCH(double, fiyat);
        QFETCH(double, etiket);
        QFETCH(bool, farkli);
        // The barcode has to be passed along, as the label amount would be dropped without it.
        // Quantity 1 makes the line amount equal to the price.
        const KasaSepet s = KasaSepet().ekle(urun(1, fiyat), 1, {}, QStringLiteral("2900001012504"), etiket);
        QCOMPARE(s.satirlar[0].etiketFarkli(), farkli);
    }

    void urunleriTazele() {
        const KasaSepet s = KasaSepet().ekle(urun(1, 10), 2).ekle(urun(2, 5), 1).indirimAyarla(1);
        // The lookup returns a fresh but equal product for id 1 and nothing for id 2, and neither
        // counts as a change. The return type is spelled out because the two return statements
        // have different types.
        const auto ayni = [&](qint64 id) -> std::optional<KasaUrun> {
            if (id == 1)
                return urun(1, 10);
            return std::nullopt;
        };
        QVERIFY(s.urunleriTazele(ayni).ayniNesne(s));

        const auto zam = [](qint64 id) -> std::optional<KasaUrun> {
            if (id == 2)
                return urun(2, 6);
            return std::nullopt;
        };
        const KasaSepet t = s.urunleriTazele(zam);
        QVERIFY(!t.ayniNesne(s));
        QCOMPARE(t.satirlar[1].urun.fiyat, 6.0);
        QCOMPARE(t.satirlar[1].miktar, 1.0); // a price change never changes quantities
        QCOMPARE(t.satirlar[1].anahtar, s.satirlar[1].anahtar);
        QCOMPARE(t.satirlar[0], s.satirlar[0]);
        QCOMPARE(t.indirim, 1.0);
        QCOMPARE(s.satirlar[1].urun.fiyat, 5.0);
    }

    void kayitOkuma() {
        // Five entries, two of which survive: product id 0, quantity "0" and the bare 5 are
        // skipped without failing the rest. The first line has no unit of its own and takes the
        // product's, where sale_unit "gr" goes before birim "kg".
        const KasaSepet s =
            oku(R"({"satirlar":[{"urun":{"id":1,"birim":"kg","sale_unit":"gr"},"miktar":"1,5"},)"
                R"({"urun":{"id":0},"miktar":1},{"urun":{"id":2},"miktar":"0"},5,)"
                R"({"anahtar":"x","urun":{"id":3},"miktar":1,"birim":"Adet","terazi_barkod":" 27 ",)"
                R"("etiket_tutar":""}],"indirim":"1.234,5","not":12})");
        QCOMPARE(s.kalem(), 2);
        // An entry saved without a key is given one on reading, so that it can be changed and
        // removed like the others.
        QCOMPARE(s.satirlar[0].anahtar, QStringLiteral("s1"));
        QCOMPARE(s.satirlar[0].birim, QStringLiteral("gr"));
        QCOMPARE(s.satirlar[0].miktar, 1.5);
        QCOMPARE(s.satirlar[1].teraziBarkod, QStringLiteral("27"));
        // An empty label amount means none, not 0; a 0 would make the line look different from its
        // label.
        QVERIFY(!s.satirlar[1].etiketTutar);
        QCOMPARE(s.indirim, 1234.5);
        QCOMPARE(s.not_, QStringLiteral("12"));
        // Writing and reading again must lose nothing, including the key made up while reading.
        QCOMPARE(KasaSepet::json(s.toJson()), s);
        // A "satirlar" that isn't an array gives an empty basket. Its JSON also shows that a zero
        // discount and an empty note are left out.
        QCOMPARE(QString::fromStdString(oku(R"({"satirlar":"yok"})").toJson().dump()),
                 QStringLiteral(R"({"satirlar":[]})"));
    }

    void adetBirimi_data() {
        QTest::addColumn<QString>("birim");
        QTest::addColumn<bool>("adet");
        QTest::newRow("Adet") << "Adet" << true;
        // Case and spaces are ignored, even a space inside the word, but "adetler" below fails
        // because the whole word has to match, not its beginning.
        QTest::newRow("büyük ve boşluklu") << " A DET " << true;
        QTest::newRow("kg") << "kg" << false;
        QTest::newRow("adetler") << "adetler" << false;
    }
    void adetBirimi() {
        QFETCH(QString, birim);
        QFETCH(bool, adet);
        QCOMPARE(ksAdetBirimi(birim), adet);
    }
};

} // namespace tst_kasa_sepet

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_sepet::TstKasaSepet)
#include "tst_kasa_sepet.moc"
