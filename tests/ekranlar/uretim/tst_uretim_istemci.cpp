// The production client against the scripted server: the records' defaults and clamps, the
// rights, the list replies, the product search that sends nothing below two characters, the
// query's omissions and page reset, and every write with its path, body keys and request id.
#include "app/ekranlar/uretim/ur_hata.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_uretim_istemci {

namespace {

// Ends in a slash, so that the short names used below can be appended directly.
const QString kApi = QStringLiteral("/api/mobile/uretim/");

// The client refers to auth.client and its callback writes to reddedilen, so both are declared
// before it and outlive it. The callback holds this, so an Ortam must stay where it was built.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    // Collects the rights the client reports as refused, in the form "uretim.bom_manage".
    QStringList reddedilen;
    UrIstemci istemci{*auth.client, [this](const QString &y) {
                          reddedilen << y;
                      }};

    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
    // Scripts a successful GET reply. The argument is the data part of the envelope, not the whole
    // reply body.
    void veri(const char *alt, const Json &data) { sunucu.zarfYanitla("GET", yol(alt), 200, true, {}, data); }
};

} // namespace

using Yazma = std::function<QCoro::Task<UrYazmaSonucu>(const UrIstemci &, const QString &)>;

} // namespace tst_uretim_istemci

// The macro specialises a template of the global namespace and so has to stand outside the test's
// own, which is closed above and opened again below. QFETCH needs the type known to carry a Yazma
// in a data column.
Q_DECLARE_METATYPE(tst_uretim_istemci::Yazma)

namespace tst_uretim_istemci {

// A slot that talks to the server builds its own Ortam, so scripted replies, request counts and
// refused rights do not carry over from one test or data row to the next.
class TstUretimIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void receteVeEmirVarsayilanlari() {
        Ortam o;
        // The first row holds values that need a default and lacks others: version 0, a blank
        // status, no output quantity or unit. The second gives its id and quantity as text. The
        // number 7 and the text "x" stand for broken rows.
        o.veri("receteler",
               Json{{"rows", Json::array({{{"id", 1}, {"version", 0}, {"status", " "}, {"urun_birim", "kg"}},
                                          {{"id", "2"},
                                           {"version", 3},
                                           {"output_quantity", "2.5"},
                                           {"output_unit", "adet"},
                                           {"status", "active"}},
                                          7,
                                          "x"})},
                    {"total", "12"},
                    {"sayac", {{"draft", 3.9}, {"active", "4"}, {"passive", true}}}});
        const UrReceteListesi l = bekle(o.istemci.receteler({}));
        QCOMPARE(l.satirlar.size(), 2); // non-object rows are skipped
        const UrRecete &a = l.satirlar[0];
        // Version 0 is raised to 1, the blank status becomes "draft", the missing quantity becomes
        // 1, and the missing output unit is taken from the product's unit, "kg".
        QCOMPARE(a.versiyon, 1);
        QCOMPARE(a.durum, QStringLiteral("draft"));
        QCOMPARE(a.ciktiMiktar, 1.0);
        QCOMPARE(a.ciktiBirim, QStringLiteral("kg"));
        QCOMPARE(l.satirlar[1].id, 2);
        QCOMPARE(l.satirlar[1].ciktiMiktar, 2.5);
        QCOMPARE(l.satirlar[1].ciktiBirim, QStringLiteral("adet"));
        // The total is the server's figure, 12, read from text. It is not the number of rows in
        // this reply, which is 2.
        QCOMPARE(l.toplam, 12);
        // Counts are cut, not rounded: 3.9 gives 3. Numeric text is accepted, but a boolean is not
        // a count, so true gives 0 and not 1.
        QCOMPARE(l.sayac.value(QStringLiteral("draft")), 3);
        QCOMPARE(l.sayac.value(QStringLiteral("active")), 4);
        QCOMPARE(l.sayac.value(QStringLiteral("passive")), 0);
        // The first page with no filter sends no query at all.
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());

        // "rows" as an object: its object values.
        o.veri("emirler", Json{{"rows",
                                {{"a", {{"id", 5}, {"priority", 0}, {"status", ""}, {"urun_birim", "lt"}}},
                                 {"b", {{"id", 6}, {"priority", "3"}, {"status", "completed"}}},
                                 {"c", "yok"}}}});
        const UrEmirListesi e = bekle(o.istemci.emirler({}));
        // The entry "c" holds text instead of an object and is skipped, as in the array form.
        QCOMPARE(e.satirlar.size(), 2);
        // Priority 0 is replaced by the default 2, while "3" in the second row is read from text
        // and kept.
        QCOMPARE(e.satirlar[0].oncelik, 2);
        QCOMPARE(e.satirlar[0].durum, QStringLiteral("draft"));
        QCOMPARE(e.satirlar[0].birim, QStringLiteral("lt"));
        // An order whose status was empty becomes a draft and so counts as open; a completed one
        // does not.
        QVERIFY(e.satirlar[0].acik());
        QCOMPARE(e.satirlar[1].oncelik, 3);
        QVERIFY(!e.satirlar[1].acik());
    }

    void ozetVeYetki_data() {
        QTest::addColumn<Json>("yetki");
        QTest::addColumn<QStringList>("olanlar");
        // The text "1" grants a right as the number 1 does; 0 refuses it.
        QTest::newRow("metin 1 ve sayı 0")
            << Json{{"bom_manage", "1"}, {"order_manage", 0}} << QStringList{QStringLiteral("receteYonet")};
        // The expected names follow the order of the haklar array in the test, not that of the
        // keys here: order_execute comes before order_release in the data, yet emirSerbest before
        // emirYurut in the result.
        QTest::newRow("true, 1 ve 1.0")
            << Json{{"bom_activate", true}, {"order_execute", 1}, {"order_release", 1.0}}
            << QStringList{QStringLiteral("receteAktif"), QStringLiteral("emirSerbest"),
                           QStringLiteral("emirYurut")};
        // The reader is strict: the texts "true" and "evet" and the number 2 grant nothing,
        // although a loose conversion would take them for true.
        QTest::newRow("true metni ve evet sayılmaz")
            << Json{{"order_reverse", "true"}, {"bom_manage", "evet"}, {"order_manage", 2}} << QStringList{};
        // The null Json tells the test to leave the "yetki" key out altogether, and no right may
        // follow from that.
        QTest::newRow("yetki yok") << Json() << QStringList{};
    }
    void ozetVeYetki() {
        QFETCH(Json, yetki);
        Ortam o;
        // The draft count is left out, the product count is text, the late orders are a list and
        // the priorities are an empty object. The checks at the end cover how these are read.
        Json veri{{"recete",
                   {{"durum", {{"active", 4}}}, {"recetel_urun", "9"}, {"son", Json::array({{{"id", 1}}})}}},
                  {"emir", {{"acik", 7}, {"geciken", Json::array({{{"id", 1}}, {{"id", 2}}})}}},
                  {"oncelikler", Json::object()}};
        if (!yetki.is_null())
            veri["yetki"] = yetki;
        o.veri("ozet", veri);
        const UrOzet z = bekle(o.istemci.ozet());
        const UrYetki &y = z.yetki;
        QStringList olanlar;
        // Pairs each right with its name, so that a failing comparison shows which rights differ
        // and not merely that one does.
        const std::pair<const char *, bool> haklar[] = {
            {"receteYonet", y.receteYonet()}, {"receteAktif", y.receteAktif()},
            {"emirYonet", y.emirYonet()},     {"emirSerbest", y.emirSerbest()},
            {"emirYurut", y.emirYurut()},     {"emirGeriAl", y.emirGeriAl()}};
        for (const auto &[ad, var] : haklar)
            if (var)
                olanlar << QString::fromLatin1(ad);
        QTEST(olanlar, "olanlar");
        // "draft" was not sent, so it reads as 0.
        QCOMPARE(z.receteDurum.value(QStringLiteral("draft")), 0);
        QCOMPARE(z.receteliUrun, 9);
        QCOMPARE(z.acikEmir, 7);
        QCOMPARE(z.geciken.size(), 2);
        // An empty priority object counts as none given, and the built-in labels take its place.
        QCOMPARE(z.oncelikler, urVarsayilanOncelikler());
    }

    // Checks which right opens which target status. The rights are read straight from JSON, so no
    // server is needed.
    void gecisHakki() {
        UrYetki y = UrYetki::json(Json{{"order_release", true}});
        QVERIFY(y.gecis(QStringLiteral("released")) && y.gecis(QStringLiteral("ready")));
        // The right to release an order covers neither starting it nor putting it on hold for
        // material.
        QVERIFY(!y.gecis(QStringLiteral("in_progress")) && !y.gecis(QStringLiteral("material_waiting")));
        y = UrYetki::json(Json{{"order_execute", true}});
        for (const char *h : {"in_progress", "paused", "quality_control", "completed"})
            QVERIFY(y.gecis(QString::fromLatin1(h)));
        // Cancelling is not part of carrying out an order; it takes order_manage, as the next line
        // shows.
        QVERIFY(!y.gecis(QStringLiteral("cancelled")));
        QVERIFY(UrYetki::json(Json{{"order_manage", true}}).gecis(QStringLiteral("cancelled")));
    }

    void oncelikEtiketleri() {
        Ortam o;
        // One label has blanks around it, and one key is not a number.
        o.veri("ozet", Json{{"oncelikler", {{"5", " Kritik "}, {"x", "Sıfır"}}}});
        const UrOzet z = bekle(o.istemci.ozet());
        // Labels are trimmed, and the key "x" becomes 0 instead of dropping its entry. The labels
        // sent replace the built-in ones and are not merged with them: two were sent and two come
        // back.
        QCOMPARE(z.oncelikler,
                 (QMap<int, QString>{{5, QStringLiteral("Kritik")}, {0, QStringLiteral("Sıfır")}}));
    }

    void receteDetayi() {
        Ortam o;
        // The three items differ in "kart_var": missing, 0 and false. The warnings come in four
        // shapes, and the total cost is an empty text.
        o.veri(
            "recete",
            Json{
                {"bom", {{"id", 4}, {"notes", " not "}, {"urun_birim_maliyet", "12.5"}}},
                {"kalemler",
                 Json::array(
                     {{{"component_stock_card_id", 8}, {"kart_birim", "kg"}},
                      {{"component_stock_card_id", 9}, {"kart_var", 0}, {"unit", "gr"}, {"is_optional", "1"}},
                      {{"kart_var", false}}})},
                {"versiyonlar", Json::array({{{"id", 3}}, {{"id", 4}}})},
                {"agac",
                 {{"maliyet", {{"toplam", ""}, {"birim", "4,5"}, {"gider_birim", 2}}},
                  {"uyarilar",
                   Json::array({{{"mesaj", " a "}}, {{"message", "b"}}, {{"z", "c"}}, " d "})}}}});
        const UrReceteDetay d = bekle(o.istemci.recete(4));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("id")), QStringLiteral("4"));
        // Notes lose their outer blanks, and the unit cost is read from the text "12.5".
        QCOMPARE(d.notlar, QStringLiteral("not"));
        QCOMPARE(d.urunBirimMaliyet, 12.5);
        QCOMPARE(d.kalemler.size(), 3);
        // A missing "kart_var" means that the card exists; it takes an explicit 0 or false to say
        // otherwise.
        QVERIFY(d.kalemler[0].kartVar);
        // The item has no unit of its own, so the card's unit is used. The next item brings its
        // own, "gr".
        QCOMPARE(d.kalemler[0].birim, QStringLiteral("kg"));
        QVERIFY(!d.kalemler[1].kartVar);
        QVERIFY(d.kalemler[1].opsiyonel);
        QCOMPARE(d.kalemler[1].birim, QStringLiteral("gr"));
        QVERIFY(!d.kalemler[2].kartVar);
        QCOMPARE(d.versiyonlar.size(), 2);
        QVERIFY(d.agac);
        // The tree has neither an "ok" key nor an error text, and that counts as success.
        QVERIFY(d.agac->basarili());
        // An empty text gives no value, not 0, so an unknown cost can be told from a cost of
        // nothing.
        QVERIFY(!d.agac->toplam);
        QVERIFY(!d.agac->birim); // "4,5" is no number to this reader
        QCOMPARE(d.agac->giderBirim, std::optional<double>(2));
        // The text is found under "mesaj", under "message", under another key such as "z", or as a
        // plain string. The order is kept and blanks are trimmed: " a " becomes "a".
        QCOMPARE(d.agac->uyarilar, (QList<QString>{"a", "b", "c", "d"}));
    }

    // Success is the absence of a sign of failure. An error text is enough to fail the tree even
    // without "ok": false, and it may stand under "hata" or "message".
    void agacBasarisi_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<bool>("basarili");
        QTest::newRow("ok yok") << Json{{"miktar", 2}} << true;
        QTest::newRow("ok false") << Json{{"ok", false}} << false;
        QTest::newRow("hata dolu") << Json{{"hata", "Reçete yok"}} << false;
        QTest::newRow("message ile") << Json{{"message", "Döngü"}} << false;
    }
    void agacBasarisi() {
        QFETCH(Json, veri);
        Ortam o;
        o.veri("ihtiyac", veri);
        // The quantity must go out with a dot, "2.5", and the flag as the word "true", whatever
        // the scripted reply holds.
        const UrAgac a = bekle(o.istemci.ihtiyac(11, true, 2.5));
        QTEST(a.basarili(), "basarili");
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri(QStringLiteral("kart_id")), QStringLiteral("11"));
        QCOMPARE(i.sorguDegeri(QStringLiteral("miktar")), QStringLiteral("2.5"));
        QCOMPARE(i.sorguDegeri(QStringLiteral("stok_dus")), QStringLiteral("true"));
    }

    void emirDetayi() {
        Ortam o;
        o.veri("emir",
               Json{{"emir", {{"id", 3}, {"bom_name", "R"}}},
                    {"gecisler", Json::array({" paused ", "", 4})},
                    {"kontrol", {{"durum", "eksik"}, {"satirlar", Json::array({{{"kart_ad", "Un"}}})}}},
                    {"kayitlar", Json::array({{{"id", 1}}})}});
        const UrEmirDetay d = bekle(o.istemci.emir(3));
        QCOMPARE(d.emir.id, 3);
        // ham is the "emir" object itself, not the whole reply, so its keys are found at the top
        // level.
        QCOMPARE(QString::fromStdString(d.ham.value("bom_name", "")), QStringLiteral("R"));
        // Allowed transitions are trimmed, empty ones are dropped and a number is turned into
        // text: three entries give two.
        QCOMPARE(d.gecisler, (QList<QString>{"paused", "4"}));
        // The check's status and rows sit one level down, inside "kontrol", and are lifted into
        // the record's own fields.
        QCOMPARE(d.kontrolDurum, QStringLiteral("eksik"));
        QCOMPARE(d.kontrolSatirlari.size(), 1);
        QCOMPARE(d.kayitlar.size(), 1);
    }

    void aktifRecete() {
        Ortam o;
        // The server's filter is not trusted alone: the row of another product is passed over.
        o.veri("receteler",
               Json{{"rows", Json::array({{{"id", 1}, {"stock_card_id", 99}, {"status", "active"}},
                                          {{"id", 2}, {"stock_card_id", 7}, {"status", "active"}}})}});
        const std::optional<UrRecete> r = bekle(o.istemci.aktifRecete(7));
        // Row 1 comes first and is active but belongs to product 99, so taking the first row would
        // give the wrong recipe.
        QVERIFY(r);
        QCOMPARE(r->id, 2);
        // Both filters still go to the server; the check on the client comes on top of them.
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.sorguDegeri(QStringLiteral("kart_id")), QStringLiteral("7"));
        QCOMPARE(i.sorguDegeri(QStringLiteral("durum")), QStringLiteral("active"));
        // The script still answers with the same two rows and neither is for product 8, so the
        // result is empty and not some other product's recipe.
        QVERIFY(!bekle(o.istemci.aktifRecete(8)));
    }

    void kartAra() {
        Ortam o;
        o.veri(
            "kart-ara",
            Json{{"items",
                  Json::array(
                      {{{"id", 5}, {"ad", " Un "}, {"aktif_recete_id", "3"}, {"mevcut_miktar", "1.5"}}})}});
        // " a " is three characters long but one after trimming. The length is judged on the
        // trimmed text, so the list comes back empty without a request.
        QVERIFY(bekle(o.istemci.kartAra(QStringLiteral(" a "))).isEmpty());
        // Counted without a path, so a request sent elsewhere would show as well.
        QCOMPARE(o.sunucu.istekSayisi(), 0);
        // Two characters after trimming is the shortest search that is sent, and it goes out
        // trimmed as "ab".
        const QList<UrKart> k = bekle(o.istemci.kartAra(QStringLiteral(" ab ")));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("ab"));
        QCOMPARE(k.size(), 1);
        QCOMPARE(k[0].ad, QStringLiteral("Un"));
        // The recipe id and the stock arrive as text and are read as the numbers 3 and 1.5.
        QCOMPARE(k[0].aktifReceteId, 3);
        QCOMPARE(k[0].mevcut, 1.5);
    }

    void depolar() {
        Ortam o;
        o.veri("depolar",
               Json{{"items", Json::array({{{"id", "2"}, {"ad", "Ana"}}, "x"})}, {"varsayilan", 2}});
        // The id "2" is read from text, so it matches the default depot 2, sent as a number. The
        // entry "x" is no object and gives no option.
        const UrDepolar d = bekle(o.istemci.depolar());
        QCOMPARE(d.secenekler, (QList<std::pair<qint64, QString>>{{2, QStringLiteral("Ana")}}));
        QCOMPARE(d.varsayilan, 2);
    }

    void sorgu() {
        // Page 0 is the first page and the search text is blank, so nothing is left to send.
        const UrSorgu bos{.durum = {}, .q = QStringLiteral("  "), .sayfa = 0};
        QVERIFY(bos.sorgu().isEmpty());
        const UrSorgu s{.durum = QStringLiteral("draft"), .q = QStringLiteral(" un "), .sayfa = 3};
        // The pairs are compared as a list, so their order counts too: status, search text, page.
        QCOMPARE(s.sorgu(),
                 (QList<std::pair<QString, QString>>{{"durum", "draft"}, {"q", "un"}, {"sayfa", "3"}}));
        // An empty optional keeps the old value. The page is not passed on here, so it falls back
        // to 0; otherwise a new search could open on page 3 of a shorter list.
        const UrSorgu k = s.kopya(std::nullopt, QStringLiteral("şeker"));
        QCOMPARE(k.sayfa, 0);
        QCOMPARE(k.durum, QStringLiteral("draft"));
        QCOMPARE(k.q, QStringLiteral("şeker"));
        // With just the page given, the search text is kept with its blanks: trimming happens when
        // the query is built, not in the record.
        QCOMPARE(s.kopya(std::nullopt, std::nullopt, 4).q, QStringLiteral(" un "));
        QVERIFY(s == UrSorgu(s));
        // Equal queries must hash alike, or one used as a key in a QHash or QSet could not be
        // found again.
        QCOMPARE(qHash(s), qHash(UrSorgu(s)));
        QVERIFY(!(s == k));
    }

    void yazmalar_data() {
        // The path has a column of its own because two rows write to the same one, emir-olustur,
        // and row names should differ.
        QTest::addColumn<QString>("yol");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<Yazma>("yazma");
        // Gives each lambda the exact type of the column. A test row checks the type of what is
        // streamed into it, and a bare lambda would not match Yazma.
        const auto y = [](auto f) {
            return Yazma(f);
        };
        // The body is the caller's own JSON and has to arrive unchanged.
        QTest::newRow("recete-kaydet")
            << "recete-kaydet" << Json{{"stock_card_id", 3}, {"name", "R"}}
            << y([](const UrIstemci &c, const QString &k) {
                   return c.receteKaydet(Json{{"stock_card_id", 3}, {"name", "R"}}, k);
               });
        QTest::newRow("recete-sil") << "recete-sil" << Json{{"id", 4}}
                                    << y([](const UrIstemci &c, const QString &k) {
                                           return c.receteSil(4, k);
                                       });
        QTest::newRow("recete-durum") << "recete-durum" << Json{{"id", 4}, {"durum", "active"}}
                                      << y([](const UrIstemci &c, const QString &k) {
                                             return c.receteDurum(4, QStringLiteral("active"), k);
                                         });
        QTest::newRow("recete-versiyon")
            << "recete-versiyon" << Json{{"id", 4}}
            << y([](const UrIstemci &c, const QString &k) { return c.receteVersiyon(4, k); });
        // Depot 0 means none chosen: both depot keys are left out of the body instead of being
        // sent as 0. The note " acil " is trimmed.
        QTest::newRow("emir-olustur, depolar varsayılan")
            << "emir-olustur"
            << Json{{"kart_id", 7}, {"miktar", 2.5}, {"alt_emir", false}, {"oncelik", 3}, {"not", "acil"}}
            << y([](const UrIstemci &c, const QString &k) {
                   return c.emirOlustur(
                       UrIstemci::emirOlusturGovdesi(7, 2.5, false, 3, 0, 0, QStringLiteral(" acil ")), k);
               });
        // With depots given, their keys stand before "not". The quantity 1 is passed as a double
        // and written as 1.0, so the expected body says 1.0 as well. An empty note is still sent,
        // as "".
        QTest::newRow("emir-olustur, iki depo")
            << "emir-olustur"
            << Json{{"kart_id", 7}, {"miktar", 1.0},        {"alt_emir", true}, {"oncelik", 2},
                    {"depo_id", 4}, {"malzeme_depo_id", 5}, {"not", ""}}
            << y([](const UrIstemci &c, const QString &k) {
                   return c.emirOlustur(UrIstemci::emirOlusturGovdesi(7, 1, true, 2, 4, 5, {}), k);
               });
        QTest::newRow("emir-durum") << "emir-durum" << Json{{"id", 9}, {"hedef", "in_progress"}}
                                    << y([](const UrIstemci &c, const QString &k) {
                                           return c.emirDurum(9, QStringLiteral("in_progress"), k);
                                       });
        // Unlike a depot, a faulty quantity of 0 is sent, as 0.0. The large quantity goes out
        // without grouping, 1250.5.
        QTest::newRow("emir-uretim-kaydi")
            << "emir-uretim-kaydi" << Json{{"id", 9}, {"saglam", 1250.5}, {"hatali", 0.0}, {"not", "n"}}
            << y([](const UrIstemci &c, const QString &k) {
                   return c.uretimKaydi(UrIstemci::uretimKaydiGovdesi(9, 1250.5, 0, QStringLiteral("n ")), k);
               });
        // The record's id is sent as "kayit_id", not "id", and the note is present although the
        // caller gave none.
        QTest::newRow("kayit-geri-al")
            << "kayit-geri-al" << Json{{"kayit_id", 21}, {"not", ""}}
            << y([](const UrIstemci &c, const QString &k) { return c.kayitGeriAl(21, k); });
        QTest::newRow("emir-sil") << "emir-sil" << Json{{"id", 9}}
                                  << y([](const UrIstemci &c, const QString &k) { return c.emirSil(9, k); });
        QTest::newRow("emir-kontrol")
            << "emir-kontrol" << Json{{"id", 9}}
            << y([](const UrIstemci &c, const QString &k) { return c.emirKontrol(9, k); });
    }
    void yazmalar() {
        QFETCH(QString, yol);
        QFETCH(Json, govde);
        QFETCH(Yazma, yazma);
        Ortam o;
        o.sunucu.zarfYanitla("POST", kApi + yol, 200, true, QStringLiteral(" Tamam "), Json{{"id", 1}});
        // The id is made by the caller, so that the header can be compared with a known value at
        // the end.
        const QString kimlik = modulIslemIdUret();
        const UrYazmaSonucu s = bekle(yazma(o.istemci, kimlik));
        // The envelope's message is handed on without its outer blanks, and its data as it came.
        QCOMPARE(s.mesaj, QStringLiteral("Tamam"));
        QCOMPARE(s.veri, (Json{{"id", 1}}));
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yontem, QByteArray("POST"));
        QCOMPARE(i.yol, kApi + yol);
        // Comparing the written text is stricter than comparing the values: it tells 1 from 1.0
        // and notices keys in another order.
        QCOMPARE(i.json().dump(), govde.dump()); // keys in order
        QCOMPARE(QString::fromLatin1(i.baslik("X-Istek-Kimligi")), kimlik);
    }

    void yazmaHatalari() {
        Ortam o;
        // The connection is dropped without an answer, so the client cannot know whether the
        // server has recorded the production.
        o.sunucu.yanitla("POST", o.yol("emir-uretim-kaydi"), Yanit::dusur());
        const auto belirsiz =
            istisna<UrHata>(bekle(hatasi(o.istemci.uretimKaydi(Json{{"id", 1}}, modulIslemIdUret()))));
        // The error must say that the outcome is open. A caller that took it for a plain refusal
        // might enter the same production twice.
        QVERIFY(belirsiz && belirsiz->belirsiz());
        QCOMPARE(o.sunucu.istekSayisi(), 1); // sent once, never again by the client

        o.sunucu.zarfYanitla("POST", o.yol("recete-sil"), 403, false, QStringLiteral("Yetkiniz yok"),
                             Json{{"yetki", "bom_manage"}});
        // A 403 is a clear answer: the write was refused, so the outcome is not open and the
        // server's text is passed on. The request id is left empty here on purpose.
        const auto red = istisna<UrHata>(bekle(hatasi(o.istemci.receteSil(1, {}))));
        QVERIFY(red && !red->belirsiz());
        QCOMPARE(red->message(), QStringLiteral("Yetkiniz yok"));
        // The right named in the reply is reported with the module's prefix. A single entry also
        // shows that the dropped connection before it was not reported as a missing right.
        QCOMPARE(o.reddedilen, QStringList{QStringLiteral("uretim.bom_manage")});
        // A write without an id of the caller's still carries one.
        QVERIFY(modulIslemIdGecerli(QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi"))));

        // The status is 200 but the envelope says failure. A read has to raise the error with the
        // server's text and not return a summary full of defaults.
        o.sunucu.zarfYanitla("GET", o.yol("ozet"), 200, false, QStringLiteral("Kapalı"));
        const auto okuma = istisna<UrHata>(bekle(hatasi(o.istemci.ozet())));
        QVERIFY(okuma);
        QCOMPARE(okuma->message(), QStringLiteral("Kapalı"));
    }
};

} // namespace tst_uretim_istemci

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_uretim_istemci::TstUretimIstemci)
#include "tst_uretim_istemci.moc"
