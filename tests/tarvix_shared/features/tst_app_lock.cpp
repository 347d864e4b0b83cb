#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/security/app_lock_notifier.h"
#include "app/tarvix_shared/features/security/screen_security.h"
#include "app/tarvix_shared/features/security/security_storage.h"
#include "motor/haberci.h"
#include "motor/yontem_kanali.h"
#include "tests/destek/bekle.h"
#include "tests/destek/denetimli_depo.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_app_lock {

namespace {

struct GuvenlikOrtami {
    Kapsayici kapsayici;
    DenetimliDepo *depo = nullptr;

    GuvenlikOrtami() {
        auto yeni = std::make_unique<DenetimliDepo>();
        depo = yeni.get();
        kapsayici.koy<KorumaliDepo>(std::move(yeni));
    }
    SecurityStorage &depolama() { return kapsayici.al<SecurityStorage>(); }
    AppLockNotifier &kilit() { return kapsayici.al<AppLockNotifier>(); }
};

QCoro::Task<QString> depoHatasi(QCoro::Task<> gorev) {
    try {
        co_await gorev;
    } catch (const KorumaliDepoHatasi &hata) {
        co_return QString::fromUtf8(hata.what());
    }
    co_return QString();
}

} // namespace

class TstAppLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumaKurallari_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QVariant>("deger"); // invalid: the key is absent
        QTest::addColumn<QVariant>("beklenen");

        const QVariant yok;
        const QString pin = SecurityStorage::kPinEnabled;
        QTest::newRow("pin yok") << pin << yok << QVariant(false);
        QTest::newRow("pin 1") << pin << QVariant(QStringLiteral("1")) << QVariant(true);
        QTest::newRow("pin true metni") << pin << QVariant(QStringLiteral("true")) << QVariant(false);
        QTest::newRow("pin 0") << pin << QVariant(QStringLiteral("0")) << QVariant(false);
        QTest::newRow("biyometrik 1")
            << SecurityStorage::kBiometricEnabled << QVariant(QStringLiteral("1")) << QVariant(true);
        QTest::newRow("biyometrik yok") << SecurityStorage::kBiometricEnabled << yok << QVariant(false);
        QTest::newRow("teklif reddi 1")
            << SecurityStorage::kPinOfferDismissed << QVariant(QStringLiteral("1")) << QVariant(true);
        QTest::newRow("teklif reddi yok") << SecurityStorage::kPinOfferDismissed << yok << QVariant(false);
        // Screen protection is on unless switched off.
        QTest::newRow("ekran yok") << SecurityStorage::kFlagSecure << yok << QVariant(true);
        QTest::newRow("ekran 1") << SecurityStorage::kFlagSecure << QVariant(QStringLiteral("1"))
                                 << QVariant(true);
        QTest::newRow("ekran 0") << SecurityStorage::kFlagSecure << QVariant(QStringLiteral("0"))
                                 << QVariant(false);
        QTest::newRow("ekran bos") << SecurityStorage::kFlagSecure << QVariant(QString()) << QVariant(false);
        const QString kilit = SecurityStorage::kAutoLockSeconds;
        QTest::newRow("kilit yok") << kilit << yok << QVariant(30);
        QTest::newRow("kilit harf") << kilit << QVariant(QStringLiteral("otuz")) << QVariant(30);
        QTest::newRow("kilit 0") << kilit << QVariant(QStringLiteral("0")) << QVariant(0);
        QTest::newRow("kilit 120") << kilit << QVariant(QStringLiteral("120")) << QVariant(120);
        QTest::newRow("kilit ondalik") << kilit << QVariant(QStringLiteral("1.5")) << QVariant(30);
        QTest::newRow("kilit tasma") << kilit << QVariant(QStringLiteral("99999999999")) << QVariant(30);
    }

    void okumaKurallari() {
        QFETCH(QString, anahtar);
        QFETCH(QVariant, deger);
        QFETCH(QVariant, beklenen);
        GuvenlikOrtami o;
        if (deger.isValid())
            o.depo->degerler.insert(anahtar, deger.toString());
        SecurityStorage &d = o.depolama();
        QVariant okunan;
        if (anahtar == SecurityStorage::kPinEnabled)
            okunan = bekle(d.isPinSet());
        else if (anahtar == SecurityStorage::kBiometricEnabled)
            okunan = bekle(d.isBiometricEnabled());
        else if (anahtar == SecurityStorage::kPinOfferDismissed)
            okunan = bekle(d.isPinOfferDismissed());
        else if (anahtar == SecurityStorage::kFlagSecure)
            okunan = bekle(d.isFlagSecure());
        else
            okunan = bekle(d.autoLockSeconds());
        QCOMPARE(okunan, beklenen);
    }

    void hataDurumuSirayalaSifirlanir() {
        GuvenlikOrtami o;
        o.depo->degerler = {{SecurityStorage::kPinFailCount, QStringLiteral("4")},
                            {SecurityStorage::kPinLockStage, QStringLiteral("2")},
                            {SecurityStorage::kPinLockUntil, QStringLiteral("1767225600000")}};
        QVERIFY(bekle(o.depolama().resetFailState()));
        QCOMPARE(o.depo->islemler, QStringList({QStringLiteral("yaz sec_pin_fail_count=0"),
                                                QStringLiteral("yaz sec_pin_lock_stage=0"),
                                                QStringLiteral("sil sec_pin_lock_until")}));
        QCOMPARE(o.depo->deger(SecurityStorage::kPinFailCount), QStringLiteral("0"));
        QCOMPARE(o.depo->deger(SecurityStorage::kPinLockStage), QStringLiteral("0"));
        QCOMPARE(o.depo->deger(SecurityStorage::kPinLockUntil), std::nullopt);
    }

    void depoHatasiCagiranaGecer() {
        GuvenlikOrtami o;
        o.depo->hataOneki = QStringLiteral("sec_");
        QCOMPARE(bekle(depoHatasi(o.depolama().resetFailState())), QStringLiteral("anahtar zinciri kilitli"));
    }

    // First sign-in on a computer: failure keys reset, the lock state read once with its defaults.
    void ilkGiristeDurumYuklenir() {
        GuvenlikOrtami o;
        AppLockNotifier &kilit = o.kilit();
        QList<AppLockState> yayinlar;
        connect(&kilit, &AppLockNotifier::degisti, &kilit,
                [&](const AppLockState &d) { yayinlar.append(d); });
        QCOMPARE(kilit.state(), AppLockState());

        QVERIFY(bekle(kilit.unlockAfterLogin()));
        QCOMPARE(o.depo->deger(SecurityStorage::kPinFailCount), QStringLiteral("0"));
        QCOMPARE(o.depo->deger(SecurityStorage::kPinLockStage), QStringLiteral("0"));
        QVERIFY(!o.depo->degerler.contains(SecurityStorage::kPinLockUntil));
        AppLockState beklenen;
        beklenen.initialized = true;
        QCOMPARE(kilit.state(), beklenen);
        QCOMPARE(kilit.state().autoLockSeconds, 30);
        QVERIFY(kilit.state().flagSecure);
        QCOMPARE(yayinlar.size(), 2); // initialised, then republished after the sign-in
        QCOMPARE(yayinlar.last(), beklenen);
    }

    // A second sign-in in the same process only resets the failure keys and republishes.
    void ikinciGirisDepoyuYenidenOkumaz() {
        GuvenlikOrtami o;
        o.depo->degerler = {{SecurityStorage::kPinEnabled, QStringLiteral("1")},
                            {SecurityStorage::kAutoLockSeconds, QStringLiteral("90")},
                            {SecurityStorage::kFlagSecure, QStringLiteral("0")}};
        AppLockNotifier &kilit = o.kilit();
        QVERIFY(bekle(kilit.unlockAfterLogin()));
        QVERIFY(kilit.state().pinSet);
        QCOMPARE(kilit.state().autoLockSeconds, 90);
        QVERIFY(!kilit.state().flagSecure);

        o.depo->islemler.clear();
        o.depo->degerler.insert(SecurityStorage::kAutoLockSeconds, QStringLiteral("5"));
        QSignalSpy yayin(&kilit, &AppLockNotifier::degisti);
        QVERIFY(bekle(kilit.unlockAfterLogin()));
        QCOMPARE(o.depo->islemler, QStringList({QStringLiteral("yaz sec_pin_fail_count=0"),
                                                QStringLiteral("yaz sec_pin_lock_stage=0"),
                                                QStringLiteral("sil sec_pin_lock_until")}));
        QCOMPARE(kilit.state().autoLockSeconds, 90);
        QCOMPARE(yayin.size(), 1); // told again, though nothing changed
    }

    void okunamayanDepoDurumuDegistirmez() {
        GuvenlikOrtami o;
        AppLockNotifier &kilit = o.kilit();
        o.depo->hataOneki = QStringLiteral("sec_pin_enabled");
        QSignalSpy yayin(&kilit, &AppLockNotifier::degisti);
        QCOMPARE(bekle(depoHatasi(kilit.unlockAfterLogin())), QStringLiteral("anahtar zinciri kilitli"));
        QCOMPARE(kilit.state(), AppLockState());
        QCOMPARE(yayin.size(), 0);
    }

    // The screen-capture setting goes to the native side; nobody answering must not hold it up.
    void ekranKorumasiKanaldanGider() {
        auto [ev, uygulama] = Haberci::cift();
        YontemKanali yerel(ev.get(), QString::fromLatin1(ScreenSecurity::kKanal));
        QList<QPair<QString, Json>> cagrilar;
        yerel.isleyiciAta([&](const QString &yontem, const Json &arguman, const YontemYaniti &yanit) {
            cagrilar.append({yontem, arguman});
            yanit.hata(QStringLiteral("reddedildi"), QStringLiteral("desteklenmiyor"));
        });

        GuvenlikOrtami o;
        o.depo->degerler.insert(SecurityStorage::kFlagSecure, QStringLiteral("0"));
        o.kapsayici.al<ScreenSecurity>().haberciAta(uygulama.get());
        QVERIFY(bekle(o.kilit().initialize()));
        QTRY_COMPARE(cagrilar.size(), 1);
        QCOMPARE(cagrilar[0].first, QStringLiteral("setSecure"));
        QCOMPARE(cagrilar[0].second, Json({{"enabled", false}}));
        QVERIFY(o.kilit().state().initialized);
    }

    void yerelTarafYoksaSessizGecer() {
        auto [ev, uygulama] = Haberci::cift(); // no handler on the host's end
        ScreenSecurity ekran;
        ekran.haberciAta(uygulama.get());
        QVERIFY(bekle(ekran.setSecure(true), 1000));
        ScreenSecurity habercisiz;
        QVERIFY(bekle(habercisiz.setSecure(true), 1000));
    }
};

} // namespace tst_app_lock

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_app_lock::TstAppLock)
#include "tst_app_lock.moc"
