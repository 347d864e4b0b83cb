/*
 * Feeds receipts as JSON to KasaFis::json and day-end figures to KasaFis::zRaporu, then checks the
 * fields that come out. The inputs mix Turkish and English keys, nested and flat layouts, numbers
 * written as text, and blank or missing values, so the expectations fix which key wins and what an
 * absent value turns into. Both ways into a Z report fill the same ozet list, whose rows are
 * compared mainly by label and order through etiketler. The tests share no state and can run in
 * any order.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_fis.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_kasa_fis {

namespace {

Json oku(const QByteArray &metin) {
    return Json::parse(metin.toStdString());
}

// Keeps the labels in order and drops the values, so one comparison catches a row that is missing,
// extra or out of place. Values are then checked apart, by index.
QStringList etiketler(const QList<KsEtiketliMetin> &liste) {
    QStringList sonuc;
    for (const auto &[etiket, deger] : liste)
        sonuc << etiket;
    return sonuc;
}

} // namespace

class TstKasaFis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Nested: totals only from "totals" with English keys, lines only from the outer "lines".
    void icIceVeDuz() {
        // The decoys carry their own numbers: 99 inside "receipt" and 77 under the Turkish key
        // inside "totals" must both lose to the subtotal 10. The receipt number does come from
        // "receipt", ahead of the sale_no in "meta", while the date and till name are found only
        // in "meta". The company name is trimmed and becomes the title, and its phone moves to the
        // lines below.
        const KasaFis ic = KasaFis::json(oku(R"({
            "lines": [{"name": "Dış", "qty": 1, "total": 5}],
            "receipt": {"lines": [{"ad": "İç"}], "ara_toplam": 99, "toplam": 99, "fis_no": "R-1"},
            "totals": {"subtotal": 10, "discount": 1, "tax": 1.5, "total": 9, "ara_toplam": 77},
            "company": {"name": " Şişli Market ", "phone": "0212"},
            "meta": {"sale_no": "M-9", "created_at": "2025-03-01", "terminal_name": "Kasa 2"}
        })"));
        QCOMPARE(ic.kalemler.size(), 1);
        QCOMPARE(ic.kalemler[0].ad, QStringLiteral("Dış"));
        QCOMPARE(ic.araToplam, std::optional<double>(10));
        QCOMPARE(ic.indirim, std::optional<double>(1));
        QCOMPARE(ic.kdvToplam, std::optional<double>(1.5));
        QCOMPARE(ic.toplam, std::optional<double>(9));
        QCOMPARE(ic.fisNo, QStringLiteral("R-1"));
        QCOMPARE(ic.tarih, QStringLiteral("2025-03-01"));
        QCOMPARE(ic.kasa, QStringLiteral("Kasa 2"));
        QCOMPARE(ic.baslik, QStringLiteral("Şişli Market"));
        QCOMPARE(ic.ustSatirlar, QStringList{QStringLiteral("0212")});

        // With no outer list, "lines" inside "receipt" is still passed over, but "items" there is
        // accepted, so the one item is y and not x.
        const KasaFis icteSatir =
            KasaFis::json(oku(R"({"receipt": {"lines": [{"ad": "x"}], "items": [{"ad": "y"}]}})"));
        QCOMPARE(icteSatir.kalemler.size(), 1);
        QCOMPARE(icteSatir.kalemler[0].ad, QStringLiteral("y"));

        // In the flat layout both languages sit side by side with different numbers, so each
        // result tells which key was read: ara_toplam 21 beats subtotal 20, kdv 3 beats tax 4, and
        // total 19 beats genel_toplam 18.
        const KasaFis duz = KasaFis::json(oku(R"({
            "subtotal": 20, "ara_toplam": 21, "discount": 2, "kdv": 3, "tax": 4, "total": 19, "genel_toplam": 18,
            "kalemler": [{"urun_adi": "  ", "adet": "2", "unit": "kg", "fiyat": "12,5", "satir_toplam": -1}]
        })"));
        QCOMPARE(duz.araToplam, std::optional<double>(21));
        QCOMPARE(duz.indirim, std::optional<double>(2));
        QCOMPARE(duz.kdvToplam, std::optional<double>(3));
        QCOMPARE(duz.toplam, std::optional<double>(19));
        // A blank name falls back to "Ürün", numbers given as text are read with a decimal comma
        // ("12,5" is 12.5), and a negative line total is kept as it is.
        QCOMPARE(duz.kalemler[0],
                 (KasaFisKalemi{.ad = "Ürün", .miktar = 2, .birim = "kg", .birimFiyat = 12.5, .tutar = -1}));
    }

    // tur runs once for each row here. The rows also vary the key that holds the kind: tur, tip,
    // type and fis_tipi are all read.
    void tur_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("tur");
        QTest::newRow("REFUND büyük harf") << QByteArray(R"({"tur":"REFUND"})") << "iade";
        QTest::newRow("İade") << QByteArray(R"({"tip":"İade"})") << "iade";
        QTest::newRow("day_end") << QByteArray(R"({"type":"day_end"})") << "z";
        QTest::newRow("gun_sonu") << QByteArray(R"({"fis_tipi":"gun_sonu"})") << "z";
        // With a blank in place of the underscore the text is not taken as a day end; like a
        // missing kind, it falls back to "satis".
        QTest::newRow("Gün Sonu boşluklu") << QByteArray(R"({"tur":"Gün Sonu"})") << "satis";
        QTest::newRow("yok") << QByteArray("{}") << "satis";
    }
    void tur() {
        QFETCH(QByteArray, json);
        QFETCH(QString, tur);
        QCOMPARE(KasaFis::json(oku(json)).tur, tur);
    }

    void zBasligi_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("ustSatirlar");
        // Without a title of its own the report is headed "Z RAPORU", and the firm name is not
        // added to the upper lines. In the next row the report has a title, so the firm and "Z
        // RAPORU" both move to those lines.
        QTest::newRow("başlıksız") << QByteArray(R"({"tur":"z","firma":"Şişli Market"})") << "Z RAPORU"
                                   << QStringList{};
        QTest::newRow("kendi başlığı")
            << QByteArray(R"({"tur":"z","firma":"Şişli Market","baslik":"Gün Sonu"})") << "Gün Sonu"
            << QStringList{"Şişli Market", "Z RAPORU"};
        // Title and firm differ only in case, Turkish dotted İ included, so the firm is not
        // printed a second time. The reprint mark comes after "Z RAPORU".
        QTest::newRow("başlık firmayla aynı anahtar")
            << QByteArray(R"({"tur":"z","firma":"ŞİŞLİ MARKET","baslik":"şişli market","yeniden_basim":"1"})")
            << "şişli market" << QStringList{"Z RAPORU", "*** YENİDEN BASIM ***"};
        // Upper lines keep a fixed order: firm, address, tax text, then the extra lines. Each is
        // trimmed, the empty one is dropped and the number 3 becomes text.
        QTest::newRow("satış başlıklı, adres ve ek satırlar")
            << QByteArray(R"({"firma":{"ad":"Firma"},"title":"Başlık","adres":" Cd. 1 ","vergi":"VD",
                             "ust_satirlar":[" ek ", "", 3]})")
            << "Başlık" << QStringList{"Firma", "Cd. 1", "VD", "ek", "3"};
    }
    void zBasligi() {
        QFETCH(QByteArray, json);
        QFETCH(QString, baslik);
        QFETCH(QStringList, ustSatirlar);
        const KasaFis f = KasaFis::json(oku(json));
        QCOMPARE(f.baslik, baslik);
        QCOMPARE(f.ustSatirlar, ustSatirlar);
    }

    void kdvGoster_data() {
        QTest::addColumn<QByteArray>("goster");
        QTest::addColumn<int>("satir");
        QTest::addColumn<bool>("toplamVar");
        // A missing key means the tax is shown. Only an explicit no, here the text "0", hides it,
        // and then the total goes along with the breakdown rows.
        QTest::newRow("anahtar yok") << QByteArray() << 1 << true;
        QTest::newRow("\"0\"") << QByteArray(R"("kdv_goster":"0",)") << 0 << false;
        QTest::newRow("true") << QByteArray(R"("kdv_goster":true,)") << 1 << true;
    }
    void kdvGoster() {
        QFETCH(QByteArray, goster);
        QFETCH(int, satir);
        QFETCH(bool, toplamVar);
        // goster is spliced in as raw JSON and brings its own trailing comma, so the empty
        // fragment of the first row still leaves a valid object.
        const KasaFis f =
            KasaFis::json(oku("{" + goster + R"("kdv_toplam":3,"kdv_dokumu":[{"oran":"20","kdv":3}]})"));
        QCOMPARE(f.kdvDokumu.size(), satir);
        QCOMPARE(f.kdvToplam.has_value(), toplamVar);
        // When the rows are hidden the list is empty and index 0 would be out of range.
        if (satir)
            QCOMPARE(f.kdvDokumu[0], (KsEtiketliTutar{"%20", 3.0}));
    }

    void odemeler() {
        // The alinan of 100 belongs to the whole receipt. It lands on the cash payment, which has
        // no received amount of its own; the card payment stays without one, and the third keeps
        // its own 10.
        const KasaFis f = KasaFis::json(oku(R"({"alinan": 100, "odemeler": [
            {"tip": "cash", "tutar": 80}, {"type": "kart", "amount": 20},
            {"label": " Hediye çeki ", "tutar": "5", "received": 10}, {"tip": "Parçalı", "tutar": 1}]})"));
        QCOMPARE(f.odemeler.size(), 4);
        QCOMPARE(f.odemeler[0], (KasaFisOdemesi{.etiket = "Nakit", .tutar = 80, .alinan = 100.0}));
        QCOMPARE(f.odemeler[1], (KasaFisOdemesi{.etiket = "Kart", .tutar = 20, .alinan = std::nullopt}));
        QCOMPARE(f.odemeler[2], (KasaFisOdemesi{.etiket = "Hediye çeki", .tutar = 5, .alinan = 10.0}));
        QCOMPARE(f.odemeler[3].etiket, QStringLiteral("Karma"));
        // With no payment list, a single payment is built from the receipt's own fields, again
        // reading numbers from text: "12,5" becomes 12.5.
        const KasaFis tek =
            KasaFis::json(oku(R"({"payment_type":"meal","paid_amount":"12,5","alinan":"15"})"));
        QCOMPARE(tek.odemeler,
                 (QList<KasaFisOdemesi>{{.etiket = "Yemek Kartı", .tutar = 12.5, .alinan = 15.0}}));
        // A Z report drops payments from either source, the list as well as the single field.
        QVERIFY(KasaFis::json(oku(R"({"tur":"z","payment_type":"nakit","odemeler":[{"tip":"nakit"}]})"))
                    .odemeler.isEmpty());
    }

    void etiketi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("Kredi Kartı") << "Kredi Kartı"
                                     << "Kart";
        QTest::newRow("Parçalı") << "Parçalı"
                                 << "Karma";
        QTest::newRow("havale/eft") << "HAVALE/EFT"
                                    << "Havale/EFT";
        QTest::newRow("veresiye") << "account"
                                  << "Veresiye";
        // A type that is not recognised is not replaced by a default: its own text is used,
        // trimmed.
        QTest::newRow("bilinmeyen") << "  Çek  "
                                    << "Çek";
    }
    void etiketi() {
        QFETCH(QString, metin);
        QFETCH(QString, etiket);
        QCOMPARE(KsOdemeTipi::etiketi(metin), etiket);
    }

    void kagit_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<int>>("mm");
        // The digits are taken out of the text, so a unit after them does no harm; text without
        // digits gives no width instead of 0.
        QTest::newRow("80mm") << QByteArray(R"({"kagit_mm":"80mm"})") << std::optional<int>(80);
        QTest::newRow("sayı") << QByteArray(R"({"paper_width":58})") << std::optional<int>(58);
        QTest::newRow("rakamsız") << QByteArray(R"({"kagit_mm":"geniş"})") << std::optional<int>();
        QTest::newRow("yok") << QByteArray("{}") << std::optional<int>();
        // 99999999999 is above 2147483647, the largest 32-bit int, and must read as no width, not
        // as a wrapped number.
        QTest::newRow("taşan") << QByteArray(R"({"kagit_mm":"99999999999"})") << std::optional<int>();
    }
    void kagit() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<int>, mm);
        QCOMPARE(KasaFis::json(oku(json)).kagitMm, mm);
    }

    void bayraklarVeBilgiler() {
        // A blank flag counts as absent, so "kes" gives way to "cut_receipt". The number 0 is a
        // real answer: otomatikYazdir holds false, which callers can tell from the empty optional
        // of a receipt that says nothing.
        const KasaFis f = KasaFis::json(oku(R"({"kes":" ","cut_receipt":"true","otomatik_yazdir":0,
            "asil_fis_no":"F-1","cari":{"ad":"Ali"},"onay":"x","change":"2,5","kasa":{"ad":"nesne"},
            "kasa_adi":"Merkez","alt_bilgi":" Teşekkürler ","web":"zelpa.example","alt_satirlar":["son"]})"));
        QCOMPARE(f.kes, std::optional<bool>(true));
        QCOMPARE(f.otomatikYazdir, std::optional<bool>(false));
        QCOMPARE(f.bilgiler, (QList<KsEtiketliMetin>{{"Asıl fiş", "F-1"}, {"Müşteri", "Ali"}}));
        QCOMPARE(f.paraUstu, std::optional<double>(2.5));
        QCOMPARE(f.kasa, QStringLiteral("Merkez")); // an object is no till name
        QCOMPARE(f.altSatirlar, (QStringList{"Teşekkürler", "zelpa.example", "son"}));
        // JSON that is not an object must still give a usable receipt: a sale with its flags
        // unset.
        const KasaFis bos = KasaFis::json(Json("metin"));
        QCOMPARE(bos.kes, std::nullopt);
        QCOMPARE(bos.otomatikYazdir, std::nullopt);
        QCOMPARE(bos.tur, QStringLiteral("satis"));
    }

    void zOzeti() {
        // A ready-made summary is taken as it stands: satis_adedi adds no row to it. Values are
        // trimmed, and an entry with a blank label is dropped.
        const KasaFis hazir = KasaFis::json(
            oku(R"({"tur":"z","satis_adedi":4,"ozet":[{"etiket":"A","deger":" 1 "},{"label":" "}]})"));
        QCOMPARE(hazir.ozet, (QList<KsEtiketliMetin>{{"A", "1"}}));
        // Here the summary is built from single figures. Zero amounts such as indirim, kafe_nakit
        // and devreden_nakit bring no row, nor does the first card entry, whose net and sales are
        // both 0, so "Kart" appears once, from the 450. The market_nakit of 1000 brings no row
        // here either. A user without a name is skipped.
        const KasaFis z = KasaFis::json(oku(R"({"tur":"z","donem":{"baslangic":"2025-03-01 08:00:00"},
            "satis_adedi":"12","brut_satis":1500,"iade_adedi":1,"iade_toplam":50,"indirim":0,"net_satis":1450,
            "kdv":120.5,"odeme_kirilimi":[{"tip":"nakit","net":1000},{"tip":"kart","net":0,"satis":0},
            {"etiket":"Kart","net":450}],"market_nakit":1000,"kafe_nakit":0,"devreden_nakit":0,
            "beklenen_nakit":1000,"sayilan_nakit":990,"fark":-10,"kasadan_alinan":900,
            "kullanicilar":[{"kullanici_adi":"Ayşe","net":1450},{"kullanici_adi":""}],"not":" sayım "})"));
        QCOMPARE(etiketler(z.ozet),
                 (QStringList{"Dönem başı", "Satış adedi", "Brüt satış", "İade (1)", "Net satış",
                              "KDV (dahil)", "Nakit", "Kart", "Beklenen nakit", "Sayılan nakit", "Fark",
                              "Kasadan alınan", "  Ayşe", "Not"}));
        // The indexes follow the label list above, so a row added before them shifts these checks.
        // Dates lose their seconds, counts stay whole and amounts get two decimals with a comma.
        QCOMPARE(z.ozet[0].second, QStringLiteral("01.03.2025 08:00"));
        QCOMPARE(z.ozet[1].second, QStringLiteral("12"));
        QCOMPARE(z.ozet[10].second, QStringLiteral("-10,00"));
        QCOMPARE(z.ozet.last().second, QStringLiteral("sayım"));
        // The figures of a Z report live in ozet alone: the kdv of 120.5 is a row there and does
        // not set kdvToplam.
        QVERIFY(z.kalemler.isEmpty() && !z.toplam && !z.kdvToplam);
    }

    void zRaporu() {
        KasaGunSonu g;
        g.satisAdedi = 3;
        g.iadeAdedi = 0;
        g.netToplam = 300;
        g.nakit = 200;
        g.kart = 100;
        g.kasaAdi = QStringLiteral("Merkez Kasa");
        KasaKapanis k;
        k.zNo = QStringLiteral("Z-4");
        k.beklenenNakit = 200;
        k.sayilanNakit = 200;
        // The closing names no closer and no date, and the till name passed in is empty. The
        // cashier argument, a filled-in date and the till name from the day's figures must take
        // their places.
        const KasaFis f = KasaFis::zRaporu(g, k, QStringLiteral("Ayşe"), QString());
        QCOMPARE(f.tur, QStringLiteral("z"));
        QCOMPARE(f.baslik, QStringLiteral("Z RAPORU"));
        QCOMPARE(f.kasiyer, QStringLiteral("Ayşe"));
        QCOMPARE(f.kasa, QStringLiteral("Merkez Kasa"));
        QVERIFY(QDateTime::fromString(f.tarih, Qt::ISODate).isValid());
        // Some rows stay even at zero: "İade (0)" is listed, and so is "Fark" although expected
        // and counted cash are both 200.
        QCOMPARE(etiketler(f.ozet),
                 (QStringList{"Satış adedi", "İade (0)", "Net satış", "Nakit", "Kart", "Beklenen nakit",
                              "Sayılan nakit", "Fark", "Kasada bırakılan", "Kasadan alınan"}));
        QCOMPARE(f.altSatirlar, QStringList{QStringLiteral("Mali değeri yoktur.")});
        // The same two objects are filled further and the report is built again, so the earlier
        // figures still hold. The start of the period, the transfer and the café cash now each
        // bring a row the first report lacked.
        g.donemBaslangic = QStringLiteral("2025-03-01 08:00:00");
        g.havale = 5;
        k.kafeNakit = 7;
        k.kapatan = QStringLiteral("Mehmet");
        k.tarih = QStringLiteral("2025-03-01 22:00:00");
        const KasaFis dolu = KasaFis::zRaporu(g, k, QStringLiteral("Ayşe"), QStringLiteral("Kasa 2"));
        QCOMPARE(etiketler(dolu.ozet).mid(0, 8),
                 (QStringList{"Dönem başı", "Satış adedi", "İade (0)", "Net satış", "Nakit", "Kart",
                              "Havale/EFT", "Kafe nakit"}));
        // The order of preference shows here: the closer named in the closing beats the cashier
        // argument, but the till name argument beats the one in the day's figures. A date in the
        // closing is kept unchanged.
        QCOMPARE(dolu.kasiyer, QStringLiteral("Mehmet"));
        QCOMPARE(dolu.kasa, QStringLiteral("Kasa 2"));
        QCOMPARE(dolu.tarih, k.tarih);
    }
};

} // namespace tst_kasa_fis

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_fis::TstKasaFis)
#include "tst_kasa_fis.moc"
