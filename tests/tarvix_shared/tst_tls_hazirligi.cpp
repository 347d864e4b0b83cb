#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tls_hazirligi {

namespace {

int adimSayisi = 0;
void adim() {
    ++adimSayisi;
}

QCoro::Task<bool> getir(HttpClient *client) {
    try {
        HttpIstek istek{.yol = QStringLiteral("/x")};
        co_await client->gonder(std::move(istek));
        co_return true;
    } catch (const HttpHatasi &) {
        co_return false;
    }
}

int kapaliPort() {
    static const tarvix::test::KapaliPort tutulan;
    return tutulan.port();
}

} // namespace

// The trusted-root step belongs to the first secure request, not to the start, and runs once;
// plain http never loads the TLS library for it.
class TstTlsHazirligi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ilkGuvenliIstektenOnceBirKezCalisir() {
        tlsHazirla(); // nothing registered yet: nothing to run, and nothing used up
        tlsHazirligiKaydet(&adim);

        BetikliSunucu sunucu;
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/x"), 200, QByteArrayLiteral("{}"));
        Kapsayici kapsayici;
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        auto &client =
            kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
        QVERIFY(bekle(getir(&client)));
        QVERIFY(bekle(getir(&client)));
        tlsHazirla(QUrl(QStringLiteral("http://127.0.0.1/")));
        QCOMPARE(adimSayisi, 0);

        // Nothing listens there: the request fails, but the step has run before it went out.
        Kapsayici guvenli;
        guvenli.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        const QUrl adres(QStringLiteral("https://127.0.0.1:%1/api/mobile").arg(kapaliPort()));
        auto &guvenliClient = guvenli.koy(std::make_unique<HttpClient>(guvenli, adres));
        QVERIFY(!bekle(getir(&guvenliClient)));
        QCOMPARE(adimSayisi, 1);
        QVERIFY(!bekle(getir(&guvenliClient)));
        tlsHazirla();
        tlsHazirla(QUrl(QStringLiteral("HTTPS://127.0.0.1/")));
        QCOMPARE(adimSayisi, 1);
    }
};

} // namespace tst_tls_hazirligi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_tls_hazirligi::TstTlsHazirligi)
#include "tst_tls_hazirligi.moc"
