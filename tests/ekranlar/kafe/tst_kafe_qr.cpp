/*
 * Drives the controller that reads the QR order queue, turns new entries into cards and sends
 * approvals, together with the panel drawn from its state. Most cases run on Ortam, whose scripted
 * server lets a test set, hold back or delay a reply and then count the requests that arrived. The
 * card action and the lost approvals run on a DemoOturumu, where switches under "/_demo/" create
 * orders and break replies; for the approvals the ticket is read back as proof. The work is
 * asynchronous: a test waits with bekle or a QTRY_ macro for what must happen, and for a fixed
 * time for what must not.
 */
#include "app/bildirim/bildirim_olayi.h"
#include "app/bildirim/zelpa_bildirim.h"
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_qr.h"
#include "app/ekranlar/kafe/kafe_qr_paneli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_qr {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kYol = kApi + QStringLiteral("/kafe/qr-siparisler");

// One order as the server sends it, by default still waiting for the waiter at table 3. The fixed
// total of 170 and the two teas are what later checks count on, as in the card title "170,00 ₺".
Json siparis(qint64 id, qint64 masa = 3, const char *durum = "pending_waiter") {
    return Json{{"id", id},       {"no", "QR-" + std::to_string(id)},
                {"durum", durum}, {"masa", {{"id", masa}, {"ad", "B4"}}},
                {"toplam", 170},  {"kalemler", Json::array({Json{{"ad", "Çay"}, {"adet", 2}}})}};
}

Json kuyruk(Json siparisler, Json cagrilar = Json::array()) {
    return Json{{"mod", "garson_onayli"}, {"siparisler", siparisler}, {"cagrilar", cagrilar}};
}

// The members depend on each other in declaration order: the server gives auth its address, auth
// gives istemci its client, and istemci serves qr. Reordering them would build one from another
// that does not exist yet. The card callback captures this, so an Ortam has to stay where it was
// built.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KafeIstemci istemci{*auth.client};
    KafeQrDenetleyici qr{istemci};
    QList<ZelpaBildirim> kartlar;

    Ortam() {
        qr.tekrarGecikmesi = std::chrono::milliseconds(10);
        qr.kartGoster = [this](ZelpaBildirim k) {
            kartlar << k;
        };
        qr.sesOku = [] {
            return QStringLiteral("zil");
        };
    }
    void yanit(const Json &veri) { sunucu.zarfYanitla("GET", kYol, 200, true, {}, veri); }
    // Counts queue reads that reached the server, so a read the controller skipped shows as an
    // unchanged number.
    int okuma() const { return sunucu.istekSayisi("GET", kYol); }
};

KafeRev rev(const char *metin, qint64 qr = 0, qint64 cagri = 0) {
    KafeRev r;
    r.rev = QString::fromLatin1(metin);
    r.qrBekleyen = qr;
    r.cagriBekleyen = cagri;
    return r;
}

} // namespace

// A POST to the stand-in's own switches ("/_demo/…"); true for a 200 within 5 s.
bool demoYaz(DemoOturumu &d, const QString &yol, Json govde) {
    // yol is appended as plain text to the server's address, so callers pass it with its leading
    // slash. An empty result counts as failure, like a status other than 200.
    HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                    .yol = d.sunucu.adres().toString() + yol,
                    .govde = std::move(govde)};
    const std::optional<HttpYanit> y = sinirliBekle(d.auth->client->gonder(std::move(istek)), 5000);
    return y && y->durum == 200;
}

// The class has no fields, so the tests share nothing through it and can run alone or in another
// order. Qt Test runs a slot once per row of the slot with the same name plus _data.
class TstKafeQr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // When a change marker reads the queue again.
    void revGeldi_data() {
        // True leaves one waiting order in the controller after the first read.
        QTest::addColumn<bool>("yerelBekleyen");
        QTest::addColumn<QByteArray>("ikinci"); // the second marker's text
        QTest::addColumn<qint64>("sayac");
        // Total reads expected, the first marker's included: 1 means the second marker was
        // ignored.
        QTest::addColumn<int>("okuma");
        // The same text "5" twice means no change, so even a counter of 3 causes no second read.
        QTest::newRow("ayni isaret") << true << QByteArray("5") << qint64(3) << 1;
        QTest::newRow("degisti, bos") << false << QByteArray("6") << qint64(0) << 1;
        QTest::newRow("degisti, sunucu sayaci") << false << QByteArray("6") << qint64(1) << 2;
        // The server counts 0 while the controller still holds order 1. Without this read the
        // order would stay listed after it was dealt with elsewhere.
        QTest::newRow("degisti, sayac 0, yerel bekleyen") << true << QByteArray("6") << qint64(0) << 2;
    }
    void revGeldi() {
        QFETCH(bool, yerelBekleyen);
        QFETCH(QByteArray, ikinci);
        QFETCH(qint64, sayac);
        QFETCH(int, okuma);
        Ortam o;
        o.yanit(kuyruk(yerelBekleyen ? Json::array({siparis(1)}) : Json::array()));
        // The first marker always reads, whatever its counters say.
        o.qr.revGeldi(rev("5"));
        // The second marker must come after the first read has ended; during it, the read would be
        // dropped whatever the marker said.
        QTRY_VERIFY(o.qr.durum().yuklendi);
        o.qr.revGeldi(rev(ikinci.constData(), sayac));
        // Where 1 is expected the comparison would pass at once, so this pause gives an unwanted
        // second read time to arrive.
        QTest::qWait(50);
        QTRY_COMPARE(o.okuma(), okuma);
    }

    // A read asked while one runs is dropped, not queued.
    void yuklemeSirasindaIstek() {
        Ortam o;
        // The reply is held back, which keeps the first read running for the rest of the test.
        o.sunucu.yanitla("GET", kYol, QList<Yanit>{Yanit::askida()});
        o.qr.yenile();
        QTRY_COMPARE(o.okuma(), 1);
        // A new text with 4 waiting would cause a read at any other time, so a count of 1 shows
        // that the running read held it back.
        o.qr.revGeldi(rev("9", 4));
        o.qr.yenile();
        QTest::qWait(100);
        QCOMPARE(o.okuma(), 1);
    }

    // Nothing is announced at the first read; later only what was not seen, three of a kind, the
    // sound on the first card of the batch.
    void kartlar() {
        Ortam o;
        o.yanit(kuyruk(Json::array({siparis(1)})));
        QVERIFY(bekle(o.qr.yenile()));
        QVERIFY(o.kartlar.isEmpty());
        // Order 2 has table id 0, an empty table name and seven lines, to show the fallback title
        // "Masa" and a body cut after three lines.
        Json yedi = siparis(2, 0);
        yedi["masa"]["ad"] = "";
        yedi["kalemler"] = Json::array();
        for (int i = 1; i <= 7; ++i)
            yedi["kalemler"].push_back(Json{{"ad", "Ürün " + std::to_string(i)}, {"adet", i}});
        Json yeniler = Json::array({siparis(1), yedi});
        for (qint64 id = 3; id <= 6; ++id)
            yeniler.push_back(siparis(id));
        // New here are orders 2 to 6 and calls 8 and 9. Three of the five orders get a card and
        // both calls do, which makes 5: orders at indexes 0 to 2, calls at 3 and 4.
        o.yanit(kuyruk(
            yeniler, Json::array({Json{{"id", 8}, {"tur", "hesap"}, {"durum", "acik"}, {"masa", {{"id", 3}}}},
                                  Json{{"id", 9},
                                       {"tur", "garson"},
                                       {"durum", "acik"},
                                       {"not", "Peçete"},
                                       {"masa", {{"id", 4}, {"ad", "S4"}}}}})));
        QVERIFY(bekle(o.qr.yenile()));
        QCOMPARE(o.kartlar.size(), 5);
        QCOMPARE(o.kartlar[0].id, QStringLiteral("kafe-qr:2"));
        QCOMPARE(o.kartlar[0].baslik, QStringLiteral("Masa · 170,00 ₺"));
        QCOMPARE(o.kartlar[0].govde, QStringLiteral("1 × Ürün 1, 2 × Ürün 2, 3 × Ürün 3"));
        QCOMPARE(o.kartlar[0].ses, std::optional<QString>(QStringLiteral("zil")));
        QCOMPARE(o.kartlar[3].id, QStringLiteral("kafe-cagri:8"));
        QCOMPARE(o.kartlar[3].baslik, QStringLiteral("Masa hesap istiyor"));
        QCOMPARE(o.kartlar[3].govde, QString());
        // Call 8 leads the calls but not the batch, so it is silent; the sound went out with order
        // 2.
        QVERIFY(!o.kartlar[3].ses);
        QCOMPARE(o.kartlar[4].govde, QStringLiteral("Peçete"));
        // Seen ones, the two beyond three among them, never come again.
        o.kartlar.clear();
        // The server gives the same queue again, with the orders that got no card still in it.
        QVERIFY(bekle(o.qr.yenile()));
        QVERIFY(o.kartlar.isEmpty());
        // Orders 1 and 3 to 6 share table 3 and count once; the 0 of order 2 is left out of the
        // set.
        QCOMPARE(o.qr.durum().kuyruk.qrBekleyenMasalar(), (QSet<qint64>{3}));
    }

    // Order 12 and call 12 are written side by side; a second press on the same one sends nothing.
    void anahtarlar() {
        Ortam o;
        o.yanit(kuyruk(Json::array({siparis(12)})));
        const QString onay = kApi + QStringLiteral("/kafe/qr-siparis/12/onayla");
        const QString cagri = kApi + QStringLiteral("/kafe/qr-cagri/12/gordum");
        // Both replies are held back so that the two writes are still under way when the state and
        // the second press are checked.
        o.sunucu.yanitla("POST", onay, QList<Yanit>{Yanit::askida()});
        o.sunucu.yanitla("POST", cagri, QList<Yanit>{Yanit::askida()});
        KafeQrSiparis s;
        s.id = 12;
        KafeQrCagri c;
        c.id = 12;
        o.qr.onayla(s, true);
        o.qr.cagri(c, false);
        // Orders and calls have separate ids that may be equal, so the shared set keeps a call
        // under its negated id. With plain 12 for both, approving the order would block the call.
        QCOMPARE(o.qr.durum().islemde, (QSet<qint64>{12, -12}));
        // This one can be awaited although the first reply never comes: the repeated press ends at
        // once with an empty result.
        const std::optional<KafeAdisyonVeFisler> ikinci = bekle(o.qr.onayla(s, true));
        QVERIFY(!ikinci);
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", onay), 1);
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", cagri), 1);
    }

    // A read that answers after the controller went changes nothing and breaks nothing.
    void oturumKapandiktanSonraYanit() {
        Ortam o;
        o.sunucu.isle("GET", kYol, [](const AlinanIstek &) {
            QThread::msleep(150);
            return Yanit::zarf(200, true, {}, kuyruk(Json::array({siparis(1)})));
        });
        // Held by pointer so it can be destroyed while the server still sleeps. The client in o
        // lives on and receives the late reply.
        auto qr = std::make_unique<KafeQrDenetleyici>(o.istemci);
        qr->yenile();
        qr.reset();
        // Well past the server's 150 ms, so the reply arrives while the test is still running.
        QTest::qWait(400);
        QCOMPARE(o.okuma(), 1);
    }

    void bekleme_data() {
        QTest::addColumn<qint64>("oncesiSn"); // created this many seconds before the server's now
        QTest::addColumn<qint64>("dakika");
        // Whole minutes, rounded down: 179 s is still 2, and 180 s is the first 3.
        QTest::newRow("2:59") << qint64(179) << qint64(2);
        QTest::newRow("3:00") << qint64(180) << qint64(3);
        QTest::newRow("gelecek") << qint64(-600) << qint64(0);
        // Thirty days are 43,200 minutes, which the upper limit turns into 9999.
        QTest::newRow("cok eski") << qint64(3600LL * 24 * 30) << qint64(9999);
    }
    void bekleme() {
        QFETCH(qint64, oncesiSn);
        QFETCH(qint64, dakika);
        // The server's clock runs 10 minutes ahead of this computer's.
        const QDateTime yerel = QDateTime::currentDateTime();
        const QDateTime sunucu = yerel.addSecs(600);
        // The creation time must be set against the server's now. In the 180 s row it is yerel +
        // 600 - 180, which lies 420 s ahead of the local clock, and measuring by that clock would
        // not give 3.
        QCOMPARE(kafeQrBekleme(sunucu.addSecs(-oncesiSn), sunucu, yerel, yerel), dakika);
        // An order without a valid creation time has waited 0 minutes.
        QCOMPARE(kafeQrBekleme(QDateTime(), sunucu, yerel, yerel), 0);
    }

    // The panel: late orders in amber, at most 30 decided rows, no actions without a right.
    void panel() {
        Ortam o;
        Json siparisler = Json::array();
        const QDateTime simdi = QDateTime::currentDateTime();
        Json gec = siparis(1);
        // 185 s must be marked late and 170 s must not, so the limit lies between the two.
        gec["olusturma"] = simdi.addSecs(-185).toString(Qt::ISODate).toStdString();
        Json taze = siparis(2);
        taze["olusturma"] = simdi.addSecs(-170).toString(Qt::ISODate).toStdString();
        siparisler.push_back(gec);
        siparisler.push_back(taze);
        // Forty decided orders, odd ids cancelled and even ones approved, ten more than the panel
        // may list.
        for (qint64 id = 100; id < 140; ++id)
            siparisler.push_back(siparis(id, 3, id % 2 ? "cancelled" : "approved"));
        Json veri = kuyruk(siparisler);
        veri["sunucu_zamani"] = simdi.toString(Qt::ISODate).toStdString();
        o.yanit(veri);
        QVERIFY(bekle(o.qr.yenile()));
        KafeYetki yetki;
        // The rights are read through a reference, so the panel sees a later change to yetki when
        // it asks again. The clock stands still at simdi so that a slow run does not age order 2
        // past the limit.
        KafeQrPaneli p({.qr = o.qr,
                        .yetki = [&yetki] { return yetki; },
                        .saat =
                            [simdi] {
                                return simdi;
                            }});
        QVERIFY(p.findChild<QWidget *>(QStringLiteral("kafe-qr-bekleme-1"))->property("gec").toBool());
        QVERIFY(!p.findChild<QWidget *>(QStringLiteral("kafe-qr-bekleme-2"))->property("gec").toBool());
        QWidget *son = p.findChild<QWidget *>(QStringLiteral("kafe-qr-son"));
        QVERIFY(son);
        QCOMPARE(son->layout()->count(), 30);
        QVERIFY(!p.findChild<QWidget *>(QStringLiteral("kafe-qr-onayla-1")));
        yetki.garson = true;
        // Setting garson on a plain struct notifies nobody. Opening the panel changes the
        // controller's state, and after that the button has to be there.
        o.qr.panel(true);
        QVERIFY(p.findChild<QWidget *>(QStringLiteral("kafe-qr-onayla-1")));
        QCOMPARE(KafeQrPaneli::genislik(700), 340);

        // At its narrowest (340 px) the title shows whole: the mode badge gives way, drawn
        // smaller, and given more room it never grows past its own size.
        p.resize(340, 700);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        auto *baslik = p.findChild<KfYazi *>(QStringLiteral("kafe-qr-panel-baslik"));
        QVERIFY(baslik);
        // A width of at least the size hint means the title is not cut. The check is retried
        // because the layout settles after the window is shown.
        QTRY_VERIFY(baslik->width() >= baslik->sizeHint().width());
        QWidget *mod = p.findChild<QWidget *>(QStringLiteral("kafe-qr-mod"));
        QVERIFY(mod && mod->parentWidget());
        QVERIFY(mod->parentWidget()->width() <= mod->sizeHint().width());
        p.resize(900, 700);
        QTRY_COMPARE(mod->parentWidget()->width(), mod->sizeHint().width());
        QCOMPARE(KafeQrPaneli::genislik(1000), 400);
        QCOMPARE(KafeQrPaneli::genislik(1400), 440);
    }

    // A card's "ac" opens the cashier's point of sale from the kitchen display or outside the cafe,
    // stays on another cafe route, and opens the panel either way.
    void kartEylemi_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QString>("sonra");
        QTest::newRow("mutfak") << QStringLiteral("/zelpa-kafem/mutfak") << QStringLiteral("/zelpa-kafem");
        QTest::newRow("menu") << QStringLiteral("/zelpa-kafem/menu") << QStringLiteral("/zelpa-kafem/menu");
        QTest::newRow("cari") << QStringLiteral("/cari") << QStringLiteral("/zelpa-kafem");
    }
    void kartEylemi() {
        QFETCH(QString, rota);
        QFETCH(QString, sonra);
        DemoOturumu d;
        QVERIFY(d.kur(31));
        Kapsayici &oturum = *d.oturum;
        oturum.al<SeciliRota>().git(rota);
        // Taken from the session's container, so the controller works on the same SeciliRota that
        // the test set and reads back.
        KafeQrDenetleyici &qr = kafeQrProvider(oturum);
        BildirimOlayi baska;
        baska.eylem = QStringLiteral("kapat");
        // An action other than "ac" must leave the panel closed; this also shows that it was
        // closed before the real press.
        QVERIFY(bekle(qr.olay(baska)));
        QVERIFY(!qr.durum().panelAcik);
        BildirimOlayi ac;
        ac.eylem = QStringLiteral("ac");
        QVERIFY(bekle(qr.olay(ac)));
        QCOMPARE(oturum.al<SeciliRota>().deger(), sonra);
        QVERIFY(qr.durum().panelAcik);
        // Handling the press includes a queue read, so the panel does not open on a queue that was
        // never loaded.
        QVERIFY(qr.durum().yuklendi);
    }

    // On the stand-in: approvals whose replies are lost or fail after the write add the order's
    // lines to the ticket once.
    void onayArizalari_data() {
        QTest::addColumn<QByteArray>("ariza");
        QTest::newRow("yaz ve dusur") << QByteArray(R"({"yaz_ve_dusur": true})");
        QTest::newRow("yaz ve 503") << QByteArray(R"({"yaz_ve_hata": 503})");
        QTest::newRow("yarim kes") << QByteArray(R"({"yaz_ve_yarim_kes": true})");
        QTest::newRow("bozuk govde") << QByteArray(R"({"yaz_ve_bozuk_govde": true})");
    }
    void onayArizalari() {
        QFETCH(QByteArray, ariza);
        DemoOturumu d;
        QVERIFY(d.kur(31));
        KafeIstemci istemci(*d.auth->client);
        KafeQrDenetleyici qr(istemci);
        qr.tekrarGecikmesi = std::chrono::milliseconds(10);
        const auto demo = [&d](const QString &yol, Json govde) {
            return demoYaz(d, yol, std::move(govde));
        };
        QVERIFY(demo(QStringLiteral("/_demo/kafe/qr"), Json{{"tur", "siparis"}}));
        QVERIFY(bekle(qr.yenile()));
        const QList<KafeQrSiparis> bekleyen = qr.durum().kuyruk.bekleyenler();
        QVERIFY(!bekleyen.isEmpty());
        const KafeQrSiparis s = bekleyen.last();
        Json a = Json::parse(ariza.toStdString());
        // The fault is limited to order writes and to one reply, so the queue reads work and the
        // controller's second send gets its answer.
        a["yol_oneki"] = "/kafe/qr-siparis";
        a["kalan"] = 1;
        QVERIFY(demo(QStringLiteral("/_demo/ayar"), a));
        // Adds up the teas on a ticket without cancelled lines. The order made by the switch
        // brings two, which makes tea the measure of how often it was added.
        const auto cayAdedi = [](const KafeAdisyon &a) {
            double n = 0;
            for (const KafeKalem &k : a.kalemler)
                if (k.ad == u"Çay" && !k.iptal)
                    n += k.adet;
            return n;
        };
        // Stays 0 when the order's table has no open ticket yet.
        double oncesi = 0;
        for (const KafeSalon &salon : bekle(istemci.salonlar()).salonlar)
            for (const KafeMasa &m : salon.masalar)
                if (m.id == s.masaId && m.adisyon)
                    oncesi = cayAdedi(bekle(istemci.adisyon(m.adisyon->id)));
        const std::optional<KafeAdisyonVeFisler> sonuc = bekle(qr.onayla(s, false));
        QVERIFY(sonuc);
        // Read from the server again instead of trusting the approval's result: a second write
        // would show here as four more teas, not two.
        QCOMPARE(cayAdedi(bekle(istemci.adisyon(sonuc->adisyon.id))), oncesi + 2);
        for (const KafeQrSiparis &x : qr.durum().kuyruk.siparisler)
            if (x.id == s.id)
                QVERIFY(!x.bekliyor());
    }

    // An acceptance whose both sends were lost after the stand-in took it, then the program
    // started again (a new controller over the same pending file): the first queue read sends it
    // again under its id, which the server answers with its first result; or the waiter presses
    // "Onayla" again and gets that result too. The order's lines reach the ticket once.
    void onayYenidenBaslatma_data() {
        QTest::addColumn<bool>("eliyle");
        QTest::newRow("açılışta") << false;
        QTest::newRow("yeniden onayla") << true;
    }
    void onayYenidenBaslatma() {
        QFETCH(bool, eliyle);
        DemoOturumu d;
        QVERIFY(d.kur(31));
        KafeIstemci istemci(*d.auth->client);
        // The name and the two numbers must match those given to the second controller's object
        // below, or the restart would look into a different file.
        const auto dosya = std::make_shared<BekleyenYazmalar>(QStringLiteral("kafe_qr"), 1, 31);
        auto qr = std::make_unique<KafeQrDenetleyici>(istemci);
        qr->tekrarGecikmesi = std::chrono::milliseconds(10);
        qr->bekleyenDosyasiAyarla(dosya);
        const auto demo = [&d](const QString &yol, Json govde) {
            return demoYaz(d, yol, std::move(govde));
        };
        QVERIFY(demo(QStringLiteral("/_demo/kafe/qr"), Json{{"tur", "siparis"}}));
        QVERIFY(bekle(qr->yenile()));
        const KafeQrSiparis s = qr->durum().kuyruk.bekleyenler().last();
        // Two broken replies use up the first send and its repeat, so the approval fails without
        // an answer; with 1 the repeat would have succeeded.
        QVERIFY(demo(QStringLiteral("/_demo/ayar"),
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kafe/qr-siparis"}, {"kalan", 2}}));
        // Stays false if no KafeHata is thrown, so an approval that unexpectedly succeeds fails
        // the test as well.
        bool belirsiz = false;
        try {
            bekle(qr->onayla(s, false));
        } catch (const KafeHata &h) {
            belirsiz = h.belirsiz();
        }
        QVERIFY(belirsiz);
        // Keyed by order: order 7 would be stored as "qr-onay:7". The record has to outlive the
        // failed approval, since the new controller knows of the attempt only through it.
        const QString anahtar = QStringLiteral("qr-onay:%1").arg(s.id);
        const std::optional<BekleyenYazma> kayit = dosya->al(anahtar);
        QVERIFY(kayit);

        // The program again: a controller of its own over the same file.
        qr = std::make_unique<KafeQrDenetleyici>(istemci);
        qr->bekleyenDosyasiAyarla(std::make_shared<BekleyenYazmalar>(QStringLiteral("kafe_qr"), 1, 31));
        std::optional<KafeAdisyonVeFisler> sonuc;
        if (eliyle) {
            sonuc = bekle(qr->onayla(s, false));
        } else {
            bekle(qr->yenile());
            // Nobody awaits the approval sent again by the queue read, so its success is visible
            // only through the notice in the state.
            QTRY_VERIFY(qr->durum().bilgi.contains(QStringLiteral("önceki onay sunucuya ulaşmış")));
        }
        // The record goes once the answer is known, or the next start would send the approval
        // again. It is removed through the second object and looked up through the first, so both
        // must see the same stored data.
        QTRY_VERIFY(!dosya->al(anahtar));
        QVERIFY(qr->durum().hata.isEmpty());
        if (eliyle)
            QVERIFY(sonuc);
        // Once on the ticket: two teas.
        double cay = 0;
        // Compared with 2 itself and not with an earlier count, so this relies on the table having
        // no other tea on its ticket.
        for (const KafeSalon &salon : bekle(istemci.salonlar()).salonlar)
            for (const KafeMasa &m : salon.masalar)
                if (m.id == s.masaId && m.adisyon)
                    for (const KafeKalem &k : bekle(istemci.adisyon(m.adisyon->id)).kalemler)
                        if (k.ad == u"Çay" && !k.iptal)
                            cay += k.adet;
        QCOMPARE(cay, 2.0);
    }
};

} // namespace tst_kafe_qr

#include "tests/destek/test_kaydi.h"
// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file, where its
// generated code has to be compiled in the same unit.
QTEST_MAIN(tst_kafe_qr::TstKafeQr)
#include "tst_kafe_qr.moc"
