// The quote list's values without a server: the query read from a route and written to the
// server, its copies and equality; the page and chain readers on the server's odd answers; the
// row menu by type, lock and rights; the validity's red; the routes the module answers.
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_liste_denetleyici.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/teklif_rotalari.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

// Lets the rights travel through a QVariant, which the test table in menu_data needs. The macro
// has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(tarvix::TeklifIzinleri)

using namespace tarvix;

namespace tst_teklif_liste {

namespace {

// Uses the application's own route parser, so decoding is tested along with the query:
// "+Ay%C3%A7a+" has to arrive as "Ayça".
RotaParametreleri parametreler(const QString &rota) {
    return RotaParcalari::ayristir(rota).sorgu;
}

// Joins the pairs in the order sorgu() gives them and without percent-encoding, so a row pins the
// order of the parameters as well as their values.
QString sorguMetni(const TeklifSorgusu &s) {
    QStringList l;
    for (const auto &[k, v] : s.sorgu())
        l << k + u'=' + v;
    return l.join(u'&');
}

// Gives a fresh value on each call, so a test can switch off one right in its own copy.
TeklifIzinleri hepsi() {
    return {true, true, true, true, true, true, true};
}

// A disabled entry gets "(kapalı)" after its key, so a single list comparison checks presence,
// order and enabled state together.
QStringList anahtarlar(const QList<TklEylemOgesi> &l) {
    QStringList a;
    for (const TklEylemOgesi &o : l)
        a << o.anahtar + (o.acik ? QString() : QStringLiteral("(kapalı)"));
    return a;
}

} // namespace

// The tests work on plain values: routes and JSON go in, and queries, rows and menu lists come
// out. The controller is used only through static functions, so none is built, and the current day
// is passed in as an argument.
class TstTeklifListe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rotadan_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("sorgu");
        // Type, page and size are written even when the route names none of them.
        QTest::newRow("boş") << "/teklif"
                             << "tur=teklif&sayfa=1&boyut=50";
        // 30 is not an accepted page size and gives 50, while 100 in the next row is kept.
        QTest::newRow("boyut 30") << "/teklif?boyut=30"
                                  << "tur=teklif&sayfa=1&boyut=50";
        QTest::newRow("boyut 100") << "/teklif?boyut=100"
                                   << "tur=teklif&sayfa=1&boyut=100";
        // "durum" is accepted as another name in the route, but the server is sent "durum_kod".
        QTest::newRow("durum") << "/teklif?durum=kazanildi"
                               << "tur=teklif&durum_kod=kazanildi&sayfa=1&boyut=50";
        // With both names present "durum_kod" wins, wherever it stands in the route.
        QTest::newRow("durum_kod önce") << "/teklif?durum_kod=hazir&durum=iptal"
                                        << "tur=teklif&durum_kod=hazir&sayfa=1&boyut=50";
        // A code outside the status table is dropped, so the list opens unfiltered and not empty.
        QTest::newRow("bilinmeyen durum") << "/teklif?durum_kod=yok"
                                          << "tur=teklif&sayfa=1&boyut=50";
        QTest::newRow("sözleşme") << "/teklif?tur=sozlesme"
                                  << "tur=sozlesme&sayfa=1&boyut=50";
        // Matched with its case; anything else falls back to quotes.
        QTest::newRow("büyük harf") << "/teklif?tur=SOZLESME"
                                    << "tur=teklif&sayfa=1&boyut=50";
        // Pages count from 1, so zero, negative numbers and text all lead to the first page.
        QTest::newRow("sayfa 0") << "/teklif?sayfa=0"
                                 << "tur=teklif&sayfa=1&boyut=50";
        QTest::newRow("sayfa -3") << "/teklif?sayfa=-3"
                                  << "tur=teklif&sayfa=1&boyut=50";
        QTest::newRow("sayfa metin") << "/teklif?sayfa=abc"
                                     << "tur=teklif&sayfa=1&boyut=50";
        // Only "1" opens the trash; "true" is ignored and the normal list appears.
        QTest::newRow("çöp true değil") << "/teklif?silinen=true"
                                        << "tur=teklif&sayfa=1&boyut=50";
        QTest::newRow("çöp") << "/teklif?silinen=1"
                             << "tur=teklif&silinen=1&sayfa=1&boyut=50";
        // The search text is trimmed after the plus signs become spaces. The dates pass through
        // unread, so even "x" reaches the server.
        QTest::newRow("hepsi")
            << "/teklif?q=+Ay%C3%A7a+&cari_id=7&hazirlayan_id=9&bas=2026-01-01&bit=x&sayfa=4"
            << "tur=teklif&q=Ayça&cari_id=7&hazirlayan_id=9&bas=2026-01-01&bit=x&sayfa=4&boyut=50";
        // An id that is no number or is 0 means no filter and is left out.
        QTest::newRow("sayı olmayan cari") << "/teklif?cari_id=abc&hazirlayan_id=0"
                                           << "tur=teklif&sayfa=1&boyut=50";
    }
    void rotadan() {
        QFETCH(QString, rota);
        QFETCH(QString, sorgu);
        const TeklifSorgusu s = TeklifSorgusu::rotadan(parametreler(rota));
        QCOMPARE(sorguMetni(s), sorgu);
        // The customer's name is for display only and does not come from the route.
        QVERIFY(s.cariAd.isEmpty());
    }

    void kopyaVeEsitlik() {
        const TeklifSorgusu s =
            TeklifSorgusu::rotadan(parametreler(QStringLiteral("/teklif?sayfa=4&cari_id=3")));
        // Changing a filter goes back to page 1, because page 4 of the old result may not exist in
        // the new one.
        QCOMPARE(s.kopya({.q = QStringLiteral("a")}).sayfa, 1);
        // A page that is named is kept, and the filters not mentioned stay.
        const TeklifSorgusu dort = s.kopya({.sayfa = 4});
        QCOMPARE(dort.sayfa, 4);
        QCOMPARE(dort.cariId, 3);
        // Copies follow the same size rule as routes, so 30 does not get in this way either.
        QCOMPARE(s.kopya({.boyut = 30}).boyut, 50);
        // Page 4 is named again because the copy would otherwise return to page 1 and differ for
        // that reason, not because of the name.
        const TeklifSorgusu ad = s.kopya({.cariAd = QStringLiteral("Şahin Market"), .sayfa = 4});
        QVERIFY(ad == s);
        // Equal queries must hash alike, or a QHash or QSet would not find an entry stored under
        // the other name.
        QCOMPARE(qHash(ad), qHash(s));
        QVERIFY(!(s.kopya({.silinen = true, .sayfa = 4}) == s));
        TeklifSorgusu uc;
        uc.cariId = 3;
        uc.bas = QStringLiteral("2026-01-01");
        uc.bit = QStringLiteral("2026-02-01");
        // The customer and both ends of the date range count one each: 1 + 1 + 1.
        QCOMPARE(uc.ekFiltreSayisi(), 3);
        // The status is not counted among the extra filters.
        QCOMPARE(TeklifSorgusu().kopya({.durumKod = QStringLiteral("hazir")}).ekFiltreSayisi(), 0);
    }

    void liste_data() {
        QTest::addColumn<Json>("cevap");
        QTest::addColumn<QList<qint64>>("idler");
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<int>("toplam");
        QTest::addColumn<int>("boyut");
        // The sum of the status counters, or the total when there are no usable counters.
        QTest::addColumn<int>("sayacToplami");
        // A null "items" is passed over for "kayitlar". The answer gives no total and no size, so
        // the total is the number of rows, 2, and the size is the caller's 25.
        QTest::newRow("items null, kayitlar")
            << Json{{"items", nullptr}, {"kayitlar", {{{"id", 1}}, {{"id", 2}}}}} << QList<qint64>{1, 2} << 1
            << 2 << 25 << 2;
        // The braces matter: {{"id", 5}} is an object, and one more pair around it makes a list
        // holding that object. With both lists present "items" wins.
        QTest::newRow("ikisi de liste") << Json{{"items", {{{"id", 5}}}}, {"kayitlar", {{{"id", 2}}}}}
                                        << QList<qint64>{5} << 1 << 1 << 25 << 1;
        // Rows without a usable id are skipped, while "7" is read as a number. The total stays 40
        // although one row is left, since it covers all pages, and page 0 becomes 1.
        QTest::newRow("id 0 ve metin atlanır") << Json{{"items", {{{"id", 0}}, {{"id", "x"}}, {{"id", "7"}}}},
                                                       {"toplam", 40},
                                                       {"sayfa", 0},
                                                       {"boyut", 100}}
                                               << QList<qint64>{7} << 1 << 40 << 100 << 40;
        // A null total counts as absent, and "sayfa_boyutu" is another name for the size.
        QTest::newRow("toplam null") << Json{{"items", Json::array()},
                                             {"toplam", nullptr},
                                             {"sayfa_boyutu", 50}}
                                     << QList<qint64>{} << 1 << 0 << 50 << 0;
        // The counters may be text: "3" and 2 add up to 5, and the total of 9 is not used for the
        // sum.
        QTest::newRow("sayaç") << Json{{"items", Json::array()},
                                       {"toplam", 9},
                                       {"sayfa", 3},
                                       {"sayac", {{"gonderildi", "3"}, {"hazirlik", 2}}}}
                               << QList<qint64>{} << 3 << 9 << 25 << 5;
        // Wrong types lead to an empty first page and not to an exception.
        QTest::newRow("liste değil") << Json{{"items", "bozuk"}, {"sayac", "x"}} << QList<qint64>{} << 1 << 0
                                     << 25 << 0;
    }
    void liste() {
        QFETCH(Json, cevap);
        QFETCH(QList<qint64>, idler);
        // 25 is the size that was asked for and applies when the answer names none.
        const TeklifListe l = TeklifListe::json(cevap, 25);
        QList<qint64> bulunan;
        for (const TeklifSatiri &s : l.satirlar)
            bulunan << s.id;
        QCOMPARE(bulunan, idler);
        QTEST(l.sayfa, "sayfa");
        QTEST(l.toplam, "toplam");
        QTEST(l.boyut, "boyut");
        QTEST(l.sayacToplami(), "sayacToplami");
    }

    void satir() {
        const Json m{
            {"id", 4},
            {"revizyon", ""},
            {"revizyon_no", 4},
            {"renk", "#abc"},
            {"sonraki", Json::array()},
            {"fatura", {{"id", 12}}},
            {"toplamlar",
             {{"TRY", {{"net", 100}, {"kdv", 20}, {"toplam", 120}}}, {"USD", {{"toplam", "10,5"}}}}}};
        const TeklifSatiri s = TeklifSatiri::json(m);
        QCOMPARE(s.revizyon, 0); // the first key present and not null wins
        // A row without a status code is treated as being in preparation, and its label follows
        // from that.
        QCOMPARE(s.durumKod, QStringLiteral("hazirlik"));
        QCOMPARE(s.durum, tklDurumEtiketi(QStringLiteral("hazirlik")));
        // The short colour doubles its digits, and the alpha part is set to opaque.
        QCOMPARE(s.renk, QRgb(0xFFAABBCC));
        // An empty list from the server is kept as "no next step". The second row below has no
        // "sonraki" and gets the fallback steps.
        QVERIFY(s.sonraki.isEmpty());
        // An invoice id is enough for the row to count as invoiced.
        QVERIFY(s.fatura.faturalandi());
        QCOMPARE(s.gorunenNo(), QStringLiteral("#4"));
        QCOMPARE(s.toplamlar.size(), 2);
        QCOMPARE(s.toplamlar[1].para, QStringLiteral("USD"));
        // Amounts are read leniently, so the Turkish text "10,5" gives 10.5.
        QCOMPARE(s.toplamlar[1].toplam, 10.5);
        QCOMPARE(tklToplamMetni(s.toplamlar[0]), QStringLiteral("120,00 ₺"));

        const TeklifSatiri bos = TeklifSatiri::json(Json{{"id", 5},
                                                         {"revizyon_no", 4},
                                                         {"durum_kod", "hazir"},
                                                         {"renk", "bozuk"},
                                                         {"fatura", nullptr},
                                                         {"fatura_olustur", "evet"},
                                                         {"toplamlar", {{"para", "TRY"}, {"toplam", 5}}}});
        QCOMPARE(bos.revizyon, 4);
        // An unreadable colour falls back to the colour of the row's status.
        QCOMPARE(bos.renk, tklDurumRengi(QStringLiteral("hazir")));
        QCOMPARE(bos.sonraki, tklYedekSonrakiler(QStringLiteral("hazir")));
        QVERIFY(!bos.fatura.faturalandi());
        // Permission to create an invoice is a key of the row itself, so it is read even though
        // "fatura" is null.
        QVERIFY(bos.fatura.olusturulabilir);
        QVERIFY(bos.toplamlar.isEmpty()); // a single totals map is no list
    }

    void zincir() {
        const QList<TeklifRevizyon> l =
            TeklifRevizyon::liste(Json{{"zincir",
                                        {{{"id", 3},
                                          {"revizyon_no", 2},
                                          {"revizyon", 5},
                                          {"no", "A"},
                                          {"teklif_no", "B"},
                                          {"secili", true}},
                                         {{"id", 0}},
                                         {{"id", 9}, {"created_at", "2026-01-02"}, {"silinme", 1}}}},
                                       {"items", {{{"id", 1}}}}});
        // Of the three entries the one with id 0 is dropped. "zincir" is preferred over "items",
        // which would have given one entry.
        QCOMPARE(l.size(), 2);
        // When both names are present, "revizyon_no" wins over "revizyon" and "teklif_no" over
        // "no".
        QCOMPARE(l[0].revizyon, 2);
        QCOMPARE(l[0].no, QStringLiteral("B"));
        QVERIFY(l[0].buBelge);
        QCOMPARE(l[1].tarih, QStringLiteral("2026-01-02"));
        QVERIFY(l[1].silindi);
        // Without "zincir" the reader turns to "items".
        QCOMPARE(TeklifRevizyon::liste(Json{{"items", {{{"id", 1}}}}}).size(), 1);
    }

    void menu_data() {
        QTest::addColumn<Json>("satir");
        QTest::addColumn<TeklifIzinleri>("izinler");
        QTest::addColumn<QStringList>("anahtarlar");
        // The label expected on the first entry; left null where the menu does not start with
        // "ac".
        QTest::addColumn<QString>("ac");
        // Only the view right is on.
        const TeklifIzinleri bakan{true, false, false, false, false, false, false};
        QTest::newRow("açık teklif") << Json{{"id", 1}} << hepsi()
                                     << QStringList{"ac",      "gonder", "pdf",    "zincir",
                                                    "kopyala", "not",    "studyo", "cop"}
                                     << "Düzenle";
        // The lock adds "revizyon", disables the studio entry without hiding it, and turns the
        // first label from edit to view. Sending and the trash stay available.
        QTest::newRow("kilitli teklif")
            << Json{{"id", 1}, {"kilit", true}} << hepsi()
            << QStringList{"ac",  "gonder",         "pdf", "zincir", "revizyon", "kopyala",
                           "not", "studyo(kapalı)", "cop"}
            << "Görüntüle";
        // A contract has no send and no copy entry even with all rights.
        QTest::newRow("sözleşme") << Json{{"id", 1}, {"belge_turu", "sozlesme"}} << hepsi()
                                  << QStringList{"ac", "pdf", "zincir", "not", "studyo", "cop"}
                                  << "Aç (web paneli)";
        // Entries the viewer may not use are left out, but the studio entry stays visible and
        // disabled.
        QTest::newRow("izleyici") << Json{{"id", 1}} << bakan
                                  << QStringList{"ac", "pdf", "zincir", "studyo(kapalı)"} << "Görüntüle";
        // A row in the trash can only be restored or deleted for good; it cannot be opened.
        QTest::newRow("çöpte") << Json{{"id", 1}, {"silindi", true}} << hepsi()
                               << QStringList{"geri", "kalici"} << QString();
        // With neither of those allowed the menu is empty, and menuVar() has to say so.
        QTest::newRow("çöpte, silme yok")
            << Json{{"id", 1}, {"silindi", true}} << bakan << QStringList{} << QString();
    }
    void menu() {
        QFETCH(Json, satir);
        QFETCH(TeklifIzinleri, izinler);
        QFETCH(QString, ac);
        const QList<TklEylemOgesi> l = TeklifListeDenetleyici::menu(TeklifSatiri::json(satir), izinler);
        QTEST(anahtarlar(l), "anahtarlar");
        // The row's cell asks without making the menu, and must say the same.
        QCOMPARE(TeklifListeDenetleyici::menuVar(TeklifSatiri::json(satir), izinler), !l.isEmpty());
        // The guard also protects first(), which must not be called on an empty list.
        if (!ac.isEmpty())
            QCOMPARE(l.first().etiket, ac);
    }

    void durumSecenekleri() {
        const TeklifSatiri s = TeklifSatiri::json(Json{{"id", 1}, {"sonraki", {"onaylandi", "iptal"}}});
        TeklifIzinleri onaysiz = hepsi();
        onaysiz.onayla = false;
        QCOMPARE(TeklifListeDenetleyici::durumSecenekleri(s, hepsi()).size(), 2);
        // Taking away the approval right removes one of the two steps.
        QCOMPARE(TeklifListeDenetleyici::durumSecenekleri(s, onaysiz).size(), 1);
        // A trashed row offers no step, whatever the rights.
        QVERIFY(TeklifListeDenetleyici::durumSecenekleri(
                    TeklifSatiri::json(Json{{"id", 1}, {"silindi", true}}), hepsi())
                    .isEmpty());
        // The badge's arrow asks without making the list: the same answer in every case.
        const TeklifSatiri yalnizOnay = TeklifSatiri::json(Json{{"id", 1}, {"sonraki", {"onaylandi"}}});
        TeklifIzinleri duzenlemesiz = hepsi();
        duzenlemesiz.duzenle = false;
        // Four rows by three sets of rights give twelve cases, including the trashed row and the
        // one with no next step.
        for (const TeklifSatiri &satir :
             {s, yalnizOnay, TeklifSatiri::json(Json{{"id", 1}, {"silindi", true}}),
              TeklifSatiri::json(Json{{"id", 1}, {"sonraki", Json::array()}})})
            for (const TeklifIzinleri &iz : {hepsi(), onaysiz, duzenlemesiz})
                QCOMPARE(TeklifListeDenetleyici::durumDegisebilir(satir, iz),
                         !TeklifListeDenetleyici::durumSecenekleri(satir, iz).isEmpty());
    }

    void gecerlilik_data() {
        QTest::addColumn<QString>("bitis");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("kirmizi");
        // The test's today is 2026-03-10. A quote is still valid on its last day, so the
        // comparison must be strict.
        QTest::newRow("bugün geçerli") << "2026-03-10"
                                       << "urun_teklifi" << false;
        // Only the date part counts; read as a moment, midnight would already have passed.
        QTest::newRow("saatli bugün") << "2026-03-10 00:00:00"
                                      << "urun_teklifi" << false;
        QTest::newRow("dün bitti") << "2026-03-09"
                                   << "urun_teklifi" << true;
        // A past date does not turn a contract red.
        QTest::newRow("sözleşme") << "2026-03-09"
                                  << "sozlesme" << false;
        QTest::newRow("tarih değil") << "yakında"
                                     << "urun_teklifi" << false;
        // As text this sorts before today, but the day does not exist, so it must not be red.
        QTest::newRow("olmayan gün") << "2026-02-30"
                                     << "urun_teklifi" << false;
        QTest::newRow("rakam değil") << "2026-0a-09"
                                     << "urun_teklifi" << false;
        // A number conversion that accepts a sign would read "+3" as March and see yesterday's
        // date. The characters have to be digits.
        QTest::newRow("işaretli ay") << "2026-+3-09"
                                     << "urun_teklifi" << false;
        // Without leading zeros the text does not have the expected form and is not taken for a
        // date.
        QTest::newRow("kısa") << "2026-3-9"
                              << "urun_teklifi" << false;
        QTest::newRow("geçen yıl") << "2025-12-31T23:59:59"
                                   << "urun_teklifi" << true;
    }
    void gecerlilik() {
        QFETCH(QString, bitis);
        QFETCH(QString, tur);
        const TeklifSatiri s = TeklifSatiri::json(
            Json{{"id", 1}, {"gecerlilik_bitis", bitis.toStdString()}, {"belge_turu", tur.toStdString()}});
        // The day is passed in, so the result does not depend on the clock.
        QTEST(TeklifListeDenetleyici::suresiGecti(s, QDate(2026, 3, 10)), "kirmizi");
    }

    // Which routes the module answers itself; the rest keep the resolver's stand-in.
    void rotalar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("cevap");
        QTest::newRow("liste") << "/teklif" << true;
        QTest::newRow("teklifler") << "/teklif/teklifler/" << true;
        // Repeated slashes at the end and the query do not affect the match.
        QTest::newRow("kısa") << "/teklifler//?durum=hazir" << true;
        // Paths are matched with their case.
        QTest::newRow("büyük harf") << "/Teklif/teklifler" << false;
        QTest::newRow("editör") << "/teklif/duzenle/?id=12" << true;
        QTest::newRow("görüntüle") << "/teklif/goster?id=4" << true;
        QTest::newRow("gönder") << "/teklif/gonder?id=5" << true;
        // A bad id does not make the route foreign: the module still answers for text, negative
        // and zero ids.
        QTest::newRow("editör metin id") << "/teklif/duzenle?id=abc" << true;
        QTest::newRow("gönder eksi") << "/teklif/gonder?id=-3" << true;
        QTest::newRow("göster sıfır") << "/teklif/goster?id=0" << true;
        QTest::newRow("sözleşme idsiz") << "/teklif/sozlesme" << true;
        QTest::newRow("sözleşme") << "/teklif/sozlesme?id=5" << true;
        QTest::newRow("sözleşmeler") << "/teklif/sozlesmeler/" << true;
        QTest::newRow("madde kütüphanesi") << "/teklif/madde-kutuphanesi?q=gizlilik" << true;
        QTest::newRow("stüdyo idsiz") << "/teklif/tasarim" << true;
        QTest::newRow("şablonlar") << "/teklif/sablonlar" << true;
        QTest::newRow("gönderim geçmişi") << "/teklif/gonderimler" << true;
        QTest::newRow("raporlar") << "/teklif/raporlar/" << true;
        QTest::newRow("katalog") << "/teklif/katalog?sekme=markalar" << true;
        QTest::newRow("tanımlar") << "/teklif/odeme_plani/" << true;
        QTest::newRow("yeni") << "/teklif/yeni?cari_id=3" << true;
        // Sharing the first letters is not enough; the path segment has to match as a whole.
        QTest::newRow("başka") << "/teklifx" << false;
    }
    void rotalar() {
        QFETCH(QString, rota);
        // The result converts to true when the module has an answer for the route.
        QTEST(bool(teklifEkraniUret(RotaParcalari::ayristir(rota))), "cevap");
        // Checked for refused routes as well: the module does not mark its own result as yerTutucu
        // in either case.
        QVERIFY(!teklifEkraniUret(RotaParcalari::ayristir(rota)).yerTutucu);
    }

    void studyoHedefi() {
        // Without a template id there is nothing to open in the studio, so the target is the
        // template list.
        QCOMPARE(TeklifStudyoKoprusu::hedef(0), QStringLiteral("/teklif/sablonlar"));
        QCOMPARE(TeklifStudyoKoprusu::hedef(7), QStringLiteral("/teklif/tasarim?id=7"));
        // The path comes back without its query and without the slashes at its end, however many
        // there are.
        QCOMPARE(teklifRotaYolu(RotaParcalari::ayristir(QStringLiteral("/teklif/duzenle//?id=12"))),
                 QStringLiteral("/teklif/duzenle"));
    }
};

} // namespace tst_teklif_liste

#include "tests/destek/test_kaydi.h"
// The macro stands outside the namespace and so needs the full class name. The namespace keeps
// this file's helpers and class apart from those of other tests.
QTEST_MAIN(tst_teklif_liste::TstTeklifListe)
#include "tst_teklif_liste.moc"
