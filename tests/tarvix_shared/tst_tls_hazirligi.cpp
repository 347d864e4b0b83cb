#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/tls_hazirligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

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

} // namespace

// The trusted-root step is the first request's, not the start's, and it runs once.
class TstTlsHazirligi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ilkIstektenOnceBirKezCalisir() {
        tlsHazirla(); // nothing registered yet: nothing to run, and nothing used up
        tlsHazirligiKaydet(&adim);

        BetikliSunucu sunucu;
        sunucu.yanitla("GET", QStringLiteral("/api/mobile/x"), 200, QByteArrayLiteral("{}"));
        Kapsayici kapsayici;
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        auto &client =
            kapsayici.koy(std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
        QCOMPARE(adimSayisi, 0);

        QVERIFY(bekle(getir(&client)));
        QCOMPARE(adimSayisi, 1);
        QVERIFY(bekle(getir(&client)));
        tlsHazirla();
        QCOMPARE(adimSayisi, 1);
    }
};

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(TstTlsHazirligi)
#include "tst_tls_hazirligi.moc"
