// The web store's overview: its readers (missing blocks, performance absent, null or a number),
// the channel colours' rule, the split's order and shares, the percentage and performance texts,
// the hub's channel codes (the table the alerts share), and the screen offscreen over scripted
// answers: no orders, no turnover, a store not set up, a site note, and a channel tile opening the hub's
// screen or the web panel.
#include "app/bildirim/pazaryeri/py_kanallar.h"
#include "app/ekranlar/eticaret/genel_bakis_ekrani.h"
#include "app/ekranlar/eticaret/genel_bakis_veri.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_pill.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_genel_bakis {

namespace {

// Used both for the client's base address and for the scripted route, so the two cannot drift
// apart.
const QString kApi = QStringLiteral("/api/mobile");

Json veri(const char *m) {
    return Json::parse(m);
}

// Opens links in a list instead of the browser.
class Acilanlar : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened; the size shows how many clicks led out of the app.
    QList<QUrl> l;
public Q_SLOTS:
    // QDesktopServices finds this slot by its name as text, so renaming it compiles but breaks the
    // link handling in kanallar.
    void ac(const QUrl &u) { l << u; }
};

// The order of the members matters, as they are built from top to bottom: auth needs the server's
// address, ret is placed in auth's container, and oturum is built on that container. They are
// destroyed in reverse, so oturum goes before what it relies on.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes over the object; ret is only a reference to it and is valid as long as
    // auth lives.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    Kapsayici oturum{auth.kapsayici, nullptr};

    // Wraps the data in the success envelope. Both screen tests call it before they build the
    // screen, so the request finds its answer ready.
    void yanit(const Json &data) {
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/eticaret/genel-bakis"), 200,
                           Json{{"success", true}, {"data", data}});
    }
};

// Texts a user could see in w. isVisibleTo leaves out what is hidden inside w without asking
// whether w itself is on screen. Labels come first and pills after them, so the list suits a
// search for a text but says nothing about layout order.
QStringList metinler(QWidget *w) {
    QStringList l;
    for (QLabel *e : w->findChildren<QLabel *>())
        if (e->isVisibleTo(w))
            l << e->text();
    for (DpxPill *p : w->findChildren<DpxPill *>())
        if (p->isVisibleTo(w))
            l << p->veri().metin;
    return l;
}

} // namespace

// The reader slots work on JSON alone. ekran and kanallar each build their own Ortam, so no
// scripted answer or chosen route carries over from one run to the next.
class TstGenelBakis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void renk_data() {
        QTest::addColumn<QString>("renk");
        QTest::addColumn<QString>("sonuc");
        QTest::newRow("#'li") << "#1d4ed8"
                              << "#1d4ed8";
        QTest::newRow("#'siz") << "1d4ed8"
                               << "#1d4ed8";
        // Exactly six hex digits are required. QColor itself would take #abc and red, so these
        // rows show that the rule is stricter; whatever fails it gets the grey.
        QTest::newRow("kısa") << "#abc"
                              << "#64748b";
        QTest::newRow("ad") << "red"
                            << "#64748b";
        QTest::newRow("onaltılık değil") << "#12345g"
                                         << "#64748b";
        QTest::newRow("boş") << ""
                             << "#64748b";
        // At most one leading # is accepted; a second one makes the value invalid.
        QTest::newRow("iki #") << "##1d4ed8"
                               << "#64748b";
    }
    void renk() {
        QFETCH(QString, renk);
        const EtPazaryeriKarti k = EtPazaryeriKarti::json(Json{{"renk", renk.toStdString()}});
        // QTEST compares with the named column of the current row, so the expected value needs no
        // QFETCH.
        QTEST(k.vurgu().name(), "sonuc");
    }

    void performans_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("performans");
        // Absent and null both mean not known and give a dash, while 0 is a real result and is
        // shown with a plus.
        QTest::newRow("yok") << "{}"
                             << "—";
        QTest::newRow("null") << R"({"bugun_performans": null})"
                              << "—";
        QTest::newRow("0") << R"({"bugun_performans": 0})"
                           << "+%0,0";
        QTest::newRow("eksi") << R"({"bugun_performans": -3.24})"
                              << "-%3,2";
        // A number sent as text with a decimal comma is read too: "12,5" counts as 12.5.
        QTest::newRow("metin") << R"({"bugun_performans": "12,5"})"
                               << "+%12,5";
    }
    void performans() {
        QFETCH(QString, json);
        QTEST(etPerformansMetni(EtGenelBakis::json(Json::parse(json.toStdString())).bugunPerformans),
              "performans");
    }

    void yuzde() {
        // Here the percent sign follows the number, unlike in the performance text, where it comes
        // first.
        QCOMPARE(etYuzde(12.5), QStringLiteral("12,5%"));
        QCOMPARE(etYuzde(0), QStringLiteral("0,0%"));
        QCOMPARE(etYuzde(100.0 / 3), QStringLiteral("33,3%"));
    }

    // Largest first, ties in the answer's order with the site first; a missing block is zeros.
    void dagilim() {
        // The site and B tie at 100, and the site goes first. "c" is not an object and is dropped,
        // while D stays in spite of its zero. The marketplaces come as an object here and as an
        // array in the screen tests, so the reader has to take both.
        const EtGenelBakis g = EtGenelBakis::json(veri(R"({
            "site": {"bu_ay_ciro": 100, "bu_ay_siparis": 2},
            "pazaryerleri": {"a": {"baslik": "A", "ciro": 300}, "b": {"baslik": "B", "ciro": 100},
                             "c": 7, "d": {"baslik": "D", "ciro": 0}},
            "toplam": {"ciro": 500}})"));
        QStringList sira;
        for (const auto &d : g.dagilim())
            sira << d.baslik;
        QCOMPARE(sira, (QStringList{"A", "E-Ticaret Sitesi", "B", "D"}));
        // 300 of the total 500 is 60 percent.
        QCOMPARE(g.pay(300), 60.0);
        // A total that is not an object counts as zero, and the share is then 0 and not a division
        // by zero.
        QCOMPARE(EtGenelBakis::json(veri(R"({"toplam": 5})")).pay(10), 0.0);
    }

    // The six hub codes are the shared channel table's; others are not.
    void hubKanallari() {
        QStringList kodlar;
        for (const PyKanal &k : pyKanallar())
            kodlar << QString::fromLatin1(k.kod);
        // The order is compared too, so adding, removing or moving a channel in the table fails
        // here.
        QCOMPARE(kodlar, (QStringList{"trendyol", "hepsiburada", "n11", "pttavm", "trendruum", "pazarama"}));
        for (const QString &k : kodlar)
            QVERIFY(etHubKanali(k));
        QVERIFY(!etHubKanali(QStringLiteral("ciceksepeti")));
        // Codes are compared with their case: "Trendyol" is a title, not a code.
        QVERIFY(!etHubKanali(QStringLiteral("Trendyol")));
    }

    void ekran_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("var");
        QTest::addColumn<QStringList>("yok");
        // With a total of zero a sentence stands where the split would be. The connected count is
        // absent from the answer and reads as 0, hence 0 / 0. Trendyol is a hub code, so its tile
        // offers to open the marketplace.
        QTest::newRow("siparişsiz, cirosuz")
            << R"({"ayarli": true, "site": {}, "toplam": {"ciro": 0, "siparis": 0, "pazaryeri": 0},
                   "pazaryerleri": [{"kod": "trendyol", "baslik": "Trendyol", "bagli": true, "durum": "connected",
                                     "durum_etiket": "Bağlı"}]})"
            << QStringList{"0,00 ₺",
                           "Bu ay henüz ciro oluşmadı; sipariş geldikçe dağılım burada görünecek.",
                           "Entegrasyon yok",
                           "0 / 0",
                           "Pazaryerini aç →",
                           "Site paneli (web) →"}
            << QStringList{};
        // Without a configured site its turnover card gives way to the waiting text, although the
        // answer carries a figure. The total of 100 keeps the empty split sentence away. Counts
        // have no thousands dot, and a channel outside the hub offers its web page.
        QTest::newRow("kurulmamış")
            << R"({"ayarli": false, "hata": "", "site": {"bu_ay_ciro": 0}, "toplam": {"ciro": 100, "siparis": 1,
                   "bagli_pazaryeri": 1500, "pazaryeri": 2000},
                   "pazaryerleri": [{"kod": "ciceksepeti", "baslik": "Çiçek", "bagli": true, "ciro": 100,
                                     "web_yolu": "/x"}]})"
            << QStringList{"Bağlantı bekliyor",
                           "Ayarlar (web) →",
                           "Aç (web) →",
                           "1500 / 2000",
                           "E-Ticaret Sitesi",
                           "E-ticaret sitesi bağlantısı ayarlanmamış. Site rakamları görünmez; pazaryeri "
                           "kartları "
                           "yine güncel."}
            << QStringList{"SİTE · BU AY CİRO",
                           "Bu ay henüz ciro oluşmadı; sipariş geldikçe dağılım burada görünecek."};
        // An error text on a configured site is only a note: it gets a prefix, and the turnover
        // card stays.
        QTest::newRow("site notu") << R"({"ayarli": true, "hata": "Üye sayısı okunamadı"})"
                                   << QStringList{"Site yanıtı eksik: Üye sayısı okunamadı",
                                                  "SİTE · BU AY CİRO"}
                                   << QStringList{};
    }
    void ekran() {
        QFETCH(QString, json);
        QFETCH(QStringList, var);
        QFETCH(QStringList, yok);
        Ortam o;
        o.yanit(Json::parse(json.toStdString()));
        EticaretGenelBakisEkrani e(o.oturum);
        e.resize(1400, 860);
        e.show();
        // The answer arrives through the event loop, so the test has to keep it running. The body
        // is looked up anew on each try because it may not exist before the answer is in.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QWidget *g = e.findChild<QWidget *>(QStringLiteral("etGovde"));
                return g && g->isVisible();
            },
            5000));
        const QStringList l = metinler(&e);
        // contains compares whole texts, so a label with anything added would not match. On
        // failure the message names the text concerned.
        for (const QString &m : var)
            QVERIFY2(l.contains(m), qPrintable(m));
        for (const QString &m : yok)
            QVERIFY2(!l.contains(m), qPrintable(m));
    }

    // A hub channel's tile goes to its screen, another to its web page.
    void kanallar() {
        Ortam o;
        Acilanlar acilan;
        // Catches https links before any click, so that no browser starts; the object and the
        // slot's name are what Qt calls later.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &acilan, "ac");
        o.yanit(veri(R"({"ayarli": true, "toplam": {"ciro": 10},
                         "pazaryerleri": [{"kod": "trendyol", "baslik": "Trendyol", "bagli": true},
                                          {"kod": "ciceksepeti", "baslik": "Çiçek", "bagli": true,
                                           "web_yolu": "/eticaret/pazaryeri/c"}]})"));
        EticaretGenelBakisEkrani e(o.oturum);
        e.resize(1400, 860);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.findChild<QWidget *>(QStringLiteral("etGovde")) != nullptr; },
                                5000));
        QList<QFrame *> kanallar;
        for (QFrame *f : e.findChildren<QFrame *>(QStringLiteral("etKanal")))
            kanallar << f;
        // Two marketplaces give three tiles, as the site has one of its own in front. Index 1 is
        // therefore Trendyol and index 2 the channel outside the hub.
        QCOMPARE(kanallar.size(), 3);
        QTest::mouseClick(kanallar[1], Qt::LeftButton, {}, QPoint(20, 20));
        // A hub tile changes the route held in the session container, which is where the test
        // reads it.
        QCOMPARE(o.oturum.al<SeciliRota>().deger(), QStringLiteral("/trendyol"));
        QTest::mouseClick(kanallar[2], Qt::LeftButton, {}, QPoint(20, 20));
        // One link after two clicks also shows that the Trendyol tile opened none.
        QCOMPARE(acilan.l.size(), 1);
        // Only the end of the path is compared, since the answer gives a relative path and the
        // part before it is added by the app.
        QVERIFY(acilan.l.first().path().endsWith(u"/eticaret/pazaryeri/c"));
        // The registration is process-wide while acilan is local to this slot, so it is withdrawn
        // before acilan goes away.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
};

} // namespace tst_genel_bakis

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_genel_bakis::TstGenelBakis)
#include "tst_genel_bakis.moc"
