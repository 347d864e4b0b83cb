#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "platform/keychain_korumali_depo.h"
#include "tests/destek/bekle.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace {

QStringList gunluk;
QtMessageHandler oncekiIsleyici = nullptr;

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
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarvix-test-bus");
        oncekiIsleyici = qInstallMessageHandler(gunlugeYaz);
    }
    void cleanupTestCase() { qInstallMessageHandler(oncekiIsleyici); }
    void init() { gunluk.clear(); }

    void anahtarZinciriYoksaBellekteTutar() {
        KeychainKorumaliDepo depo;
        QVERIFY(depo.kullanilabilir());

        QCOMPARE(bekle(depo.yaz(QStringLiteral("tvx_auth_token"), QStringLiteral("gizli-belirtec"))),
                 QString());
        QVERIFY(!depo.kullanilabilir());
        const KorumaliOkuma okuma = bekle(depo.oku(QStringLiteral("tvx_auth_token")));
        QVERIFY(okuma.basarili());
        QCOMPARE(okuma.deger, std::optional<QString>(QStringLiteral("gizli-belirtec")));
        QCOMPARE(bekle(depo.oku(QStringLiteral("baska"))).deger, std::nullopt);
        QCOMPARE(bekle(depo.sil(QStringLiteral("tvx_auth_token"))), QString());
        QCOMPARE(bekle(depo.oku(QStringLiteral("tvx_auth_token"))).deger, std::nullopt);

        QCOMPARE(gunluk.size(), 1);
        QVERIFY(gunluk.first().contains(QStringLiteral("bellekte")));
        QVERIFY(!gunluk.first().contains(QStringLiteral("gizli-belirtec")));
    }

    void ilkOkumaDaGecisYapar() {
        KeychainKorumaliDepo depo;
        const KorumaliOkuma okuma = bekle(depo.oku(QStringLiteral("tvx_device_uid")));
        QVERIFY(okuma.basarili());
        QCOMPARE(okuma.deger, std::nullopt);
        QVERIFY(!depo.kullanilabilir());
        QCOMPARE(gunluk.size(), 1);
    }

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

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstKeychainKorumaliDepo)
#include "tst_keychain_korumali_depo.moc"
