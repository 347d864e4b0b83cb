// The receipt history's view and window, offscreen against the stand-in server's demo history.
#include "app/ekranlar/kasa/gecmis/kasa_fis_detay_gorunumu.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_denetleyici.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_gorunumu.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_modul_sayfasi.h"
#include "app/ekranlar/kasa/kasa_rotalari.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/ekranlar/kasa/ks_pencere.h"
#include "app/ekranlar/kasa/ks_satir.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayfalama.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_gecmis_gorunumu {

namespace {

// A session on the demo server, with prints recorded instead of made. The number given to kur()
// picks the user: 1 is the owner, 2 a cashier without the reports right, 4 a user who may not see
// the history. kur() comes before gorunum(), which takes the session from k().
struct GecmisGorunumOrtami : DemoOturumu {
    QList<KasaFis> basilanlar;

    // A default result has neither error nor note, so it counts as a plain success.
    static QCoro::Task<KsBaskiSonucu> basildi() { co_return KsBaskiSonucu{}; }
    // The view over the session with a recording printer.
    std::unique_ptr<KasaGecmisGorunumu> gorunum(KasaIadeBaslat iadeEt = {}, QString q = {}) {
        KasaGecmisBaglami b = KasaGecmisBaglami::oturumdan(k());
        // Replaces just the printer; the rest of the context stays as the session gave it. The
        // callback points at this environment, so a view has to go first, as it does when declared
        // after it.
        b.yazdir = [this](KasaFis fis) {
            basilanlar << fis;
            return basildi();
        };
        return std::make_unique<KasaGecmisGorunumu>(k(), std::move(b), std::move(iadeEt), std::move(q));
    }
};

// The flag alone is also down when no load has begun, so the first wait asks for a page as well.
// On later loads the earlier page may still be held, and then the flag decides.
bool yuklendi(KasaGecmisGorunumu &g) {
    return QTest::qWaitFor(
        [&g] { return g.denetleyici().yuklenen().has_value() && !g.denetleyici().yukleniyor(); }, 5000);
}

// Finds rows by the prefix of their object names, at any depth and whether visible or not.
QList<QWidget *> satirlar(QWidget &g) {
    QList<QWidget *> l;
    for (QWidget *w : g.findChildren<QWidget *>())
        if (w->objectName().startsWith(QLatin1String("kasa-gecmis-satir-")))
            l << w;
    return l;
}

// Null when the list shows no such receipt; tikla then returns false and the test fails there.
QWidget *satir(QWidget &g, qint64 id) {
    return g.findChild<QWidget *>(QStringLiteral("kasa-gecmis-satir-%1").arg(id));
}

// Asks whether w would show along with kok. A missing widget counts as not visible, so a negated
// check also holds when the widget was never made.
bool gorunur(QWidget *w, QWidget *kok) {
    return w && w->isVisibleTo(kok);
}

// Clicks near the widget's top left corner; false when the test's lookup found none.
[[nodiscard]] bool tikla(QWidget *w) {
    return tiklandi(w, Qt::LeftButton, {}, QPoint(10, 10));
}

} // namespace

class TstKasaGecmisGorunumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The owner sees today first; 30 days are 45 receipts on three pages.
    void sahip() {
        GecmisGorunumOrtami o;
        QVERIFY(o.kur(1));
        auto g = o.gorunum();
        g->resize(1100, 700);
        g->show();
        QVERIFY(yuklendi(*g));
        // Today's 7 receipts fit on one page of 20, which is why the pager stays hidden.
        QCOMPARE(satirlar(*g).size(), 7);
        QVERIFY(!gorunur(g->findChild<QWidget *>("kasa-gecmis-sayfa"), g.get()));
        // Polled, since the button may appear only after the list has loaded.
        QTRY_VERIFY(gorunur(g->findChild<QPushButton *>("kasa-gecmis-benim"), g.get()));
        QVERIFY(!gorunur(g->findChild<QLabel *>("kasa-gecmis-kapsam-kendi"), g.get()));

        g->denetleyici().araligiSec(KasaGecmisAraligi::otuz);
        QVERIFY(yuklendi(*g));
        // A full page of the 45, not all of them.
        QCOMPARE(satirlar(*g).size(), 20);
        auto *sayfalama = g->findChild<DpxSayfalama *>("kasa-gecmis-sayfa");
        QVERIFY(gorunur(sayfalama, g.get()));
        QCOMPARE(sayfalama->sayimMetni(), QStringLiteral("45 fiş · sayfa 1/3"));
        QVERIFY(!sayfalama->onceki()->isEnabled());
        QVERIFY(tikla(sayfalama->sonraki()));
        QVERIFY(yuklendi(*g));
        QTRY_COMPARE(sayfalama->sayimMetni(), QStringLiteral("45 fiş · sayfa 2/3"));
        QVERIFY(sayfalama->onceki()->isEnabled());
    }

    // The cashier without the reports right: own receipts, the note, no "Yalnız benim".
    void kasiyer() {
        GecmisGorunumOrtami o;
        QVERIFY(o.kur(2));
        auto g = o.gorunum();
        g->resize(1100, 700);
        g->show();
        QVERIFY(yuklendi(*g));
        QVERIFY(!satirlar(*g).isEmpty());
        QVERIFY(gorunur(g->findChild<QLabel *>("kasa-gecmis-kapsam-kendi"), g.get()));
        QVERIFY(!gorunur(g->findChild<QPushButton *>("kasa-gecmis-benim"), g.get()));
    }

    // The card is looked up right after the view is built, so it must exist from the start; that
    // it shows is polled for, as the refusal may be known only later.
    void yetkisiz() {
        GecmisGorunumOrtami o;
        QVERIFY(o.kur(4));
        auto g = o.gorunum();
        g->resize(1100, 700);
        g->show();
        auto *kart = g->findChild<DpxDurumKarti *>("kasa-gecmis-yetkisiz");
        QVERIFY(kart);
        QTRY_VERIFY(kart->isVisible());
        QCOMPARE(kart->baslik(), QStringLiteral("Yetkiniz yok"));
    }

    // The route's "q" starts on 30 days with the text in the search field.
    void rotaAramasi() {
        GecmisGorunumOrtami o;
        QVERIFY(o.kur(1));
        // Goes the whole way from the route's text through the screen factory, so the parsing of
        // "q" is covered along with the view.
        std::unique_ptr<QWidget> ekran(
            kasaEkraniUret(RotaParcalari::ayristir("/kasa-satis/history?q=S-00004")).kur(o.k(), nullptr));
        auto *sayfa = qobject_cast<KasaModulSayfasi *>(ekran.get());
        QVERIFY(sayfa);
        // The page may make its body after kur() has returned, and the view is looked up inside
        // that body.
        QTRY_VERIFY(sayfa->govde());
        auto *g = sayfa->govde()->findChild<KasaGecmisGorunumu *>();
        QVERIFY(g);
        QCOMPARE(g->denetleyici().aralik(), KasaGecmisAraligi::otuz);
        QCOMPARE(g->findChild<DpxGirdi *>("kasa-gecmis-ara")->metin(), QStringLiteral("S-00004"));
        QVERIFY(yuklendi(*g));
        // The search matches part of a number: S-000041, for one, contains S-00004.
        QCOMPARE(g->denetleyici().yuklenen()->toplam, qint64(5));
    }

    // A return shows its pill and a red amount; its detail reads "İade toplamı" and offers no
    // return. A sale offers one when an action was given, and reprints with the copy mark.
    void iadeVeSatisDetayi() {
        GecmisGorunumOrtami o;
        QVERIFY(o.kur(1));
        // Declared before the view, whose callback writes to it, and so destroyed after it.
        QList<KasaFisDetayi> iadeler;
        auto g = o.gorunum([&iadeler](KasaFisDetayi d) { iadeler << d; });
        g->resize(1100, 700);
        g->show();
        QVERIFY(yuklendi(*g));
        // At this width the detail sits beside the list, so a click on a row fills the panel and
        // opens no window.
        QVERIFY(g->genis());
        // In the demo history 42 is a return and 41 a sale.
        QWidget *iade = satir(*g, 42);
        QVERIFY(iade);
        QVERIFY(iade->findChild<DpxPill *>());
        QVERIFY(tikla(iade));
        QTRY_VERIFY(g->denetleyici().detay().has_value());
        QTRY_VERIFY(g->findChild<KasaFisDetayGorunumu *>());
        QCOMPARE(g->findChild<KsSatir *>("kasa-detay-toplam")->etiket(), QStringLiteral("İade toplamı"));
        // The button is not made at all for a return, rather than made and hidden.
        QVERIFY(!g->findChild<DpxDugme *>("kasa-detay-iade"));

        QVERIFY(tikla(satir(*g, 41)));
        // The return's detail may still be held just after the click, so the id is polled; 0 is
        // compared while there is no detail.
        QTRY_COMPARE(g->denetleyici().detay() ? g->denetleyici().detay()->satir.satisId : 0, qint64(41));
        QTRY_VERIFY(g->findChild<DpxDugme *>("kasa-detay-iade"));
        QCOMPARE(g->findChild<KsSatir *>("kasa-detay-toplam")->etiket(), QStringLiteral("Toplam"));
        QVERIFY(tikla(g->findChild<DpxDugme *>("kasa-detay-iade")));
        QCOMPARE(iadeler.size(), 1);
        QCOMPARE(iadeler[0].satir.satisId, qint64(41));

        QVERIFY(tikla(g->findChild<DpxDugme *>("kasa-detay-yazdir")));
        QTRY_COMPARE(o.basilanlar.size(), 1);
        // The mark shows that the receipt was built here from the detail and did not come ready
        // from the server.
        QCOMPARE(o.basilanlar[0].ustSatirlar, QStringList{QStringLiteral("*** YENİDEN BASIM ***")});
        QCOMPARE(o.basilanlar[0].fisNo, QStringLiteral("S-000041"));
    }

    // Narrow, a row opens the detail window; "İade et" there closes that window only, then
    // starts the return over the history window.
    void darPencere() {
        GecmisGorunumOrtami o;
        QVERIFY(o.kur(1));
        QWidget pencere;
        pencere.resize(800, 700);
        pencere.show();
        QList<qint64> iadeler;
        ksGecmisAc(&pencere, o.k(), [&iadeler](KasaFisDetayi d) { iadeler << d.satir.satisId; });
        // The history is a layer over pencere; keeping it lets the test tell later whether another
        // layer lies on top.
        DpxDiyalogKatmani *gecmis = DpxDiyalogKatmani::enUstteki(&pencere);
        QVERIFY(gecmis);
        auto *g = gecmis->findChild<KasaGecmisGorunumu *>();
        QVERIFY(g);
        QVERIFY(yuklendi(*g));
        // 800 pixels are too few for two panes. Polled because the width settles only once the
        // layout has run.
        QTRY_VERIFY(!g->genis());
        QVERIFY(!gorunur(g->findChild<QWidget *>("kasa-gecmis-detay-paneli"), g));
        QVERIFY(tikla(satir(*g, 41)));
        // A different topmost layer means that the detail window has opened.
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere) != gecmis);
        DpxDiyalogKatmani *detay = DpxDiyalogKatmani::enUstteki(&pencere);
        QCOMPARE(qobject_cast<KsPencere *>(detay->kutu())->baslik(), QStringLiteral("Fiş detayı"));
        // The window opens before its content is complete, so the button is waited for.
        QTRY_VERIFY(detay->findChild<DpxDugme *>("kasa-detay-iade"));
        QVERIFY(tikla(detay->findChild<DpxDugme *>("kasa-detay-iade")));
        // The action has been called by the time the click returns, whereas the detail window may
        // take a little longer to leave the top, hence the polling below.
        QCOMPARE(iadeler, QList<qint64>{41});
        QTRY_COMPARE(DpxDiyalogKatmani::enUstteki(&pencere), gecmis);
        QVERIFY(!gecmis->kapandi());
        // Closes the history while iadeler still exists: its callback writes there, and iadeler is
        // destroyed before pencere.
        gecmis->kapat({});
    }
};

} // namespace tst_kasa_gecmis_gorunumu

#include "tests/destek/test_kaydi.h"
// Widgets need a full application object, unlike the controller's test.
QTEST_MAIN(tst_kasa_gecmis_gorunumu::TstKasaGecmisGorunumu)
#include "tst_kasa_gecmis_gorunumu.moc"
