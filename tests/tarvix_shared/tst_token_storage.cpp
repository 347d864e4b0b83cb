/*
 * Checks that the token and the device id live under separate keys of a protected store, that a
 * failing store is reported to the caller, and that a counting signal hands out its previous
 * value. An in-memory store takes the place of the real one, either put into the container or
 * passed straight to the constructor. The storage calls are coroutines, and bekle() brings each
 * one to its result before the next check.
 */
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_token_storage {

namespace {

// Turns the outcome of a task into text: the message of a KorumaliDepoHatasi, or an empty string
// when the task succeeds. Other exceptions pass through. The task is taken by value so that this
// coroutine's frame keeps it alive while suspended.
QCoro::Task<QString> depoHatasi(QCoro::Task<> gorev) {
    try {
        co_await std::move(gorev);
    } catch (const KorumaliDepoHatasi &hata) {
        co_return QString::fromUtf8(hata.what());
    }
    co_return QString();
}

// The counterpart for reads; the value read is dropped, since only the failure matters here.
QCoro::Task<QString> okumaHatasi(QCoro::Task<std::optional<QString>> gorev) {
    try {
        co_await std::move(gorev);
    } catch (const KorumaliDepoHatasi &hata) {
        co_return QString::fromUtf8(hata.what());
    }
    co_return QString();
}

} // namespace

class TstTokenStorage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anahtarlarVeIslemler() {
        Kapsayici kapsayici;
        auto bellek = std::make_unique<BellekKorumaliDepo>();
        // Taken before the move below: moving a unique_ptr leaves the object where it is, so the
        // reference stays good while the container owns the store.
        BellekKorumaliDepo &depo = *bellek;
        kapsayici.koy<KorumaliDepo>(std::move(bellek));
        TokenStorage &depolama = kapsayici.al<TokenStorage>();

        QCOMPARE(bekle(depolama.readToken()), std::nullopt);
        QVERIFY(bekle(depolama.saveToken(QStringLiteral("t-1"))));
        QVERIFY(bekle(depolama.saveDeviceUid(QStringLiteral("9b2c…"))));
        QCOMPARE(depo.icerik().value(QStringLiteral("tvx_auth_token")), QStringLiteral("t-1"));
        QCOMPARE(depo.icerik().value(QStringLiteral("tvx_device_uid")), QStringLiteral("9b2c…"));
        QCOMPARE(bekle(depolama.readToken()), std::optional<QString>(QStringLiteral("t-1")));

        QVERIFY(bekle(depolama.clearToken()));
        QVERIFY(!depo.icerik().contains(QStringLiteral("tvx_auth_token")));
        QCOMPARE(bekle(depolama.readDeviceUid()), std::optional<QString>(QStringLiteral("9b2c…")));
    }

    void depoHatasiCagiranaGecer() {
        BellekKorumaliDepo depo;
        TokenStorage depolama(depo);
        // Set once, the failure is expected from all four calls that follow.
        depo.hataVer(QStringLiteral("anahtar zinciri kilitli"));
        QCOMPARE(bekle(okumaHatasi(depolama.readToken())), QStringLiteral("anahtar zinciri kilitli"));
        QCOMPARE(bekle(depoHatasi(depolama.saveToken(QStringLiteral("x")))),
                 QStringLiteral("anahtar zinciri kilitli"));
        QCOMPARE(bekle(depoHatasi(depolama.clearToken())), QStringLiteral("anahtar zinciri kilitli"));
        QCOMPARE(bekle(okumaHatasi(depolama.readDeviceUid())), QStringLiteral("anahtar zinciri kilitli"));
    }

    void sinyalEskiDegeriVerir() {
        UnauthorizedSignal sinyal;
        QSignalSpy degisim(&sinyal, &UnauthorizedSignal::degisti);
        QCOMPARE(sinyal.deger(), 0);
        QCOMPARE(sinyal.bump(), 0);
        QCOMPARE(sinyal.bump(), 1);
        QCOMPARE(sinyal.deger(), 2);
        QCOMPARE(degisim.size(), 2);
        // Each emission carries the old and the new value, so the second bump gives 1 and 2.
        QCOMPARE(degisim.at(1), (QList<QVariant>{1, 2}));
    }
};

} // namespace tst_token_storage

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_token_storage::TstTokenStorage)
#include "tst_token_storage.moc"
