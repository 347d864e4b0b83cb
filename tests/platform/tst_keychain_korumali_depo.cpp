/*
 * Drives the keyring-backed store through its fallback to memory, and checks the in-memory store
 * and the factory that picks between the two. A message handler installed for the whole run
 * diverts the store's own log lines into a shared list, which is emptied before each test so that
 * a test can count how often the fallback was reported. The asynchronous store calls are waited
 * for one by one with `bekle`, so each check sees the state left by the call before it.
 */
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "platform/keychain_korumali_depo.h"
#include "tests/destek/bekle.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_keychain_korumali_depo {

namespace {

QStringList gunluk;
QtMessageHandler oncekiIsleyici = nullptr;

// Lines with the store's prefix are kept and not passed on; everything else goes to the handler
// that was installed before, so Qt Test still sees other warnings.
void gunlugeYaz(QtMsgType tur, const QMessageLogContext &baglam, const QString &mesaj) {
    if (mesaj.startsWith(QLatin1String("[korumali-depo]")))
        gunluk << mesaj;
    else if (oncekiIsleyici)
        oncekiIsleyici(tur, baglam, mesaj);
}

} // namespace

// The keyring store is only ever run here against a session bus that does not exist, so that no
// test touches a real keyring: what is tested is the way it falls back.
class TstKeychainKorumaliDepo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Set before any test builds a store, so the first attempt to reach the bus already meets
        // the missing socket.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarvix-test-bus");
        oncekiIsleyici = qInstallMessageHandler(gunlugeYaz);
    }
    void cleanupTestCase() { qInstallMessageHandler(oncekiIsleyici); }
    void init() { gunluk.clear(); }

    void anahtarZinciriYoksaBellekteTutar() {
        KeychainKorumaliDepo depo;
        QVERIFY(depo.kullanilabilir());
        // Nothing has been attempted yet: the store counts as usable, with its kind of storage
        // unknown, until a first operation fails.
        QCOMPARE(depo.saklama(), KorumaliSaklama::bilinmiyor);

        // The write answers success, and the store tells that it only kept the value in memory.
        QCOMPARE(bekle(depo.yaz(QStringLiteral("tvx_auth_token"), QStringLiteral("gizli-belirtec"))),
                 QString());
        QVERIFY(!depo.kullanilabilir());
        QCOMPARE(depo.saklama(), KorumaliSaklama::yalnizBellek);
        const KorumaliOkuma okuma = bekle(depo.oku(QStringLiteral("tvx_auth_token")));
        QVERIFY(okuma.basarili());
        QCOMPARE(okuma.deger, std::optional<QString>(QStringLiteral("gizli-belirtec")));
        // A key that was never written gives no value, the same answer as a deleted one below.
        QCOMPARE(bekle(depo.oku(QStringLiteral("baska"))).deger, std::nullopt);
        QCOMPARE(bekle(depo.sil(QStringLiteral("tvx_auth_token"))), QString());
        QCOMPARE(bekle(depo.oku(QStringLiteral("tvx_auth_token"))).deger, std::nullopt);

        // Five operations ran on this store, yet the fallback is logged once, at the switch and
        // not per call.
        QCOMPARE(gunluk.size(), 1);
        QVERIFY(gunluk.first().contains(QStringLiteral("bellekte")));
        // The log line must not carry the stored secret.
        QVERIFY(!gunluk.first().contains(QStringLiteral("gizli-belirtec")));
    }

    // A read alone is enough to trigger the switch, and it still succeeds: the missing keyring
    // shows up as an absent value, not as a read error.
    void ilkOkumaDaGecisYapar() {
        KeychainKorumaliDepo depo;
        const KorumaliOkuma okuma = bekle(depo.oku(QStringLiteral("tvx_device_uid")));
        QVERIFY(okuma.basarili());
        QCOMPARE(okuma.deger, std::nullopt);
        QVERIFY(!depo.kullanilabilir());
        QCOMPARE(gunluk.size(), 1);
    }

    // A store that has not been reached yet finds out with one read; a known one asks nothing.
    void saklamaBelirlenir() {
        KeychainKorumaliDepo depo;
        QCOMPARE(bekle(depo.saklamaBelirle()), KorumaliSaklama::yalnizBellek);
        QCOMPARE(gunluk.size(), 1);
        QCOMPARE(bekle(depo.saklamaBelirle()), KorumaliSaklama::yalnizBellek);

        BellekKorumaliDepo bellek;
        QCOMPARE(bekle(bellek.saklamaBelirle()), KorumaliSaklama::kalici);
        // Simulates a missing keyring: the reported storage and availability change, while writing
        // and reading go on working.
        bellek.anahtarZinciriYokSay(true);
        QCOMPARE(bekle(bellek.saklamaBelirle()), KorumaliSaklama::yalnizBellek);
        QVERIFY(!bellek.kullanilabilir());
        QCOMPARE(bekle(bellek.yaz(QStringLiteral("tvx_auth_token"), QStringLiteral("t"))), QString());
        QCOMPARE(bekle(bellek.oku(QStringLiteral("tvx_auth_token"))).deger,
                 std::optional<QString>(QStringLiteral("t")));
    }

    // The stores the factory makes under TARVIX_KORUMALI_DEPO=bellek share one keyring: its values
    // and its absence.
    void fabrikaDepolariOrtak() {
        Kapsayici kapsayici;
        qputenv("TARVIX_KORUMALI_DEPO", "bellek");
        const auto ilk = KorumaliDepo::olustur(kapsayici);
        const auto ikinci = KorumaliDepo::olustur(kapsayici);
        // Cleared before the first check, because a failing QCOMPARE returns from the test at once
        // and would leave the variable set for later tests.
        qunsetenv("TARVIX_KORUMALI_DEPO");
        QCOMPARE(bekle(ilk->yaz(QStringLiteral("k"), QStringLiteral("v"))), QString());
        QCOMPARE(bekle(ikinci->oku(QStringLiteral("k"))).deger, std::optional<QString>(QStringLiteral("v")));
        // The factory hands out the base type; the reference cast throws if it made another kind
        // of store.
        dynamic_cast<BellekKorumaliDepo &>(*ilk).anahtarZinciriYokSay(true);
        QCOMPARE(ikinci->saklama(), KorumaliSaklama::yalnizBellek);
        dynamic_cast<BellekKorumaliDepo &>(*ilk).anahtarZinciriYokSay(false);
        QCOMPARE(ikinci->saklama(), KorumaliSaklama::kalici);
        QCOMPARE(bekle(ikinci->sil(QStringLiteral("k"))), QString());
    }

    // The variable is consulted on each `olustur` call: the same container yields the memory store
    // while it is set and the keyring store once it is unset.
    void fabrikaOrtamaUyar() {
        Kapsayici kapsayici;
        qputenv("TARVIX_KORUMALI_DEPO", "bellek");
        const auto bellek = KorumaliDepo::olustur(kapsayici);
        QVERIFY(dynamic_cast<BellekKorumaliDepo *>(bellek.get()));
        qunsetenv("TARVIX_KORUMALI_DEPO");
        const auto zincir = KorumaliDepo::olustur(kapsayici);
        QVERIFY(dynamic_cast<KeychainKorumaliDepo *>(zincir.get()));
    }
};

} // namespace tst_keychain_korumali_depo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_keychain_korumali_depo::TstKeychainKorumaliDepo)
#include "tst_keychain_korumali_depo.moc"
