#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_bilgi_sekmesi.h"
#include "app/ekranlar/cari/cari_detay_denetleyici.h"
#include "app/ekranlar/cari/cari_detay_ekrani.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_ekstre_sekmesi.h"
#include "app/ekranlar/cari/cari_fatura_sekmesi.h"
#include "app/ekranlar/cari/cari_kunye.h"
#include "app/ekranlar/cari/cari_ortak.h"
#include "app/ekranlar/cari/cari_ozet_sekmesi.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_teklif_sekmesi.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/cari/cari_sekme_hucreleri.h"
#include "app/kit/dpx_hucre_cizici.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "app/ekranlar/cari/cari_kpi_seridi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "tests/destek/demo_oturumu.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_cari_detay_ekrani {

namespace {

// The detail screens of the shell's routes, against the stand-in server signed in as its demo
// user.
struct DetayOrtami : DemoOturumu {
    // Only the account module is registered, inside the sign-in, so routes of other modules can be
    // set and compared but have no screens here.
    bool kur() {
        return DemoOturumu::kur(1, [](Kapsayici &k) { modulListesiniKoy(k, {cariKaydi()}); });
    }
    // Builds the screen the way a route does and gives null when the route leads to another kind
    // of widget. The caller owns the result; in the tests it is declared after the environment and
    // so is destroyed before the session it reads from.
    std::unique_ptr<CariDetayEkrani> ekran(const QString &rota) {
        std::unique_ptr<QWidget> w(ekranUret(*oturum, rota));
        auto *e = qobject_cast<CariDetayEkrani *>(w.get());
        if (!e)
            return nullptr;
        // Ownership moves from the QWidget pointer to the one returned below. Without the release
        // both would delete the same widget.
        w.release();
        e->resize(1300, 900);
        e->show();
        return std::unique_ptr<CariDetayEkrani>(e);
    }
    SeciliRota &rota() { return auth->kapsayici.al<SeciliRota>(); }
};

// True once the account and its figures both have a value with no read running, and the header
// exists. A failed first load never meets this, so the call then returns false after eight
// seconds. Reads that belong to a single tab are not covered, which is why several tests wait a
// little more.
bool yuklendi(CariDetayEkrani &e) {
    return QTest::qWaitFor(
        [&] {
            const auto *d = e.denetleyici().detay();
            const auto *s = e.denetleyici().serit();
            return d && d->deger && !d->yukleniyor && s && s->deger && !s->yukleniyor &&
                   e.findChild<CariKunye *>();
        },
        8000);
}

// Gives an empty string when there is no header, so a test that takes this as its starting value
// must check that it is not empty.
QString tutar(const CariDetayEkrani &e) {
    const auto *k = e.findChild<CariKunye *>();
    return k ? k->bakiyeKutusu()->tutarMetni() : QString();
}

// Finds the first child of the type that is visible on screen, passing over those that sit in a
// hidden tab or parent.
template <class W> W *gorunen(const QWidget &ust) {
    for (W *w : ust.findChildren<W *>())
        if (w->isVisible())
            return w;
    return nullptr;
}

// What the pointer sees of the page: the header's and the KPI strip's heights and where the
// tab's first row stands on the screen.
struct SayfaYeri {
    // The value -1 marks a part that was not found, which no real height can be. A part that
    // vanishes during a refresh therefore counts as a change too.
    int kunye = -1;
    int kpi = -1;
    int satirY = -1;
    bool operator==(const SayfaYeri &) const = default;
};

SayfaYeri sayfaYeri(const CariDetayEkrani &e) {
    SayfaYeri y;
    if (const auto *k = gorunen<CariKunye>(e))
        y.kunye = k->height();
    if (const auto *k = gorunen<CariKpiSeridi>(e))
        y.kpi = k->height();
    // An empty table has no first row to measure, so the field then keeps its -1. The position is
    // global and so also shows a shift caused by scrolling or by something above the table.
    if (const auto *t = gorunen<DpxTablo>(e); t && t->model() && t->model()->rowCount() > 0)
        y.satirY = t->viewport()->mapToGlobal(t->visualRect(t->model()->index(0, 0)).topLeft()).y();
    return y;
}

// Lets a test start a task that needs the test's own clicks to finish. The result stays empty
// while the task runs. The shared pointer is held by value in the coroutine, so the slot outlives
// a test that ends early on a failed check.
QCoro::Task<> kos(QCoro::Task<bool> g, std::shared_ptr<std::optional<bool>> sonuc) {
    *sonuc = co_await g;
}

// QCOMPARE finds this overload through the type's namespace and prints the three numbers on
// failure. QCOMPARE frees the returned text, so it has to come from QTest::toString.
char *toString(const SayfaYeri &y) {
    return QTest::toString(QString("künye %1, kpi %2, satır y %3").arg(y.kunye).arg(y.kpi).arg(y.satirY));
}

} // namespace

class TstCariDetayEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A missing id, one that is not a number, zero and a negative one are all treated alike: none
    // of them is an account.
    void gecersizCari_data() {
        QTest::addColumn<QString>("rota");
        QTest::newRow("id yok") << "/musteriler/detay";
        QTest::newRow("okunamayan") << "/musteriler/detay?id=x&sekme=ekstre";
        QTest::newRow("sıfır") << "/musteriler/detay?id=0";
        QTest::newRow("eksi") << "/musteriler/detay?id=-4";
    }
    void gecersizCari() {
        QFETCH(QString, rota);
        DetayOrtami o;
        QVERIFY(o.kur());
        auto e = o.ekran(rota);
        QVERIFY(e);
        QVERIFY(!e->denetleyici().gecerli());
        // There is no account state at all, not even one that is loading, so waiting with yuklendi
        // would only run out of time here.
        QVERIFY(!e->denetleyici().detay());
        auto *kart = e->findChild<DpxDurumKarti *>("cari-detay-gecersiz");
        QVERIFY(kart);
        QCOMPARE(kart->findChild<QLabel *>("dpx-durum-metni")->text(), QString("Geçersiz cari."));
        // The card's button leads back to the list; the test reads the route because no shell is
        // there to change the screen.
        kart->findChild<QAbstractButton *>()->click();
        QCOMPARE(o.rota().deger(), QString("/musteriler"));
    }

    // The top bar's title of the account screens no menu entry names: without one it read the
    // program's name.
    void ustCubukBasligi_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("detay") << "/musteriler/detay?id=201&sekme=ekstre"
                               << "Cari Detayı";
        QTest::newRow("düzenle") << "/musteriler/duzenle?id=201"
                                 << "Cariyi Düzenle";
    }
    void ustCubukBasligi() {
        QFETCH(QString, rota);
        Kapsayici k;
        modulListesiniKoy(k, {cariKaydi()});
        // The title is looked up by the full route, query included. A missing title becomes
        // "Tarvix", so a failure prints what the bar would have shown.
        QTEST(modulListesi(k).baslik(rota).value_or(QStringLiteral("Tarvix")), "baslik");
    }

    // The route's tab opens; changing tabs leaves the route alone; the counts follow the reads.
    void sekmeler() {
        DetayOrtami o;
        QVERIFY(o.kur());
        // The route is set as well as passed to the screen, so that the check after the tab click
        // can tell whether the click wrote to it.
        o.rota().git("/musteriler/detay?id=201&sekme=bilgiler");
        auto e = o.ekran(o.rota().deger());
        QVERIFY(yuklendi(*e));
        QCOMPARE(e->denetleyici().sekme(), 4);
        QVERIFY(qobject_cast<CariBilgiSekmesi *>(e->icerik()));
        // The invoice count belongs to a separate read that yuklendi does not wait for, hence the
        // wait of its own.
        QVERIFY(QTest::qWaitFor([&] { return e->denetleyici().sekmeSayisi(2).has_value(); }, 5000));
        e->sekmeSeridi()->dugmeler().at(0)->click();
        QTRY_VERIFY(qobject_cast<CariOzetSekmesi *>(e->icerik()));
        QCOMPARE(o.rota().deger(), QString("/musteriler/detay?id=201&sekme=bilgiler"));

        auto ekstre = o.ekran("/musteriler/detay?id=201&sekme=ekstre");
        // The starting tab is chosen when the screen is built, so it can be checked before
        // anything has loaded.
        QCOMPARE(ekstre->denetleyici().sekme(), 1);
        QVERIFY(yuklendi(*ekstre));
        auto *tab = qobject_cast<CariEkstreSekmesi *>(ekstre->icerik());
        QVERIFY(tab);
        // All rows: the same tab, given the new limit; its own search stays.
        tab->aramaAyarla("fatura");
        ekstre->denetleyici().tumunuYukle();
        // The same pointer means that the tab was updated and not rebuilt; a new one would have
        // lost the text just set in its search.
        QCOMPARE(ekstre->icerik(), tab);
        QCOMPARE(tab->limit(), CariDetayDenetleyici::kTumLimit);
        ekstre->sekmeSeridi()->dugmeler().at(2)->click();
        QTRY_VERIFY(qobject_cast<CariFaturaSekmesi *>(ekstre->icerik()));
        ekstre->sekmeSeridi()->dugmeler().at(3)->click();
        QTRY_VERIFY(qobject_cast<CariTeklifSekmesi *>(ekstre->icerik()));
        auto buyuk = o.ekran("/musteriler/detay?id=201&sekme=Ekstre");
        QCOMPARE(buyuk->denetleyici().sekme(), 0);
    }

    // F5 reloads every read; meanwhile the old values stay and the thin line shows.
    void f5EskiDegerleriKorur() {
        DetayOrtami o;
        QVERIFY(o.kur());
        auto e = o.ekran("/musteriler/detay?id=201");
        QVERIFY(yuklendi(*e));
        const QString once = tutar(*e);
        QVERIFY(!once.isEmpty());
        // The counter is taken before the key press and compared with one more afterwards, so a
        // second load from the same press would be noticed.
        const int yukleme = cariDetayProvider(*o.oturum).yuklemeSayisi(201);
        QString hata;
        // The delay is set after the first load, which stays quick, and holds the reload open long
        // enough for the line and the old values to be seen together.
        QVERIFY(o.sunucu.anahtarlar().guncelle(Json{{"gecikme_ms", 700}, {"yol_oneki", "/cari"}}, &hata));

        // Qt delivers key shortcuts to the active window only, so without this the F5 press could
        // go nowhere.
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.get()));
        QTest::keyClick(e.get(), Qt::Key_F5);
        QVERIFY(QTest::qWaitFor(
            [&] { return cariDetayProvider(*o.oturum).yuklemeSayisi(201) == yukleme + 1; }, 3000));
        auto *bar = e->findChild<QProgressBar *>("cari-ilerleme");
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(tutar(*e), once);
        QVERIFY(e->findChild<CariKunye *>());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 5000);
        // The server's data did not change, so the amount after the reload is the same as before
        // it.
        QCOMPARE(tutar(*e), once);
    }

    // A refresh of the same account keeps the page where the user left it (and the tab); another
    // account starts at the top.
    void tazelemeYeriKorur_data() {
        QTest::addColumn<QString>("sekme");
        QTest::addColumn<bool>("baskaCari");
        QTest::newRow("faturalar, aynı cari") << "faturalar" << false;
        QTest::newRow("ekstre, aynı cari") << "ekstre" << false;
        QTest::newRow("özet, aynı cari") << "ozet" << false;
        QTest::newRow("faturalar, başka cari") << "faturalar" << true;
    }
    void tazelemeYeriKorur() {
        QFETCH(QString, sekme);
        QFETCH(bool, baskaCari);
        DetayOrtami o;
        QVERIFY(o.kur());
        auto e = o.ekran("/musteriler/detay?id=201&sekme=" + sekme);
        // Smaller than the size given by ekran, so that the page is taller than the window and
        // there is something to scroll.
        e->resize(1100, 640);
        QVERIFY(yuklendi(*e));
        const int secili = e->denetleyici().sekme();
        auto *kaydirma = e->findChild<QScrollArea *>();
        QVERIFY(kaydirma);
        QScrollBar *cubuk = kaydirma->verticalScrollBar();
        QTRY_VERIFY(cubuk->maximum() > 200);
        QTest::qWait(100); // the tab's own page settles
        // The far end is the hardest place to keep: if the page gets shorter for even a moment,
        // the bar is clamped and the value is lost.
        cubuk->setValue(cubuk->maximum());
        const int once = cubuk->value();
        QVERIFY(once > 200);

        const int yukleme = cariDetayProvider(*o.oturum).yuklemeSayisi(201);
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(Json{{"gecikme_ms", 300}, {"yol_oneki", "/cari"}}, &hata));
        if (baskaCari) {
            // The other account opens in a screen of its own while the first stays scrolled to its
            // end, and must begin at 0. The refresh checks below do not apply to this row, so it
            // ends here.
            auto baska = o.ekran("/musteriler/detay?id=202&sekme=" + sekme);
            QVERIFY(yuklendi(*baska));
            QCOMPARE(baska->findChild<QScrollArea *>()->verticalScrollBar()->value(), 0);
            return;
        }
        cariTazele(*o.oturum);
        // Waits until the new read has started; the line could otherwise be found hidden before
        // the refresh had even begun.
        QVERIFY(QTest::qWaitFor(
            [&] { return cariDetayProvider(*o.oturum).yuklemeSayisi(201) == yukleme + 1; }, 3000));
        auto *bar = e->findChild<QProgressBar *>("cari-ilerleme");
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 5000);
        QTest::qWait(400); // every tab's own read back and laid out
        QCOMPARE(e->denetleyici().sekme(), secili);
        QCOMPARE(cubuk->value(), once);
    }

    // A refresh of the same account moves nothing under the pointer: the header, the KPI strip
    // and the tab's rows stand where they stood before the reads went, while they are out and
    // after they are back.
    void tazelemeBaslikYerindeKalir_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<QString>("sekme");
        QTest::newRow("1400x860, ekstre") << QSize(1400, 860) << "ekstre";
        QTest::newRow("1100x700, ekstre") << QSize(1100, 700) << "ekstre";
        QTest::newRow("1400x860, faturalar") << QSize(1400, 860) << "faturalar";
    }
    void tazelemeBaslikYerindeKalir() {
        QFETCH(QSize, boyut);
        QFETCH(QString, sekme);
        DetayOrtami o;
        QVERIFY(o.kur());
        auto e = o.ekran("/musteriler/detay?id=201&sekme=" + sekme);
        e->resize(boyut);
        QVERIFY(yuklendi(*e));
        QTRY_VERIFY(sayfaYeri(*e).satirY >= 0);
        QTest::qWait(200); // the tab's own read back and laid out
        const SayfaYeri once = sayfaYeri(*e);
        // With parts that were not found, the two measurements would be equal at -1 and prove
        // nothing, so the starting values must be real.
        QVERIFY(once.kunye > 0 && once.kpi > 0);

        const int yukleme = cariDetayProvider(*o.oturum).yuklemeSayisi(201);
        QString hata;
        QVERIFY(o.sunucu.anahtarlar().guncelle(Json{{"gecikme_ms", 400}, {"yol_oneki", "/cari"}}, &hata));
        cariTazele(*o.oturum);
        auto *bar = e->findChild<QProgressBar *>("cari-ilerleme");
        // Every turn of the event loop while the reads are out, and after they are back.
        QElapsedTimer sure;
        sure.start();
        bool geldi = false;
        while (sure.elapsed() < 5000) {
            // Works for at most about five milliseconds at a time, so a jump that lasts only a few
            // turns is still caught. A plain wait followed by one comparison would miss it.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCOMPARE(sayfaYeri(*e), once);
            // The counter has to be part of this: before the read starts, nothing is loading and
            // the line is hidden as well, which looks just like the end.
            const bool bitti = cariDetayProvider(*o.oturum).yuklemeSayisi(201) == yukleme + 1 &&
                               !e->denetleyici().detay()->yukleniyor && !bar->isVisible();
            if (bitti && !geldi) {
                geldi = true;
                // From here the clock measures the time since the reads came back, and the loop
                // goes on comparing for another 300 milliseconds to catch a late layout.
                sure.restart();
            } else if (geldi && sure.elapsed() > 300) {
                break;
            }
        }
        // Fails when the five seconds ran out first, since the comparisons would then have covered
        // only the waiting.
        QVERIFY(geldi);
        QCOMPARE(sayfaYeri(*e), once);
    }

    // The statement in the room the shell leaves a 1100×700 window and a 1400×860 one: no column
    // lies under the row actions' column, the document numbers and the amounts are drawn whole,
    // and the description keeps a width its caption and its first words are read in.
    void ekstreSigar_data() {
        // The sizes are what is left of the window for the screen: 1100 - 884 and 1400 - 1184 are
        // both 216, 700 - 596 and 860 - 756 both 104. The second column is the least width of the
        // description.
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("aciklamaEnAz");
        QTest::newRow("1100×700") << QSize(884, 596) << 80;
        QTest::newRow("1400×860") << QSize(1184, 756) << 200;
    }
    void ekstreSigar() {
        QFETCH(QSize, boyut);
        QFETCH(int, aciklamaEnAz);
        DetayOrtami o;
        QVERIFY(o.kur());
        auto e = o.ekran("/musteriler/detay?id=201&sekme=ekstre");
        e->resize(boyut);
        QVERIFY(yuklendi(*e));
        DpxTablo *t = nullptr;
        // The table is assigned inside the condition because the macro evaluates it again until it
        // holds; the table may not exist on the first try.
        QTRY_VERIFY((t = e->findChild<DpxTablo *>(QStringLiteral("cari-ekstre-tablo"))) && t->isVisible() &&
                    t->tabloModeli()->rowCount() > 0);
        QTest::qWait(200);
        const QList<QRectF> alan = t->sutunAlanlari();
        const QRectF sag = t->sagdaKalanAlan();
        QVERIFY(sag.width() > 0);
        QVERIFY(!t->yanaKayar());
        QVERIFY(sag.right() <= t->viewport()->width());
        // The last column is left out; every one before it must end where the area kept on the
        // right begins, or earlier.
        for (int c = 0; c + 1 < int(alan.size()); ++c)
            QVERIFY2(alan[c].right() <= sag.left(), qPrintable(t->sutunlar()[c].baslik));
        // A shortened text gives its whole as the tooltip before its own.
        DpxHucreCizici cizici;
        const DpxTabloModeli &m = *t->tabloModeli();
        for (int r = 0; r < m.veriSatiriSayisi(); ++r)
            for (int c :
                 {kEkstreBelgeSutunu, kEkstreBorcSutunu, kEkstreBorcSutunu + 1, kEkstreBorcSutunu + 2}) {
                const DpxHucre hucre = m.hucre(r, c);
                const bool sagda = c != kEkstreBelgeSutunu;
                const QRectF yer(alan[c].left(), 0, alan[c].width(), 44);
                // The point lies two pixels inside the cell's padding on the side where the text
                // starts, left for the document number and right for the amounts, so that it hits
                // the text even when that is short.
                const QPointF nokta(sagda ? yer.right() - DpxHucreCizici::kYatayDolgu - 2
                                          : yer.left() + DpxHucreCizici::kYatayDolgu + 2,
                                    yer.center().y());
                const QString ipucu = cizici.ipucuBul(hucre, yer, sagda, nokta);
                // An empty tooltip, or the cell's own one, means that the text was drawn whole.
                QVERIFY2(ipucu.isEmpty() || ipucu == u"Fatura detayını aç",
                         qPrintable(
                             QStringLiteral("satır %1, %2: %3").arg(r).arg(t->sutunlar()[c].baslik, ipucu)));
            }
        QVERIFY2(alan[kEkstreBelgeSutunu + 1].width() >= aciklamaEnAz,
                 qPrintable(QString::number(alan[kEkstreBelgeSutunu + 1].width())));
        // Its caption is whole: a cut one would show itself whole under the mouse.
        QWidget *vp = t->viewport();
        const QPoint baslik(int(alan[kEkstreBelgeSutunu + 1].center().x()), t->baslikYuksekligi() / 2);
        // A tooltip left from before would make the visibility check below fail for the wrong
        // reason.
        QToolTip::hideText();
        QHelpEvent yardim(QEvent::ToolTip, baslik, vp->mapToGlobal(baslik));
        QApplication::sendEvent(vp, &yardim);
        QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
    }

    // A write that changes the balance (a movement deleted) reads the account again: the header,
    // its balance, the KPI strip, the tabs' row and the summary's balance line are the same
    // widgets where they stood, showing the new values.
    void bakiyeDegisinceYerindeYenilenir_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100x700") << QSize(1100, 700);
        QTest::newRow("1400x860") << QSize(1400, 860);
    }
    void bakiyeDegisinceYerindeYenilenir() {
        QFETCH(QSize, boyut);
        DetayOrtami o;
        QVERIFY(o.kur());
        auto e = o.ekran("/musteriler/detay?id=201");
        e->resize(boyut);
        QVERIFY(yuklendi(*e));
        QTRY_VERIFY(e->findChild<CariOzetSekmesi *>() &&
                    !e->findChildren<QLabel *>(QStringLiteral("cari-bilesen-tutari")).isEmpty());
        QTest::qWait(200);
        const auto yer = [](const QWidget *w) {
            return w->mapToGlobal(QPoint(0, 0)).y();
        };
        // These pointers turn null when their widget is destroyed, so a header or strip that was
        // rebuilt is noticed and never read after its end.
        const QPointer<CariKunye> kunye = e->findChild<CariKunye *>();
        const QPointer<QWidget> tutarYazi = kunye->findChild<QWidget *>(QStringLiteral("cari-bakiye-tutari"));
        const QPointer<CariKpiSeridi> kpi = e->findChild<CariKpiSeridi *>();
        const QPointer<CariOzetSekmesi> ozet = e->findChild<CariOzetSekmesi *>();
        const QPointer<DpxSekmeSeridi> sekmeler = e->sekmeSeridi();
        // The balance is the last of the component lines, so the last label is the one that has to
        // change.
        const QPointer<QLabel> bakiye =
            ozet->findChildren<QLabel *>(QStringLiteral("cari-bilesen-tutari")).last();
        const int kunyeY = yer(kunye), kunyeBoy = kunye->height(), kpiY = yer(kpi), bakiyeY = yer(bakiye);
        const QString eskiTutar = kunye->bakiyeKutusu()->tutarMetni();
        const QString eskiBakiye = bakiye->text();

        // The stand-in's movement 9001 of this account.
        EkstreSatiri satir;
        satir.tur = QStringLiteral("Tahsilat");
        satir.kaynak = QStringLiteral("hareket");
        satir.refId = 9001;
        satir.alacak = 100;
        auto sonuc = std::make_shared<std::optional<bool>>();
        // The delete asks for confirmation first, so the test cannot simply wait for it: the
        // button that lets it go on is pressed a few lines further down.
        kos(cariHareketSil(e.get(), *o.oturum, 201, satir), sonuc);
        QAbstractButton *evet = nullptr;
        QTRY_VERIFY((evet = e->window()->findChild<QAbstractButton *>(QStringLiteral("onay"))));
        evet->click();
        QTRY_VERIFY_WITH_TIMEOUT(sonuc->has_value(), 8000);
        // The first star reaches through the shared pointer, the second into the optional, so this
        // checks the task's answer and not merely that there is one.
        QVERIFY(**sonuc);
        // The pointer is tested first on every try, since the header might disappear while the
        // event loop runs.
        QTRY_VERIFY_WITH_TIMEOUT(kunye && kunye->bakiyeKutusu()->tutarMetni() != eskiTutar, 8000);
        QTRY_VERIFY_WITH_TIMEOUT(bakiye && bakiye->text() != eskiBakiye, 8000);
        QTest::qWait(200);
        QVERIFY(tutarYazi && kpi && ozet && sekmeler);
        QCOMPARE(e->sekmeSeridi(), sekmeler.data());
        QCOMPARE(e->findChild<CariKunye *>(), kunye.data());
        QCOMPARE(e->findChild<CariKpiSeridi *>(), kpi.data());
        QCOMPARE(e->findChild<CariOzetSekmesi *>(), ozet.data());
        QCOMPARE(yer(kunye), kunyeY);
        QCOMPARE(kunye->height(), kunyeBoy);
        QCOMPARE(yer(kpi), kpiY);
        QCOMPARE(yer(bakiye), bakiyeY);
        // The box shows amounts without a sign, so the controller's balance is compared by its
        // absolute value.
        QCOMPARE(kunye->bakiyeKutusu()->tutarMetni(),
                 crPara(std::abs(e->denetleyici().bakiye().value_or(0))));
    }

    // The first load failed: no F5, the state card's button retries.
    void ilkYuklemeHatasi() {
        DetayOrtami o;
        QVERIFY(o.kur());
        QString hata;
        // Set before the screen is built, so that its very first read of this account fails; the
        // prefix keeps the error to this one account.
        QVERIFY(
            o.sunucu.anahtarlar().guncelle(Json{{"hata_durumu", 404}, {"yol_oneki", "/cari/201"}}, &hata));
        auto e = o.ekran("/musteriler/detay?id=201");
        QVERIFY(QTest::qWaitFor([&] { return e->findChild<DpxDurumKarti *>("cari-detay-hata") != nullptr; },
                                8000));
        QVERIFY(e->findChild<DpxModulBaslik *>());
        const int yukleme = cariDetayProvider(*o.oturum).yuklemeSayisi(201);
        e->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.get()));
        QTest::keyClick(e.get(), Qt::Key_F5);
        // That nothing happens can only be shown by giving it time: a reload started by F5 would
        // have raised the counter by now.
        QTest::qWait(50);
        QCOMPARE(cariDetayProvider(*o.oturum).yuklemeSayisi(201), yukleme);

        // The error has to be switched off before the button is pressed, or the retry would fail
        // in the same way.
        QVERIFY(o.sunucu.anahtarlar().guncelle(Json{{"sifirla", true}}, &hata));
        e->findChild<DpxDurumKarti *>("cari-detay-hata")->findChild<QAbstractButton *>()->click();
        QVERIFY(yuklendi(*e));
    }

    // The header's actions that only navigate.
    void gezinme() {
        DetayOrtami o;
        QVERIFY(o.kur());
        auto e = o.ekran("/musteriler/detay?id=201");
        QVERIFY(yuklendi(*e));
        auto *k = e->findChild<CariKunye *>();
        // Each action only writes the route. With no shell to react, the screen and its header
        // stay, and the same pointer serves for the next click.
        k->eylemDugmesi("duzenle")->click();
        QCOMPARE(o.rota().deger(), QString("/musteriler/duzenle?id=201"));
        k->eylemDugmesi("teklif")->click();
        QCOMPARE(o.rota().deger(), QString("/teklif/yeni?cari_id=201"));
        // Called on the controller directly; the direction becomes part of the path and the
        // account id goes into the query.
        e->denetleyici().faturalariAc("gelen");
        QCOMPARE(o.rota().deger(), QString("/faturalar/gelen?cari_id=201"));
        e->findChild<QAbstractButton *>("cari-detay-geri")->click();
        QCOMPARE(o.rota().deger(), QString("/musteriler"));
    }
};

} // namespace tst_cari_detay_ekrani

#include "tests/destek/test_kaydi.h"
// As the class is declared in this source file, its generated code is included below, once the
// declaration has been seen.
QTEST_MAIN(tst_cari_detay_ekrani::TstCariDetayEkrani)
#include "tst_cari_detay_ekrani.moc"
