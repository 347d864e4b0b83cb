/*
 * Checks how a user's till rights come about. KasaYetki::kullanicidan derives them from the
 * signed-in user alone, and sunucuyla lays the server's answer over them; both are tested as plain
 * functions from tables. The remaining tests run the notifiers against a scripted server: sign in,
 * call yukle, then look at the load state, the resulting rights and the number of requests sent.
 * Replies have to be scripted before the call that fetches them, and delayed replies hold a load
 * open while something else happens.
 */
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

// Test columns carry their values in a QVariant, so these types have to be known to the meta type
// system. The macro must stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(tarvix::KasaYetki)
Q_DECLARE_METATYPE(std::optional<tarvix::MobileUser>)
Q_DECLARE_METATYPE(std::optional<tarvix::KasaSunucuYetki>)

namespace tst_kasa_yetki {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kBaslangic = QStringLiteral("/api/mobile/kasa/baslangic");

// erisim, satis, iade, gunSonu, rapor, yonetim
KasaYetki yetki(bool e, bool s, bool i, bool g, bool r, bool y) {
    // Designated initialisers must follow the order in which the struct declares its fields.
    return KasaYetki{.erisim = e, .satis = s, .iade = i, .gunSonu = g, .rapor = r, .yonetim = y};
}

// A user with no flag set: a test turns on the one right it is about. With granular true and both
// sets empty, nothing grants a right.
MobileUser kullanici(bool granular, QSet<QString> izinler = {}, QSet<QString> moduller = {}) {
    MobileUser k;
    k.id = 7;
    k.companyId = 1;
    k.granular = granular;
    k.permissions = std::move(izinler);
    k.modules = std::move(moduller);
    return k;
}

Json kullaniciJson(int id, bool sahip) {
    // The permission list is empty, so is_owner alone decides whether the signed-in user has every
    // right or none of the listed ones.
    return Json{{"id", id},
                {"company_id", 1},
                {"email", "k@tarvix.local"},
                {"name", "K"},
                {"access", {{"version", 2}, {"is_owner", sahip}, {"permissions", Json::array()}}}};
}

Yanit girisYaniti(int id, bool sahip) {
    return Yanit::zarf(200, true, QString(),
                       Json{{"token", "tok-" + std::to_string(id)}, {"user", kullaniciJson(id, sahip)}});
}

// A signed-in session over the scripted server, with the till's notifiers on it.
struct Ortam {
    // Members are built in this order and destroyed in reverse. Each notifier holds references to
    // members above it, so moving a line up would hand out something not yet built.
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    AuthNotifier &oturumAc = auth.notifier();
    KasaOturumNotifier oturum{oturumAc};
    KasaIstemci istemci{*auth.client};
    KasaSunucuYetkiNotifier sunucuYetki{oturum, istemci};
    KasaYetkiNotifier yetki{oturumAc, sunucuYetki};

    // Who gets signed in is decided by the scripted login reply, not by what is sent here.
    bool girisYap() {
        return bekle(oturumAc.login(QStringLiteral("k@tarvix.local"), QStringLiteral("123456")));
    }
};

} // namespace

class TstKasaYetki : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kullanicidan_data() {
        QTest::addColumn<std::optional<MobileUser>>("k");
        QTest::addColumn<KasaYetki>("beklenen");
        QTest::newRow("oturum yok") << std::optional<MobileUser>()
                                    << yetki(false, false, false, false, false, false);
        // Granular with no keys at all: the owner flag by itself has to give every right.
        MobileUser sahip = kullanici(true);
        sahip.isOwner = true;
        QTest::newRow("sahip, anahtarsız")
            << std::optional(sahip) << yetki(true, true, true, true, true, true);
        MobileUser yonetici = kullanici(true);
        yonetici.isSuperAdmin = true;
        QTest::newRow("süper yönetici")
            << std::optional(yonetici) << yetki(true, true, true, true, true, true);
        // The staff flag opens the till and selling, and nothing else.
        MobileUser kasiyer = kullanici(true);
        kasiyer.isKasaPersoneli = true;
        QTest::newRow("yalnız kasa personeli")
            << std::optional(kasiyer) << yetki(true, true, false, false, false, false);
        // A single till key also gives access, but not the right to sell.
        QTest::newRow("yalnız rapor anahtarı") << std::optional(kullanici(true, {"kasa_satis.view_reports"}))
                                               << yetki(true, false, false, false, true, false);
        // Without granular keys the user may sell and manage, while refund, day close and reports
        // stay off until the server grants them.
        QTest::newRow("ayrıntısız kullanıcı")
            << std::optional(kullanici(false)) << yetki(true, true, false, false, false, true);
        // The module alone opens the till and allows nothing in it.
        QTest::newRow("yalnız modül")
            << std::optional(kullanici(true, {}, {"cash"})) << yetki(true, false, false, false, false, false);
        // "kasa.sale" looks close, but the keys that count in this table begin with "cash." or
        // "kasa_satis.".
        QTest::newRow("başka modülün anahtarları")
            << std::optional(kullanici(true, {"orders.view", "kasa.sale"}))
            << yetki(false, false, false, false, false, false);
        // Keys from both families add up, and none of these three implies selling.
        QTest::newRow("iade, gün sonu, yönetim anahtarları")
            << std::optional(
                   kullanici(true, {"cash.refund", "kasa_satis.day_close", "kasa_satis.manage_products"}))
            << yetki(true, false, true, true, false, true);
    }
    void kullanicidan() {
        QFETCH(std::optional<MobileUser>, k);
        QFETCH(KasaYetki, beklenen);
        QCOMPARE(KasaYetki::kullanicidan(k), beklenen);
    }

    void sunucuyla_data() {
        QTest::addColumn<std::optional<KasaSunucuYetki>>("s");
        QTest::addColumn<std::optional<bool>>("erisim");
        QTest::addColumn<KasaYetki>("beklenen");
        // The base: a non-granular user who is no administrator.
        QTest::newRow("sunucu sessiz") << std::optional<KasaSunucuYetki>() << std::optional<bool>()
                                       << yetki(true, true, false, false, false, true);
        // Fields the server did not send are unset, not false: selling stays on from the user's
        // own rights while refund is added.
        QTest::newRow("yalnız iade") << std::optional(KasaSunucuYetki{.iade = true}) << std::optional<bool>()
                                     << yetki(true, true, true, false, false, true);
        // Closing access changes that one field. satis remains true, so code that asks for a right
        // has to look at erisim too.
        QTest::newRow("erişim kapalı") << std::optional<KasaSunucuYetki>() << std::optional<bool>(false)
                                       << yetki(false, true, false, false, false, true);
        // The state a 403 leaves: the four operations are off, access stays and yonetim is not
        // touched.
        QTest::newRow("403 durumu") << std::optional(KasaSunucuYetki{
                                           .satis = false, .iade = false, .gunSonu = false, .rapor = false})
                                    << std::optional<bool>(true)
                                    << yetki(true, false, false, false, false, true);
    }
    void sunucuyla() {
        QFETCH(std::optional<KasaSunucuYetki>, s);
        QFETCH(std::optional<bool>, erisim);
        QFETCH(KasaYetki, beklenen);
        QCOMPARE(KasaYetki::kullanicidan(kullanici(false)).sunucuyla(s, erisim), beklenen);
    }

    // Only a 403 decides; any other failure leaves the user's own rights and lets the next load
    // try again.
    void yuklemeHatasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("kod");
        QTest::addColumn<bool>("yuklendi");
        QTest::addColumn<KasaYetki>("beklenen");
        QTest::newRow("403 KASA_YETKI")
            << 403 << QByteArray("KASA_YETKI") << true << yetki(true, false, false, false, false, true);
        QTest::newRow("403 başka kod")
            << 403 << QByteArray("X") << true << yetki(true, false, false, false, false, true);
        QTest::newRow("500") << 500 << QByteArray() << false << yetki(true, true, true, true, true, true);
        QTest::newRow("404 uç yok") << 404 << QByteArray() << false
                                    << yetki(true, true, true, true, true, true);
    }
    void yuklemeHatasi() {
        QFETCH(int, durum);
        QFETCH(QByteArray, kod);
        QFETCH(bool, yuklendi);
        QFETCH(KasaYetki, beklenen);
        Ortam o;
        o.sunucu.yanitla("POST", kApi + "/auth/login", girisYaniti(1, true));
        const Json zarf{{"success", false}, {"message", "Hayır"}, {"code", kod.toStdString()}};
        // The 404 has no body, as from a server without this endpoint, so the load has to manage
        // without the JSON envelope.
        const QByteArray govde = durum == 404 ? QByteArray() : QByteArray::fromStdString(zarf.dump());
        o.sunucu.yanitla("GET", kBaslangic, durum, govde);
        QVERIFY(o.girisYap());
        // An owner has every right before the server is asked, so whatever is missing after the
        // load was taken by the answer.
        QCOMPARE(o.yetki.deger(), yetki(true, true, true, true, true, true));
        QVERIFY(bekle(o.sunucuYetki.yukle()));
        QCOMPARE(o.sunucuYetki.state().yuklendi, yuklendi);
        QCOMPARE(o.yetki.deger(), beklenen);
        // The second call shows what "loaded" means: after a 403 it sends nothing and the count
        // stays 1, after a 500 or 404 it asks again and the count is 2.
        QVERIFY(bekle(o.sunucuYetki.yukle()));
        QCOMPARE(o.sunucu.istekSayisi("GET", kBaslangic), yuklendi ? 1 : 2);
    }

    void eszamanliYuklemeTekIstek() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + "/auth/login", girisYaniti(1, false));
        o.sunucu.yanitla(
            "GET", kBaslangic,
            Yanit::zarf(200, true, QString(), Json{{"yetkiler", {{"sell", true}, {"refund", true}}}})
                .gecikmeli(100));
        QVERIFY(o.girisYap());
        QCOMPARE(o.yetki.deger().iade, false);
        // Set up after the sign-in, so the change of rights that the sign-in itself causes is not
        // counted.
        QSignalSpy degisim(&o.yetki, &KasaYetkiNotifier::degisti);
        // Both calls start before anything is awaited, and the reply is 100 ms late. The second
        // therefore finds the first still running and has to join it.
        QCoro::Task<> birinci = o.sunucuYetki.yukle();
        QCoro::Task<> ikinci = o.sunucuYetki.yukle();
        QVERIFY(bekle(std::move(birinci)));
        QVERIFY(bekle(std::move(ikinci)));
        QCOMPARE(o.sunucu.istekSayisi("GET", kBaslangic), 1);
        QVERIFY(o.sunucuYetki.state().yuklendi);
        QCOMPARE(o.yetki.deger(), yetki(true, true, true, false, false, false));
        // One answer for two callers gives one change signal.
        QCOMPARE(degisim.size(), 1);
        // With the state loaded, a later call ends without a request.
        QVERIFY(bekle(o.sunucuYetki.yukle()));
        QCOMPARE(o.sunucu.istekSayisi("GET", kBaslangic), 1);
    }

    // The session's container may go while a load runs: both callers still finish, nothing is
    // touched afterwards.
    void notifierYuklemeSirasindaGider() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + "/auth/login", girisYaniti(1, true));
        o.sunucu.yanitla("GET", kBaslangic,
                         Yanit::zarf(200, true, QString(), Json::object()).gecikmeli(1000));
        QVERIFY(o.girisYap());
        // A notifier of its own, since the one in Ortam lives as long as the session objects and
        // could not be taken away alone.
        auto notifier = std::make_unique<KasaSunucuYetkiNotifier>(o.oturum, o.istemci);
        QCoro::Task<> birinci = notifier->yukle();
        QCoro::Task<> ikinci = notifier->yukle();
        // The login was request one and the load is request two. Waiting for it makes sure the
        // notifier goes while the request is under way; the reply is still up to 1000 ms off.
        QVERIFY(o.sunucu.istekBekle(2));
        notifier.reset();
        QVERIFY(bekle(std::move(birinci)));
        QVERIFY(bekle(std::move(ikinci)));
    }

    // An answer for the user signed in before is dropped; the new user starts unloaded.
    void yeniGirisGecYanitiDusurur() {
        Ortam o;
        // The logins are answered in turn, first user 1, then user 2.
        o.sunucu.yanitla("POST", kApi + "/auth/login",
                         QList<Yanit>{girisYaniti(1, true), girisYaniti(2, true)});
        o.sunucu.yanitla("GET", kBaslangic,
                         Yanit::zarf(403, false, QStringLiteral("Kasa yok"), nullptr).gecikmeli(1500));
        QVERIFY(o.girisYap());
        QCoro::Task<> yukleme = o.sunucuYetki.yukle();
        QVERIFY(o.sunucu.istekBekle(2));
        // A second sign-in while the first user's 403 is still held back by its 1500 ms.
        QVERIFY(o.girisYap());
        QCOMPARE(o.oturum.deger().kullanici, 2);
        QVERIFY(bekle(std::move(yukleme)));
        // Had the late 403 been applied, the state would be loaded and satis false, as in
        // yuklemeHatasi.
        QCOMPARE(o.sunucuYetki.state(), KasaSunucuDurumu{});
        QCOMPARE(o.yetki.deger().satis, true);
    }
};

} // namespace tst_kasa_yetki

#include "tests/destek/test_kaydi.h"
// Runs without a GUI application: network, timers and signals need just the event loop.
QTEST_GUILESS_MAIN(tst_kasa_yetki::TstKasaYetki)
#include "tst_kasa_yetki.moc"
