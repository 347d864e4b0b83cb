// The late-cancellation list's controller on the scripted server: which query asks the server
// again and which is answered from the rows on hand, the newest answer only, a failed silent
// refresh kept quiet, and one mark of an order at a time.
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal_denetleyici.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal_listesi.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QScrollArea>
#include <QtTest>

#include "app/kit/dpx_dugme.h"
#include <QLabel>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_sk_iptal_denetleyici {

namespace {

const QString kYol = QStringLiteral("/api/mobile/siparis-kontrol/iptaller");

// Rows are numbered S1, S2 and so on. The third has a different buyer, which gives the search test
// its single match, and every tenth is packed: 120 rows hold 12 packed ones, and 10 rows hold one,
// the last.
Json satirlar(int adet) {
    Json l = Json::array();
    for (int i = 1; i <= adet; ++i)
        l.push_back({{"pazaryeri", "trendyol"},
                     {"siparis_no", "S" + std::to_string(i)},
                     {"alici", i == 3 ? "Ayşe Kara" : "Ali Veli"},
                     {"paketlendi", i % 10 == 0}});
    return l;
}

// Built in the order of use: the server, the session on its address, the client, then the
// controller on that client. istek() counts the list requests since the start of the test, so the
// tests compare it with a running total.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    SiparisKontrolIstemci istemci{*auth.client};
    SkIptalDenetleyici d{istemci};

    int istek() const { return sunucu.istekSayisi("GET", kYol); }
    QString sonSorgu() const { return sunucu.sonIstek().sorgu.toString(QUrl::FullyDecoded); }
};

} // namespace

class TstSkIptalDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sorgular() {
        Ortam o;
        // The same 120 rows answer every request, whatever page it asks for, so any paging seen
        // below is done on the computer.
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), Json{{"iptaller", satirlar(120)}});
        bekle(o.d.listeyiOku());
        QCOMPARE(o.istek(), 1);
        // The server did not page: the computer does, 50 a page.
        QCOMPARE(o.d.gorunum().sayfaSayisi, 3);
        // Empty changes and a new page: the filter stays as it is.
        o.d.sorguDegistir(o.d.sorgu().kopya({}, 3));
        QTRY_COMPARE(o.istek(), 2); // paging asks the server while not searching
        QTRY_VERIFY(!o.d.yukleniyor());
        // Pages 1 and 2 take 50 rows each, which leaves 120 - 100 = 20 for page 3.
        QCOMPARE(o.d.gorunum().satirlar.size(), 20);

        // A day option the server does not take changes the header, not the request.
        o.d.sorguDegistir(o.d.sorgu().kopya({.gun = 14}, 1));
        QTRY_COMPARE(o.istek(), 3); // page 1 differs from page 3
        QTRY_VERIFY(!o.d.yukleniyor());
        // From 14 to 30 days on the same page leads to the same request, so nothing is sent. The
        // short wait gives an unwanted request time to show up in the count.
        o.d.sorguDegistir(o.d.sorgu().kopya({.gun = 30}, 1));
        QTest::qWait(100);
        QCOMPARE(o.istek(), 3);

        // The first search text asks once for 500 rows; typing on filters what is there.
        o.d.aramaDegisti(QStringLiteral("ay"));
        QTRY_COMPARE(o.istek(), 4);
        // Just the end of the query is compared: the first page with 500 rows, where the normal
        // list asks for 50.
        QVERIFY(o.sonSorgu().endsWith(QStringLiteral("sayfa=1&adet=500")));
        o.d.aramaDegisti(QStringLiteral("ayşe k"));
        // The typed text takes effect after a delay, so the test waits 100 ms beyond it before
        // checking that the text was applied and no request was made.
        QTest::qWait(SkIptalDenetleyici::kAramaGecikmesiMs + 100);
        QCOMPARE(o.d.sorgu().q, QStringLiteral("ayşe k"));
        QCOMPARE(o.istek(), 4);
        QTRY_VERIFY(!o.d.yukleniyor());
        // Of the 120 rows just the third matches "ayşe k", so the filter ignores upper and lower
        // case and the total counts matches, not the rows on hand.
        QCOMPARE(o.d.gorunum().toplam, qint64(1));
        // Clearing the search goes back to pages of 50. That is a different request from the one
        // for 500 rows, so the server is asked again.
        o.d.aramaDegisti(QString());
        QTRY_COMPARE(o.istek(), 5);
        QVERIFY(o.sonSorgu().endsWith(QStringLiteral("sayfa=1&adet=50")));
    }

    void enYeniYanit() {
        Ortam o;
        // The row count shows whose answer is on hand: the query for 7 days gets one row after 300
        // ms, any other gets two rows at once.
        o.sunucu.isle("GET", kYol, [](const AlinanIstek &istek) {
            const bool yavas = istek.sorguDegeri(QStringLiteral("gun")) == u"7";
            Json veri{{"iptaller", satirlar(yavas ? 1 : 2)}};
            const Yanit y = Yanit::zarf(200, true, QString(), veri);
            return yavas ? y.gecikmeli(300) : y;
        });
        // Both changes are made without waiting, so the slow query can still be open when the
        // second one starts.
        o.d.sorguDegistir(o.d.sorgu().kopya({.gun = 7}, 1));
        o.d.sorguDegistir(o.d.sorgu().kopya({.gun = 15}, 1));
        QTRY_VERIFY(!o.d.yukleniyor());
        // Longer than the 300 ms delay, so the slow answer would have come by now. If it were
        // accepted, there would be one row instead of two.
        QTest::qWait(400);
        QCOMPARE(o.d.sayfa()->iptaller.size(), 2);
    }

    void hatalar() {
        Ortam o;
        o.sunucu.yanitla("GET", kYol,
                         QList<Yanit>{Yanit::zarf(200, true, QString(), {{"iptaller", satirlar(2)}}),
                                      Yanit::json(500, {{"success", false}}),
                                      Yanit::json(500, {{"success", false}})});
        // Uses up the first scripted answer and puts two rows on hand; the two failures that
        // follow must not remove them.
        bekle(o.d.listeyiOku());
        // A silent refresh that fails keeps the rows and says nothing; "Yenile" says it.
        bekle(o.d.listeyiOku(true));
        QVERIFY(o.d.hataMetni().isEmpty());
        QCOMPARE(o.d.sayfa()->iptaller.size(), 2);
        // The same failure as before, but asked for openly, so the text is set. The rows still
        // stay, as old data is more use than an empty list.
        bekle(o.d.listeyiOku());
        QCOMPARE(o.d.hataMetni(),
                 QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."));
        QCOMPARE(o.d.sayfa()->iptaller.size(), 2);
    }

    void isaretle() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", kYol, 200, true, QString(), Json{{"iptaller", satirlar(10)}});
        o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/siparis-kontrol/rafa-dondu"),
                         QList<Yanit>{Yanit::zarf(200, true, QString(), {{"tekrar", false}}),
                                      Yanit::json(403, {{"success", false}, {"message", "Yetkiniz yok"}})});
        bekle(o.d.listeyiOku());
        // The last of ten rows is S10, the packed one.
        const SkIptalSatiri satir = o.d.sayfa()->iptaller.back();
        QSignalSpy isaretlendi(&o.d, &SkIptalDenetleyici::rafaDondu);
        // Not awaited on purpose. A QCoro task starts running when it is called and returns at its
        // first suspension, so the row is already marked as busy on the next line while the
        // request is still open.
        QCoro::Task<SkIptalDenetleyici::Isaret> ilk = o.d.isaretle(satir);
        QVERIFY(o.d.isaretleniyor(satir.anahtar()));
        // A second press while the first runs does nothing.
        QVERIFY(bekle(o.d.isaretle(satir)).yapilmadi);
        // A task can be moved but not copied, hence std::move. Waiting for it finishes the first
        // mark.
        const SkIptalDenetleyici::Isaret sonuc = bekle(std::move(ilk));
        QVERIFY(sonuc.sonuc && !sonuc.sonuc->tekrar);
        // One signal for two presses: the ignored one reports nothing to listeners.
        QCOMPARE(isaretlendi.count(), 1);
        QCOMPARE(o.istek(), 2); // reloaded after the mark
        QVERIFY(!o.d.isaretleniyor(satir.anahtar()));
        // The key was released when the first mark ended, so the same row can be tried again. It
        // gets the second scripted answer, and the refusal comes back in hata instead of being
        // thrown, with the server's own text and no further signal.
        const SkIptalDenetleyici::Isaret red = bekle(o.d.isaretle(satir));
        QCOMPARE(red.hata, QStringLiteral("Yetkiniz yok"));
        QCOMPARE(isaretlendi.count(), 1);
    }

    // A failed first load is the card's body, its text with "Tekrar dene", which loads; once rows
    // came, a failure is the band over them and the rows stay.
    void ilkYuklemeHatasi() {
        Ortam o;
        // Used in this order: the first load fails, the retry brings three rows, and the load
        // after that fails again.
        o.sunucu.yanitla("GET", kYol,
                         QList<Yanit>{Yanit::json(500, {{"success", false}}),
                                      Yanit::zarf(200, true, QString(), {{"iptaller", satirlar(3)}}),
                                      Yanit::json(500, {{"success", false}})});
        QWidget pencere;
        auto *v = new QVBoxLayout(&pencere);
        // o is declared before pencere, so the window and this card are destroyed before the
        // controller that the card refers to.
        auto *kart = new SkIptalListesi(o.d, true, &pencere);
        v->addWidget(kart);
        pencere.resize(1100, 900);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        bekle(o.d.listeyiOku());
        const QString hata = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
        // Looks for a visible label with exactly this text. A hidden label does not count, as the
        // card may keep its parts and only hide them.
        const auto gorunenMetin = [kart](const QString &m) {
            for (QLabel *l : kart->findChildren<QLabel *>())
                if (l->isVisible() && l->text() == m)
                    return true;
            return false;
        };
        QWidget *ilk = kart->findChild<QWidget *>(QStringLiteral("skIlkHata"));
        QVERIFY(ilk);
        // The element is found by name whether shown or not, so its visibility is what has to be
        // checked.
        QTRY_VERIFY(ilk->isVisible());
        QVERIFY(gorunenMetin(hata));
        // The same error with the "Liste yenilenemedi" prefix belongs to the band, which would
        // make no sense without rows to refresh.
        QVERIFY(!gorunenMetin(QStringLiteral("Liste yenilenemedi: ") + hata));
        auto *tekrar = kart->findChild<DpxDugme *>(QStringLiteral("skTekrarDene"));
        QVERIFY(tekrar && tekrar->isVisible());
        // The retry button has to send a real request, so the count rises to 2; the second answer
        // then hides the error body.
        QTest::mouseClick(tekrar, Qt::LeftButton);
        QTRY_COMPARE(o.istek(), 2);
        QTRY_VERIFY(!ilk->isVisible());
        QTRY_COMPARE(int(kart->findChildren<QWidget *>(QStringLiteral("skIptalSatiri")).size()), 3);
        // The third answer is a failure with rows on hand, so now the prefixed band appears and
        // the error body stays hidden.
        bekle(o.d.listeyiOku());
        QTRY_VERIFY(gorunenMetin(QStringLiteral("Liste yenilenemedi: ") + hata));
        QVERIFY(!ilk->isVisible());
    }

    // The card keeps its rows in view through a mark that failed: the table is as tall as its rows.
    void kart() {
        Ortam o;
        o.sunucu.zarfYanitla(
            "GET", kYol, 200, true, QString(),
            Json{{"iptaller", satirlar(10)}, {"kesildi", true}, {"kesilen_kanallar", {"n11"}}});
        o.sunucu.yanitla("POST", QStringLiteral("/api/mobile/siparis-kontrol/rafa-dondu"),
                         Yanit::json(403, {{"success", false}, {"message", "Yetkiniz yok"}}));
        QWidget pencere;
        auto *v = new QVBoxLayout(&pencere);
        auto *kart = new SkIptalListesi(o.d, true, &pencere);
        v->addWidget(kart);
        pencere.resize(1100, 900);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        bekle(o.d.listeyiOku());
        // Gives 0 when the card has no scroll area, so the check against 10 * 30 fails with a
        // clear result instead of a crash.
        const auto tabloYuksekligi = [kart] {
            QScrollArea *a = nullptr;
            for (QScrollArea *k : kart->findChildren<QScrollArea *>())
                a = k;
            return a ? a->height() : 0;
        };
        // Adds isVisible() as 0 or 1, so rows that exist but are hidden are left out of the count.
        const auto satirlarGorunur = [kart] {
            int n = 0;
            for (QWidget *w : kart->findChildren<QWidget *>(QStringLiteral("skIptalSatiri")))
                n += w->isVisible();
            return n;
        };
        QTRY_COMPARE(satirlarGorunur(), 10);
        // Remembered before the mark, to compare with the height after the refusal.
        const int ilk = tabloYuksekligi();
        QVERIFY(ilk > 10 * 30);
        // The answer said that the list was cut off and named the channel; the band must show that
        // name inside its sentence.
        bool bant = false;
        for (QLabel *l : kart->findChildren<QLabel *>())
            bant =
                bant || (l->isVisible() &&
                         l->text() ==
                             QStringLiteral("Liste sunucu tavanında kesildi (n11). Gün aralığını daraltın."));
        QVERIFY(bant);
        // The packed row's button, asked and refused.
        DpxDugme *dugme = nullptr;
        // Searched by label and visibility, since other buttons of the card are DpxDugme too. With
        // ten rows just S10 is packed.
        for (DpxDugme *d : kart->findChildren<DpxDugme *>())
            if (d->etiket() == QStringLiteral("Rafa döndü") && d->isVisible())
                dugme = d;
        QVERIFY(dugme);
        QTest::mouseClick(dugme, Qt::LeftButton);
        // The press opens a question first; the request goes out after it is closed with true.
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
        DpxDiyalogKatmani::enUstteki(&pencere)->kapat(true);
        QTRY_VERIFY(o.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/siparis-kontrol/rafa-dondu")) ==
                    1);
        // The refusal is told in a second dialog, which has to be closed before the table is
        // checked.
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere)); // "İşaretlenemedi"
        DpxDiyalogKatmani::enUstteki(&pencere)->kapat({});
        QTRY_COMPARE(satirlarGorunur(), 10);
        QCOMPARE(tabloYuksekligi(), ilk);
    }
};

} // namespace tst_sk_iptal_denetleyici

#include "tests/destek/test_kaydi.h"
// Needs a full QApplication, because two of the tests show the card in a window.
QTEST_MAIN(tst_sk_iptal_denetleyici::TstSkIptalDenetleyici)
#include "tst_sk_iptal_denetleyici.moc"
