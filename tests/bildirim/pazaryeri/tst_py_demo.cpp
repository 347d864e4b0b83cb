/*
 * Runs the marketplace alert client and the order alert service over HTTP against the demo server,
 * from a signed-in session. Each test builds its own Ortam, signs in with kur and then reaches the
 * client through that session. The highest alert id is read first as a watermark, and alerts added
 * afterwards are judged relative to it, as son + 1 and so on. The last test ties the service's
 * lifetime to a parent object and its existence to the user's permission.
 */
#include "app/bildirim/pazaryeri/py_hata.h"
#include "app/bildirim/pazaryeri/py_istemci.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/komut_satiri.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_py_demo {

namespace {

// The marketplace alerts against the stand-in server; demoSn: a demo alert every so many seconds.
struct Ortam : DemoOturumu {
    explicit Ortam(int demoSn = 0) : DemoOturumu(ayarlar(demoSn)) {}
    // Signed in with a notification centre that plays nothing.
    bool kur(qint64 kullanici) { return DemoOturumu::kur(kullanici, sessizBildirimMerkezi); }

    // Static because it runs while the base class is still being built, when no member of Ortam
    // may be used yet.
    static demo::DemoSunucuAyarlari ayarlar(int demoSn) {
        demo::DemoSunucuAyarlari a = sessizAyarlar();
        a.pazaryeriDemoSn = demoSn;
        return a;
    }
    // Dereferences the session, so the tests call kur before this.
    PyIstemci &istemci() { return pyIstemciProvider(*oturum); }

    // POST "/_demo/bildirim" with that body, outside the API.
    Json demoBildirim(const Json &govde) {
        HttpIstek istek{.yontem = QByteArrayLiteral("POST"),
                        .yol = sunucu.adres().toString() + QStringLiteral("/_demo/bildirim"),
                        .govde = govde};
        return bekle(auth->client->gonder(std::move(istek))).govde;
    }
};

QList<qint64> kimlikler(const QList<PyBildirim> &liste) {
    QList<qint64> sonuc;
    for (const PyBildirim &b : liste)
        sonuc << b.id;
    return sonuc;
}

} // namespace

class TstPyDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The client reads the stand-in's list in both forms and marks alerts read there.
    void istemciVeStandIn() {
        Ortam o;
        QVERIFY(o.kur(1));
        const qint64 son = bekle(o.istemci().sonId());
        QVERIFY(son > 3);
        const PyOkunmamislar okunmamis =
            bekle(o.istemci().okunmamislar(QDateTime::currentDateTime().addDays(-1)));
        QVERIFY(okunmamis.tam);
        QVERIFY(!okunmamis.bildirimler.isEmpty());
        // The list runs newest first and the newest alert is itself unread, so the first entry has
        // to be the watermark id.
        QCOMPARE(okunmamis.bildirimler.first().id, son);
        for (const PyBildirim &b : okunmamis.bildirimler) {
            QVERIFY(!b.okunmus);
            QVERIFY(!b.baslik.isEmpty());
            QVERIFY(b.zaman());
        }

        const Json eklenen = o.demoBildirim(Json{{"adet", 3}});
        QCOMPARE(eklenen.at("data").at("ids").size(), 3u);
        PyYanit yeni = bekle(o.istemci().yeniler(son));
        // New alerts come back oldest first, the reverse of the unread list above.
        QCOMPARE(kimlikler(yeni.bildirimler), (QList<qint64>{son + 1, son + 2, son + 3}));
        QCOMPARE(yeni.sonraId, son + 3);
        // One GET each for sonId, okunmamislar and yeniler; a higher count would mean that one of
        // them asked for a further page.
        QCOMPARE(o.istekler.count(QStringLiteral("GET /api/mobile/notifications")), 3);

        // The old form: plain pages, the same alerts.
        o.demoBildirim(Json{{"duz_sayfa", true}, {"adet", 1}, {"tur", "new_question"}, {"pazaryeri", "n11"}});
        // Asked from the same watermark again, so the three earlier alerts come back together with
        // the new one.
        yeni = bekle(o.istemci().yeniler(son));
        QCOMPARE(kimlikler(yeni.bildirimler), (QList<qint64>{son + 1, son + 2, son + 3, son + 4}));
        QCOMPARE(yeni.bildirimler.last().tur, PyBildirim::kSoru);
        QCOMPARE(yeni.bildirimler.last().pazaryeriKodu, QStringLiteral("n11"));

        bekle(o.istemci().okundu(son + 1));
        // An id far above those handed out here: the call still has to finish, and it must not add
        // to the count checked next.
        bekle(o.istemci().okundu(99999));
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile/notifications/") +
                                  QString::number(son + 1) + QStringLiteral("/read")),
                 1);
        // The watermark is still below son + 1, so the alert is missing because it is now read,
        // not because it is old.
        yeni = bekle(o.istemci().yeniler(son));
        QVERIFY(!kimlikler(yeni.bildirimler).contains(son + 1));
    }

    // The run script's switch: a demo alert every so many seconds.
    void demoZamanlayicisi() {
        using demo::KomutSatiri;
        const KomutSatiri k = demo::komutSatiriniCoz(
            {QStringLiteral("x"), QStringLiteral("--pazaryeri-demo"), QStringLiteral("60")});
        QCOMPARE(k.ayarlar.pazaryeriDemoSn, 60);
        // 0 is refused when it is typed, although it is also the value the setting has when the
        // switch is absent.
        QCOMPARE(demo::komutSatiriniCoz(
                     {QStringLiteral("x"), QStringLiteral("--pazaryeri-demo"), QStringLiteral("0")})
                     .sonuc,
                 KomutSatiri::Sonuc::Hata);
        QCOMPARE(demo::komutSatiriniCoz({QStringLiteral("x")}).ayarlar.pazaryeriDemoSn, 0);

        Ortam o(1);
        QVERIFY(o.kur(1));
        const qint64 son = bekle(o.istemci().sonId());
        // A little longer than the one-second interval, so at least one tick falls after the
        // watermark was read. Two can fall in it, for example 50 ms and 1050 ms into the wait, so
        // the check below asks for a non-empty list and not for one alert.
        QTest::qWait(1100);
        const PyYanit yeni = bekle(o.istemci().yeniler(son));
        QVERIFY(!yeni.bildirimler.isEmpty());
        QVERIFY(!yeni.bildirimler.first().okunmus);
    }

    // Only a user who may view orders (not till staff) gets the service.
    void servisKimeCalisir_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("servis");
        QTest::newRow("demo kullanıcısı") << qint64(1) << true;
        QTest::newRow("kasa personeli") << qint64(2) << false;
    }
    void servisKimeCalisir() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, servis);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        {
            // Parent of the service; the inner scope ends its life while the session lives on.
            QObject kabuk;
            siparisBildirimServisiniTut(*o.oturum, &kabuk, [](const QString &) {});
            QCOMPARE(siparisBildirimServisiProvider(*o.oturum) != nullptr, servis);
            // The trace is filled in some time after the service starts, so it is waited for. The
            // pointer is null for the other user, hence the condition.
            if (servis)
                QVERIFY(QTest::qWaitFor(
                    [&] { return siparisBildirimServisiProvider(*o.oturum)->iz().has_value(); }));
        }
        // The shell is gone: so is the service.
        QVERIFY(!siparisBildirimServisiProvider(*o.oturum));
        // The client itself exists for both users. For the one without the service the server
        // refuses the read, so the two answers must be opposites.
        const auto hata = istisna<PyHata>(bekle(hatasi(pyIstemciProvider(*o.oturum).sonId())));
        QCOMPARE(bool(hata), !servis);
        if (hata)
            QCOMPARE(hata->kind(), ApiErrorKind::forbidden);
    }
};

} // namespace tst_py_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_py_demo::TstPyDemo)
#include "tst_py_demo.moc"
