// The lenient readers, the workflow and archive records, the formatters and the client reference.
#include "app/ekranlar/ortak/gl_okuyucular.h"
#include "app/ekranlar/paketleme/pk_arsiv.h"
#include "app/ekranlar/paketleme/pk_bicim.h"
#include "app/ekranlar/paketleme/pk_kayitlar.h"
#include "app/ekranlar/paketleme/pk_paketlenecek.h"
#include "app/ekranlar/paketleme/pk_video.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QtTest>

using namespace tarvix;
using namespace std::chrono_literals;

namespace tst_pk_kayitlar {

namespace {

// Parses the text into a value. This differs from Json("..."), which makes a JSON string holding
// that text; several tests below use the second form on purpose to feed JSON packed inside a
// string.
Json j(const char *metin) {
    return Json::parse(metin);
}

} // namespace

// The tests feed hand-written JSON to the readers and compare the resulting fields, with no server
// or file involved. Their common rule is that odd input does not fail: a value of the wrong type
// falls back, a number out of range is moved to the nearest bound, and an absent field takes a
// default or stays an empty optional where the difference matters.
class TstPkKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okuyucular_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<qint64>("pkI");
        QTest::addColumn<double>("pkD");
        QTest::addColumn<bool>("glB");
        // A decimal comma is understood by the real-number reader only; the whole-number reader
        // gives its fallback, -1, and not 12. With a point, as in the next row, both read it and
        // the whole number is cut to 12.
        QTest::newRow("virgüllü metin") << QByteArray(R"("12,5")") << qint64(-1) << 12.5 << false;
        QTest::newRow("noktalı metin") << QByteArray(R"(" 12.9 ")") << qint64(12) << 12.9 << false;
        QTest::newRow("kesirli sayı") << QByteArray("7.8") << qint64(7) << 7.8 << false;
        QTest::newRow("1") << QByteArray("1") << qint64(1) << 1.0 << true;
        QTest::newRow("\"1\"") << QByteArray(R"("1")") << qint64(1) << 1.0 << true;
        // The flag reader takes true from 1, "1" and "true" in just this spelling. "TRUE" and the
        // number 2 count as false, so it is not a test for nonzero.
        QTest::newRow("\"true\"") << QByteArray(R"("true")") << qint64(-1) << -1.0 << true;
        QTest::newRow("\"TRUE\"") << QByteArray(R"("TRUE")") << qint64(-1) << -1.0 << false;
        QTest::newRow("2") << QByteArray("2") << qint64(2) << 2.0 << false;
        QTest::newRow("null") << QByteArray("null") << qint64(-1) << -1.0 << false;
        QTest::newRow("liste") << QByteArray("[1]") << qint64(-1) << -1.0 << false;
    }
    void okuyucular() {
        QFETCH(QByteArray, deger);
        const Json v = Json::parse(deger.toStdString());
        // The fallback is -1 because no row holds that number, which lets the table tell a
        // fallback from a value that was read, 0 included.
        QTEST(pkI(v, -1), "pkI");
        QTEST(pkD(v, -1), "pkD");
        QTEST(glB(v), "glB");
    }

    void sayacVeListe() {
        // The counter arrives here as a JSON string with JSON inside and is parsed a second time.
        // The zero count and the empty key are dropped, so the result holds only named, positive
        // counts.
        QCOMPARE(sayacOku(Json(R"({"a": 2, "b": 0, "": 3})")), (PkSayac{{QStringLiteral("a"), 2}}));
        // The same reader also takes a plain object, turns the text "4" into 4 and drops the
        // negative count.
        QCOMPARE(sayacOku(j(R"({"x": "4", "y": -1})")), (PkSayac{{QStringLiteral("x"), 4}}));
        // Text that is not a JSON object as a whole gives an empty counter; the valid object after
        // the x is not searched for.
        QVERIFY(sayacOku(Json("x{\"a\":1}")).isEmpty());
        QVERIFY(sayacOku(Json("{bozuk")).isEmpty());
        // Elements that are no objects keep their place as empty objects, so the size and the
        // indexes still match the input list.
        QCOMPARE(pkL(j(R"([{"a":1}, 3, null])")).size(), 3);
        QCOMPARE(pkL(j(R"([{"a":1}, 3])"))[1], Json::object());
        QCOMPARE(pkBn(j(R"({"a": "1"})"), "a"), std::optional<bool>(true));
        // A key that is present but null gives false, while a missing key gives no value. Callers
        // can thus tell "sent as off" from "not sent".
        QCOMPARE(pkBn(j(R"({"a": null})"), "a"), std::optional<bool>(false));
        QCOMPARE(pkBn(j(R"({})"), "a"), std::optional<bool>());
        QCOMPARE(pkS(Json()), QString());
        QCOMPARE(pkS(j("12")), QStringLiteral("12"));
    }

    void tarihOku_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("boşluklu") << " 2026-03-05 09:07:00 "
                                  << "2026-03-05T09:07:00";
        QTest::newRow("T'li") << "2026-03-05T09:07:00"
                              << "2026-03-05T09:07:00";
        // The all-zero date has no valid month or day, so it must come out as no date, as empty or
        // unreadable text does.
        QTest::newRow("sıfır") << "0000-00-00 00:00:00"
                               << "";
        QTest::newRow("boş") << ""
                             << "";
        QTest::newRow("bozuk") << "dün"
                               << "";
    }
    void tarihOku() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        const std::optional<QDateTime> t = glTarihOku(metin);
        // A missing date becomes a null QString, which compares equal to the empty text in the
        // table.
        QCOMPARE(t ? t->toString(Qt::ISODate) : QString(), beklenen);
    }

    // One order with a fault in nearly every field. The third identifier is blank, one is a
    // duplicate and one is a number; the item list ends in something that is no item; and the
    // earlier packing has an empty state.
    void siparis() {
        const Json veri = j(R"({"pazaryeri": " trendyol ", "hediye_paketi": "1", "yurt_disi": 2,
            "tanimlayicilar": ["ABC", " ", "X2", "X2", 55],
            "kalemler": [{"barkod": "B1", "adet": 2}, {"barkod": "B1", "adet": "3"}, {"sku": "S1", "adet": 0},
                         {"adet": -4}, {"adet": "çok"}, 7],
            "durum": {"iptal": true, "etiket": " İptal "},
            "onceki": {"durum": "", "bitis": "x"}})");
        // The second argument is the scanned code. Without its blanks it equals "ABC", which the
        // list already holds, so it adds nothing.
        const PaketlemeSiparis s = PaketlemeSiparis::fromJson(veri, QStringLiteral("  ABC "));
        QCOMPARE(s.pazaryeri, QStringLiteral("trendyol"));
        QVERIFY(s.hediyePaketi);
        // The 2 in yurt_disi is not accepted as true, in line with the flag reader's table.
        QVERIFY(!s.yurtDisi);
        // Blank and repeated entries go, the number becomes text, and the order of first
        // appearance stays.
        QCOMPARE(s.tanimlayicilar, (QStringList{"ABC", "X2", "55"}));
        // The 7 is kept as an empty item, so it still counts as one piece in the total below.
        QCOMPARE(s.kalemler.size(), 6);
        // Amounts with the same key add up, 2 + 3 = 5 for B1. S1 asks for 0 and is raised to 1.
        // Items with neither barcode nor sku have no key and are left out here.
        QCOMPARE(s.gerekliAnahtarlar(), (PkSayac{{QStringLiteral("B1"), 5}, {QStringLiteral("S1"), 1}}));
        // The total also counts the items without a key, each as one piece: -4, unreadable text
        // and no amount at all give 1. It comes to 9, while the keyed counts add up to only 6.
        QCOMPARE(s.gerekliToplam(), qint64(2 + 3 + 1 + 1 + 1 + 1));
        QVERIFY(s.durum.iptal);
        QCOMPARE(s.durum.etiket, QStringLiteral("İptal"));
        // An earlier packing with an empty state counts as none, although it has another field
        // filled in.
        QVERIFY(!s.onceki);
        // With no identifiers in the answer the trimmed scanned code becomes the only one, so the
        // order can still be matched.
        QCOMPARE(PaketlemeSiparis::fromJson(Json::object(), QStringLiteral(" K ")).tanimlayicilar,
                 QStringList{"K"});
        QVERIFY(OncekiPaketleme::oku(j(R"({"durum": "tamamlandi"})"))->tamamlandi());
    }

    void baslatSonucu() {
        const BaslatSonucu a =
            BaslatSonucu::fromJson(Json{{"kayit_id", "9"}, {"urun_dogrulama", "{\"B1\": 2}"}});
        // The id is sent as text, and the counter as a string with JSON inside; both must still be
        // read.
        QCOMPARE(a.kayitId, qint64(9));
        QCOMPARE(a.sayac, (PkSayac{{QStringLiteral("B1"), 2}}));
        const BaslatSonucu b =
            BaslatSonucu::fromJson(j(R"({"sayac": {"A": 1}, "urun_dogrulama": {"B": 1}})"));
        // When both names are present "sayac" wins and the two are not merged, so B does not
        // appear.
        QCOMPARE(b.sayac, (PkSayac{{QStringLiteral("A"), 1}}));
        QVERIFY(!b.zatenTamam);
    }

    void sinirlar_data() {
        QTest::addColumn<QByteArray>("video");
        QTest::addColumn<qint64>("tavan");
        QTest::addColumn<qint64>("parca");
        QTest::addColumn<qint64>("sn");
        // The defaults for an empty object: 2 GiB in total, 1.5 MiB for a part and 900 seconds.
        // The rows after it change one field each, so the other two columns show that these stay
        // untouched.
        QTest::newRow("boş") << QByteArray("{}") << qint64(2147483648LL) << qint64(1572864) << qint64(900);
        // 1 MiB is below the least total and is raised to 16 MiB, 16 * 1048576 = 16777216. A zero
        // total, in the next row, is taken as not given and yields the default instead of this
        // minimum.
        QTest::newRow("tavan_mb 1") << QByteArray(R"({"tavan_mb": 1})") << qint64(16777216) << qint64(1572864)
                                    << qint64(900);
        QTest::newRow("tavan_bayt 0")
            << QByteArray(R"({"tavan_bayt": 0})") << qint64(2147483648LL) << qint64(1572864) << qint64(900);
        // The size in MiB may be text with a decimal comma: 0.5 * 1048576 = 524288.
        QTest::newRow("parca_mb 0,5")
            << QByteArray(R"({"parca_mb": "0,5"})") << qint64(2147483648LL) << qint64(524288) << qint64(900);
        // A part of 100 bytes is raised to the minimum of 256 KiB, 262144 bytes.
        QTest::newRow("parca_bayt 100")
            << QByteArray(R"({"parca_bayt": 100})") << qint64(2147483648LL) << qint64(262144) << qint64(900);
        QTest::newRow("azami_sn 30") << QByteArray(R"({"azami_sn": 30})") << qint64(2147483648LL)
                                     << qint64(1572864) << qint64(60);
        // Minutes are turned into seconds first and then limited: 120 * 60 = 7200 is cut to 3600.
        // At the other end, the row above raises 30 seconds to 60.
        QTest::newRow("max_dk 120") << QByteArray(R"({"max_dk": 120})") << qint64(2147483648LL)
                                    << qint64(1572864) << qint64(3600);
    }
    void sinirlar() {
        QFETCH(QByteArray, video);
        const VideoSinirlari s = VideoSinirlari::fromJson(Json::parse(video.toStdString()));
        QTEST(s.tavanBayt, "tavan");
        QTEST(s.parcaBayt, "parca");
        QTEST(s.azamiSn, "sn");
        // Holds for the empty object too, so the flag does not depend on which limits were sent.
        QVERIFY(s.hazir);
    }

    void ozetVeAyarlar() {
        const PaketlemeOzet o = PaketlemeOzet::fromJson(j(R"({
            "ayarlar": {"video_saklama_gun": 1, "kota_gb": null, "video_kota_gb": 20, "oto_isleme_al": null},
            "video": {}, "kota": {"kullanilan_mb": 3}, "yetki": {"paketle": false}})"));
        // One day of keeping is raised to 3. The quota below falls to "video_kota_gb" because
        // "kota_gb" is null and not a number.
        QCOMPARE(o.ayarlar.videoSaklamaGun, qint64(3));
        QCOMPARE(o.ayarlar.kotaGb, qint64(20));
        // A null flag reads as off, yet tekrarMusteri, absent from the settings, is on. Absent and
        // null must not be treated alike here.
        QVERIFY(!o.ayarlar.otoIslemeAl);
        QVERIFY(o.ayarlar.tekrarMusteri);
        // The use is sent in MB and kept in bytes: 3 * 1048576 = 3145728.
        QCOMPARE(o.sinirlar.kullanimBayt, std::optional<qint64>(3 * 1048576));
        QCOMPARE(PaketlemeAyarlari::fromJson(j(R"({"kota_gb": 900})")).kotaGb, qint64(500));
        // The summary changes only the rights it names: it takes paketle away, while the other two
        // stay as they were.
        const PaketlemeYetki y =
            PaketlemeYetki{.paketle = true, .ayarYaz = true, .videoIzle = true}.ozetle(o);
        QCOMPARE(y, (PaketlemeYetki{false, true, true}));
        QCOMPARE(PaketlemeYetki::kullanicidan(nullptr), PaketlemeYetki{});
        MobileUser u;
        u.granular = true;
        u.permissions = {QStringLiteral("packing.video")};
        // With granular rights on, a user gets just what the permission list grants, here only
        // watching videos.
        QCOMPARE(PaketlemeYetki::kullanicidan(&u), (PaketlemeYetki{.videoIzle = true}));
        // An owner has all three rights whatever the list says. The case after it shows the same
        // for a user without granular rights, whose list still holds only the one entry.
        u.isOwner = true;
        QCOMPARE(PaketlemeYetki::kullanicidan(&u),
                 (PaketlemeYetki{.paketle = true, .ayarYaz = true, .videoIzle = true}));
        u.isOwner = false;
        u.granular = false;
        QCOMPARE(PaketlemeYetki::kullanicidan(&u),
                 (PaketlemeYetki{.paketle = true, .ayarYaz = true, .videoIzle = true}));
        const PaketlemeYetki kendi{.paketle = true, .videoIzle = true};
        // Before a summary has arrived the rights pass through unchanged.
        QCOMPARE(kendi.ozetle(std::nullopt), kendi);
    }

    // A record that mixes two sources of video: the old single file given by its path and the list
    // of numbered ones, sent out of order.
    void arsivKaydi() {
        const PaketlemeKaydi k =
            PaketlemeKaydi::fromJson(j(R"({"id": 4, "kullanici": {"ad": null, "name": " Ece "},
            "sure_sn": " ", "video_path": "/v/ESKI.MP4", "eski_video_boyut": null, "video_boyut": 77,
            "videolar": [{"id": 3, "sira": 3}, {"id": 1, "sira": 1}, {"id": 0, "sira": 0}, {"id": 2, "sira": "2", "durum": "isleniyor"}],
            "sayac": null, "urun_dogrulama_json": {"A": 1}})"));
        QCOMPARE(k.kullanici, QStringLiteral("Ece"));
        // Blank text is no duration, not zero seconds. The video count below was not sent and also
        // stays without a value.
        QVERIFY(!k.sure_sn);
        QVERIFY(!k.video_sayisi);
        QCOMPARE(k.videolar.size(), 4);
        // The old web video takes the first place. Its extension comes from the path in lower
        // case, and its size from "video_boyut", since "eski_video_boyut" is null.
        QVERIFY(k.videolar[0].webDonemi);
        QCOMPARE(k.videolar[0].uzanti, QStringLiteral("mp4"));
        QCOMPARE(k.videolar[0].boyut, qint64(77));
        // The listed videos follow sorted by sira, with the text "2" read as a number. The entry
        // with id 0 does not add a fifth video.
        QCOMPARE((QList<qint64>{k.videolar[1].sira, k.videolar[2].sira, k.videolar[3].sira}),
                 (QList<qint64>{1, 2, 3}));
        // Index 2 is the video whose state is "isleniyor", so it cannot be watched yet. The one at
        // index 1 has no state at all and can.
        QVERIFY(!k.videolar[2].izlenebilir());
        QVERIFY(k.videolar[1].izlenebilir());
        // A null "sayac" lets the reader go on to the second name, "urun_dogrulama_json".
        QCOMPARE(k.sayac, (PkSayac{{QStringLiteral("A"), 1}}));
        const PaketlemeKaydi eski =
            PaketlemeKaydi::fromJson(j(R"({"eski_video": true, "created_at": "2026-01-02 03:04:05"})"));
        QCOMPARE(eski.videolar.size(), 1);
        // The flag "eski_video" alone is enough for one old video; with no path to take an
        // extension from, it is webm.
        QCOMPARE(eski.videolar[0].uzanti, QStringLiteral("webm"));
        QCOMPARE(eski.zaman()->toString(Qt::ISODate), QStringLiteral("2026-01-02T03:04:05"));
        QCOMPARE(PaketlemeKaydi::fromJson(Json("metin")).id, qint64(0));
    }

    void sayfaVeSorgu() {
        // Blank search text is left out of the request, and page 0 and size 0 are both raised to
        // 1. The parameters are compared as a list, so their order is fixed too.
        PkKayitSorgusu q{.ara = QStringLiteral("  "), .sayfa = 0, .adet = 0};
        QCOMPARE(q.parametreler(), (QList<std::pair<QString, QString>>{{"sayfa", "1"}, {"adet", "1"}}));
        q = PkKayitSorgusu{
            .ara = QStringLiteral(" TY1 "), .durum = QStringLiteral("sorunlu"), .videolu = true, .adet = 250};
        // The size is cut to 100 only in what is sent; the query itself keeps 250, as the copyWith
        // check below shows.
        QCOMPARE(
            q.parametreler(),
            (QList<std::pair<QString, QString>>{
                {"ara", "TY1"}, {"durum", "sorunlu"}, {"videolu", "1"}, {"sayfa", "1"}, {"adet", "100"}}));
        QVERIFY(!(q == q.copyWith(2)));
        // An empty text given to copyWith clears the filter, whereas a field that is not given
        // keeps its value. The two cases must stay distinct or a filter could not be removed.
        QCOMPARE(q.copyWith(3, {.durum = QString()}).durum, QString());
        QCOMPARE(q.copyWith(3).adet, qint64(250));

        const PkKayitSorgusu s;
        // "items" is null, so the records come from "kayitlar". With no total sent, the number of
        // records stands in for it, and the page and size are 1 and 25.
        const PkKayitSayfasi a =
            PkKayitSayfasi::fromJson(j(R"({"items": null, "kayitlar": [{"id": 1}, {"id": 2}]})"), s);
        QCOMPARE(a.kayitlar.size(), 2);
        QCOMPARE(a.toplam, qint64(2));
        QCOMPARE(a.sayfa, qint64(1));
        QCOMPARE(a.adet, qint64(25));
        // The sent total of 3 is less than the five records in the answer, so it is raised to 5.
        // Empty objects count as records here.
        const PkKayitSayfasi b = PkKayitSayfasi::fromJson(
            j(R"({"items": [{},{},{},{},{}], "toplam": 3, "sayfa": 0, "adet": 10})"), s);
        QCOMPARE(b.toplam, qint64(5));
        QCOMPARE(b.adet, qint64(10));
        // The record's own video list is empty, so the one next to it in the answer is used; the
        // size is 1 and not 0.
        QCOMPARE(
            kayitNesnesi(j(R"({"kayit": {"id": 5, "videolar": []}, "videolar": [{"id": 9}]})"))["videolar"]
                .size(),
            size_t(1));
    }

    // The formatters run while the table is being built, so bicim() only compares finished texts.
    void bicim_data() {
        QTest::addColumn<QString>("sonuc");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("1023 B") << boyutMetni(1023) << "1023 B";
        // Kilobytes have no decimals: 1536 / 1024 = 1.5 is rounded to 2. Megabytes have one
        // decimal and gigabytes two, with a comma.
        QTest::newRow("1536") << boyutMetni(1536) << "2 KB";
        // The unit is chosen from the byte count before rounding. One byte below 1 MiB is still
        // shown in KB and rounds to 1024; the row for 1 GiB - 1 does the same with MB.
        QTest::newRow("1048575") << boyutMetni(1048575) << "1024 KB";
        QTest::newRow("1 MiB") << boyutMetni(1048576) << "1,0 MB";
        QTest::newRow("1,5 MiB") << boyutMetni(1572864) << "1,5 MB";
        QTest::newRow("1 GiB - 1") << boyutMetni(1073741823) << "1024,0 MB";
        QTest::newRow("1 GiB") << boyutMetni(1073741824) << "1,00 GB";
        QTest::newRow("3 GiB") << boyutMetni(3LL * 1073741824) << "3,00 GB";
        QTest::newRow("59sn") << sureMetni(59) << "59sn";
        QTest::newRow("60sn") << sureMetni(60) << "1dk 0sn";
        // This format has no hours: 3720 / 60 = 62 minutes. kronometre further down does change to
        // hours, from 3600 seconds on.
        QTest::newRow("3720sn") << sureMetni(3720) << "62dk 0sn";
        // A negative duration gets the same dash as a missing one, whereas kronometre shows a
        // negative time as 00:00.
        QTest::newRow("-1sn") << sureMetni(-1) << "—";
        QTest::newRow("süre yok") << sureMetni(std::nullopt) << "—";
        QTest::newRow("kısa zaman") << kisaZaman(QDateTime(QDate(2024, 3, 5), QTime(9, 7))) << "05.03 09:07";
        QTest::newRow("zaman yok") << kisaZaman(std::nullopt) << "—";
        QTest::newRow("gün") << gunMetni(QDate(2024, 3, 5)) << "2024-03-05";
        QTest::newRow("07:05") << kronometre(425s) << "07:05";
        // 3599.9 seconds are cut and not rounded, otherwise the clock would show a full hour too
        // early.
        QTest::newRow("59:59") << kronometre(3599900ms) << "59:59";
        QTest::newRow("1:00:00") << kronometre(3600s) << "1:00:00";
        QTest::newRow("1:02:03") << kronometre(3723s) << "1:02:03";
        QTest::newRow("eksi") << kronometre(-5s) << "00:00";
        // The name is looked up without regard to case, and the shown form has its own spelling,
        // as N11 becoming n11 shows.
        QTest::newRow("TRENDYOL") << pazaryeriAdi(QStringLiteral("TRENDYOL")) << "Trendyol";
        QTest::newRow("N11") << pazaryeriAdi(QStringLiteral("N11")) << "n11";
        QTest::newRow("ptt") << pazaryeriAdi(QStringLiteral("ptt")) << "PTT AVM";
        QTest::newRow("idefix") << pazaryeriAdi(QStringLiteral("idefix")) << "Idefix";
        QTest::newRow("boş pazaryeri") << pazaryeriAdi(QString()) << "—";
    }
    void bicim() {
        QFETCH(QString, sonuc);
        QTEST(sonuc, "beklenen");
    }

    // A to-be-packed order read leniently: numbers from text or reals, flags as the packing
    // readers take them, pictures that are no objects kept as empty addresses.
    void paketlenecek() {
        const Paketlenecek p = Paketlenecek::fromJson(
            Json{{"pazaryeri", "trendyol"},
                 {"siparis_no", 123},
                 {"alici", nullptr},
                 {"paketleme", "devam"},
                 {"kargo_firma", "  Trendyol Express Marketplace "},
                 {"kalem_sayisi", "3"},
                 {"adet_toplam", 4.9},
                 {"tekrar_sayisi", "x"},
                 {"gorseller",
                  Json::array({Json{{"url", " http://g/1.jpg "}, {"baslik", "a"}}, 7, Json{{"adet", 2}}})},
                 {"hediye_paketi", "1"},
                 {"yurt_disi", "true"},
                 {"yurt_disi_ulke", " Almanya "}});
        // A numeric order number becomes text, and a null recipient an empty text.
        QCOMPARE(p.siparisNo, QStringLiteral("123"));
        QCOMPARE(p.alici, QString());
        QVERIFY(p.yarim() && !p.sorunlu());
        // Only the outer blanks go. The closing "Marketplace" stays in the record; leaving it out
        // is the work of pkKargoKisaAdi when the name is shown.
        QCOMPARE(p.kargoFirma, QStringLiteral("Trendyol Express Marketplace"));
        QCOMPARE(p.kalemSayisi, qint64(3));
        // 4.9 is cut to 4 and not rounded. Text that is no number, in the next check, gives 0.
        QCOMPARE(p.adetToplam, qint64(4));
        QCOMPARE(p.tekrarSayisi, qint64(0));
        // The 7 and the object without an address each keep a place, so the list has as many
        // entries as the order has pictures.
        QCOMPARE(p.gorseller, (QStringList{QStringLiteral("http://g/1.jpg"), QString(), QString()}));
        QVERIFY(p.hediyePaketi && p.yurtDisi);
        QCOMPARE(p.yurtDisiUlke, QStringLiteral("Almanya"));

        // The braces around "a" and 1 make a JSON object and not a list, so "ogeler" has the wrong
        // type and yields no rows, while the total and the flag are still read.
        const PaketlenecekListesi l =
            PaketlenecekListesi::fromJson(Json{{"toplam", "5"}, {"ogeler", {{"a", 1}}}, {"tekrar_acik", 1}});
        QCOMPARE(l.toplam, qint64(5));
        QVERIFY(l.ogeler.isEmpty());
        QVERIFY(l.tekrarAcik);
        QCOMPARE(PaketlenecekListesi::fromJson(Json::array()), PaketlenecekListesi{});
    }

    void istemciRef_data() {
        QTest::addColumn<QString>("temel");
        QTest::addColumn<QString>("ek");
        QTest::addColumn<QString>("beklenen");
        // 34 characters from the permitted set: an id of this form passes through unchanged.
        const QString id = QStringLiteral("pk_1_1001_20261227_120304_1_a1b2c3");
        QTest::newRow("kuyruk kimliği") << id << "" << id;
        // Short references are filled with zeros on the right up to 8 characters. In the next row
        // the blank first turns into an underscore, then five zeros are added.
        QTest::newRow("iki harf") << "ab"
                                  << ""
                                  << "ab000000";
        QTest::newRow("boşluklu") << "a b"
                                  << ""
                                  << "a_b00000";
        // 70 characters whose first 13 differ from the rest, so the result shows which end was
        // cut. With the suffix and its underscore taking 7, the last 57 remain: 57 + 7 = 64.
        const QString uzun = QString(70, u'x').replace(0, 13, QStringLiteral("0123456789abc"));
        QTest::newRow("70 + ek") << uzun << "r1beef" << uzun.right(57) + QStringLiteral("_r1beef");
    }
    void istemciRef() {
        QFETCH(QString, temel);
        QFETCH(QString, ek);
        const QString ref = refUret(temel, ek);
        QTEST(ref, "beklenen");
        // Whatever refUret returns must pass the validity test, so the two rules have to be
        // changed together.
        QVERIFY(istemciRefGecerli(ref));
        // Seven characters are one too few. The next text is long enough and fails because of the
        // dot.
        QVERIFY(!istemciRefGecerli(QStringLiteral("abcdefg")));
        QVERIFY(!istemciRefGecerli(QStringLiteral("abc.defgh")));
    }
};

} // namespace tst_pk_kayitlar

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_pk_kayitlar::TstPkKayitlar)
#include "tst_pk_kayitlar.moc"
