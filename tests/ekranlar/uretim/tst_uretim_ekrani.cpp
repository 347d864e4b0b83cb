// The production screen offscreen against the scripted server: the overview's tiles, buttons and
// cards from a summary, the refusal card on every tab after a 403, the error text of another
// failure on the overview only, F5 reading the summary again, and a window that changed nothing
// not refreshing it.
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/uretim/uretim_ekrani.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/ekranlar/uretim/uretim_parcalari.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_kpi.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_uretim_ekrani {

namespace {

const QString kOzet = QStringLiteral("/api/mobile/uretim/ozet");

// Member order matters: the server must exist before auth takes its address, and the session is
// built over auth's container. Destruction runs in reverse, so the session goes before the client
// and the server it depends on.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    Kapsayici oturum{auth.kapsayici, nullptr};
    // Puts a client built on auth's connection into the session, so the screens' summary requests
    // arrive at the scripted server, where the tests count them.
    Ortam() { oturum.koy(std::make_unique<UrIstemci>(*auth.client)); }

    // Shows the screen at a fixed size and tries to activate it, since the F5 test sends it a key.
    // The result of the wait is discarded, so a platform that never activates the window costs
    // time but does not fail here. The caller owns the screen and must release it before the
    // Ortam, which declaring it later in the same scope ensures.
    std::unique_ptr<UretimEkrani> ekran(const QString &sekme) {
        auto e = std::make_unique<UretimEkrani>(oturum, sekme);
        e->resize(1100, 700);
        e->show();
        e->activateWindow();
        (void)QTest::qWaitForWindowActive(e.get());
        return e;
    }
};

// Builds a summary in which only the three lists vary. The counts are fixed at 4 active recipes, 9
// products with a recipe and 7 open orders; there is no draft count, and bom_manage is the only
// right given.
Json ozet(const Json &geciken, const Json &yaklasan, const Json &son) {
    return Json{{"recete", {{"durum", {{"active", 4}}}, {"recetel_urun", 9}, {"son", son}}},
                {"emir", {{"acik", 7}, {"geciken", geciken}, {"yaklasan", yaklasan}}},
                {"yetki", {{"bom_manage", true}}}};
}

// Gives each tile as "title=value" in the order the child search finds them, so comparing the list
// checks the order of the tiles along with their numbers.
QStringList kutular(QWidget &e) {
    QStringList l;
    for (DpxKpi *k : e.findChildren<DpxKpi *>(QStringLiteral("urKutu")))
        l << k->ayar().baslik + u'=' + k->ayar().deger;
    return l;
}

// Returns as soon as the overview's content exists, or false after five seconds; the tests call it
// before looking for anything the summary fills in.
bool genelGeldi(QWidget &e) {
    return QTest::qWaitFor([&] { return e.findChild<QWidget *>(QStringLiteral("urGenel")); }, 5000);
}

} // namespace

class TstUretimEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void genelBakis_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<QString>("geciken");
        QTest::addColumn<bool>("emirKarti");
        QTest::addColumn<int>("emirSatiri");
        QTest::addColumn<bool>("bosRecete");
        // The second and third orders carry nothing but an id, so the card must still make a row
        // for an order without number, product or date.
        const Json e = Json::array(
            {{{"id", 1}, {"order_number", "UE-1"}, {"urun_ad", "Ekmek"}, {"planned_end_at", "2026-01-01"}},
             {{"id", 2}},
             {{"id", 3}}});
        QTest::newRow("üç geciken") << ozet(e, Json::array(),
                                            Json::array({{{"id", 5}, {"urun_ad", "Ekmek"}, {"version", 2}}}))
                                    << "3" << true << 3 << false;
        // Nothing is overdue, yet the card is expected: its single row is the upcoming order,
        // while the overdue tile stays at 0.
        QTest::newRow("yalnız yaklaşan")
            << ozet(Json::array(), Json::array({{{"id", 4}}}), Json::array()) << "0" << true << 1 << true;
        QTest::newRow("ikisi de boş")
            << ozet(Json::array(), Json::array(), Json::array()) << "0" << false << 0 << true;
    }
    void genelBakis() {
        QFETCH(Json, veri);
        QFETCH(bool, emirKarti);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kOzet, 200, true, {}, veri);
        auto e = o.ekran(QStringLiteral("genel"));
        QVERIFY(genelGeldi(*e));
        QFETCH(QString, geciken);
        // The draft tile shows 0 although the summary has no such count. The overdue tile shows
        // the length of the list, so three entries give "Geciken emir=3".
        QCOMPARE(kutular(*e), (QStringList{"Aktif reçete=4", "Taslak reçete=0", "Reçeteli ürün=9",
                                           "Açık emir=7", "Geciken emir=" + geciken}));
        // The rights' buttons: "Yeni reçete" with bom_manage only; the calculator always.
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("urYeniRecete")));
        QVERIFY(!e->findChild<QWidget *>(QStringLiteral("urYeniEmir")));
        QVERIFY(e->findChild<QWidget *>(QStringLiteral("urIhtiyac")));
        QWidget *kart = e->findChild<QWidget *>(QStringLiteral("urGecikenler"));
        QCOMPARE(bool(kart), emirKarti);
        // Rows can be counted only where the card exists; in the case with both lists empty its
        // absence, checked above, is the whole expectation.
        if (kart)
            QTEST(int(kart->findChildren<QWidget *>(QStringLiteral("urSatirOgesi")).size()), "emirSatiri");
        QStringList metinler;
        for (QLabel *l : e->findChild<QWidget *>(QStringLiteral("urSonReceteler"))->findChildren<QLabel *>())
            metinler << l->text();
        QFETCH(bool, bosRecete);
        QCOMPARE(metinler.contains(QStringLiteral("Henüz reçete yok.")), bosRecete);
        // The line joins product and version: "Ekmek" with version 2 reads "Ekmek  ·  v2".
        if (!bosRecete)
            QVERIFY(metinler.contains(QStringLiteral("Ekmek  ·  v2")));
    }

    void ret_data() {
        QTest::addColumn<QString>("sekme");
        for (const char *s : {"genel", "receteler", "emirler", "ihtiyac"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    // A refused summary blocks every tab with the server's text; F5 asks again.
    void ret() {
        QFETCH(QString, sekme);
        Ortam o;
        o.sunucu.zarfYanitla("GET", kOzet, 403, false, QStringLiteral("Üretim modülü için yetkiniz yok."));
        auto e = o.ekran(sekme);
        DpxBos *kart = nullptr;
        QVERIFY(
            QTest::qWaitFor([&] { return (kart = e->findChild<DpxBos *>(QStringLiteral("urRet"))); }, 5000));
        QCOMPARE(kart->metin(), QStringLiteral("Üretim modülü için yetkiniz yok."));
        // Taken after the refusal card has appeared, so the request that caused it is already
        // counted and only a later one can exceed this number.
        const int once = o.sunucu.istekSayisi("GET", kOzet);
        // The new answer must be in place before the key press, or F5 would fetch the same refusal
        // again.
        o.sunucu.zarfYanitla("GET", kOzet, 200, true, {}, ozet(Json::array(), Json::array(), Json::array()));
        QTest::keyClick(e.get(), Qt::Key_F5);
        // Waits first for the request and then for the card to go, because the card can only
        // disappear once the new answer has been handled.
        QVERIFY(QTest::qWaitFor([&] { return o.sunucu.istekSayisi("GET", kOzet) > once; }, 3000));
        QVERIFY(QTest::qWaitFor([&] { return !e->findChild<DpxBos *>(QStringLiteral("urRet")); }, 3000));
    }

    // Another failure shows its text on the overview only.
    void sunucuHatasi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kOzet, 422, false, QStringLiteral("Ayarlar eksik"));
        auto e = o.ekran(QStringLiteral("genel"));
        QLabel *l = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (l = e->findChild<QLabel *>(QStringLiteral("urHataMetni"))); },
                                5000));
        QCOMPARE(l->text(), QStringLiteral("Ayarlar eksik"));
        // A second screen against the same 422 answer, this time on another tab.
        auto r = o.ekran(QStringLiteral("receteler"));
        // Waiting for the list card first means the check for the missing error text looks at a
        // tab whose content has been built.
        QVERIFY(
            QTest::qWaitFor([&] { return r->findChild<QWidget *>(QStringLiteral("urListeKarti")); }, 3000));
        QVERIFY(!r->findChild<QLabel *>(QStringLiteral("urHataMetni")));
    }

    // Every production path gives the production screen on its tab.
    void rotalar() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kOzet, 200, true, {}, ozet(Json::array(), Json::array(), Json::array()));
        // Only the production module is registered, so both paths below have to be resolved
        // through its entry.
        modulListesiniKoy(o.oturum, {uretimKaydi()});
        std::unique_ptr<QWidget> genel(ekranUret(o.oturum, QStringLiteral("/uretim")));
        auto *e = qobject_cast<UretimEkrani *>(genel.get());
        QVERIFY(e);
        QCOMPARE(e->sekme(), QStringLiteral("genel"));
        std::unique_ptr<QWidget> ihtiyac(ekranUret(o.oturum, QStringLiteral("/uretim/malzeme-ihtiyaci")));
        auto *i = qobject_cast<UretimEkrani *>(ihtiyac.get());
        QVERIFY(i);
        QCOMPARE(i->sekme(), QStringLiteral("ihtiyac"));
    }

    // Replaces the recipe window with an opener that records the id and returns a chosen result,
    // then clicks the same recipe twice. After false the number of summary requests must stay the
    // same; after true it must grow.
    void pencereDegistirmediyse() {
        Ortam o;
        o.sunucu.zarfYanitla(
            "GET", kOzet, 200, true, {},
            ozet(Json::array(), Json::array(), Json::array({{{"id", 5}, {"urun_ad", "Ekmek"}}})));
        auto e = o.ekran(QStringLiteral("genel"));
        QVERIFY(genelGeldi(*e));
        QList<qint64> acilan;
        bool sonuc = false;
        e->receteAc = [&](QWidget *, Kapsayici &, qint64 id) -> QCoro::Task<bool> {
            acilan << id;
            // The result is passed as an argument because a coroutine keeps its own copy of a
            // parameter, whereas captures would belong to a temporary lambda that is gone after
            // this statement.
            return [](bool s) -> QCoro::Task<bool> {
                co_return s;
            }(sonuc);
        };
        const int once = o.sunucu.istekSayisi("GET", kOzet);
        auto *satir = e->findChild<UrSatirOgesi *>(QStringLiteral("urSatirOgesi"));
        QVERIFY(satir);
        satir->tikla();
        // Compared without waiting, so the click must call the opener directly, with the id 5 from
        // the summary.
        QCOMPARE(acilan, QList<qint64>{5});
        // A request that should not happen cannot be waited for, so a short pause gives an
        // unwanted refresh the chance to show up in the count.
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekSayisi("GET", kOzet), once);
        // The opener captured this flag by reference, so the next click reports a change without
        // the opener being replaced.
        sonuc = true;
        // The row is looked up again rather than reusing the earlier pointer, so the second click
        // does not depend on the first row still existing.
        e->findChild<UrSatirOgesi *>(QStringLiteral("urSatirOgesi"))->tikla();
        QVERIFY(QTest::qWaitFor([&] { return o.sunucu.istekSayisi("GET", kOzet) > once; }, 3000));
    }
};

} // namespace tst_uretim_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_uretim_ekrani::TstUretimEkrani)
#include "tst_uretim_ekrani.moc"
