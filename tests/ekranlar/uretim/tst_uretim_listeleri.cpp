// The recipe and order tabs offscreen against the scripted server: what each chip, search and
// page button sends, the pager by the reply's total and page size, the chips' counts only with the
// current query's reply, the new-item button by the rights, and the rows' texts.
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/uretim/uretim_ekrani.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_listeleri.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_uretim_listeleri {

namespace {

// Ends in a slash, so route names are appended directly. The routes set in the Ortam and the paths
// whose requests are counted both start from it; a count taken on another spelling would read
// zero.
const QString kApi = QStringLiteral("/api/mobile/uretim/");

Json recete(qint64 id, const char *ad, const char *urun, const char *kod, const char *durum) {
    return Json{{"id", id},
                {"stock_card_id", 100 + id},
                {"name", ad},
                {"urun_ad", urun},
                {"urun_kod", kod},
                {"status", durum},
                {"version", 3},
                {"output_quantity", 2.5},
                {"output_unit", "kg"},
                {"kalem_sayisi", 4},
                {"urun_stok", 12}};
}

// One order row. An empty ust means no parent order, alt 0 means no sub-orders and an empty bitis
// means no planned end; emirSatirlari() covers the text for each of these.
Json emir(qint64 id, const char *no, const char *ust, qint64 alt, const char *bitis, qint64 oncelik) {
    return Json{{"id", id},
                {"order_number", no},
                {"urun_ad", "Ekmek"},
                {"urun_kod", "EK-1"},
                {"ust_no", ust},
                {"alt_sayisi", alt},
                {"status", "in_progress"},
                {"planned_quantity", 40},
                {"produced_quantity", 12.5},
                {"unit", "adet"},
                {"planned_end_at", bitis},
                {"priority", oncelik}};
}

// The server must come before auth, whose initializer takes its address, and auth before oturum,
// which is built on its container; destruction runs the other way round. The data fields below are
// read when a request is answered, so a test can change them between two requests.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Kapsayici oturum{auth.kapsayici, nullptr};
    // With the default page size of 50 this gives three pages, sent as no page, 1 and 2, so a test
    // can press next twice.
    qint64 toplam = 120;
    // Null leaves "per_page" out of the reply, and the screen then has to use its own page size.
    Json adet = nullptr;
    // The zero for "completed" and the states left out are both needed: the order tab hides such
    // chips, while the recipe tab shows a missing state as 0.
    Json sayac = Json{{"draft", 2}, {"completed", 0}, {"in_progress", 5}};
    Json satirlar = Json::array();

    // The rights are fixed at construction because the summary route is given its reply here; the
    // list routes read the fields anew for each request.
    explicit Ortam(Json yetki = Json{{"bom_manage", true}, {"order_manage", true}}) {
        oturum.koy(std::make_unique<UrIstemci>(*auth.client));
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("ozet"), 200, true, {}, Json{{"yetki", yetki}});
        // Both list routes answer from the same fields, so a test must fill satirlar with rows of
        // the kind its tab shows. The handlers keep this pointer, so the Ortam must stay where it
        // was built for as long as requests can come.
        for (const char *yol : {"receteler", "emirler"})
            sunucu.isle("GET", kApi + QString::fromLatin1(yol), [this](const AlinanIstek &) {
                Json v{{"rows", satirlar}, {"total", toplam}, {"sayac", sayac}};
                if (!adet.is_null())
                    v["per_page"] = adet;
                return Yanit::zarf(200, true, {}, v);
            });
    }

    // The screen uses this object's session and server, so it has to go first; tests declare the
    // Ortam before the screen, which gives that order.
    std::unique_ptr<UretimEkrani> ekran(const QString &sekme) {
        auto e = std::make_unique<UretimEkrani>(oturum, sekme);
        e->resize(1400, 860);
        // Needed for the visibility checks: isVisible() is false for a child as long as its window
        // has not been shown.
        e->show();
        // The pause is the tab's; a short one keeps the test quick and still a pause.
        if (auto *l = e->findChild<SayfaliListeTemeli *>())
            l->aramaBeklemesiAyarla(std::chrono::milliseconds(30));
        return e;
    }
};

// Any tab name other than "receteler" gives the order path. The result has to equal a path set in
// the Ortam's constructor.
QString listeYolu(const QString &sekme) {
    return kApi + (sekme == u"receteler" ? QStringLiteral("receteler") : QStringLiteral("emirler"));
}

DpxListeKarti *kart(QWidget &e) {
    return e.findChild<DpxListeKarti *>(QStringLiteral("urListeKarti"));
}

// The state is the tail of the object name, so an empty state finds "urCip:", the chip for all
// rows.
DpxDugme *cip(QWidget &e, const QString &durum) {
    return e.findChild<DpxDugme *>(QStringLiteral("urCip:") + durum);
}

// The current query's reply is shown: its counts are on the chips (the rows of the query before
// stay on screen while it loads).
bool listeGeldi(QWidget &e) {
    return QTest::qWaitFor([&] {
        // The draft chip serves both tabs: its label can be read even while the chip is hidden,
        // and it gains the "·" only with counts. The null check comes first, so a missing chip
        // ends in a timeout and not in a crash.
        DpxDugme *c = cip(e, QStringLiteral("draft"));
        return c && c->etiket().contains(u'·') && kart(e)->hal() != DpxListeKarti::Hal::yukleniyor;
    });
}

// The query of the last list request, as "key=value" pairs in a fixed order.
QString sonSorgu(BetikliSunucu &s, const QString &yol) {
    // "<yok>" means that no request was made at all, while an empty result means a request without
    // filter, search or page. The two must stay distinct, because the empty text is a valid
    // expectation.
    const QList<AlinanIstek> l = s.istekler("GET", yol);
    if (l.isEmpty())
        return QStringLiteral("<yok>");
    QStringList parca;
    // A key that was not sent is left out, not written as empty. Pages count from zero and the
    // first one is not sent, so "sayfa=1" is the second page.
    for (const char *k : {"durum", "q", "sayfa"})
        if (l.last().sorgu.hasQueryItem(QString::fromLatin1(k)))
            parca << QString::fromLatin1(k) + u'=' + l.last().sorguDegeri(QString::fromLatin1(k));
    return parca.join(u'&');
}

QString hucre(DpxListeKarti *k, int satir, int sutun) {
    return k->tablo()->tabloModeli()->hucre(satir, sutun).metinHali();
}

} // namespace

// Tests that open a screen fill the Ortam, open a tab, wait for the reply or the request, act, and
// then read the server's request log or the widgets. The _data slots supply the rows of the test
// of the same name.
class TstUretimListeleri : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Steps: "cip:<state>", "ara:<text>" (the pause is let run out), "sonraki", "onceki".
    void sorgular_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<QStringList>("adimlar");
        QTest::addColumn<QString>("beklenen");
        for (const char *sekme : {"receteler", "emirler"}) {
            const QString s = QString::fromLatin1(sekme);
            // Starts a row with its tab already filled in, so the callers add only the steps and
            // the expected query, in the order of the columns. The tab is part of the row's name;
            // without it the two passes of the loop would create the same names twice.
            const auto satir = [&](const char *ad) -> QTestData & {
                return QTest::addRow("%s %s", sekme, ad) << s;
            };
            satir("ilk") << QStringList{} << QString();
            satir("çip") << QStringList{QStringLiteral("cip:draft")} << QStringLiteral("durum=draft");
            // The blanks around the typed text must not reach the server: "  ekmek " is sent as
            // "ekmek".
            satir("arama kırpılır") << QStringList{QStringLiteral("ara:  ekmek ")}
                                    << QStringLiteral("q=ekmek");
            // The chip changes only the state, and the search text given before it goes along in
            // the same query.
            satir("çip aramayı tutar")
                << QStringList{QStringLiteral("ara:ekmek"), QStringLiteral("cip:draft")}
                << QStringLiteral("durum=draft&q=ekmek");
            satir("sonraki sayfa") << QStringList{QStringLiteral("sonraki")} << QStringLiteral("sayfa=1");
            // Draft is chosen first and next is pressed twice, so the pages sent are 0, 1 and 2
            // while the state stays in the query.
            satir("sayfa süzgeci tutar") << QStringList{QStringLiteral("cip:draft"),
                                                        QStringLiteral("sonraki"), QStringLiteral("sonraki")}
                                         << QStringLiteral("durum=draft&sayfa=2");
            satir("geri") << QStringList{QStringLiteral("sonraki"), QStringLiteral("sonraki"),
                                         QStringLiteral("onceki")}
                          << QStringLiteral("sayfa=1");
            // The list stands on page 2 when the new text comes. The query must drop the page,
            // since a shorter result may not have a third page.
            satir("arama ilk sayfaya döner")
                << QStringList{QStringLiteral("sonraki"), QStringLiteral("sonraki"), QStringLiteral("ara:un")}
                << QStringLiteral("q=un");
            // "cip:" with nothing after it presses the chip for all rows. That chip is already
            // chosen, yet the press must still send a read, because sorgular() waits for the
            // request count to grow, and it must go back to the first page.
            satir("çip ilk sayfaya döner")
                << QStringList{QStringLiteral("sonraki"), QStringLiteral("cip:")} << QString();
        }
    }
    void sorgular() {
        QFETCH(QString, sekme);
        QFETCH(QStringList, adimlar);
        QFETCH(QString, beklenen);
        Ortam o;
        o.satirlar = Json::array({recete(1, "", "Ekmek", "EK", "draft")});
        if (sekme == u"emirler")
            o.satirlar = Json::array({emir(1, "UE-1", "", 0, "", 2)});
        auto e = o.ekran(sekme);
        const QString yol = listeYolu(sekme);
        QVERIFY(listeGeldi(*e));
        for (const QString &adim : adimlar) {
            // Taken before the step acts, so that a request caused by the step is certain to be
            // counted as new.
            const int once = o.sunucu.istekSayisi("GET", yol);
            if (adim.startsWith(u"cip:")) {
                DpxDugme *c = cip(*e, adim.mid(4));
                QVERIFY(c);
                c->click();
            } else if (adim.startsWith(u"ara:")) {
                auto *ara = e->findChild<DpxGirdi *>(QStringLiteral("urAra"));
                // Emptied first, so the step replaces the text of an earlier search and does not
                // add to it.
                ara->alan()->clear();
                QTest::keyClicks(ara->alan(), adim.mid(4));
            } else {
                // Looked up for each step, since the pager is absent while a new query loads and
                // may be another object afterwards.
                DpxSayfalama *s = kart(*e)->sayfalama();
                QVERIFY(s);
                (adim == u"sonraki" ? s->sonraki() : s->onceki())->click();
            }
            // Without this wait listeGeldi() could pass on the previous reply, which is still
            // shown while the search pause runs, and the next step would act on an old list.
            QTRY_VERIFY(o.sunucu.istekSayisi("GET", yol) > once);
            QVERIFY(listeGeldi(*e));
        }
        QCOMPARE(sonSorgu(o.sunucu, yol), beklenen);
    }

    // Two changes of the search text within the pause send one read, for the later text.
    void aramaBekler() {
        Ortam o;
        auto e = o.ekran(QStringLiteral("receteler"));
        const QString yol = listeYolu(QStringLiteral("receteler"));
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", yol), 1);
        // Set only after the first read is counted. With the 30 ms that ekran() sets, "ek" would
        // be sent on its own during the 100 ms wait below.
        e->findChild<SayfaliListeTemeli *>()->aramaBeklemesiAyarla(std::chrono::milliseconds(300));
        auto *ara = e->findChild<DpxGirdi *>(QStringLiteral("urAra"));
        QTest::keyClicks(ara->alan(), QStringLiteral("ek"));
        // Shorter than the 300 ms pause, so the second typing falls within it.
        QTest::qWait(100);
        QTest::keyClicks(ara->alan(), QStringLiteral("mek"));
        // Two reads in all: the one at opening and one for the search.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", yol), 2);
        // The check above passes as soon as the second request arrives. Waiting longer than the
        // pause gives a wrong third read the time to show up.
        QTest::qWait(400);
        QCOMPARE(o.sunucu.istekSayisi("GET", yol), 2);
        QCOMPARE(sonSorgu(o.sunucu, yol), QStringLiteral("q=ekmek"));
    }

    void sayfalama_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<int>("adet");      // 0: the reply tells none
        QTest::addColumn<QString>("metin"); // empty: no pager
        // The edge of the default page size: 50 rows fill one page and need no pager, 51 need a
        // second page.
        QTest::newRow("50 of 50") << "receteler" << qint64(50) << 0 << QString();
        QTest::newRow("51 of 50") << "receteler" << qint64(51) << 0 << "51 reçete · sayfa 1";
        // The size told in the reply wins over the default: 30 rows at 20 a page need a pager,
        // though 30 is below 50. In the next row 51 rows at 100 a page need none.
        QTest::newRow("the reply's size") << "receteler" << qint64(30) << 20 << "30 reçete · sayfa 1";
        QTest::newRow("a larger size") << "receteler" << qint64(51) << 100 << QString();
        QTest::newRow("orders past the first page") << "emirler" << qint64(51) << 0 << "51 emir · sayfa 1";
        QTest::newRow("orders on one page") << "emirler" << qint64(50) << 50 << QString();
    }
    void sayfalama() {
        QFETCH(QString, sekme);
        QFETCH(qint64, toplam);
        QFETCH(int, adet);
        QFETCH(QString, metin);
        Ortam o;
        o.toplam = toplam;
        // With 0 the field stays null, so "per_page" is missing from the reply and is not sent as
        // zero.
        if (adet > 0)
            o.adet = adet;
        o.satirlar = sekme == u"receteler" ? Json::array({recete(1, "", "Ekmek", "EK", "draft")})
                                           : Json::array({emir(1, "UE-1", "", 0, "", 2)});
        auto e = o.ekran(sekme);
        QVERIFY(listeGeldi(*e));
        DpxSayfalama *s = kart(*e)->sayfalama();
        if (metin.isEmpty()) {
            // With a single page there is no pager object at all, not one with both buttons
            // disabled.
            QVERIFY(!s);
            return;
        }
        QVERIFY(s);
        QCOMPARE(s->sayimMetni(), metin);
        QVERIFY(!s->onceki()->isEnabled());
        QVERIFY(s->sonraki()->isEnabled());
        s->sonraki()->click();
        // The pager disappears while page 2 loads, so it is looked up again on each try and tested
        // for null before its text is read.
        QTRY_VERIFY(kart(*e)->sayfalama() && kart(*e)->sayfalama()->sayimMetni().endsWith(u" 2"));
        QVERIFY(kart(*e)->sayfalama()->onceki()->isEnabled());
        // Page 2 is the last one in every row that gets this far: 51 rows at 50 a page and 30 rows
        // at 20 a page both make two pages.
        QVERIFY(!kart(*e)->sayfalama()->sonraki()->isEnabled());
    }

    // The counts are the current query's: none before its reply, none again while the next
    // query's reply is on its way.
    void ciplerSayimla() {
        Ortam o;
        o.satirlar = Json::array({recete(1, "", "Ekmek", "EK", "draft")});
        auto e = o.ekran(QStringLiteral("receteler"));
        // Read before the first wait, while the reply is still on its way, so the label is the
        // bare name.
        QCOMPARE(cip(*e, QStringLiteral("draft"))->etiket(), QStringLiteral("Taslak"));
        QVERIFY(listeGeldi(*e));
        // The chip for all rows gets no count, even after the reply.
        QCOMPARE(cip(*e, QString())->etiket(), QStringLiteral("Tümü"));
        QCOMPARE(cip(*e, QStringLiteral("draft"))->etiket(), QStringLiteral("Taslak · 2"));
        // "active" is not among the counts sent, and a missing state reads as 0.
        QCOMPARE(cip(*e, QStringLiteral("active"))->etiket(), QStringLiteral("Aktif · 0"));
        // Recipe chips stay visible without a count, unlike the order chips in emirCipleri().
        QVERIFY(cip(*e, QStringLiteral("passive"))->isVisible());
        // Changed before the click, because the server puts the counts into the reply when the
        // request arrives.
        o.sayac = Json{{"active", 1}};
        cip(*e, QStringLiteral("draft"))->click();
        // Checked straight after the click: the old "· 2" must go at once, since it belongs to the
        // query before.
        QCOMPARE(cip(*e, QStringLiteral("draft"))->etiket(), QStringLiteral("Taslak"));
        QVERIFY(cip(*e, QStringLiteral("draft"))->birincil());
        QVERIFY(!kart(*e)->sayfalama());
        QTRY_COMPARE(cip(*e, QStringLiteral("draft"))->etiket(), QStringLiteral("Taslak · 0"));
        QCOMPARE(cip(*e, QStringLiteral("active"))->etiket(), QStringLiteral("Aktif · 1"));
    }

    // An order state has a chip only with orders in it, or while it is chosen.
    void emirCipleri() {
        Ortam o;
        o.satirlar = Json::array({emir(1, "UE-1", "", 0, "", 2)});
        auto e = o.ekran(QStringLiteral("emirler"));
        // Collects the labels of the visible chips in the order findChildren() returns them, so
        // the comparisons check both which chips are shown and their order.
        const auto gorunen = [&] {
            QStringList l;
            for (DpxDugme *c : e->findChildren<DpxDugme *>())
                if (c->objectName().startsWith(u"urCip:") && c->isVisible())
                    l << c->etiket();
            return l;
        };
        QCOMPARE(gorunen(), QStringList{QStringLiteral("Tümü")});
        QVERIFY(listeGeldi(*e));
        // "completed" was sent as 0 and the other states not at all, so only the two states with
        // orders join the chip for all rows.
        QCOMPARE(gorunen(), (QStringList{QStringLiteral("Tümü"), QStringLiteral("Taslak · 2"),
                                         QStringLiteral("Üretimde · 5")}));
        o.sayac = Json{{"in_progress", 1}};
        cip(*e, QStringLiteral("draft"))->click();
        // The new counts have no draft, but the chosen chip must stay, or the user could no longer
        // see which filter is on.
        QTRY_COMPARE(gorunen(), (QStringList{QStringLiteral("Tümü"), QStringLiteral("Taslak · 0"),
                                             QStringLiteral("Üretimde · 1")}));
    }

    void yeniDugmesi_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<QString>("hak");
        QTest::addColumn<bool>("gorunur");
        // Each tab asks for its own right, and each is also tried with only the other tab's right.
        QTest::newRow("recipe with bom_manage") << "receteler"
                                                << "bom_manage" << true;
        QTest::newRow("recipe with order_manage only") << "receteler"
                                                       << "order_manage" << false;
        QTest::newRow("order with order_manage") << "emirler"
                                                 << "order_manage" << true;
        QTest::newRow("order with bom_manage only") << "emirler"
                                                    << "bom_manage" << false;
    }
    void yeniDugmesi() {
        QFETCH(QString, sekme);
        QFETCH(QString, hak);
        QFETCH(bool, gorunur);
        // Only the named right is sent; the other one is missing from the summary and must count
        // as not given.
        Ortam o(Json{{hak.toStdString(), true}});
        auto e = o.ekran(sekme);
        auto *yeni = e->findChild<DpxDugme *>(QStringLiteral("urYeni"));
        QVERIFY(yeni);
        // The button exists from the start but stays hidden until the rights are known.
        QVERIFY(!yeni->isVisible());
        QVERIFY(listeGeldi(*e));
        // The rights come with the summary, a request apart from the list, so the list's arrival
        // does not prove that they are in.
        QTRY_COMPARE(yeni->isVisible(), gorunur);
    }

    void receteSatirlari() {
        Ortam o;
        // Three names: one equal to the product's, which is not repeated; one of its own, which is
        // appended after "·"; and an empty one with an empty code as well.
        o.satirlar =
            Json::array({recete(1, "Ekmek", "Ekmek", "EK", "active"),
                         recete(2, "Koyu", "Ekmek", "EK", "passive"), recete(3, "", "Ekmek", "", "eski")});
        auto e = o.ekran(QStringLiteral("receteler"));
        QVERIFY(listeGeldi(*e));
        DpxListeKarti *k = kart(*e);
        QCOMPARE(hucre(k, 0, 0), QStringLiteral("Ekmek EK"));
        QCOMPARE(hucre(k, 1, 0), QStringLiteral("Ekmek EK · Koyu"));
        // Trimmed, so a blank left where the empty code would stand does not count.
        QCOMPARE(hucre(k, 2, 0).trimmed(), QStringLiteral("Ekmek"));
        QCOMPARE(hucre(k, 0, 1), QStringLiteral("v3"));
        QCOMPARE(hucre(k, 0, 2), QStringLiteral("2,5 kg"));
        QCOMPARE(hucre(k, 0, 5), QStringLiteral("Aktif"));
        // A state without a label is shown as the server sent it, and it still gets a colour.
        QCOMPARE(hucre(k, 2, 5), QStringLiteral("eski"));
        QCOMPARE(urReceteRenk(QStringLiteral("eski")), QRgb(0xFFD97706));
    }

    void emirSatirlari() {
        Ortam o;
        // The first order has three sub-orders and the second has the first as its parent, so the
        // product cell shows each addition once.
        o.satirlar = Json::array(
            {emir(1, "UE-1", "", 3, "2026-03-04 10:00:00", 2), emir(2, "UE-2", "UE-1", 0, "", 7)});
        auto e = o.ekran(QStringLiteral("emirler"));
        QVERIFY(listeGeldi(*e));
        DpxListeKarti *k = kart(*e);
        QCOMPARE(hucre(k, 0, 0), QStringLiteral("UE-1"));
        QCOMPARE(hucre(k, 0, 1), QStringLiteral("Ekmek EK-1 · 3 alt emir"));
        QCOMPARE(hucre(k, 1, 1), QStringLiteral("Ekmek EK-1 · üst: UE-1"));
        QCOMPARE(hucre(k, 0, 2), QStringLiteral("12,5 / 40 adet"));
        // Priority 2 has a name and 7 has none, so 7 stays a number. The name is waited for, and
        // the card is looked up again for each cell.
        QTRY_COMPARE(hucre(kart(*e), 0, 3), QStringLiteral("Normal"));
        QCOMPARE(hucre(kart(*e), 1, 3), QStringLiteral("7"));
        // Only the day of "2026-03-04 10:00:00" is shown, and an order without an end gets a dash.
        QCOMPARE(hucre(kart(*e), 0, 4), QStringLiteral("2026-03-04"));
        QCOMPARE(hucre(kart(*e), 1, 4), QStringLiteral("—"));
    }

    void emirRenkleri_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QRgb>("renk");
        QTest::newRow("completed") << "completed" << QRgb(0xFF15803D);
        QTest::newRow("quality_control") << "quality_control" << QRgb(0xFF2563EB);
        QTest::newRow("material_waiting") << "material_waiting" << QRgb(0xFFD97706);
        QTest::newRow("released") << "released" << QRgb(0xFF0891B2);
        QTest::newRow("planned") << "planned" << QRgb(0xFF64748B);
        // A state the program does not know gets the same colour as "planned".
        QTest::newRow("unknown") << "x" << QRgb(0xFF64748B);
    }
    void emirRenkleri() {
        QFETCH(QString, durum);
        QFETCH(QRgb, renk);
        QCOMPARE(urEmirRenk(durum), renk);
    }

    // A row's product opens its window; a window that changed something reads the list again.
    void satirPencereAcar() {
        Ortam o;
        o.satirlar = Json::array({recete(9, "", "Ekmek", "EK", "draft")});
        auto e = o.ekran(QStringLiteral("receteler"));
        QList<qint64> acilan;
        // Stands in for the recipe window: it notes the id and reports a change. The outer lambda
        // is no coroutine and uses its capture before it returns; the inner one, which is a
        // coroutine, captures nothing, so nothing can dangle once the lambda objects are gone.
        e->receteAc = [&](QWidget *, Kapsayici &, qint64 id) -> QCoro::Task<bool> {
            acilan << id;
            return []() -> QCoro::Task<bool> {
                co_return true;
            }();
        };
        QVERIFY(listeGeldi(*e));
        const int once = o.sunucu.istekSayisi("GET", listeYolu(QStringLiteral("receteler")));
        // Held as an object of its own, so the action stays valid even if the reload it starts
        // replaces the table's contents.
        const DpxHucre h = kart(*e)->tablo()->tabloModeli()->hucre(0, 0);
        // The first part of the first line is the product. eylem() returns the stored action and
        // the second pair of brackets runs it.
        h.satirlar().front().front().eylem()();
        QCOMPARE(acilan, QList<qint64>{9});
        QTRY_VERIFY(o.sunucu.istekSayisi("GET", listeYolu(QStringLiteral("receteler"))) > once);
    }

    // The routes give the production screen on its tab.
    void rotalar() {
        Ortam o;
        // The module list has to be in the session before a route is resolved, since the routes
        // are looked up there.
        modulListesiniKoy(o.oturum, {uretimKaydi()});
        for (const char *yol : {"/uretim/receteler", "/uretim/emirler"}) {
            // The caller owns the screen, so each one is destroyed before the next route is tried
            // and both use the same session.
            std::unique_ptr<QWidget> w(ekranUret(o.oturum, QString::fromLatin1(yol)));
            auto *e = qobject_cast<UretimEkrani *>(w.get());
            QVERIFY(e);
            QVERIFY(e->findChild<DpxListeKarti *>(QStringLiteral("urListeKarti")));
        }
    }
};

} // namespace tst_uretim_listeleri

#include "tests/destek/test_kaydi.h"
// The macro stands outside the namespace and so needs the full name. The .moc include below it is
// required because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(tst_uretim_listeleri::TstUretimListeleri)
#include "tst_uretim_listeleri.moc"
