// The sales orders' rules without a window or a server: the lenient readers where they differ
// from the other modules' (tracked unless false, flags only when JSON true, "." as the only
// decimal point), the quantity and date texts, the typed-quantity rule, scanning, the save's
// limit with its tolerance and targets, and the return window's check.
#include "app/ekranlar/satis_emri/se_veri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_satis_emri_kurallar {

namespace {

using J = nlohmann::ordered_json;

// Builds a line whose unit is "Paket" and whose product code comes from its id, so the expected
// texts below, such as "en çok 5 Paket" and "KOD-12", depend on these fixed values. The order
// quantity defaults to 10, well above the limits the tests reach, so a tracked line is bounded by
// its prepared and reserved amounts.
SatisEmriKalemi kalem(qint64 id, const char *ad, const char *barkod, double hazirlanan, double rezerve,
                      bool takipli = true, double miktar = 10, double iptal = 0, double iade = 0) {
    SatisEmriKalemi k;
    k.id = id;
    k.urunAdi = QString::fromUtf8(ad);
    k.barkod = QString::fromUtf8(barkod);
    k.urunKodu = QStringLiteral("KOD-") + QString::number(id);
    k.birim = QStringLiteral("Paket");
    k.takipli = takipli;
    k.hazirlanan = hazirlanan;
    k.rezerve = rezerve;
    k.miktar = miktar;
    k.iptal = iptal;
    k.iade = iade;
    return k;
}

} // namespace

class TstSatisEmriKurallar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuyucular() {
        // An id sent as text is still read as a number, and takipli is left out on purpose:
        // absence, like null further down, must leave the line tracked.
        const SatisEmriKalemi eksiz =
            SatisEmriKalemi::json(J{{"id", "7"}, {"miktar", "2,5"}, {"rezerve", "1.5"}});
        QVERIFY(eksiz.takipli);
        QCOMPARE(eksiz.id, 7);
        QCOMPARE(eksiz.miktar, 0.0); // a comma is no decimal point here
        QCOMPARE(eksiz.rezerve, 1.5);
        QVERIFY(SatisEmriKalemi::json(J{{"takipli", nullptr}}).takipli);
        QVERIFY(!SatisEmriKalemi::json(J{{"takipli", false}}).takipli);

        // The last event is a bare 5 instead of an object and still yields an entry, so the list
        // keeps its length of 3. A null quantity stays empty, while the unreadable "abc" becomes
        // 0; the two must not be merged. No order is given, which leaves its id at 0.
        const SatisEmriDetay d = SatisEmriDetay::json(J{
            {"yazabilir", "true"}, {"olaylar", J::array({J{{"miktar", nullptr}}, J{{"miktar", "abc"}}, 5})}});
        QVERIFY(!d.yazabilir);
        QCOMPARE(d.olaylar.size(), 3);
        QVERIFY(!d.olaylar[0].miktar);
        QCOMPARE(d.olaylar[1].miktar, std::optional<double>(0));
        QCOMPARE(d.emir.id, 0);

        const SatisEmriListesi l = SatisEmriListesi::json(
            J{{"sayilar", {{"depo_bekliyor", "3"}, {"hazirlaniyor", 2.9}, {"iptal", "çok"}}},
              {"kesebilir", 1}});
        // Counts are cut to whole numbers, not rounded: "3" gives 3 and 2.9 gives 2, so the sum is
        // 5 and not 6.
        QCOMPARE(l.say({QStringLiteral("depo_bekliyor"), QStringLiteral("hazirlaniyor")}), 5);
        // An unreadable count and a state absent from the answer both add 0.
        QCOMPARE(l.say({QStringLiteral("iptal"), QStringLiteral("faturalandi")}), 0);
        QVERIFY(!l.kesebilir);
    }

    void adet_data() {
        QTest::addColumn<double>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("sıfır") << 0.0 << "0";
        QTest::newRow("tam") << 12.0 << "12";
        QTest::newRow("yarım") << 1.5 << "1,5";
        QTest::newRow("iki hane") << 2.05 << "2,05";
        QTest::newRow("yuvarlanır") << 1.257 << "1,26";
        // Rounding to two decimals comes first and trailing zeros go after: 2.999 becomes 3.00 and
        // is shown as "3", with no comma left behind.
        QTest::newRow("yukarı tama") << 2.999 << "3";
        QTest::newRow("aşağı tama") << 3.001 << "3";
    }
    void adet() {
        QFETCH(double, deger);
        QFETCH(QString, metin);
        QCOMPARE(seAdet(deger), metin);
    }

    void tarih_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("gosterilen");
        QTest::newRow("boşluklu") << "2025-03-07 14:05:33"
                                  << "07.03.2025 14:05";
        // The Z causes no shift to local time; the hour and minute are shown as they stand in the
        // text.
        QTest::newRow("T ve Z") << "2025-03-07T14:05:33Z"
                                << "07.03.2025 14:05";
        // Without a time part the text is returned as it came, not turned into the dotted form.
        QTest::newRow("saatsiz") << "2025-03-07"
                                 << "2025-03-07";
        QTest::newRow("boş") << ""
                             << "";
    }
    void tarih() {
        QFETCH(QString, metin);
        QFETCH(QString, gosterilen);
        QCOMPARE(seTarih(metin), gosterilen);
    }

    void girilenMiktar_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("deger");
        QTest::newRow("virgül") << "4,5" << 4.5;
        QTest::newRow("nokta") << " 5.25 " << 5.25;
        // Once a comma is present the dots are grouping marks, so this is 1234.5; with no comma,
        // as in the row above, the dot is the decimal point. The JSON reader in okuyucular
        // differs: it gives 0 for "2,5".
        QTest::newRow("binlik ayracı") << "1.234,5" << 1234.5;
        QTest::newRow("iki virgül") << "1,2,3" << 0.0;
        QTest::newRow("yazı") << "beş" << 0.0;
        QTest::newRow("boş") << "" << 0.0;
    }
    void girilenMiktar() {
        QFETCH(QString, metin);
        QFETCH(double, deger);
        QCOMPARE(seGirilenMiktar(metin), deger);
    }

    void sinirlar() {
        // A tracked line may be prepared up to what is already prepared plus what is still
        // reserved: 2 + 3 = 5.
        QCOMPARE(kalem(1, "a", "", 2, 3).hazirlikSiniri(), 5.0);
        // An untracked line ignores its reservation of 7 and is limited by the ordered quantity
        // less the cancelled part: 10 - 4 = 6.
        QCOMPARE(kalem(1, "a", "", 0, 7, false, 10, 4).hazirlikSiniri(), 6.0);
        QVERIFY(!kalem(1, "a", "", 3, 0, true, 3, 0, 3).iadeEdilebilir());
    }

    // Scans count up to the limit and say so; lines sharing a code fill one after another.
    void tarama() {
        const QList<SatisEmriKalemi> kalemler{kalem(11, "Mercimek", "869", 4.5, 0.5),
                                              kalem(12, "Pirinç", "870", 0, 1),
                                              kalem(13, "Pirinç B", "870", 0, 1)};
        QHash<qint64, QString> alanlar{
            {11, QStringLiteral("4,5")}, {12, QString()}, {13, QStringLiteral("abc")}};
        // The count starts from the field's text, not from the stored quantity. One more would be
        // 5,5, so the step is cut to the limit of 5.
        SeTarama t = seTara(kalemler, alanlar, QStringLiteral("869"));
        QCOMPARE(t.kalemId, std::optional<qint64>(11));
        QCOMPARE(t.yeniMetin, QStringLiteral("5"));
        QCOMPARE(t.mesaj, QStringLiteral("Mercimek: 5 / 5"));
        // The new text is put back into the map because the next scan counts from what the fields
        // hold.
        alanlar[11] = t.yeniMetin;
        t = seTara(kalemler, alanlar, QStringLiteral("869"));
        QCOMPARE(t.yeniMetin, QString());
        QCOMPARE(t.mesaj, QStringLiteral("Mercimek: üst sınıra ulaşıldı."));

        t = seTara(kalemler, alanlar, QStringLiteral("870"));
        QCOMPARE(t.kalemId, std::optional<qint64>(12));
        alanlar[12] = t.yeniMetin;
        t = seTara(kalemler, alanlar, QStringLiteral("870"));
        QCOMPARE(t.kalemId, std::optional<qint64>(13)); // unreadable text counts 0
        QCOMPARE(t.yeniMetin, QStringLiteral("1"));

        t = seTara(kalemler, alanlar, QStringLiteral("KOD-12"));
        QCOMPARE(t.mesaj, QStringLiteral("Pirinç: üst sınıra ulaşıldı."));
        t = seTara(kalemler, alanlar, QStringLiteral("999"));
        QVERIFY(!t.kalemId);
        QCOMPARE(t.mesaj, QStringLiteral("Bu emirde \"999\" yok."));
    }

    void kayit_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("hata");
        // 5.00004 is over the limit by 0.00004 and passes; 5.0001 is over by 0.0001 and is
        // refused, with the limit in the message shown as plain 5.
        QTest::newRow("pay içinde") << "5.00004"
                                    << "";
        QTest::newRow("sınırda") << "5"
                                 << "";
        QTest::newRow("fazla") << "5.0001"
                               << "Mercimek: en çok 5 Paket hazırlanabilir.";
    }
    // The limit allows 0.00005; the targets are every line's absolute quantity, keyed by its id as
    // text, an empty field sending 0.
    void kayit() {
        QFETCH(QString, metin);
        QFETCH(QString, hata);
        const QList<SatisEmriKalemi> kalemler{kalem(11, "Mercimek", "869", 4.5, 0.5),
                                              kalem(12, "Pirinç", "870", 2, 1)};
        const SeHedefler h = seHedefler(kalemler, {{11, metin}, {12, QString()}});
        QCOMPARE(h.hata.value_or(QString()), hata);
        if (!hata.isEmpty())
            return;
        QCOMPARE(h.hedefler.size(), size_t(2));
        // A whole number typed as "5" must still go out as a JSON float.
        QVERIFY(h.hedefler["11"].is_number_float());
        // An accepted excess is sent as typed, not trimmed to the limit: 5.00004 stays 5.00004.
        QCOMPARE(h.hedefler["11"].get<double>(), seGirilenMiktar(metin));
        QCOMPARE(h.hedefler["12"].get<double>(), 0.0);
    }

    void iade() {
        const QList<SatisEmriKalemi> kalemler{kalem(21, "Yağ", "", 8, 0, true, 8, 0, 0),
                                              kalem(22, "Pirinç", "", 15, 0, true, 15, 0, 12)};
        QCOMPARE(seIadeAdetleri(kalemler, {}).hata,
                 std::optional<QString>(QStringLiteral("İade adedi girin.")));
        QCOMPARE(seIadeAdetleri(kalemler, {{22, QStringLiteral("3,5")}}).hata,
                 std::optional<QString>(QStringLiteral("Pirinç: en çok 3 iade alınabilir.")));
        const SeIadeAdetleri a =
            seIadeAdetleri(kalemler, {{21, QStringLiteral("2")}, {22, QStringLiteral("0")}});
        QVERIFY(!a.hata);
        QCOMPARE(a.adetler.dump(), std::string(R"({"21":2.0})"));
    }
};

} // namespace tst_satis_emri_kurallar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_satis_emri_kurallar::TstSatisEmriKurallar)
#include "tst_satis_emri_kurallar.moc"
