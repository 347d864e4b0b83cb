/*
 * Checks that requests to the API host carry the desktop version header and that a 426 answer
 * asking for an update becomes one guncellemeGerekli signal. Most tests send through HttpClient to
 * a scripted server, with the gate bound as at program start, and watch both the request that
 * arrived and the signal. The error path and the host comparison are tested by calling
 * MasaustuSurumInterceptor directly, without a server.
 */
#include "app/guncelleme/guncelleme_kapisi.h"
#include "app/guncelleme/guncelleme_kapisini_bagla.h"
#include "app/guncelleme/guncelleme_servisi.h"
#include "app/guncelleme/masaustu_surum_interceptor.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_masaustu_surum_interceptor {

namespace {

// The program's start: container, in-memory store, the update gate bound to the shared client.
struct Ortam {
    // Declared before the container, so it is destroyed after the client that talks to it.
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    // Borrowed: the container owns the client, and the pointer is good for as long as this Ortam
    // lives.
    HttpClient *client = nullptr;

    Ortam() {
        // Placed under the interface type and before anything else, so whatever asks the container
        // for KorumaliDepo gets the in-memory one.
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        client = &kapsayici.koy(
            std::make_unique<HttpClient>(kapsayici, sunucu.url(QStringLiteral("/api/mobile"))));
        // The check a 426 starts goes to the scripted server too, never out of this computer.
        GuncellemeServisiAyarlari ayarlar;
        ayarlar.apiTabanUrl = sunucu.url(QStringLiteral("/api/mobile"));
        ayarlar.hostlar = {QStringLiteral("127.0.0.1")};
        kapsayici.koy(std::make_unique<GuncellemeServisi>(ayarlar));
        // Comes last because the client and the update service have to be in the container before
        // the gate is bound to them.
        guncellemeKapisiniBagla(kapsayici, false);
    }
    GuncellemeKapisi &kapi() { return kapsayici.al<GuncellemeKapisi>(); }
};

// Takes the request by value so that it lives in the coroutine's frame until the send is over. An
// HttpHatasi becomes nullopt, which makes QVERIFY on the result a check that an answer came.
QCoro::Task<std::optional<HttpYanit>> dene(HttpClient *client, HttpIstek istek) {
    try {
        co_return co_await client->gonder(std::move(istek));
    } catch (const HttpHatasi &) {
        co_return std::nullopt;
    }
}

// Parsing throws on malformed text, so a slip in a literal shows up as a failed test and not as an
// empty value.
Json json(const char *metin) {
    return Json::parse(metin);
}

} // namespace

class TstMasaustuSurumInterceptor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void apiIsteklerindeSurumVeBelirtec() {
        Ortam ortam;
        // Saved before the request, as the Authorization header is made from the stored token.
        QVERIFY(bekle(ortam.kapsayici.al<TokenStorage>().saveToken(QStringLiteral("tok-42"))));
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, {});
        QVERIFY(bekle(dene(ortam.client, {.yol = QStringLiteral("/menu")})));
        const AlinanIstek alinan = ortam.sunucu.sonIstek();
        QCOMPARE(alinan.baslik("Authorization"), QByteArray("Bearer tok-42"));
        QCOMPARE(alinan.baslik("X-Zelpa-Masaustu"), QByteArray("0.8.3"));
        // Ties the header to the version the build defines. The "0.8.3" literals in these tests
        // have to be raised together with TARVIX_SURUM.
        QCOMPARE(MasaustuSurumInterceptor::kSurum, QByteArray(TARVIX_SURUM));
    }

    void baskaHostaSurumGitmez() {
        Ortam ortam;
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/logo.png"), 200, true, {});
        QVERIFY(bekle(dene(
            ortam.client, {.yol = QStringLiteral("http://localhost:%1/logo.png").arg(ortam.sunucu.port())})));
        QVERIFY(!ortam.sunucu.sonIstek().baslikVar("X-Zelpa-Masaustu"));
        QVERIFY(!ortam.sunucu.sonIstek().baslikVar("Authorization"));
    }

    // Bound twice, the link is still there once: one signal per answer.
    void birKezBaglanir() {
        Ortam ortam;
        // The Ortam constructor has already bound the gate once; a second link would make the
        // signal count below 2.
        guncellemeKapisiniBagla(ortam.kapsayici, false);
        QSignalSpy talep(&ortam.kapi(), &GuncellemeKapisi::guncellemeGerekli);
        ortam.sunucu.jsonYanitla("GET", QStringLiteral("/api/mobile/x"), 426,
                                 json(R"({"success":false,"data":{"guncelleme_gerekli":true}})"));
        QVERIFY(bekle(dene(ortam.client, {.yol = QStringLiteral("/x")})));
        QCOMPARE(talep.size(), 1);
    }

    // The rows fix the rule: the status is 426, the body parses to an object whose data is itself
    // an object, and data holds either guncelleme_gerekli as a real boolean true or a min_version
    // key with whatever value, even null. The string "true" and the number 1 do not count. The
    // content type does not decide it, since a JSON body sent as text/plain still signals.
    void guncellemeTalebi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("icerikTuru");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("bildirilir");
        const QByteArray json = "application/json";
        QTest::newRow("guncelleme_gerekli true")
            << 426 << json << QByteArray(R"({"data":{"guncelleme_gerekli":true,"x":1}})") << true;
        QTest::newRow("min_version") << 426 << json << QByteArray(R"({"data":{"min_version":"0.9.0"}})")
                                     << true;
        QTest::newRow("min_version null, anahtar yeter")
            << 426 << json << QByteArray(R"({"data":{"min_version":null}})") << true;
        QTest::newRow("metin içinde nesne") << 426 << QByteArray("text/plain")
                                            << QByteArray(R"({"data":{"guncelleme_gerekli":true}})") << true;
        QTest::newRow("guncelleme_gerekli false")
            << 426 << json << QByteArray(R"({"data":{"guncelleme_gerekli":false}})") << false;
        QTest::newRow("guncelleme_gerekli metin")
            << 426 << json << QByteArray(R"({"data":{"guncelleme_gerekli":"true"}})") << false;
        QTest::newRow("guncelleme_gerekli 1")
            << 426 << json << QByteArray(R"({"data":{"guncelleme_gerekli":1}})") << false;
        QTest::newRow("data liste") << 426 << json << QByteArray(R"({"data":[{"min_version":"1"}]})")
                                    << false;
        QTest::newRow("data yok") << 426 << json << QByteArray(R"({"min_version":"1"})") << false;
        QTest::newRow("HTML") << 426 << QByteArray("text/html") << QByteArray("<h1>Upgrade Required</h1>")
                              << false;
        QTest::newRow("liste") << 426 << json << QByteArray("[1]") << false;
        QTest::newRow("200 ile") << 200 << json << QByteArray(R"({"data":{"guncelleme_gerekli":true}})")
                                 << false;
    }
    void guncellemeTalebi() {
        QFETCH(int, durum);
        QFETCH(QByteArray, icerikTuru);
        QFETCH(QByteArray, govde);
        QFETCH(bool, bildirilir);
        Ortam ortam;
        QSignalSpy talep(&ortam.kapi(), &GuncellemeKapisi::guncellemeGerekli);
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/x"), durum, govde,
                             {{"Content-Type", icerikTuru}});
        // A 426 comes back as an ordinary answer, with or without a signal, and its status and
        // bytes must reach the caller unchanged.
        const std::optional<HttpYanit> yanit = bekle(dene(ortam.client, {.yol = QStringLiteral("/x")}));
        QVERIFY(yanit);
        QCOMPARE(yanit->durum, durum);
        QCOMPARE(yanit->bayt, govde);
        QCOMPARE(talep.size(), bildirilir ? 1 : 0);
        if (bildirilir) {
            // The signal carries the data object, not the whole body. Both sides are dumped from
            // parsed JSON, so spacing in the row's text makes no difference.
            const Json data = talep.at(0).at(0).value<Json>();
            QCOMPARE(QString::fromStdString(data.dump()),
                     QString::fromStdString(Json::parse(govde.toStdString()).at("data").dump()));
        }
    }

    void hataYolundaDaBildirir() {
        GuncellemeKapisi kapi;
        QSignalSpy talep(&kapi, &GuncellemeKapisi::guncellemeGerekli);
        // Holds a plain pointer to kapi, which is declared first and so outlives it.
        MasaustuSurumInterceptor interceptor(QUrl(QStringLiteral("https://api.ornek.com/api/mobile")), &kapi);
        HttpYanit yanit;
        yanit.durum = 426;
        yanit.govde = json(R"({"data":{"min_version":"0.9"}})");
        // The answer travels inside the error, and that is where onError finds the status and body
        // to judge.
        const HttpHatasi hata(HttpHataTuru::gecersizYanit, yanit);
        const std::optional<HttpHatasi> gecen = sinirliBekle(interceptor.onError(hata), 5000);
        QVERIFY(gecen);
        QCOMPARE(talep.size(), 1);
        // The error is passed on, not swallowed: its kind and message are the same as before.
        QCOMPARE(gecen->tur(), HttpHataTuru::gecersizYanit);
        QCOMPARE(gecen->mesaj(), hata.mesaj());

        // Without an answer there is nothing to read.
        QVERIFY(sinirliBekle(interceptor.onError(HttpHatasi(HttpHataTuru::alimZamanAsimi)), 5000));
        // Still the one signal from the first error; a timeout without an answer adds none.
        QCOMPARE(talep.size(), 1);
    }

    // Only the host decides, without regard to letter case or port: API.ornek.com:8443 matches
    // api.ornek.com, cdn.ornek.com does not. A relative path belongs to the base address. When the
    // base has no host, the header is added whatever host the request names.
    void hostKarsilastirmasi_data() {
        QTest::addColumn<QString>("taban");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("eklenir");
        const QString taban = QStringLiteral("https://api.ornek.com/api/mobile");
        QTest::newRow("göreli yol") << taban << QStringLiteral("/menu") << true;
        QTest::newRow("aynı host, başka port")
            << taban << QStringLiteral("https://API.ornek.com:8443/x") << true;
        QTest::newRow("başka host") << taban << QStringLiteral("https://cdn.ornek.com/x") << false;
        QTest::newRow("tabanın hostu boş") << QString() << QStringLiteral("https://cdn.ornek.com/x") << true;
    }
    void hostKarsilastirmasi() {
        QFETCH(QString, taban);
        QFETCH(QString, yol);
        QFETCH(bool, eklenir);
        // No gate is needed here, as only the request side is exercised.
        MasaustuSurumInterceptor interceptor{QUrl(taban), nullptr};
        const HttpIstek istek = bekle(interceptor.onRequest({.yol = yol}), 5000);
        // A missing header reads as an empty QByteArray, so one comparison covers both kinds of
        // row.
        QCOMPARE(istek.baslik("X-Zelpa-Masaustu"), eklenir ? QByteArray("0.8.3") : QByteArray());
    }
};

} // namespace tst_masaustu_surum_interceptor

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_masaustu_surum_interceptor::TstMasaustuSurumInterceptor)
#include "tst_masaustu_surum_interceptor.moc"
