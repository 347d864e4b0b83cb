// The warehouse's lenient readers, number and date texts, records and the movement query.
#include "app/ekranlar/depo/depo_hareketi.h"
#include "app/ekranlar/depo/depo_karti.h"
#include "app/ekranlar/depo/depo_lokasyonu.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"

#include <QtTest>

using namespace tarvix;

namespace tst_depo_kayitlari {

namespace {

// Takes raw JSON text so that a missing key, a null and an empty text can be told apart in the
// tests. Malformed text throws, so a typing mistake does not pass as an empty record.
Json kayitOku(const char *metin) {
    return Json::parse(metin);
}

// A reader's result as text, so that one table covers them all; "yok" for none.
QString okunan(const QString &okuyucu, const Json &v) {
    using namespace depo_oku;
    // Keeps "no value" apart from zero in the table: an empty optional becomes "yok" and a real
    // zero becomes "0".
    const auto secimli = [](std::optional<double> d) {
        return d ? QString::number(*d) : QStringLiteral("yok");
    };
    if (okuyucu == u"i")
        return QString::number(i(v));
    if (okuyucu == u"d")
        return QString::number(d(v));
    if (okuyucu == u"s")
        return s(v);
    // Shows just the number of entries kept, which is enough to see what was filtered out.
    if (okuyucu == u"l")
        return QString::number(l(v).size());
    if (okuyucu == u"dn")
        return secimli(dn(v));
    if (okuyucu == u"dnBos")
        return secimli(dnBos(v));
    if (okuyucu == u"metinler")
        return metinler(v).join(u'|');
    // A new reader needs its own branch above; a name without one yields an empty text.
    return {};
}

} // namespace

// These tests call plain functions and fromJson readers with fixed input, so no server or waiting
// is involved. Much of the input is deliberately of the wrong type, because the records must fall
// back to defaults instead of throwing; the tables fix which default each case gets.
class TstDepoKayitlari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuyucular_data() {
        QTest::addColumn<QString>("okuyucu");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("beklenen");
        // Stores the JSON as bytes; it is parsed in okuyucular, so one row stands for one
        // independent read.
        const auto satir = [](const char *ad, const char *okuyucu, const char *json,
                              const QString &beklenen) {
            QTest::newRow(ad) << QString::fromLatin1(okuyucu) << QByteArray(json) << beklenen;
        };
        satir("i sayı", "i", "7", "7");
        satir("i kesirli sayı kesilir", "i", "7.9", "7");
        // Fractions are cut toward zero: -3.7 gives -3, where rounding down would give -4.
        satir("i eksi kesir sıfıra doğru", "i", "-3.7", "-3");
        satir("i metin", "i", "\" 7 \"", "7");
        // Text is stricter than a number: the number 7.9 is cut to 7, but the text "7.0" is no
        // whole number and gives 0. Spaces around a text are allowed, as the row above shows.
        satir("i ondalık metin", "i", "\"7.0\"", "0");
        satir("i boş metin", "i", "\"\"", "0");
        satir("i null", "i", "null", "0");
        // A boolean is not counted as 1; it falls to the default like a list or a null.
        satir("i true", "i", "true", "0");
        satir("i liste", "i", "[1]", "0");
        satir("d metin", "d", "\"2.5\"", "2.5");
        // The decimal sign in incoming text is the point. A comma makes the whole text invalid, so
        // the result is 0 and not 2.
        satir("d virgüllü metin", "d", "\"2,5\"", "0");
        satir("d null", "d", "null", "0");
        satir("s null", "s", "null", "");
        satir("s tam sayı", "s", "12", "12");
        // The number keeps the form it had in the JSON: 12.0 stays "12.0", while the integer in
        // the row above gives "12".
        satir("s ondalıklı tam", "s", "12.0", "12.0");
        satir("s boşluklar kalır", "s", "\" a \"", " a ");
        satir("l nesneler kalır", "l", "[{\"a\":1},{\"b\":2},3,\"x\"]", "2");
        satir("l tek nesne liste değil", "l", "{\"a\":1}", "0");
        // Compare with the dnBos rows below: here an empty text means no value, there it means
        // zero. Null means no value in both.
        satir("dn boş metin", "dn", "\"\"", "yok");
        satir("dn boşluk", "dn", "\"  \"", "yok");
        satir("dn sıfır metni", "dn", "\"0\"", "0");
        satir("dn null", "dn", "null", "yok");
        satir("panel dn boş metin sıfır", "dnBos", "\"\"", "0");
        satir("panel dn null", "dnBos", "null", "yok");
        // Null and the empty text are dropped and the number becomes text, but a single space is
        // not empty and stays as the last entry.
        satir("metinler", "metinler", "[\"A\",null,\"\",3,\" \"]", "A|3| ");
    }
    void okuyucular() {
        QFETCH(QString, okuyucu);
        QFETCH(QByteArray, json);
        QTEST(okunan(okuyucu, Json::parse(json.toStdString())), "beklenen");
    }

    void sayiTr_data() {
        QTest::addColumn<double>("sayi");
        QTest::addColumn<int>("ondalik");
        QTest::addColumn<QString>("metin");
        QTest::newRow("sıfır") << 0.0 << 0 << "0";
        // A negative zero loses its sign, while -0.5 further down keeps it.
        QTest::newRow("eksi sıfır") << -0.0 << 2 << "0,00";
        // Grouping comes after rounding: 999.6 becomes 1000 first and then gets its separator,
        // "1.000".
        QTest::newRow("yukarı yuvarlanır") << 999.6 << 0 << "1.000";
        QTest::newRow("binlik ve kesir") << 1234567.891 << 2 << "1.234.567,89";
        // An exact half goes up to 3; rounding to the nearest even number would give 2.
        QTest::newRow("tam yarım yukarı") << 2.5 << 0 << "3";
        QTest::newRow("dört ondalık") << 12.0 << 4 << "12,0000";
        QTest::newRow("eksi") << -0.5 << 2 << "-0,50";
        QTest::newRow("eksi binlik") << -1234.6 << 0 << "-1.235";
    }
    void sayiTr() {
        QFETCH(double, sayi);
        QFETCH(int, ondalik);
        QTEST(tarvix::sayiTr(sayi, ondalik), "metin");
    }

    void tarihKisa() {
        // The seconds are cut and not rounded: 59 seconds past 09:05 still reads 09:05.
        QCOMPARE(tarvix::tarihKisa(QDateTime(QDate(2026, 1, 1), QTime(9, 5, 59))),
                 QStringLiteral("01.01 09:05"));
        QCOMPARE(tarvix::tarihKisa(std::nullopt), QStringLiteral("—"));
    }

    void islemKimligi() {
        // The pattern fixes a random (version 4) UUID in lower case: a 4 opens the third group and
        // one of 8, 9, a or b opens the fourth.
        static const QRegularExpression kBicim(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        const QString a = depoIslemIdUret();
        QVERIFY2(kBicim.match(a).hasMatch(), qPrintable(a));
        QVERIFY(a != depoIslemIdUret());
    }

    void kartParaBirimiVeBakiye() {
        // A missing or null currency becomes TRY, but an empty text sent by the server is kept
        // empty.
        QCOMPARE(DepoKarti::fromJson(kayitOku("{}")).paraBirimi, QStringLiteral("TRY"));
        QCOMPARE(DepoKarti::fromJson(kayitOku("{\"para_birimi\":null}")).paraBirimi, QStringLiteral("TRY"));
        QCOMPARE(DepoKarti::fromJson(kayitOku("{\"para_birimi\":\"\"}")).paraBirimi, QString());
        const DepoKarti kart =
            DepoKarti::fromJson(kayitOku("{\"depolar\":[{\"depo_id\":2,\"miktar\":5},{\"depo_id\":2,"
                                         "\"miktar\":9},\"x\",{\"depo_id\":\"3\",\"miktar\":\"1.5\"}]}"));
        // The text "x" is skipped, and both entries for warehouse 2 stay in the list.
        QCOMPARE(kart.depolar.size(), 3);
        // With two entries for one warehouse the first one counts: 5, not 9 and not the sum 14.
        QCOMPARE(kart.depodaki(2), 5.0);
        QCOMPARE(kart.depodaki(3), 1.5);
        QCOMPARE(kart.depodaki(4), 0.0);
        // A single object where a list is expected counts as an empty list, so the quantity is 0.
        QCOMPARE(DepoKarti::fromJson(kayitOku("{\"depolar\":{\"depo_id\":2}}")).depodaki(2), 0.0);
    }

    // Pictures: a path goes under the API host; a whole address only when https or the API host.
    void gorselKurali_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<QString>("adres"); // empty: none
        QTest::newRow("null") << QByteArray("null") << "";
        QTest::newRow("boşluk") << QByteArray("\"  \"") << "";
        QTest::newRow("https olduğu gibi")
            << QByteArray("\"https://cdn.example/a.png\"") << "https://cdn.example/a.png";
        // Leading slashes are folded into one. Left alone, "//uploads" would be read as a host
        // name.
        QTest::newRow("iki eğik çizgili yol")
            << QByteArray("\"//uploads/a.jpg\"") << "https://api.tarvix.example/uploads/a.jpg";
        // There is no "://" here, so the value is a folder name that happens to begin with HTTP.
        QTest::newRow("büyük HTTP yol sayılır")
            << QByteArray("\"HTTP/a.jpg\"") << "https://api.tarvix.example/HTTP/a.jpg";
        QTest::newRow("başka konakta düz http alınmaz") << QByteArray("\"http://kotu.example/a.png\"") << "";
        // An address with a user part is refused even over https, although the same host without
        // it is accepted above.
        QTest::newRow("kullanıcılı adres alınmaz") << QByteArray("\"https://ad@cdn.example/a.png\"") << "";
        QTest::newRow("API konağı") << QByteArray("\"https://api.tarvix.example/u/b.png\"")
                                    << "https://api.tarvix.example/u/b.png";
    }
    void gorselKurali() {
        QFETCH(QByteArray, deger);
        QFETCH(QString, adres);
        // The base has a path, /api/mobile, yet the expected addresses start right after the host:
        // pictures hang from the root and not from the API path.
        const QUrl taban(QStringLiteral("https://api.tarvix.example/api/mobile"));
        const std::optional<QUrl> sonuc = depoGorselUrl(Json::parse(deger.toStdString()), taban);
        QCOMPARE(sonuc ? sonuc->toString() : QString(), adres);
    }

    void kartCozumu() {
        // The found flag alone is not enough: the item must be an object, so a list holding one
        // card gives no card.
        QVERIFY(!KartCozumu::fromJson(kayitOku("{\"bulundu\":true,\"item\":[{\"id\":1}]}")).kart);
        QCOMPARE(KartCozumu::fromJson(kayitOku("{\"bulundu\":true,\"item\":{\"id\":4}}")).kart->id, 4);
        // Several matches need both the flag and candidates: one candidate without the flag is not
        // enough, nor is the flag with an empty list.
        QVERIFY(!KartCozumu::fromJson(kayitOku("{\"coklu\":false,\"adaylar\":[{\"id\":1}]}")).coklu());
        QVERIFY(!KartCozumu::fromJson(kayitOku("{\"coklu\":true,\"adaylar\":[]}")).coklu());
        QCOMPARE(KartCozumu::fromJson(kayitOku("{\"coklu\":true,\"adaylar\":[{\"id\":1},{\"id\":2}]}"))
                     .adaylar.size(),
                 2);
        // The flag must be a real boolean; the number 1 does not count as true.
        QVERIFY(!KartCozumu::fromJson(kayitOku("{\"bulundu\":1,\"item\":{\"id\":4}}")).kart);
    }

    void urunKarti() {
        // An empty size text is read as 0, while a missing key stays without a value.
        QCOMPARE(UrunKarti::fromJson(kayitOku("{\"en_cm\":\"\"}")).enCm, std::optional<double>(0));
        QCOMPARE(UrunKarti::fromJson(kayitOku("{}")).enCm, std::nullopt);
        const UrunKartiDetayi detay = UrunKartiDetayi::fromJson(kayitOku(
            "{\"kart\":{\"id\":9,\"ad\":\"Çay\",\"birim_maliyet\":4,\"gorsel\":\"a.png\"},\"yazabilir\":1,"
            "\"secenekler\":{\"markalar\":[\"X\",null,\"\"]}}"));
        QCOMPARE(detay.kart.id, 9);
        // The write right is strict too: 1 instead of true leaves the card read-only.
        QVERIFY(!detay.yazabilir);
        QCOMPARE(detay.markalar, QStringList{QStringLiteral("X")});
        // The card made for a movement takes the name but not the cost of 4 or the picture, so
        // those fields hold their defaults.
        const DepoKarti hk = detay.kart.hareketKarti();
        QCOMPARE(hk.ad, QStringLiteral("Çay"));
        QCOMPARE(hk.birimMaliyet, 0.0);
        QCOMPARE(hk.paraBirimi, QStringLiteral("TRY"));
        QVERIFY(!hk.gorsel);
    }

    void hareketKayitlari() {
        QCOMPARE(DepoHareketi::fromJson(kayitOku("{\"onceki_miktar\":null}")).oncekiMiktar, std::nullopt);
        // An empty text counts as a quantity of 0, whereas the null above gives none. The list's
        // before and after cell depends on this difference.
        QCOMPARE(DepoHareketi::fromJson(kayitOku("{\"onceki_miktar\":\"\"}")).oncekiMiktar,
                 std::optional<double>(0));
        const DepoHareketi h = DepoHareketi::fromJson(kayitOku("{}"));
        QVERIFY(h.anlamEtiket.isEmpty() && h.anlamTon.isEmpty());
        // The message sits beside "data", not inside it, so an empty data object still gives the
        // text together with a blank movement.
        const DepoHareketSonucu sonuc =
            DepoHareketSonucu::fromJson(kayitOku("{\"message\":\"Tamam\",\"data\":{}}"));
        QCOMPARE(sonuc.mesaj, QStringLiteral("Tamam"));
        QVERIFY(sonuc.hareket.kartAd.isEmpty() && sonuc.hareket.miktar == 0);
        // The options arrive as a list instead of an object and are ignored, but the write right
        // beside them is still read.
        const HareketSecenekleri secenek = HareketSecenekleri::fromJson(
            kayitOku("{\"secenekler\":[{\"depolar\":[{\"id\":1}]}],\"yazabilir\":true}"));
        QVERIFY(secenek.depolar.isEmpty() && secenek.kaynaklar.isEmpty());
        QVERIFY(secenek.yazabilir);
        QCOMPARE(FaturaSecenegi::fromJson(kayitOku("{\"cari_id\":null}")).cariId, std::nullopt);
    }

    void sayfaSayisi_data() {
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("sayfalar");
        // An empty list still has one page, so the pager never shows "1 / 0".
        QTest::newRow("boş") << 0LL << 50 << 1;
        QTest::newRow("tam sayfa") << 50LL << 50 << 1;
        QTest::newRow("bir fazla") << 51LL << 50 << 2;
        // A page size of 0 must not lead to a division by zero; the result matches a size of 50,
        // where 101 rows need 3 pages.
        QTest::newRow("adet sıfır") << 101LL << 0 << 3;
    }
    void sayfaSayisi() {
        QFETCH(qint64, toplam);
        QFETCH(int, adet);
        HareketListesi liste;
        liste.toplam = toplam;
        liste.adet = adet;
        QTEST(liste.sayfaSayisi(), "sayfalar");
    }

    void hareketSorgusu() {
        const HareketSorgusu s = HareketSorgusu::rotadan(
            RotaParcalari::ayristir(QStringLiteral("/depo/hareketler?tip=fire&depo_id=3&sayfa=2")).sorgu);
        const QList<std::pair<QString, QString>> beklenen{{QStringLiteral("tip"), QStringLiteral("fire")},
                                                          {QStringLiteral("depo_id"), QStringLiteral("3")},
                                                          {QStringLiteral("sayfa"), QStringLiteral("2")},
                                                          {QStringLiteral("adet"), QStringLiteral("50")}};
        // The order is fixed, since the pairs are sent as they stand here. The page size is filled
        // in although the route had none.
        QCOMPARE(s.sorgu(), beklenen);
        // The type and the warehouse are counted; the page and the page size are no filters.
        QCOMPARE(s.acikFiltre(), 2);
        QCOMPARE(HareketSorgusu().sorgu().size(), 2); // sayfa and adet, always
        HareketSorgusu yalnizDepo;
        yalnizDepo.depoId = 3;
        QCOMPARE(yalnizDepo.acikFiltre(), 1);
        QCOMPARE(yalnizDepo.kopya({.sayfa = 4}).acikFiltre(), 1);
        QCOMPARE(HareketSorgusu().acikFiltre(), 0);
        // A filter change goes back to page 1; only the pager gives a page.
        QCOMPARE(s.kopya({.q = QStringLiteral("çay")}).sayfa, 1);
        // Turning the page keeps the filters, the other half of the rule above.
        QCOMPARE(s.kopya({.sayfa = 3}).tip, QStringLiteral("fire"));
        const HareketSorgusu a = s.kopya({.sayfa = 2});
        QCOMPARE(a, s);
        // Equal queries must hash alike, or a hash container would treat them as different keys.
        // The page is part of equality, as the last check shows.
        QCOMPARE(qHash(a), qHash(s));
        QVERIFY(!(s.kopya({.sayfa = 3}) == s));
    }

    void lokasyon() {
        const DepoLokasyonu l = DepoLokasyonu::json(
            kayitOku("{\"id\":\"4\",\"koridor\":\" A \",\"goz\":2,\"kod\":\"A-2\",\"ad\":\"A-2\"}"));
        QCOMPARE(l.id, 4);
        // Spaces are trimmed, the number 2 is shown as text, and the missing shelf is left out
        // together with its label.
        QCOMPARE(l.parcalar(), QStringLiteral("Koridor A · Göz 2"));
        // The name equals the code here, so it is shown once; a name that differs is added after a
        // dot, as in the last check.
        QCOMPARE(l.etiket(), QStringLiteral("A-2"));
        QCOMPARE(DepoLokasyonu::json(kayitOku("{\"kod\":\"K1\"}")).parcalar(), QString());
        QCOMPARE(DepoLokasyonu::json(kayitOku("{\"kod\":\"K1\",\"ad\":\"Soğuk oda\"}")).etiket(),
                 QStringLiteral("K1 · Soğuk oda"));
    }
};

} // namespace tst_depo_kayitlari

#include "tests/destek/test_kaydi.h"
// No widgets are created, so the variant without a GUI is enough.
QTEST_GUILESS_MAIN(tst_depo_kayitlari::TstDepoKayitlari)
#include "tst_depo_kayitlari.moc"
