// The catalogue screen: its rules (tab, query, prices, the number and order fields, the parent
// choices without the category's own descendants), the windows' start values and bodies, the
// query of each tab, the read-only rights, an overtaken read dropped; then the stand-in: a product
// saved here is found by the editor's picker, a category is refused as its own ancestor, the
// viewer reads without the right and is refused a write.
#include "app/ekranlar/teklif/ek/katalog_ekrani.h"
#include "app/ekranlar/teklif/ek/katalog_pencereleri.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/tkl_katalog_ek.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/kabuk_odasi.h"
#include "tests/destek/tablo_sigar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_katalog_ek {

namespace {

// The full path as the scripted server sees it, with the "/api/mobile" prefix that Ortam gives the
// client as its base. The demo tests call the client directly and so pass "/teklif-ek/katalog"
// without the prefix; a write's path is this one with its action appended, such as "/marka-sil".
const QString kYol = QStringLiteral("/api/mobile/teklif-ek/katalog");

// Takes the right as Json, not bool, so that a test can send the text "true" or the number 1 and
// see that neither grants it. Two entries are odd on purpose: the price is a text with a decimal
// comma, and "Yetim" names a parent, 99, that is not in the list.
Json veri(const Json &ayar) {
    Json v = Json::parse(R"({
      "urunler": [{"id": 1, "baslik": "Raf", "kod": "KT-1", "fiyat": "12,50", "para_birimi": "TRY"}],
      "markalar": [{"id": 3, "baslik": "Anadolu"}],
      "kategoriler": [{"id": 1, "baslik": "Donanım", "ust_id": 0}, {"id": 2, "baslik": "Yazıcılar", "ust_id": 1},
                      {"id": 5, "baslik": "Yetim", "ust_id": 99}]})");
    v["izinler"] = {{"settings", ayar}};
    return v;
}

Json zarf(Json v) {
    return Json{{"success", true}, {"message", "Tamam."}, {"data", std::move(v)}};
}

// Member order matters: auth asks sunucu for its address while being constructed, so the server
// has to come first; destruction runs the other way, ending the session before its server and data
// folder go.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Ortam() {
        // The screen and the windows find their questions through this one object in the
        // container, so a test that sets onay or hata on szSorular(k()) changes what they call.
        // Notices and navigation are silenced here for every test; the confirm and error questions
        // are left for the tests that expect them.
        SzSorular &s = auth.kapsayici.koy(std::make_unique<SzSorular>());
        s.bildirim = [](QWidget *, QString) {
        };
        s.git = [](QString) {
        };
    }
    Kapsayici &k() { return auth.kapsayici; }
};

// Spins the event loop, so replies and coroutines go on while it waits, and gives false after 5
// seconds. Data alone is not enough: a read or a write may still be running beside it.
bool hazir(TeklifKatalogEkrani &e) {
    return QTest::qWaitFor([&] { return e.akis()->veri() && !e.akis()->yukleniyor() && !e.akis()->mesgul(); },
                           5000);
}

// Stands in for the save callback: it finishes at once and sends nothing. The window tests look at
// govde(), the body that would be sent, so they need no scripted answer.
QCoro::Task<QString> bosKayit(Json) {
    co_return QString();
}

// Decoded so that the expected text can be written plainly. QUrlQuery keeps its items in the order
// they were added, so a comparison also fixes "sekme" before "q".
QString sorguMetni(const AlinanIstek &i) {
    return i.sorgu.toString(QUrl::FullyDecoded);
}

} // namespace

// Each test builds its own Ortam or DemoOturumu, so none depends on what another left behind or on
// their order. The rule tests call the katalog functions alone, the window tests read bodies
// without a server, the screen tests run on scripted answers, and the last three run on the demo
// session.
class TstTeklifKatalogEk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kurallar() {
        QCOMPARE(katalog::sekme(QStringLiteral("markalar")), QStringLiteral("markalar"));
        // An unknown or absent tab falls back to the products instead of failing.
        QCOMPARE(katalog::sekme(QStringLiteral("garip")), QStringLiteral("urunler"));
        QCOMPARE(katalog::sekme(std::nullopt), QStringLiteral("urunler"));
        // The sizes count query parameters: "sekme" is always there, "q" joins it only on the
        // products tab and only if text is left after trimming. Hence 2 for "  raf ", 1 for blanks
        // and 1 for the brands.
        QCOMPARE(katalog::sorgu(QStringLiteral("urunler"), QStringLiteral("  raf ")).size(), 2);
        QCOMPARE(katalog::sorgu(QStringLiteral("urunler"), QStringLiteral("   ")).size(), 1);
        QCOMPARE(katalog::sorgu(QStringLiteral("markalar"), QStringLiteral("raf")).size(), 1);
        QCOMPARE(katalog::fiyatMetni(QStringLiteral("EUR"), 1234.5), QStringLiteral("1.234,50 EUR"));
        QCOMPARE(katalog::fiyat(Json("12.50")), 12.5);
        // A stored text with a decimal comma is read with the comma as the decimal mark.
        QCOMPARE(katalog::fiyat(Json("12,50")), 12.5);
        QCOMPARE(katalog::kimlik(Json("7")), qint64(7));
    }

    // Each row gives the typed text, the text sent to the server and the text the field shows once
    // left. A "-" in the middle column means the number is refused; in those rows the field keeps
    // what was typed, so the user can correct it.
    void sayilar_data() {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("gonderilen");
        QTest::addColumn<QString>("ayrilinca");
        QTest::newRow("virgüllü binlik") << "1.234,5"
                                         << "1234.5"
                                         << "1234,5";
        // With no comma, a dot before exactly three digits groups thousands: "1.234" is one
        // thousand two hundred thirty-four, not 1.234.
        QTest::newRow("virgülsüz nokta binliktir") << "1.234"
                                                   << "1234"
                                                   << "1234";
        QTest::newRow("dört ondalık") << "0,1234"
                                      << "0.1234"
                                      << "0,1234";
        // Too many decimals are refused, not rounded; the row above shows that four still pass.
        QTest::newRow("beşinci ondalık") << "0,123456"
                                         << "-"
                                         << "0,123456";
        // Two digits after a dot are no thousands group, and the text could mean 12.5 or 1250, so
        // it is refused rather than guessed.
        QTest::newRow("nokta ve iki rakam sorulur") << "12.50"
                                                    << "-"
                                                    << "12.50";
        // An empty field counts as zero when sent but is not filled in on leaving.
        QTest::newRow("boş") << ""
                             << "0"
                             << "";
        QTest::newRow("okunmaz") << "1,2,3"
                                 << "-"
                                 << "1,2,3";
    }
    void sayilar() {
        QFETCH(QString, yazilan);
        const std::optional<QString> s = katalog::sayiMetni(yazilan, katalog::sayiKurali(false));
        QTEST(s.value_or(QStringLiteral("-")), "gonderilen");
        QTEST(katalog::ayrilinca(yazilan, katalog::sayiKurali(false)), "ayrilinca");
    }

    // The order must be a whole number, yet it is read by value and not by spelling: "2,0" passes
    // as 2 while "2,5" is refused, and "1.000" is a thousand. Since -1000 marks a refusal, no row
    // may use it as a real order.
    void sira_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<qint64>("sonuc"); // -1000: invalid
        QTest::newRow("boş") << "" << qint64(0);
        QTest::newRow("boşluklu") << " 7 " << qint64(7);
        QTest::newRow("eksi") << "-3" << qint64(-3);
        QTest::newRow("ondalık") << "2,5" << qint64(-1000);
        QTest::newRow("sıfır ondalık") << "2,0" << qint64(2);
        QTest::newRow("binlik") << "1.000" << qint64(1000);
        QTest::newRow("harf") << "3a" << qint64(-1000);
    }
    void sira() {
        QFETCH(QString, metin);
        QTEST(katalog::siraOku(metin).value_or(-1000), "sonuc");
    }

    // The parent choices leave out the category and everything under it.
    void ustSecenekleri_data() {
        // The categories form one chain, 1 over 2 over 3, with 4 apart at the top. For id 2 both 2
        // and its child 3 drop out, leaving 0, 1 and 4; 0 is the choice of no parent. A new
        // category has id 0 and no descendants, so it loses nothing.
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QList<qint64>>("olan");
        QTest::newRow("yeni") << qint64(0) << QList<qint64>{0, 1, 2, 3, 4};
        QTest::newRow("kök") << qint64(1) << QList<qint64>{0, 4};
        QTest::newRow("orta") << qint64(2) << QList<qint64>{0, 1, 4};
        QTest::newRow("yaprak") << qint64(3) << QList<qint64>{0, 1, 2, 4};
    }
    void ustSecenekleri() {
        QFETCH(qint64, id);
        const QList<Json> k{
            Json{{"id", 1}, {"baslik", "A"}, {"ust_id", 0}}, Json{{"id", 2}, {"baslik", "B"}, {"ust_id", 1}},
            Json{{"id", 3}, {"baslik", "C"}, {"ust_id", 2}}, Json{{"id", 4}, {"baslik", "D"}, {"ust_id", 0}}};
        // The lists are compared in order, so the top-level choice must come first and the rest
        // must follow in the order given.
        QList<qint64> olan;
        for (const katalog::Secenek &s : katalog::ustSecenekleri(k, id))
            olan << s.first;
        QTEST(olan, "olan");
    }

    // The product window: a new one's start values, a row's unknown currency, category and VAT 0,
    // and the body of the typed numbers; the number check before anything is sent.
    void urunPenceresi() {
        Ortam o;
        SzSorular &s = szSorular(o.k());
        const QList<Json> kat = azL(azAlan(veri(true), "kategoriler"));
        const QList<Json> marka = azL(azAlan(veri(true), "markalar"));
        // No row means a new product; the window then fills in its start values, checked below,
        // before anything is typed.
        TklUrunPenceresi yeni(s, std::nullopt, kat, marka, bosKayit);
        QCOMPARE(yeni.girdi("birim")->metin(), QStringLiteral("Adet"));
        QCOMPARE(yeni.girdi("sira")->metin(), QStringLiteral("0"));
        QCOMPARE(yeni.girdi("fiyat")->metin(), QStringLiteral("0"));
        QCOMPARE(yeni.girdi("kdv_orani")->metin(), QStringLiteral("20"));
        QCOMPARE(yeni.para(), QStringLiteral("TRY"));
        QCOMPARE(yeni.kategori(), qint64(0));
        yeni.girdi("baslik")->setMetin(QStringLiteral(" Terazi "));
        yeni.girdi("fiyat")->setMetin(QStringLiteral("1.234,5"));
        yeni.girdi("iskonto_orani")->setMetin(QString());
        yeni.girdi("sira")->setMetin(QStringLiteral(" 7 "));
        yeni.girdi("birim")->setMetin(QString());
        yeni.markaSec(3);
        // Json keeps keys in the order they were added, so comparing dumps also fixes the field
        // order. The title is trimmed, the emptied discount goes as "0" and the emptied unit stays
        // empty instead of returning to "Adet". Price and rates travel as text with a dot, the
        // order as a number.
        QCOMPARE(yeni.govde()->dump(), Json::parse(R"({"id": 0, "baslik": "Terazi", "kod": "", "barkod": "",
            "kategori_id": 0, "marka_id": 3, "birim": "", "sira": 7, "fiyat": "1234.5", "para_birimi": "TRY",
            "iskonto_orani": "0", "kdv_orani": "20", "aciklama": ""})")
                                           .dump());
        // One unreadable field leaves no body at all, so a half-valid product cannot be sent.
        yeni.girdi("sira")->setMetin(QStringLiteral("2,5"));
        QVERIFY(!yeni.govde());

        // Category 77 is not among the choices and GBP is not an offered currency, so both fall
        // back. The VAT of 0 is a real value and must not be mistaken for a missing one, which
        // would show the start value 20.
        const Json satir{{"id", 9},
                         {"baslik", "Eski"},
                         {"kategori_id", 77},
                         {"marka_id", 3},
                         {"para_birimi", "GBP"},
                         {"kdv_orani", 0},
                         {"fiyat", 12.5},
                         {"sira", 4}};
        TklUrunPenceresi eski(s, satir, kat, marka, bosKayit);
        QCOMPARE(eski.kategori(), qint64(0));
        QCOMPARE(eski.marka(), qint64(3));
        QCOMPARE(eski.para(), QStringLiteral("TRY"));
        QCOMPARE(eski.girdi("kdv_orani")->metin(), QStringLiteral("0"));
        QCOMPARE(eski.girdi("fiyat")->metin(), QStringLiteral("12,5"));
        // The replaced category and currency do not count as edits: a window merely opened is
        // unchanged.
        QVERIFY(!eski.kirli());
    }

    // The brand window has no parent; a category pointing at itself opens at the top level.
    void sinifPenceresi() {
        Ortam o;
        SzSorular &s = szSorular(o.k());
        // Passing no category list, as opposed to an empty one, is what makes this a window
        // without a parent; its body then has no "ust_id" key at all.
        TklSinifPenceresi marka(s, std::nullopt, QStringLiteral("Marka"), QStringLiteral("Marka Adı"),
                                std::nullopt, bosKayit);
        marka.adGirdisi()->setMetin(QStringLiteral("Yeni"));
        marka.siraGirdisi()->setMetin(QString());
        QCOMPARE(marka.govde()->dump(), std::string(R"({"id":0,"baslik":"Yeni","sira":0})"));
        QCOMPARE(TklSinifPenceresi::baslik(QStringLiteral("Kategori"), true),
                 QStringLiteral("Yeni Kategori"));
        const QList<Json> kat = azL(azAlan(veri(true), "kategoriler"));
        // A row that is its own parent cannot find that parent among the choices, since they leave
        // the row itself out, so it opens at 0.
        TklSinifPenceresi kendi(s, Json{{"id", 2}, {"baslik", "Yazıcılar"}, {"ust_id", 2}},
                                QStringLiteral("Kategori"), QStringLiteral("Kategori Adı"), kat, bosKayit);
        QCOMPARE(kendi.ust(), qint64(0));
        // "Yetim" stays selectable although its own parent is unknown; only the edited category is
        // missing.
        QCOMPARE(kendi.ustler().size(), 3); // "— (Ana)", Donanım, Yetim
        QCOMPARE(kendi.govde()->dump(), std::string(R"({"id":2,"baslik":"Yazıcılar","ust_id":0,"sira":0})"));
    }

    // "q" only on the products tab, sent again on coming back; the tab change drops the rows; the
    // right only by the boolean true; a slow older read is dropped.
    void sekmelerVeHaklar() {
        Ortam o;
        // The answers are used up in the order the requests arrive: the opening read, the brands
        // tab, the return to the products, then the search. The third grants the right but comes
        // 400 ms late, so the fourth, which denies it, arrives first.
        o.sunucu.yanitla("GET", kYol,
                         QList<Yanit>{Yanit::json(200, zarf(veri("true"))), Yanit::json(200, zarf(veri(1))),
                                      Yanit::json(200, zarf(veri(true))).gecikmeli(400),
                                      Yanit::json(200, zarf(veri(false)))});
        TeklifKatalogEkrani e(o.k(), std::nullopt);
        QVERIFY(hazir(e));
        QVERIFY(!e.yazabilir());
        QCOMPARE(e.tablo()->tabloModeli()->hucre(0, 4).duzMetin(), QStringLiteral("12,50 TRY"));
        // The text is typed but not searched for; it has to survive the brands tab, whose query
        // leaves it out, and be sent again on the way back.
        e.aramaGirdisi()->setMetin(QStringLiteral("raf"));
        e.sekmeSec(QStringLiteral("markalar"));
        // Checked before the event loop runs again, so the rows must go within sekmeSec itself and
        // not when the new answer comes.
        QVERIFY(!e.akis()->veri());
        QVERIFY(hazir(e));
        QVERIFY(!e.yazabilir());
        e.sekmeSec(QStringLiteral("urunler"));
        // Waits only until the request has reached the server. Waiting for hazir here would let
        // the slow answer land first, and nothing would be overtaken.
        QVERIFY(o.sunucu.istekBekle(3));
        e.ara();
        QVERIFY(o.sunucu.istekBekle(4));
        // Longer than the 400 ms delay, so the late answer has had time to arrive and be dropped
        // before the checks.
        QTest::qWait(600);
        QVERIFY(!e.akis()->yukleniyor());
        // The newest answer (no right) stands, not the slower one with it.
        QVERIFY(!e.yazabilir());
        const QList<AlinanIstek> i = o.sunucu.istekler("GET", kYol);
        QCOMPARE(sorguMetni(i.at(0)), QStringLiteral("sekme=urunler"));
        QCOMPARE(sorguMetni(i.at(1)), QStringLiteral("sekme=markalar"));
        QCOMPARE(sorguMetni(i.at(2)), QStringLiteral("sekme=urunler&q=raf"));
    }

    // A search's answer hands the table its rows, whose buttons act on the newest answer's row; the
    // tab buttons stay as they are until the tab changes; away and back, the new answer's rows.
    void yeniCevabinSatirlari() {
        Ortam o;
        QStringList sorulan;
        // Answering no ends the delete at the question, so no POST has to be scripted. A coroutine
        // lambda reads its captures through the stored function object, so onay must not be
        // replaced while a question is still open.
        szSorular(o.k()).onay = [&sorulan](QWidget *, QString, QString, QString metin, QStringList,
                                           bool) -> QCoro::Task<bool> {
            sorulan << metin;
            co_return false;
        };
        Json arama = veri(true);
        arama["urunler"] = Json::array({Json{{"id", 7}, {"baslik", "Dolap"}, {"fiyat", 5}},
                                        Json{{"id", 8}, {"baslik", "Masa"}, {"fiyat", 6}}});
        o.sunucu.yanitla("GET", kYol,
                         QList<Yanit>{Yanit::json(200, zarf(veri(true))), Yanit::json(200, zarf(arama)),
                                      Yanit::json(200, zarf(veri(true))),
                                      Yanit::json(200, zarf(veri(true)))});
        TeklifKatalogEkrani e(o.k(), std::nullopt);
        e.resize(1200, 700);
        e.show();
        QVERIFY(hazir(e));
        // A QPointer turns null when its widget is destroyed, so it shows both halves of the rule:
        // the same button after a search, a destroyed one after a tab change.
        const QPointer<QWidget> sekme = e.findChild<QWidget *>(QStringLiteral("kt-sekme-urunler"));
        QVERIFY(sekme);
        e.aramaGirdisi()->setMetin(QStringLiteral("a"));
        e.ara();
        QVERIFY(o.sunucu.istekBekle(2));
        QVERIFY(hazir(e));
        const DpxTabloModeli *m = e.tablo()->tabloModeli();
        QCOMPARE(m->veriSatiriSayisi(), 2);
        QCOMPARE(m->hucre(1, 0).metinHali(), QStringLiteral("Masa"));
        QCOMPARE(e.satirlar().size(), 2);
        // The second row did not exist in the first answer; equal heights show that it was laid
        // out like the row that did.
        QCOMPARE(e.tablo()->satirYuksekligi(1), e.tablo()->satirYuksekligi(0));
        QCOMPARE(e.findChild<QWidget *>(QStringLiteral("kt-sekme-urunler")), sekme.data());
        // The last column holds one line of parts, the second of which is the delete button. Its
        // action is called directly, without a mouse. Row 1 must ask about "Masa": an action still
        // tied to the first answer could not know that name.
        const DpxParca &sil = (*m->hucre(1, 6).zenginSatirlar())[0][1];
        std::get<DpxParca::Dugme>(sil.icerik).eylem();
        QTRY_COMPARE(sorulan, QStringList{QStringLiteral("Masa")});

        e.sekmeSec(QStringLiteral("markalar"));
        QVERIFY(hazir(e));
        // Polled, because the old button may be deleted only once the event loop runs again.
        QTRY_VERIFY(!sekme);
        e.sekmeSec(QStringLiteral("urunler"));
        QVERIFY(hazir(e));
        QCOMPARE(e.tablo()->tabloModeli()->veriSatiriSayisi(), 1);
        QCOMPARE(e.tablo()->tabloModeli()->hucre(0, 0).metinHali(), QStringLiteral("Raf"));
        QCOMPARE(e.satirlar().at(0).value("baslik", std::string()), std::string("Raf"));
    }

    // A brand's delete asks with its consequence and, refused, says "Silinemedi"; a number field
    // left shows the number it will send.
    void silmeVeAyrilma() {
        Ortam o;
        QStringList olaylar;
        SzSorular &s = szSorular(o.k());
        // Both questions write to one list, so the comparison below also checks their order: the
        // confirmation first, the failure after it.
        s.onay = [&olaylar](QWidget *, QString baslik, QString, QString metin, QStringList maddeler,
                            bool) -> QCoro::Task<bool> {
            olaylar << baslik + u'|' + metin + u'|' + maddeler.join(u';');
            co_return true;
        };
        s.hata = [&olaylar](QWidget *, QString baslik, QString detay) -> QCoro::Task<> {
            olaylar << baslik + u'|' + detay;
            co_return;
        };
        o.sunucu.jsonYanitla("GET", kYol, 200, zarf(veri(true)));
        // The server's message has to reach the user as the detail of the error, under the
        // screen's own title.
        o.sunucu.zarfYanitla("POST", kYol + QStringLiteral("/marka-sil"), 422, false,
                             QStringLiteral("Kullanımda."));
        TeklifKatalogEkrani e(o.k(), QStringLiteral("markalar"));
        QVERIFY(hazir(e));
        QVERIFY(e.yazabilir());
        bekle(e.sil(QStringLiteral("marka-sil"), e.satirlar().at(0)));
        QVERIFY(hazir(e));
        QCOMPARE(olaylar,
                 (QStringList{QStringLiteral("Silinsin mi?|Anadolu|Bu markadaki ürünlerin markası boşalır."),
                              QStringLiteral("Silinemedi|Kullanımda.")}));

        QWidget pencere;
        auto *p = new TklUrunPenceresi(s, std::nullopt, {}, {}, bosKayit, {}, &pencere);
        pencere.show();
        // The number is rewritten when the field loses focus, and focus moves reliably only in a
        // window that is shown. The second field is focused just to make the first one lose it.
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        p->girdi("fiyat")->alan()->setFocus();
        p->girdi("fiyat")->setMetin(QStringLiteral("1.234"));
        p->girdi("kod")->alan()->setFocus();
        QTRY_COMPARE(p->girdi("fiyat")->metin(), QStringLiteral("1234"));
        // What the field now shows and what the body carries are the same number: "1.234" was read
        // as 1234, not as a decimal.
        QCOMPARE(p->govde()->value("fiyat", std::string()), std::string("1234"));
    }

    // The large catalogue: the products tab is cut at 500 with "kesildi"; a search reaches the last.
    void buyukKatalog() {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        a.teklifKatalog = 20000;
        DemoOturumu d(a);
        QVERIFY(d.kur(1));
        TeklifIstemci &c = teklifIstemciProvider(*d.oturum);
        const TeklifIstemci::Sorgu s{{QStringLiteral("sekme"), QStringLiteral("urunler")}};
        const Json v = azM(azAlan(bekle(c.getir(QStringLiteral("/teklif-ek/katalog"), s)), "data"));
        QCOMPARE(azL(azAlan(v, "urunler")).size(), 500);
        QCOMPARE(azAlan(v, "kesildi"), Json(true));
        // The code is looked for in the whole catalogue and the cut comes after it, so one match
        // is returned and "kesildi" is false again.
        const TeklifIstemci::Sorgu ara{{QStringLiteral("sekme"), QStringLiteral("urunler")},
                                       {QStringLiteral("q"), QStringLiteral("HZ-21000")}};
        const Json b = azM(azAlan(bekle(c.getir(QStringLiteral("/teklif-ek/katalog"), ara)), "data"));
        QCOMPARE(azL(azAlan(b, "urunler")).size(), 1);
        QCOMPARE(azAlan(b, "kesildi"), Json(false));
    }

    // The stand-in's products in a narrow and a wide window: the table does not scroll sideways, no
    // column lies under the buttons, every price and unit is drawn whole (of the rows the page has
    // not made too) and the names keep a width to be read in.
    void urunTablosuSigar_data() { kabukOdalari(); }
    void urunTablosuSigar() {
        QFETCH(QSize, boyut);
        DemoOturumu d;
        QVERIFY(d.kur(1));
        auto *e = new TeklifKatalogEkrani(*d.oturum, std::nullopt);
        const std::unique_ptr<QWidget> pencere = odadaGoster(e, boyut);
        QVERIFY(QTest::qWaitForWindowExposed(pencere.get()));
        QVERIFY(hazir(*e));
        // The table must hold all 300 demo products before it is measured, or a wide price further
        // down would go unnoticed.
        QTRY_VERIFY(e->tablo() && e->tablo()->isVisible() && e->tablo()->tabloModeli()->rowCount() == 300);
        QTest::qWait(50);
        QVERIFY(e->tablo()->sagdaKalanSutun() >= 0);
        // Returns an empty text when everything fits and otherwise describes what does not, which
        // then serves as the failure message.
        const QString sigmiyor = tabloSigmiyor(*e->tablo(), 60);
        QVERIFY2(sigmiyor.isEmpty(), qPrintable(sigmiyor));
    }

    // The stand-in: a product saved here is found by the editor's picker; a category is refused as
    // its own ancestor; the viewer has no right and is refused a write.
    void demoKatalog() {
        DemoOturumu d;
        QVERIFY(d.kur(1));
        TeklifIstemci &c = teklifIstemciProvider(*d.oturum);
        const TeklifIstemci::Sorgu s{{QStringLiteral("sekme"), QStringLiteral("urunler")}};
        const Json v = azM(azAlan(bekle(c.getir(QStringLiteral("/teklif-ek/katalog"), s)), "data"));
        QCOMPARE(azAlan(azAlan(v, "izinler"), "settings"), Json(true));
        QCOMPARE(azL(azAlan(v, "urunler")).size(), 300);
        QCOMPARE(azL(azAlan(v, "markalar")).size(), 30);
        const Json urun =
            Json::parse(R"({"id": 0, "baslik": "Zümrüt Kasa Terazisi", "kod": "ZK-1", "barkod": "",
            "kategori_id": 1, "marka_id": 13, "birim": "Adet", "sira": 0, "fiyat": "1234.5", "para_birimi": "EUR",
            "iskonto_orani": "0", "kdv_orani": "20", "aciklama": ""})");
        // The same body is sent twice with the same key, "u-1", as a client would after losing an
        // answer. The repeat must not create a second product, which the count of 1 below proves.
        bekle(c.yaz(QStringLiteral("/teklif-ek/katalog/urun-kaydet"), urun, std::nullopt,
                    QStringLiteral("u-1")));
        bekle(c.yaz(QStringLiteral("/teklif-ek/katalog/urun-kaydet"), urun, std::nullopt,
                    QStringLiteral("u-1")));
        // Searched in lower case, so the match has to ignore case for Turkish letters too. The
        // picker names its fields differently from the catalogue: "ad" and "para" here, "baslik"
        // and "para_birimi" in the saved body.
        const TeklifIstemci::Sorgu ara{{QStringLiteral("q"), QStringLiteral("zümrüt kasa")}};
        const Json bulunan = azM(azAlan(bekle(c.getir(QStringLiteral("/teklif/katalog/ara"), ara)), "data"));
        int adet = 0;
        for (const Json &o : azL(azAlan(bulunan, "items")))
            if (azS(azAlan(o, "ad")) == u"Zümrüt Kasa Terazisi") {
                ++adet;
                QCOMPARE(azS(azAlan(o, "para")), QStringLiteral("EUR"));
                // Saved as the text "1234.5", the price must come back with the same value and not
                // shifted by the decimal mark.
                QCOMPARE(azD(azAlan(o, "fiyat")), 1234.5);
            }
        QCOMPARE(adet, 1);
        // Donanım (1) under its own subcategory Yazıcılar (2).
        int durum = 0;
        // If the write were accepted, durum would stay 0 and the comparison after the block would
        // fail, so a missing refusal is caught as well as a wrong code.
        try {
            bekle(c.yaz(QStringLiteral("/teklif-ek/katalog/kategori-kaydet"),
                        Json{{"id", 1}, {"baslik", "Donanım"}, {"ust_id", 2}, {"sira", 0}}));
        } catch (const ApiException &h) {
            durum = h.kod().value_or(0);
        }
        QCOMPARE(durum, 422);
        // The counterpart: moving Yazıcılar under another category goes through, so the refusal
        // above was about the loop and not about changing parents. An exception here would fail
        // the test.
        bekle(c.yaz(QStringLiteral("/teklif-ek/katalog/kategori-kaydet"),
                    Json{{"id", 2}, {"baslik", "Yazıcılar"}, {"ust_id", 4}, {"sira", 0}}));

        QVERIFY(d.girisYap(10));
        // The client is taken anew from the session after the second login, and c is not used past
        // this point.
        TeklifIstemci &izleyici = teklifIstemciProvider(*d.oturum);
        const Json iv = azM(azAlan(bekle(izleyici.getir(QStringLiteral("/teklif-ek/katalog"), s)), "data"));
        QCOMPARE(azAlan(azAlan(iv, "izinler"), "settings"), Json(false));
        // Reset, because it still holds 422 from above; a write that went through would otherwise
        // be reported with that old code.
        durum = 0;
        try {
            bekle(izleyici.yaz(QStringLiteral("/teklif-ek/katalog/marka-sil"), Json{{"id", 1}}));
        } catch (const ApiException &h) {
            durum = h.kod().value_or(0);
        }
        // Reading succeeded just before with the right reported as false, so the server itself
        // refuses the write and does not rely on the screen hiding its buttons.
        QCOMPARE(durum, 403);
    }
};

} // namespace tst_teklif_katalog_ek

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_katalog_ek::TstTeklifKatalogEk)
#include "tst_teklif_katalog_ek.moc"
