/*
 * Checks how a till product is read from JSON, written back, compared, and packed into the compact
 * block that holds many of them. Every test starts from a JSON literal turned into a product by
 * one helper, so the reader is exercised even where the writer or the block is the subject. The
 * reading tests pin the accepted key names, the defaults and which key wins. The writing tests
 * compare exact text and then read it back, and the block test looks products up again by id and
 * barcode.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_arama_dizini.h"
#include "app/ekranlar/kasa/kasa_urun.h"
#include "app/ekranlar/kasa/kasa_urun_blogu.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kasa_urun {

namespace {

// The literals hold Turkish letters, so the bytes go to the parser as they are, without a detour
// through QString.
KasaUrun oku(const QByteArray &metin) {
    return KasaUrun::json(Json::parse(metin.toStdString()));
}

} // namespace

class TstKasaUrun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One product with Turkish keys and most numbers and flags given as text: "12" has to become
    // the id 12, and "1" has to count as true just as the number 1 does.
    void takmaAdlar() {
        const KasaUrun tr =
            oku(R"({"stok_kart_id":"12","ad":"Simit","barkod":"869001","barkodlar":[" 869002 ","",)"
                R"("869001","869002"],"kasa_fiyati":"15,50","kdv_orani":1,"stok":"40","birim":"adet",)"
                R"("satis_birimi":"adet","tartilarak_satilir":"1","favori":1,"favori_sira":"3",)"
                R"("image_url":"/r/simit.png","kategori_adi":"Fırın","category_id":4})");
        QCOMPARE(tr.id, 12);
        QCOMPARE(tr.ad, QStringLiteral("Simit"));
        QCOMPARE(tr.barkod, QStringLiteral("869001"));
        // Trimmed, the empty one and the main barcode left out, repeats kept.
        QCOMPARE(tr.barkodlar, (QStringList{"869002", "869002"}));
        // The main barcode comes first, then the extra ones in their order, with the repeat still
        // in.
        QCOMPARE(tr.tumBarkodlar(), (QStringList{"869001", "869002", "869002"}));
        // A decimal comma is read as well: "15,50" gives 15.5.
        QCOMPARE(tr.fiyat, 15.5);
        QVERIFY(tr.fiyatTanimli);
        QCOMPARE(tr.kdv, 1.0);
        QCOMPARE(tr.stok, 40.0);
        QCOMPARE(tr.birim, QStringLiteral("adet"));
        QVERIFY(tr.tartili);
        QVERIFY(tr.favori);
        QCOMPARE(tr.favSira, 3);
        QCOMPARE(tr.gorsel, QStringLiteral("/r/simit.png"));
        QVERIFY(tr.satisaAcik);
        QCOMPARE(tr.kategori, QStringLiteral("Fırın"));
        QCOMPARE(tr.kategoriId, 4);

        // An empty object still gives a usable product: a placeholder name and a default unit, no
        // defined price, yet open for sale.
        const KasaUrun bos = oku("{}");
        QCOMPARE(bos.ad, QStringLiteral("Adsız ürün"));
        QCOMPARE(bos.birim, QStringLiteral("Adet"));
        QVERIFY(!bos.fiyatTanimli);
        QVERIFY(bos.satisaAcik);
        // "barcodes" wins over "barkodlar" even when empty.
        QVERIFY(oku(R"({"barcodes":[],"barkodlar":["1"]})").barkodlar.isEmpty());
        QCOMPARE(oku(R"({"category":{"name":"İçecek"}})").kategori, QStringLiteral("İçecek"));
        // Two choices at once: "kategori" wins over "category", and inside the object "ad" wins
        // over "name".
        QCOMPARE(oku(R"({"kategori":{"ad":"Süt","name":"Milk"},"category":"x"})").kategori,
                 QStringLiteral("Süt"));
    }

    // The compact block gives back every product as it was put in, tells a product that differs
    // in any field apart without making it whole, and finds it by id and by each of its barcodes.
    void blokGidisDonus_data() {
        QTest::addColumn<QByteArray>("metin");
        // Sets values that a lost field would betray: negative stock and favourite order, a
        // repeated extra barcode, and a price of 15.5 marked as not defined.
        QTest::newRow("her alan") << QByteArray(
            R"({"id":12,"title":"Çiğ Köfte","barcode":"869001","barcodes":["869002","869002"],)"
            R"("price":15.5,"kdv":1,"stock":-2.5,"unit":"kg","sale_unit":"gr","weighted":true,)"
            R"("fav":true,"fav_sira":-3,"gorsel":"/r/k.png","kategori":"Şarküteri",)"
            R"("kategori_id":4,"fiyat_tanimli":false})");
        QTest::newRow("ana barkodsuz ek barkodlu")
            << QByteArray(R"({"id":7,"title":"Salam","barcodes":["5555"]})");
        QTest::newRow("varsayılanlar") << QByteArray(R"({"id":3})");
        QTest::newRow("kasada değil") << QByteArray(R"({"id":9,"title":"x","kasada_degil":true,"price":0})");
    }
    void blokGidisDonus() {
        QFETCH(QByteArray, metin);
        const KasaUrun urun = oku(metin);
        // In the first row this neighbour has the same main barcode as the product under test, so
        // one barcode must lead to more than one place in the block.
        const KasaUrun komsu = oku(R"({"id":5,"title":"Ayran","barcode":"869001","unit":"kg"})");
        // The input order is not the name order, so a place in the block can't be taken from the
        // list and has to come from bul.
        const KasaUrunBlogu blok(QList<KasaUrun>{oku(R"({"id":99,"title":"Zeytin"})"), urun, komsu});
        const qsizetype yer = blok.bul(urun.id);
        QVERIFY(yer >= 0);
        QCOMPARE(blok.urun(yer), urun);
        QVERIFY(blok.esit(yer, urun));
        QVERIFY(!blok.esit(yer, komsu));
        // Each call changes a fresh copy, so one change can't hide behind another, and the block
        // is compared with a product that differs in just that field.
        const auto farkli = [&](auto degistir) {
            KasaUrun u = urun;
            degistir(u);
            return !blok.esit(yer, u);
        };
        QVERIFY(farkli([](KasaUrun &u) { u.fiyat += 0.01; }));
        QVERIFY(farkli([](KasaUrun &u) { u.ad += QLatin1Char(' '); }));
        QVERIFY(farkli([](KasaUrun &u) { u.barkodlar.append(QStringLiteral("1")); }));
        // None of the three products in the block has this unit, so the comparison also meets a
        // text the block was not built with.
        QVERIFY(farkli([](KasaUrun &u) { u.birim = QStringLiteral("Paket"); }));
        QVERIFY(farkli([](KasaUrun &u) { u.favori = !u.favori; }));
        // An id that is not in the block gives -1, which is why the place is checked before it is
        // used above.
        QCOMPARE(blok.bul(1000), -1);
        for (const QString &b : urun.tumBarkodlar())
            QVERIFY(blok.dizin().barkodla(b).contains(yer));
        // Name order: Ayran, then this one, then Zeytin (or first when its title sorts first).
        QCOMPARE(blok.id(blok.size() - 1), 99);
        // Only the row without a title sorts before Ayran: its name becomes "Adsız ürün", and "ad"
        // comes before "ay", so id 3 is expected first. The other rows expect 5.
        QCOMPARE(blok.id(0), ksAramaAnahtari(urun.ad) < QStringLiteral("ayran") ? urun.id : 5);
    }

    // Being open for sale and having a defined price are separate answers, so each row states
    // both. Rows without a "price" key expect the second to be false.
    void satisaAcik_data() {
        QTest::addColumn<QByteArray>("metin");
        QTest::addColumn<bool>("acik");
        QTest::addColumn<bool>("fiyatTanimli");
        QTest::newRow("anahtar yok") << QByteArray(R"({"price":5})") << true << true;
        QTest::newRow("active false") << QByteArray(R"({"active":false})") << false << false;
        QTest::newRow("active \"0\"") << QByteArray(R"({"active":"0"})") << false << false;
        QTest::newRow("active \"false\"") << QByteArray(R"({"active":"false"})") << false << false;
        QTest::newRow("active 0 sayı") << QByteArray(R"({"active":0})") << false << false;
        // "satisa_acik" decides when both keys are there, even against an "active" that says the
        // opposite.
        QTest::newRow("satisa_acik önce gelir")
            << QByteArray(R"({"satisa_acik":1,"active":false})") << true << false;
        QTest::newRow("satisa_acik metin") << QByteArray(R"({"satisa_acik":"hayır"})") << false << false;
        // "kasada_degil" closes the product even when "satisa_acik" is true.
        QTest::newRow("kasada değil")
            << QByteArray(R"({"satisa_acik":true,"kasada_degil":true})") << false << false;
        // The explicit flag overrules the price of 12, and the product stays open for sale.
        QTest::newRow("fiyat tanımlı değil")
            << QByteArray(R"({"price":12,"fiyat_tanimli":false})") << true << false;
    }
    void satisaAcik() {
        QFETCH(QByteArray, metin);
        QFETCH(bool, acik);
        QFETCH(bool, fiyatTanimli);
        const KasaUrun u = oku(metin);
        QCOMPARE(u.satisaAcik, acik);
        QCOMPARE(u.fiyatTanimli, fiyatTanimli);
        // Whatever keys the state came from, the written form must read back to the same product.
        QCOMPARE(KasaUrun::json(u.toJson()), u);
    }

    // Compares the dumped text and not parsed values, so a changed key order or number form fails
    // here too.
    void yazmaSirasi() {
        const KasaUrun u =
            oku(R"({"id":3,"title":"Domates","barcode":"2700003","barcodes":["8690001"],"price":34.9,)"
                R"("kdv":1,"stock":12.5,"unit":"kg","sale_unit":"gr","weighted":true,"fav":true,)"
                R"("fav_sira":2,"gorsel":"d.png","kasada_degil":true,"kategori":"Sebze","kategori_id":1})");
        // "kasada_degil" alone in the input comes out as three agreeing keys: "satisa_acik" and
        // "active" false, "kasada_degil" true. The whole number 1 for "kdv" is written as 1.0.
        QCOMPARE(
            QByteArray::fromStdString(u.toJson().dump()),
            QByteArray(
                R"({"id":3,"title":"Domates","barcode":"2700003","barcodes":["8690001"],"price":34.9,)"
                R"("fiyat_tanimli":true,"kdv":1.0,"stock":12.5,"unit":"kg","sale_unit":"gr","weighted":true,)"
                R"("fav":true,"fav_sira":2,"gorsel":"d.png","satisa_acik":false,"active":false,)"
                R"("kasada_degil":true,"kategori":"Sebze","kategori_id":1})"));
        // Fields without a value, such as the extra barcodes, the sale unit, the picture and the
        // category, are left out, while an empty main barcode is still written.
        QCOMPARE(
            QByteArray::fromStdString(oku(R"({"id":4,"title":"Su","price":6.5})").toJson().dump()),
            QByteArray(
                R"({"id":4,"title":"Su","barcode":"","price":6.5,"fiyat_tanimli":true,"kdv":0.0,)"
                R"("stock":0.0,"unit":"Adet","weighted":false,"fav":false,"satisa_acik":true,"active":true})"));
        QCOMPARE(KasaUrun::json(u.toJson()), u);
    }

    void esitlik() {
        const KasaUrun a = oku(R"({"id":1,"title":"Ayran","barcodes":["1","2"]})");
        QCOMPARE(oku(R"({"id":1,"title":"Ayran","barcodes":["1","2"]})"), a);
        // The order of the extra barcodes counts: the same two the other way round make a
        // different product.
        QVERIFY(!(oku(R"({"id":1,"title":"Ayran","barcodes":["2","1"]})") == a));
        QVERIFY(!(oku(R"({"id":1,"title":"Ayran","barcodes":["1","2"],"price":1})") == a));
    }
};

} // namespace tst_kasa_urun

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_urun::TstKasaUrun)
#include "tst_kasa_urun.moc"
