// The Geliver readers, display texts, records and the shipment query as rows: what a missing,
// oddly typed or odd value gives.
#include "app/ekranlar/geliver/geliver_veri.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/geliver/gl_sorgu.h"

#include <QtTest>

using namespace tarvix;

namespace tst_geliver_kayitlari {

namespace {

// Keeps the inline JSON bodies below short. The argument has to be well-formed JSON, since only
// its content is meant to be odd, not its syntax.
Json j(const char *metin) {
    return Json::parse(metin);
}

} // namespace

// Qt Test runs each slot ending in _data first and then calls the slot of the same name once per
// row. QFETCH and QTEST look columns up by their string name, so a column and its use must be
// renamed together.
class TstGeliverKayitlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row holds one raw JSON value and what every reader makes of it. The 7 in column i is
    // the fallback handed to glI, so it means "no whole number here", while 0.0 with dnVar false
    // means the same for the double readers.
    void okuyucular_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("b");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<double>("d");
        QTest::addColumn<bool>("dnVar");
        // With both separators present, the dot groups thousands and the comma starts the
        // decimals: 1.234,56 becomes 1234.56. The next rows show that either one alone is read as
        // the decimal sign.
        QTest::newRow("1.234,56") << QByteArray(R"("1.234,56")") << "1.234,56" << false << qint64(7)
                                  << 1234.56 << true;
        QTest::newRow("1234.56") << QByteArray(R"("1234.56")") << "1234.56" << false << qint64(7) << 1234.56
                                 << true;
        QTest::newRow("1,5") << QByteArray(R"("1,5")") << "1,5" << false << qint64(7) << 1.5 << true;
        QTest::newRow("abc") << QByteArray(R"("abc")") << "abc" << false << qint64(7) << 0.0 << false;
        QTest::newRow(" 42 ") << QByteArray(R"(" 42 ")") << "42" << false << qint64(42) << 42.0 << true;
        // A JSON number is truncated by glI, 3.9 to 3, but the same digits as text in the next row
        // are not a whole number and give the fallback 7.
        QTest::newRow("3.9 sayı") << QByteArray("3.9") << "3.9" << false << qint64(3) << 3.9 << true;
        QTest::newRow("3.9 metin") << QByteArray(R"("3.9")") << "3.9" << false << qint64(7) << 3.9 << true;
        QTest::newRow("True") << QByteArray(R"("True")") << "True" << false << qint64(7) << 0.0 << false;
        // The number 1.0 counts as true and keeps its decimal in the text form. As text, "true" is
        // accepted but "True" is not.
        QTest::newRow("1.0") << QByteArray("1.0") << "1.0" << true << qint64(1) << 1.0 << true;
        QTest::newRow("\"true\"") << QByteArray(R"("true")") << "true" << true << qint64(7) << 0.0 << false;
        QTest::newRow("null") << QByteArray("null") << "" << false << qint64(7) << 0.0 << false;
        QTest::newRow("boş") << QByteArray(R"("")") << "" << false << qint64(7) << 0.0 << false;
    }
    void okuyucular() {
        QFETCH(QByteArray, deger);
        // The row is parsed rather than assigned, so the quotes inside it decide whether the
        // readers see a string or a number.
        const Json v = Json::parse(deger.toStdString());
        QTEST(glS(v), "s");
        QTEST(glB(v), "b");
        QTEST(glI(v, 7), "i");
        QTEST(glD(v), "d");
        // The optional is what tells a missing number from a real zero; glD alone gives 0.0 for
        // both.
        QTEST(glDn(v).has_value(), "dnVar");
    }

    void tarihVeTutar_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("tarihSaat");
        // Without a time in the input no 00:00 is added. Seconds are dropped when there is a time,
        // as the ISO row shows.
        QTest::newRow("gün") << "2024-05-01"
                             << "01.05.2024";
        QTest::newRow("saatli") << "2024-05-01 09:05"
                                << "01.05.2024 09:05";
        QTest::newRow("ISO") << "2024-05-01T09:05:00"
                             << "01.05.2024 09:05";
        // A date that cannot exist is passed through unchanged, like the unreadable text in the
        // last row; only a blank input turns into the dash.
        QTest::newRow("sıfırlar") << "0000-00-00 00:00:00"
                                  << "0000-00-00 00:00:00";
        QTest::newRow("boş") << "  "
                             << "—";
        QTest::newRow("bozuk") << "dün"
                               << "dün";
    }
    void tarihVeTutar() {
        QFETCH(QString, girdi);
        QTEST(glTarihSaat(girdi), "tarihSaat");
    }

    // The rows sit on both sides of each threshold. Units are cut, not rounded: 90 s is 1 minute,
    // 3599 s is 59 minutes and 86399 s is 23 hours. From 86400 s on, the date itself is shown.
    void gorece_data() {
        QTest::addColumn<int>("saniye");
        QTest::addColumn<QString>("metin");
        QTest::newRow("89") << 89 << "az önce";
        QTest::newRow("90") << 90 << "1 dk önce";
        QTest::newRow("3599") << 3599 << "59 dk önce";
        QTest::newRow("3600") << 3600 << "1 saat önce";
        QTest::newRow("86399") << 86399 << "23 saat önce";
        QTest::newRow("86400") << 86400 << "01.05.2024 09:05";
    }
    void gorece() {
        QFETCH(int, saniye);
        // The same moment as the text passed below, so saniye is exactly the age. Passing the
        // current time in keeps the result independent of the clock.
        const QDateTime an(QDate(2024, 5, 1), QTime(9, 5));
        QTEST(glGorece(QStringLiteral("2024-05-01 09:05:00"), an.addSecs(saniye)), "metin");
        QCOMPARE(glGorece(QStringLiteral("olmaz")), QString());
    }

    void tutar() {
        // The currency code is matched without regard to case and surrounding spaces, and both TRY
        // and TL give the lira sign. Other codes are shown in capitals, and leaving the code out
        // means lira.
        QCOMPARE(glTutar(-5, QStringLiteral("try")), QStringLiteral("-5,00 ₺"));
        QCOMPARE(glTutar(1234.5, QStringLiteral("usd")), QStringLiteral("1.234,50 USD"));
        QCOMPARE(glTutar(1234567.891, QStringLiteral(" TL ")), QStringLiteral("1.234.567,89 ₺"));
        QCOMPARE(glTutar(0), QStringLiteral("0,00 ₺"));
    }

    void sorgu_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("grup");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<QString>("parametreler");
        QTest::addColumn<bool>("suzgecli");
        // An unknown group is dropped instead of being sent, page 0 is raised to 1 and the search
        // text is trimmed. The remaining q alone makes the query count as filtered.
        QTest::newRow("bilinmeyen grup") << "grup=xyz&sayfa=0&q=%20abc%20"
                                         << "abc"
                                         << "" << 1 << "q=abc&sayfa=1&adet=30" << true;
        QTest::newRow("yolda 3") << "sayfa=3&grup=yolda"
                                 << ""
                                 << "yolda" << 3 << "grup=yolda&sayfa=3&adet=30" << true;
        // Empty fields are left out of the parameters, while page and page size are sent even for
        // an empty route, and these two do not count as a filter.
        QTest::newRow("boş") << ""
                             << ""
                             << "" << 1 << "sayfa=1&adet=30" << false;
        QTest::newRow("bozuk sayfa") << "sayfa=iki&durum=%20delivered%20"
                                     << ""
                                     << "" << 1 << "durum=delivered&sayfa=1&adet=30" << true;
    }
    void sorgu() {
        QFETCH(QString, rota);
        RotaParametreleri p;
        const QUrlQuery uq(rota);
        // Full decoding turns %20 into a real space before rotadan sees it, so the rows do
        // exercise the trimming.
        for (const auto &[k, v] : uq.queryItems(QUrl::FullyDecoded))
            p.insert(k, v);
        const GlSorgu s = GlSorgu::rotadan(p);
        QTEST(s.q, "q");
        QTEST(s.grup, "grup");
        QTEST(s.sayfa, "sayfa");
        QStringList parcalar;
        // The pairs are joined in the order they come, so the expected strings also fix that
        // order: filters first, then sayfa, then adet.
        for (const auto &[k, v] : s.parametreler())
            parcalar << k + u'=' + v;
        QTEST(parcalar.join(u'&'), "parametreler");
        QTEST(s.suzgecli(), "suzgecli");
        QCOMPARE(s.adet, 30);
    }

    void sorguKopyasi() {
        GlSorgu s;
        s.grup = QStringLiteral("kod");
        s.durum = QStringLiteral("X");
        s.sayfa = 4;
        // Only the fields named in the second argument are replaced; grup and durum carry over
        // from s, and the page is given separately.
        const GlSorgu k = s.kopya(2, {.q = QStringLiteral("ali")});
        QCOMPARE(k.grup, QStringLiteral("kod"));
        QCOMPARE(k.durum, QStringLiteral("X"));
        QCOMPARE(k.q, QStringLiteral("ali"));
        QCOMPARE(k.sayfa, 2);
        QVERIFY(k != s && s.kopya(4) == s);
        // Equal queries must hash equally, or a hash container keyed by them would miss an
        // existing entry.
        QCOMPARE(qHash(s.kopya(4)), qHash(s));
    }

    void sayfaVeSatir() {
        // Of the five entries, the one with an empty provider_id and the bare 5 are dropped,
        // leaving 3. An adet of 0 falls back to 30, and the absent total becomes the number of
        // kept rows.
        const GlSayfa p = GlSayfa::json(j(R"({"satirlar":[{"provider_id":"a"},{"provider_id":""},5,
            {"provider_id":"b","grup_ad":"Özel","status_group":"yolda"},
            {"provider_id":"c","status_code":"Teklif Alındı"}],"adet":0})"));
        QCOMPARE(p.satirlar.size(), 3);
        QCOMPARE(p.adet, 30);
        QCOMPARE(p.toplam, 3);
        // A row without status_group lands in "teklif" and takes that group's built-in name; a
        // grup_ad in the row wins over the built-in one, as the second kept row shows.
        QCOMPARE(p.satirlar[0].grup, QStringLiteral("teklif"));
        QCOMPARE(p.satirlar[0].grupAdi, QStringLiteral("Teklif Alındı"));
        QCOMPARE(p.satirlar[1].grupAdi, QStringLiteral("Özel"));
        // The status code that only repeats the group's name says nothing more.
        QCOMPARE(p.satirlar[2].ayrinti(), QString());
        QVERIFY(!p.satirlar[0].etiketVar());
    }

    void teklif_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<double>("kdv");
        QTest::addColumn<bool>("yeterli");
        // The tax is the difference of the two totals, 120 - 100 = 20. In the next row 120 - 130
        // would be -10, which is held at 0.
        QTest::newRow("kdv hesaplanır")
            << QByteArray(R"({"id":"1","toplam":120,"tutar_kdv_haric":100})") << 20.0 << true;
        QTest::newRow("eksi kdv yok")
            << QByteArray(R"({"id":"1","toplam":120,"tutar_kdv_haric":130})") << 0.0 << true;
        // An empty, null or absent bakiye_yeterli is taken as enough balance; the explicit 0 below
        // is what turns it off.
        QTest::newRow("yeterli boş") << QByteArray(R"({"id":"1","toplam":10,"bakiye_yeterli":""})") << 0.0
                                     << true;
        QTest::newRow("yeterli null")
            << QByteArray(R"({"id":"1","toplam":10,"bakiye_yeterli":null})") << 0.0 << true;
        QTest::newRow("yeterli 0") << QByteArray(R"({"id":"1","toplam":10,"bakiye_yeterli":0})") << 0.0
                                   << false;
    }
    void teklif() {
        QFETCH(QByteArray, govde);
        const GlTeklif t = GlTeklif::json(Json::parse(govde.toStdString()));
        QTEST(t.kdv, "kdv");
        QTEST(t.bakiyeYeterli, "yeterli");
        QCOMPARE(t.para, QStringLiteral("TRY"));
    }

    void teklifSirasi() {
        // The offer with the empty id is dropped although it is the lowest at 1. The rest are
        // ordered by total, 20, 50, 50, with a ahead of c as in the input. The cheapest mark
        // follows the id passed in, so c carries it even though b costs less.
        const QList<GlTeklif> l = GlTeklif::liste(
            j(R"([{"id":"a","toplam":50},{"id":"","toplam":1},{"id":"b","toplam":20},{"id":"c","toplam":50}])"),
            QStringLiteral("c"));
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].id, QStringLiteral("b"));
        QCOMPARE(l[1].id, QStringLiteral("a"));
        QVERIFY(l[2].enUcuz && !l[0].enUcuz);
    }

    void ozet() {
        // A body without groups gets the built-in list, and a balance object without tutar counts
        // as no balance. Permissions are merged: duzenle from the body overrides the given false,
        // while satinAl and ayar keep the values passed in.
        const GlOzet bos = GlOzet::json(j(R"({"bakiye":{"borc":5},"bakiye_yukle_url":"http:\/\/x/balance",
            "yetki":{"duzenle":true}})"),
                                        {.duzenle = false, .satinAl = true, .ayar = false});
        QCOMPARE(bos.gruplar, GlGrup::gomulu());
        QCOMPARE(bos.gruplar.size(), 7);
        QVERIFY(!bos.bakiye);
        QVERIFY(bos.bakiyeYukleUrl.startsWith(QLatin1String("https://")));
        QVERIFY(bos.bakiyeYukleUrl.endsWith(QLatin1String("/balance")));
        QCOMPARE(bos.yetki, (GlYetki{.duzenle = true, .satinAl = true, .ayar = false}));
        // An empty group name falls back to the built-in name for a known code, here yolda, and to
        // the code itself for an unknown one, here ozel. The balance text 1.250,50 goes through
        // the same number reading as above.
        const GlOzet o = GlOzet::json(j(R"({"gruplar":[{"kod":"ozel","ad":""},{"kod":"yolda"}],
            "bakiye":{"tutar":"1.250,50","para":""}})"));
        QCOMPARE(o.gruplar.size(), 2);
        QCOMPARE(o.gruplar[0].ad, QStringLiteral("ozel"));
        QCOMPARE(o.gruplar[1].ad, QStringLiteral("Yolda"));
        QVERIFY(o.bakiye);
        QCOMPARE(o.bakiye->tutar, 1250.5);
        QCOMPARE(o.bakiye->para, QStringLiteral("TRY"));
    }

    void detayVeSatinAlma() {
        // Products may use either title or ad and either adet or quantity. The nameless one is
        // dropped, and counts of 0 and -2 are both raised to 1.
        const GlDetay taslak = GlDetay::json(j(R"({"gonderi":{"provider_id":"g","status_group":"teklif",
            "adres":{"ad":"Ali","adres":"Cad. 1","ilce":"Kadıköy","sehir":"İstanbul","telefon":"05"},
            "urunler":[{"title":"Kupa","adet":0},{"ad":"Tabak","quantity":-2},{"ad":""}],
            "takip_olaylari":[{"tarih":"2024-05-01","status":"A","alt_kod":"B","description":"x"}],
            "ham_durum":{"a":"1","b":"","c":2}}})"));
        QCOMPARE(taslak.adres, QStringLiteral("Ali\nCad. 1\nKadıköy / İstanbul"));
        QCOMPARE(taslak.telefon, QStringLiteral("05"));
        QCOMPARE(taslak.urunler.size(), 2);
        QCOMPARE(taslak.urunler[0].adet, 1);
        QCOMPARE(taslak.urunler[1].adet, 1);
        QCOMPARE(taslak.olaylar[0].kod, QStringLiteral("A / B"));
        // Empty status fields are skipped, and the number 2 is written out as text.
        QCOMPARE(taslak.hamDurum, QStringLiteral("a: 1 · c: 2"));
        QVERIFY(!GlSatinAlmaSonucu::detaydan(taslak));
        // Only the group changes in this copy, which shows that it is the group that decides
        // whether a detail counts as a purchase. The result is marked as verified even with no
        // tracking code or paid amount to report.
        GlDetay yolda = taslak;
        yolda.satir.grup = QStringLiteral("yolda");
        const std::optional<GlSatinAlmaSonucu> s = GlSatinAlmaSonucu::detaydan(yolda);
        QVERIFY(s);
        QVERIFY(s->dogrulandi && s->takipKodu.isEmpty() && !s->odenen);
    }

    void adresEtiketi() {
        QCOMPARE((GlAdres{.id = "1", .ad = "Merkez Depo", .sehir = "İstanbul", .ilce = "Kadıköy"}).etiket(),
                 QStringLiteral("Merkez Depo — İstanbul Kadıköy"));
        // With the name and district empty, neither the dash nor a trailing space may remain.
        QCOMPARE((GlAdres{.id = "1", .ad = "", .sehir = "İstanbul", .ilce = ""}).etiket(),
                 QStringLiteral("İstanbul"));
        // The text "1" is enough to count as set up, and the address with an empty id is dropped.
        // The given token address has no /apitokens path, so the checks below would fail if only
        // its scheme were changed.
        const GlAyarlar a = GlAyarlar::json(
            j(R"({"status":"1","token_url":"http:\/\/x","adresler":[{"id":""},{"id":"a"}]})"));
        QVERIFY(a.kurulu && !a.kayitVar());
        QCOMPARE(a.adresler.size(), 1);
        QVERIFY(a.tokenUrl.startsWith(QLatin1String("https://")) &&
                a.tokenUrl.endsWith(QLatin1String("/apitokens")));
    }
};

} // namespace tst_geliver_kayitlari

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_geliver_kayitlari::TstGeliverKayitlari)
#include "tst_geliver_kayitlari.moc"
