/*
 * Runs the notification window application end to end inside one process. A Duzenek joins two
 * messengers, builds the application on one and answers as the runner on the other; state texts
 * travel to the window in "durum" calls, while "hazir", "boyut" and "eylem" come back and are
 * recorded. Tests then look both at the widgets the panel drew and at the recorded calls. Two
 * kinds of time are in play: countdowns and leaving follow the fake clock, but layout and channel
 * messages need the real event loop, so a test advances the clock first and then waits with the
 * QTRY macros.
 */
#include "app/bildirim/pencere/bildirim_paneli.h"
#include "app/bildirim/pencere/bildirim_paneli_denetleyici.h"
#include "app/bildirim/pencere/bildirim_penceresi_uygulamasi.h"
#include "app/bildirim/pencere/kart.h"
#include "app/bildirim/pencere/ust_serit.h"
#include "motor/haberci.h"
#include "tests/bildirim/pencere/sahte_saat.h"

#include <QApplication>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::bildirim_penceresi;
namespace tst_bildirim_penceresi_uygulamasi {

using test::SahteSaat;

namespace {

// sure and kalici keep their defaults here; the pointer tests rely on such a card running out
// within 8500 ms.
ZelpaBildirim kart(const QString &id, qint64 sira) {
    ZelpaBildirim b;
    b.id = id;
    b.kaynak = QStringLiteral("pazaryeri");
    b.tur = BildirimTuru::siparis;
    b.baslik = QStringLiteral("Yeni sipariş ") + id;
    b.govde = QStringLiteral("Trendyol #1029");
    b.eylemler = {{QStringLiteral("er"), QStringLiteral("Ertele"), false},
                  {QStringLiteral("gor"), QStringLiteral("Aç"), true}};
    b.ertelemeSecenekleri = {{10, QStringLiteral("10 dk")}, {30, QStringLiteral("30 dk")}};
    b.sira = sira;
    return b;
}

// Cards are k0, k1 and so on with numbers from 1, so a longer list repeats the same showings and
// adds new ones after them.
std::string yuk(int adet, int fazla = 0) {
    Json liste = Json::array();
    for (int i = 0; i < adet; ++i)
        liste.push_back(kart(QStringLiteral("k%1").arg(i), i + 1).json());
    return Json{{"kartlar", liste}, {"fazla", fazla}}.dump();
}

// The window application on its own engine's messenger; the test plays the runner at the other
// end: it answers "hazir" with the stored state and records sizes and actions.
struct Duzenek {
    // Order matters for teardown: the channel and kok are declared after the messengers whose
    // plain pointers are handed out, so they are destroyed first.
    std::unique_ptr<Haberci> runnerUcu;
    std::unique_ptr<Haberci> uygulamaUcu;
    std::unique_ptr<YontemKanali> runner;
    std::string sakli;
    int hazirSayisi = 0;
    QList<Json> boyutlar;
    QList<Json> eylemler;
    QWidget kok;
    // Handed to the application, which owns it from then on; the tests keep this pointer to move
    // the time.
    SahteSaat *saat = new SahteSaat;
    BildirimPenceresiUygulamasi *uygulama = nullptr;

    explicit Duzenek(std::string sakliDurum = {}) : sakli(std::move(sakliDurum)) {
        auto [a, b] = Haberci::cift();
        runnerUcu = std::move(a);
        uygulamaUcu = std::move(b);
        runner = std::make_unique<YontemKanali>(runnerUcu.get(), QStringLiteral("zelpa/bildirim/pencere"));
        // Must be in place before the application is built below, so that its "hazir" call finds a
        // handler and gets the stored state.
        runner->isleyiciAta([this](const QString &yontem, const Json &arguman, const YontemYaniti &y) {
            if (yontem == QLatin1String("hazir")) {
                ++hazirSayisi;
                y.basari(sakli);
                return;
            }
            if (yontem == QLatin1String("boyut"))
                boyutlar.append(arguman);
            else if (yontem == QLatin1String("eylem"))
                eylemler.append(arguman);
            y.basari();
        });
        kok.resize(372, 600);
        uygulama =
            new BildirimPenceresiUygulamasi(&kok, uygulamaUcu.get(), std::unique_ptr<PanelSaati>(saat));
        kok.show();
        QTRY_COMPARE(hazirSayisi, 1);
    }

    // Blocks in a running event loop until the window has replied. The reply says the call was
    // handled, not that the cards are laid out, so callers still wait for those.
    YontemSonucu gonder(const Json &arguman) {
        return QCoro::waitFor(runner->cagirBekle(QStringLiteral("durum"), arguman));
    }
    // The payload crosses as a JSON string holding JSON text, not as an object; an object is one
    // of the arguments the window ignores.
    YontemSonucu durum(const std::string &metin) { return gonder(Json(metin)); }
    BildirimPaneli *panel() const { return uygulama->panel(); }
    QList<Kart *> kartlar() const { return panel()->kartlar(); }
    // Lets the queued layout, size report and channel messages through.
    void sakinles() {
        // A QTRY check ends at the first match, so tests that expect no further message call this
        // before counting again.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QTest::qWait(20);
    }
};

} // namespace

class TstBildirimPenceresiUygulamasi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hazirYanitindakiDurumCizilir() {
        Duzenek d(yuk(2));
        QTRY_COMPARE(d.kartlar().size(), 2);
        QTRY_VERIFY(!d.boyutlar.isEmpty() && d.boyutlar.last()["y"].get<double>() > 100);
        QCOMPARE(d.boyutlar.last()["g"].get<double>(), 372.0);
        QCOMPARE(d.kok.objectName(), QStringLiteral("BildirimPenceresiUygulamasi"));
        QCOMPARE(d.kok.windowTitle(), QStringLiteral("Tarvix Bildirim"));
    }

    void bosDurumBirKezSifirBildirir() {
        Duzenek d;
        d.durum(yuk(1));
        QTRY_VERIFY(!d.boyutlar.isEmpty() && d.boyutlar.last()["y"].get<double>() > 0);
        const qsizetype once = d.boyutlar.size();
        d.durum(yuk(0));
        QTRY_COMPARE(d.boyutlar.size(), once + 1);
        QCOMPARE(d.boyutlar.last().dump(), Json({{"g", 372.0}, {"y", 0.0}}).dump());
        QVERIFY(!d.uygulama->denetleyici()->zamanlayiciCalisiyor());
        d.durum(yuk(0));
        d.sakinles();
        QCOMPARE(d.boyutlar.size(), once + 1);
        QVERIFY(d.kartlar().isEmpty());
    }

    void boyutIcerigeUyar() {
        Duzenek d;
        d.durum(yuk(1));
        QTRY_VERIFY(!d.boyutlar.isEmpty() && d.boyutlar.last()["y"].get<double>() > 0);
        const double bir = d.boyutlar.last()["y"].get<double>();
        // A single card has no strip above it, so the window's height is the card's own.
        QCOMPARE(int(bir), d.kartlar().first()->heightForWidth(372));
        d.durum(yuk(3, 2));
        QTRY_VERIFY(d.boyutlar.last()["y"].get<double>() > 2.5 * bir);
        // Opening a snooze row that wraps makes the card taller: the window follows.
        const qsizetype once = d.boyutlar.size();
        // Two options from kart and six more make eight, enough to wrap at a width of 372.
        ZelpaBildirim uzun = kart(QStringLiteral("u"), 9);
        for (int dk : {15, 20, 45, 60, 90, 120})
            uzun.ertelemeSecenekleri.append({dk, QString::number(dk) + QStringLiteral(" dakika")});
        d.durum(Json{{"kartlar", Json::array({uzun.json()})}, {"fazla", 0}}.dump());
        // Waits for a new report, not for a value: until it comes, the last size still belongs to
        // the three-card state.
        QTRY_VERIFY(d.boyutlar.size() > once);
        const double kapali = d.boyutlar.last()["y"].get<double>();
        d.kartlar().first()->findChild<QAbstractButton *>(QStringLiteral("eylem-er"))->click();
        QTRY_VERIFY(d.boyutlar.last()["y"].get<double>() > kapali);
    }

    // The strip above the cards: none for one card, the count for more, the link to hidden ones.
    void ustSerit_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("fazla");
        QTest::addColumn<QString>("metin"); // empty: no strip
        QTest::newRow("tek kart") << 1 << 0 << QString();
        QTest::newRow("iki kart") << 2 << 0 << QStringLiteral("2 bildirim");
        QTest::newRow("üç kart") << 3 << 0 << QStringLiteral("3 bildirim");
        QTest::newRow("üç kart, dört gizli") << 3 << 4 << QStringLiteral("+4 bildirim daha");
        QTest::newRow("tek kart, bir gizli") << 1 << 1 << QStringLiteral("+1 bildirim daha");
    }
    void ustSerit() {
        QFETCH(int, adet);
        QFETCH(int, fazla);
        QFETCH(QString, metin);
        Duzenek d;
        d.durum(yuk(adet, fazla));
        QTRY_COMPARE(d.kartlar().size(), adet);
        UstSerit *serit = d.panel()->ustSerit();
        QCOMPARE(serit != nullptr, !metin.isEmpty());
        if (!serit)
            return;
        // Hidden cards take over the text: 3 shown and 4 hidden give +4, not 3 or 7.
        QCOMPARE(serit->sayiMetni(), metin);
        QCOMPARE(serit->findChild<QWidget *>(QStringLiteral("bildirimHepsi")) != nullptr, fazla > 0);
        QVERIFY(serit->findChild<QWidget *>(QStringLiteral("bildirimTumunuKapat")));
        QVERIFY(serit->height() >= 32);
    }

    void kartaIkiHizliTiklamaTekEylem() {
        Duzenek d;
        d.durum(yuk(1));
        QTRY_COMPARE(d.kartlar().size(), 1);
        QWidget *baslik = d.kartlar().first()->findChild<QWidget *>(QStringLiteral("kartBasligi"));
        QVERIFY(baslik);
        QTest::mouseClick(baslik, Qt::LeftButton);
        // The runner here sends no new state after a click, so the leaving card is still there to
        // take the second one.
        QTest::mouseClick(baslik, Qt::LeftButton);
        QVERIFY(d.kartlar().first()->kapaniyor());
        d.saat->ilerle(BildirimPaneliDenetleyici::kAyrilmaMs);
        QTRY_COMPARE(d.eylemler.size(), 1);
        d.sakinles();
        QCOMPARE(d.eylemler.size(), 1);
        // With no data the veri key is left out instead of being sent empty.
        QCOMPARE(d.eylemler.first().dump(), Json({{"id", "k0"}, {"eylem", "ac"}}).dump());
    }

    void erteleSecimiVeriyleGider() {
        Duzenek d;
        d.durum(yuk(1));
        QTRY_COMPARE(d.kartlar().size(), 1);
        Kart *k = d.kartlar().first();
        // Opening the row sends nothing; the choice of minutes is what closes the card, so one
        // action results.
        k->findChild<QAbstractButton *>(QStringLiteral("eylem-er"))->click();
        k->findChild<QAbstractButton *>(QStringLiteral("ertele-30"))->click();
        d.saat->ilerle(BildirimPaneliDenetleyici::kAyrilmaMs);
        QTRY_COMPARE(d.eylemler.size(), 1);
        QCOMPARE(d.eylemler.first().dump(),
                 Json({{"id", "k0"}, {"eylem", "er"}, {"veri", {{"dk", 30}}}}).dump());
    }

    void tumunuKapatBirEylem() {
        Duzenek d;
        d.durum(yuk(3, 2));
        QTRY_COMPARE(d.kartlar().size(), 3);
        auto *link =
            d.panel()->ustSerit()->findChild<QAbstractButton *>(QStringLiteral("bildirimTumunuKapat"));
        link->click();
        link->click();
        for (Kart *k : d.kartlar())
            QVERIFY(k->kapaniyor());
        // The timer runs inside ilerle, but an action sent too early would still be crossing the
        // channel; sakinles gives it time to arrive before the list is checked for being empty.
        d.saat->ilerle(BildirimPaneliDenetleyici::kAyrilmaMs - 1);
        d.sakinles();
        QVERIFY(d.eylemler.isEmpty());
        d.saat->ilerle(1);
        QTRY_COMPARE(d.eylemler.size(), 1);
        d.sakinles();
        QCOMPARE(d.eylemler.size(), 1);
        QCOMPARE(d.eylemler.first().dump(), Json({{"id", ""}, {"eylem", "tumunu_kapat"}}).dump());
    }

    void gizlilerBaglantisiHemenHepsi() {
        Duzenek d;
        d.durum(yuk(3, 4));
        QTRY_VERIFY(d.panel()->ustSerit());
        d.panel()->ustSerit()->findChild<QAbstractButton *>(QStringLiteral("bildirimHepsi"))->click();
        QTRY_COMPARE(d.eylemler.size(), 1);
        QCOMPARE(d.eylemler.first().dump(), Json({{"id", ""}, {"eylem", "hepsi"}}).dump());
        for (Kart *k : d.kartlar())
            QVERIFY(!k->kapaniyor());
    }

    // Calls the runner should not make, or with arguments that are no payload text: answered,
    // nothing changes.
    void metinOlmayanDurumDegistirmez_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("arguman");
        QTest::newRow("durum sayı") << "durum"
                                    << "5";
        QTest::newRow("durum harita") << "durum"
                                      << R"({"kartlar":[]})";
        QTest::newRow("durum boş") << "durum"
                                   << "null";
        // The argument is a text here, so it is the method name alone that leaves the cards
        // unchanged.
        QTest::newRow("bilinmeyen yöntem") << "baska"
                                           << "\"{}\"";
    }
    void metinOlmayanDurumDegistirmez() {
        QFETCH(QString, yontem);
        QFETCH(QString, arguman);
        Duzenek d;
        d.durum(yuk(2));
        QTRY_COMPARE(d.kartlar().size(), 2);
        const YontemSonucu s =
            QCoro::waitFor(d.runner->cagirBekle(yontem, Json::parse(arguman.toStdString())));
        // Ignored calls still succeed with null. This differs from a text that does not parse,
        // which empties the panel in the controller's test.
        QVERIFY(s.basarili());
        QCOMPARE(s.deger, Json(nullptr));
        d.sakinles();
        QCOMPARE(d.kartlar().size(), 2);
    }

    void fareGirinceSayaclarDurur() {
        Duzenek d;
        d.durum(yuk(1));
        QTRY_COMPARE(d.kartlar().size(), 1);
        // Sent by hand, so the outcome does not hang on where the real pointer is; sendEvent
        // delivers before returning, which lets the flag be checked at once.
        QEnterEvent giris(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(d.panel(), &giris);
        QVERIFY(d.uygulama->denetleyici()->fareIceride());
        d.saat->ilerle(60000);
        d.sakinles();
        QVERIFY(d.eylemler.isEmpty());
        QEvent cikis(QEvent::Leave);
        QCoreApplication::sendEvent(d.panel(), &cikis);
        QVERIFY(!d.uygulama->denetleyici()->fareIceride());
        // One jump is enough: the clock also runs timers that are set during the jump, so ticks,
        // the leave and its action follow in turn.
        d.saat->ilerle(8500);
        QTRY_COMPARE(d.eylemler.size(), 1);
        QCOMPARE(d.eylemler.first()["eylem"].get<std::string>(), std::string("zaman"));
    }

    void gizlenincePencereFaredenCikar() {
        Duzenek d;
        d.durum(yuk(1));
        QTRY_COMPARE(d.kartlar().size(), 1);
        QEnterEvent giris(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(d.panel(), &giris);
        QVERIFY(d.uygulama->denetleyici()->fareIceride());
        d.kok.hide();
        // The test sends no Leave event: hiding alone must clear the flag, or the cards shown next
        // would wait with stopped countdowns.
        QVERIFY(!d.uygulama->denetleyici()->fareIceride());
        d.durum(yuk(2));
        d.saat->ilerle(8500);
        QTRY_VERIFY(!d.eylemler.isEmpty());
    }

    // The window may close after its controller is gone: the panel then hides and measures
    // without it.
    void denetleyiciOnceGidebilir() {
        // Built without the application so that the test itself can delete the controller; the
        // clock goes with it.
        auto *denetleyici = new BildirimPaneliDenetleyici(std::make_unique<SahteSaat>());
        QWidget pencere;
        auto *panel = new BildirimPaneli(denetleyici, &pencere);
        pencere.resize(372, 400);
        pencere.show();
        denetleyici->durumAl(QString::fromStdString(yuk(2)));
        QTRY_COMPARE(panel->kartlar().size(), 2);
        delete denetleyici;
        QEnterEvent giris(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(panel, &giris);
        pencere.resize(372, 300);
        pencere.hide();
        QVERIFY(!panel->denetleyici());
    }

    void klavyeOdagiAlinmaz() {
        Duzenek d;
        d.durum(yuk(3, 1));
        QTRY_COMPARE(d.kartlar().size(), 3);
        // Opens the snooze row so its buttons are among the widgets checked; with three cards and
        // a hidden one, the strip and its links are there too.
        d.kartlar().first()->findChild<QAbstractButton *>(QStringLiteral("eylem-er"))->click();
        QList<QWidget *> hepsi = d.kok.findChildren<QWidget *>();
        // findChildren leaves out the object it is called on, so the host is added by hand.
        hepsi << &d.kok;
        for (QWidget *w : hepsi)
            QVERIFY2(w->focusPolicy() == Qt::NoFocus,
                     qPrintable(w->objectName() + " " + w->metaObject()->className()));
    }
};

} // namespace tst_bildirim_penceresi_uygulamasi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_bildirim_penceresi_uygulamasi::TstBildirimPenceresiUygulamasi)
#include "tst_bildirim_penceresi_uygulamasi.moc"
