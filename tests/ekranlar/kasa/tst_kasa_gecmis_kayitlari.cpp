/*
 * Checks the records behind the till's history: the query that becomes request parameters, the
 * rows and pages read from JSON, a receipt's lines and detail, and the reprint built from that
 * detail. JSON text goes through gecmisJsonu into a record's static json() reader, and the
 * resulting fields are compared with expected values. The reprint tests go one step further and
 * hand the KasaFisDetayi they read to ksYenidenBasimFisi. The readers are expected to take Turkish
 * and English keys, numbers written as text, and input of the wrong shape, which yields defaults
 * instead of a failure. The test functions share no state.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_kayitlari.h"
#include "tests/destek/meta_tipleri.h"

#include <QSet>
#include <QtTest>

using namespace tarvix;

namespace tst_kasa_gecmis_kayitlari {

using Ciftler = QList<std::pair<QString, QString>>;

} // namespace tst_kasa_gecmis_kayitlari

// Qt needs this declaration at global scope, so the namespace is closed before it and reopened
// after it. The alias also keeps the comma inside std::pair out of the macro's argument list.
Q_DECLARE_METATYPE(tst_kasa_gecmis_kayitlari::Ciftler)

namespace tst_kasa_gecmis_kayitlari {

namespace {

Json gecmisJsonu(const QByteArray &metin) {
    return Json::parse(metin.toStdString());
}

} // namespace

// Qt Test calls a slot once per row of the slot with the same name plus _data. A column name in
// addColumn must match its QFETCH name and type, or the run fails at that point rather than at
// compile time.
class TstKasaGecmisKayitlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The page is fixed at 3 in the test body, so "sayfa" closes every expected list. The other
    // parameters appear only when they carry something.
    void parametreler_data() {
        QTest::addColumn<QString>("arama");
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<Ciftler>("beklenen");
        QTest::newRow("yalnız sayfa") << QString() << qint64(0) << Ciftler{{"sayfa", "3"}};
        // A search of blanks is empty once trimmed, and a user id of -4 is no more a filter than
        // 0, so both are left out of the request.
        QTest::newRow("boşluk arama gönderilmez")
            << QStringLiteral("   ") << qint64(-4) << Ciftler{{"sayfa", "3"}};
        QTest::newRow("kırpılmış arama ve kullanıcı")
            << QStringLiteral("  S-01 ") << qint64(7)
            << Ciftler{{"q", "S-01"}, {"kullanici", "7"}, {"sayfa", "3"}};
    }
    void parametreler() {
        QFETCH(QString, arama);
        QFETCH(qint64, kullanici);
        QFETCH(Ciftler, beklenen);
        const KasaGecmisSorgusu s{.arama = arama, .kullanici = kullanici, .sayfa = 3};
        // The lists are compared element by element, so a parameter in the wrong place fails just
        // like a wrong value.
        QCOMPARE(s.parametreler(), beklenen);
    }

    // Every field sent, in the order the server's documentation lists them.
    void parametrelerSirasi() {
        // Several names change on the way out: ilkGun is sent as "tarih1", sonGun as "tarih2",
        // arama as "q" and tur as "tip". The receipt number is trimmed like the search, " I-7 "
        // becoming "I-7".
        const KasaGecmisSorgusu s{.ilkGun = "2026-03-01",
                                  .sonGun = "2026-03-02",
                                  .arama = "x",
                                  .fisNo = " I-7 ",
                                  .kullanici = 2,
                                  .tur = "iade",
                                  .sayfa = 1};
        QCOMPARE(s.parametreler(), (Ciftler{{"tarih1", "2026-03-01"},
                                            {"tarih2", "2026-03-02"},
                                            {"q", "x"},
                                            {"fis_no", "I-7"},
                                            {"kullanici", "2"},
                                            {"tip", "iade"},
                                            {"sayfa", "1"}}));
    }

    // Each of the seven fields tells two queries apart, also as a hash key.
    void esitlikVeOzet() {
        const KasaGecmisSorgusu a{.ilkGun = "2026-03-01",
                                  .sonGun = "2026-03-02",
                                  .arama = "x",
                                  .fisNo = "n",
                                  .kullanici = 2,
                                  .tur = "iade",
                                  .sayfa = 2};
        // Seven copies of one query, each then changed in a single field. A field forgotten in
        // operator== would leave its copy equal to the original and fail the loop below.
        QList<KasaGecmisSorgusu> farklar(7, a);
        farklar[0].ilkGun = "2026-02-28";
        farklar[1].sonGun = "2026-03-03";
        farklar[2].arama = "y";
        farklar[3].fisNo = "m";
        farklar[4].kullanici = 3;
        farklar[5].tur = "";
        farklar[6].sayfa = 3;
        QSet<KasaGecmisSorgusu> kume{a};
        // The lookup uses a fresh copy, so the match must come from the field values. Equal
        // queries must also give equal hashes under the same seed, or a QSet or QHash lookup would
        // miss them.
        QVERIFY(kume.contains(KasaGecmisSorgusu(a)));
        QCOMPARE(qHash(a, 5), qHash(KasaGecmisSorgusu(a), 5));
        for (const KasaGecmisSorgusu &f : farklar) {
            QVERIFY(!(f == a));
            QVERIFY(!kume.contains(f));
            // Inserting as the loop goes means each variant is also checked against the earlier
            // ones. The set ends with the original plus seven variants, 8 in total.
            kume.insert(f);
        }
        QCOMPARE(kume.size(), 8);
    }

    void satir_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("fisNo");
        QTest::addColumn<QString>("kasiyer");
        QTest::addColumn<QString>("tur");
        QTest::newRow("İngilizce anahtarlar")
            << QByteArray(R"({"id":5,"sale_no":" S-5 ","user_name":"Ali","type":"REFUND"})") << qint64(5)
            << "S-5"
            << "Ali"
            << "iade";
        // An empty string, a null and a blank string count as missing, so the reader moves on to
        // the next key: the id comes from "satis_id" as text "9", the number from "fis_no". The
        // capital dotted İ in "İADE" must still be recognised as a return.
        QTest::newRow("boş anahtar atlanır")
            << QByteArray(
                   R"({"id":"","sale_id":null,"satis_id":"9","sale_no":"  ","fis_no":"F-9","satis_tipi":"İADE"})")
            << qint64(9) << "F-9"
            << ""
            << "iade";
        // With several usable keys the earlier one in the reader's order wins: sale_id 3 over
        // satis_id 4, "kasiyer" over "cashier". An ordinary sale is stored as "normal", not as the
        // "satis" that was received.
        QTest::newRow("ilk anahtar kazanır")
            << QByteArray(R"({"sale_id":3,"satis_id":4,"kasiyer":"Ece","cashier":"X","tip":"satis"})")
            << qint64(3) << ""
            << "Ece"
            << "normal";
        // The kind has to match as a whole. Text that merely starts with "iade" stays "normal", so
        // such a row is not treated as a return.
        QTest::newRow("tür yok") << QByteArray(R"({"tip":"iade edildi"})") << qint64(0) << ""
                                 << ""
                                 << "normal";
        QTest::newRow("nesne değil") << QByteArray(R"([1])") << qint64(0) << ""
                                     << ""
                                     << "normal";
    }
    void satir() {
        QFETCH(QByteArray, veri);
        QFETCH(qint64, id);
        QFETCH(QString, fisNo);
        QFETCH(QString, kasiyer);
        QFETCH(QString, tur);
        const KasaGecmisSatiri s = KasaGecmisSatiri::json(gecmisJsonu(veri));
        QCOMPARE(s.satisId, id);
        QCOMPARE(s.fisNo, fisNo);
        QCOMPARE(s.kasiyer, kasiyer);
        QCOMPARE(s.tur, tur);
        QCOMPARE(s.iadeMi(), tur == QLatin1String("iade"));
    }

    void satirTutarVeTarih() {
        const KasaGecmisSatiri s = KasaGecmisSatiri::json(
            gecmisJsonu(R"({"toplam":"1.234,50","odeme_yontemi":"kart","tarih":"2026-03-01 10:00:00"})"));
        // Amounts in text follow Turkish notation: the dot groups thousands and the comma starts
        // the decimals, so "1.234,50" reads as 1234.5.
        QCOMPARE(s.toplam, 1234.5);
        QCOMPARE(s.odemeYontemi, QStringLiteral("kart"));
        QCOMPARE(s.tarih, QStringLiteral("2026-03-01 10:00:00"));
    }

    void sayfa_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<int>("satirAdedi");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<qint64>("sayfaSayisi");
        QTest::addColumn<qint64>("sayfa");
        QTest::addColumn<QString>("kapsam");
        // A bare array is accepted as a page. The 2 is not an object and is skipped, leaving two
        // rows, and the total falls back to that count.
        QTest::newRow("çıplak liste")
            << QByteArray(R"([{"id":1},2,{"id":3}])") << 2 << qint64(2) << qint64(1) << qint64(1) << "";
        // The page count is rounded up: 45 / 20 is 2.25, so 3 pages. The page number is accepted
        // as text.
        QTest::newRow("45 / 20 → 3 sayfa")
            << QByteArray(
                   R"({"items":[{"id":1}],"toplam":45,"sayfa_boyutu":20,"sayfa":"2","kapsam":"kendi"})")
            << 1 << qint64(45) << qint64(3) << qint64(2) << "kendi";
        // An exact division adds no extra page, 40 / 20 giving 2. A page_count of 0 is not taken
        // as an answer, so the count is worked out, and a missing page number means page 1.
        QTest::newRow("40 / 20 → 2 sayfa")
            << QByteArray(R"({"satirlar":[],"total_count":"40","page_size":"20","page_count":0})") << 0
            << qint64(40) << qint64(2) << qint64(1) << "";
        // A page size of 0 must not reach the division; the result is a single page although the
        // total is 45.
        QTest::newRow("sayfa boyu 0 → 1 sayfa") << QByteArray(R"({"items":[],"count":45,"adet":0})") << 0
                                                << qint64(45) << qint64(1) << qint64(1) << "";
        // A positive page count from the server is used as it is: 7 here, although 45 / 20 would
        // give 3.
        QTest::newRow("sunucunun sayfa sayısı")
            << QByteArray(R"({"items":[],"toplam":45,"sayfa_boyutu":20,"page_count":7,"page":3})") << 0
            << qint64(45) << qint64(7) << qint64(3) << "";
        // Without a total the two rows received stand in for it, and with a page size of 1 they
        // make 2 pages.
        QTest::newRow("toplam yoksa satır adedi")
            << QByteArray(R"({"items":[{"id":1},{"id":2}],"sayfa_boyutu":1})") << 2 << qint64(2) << qint64(2)
            << qint64(1) << "";
        // The negative total is kept as received, but the page count does not drop below 1.
        QTest::newRow("eksi toplam → 1 sayfa") << QByteArray(R"({"items":[],"toplam":-5,"sayfa_boyutu":20})")
                                               << 0 << qint64(-5) << qint64(1) << qint64(1) << "";
        QTest::newRow("nesne değil") << QByteArray(R"("x")") << 0 << qint64(0) << qint64(1) << qint64(1)
                                     << "";
    }
    void sayfa() {
        QFETCH(QByteArray, veri);
        QFETCH(int, satirAdedi);
        QFETCH(qint64, toplam);
        QFETCH(qint64, sayfaSayisi);
        QFETCH(qint64, sayfa);
        QFETCH(QString, kapsam);
        const KasaGecmisSayfasi p = KasaGecmisSayfasi::json(gecmisJsonu(veri));
        QCOMPARE(p.satirlar.size(), satirAdedi);
        QCOMPARE(p.toplam, toplam);
        QCOMPARE(p.sayfaSayisi, sayfaSayisi);
        QCOMPARE(p.sayfa, sayfa);
        QCOMPARE(p.kapsam, kapsam);
    }

    // Manual lines count their refunds by quantity and amount, product lines by stock; what is
    // not given is worked out, never below zero.
    void fisSatiri_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<bool>("elle");
        QTest::addColumn<double>("iadeEdilen");
        QTest::addColumn<double>("iadeEdilebilir");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<std::optional<double>>("iadeEdilebilirTutar");
        QTest::newRow("ürün: anahtarsız kalan hesaplanır")
            << QByteArray(R"({"product_id":4,"line_id":1,"quantity":3,"iade_edilen_stok":"1"})") << false
            << 1.0 << 2.0 << "Ürün" << std::optional<double>();
        // On a product line the manual keys have no effect: the refunded 2 and the refundable 0
        // are ignored, so 3 - 0 leaves 3, and the refundable amount stays unset.
        QTest::newRow("ürün: elle satır anahtarları sayılmaz")
            << QByteArray(
                   R"({"stok_kart_id":4,"quantity":3,"iade_edilen_miktar":2,"iade_edilebilir_miktar":0,"iade_edilebilir_tutar":9})")
            << false << 0.0 << 3.0 << "Ürün" << std::optional<double>();
        // The stock key beats the general one, so "2,5" gives 2.5 although "iade_edilebilir" says
        // 1.
        QTest::newRow("ürün: kendi anahtarı")
            << QByteArray(R"({"urun_id":4,"qty":5,"iade_edilebilir_stok":"2,5","iade_edilebilir":1})")
            << false << 0.0 << 2.5 << "Ürün" << std::optional<double>();
        // 1 - 3 would be -2 and is raised to 0, while the refunded quantity keeps the 3 that was
        // sent.
        QTest::newRow("ürün: fazla iade sıfıra iner")
            << QByteArray(R"({"product_id":4,"quantity":1,"iade_edilen":3})") << false << 3.0 << 0.0 << "Ürün"
            << std::optional<double>();
        // A given remainder of -1 is raised to 0. It is not treated as missing, which would have
        // given 2 - 0 = 2.
        QTest::newRow("ürün: eksi kalan sıfır")
            << QByteArray(R"({"product_id":4,"quantity":2,"refundable":-1})") << false << 0.0 << 0.0 << "Ürün"
            << std::optional<double>();
        // "yok" is not a number, so the remainder is worked out as 3 - 2.9. QCOMPARE compares
        // doubles approximately, so the binary tail of that result does not matter.
        QTest::newRow("ürün: okunamayan kalan hesaplanır")
            << QByteArray(R"({"product_id":4,"quantity":3,"refunded":2.9,"refundable":"yok"})") << false
            << 2.9 << 0.1 << "Ürün" << std::optional<double>();
        // A line id without a product id makes the line manual. The refund is then read from the
        // quantity key, 0.5, not from the stock key, 2, leaving 2 - 0.5 = 1.5, and the refundable
        // amount is read as well.
        QTest::newRow("satır no ile elle")
            << QByteArray(
                   R"({"line_id":7,"quantity":2,"iade_edilen_miktar":0.5,"iade_edilen_stok":2,"iade_edilebilir_tutar":"12,5"})")
            << true << 0.5 << 1.5 << "Elle satış" << std::optional<double>(12.5);
        // An explicit flag decides before the ids do: 1 makes a line with a product manual, and in
        // the next row false keeps a line with just a line id from being manual. The fallback name
        // follows the same choice.
        QTest::newRow("elle bayrağı kazanır")
            << QByteArray(
                   R"({"product_id":4,"elle":1,"quantity":2,"iade_edilebilir_miktar":1,"name":" Poşet "})")
            << true << 0.0 << 1.0 << "Poşet" << std::optional<double>();
        QTest::newRow("elle bayrağı false") << QByteArray(R"({"line_id":7,"elle":false,"quantity":1})")
                                            << false << 0.0 << 1.0 << "Ürün" << std::optional<double>();
        QTest::newRow("ne ürün ne satır no") << QByteArray(R"({"quantity":1,"iade_edilebilir_tutar":5})")
                                             << false << 0.0 << 1.0 << "Ürün" << std::optional<double>();
    }
    void fisSatiri() {
        QFETCH(QByteArray, veri);
        QFETCH(bool, elle);
        QFETCH(double, iadeEdilen);
        QFETCH(double, iadeEdilebilir);
        QFETCH(QString, ad);
        QFETCH(std::optional<double>, iadeEdilebilirTutar);
        const KasaFisSatiri s = KasaFisSatiri::json(gecmisJsonu(veri));
        QCOMPARE(s.elle, elle);
        QCOMPARE(s.iadeEdilen, iadeEdilen);
        QCOMPARE(s.iadeEdilebilir, iadeEdilebilir);
        QCOMPARE(s.ad, ad);
        QCOMPARE(s.iadeEdilebilirTutar, iadeEdilebilirTutar);
        // No row gives a unit, so this checks the default for product and manual lines alike.
        QCOMPARE(s.birim, QStringLiteral("Adet"));
    }

    void fisSatiriAlanlari() {
        const KasaFisSatiri s = KasaFisSatiri::json(gecmisJsonu(
            R"({"product_id":4,"title":"Domates","birim":"kg","taban_birim":"gr","unit_price":"34,90","line_total":52.35,"miktar":1.5})"));
        QCOMPARE(s.ad, QStringLiteral("Domates"));
        QCOMPARE(s.birim, QStringLiteral("kg"));
        QCOMPARE(s.tabanBirim, QStringLiteral("gr"));
        QCOMPARE(s.birimFiyat, 34.9);
        QCOMPARE(s.tutar, 52.35);
        QCOMPARE(s.miktar, 1.5);
        QCOMPARE(s.urunId, qint64(4));
    }

    void detay_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("satisId");
        QTest::addColumn<double>("paraUstu");
        QTest::addColumn<bool>("fisVar");
        // The nested "sale" wins over "satis" and over the id beside them. The sale has no change
        // of its own, so the receipt's 4 is used.
        QTest::newRow("sale nesnesi, fişin para üstü")
            << QByteArray(R"({"id":1,"sale":{"id":7},"satis":{"id":8},"fis":{"para_ustu":4}})") << qint64(7)
            << 4.0 << true;
        // A "sale" that is not an object is passed over for "satis". Its own change of 2 beats the
        // receipt's 4.
        QTest::newRow("satis nesnesi, satışın para üstü kazanır")
            << QByteArray(R"({"id":1,"sale":"x","satis":{"id":8,"change":2},"receipt":{"change":4}})")
            << qint64(8) << 2.0 << true;
        // With neither nested object present, the data itself is read as the sale. A receipt that
        // is an array is dropped.
        QTest::newRow("veri satışın kendisi, fiş nesne değil")
            << QByteArray(R"({"id":9,"para_ustu":"1,5","fis":[1]})") << qint64(9) << 1.5 << false;
        QTest::newRow("nesne değil") << QByteArray(R"(null)") << qint64(0) << 0.0 << false;
    }
    void detay() {
        QFETCH(QByteArray, veri);
        QFETCH(qint64, satisId);
        QFETCH(double, paraUstu);
        QFETCH(bool, fisVar);
        const KasaFisDetayi d = KasaFisDetayi::json(gecmisJsonu(veri));
        QCOMPARE(d.satir.satisId, satisId);
        QCOMPARE(d.paraUstu, paraUstu);
        QCOMPARE(!d.fis.empty(), fisVar);
        // The receipt stays a JSON object even when nothing usable came, so "no receipt" is an
        // empty object, not null.
        QVERIFY(d.fis.is_object());
    }

    void detayAlanlari() {
        const KasaFisDetayi d = KasaFisDetayi::json(gecmisJsonu(R"({
            "sale":{"id":3,"sale_no":"S-3","total":90,"ara_toplam":100,"indirim_toplam":10,"kdv":15,"not":" kapıda "},
            "satirlar":[{"product_id":1,"quantity":1},"x",{"line_id":2,"quantity":2}],
            "items":[{"product_id":9}],
            "odemeler":[{"tip":"nakit","tutar":50,"alinan":100},{"type":"kripto","amount":40},{"type":"kart","amount":40}]})"));
        QCOMPARE(d.satir.fisNo, QStringLiteral("S-3"));
        QCOMPARE(d.araToplam, 100.0);
        QCOMPARE(d.indirim, 10.0);
        QCOMPARE(d.kdv, 15.0);
        QCOMPARE(d.not_, QStringLiteral("kapıda"));
        // "satirlar" is taken instead of "items", and its "x" is skipped, so two lines remain, the
        // second one manual by its line id.
        QCOMPARE(d.satirlar.size(), 2);
        QVERIFY(d.satirlar[1].elle);
        // A payment of unknown kind is dropped rather than kept under another kind, so the card
        // payment moves up to index 1.
        QCOMPARE(d.odemeler.size(), 2);
        QCOMPARE(d.odemeler[0], (KasaOdeme{KsOdemeTipi::nakit, 50, 100.0}));
        QCOMPARE(d.odemeler[1].tip, KsOdemeTipi(KsOdemeTipi::kart));
    }

    // A reprint built here says so at the top; a return keeps its kind, so the layout prints the
    // return heading and total.
    void detaydan_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<std::optional<double>>("araToplam");
        QTest::addColumn<std::optional<double>>("indirim");
        QTest::addColumn<std::optional<double>>("paraUstu");
        QTest::newRow("satış")
            << QByteArray(
                   R"({"sale":{"id":3,"tip":"satis","subtotal":100,"discount":10,"tax":15,"total":90,"change":10}})")
            << "satis" << std::optional<double>(100) << std::optional<double>(10)
            << std::optional<double>(10);
        // A subtotal and discount of 0 and a missing change come out as unset. Total and tax are
        // set in both rows, even when the tax is 0.
        QTest::newRow("iade, ara toplam 0")
            << QByteArray(R"({"sale":{"id":4,"type":"refund","subtotal":0,"discount":0,"tax":0,"total":25}})")
            << "iade" << std::optional<double>() << std::optional<double>() << std::optional<double>();
    }
    void detaydan() {
        QFETCH(QByteArray, veri);
        QFETCH(QString, tur);
        QFETCH(std::optional<double>, araToplam);
        QFETCH(std::optional<double>, indirim);
        QFETCH(std::optional<double>, paraUstu);
        const KasaFisDetayi d = KasaFisDetayi::json(gecmisJsonu(veri));
        const KasaFis f = ksYenidenBasimFisi(d);
        QCOMPARE(f.tur, tur);
        QCOMPARE(f.baslik, QStringLiteral("Zelpa Market"));
        QCOMPARE(f.ustSatirlar, QStringList{QStringLiteral("*** YENİDEN BASIM ***")});
        QCOMPARE(f.araToplam, araToplam);
        QCOMPARE(f.indirim, indirim);
        QCOMPARE(f.paraUstu, paraUstu);
        QCOMPARE(f.toplam, std::optional<double>(d.satir.toplam));
        QCOMPARE(f.kdvToplam, std::optional<double>(d.kdv));
        QCOMPARE(f.altSatirlar, QStringList{QStringLiteral("Mali değeri yoktur.")});
    }

    void detaydanKalemVeOdemeler() {
        const KasaFisDetayi d = KasaFisDetayi::json(gecmisJsonu(R"({
            "sale":{"id":3,"sale_no":"S-3","created_at":"2026-03-01 10:00:00","kullanici_adi":"Ece","total":60},
            "lines":[{"product_id":1,"name":"Süt","quantity":2,"unit":"Adet","price":20,"total":40},
                     {"line_id":2,"quantity":1,"price":20,"total":20}],
            "payments":[{"type":"nakit","amount":60,"received":100},{"type":"yemek_karti","amount":0}]})"));
        const KasaFis f = ksYenidenBasimFisi(d);
        QCOMPARE(f.fisNo, QStringLiteral("S-3"));
        QCOMPARE(f.tarih, QStringLiteral("2026-03-01 10:00:00"));
        QCOMPARE(f.kasiyer, QStringLiteral("Ece"));
        QVERIFY(f.kasa.isEmpty());
        QCOMPARE(f.kalemler,
                 (QList<KasaFisKalemi>{{"Süt", 2, "Adet", 20, 40}, {"Elle satış", 1, "Adet", 20, 20}}));
        // A payment of 0 is kept, and a received sum that was not sent stays unset instead of
        // becoming 0. The payment codes turn into their Turkish labels.
        QCOMPARE(f.odemeler, (QList<KasaFisOdemesi>{{"Nakit", 60, 100.0}, {"Yemek Kartı", 0, std::nullopt}}));
        QVERIFY(f.bilgiler.isEmpty());
        QVERIFY(f.kdvDokumu.isEmpty());
        // The reprint leaves the paper width and the cut and auto-print choices unset.
        QVERIFY(!f.kagitMm && !f.kes && !f.otomatikYazdir);
    }
};

} // namespace tst_kasa_gecmis_kayitlari

#include "tests/destek/test_kaydi.h"
// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would not be linked in.
QTEST_GUILESS_MAIN(tst_kasa_gecmis_kayitlari::TstKasaGecmisKayitlari)
#include "tst_kasa_gecmis_kayitlari.moc"
