#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/api_taban_url.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_govde_akisi.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/http_iptal.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/core/api/yanit_govdesi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/oz_imzali_sertifika.h"
#include "tests/destek/kapali_port.h"

#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_http_client {

namespace {

const QString kZamanAsimi = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
const QString kBaglanamadi = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
const QString kSertifika = QStringLiteral("Sunucuya güvenli bağlantı kurulamadı (sertifika doğrulanamadı).");
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");

// A client over an in-memory store, pointed at a scripted server.
struct Ortam {
    BetikliSunucu sunucu;
    Kapsayici kapsayici;
    BellekKorumaliDepo *depo = nullptr;
    HttpClient *client = nullptr;

    explicit Ortam(const QUrl &taban = {}) {
        auto bellek = std::make_unique<BellekKorumaliDepo>();
        depo = bellek.get();
        kapsayici.koy<KorumaliDepo>(std::move(bellek));
        client = &kapsayici.koy(std::make_unique<HttpClient>(
            kapsayici, taban.isEmpty() ? sunucu.url(QStringLiteral("/api/mobile")) : taban));
    }
    void tokenKoy(const QString &token) {
        QVERIFY(bekle(depo->yaz(TokenStorage::kTokenAnahtari, token)).isEmpty());
    }
    std::optional<QString> token() const {
        const auto &icerik = depo->icerik();
        return icerik.contains(TokenStorage::kTokenAnahtari)
                   ? std::optional<QString>(icerik.value(TokenStorage::kTokenAnahtari))
                   : std::nullopt;
    }
    UnauthorizedSignal &sinyal() { return kapsayici.al<UnauthorizedSignal>(); }
};

struct Sonuc {
    std::optional<HttpYanit> yanit;
    std::optional<HttpHatasi> hata;
};

QCoro::Task<Sonuc> dene(HttpClient *client, HttpIstek istek) {
    Sonuc sonuc;
    try {
        sonuc.yanit = co_await client->gonder(std::move(istek));
    } catch (const HttpHatasi &hata) {
        sonuc.hata = hata;
    }
    co_return sonuc;
}

QCoro::Task<> sonucaYaz(QCoro::Task<Sonuc> gorev, std::shared_ptr<std::optional<Sonuc>> sonuc) {
    *sonuc = co_await std::move(gorev);
}

Sonuc gonder(HttpClient *client, HttpIstek istek, int ms = 10000) {
    return bekle(dene(client, std::move(istek)), ms);
}

// A TCP listener that takes connections into the kernel's queue and never serves them: the TLS
// handshake never ends and an upload stops once the buffers are full.
struct SessizSunucu {
    QTcpServer dinleyici;
    SessizSunucu() {
        dinleyici.listen(QHostAddress::LocalHost, 0);
        dinleyici.pauseAccepting();
    }
    QUrl url(const QString &sema) const {
        return QUrl(sema + QStringLiteral("://127.0.0.1:") + QString::number(dinleyici.serverPort()) +
                    QStringLiteral("/api/mobile"));
    }
};

// Answers with a body that trickles in one byte at a time.
class DamlaSunucu : public QObject {
public:
    DamlaSunucu(QByteArray govde, int aralikMs) : govde_(std::move(govde)), aralikMs_(aralikMs) {
        dinleyici_.listen(QHostAddress::LocalHost, 0);
        connect(&dinleyici_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *soket = dinleyici_.nextPendingConnection())
                connect(soket, &QTcpSocket::readyRead, this, [this, soket] { oku(soket); });
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(dinleyici_.serverPort()));
    }

private:
    void oku(QTcpSocket *soket) {
        baslik_ += soket->readAll();
        if (!baslik_.contains("\r\n\r\n") || basladi_)
            return;
        basladi_ = true;
        soket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                     QByteArray::number(govde_.size()) + "\r\n\r\n");
        auto *saat = new QTimer(soket);
        connect(saat, &QTimer::timeout, soket, [this, soket, saat] {
            soket->write(govde_.mid(gonderilen_++, 1));
            if (gonderilen_ >= govde_.size())
                saat->stop();
        });
        saat->start(aralikMs_);
    }

    QTcpServer dinleyici_;
    QByteArray govde_;
    int aralikMs_;
    QByteArray baslik_;
    bool basladi_ = false;
    qsizetype gonderilen_ = 0;
};

// Resets every connection at the first bytes of a request, while the client is still writing
// its body. Counts the connections that brought a request (Qt may open one more that stays idle).
class YaridaKapatanSunucu : public QObject {
public:
    YaridaKapatanSunucu() {
        dinleyici_.listen(QHostAddress::LocalHost, 0);
        connect(&dinleyici_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *soket = dinleyici_.nextPendingConnection())
                connect(soket, &QTcpSocket::readyRead, soket, [this, soket] {
                    ++gelenIstek;
                    soket->abort();
                });
        });
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(dinleyici_.serverPort()));
    }
    int gelenIstek = 0;

private:
    QTcpServer dinleyici_;
};

// A body stream that keeps what it is given and says it is full while dolu is set.
struct KayitliAkis : HttpGovdeAkisi {
    int baslama = 0;
    int durum = 0;
    QByteArray tur;
    QByteArray gelen;
    qsizetype enBuyukParca = 0;
    bool doluMu = false;
    void basladi(int d, const QByteArray &t) override {
        ++baslama;
        durum = d;
        tur = t;
    }
    void parca(QByteArray p) override {
        enBuyukParca = std::max(enBuyukParca, p.size());
        gelen += p;
    }
    bool dolu() const override { return doluMu; }
};

// Trusts a certificate for the life of the object, as the trusted-root set-up does for the program.
struct GuvenilenKok {
    QSslConfiguration eski = QSslConfiguration::defaultConfiguration();
    explicit GuvenilenKok(const QSslCertificate &sertifika) {
        QSslConfiguration yeni = eski;
        yeni.addCaCertificate(sertifika);
        QSslConfiguration::setDefaultConfiguration(yeni);
    }
    ~GuvenilenKok() { QSslConfiguration::setDefaultConfiguration(eski); }
};

} // namespace

} // namespace tst_http_client

Q_DECLARE_METATYPE(tarvix::HttpHataTuru)

namespace tst_http_client {

class TstHttpClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void varsayilanSureler() {
        QCOMPARE(HttpClient::kBaglantiSuresi, 15000ms);
        QCOMPARE(HttpClient::kAlimSuresi, 15000ms);
        QCOMPARE(HttpClient::kGonderimSuresi, 20000ms);
    }

    void tabanAdresi_data() {
        QTest::addColumn<QString>("ortam");
        QTest::addColumn<QString>("beklenen");
        QTest::addColumn<bool>("reddedilir");
        const QString yerlesik = QStringLiteral("https://api.ornek.com.tr/api/mobile");
        QTest::newRow("yok") << QString() << yerlesik << false;
        QTest::newRow("127.0.0.1 http") << QStringLiteral("http://127.0.0.1:8787/api/mobile")
                                        << QStringLiteral("http://127.0.0.1:8787/api/mobile") << false;
        QTest::newRow("127.x http") << QStringLiteral("http://127.4.5.6/api/mobile")
                                    << QStringLiteral("http://127.4.5.6/api/mobile") << false;
        QTest::newRow("::1 http") << QStringLiteral("http://[::1]:9000/api/mobile")
                                  << QStringLiteral("http://[::1]:9000/api/mobile") << false;
        QTest::newRow("localhost http") << QStringLiteral("http://LOCALHOST:9000/api/mobile")
                                        << QStringLiteral("http://localhost:9000/api/mobile") << false;
        QTest::newRow("https her yere") << QStringLiteral("https://deneme.ornek.com/api/mobile")
                                        << QStringLiteral("https://deneme.ornek.com/api/mobile") << false;
        QTest::newRow("yerel ağ http") << QStringLiteral("http://192.168.1.5/api/mobile") << yerlesik << true;
        QTest::newRow("uzak http") << QStringLiteral("http://api.ornek.com.tr/api/mobile") << yerlesik
                                   << true;
        QTest::newRow("127 ile başlayan ad")
            << QStringLiteral("http://127.0.0.1.kotu.com/api/mobile") << yerlesik << true;
        QTest::newRow("localhost alt adı")
            << QStringLiteral("http://x.localhost/api/mobile") << yerlesik << true;
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/api/mobile") << yerlesik << true;
        QTest::newRow("adres değil") << QStringLiteral("bir şey") << yerlesik << true;
        QTest::newRow("hostsuz https") << QStringLiteral("https:///api/mobile") << yerlesik << true;
    }
    void tabanAdresi() {
        QFETCH(QString, ortam);
        QFETCH(QString, beklenen);
        QFETCH(bool, reddedilir);
        if (reddedilir)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^\\[http\\] TARVIX_API_URL kullanılmadı")));
        else if (!ortam.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^\\[http\\] API adresi")));
        QCOMPARE(apiTabanUrl(QStringLiteral("api.ornek.com.tr"), ortam).toString(), beklenen);
    }

    void reddedilenAdresGunlugeParolaYazmaz() {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^(?!.*gizli).*kullanılmadı")));
        apiTabanUrl(QStringLiteral("api.ornek.com.tr"),
                    QStringLiteral("http://ali:gizli@10.0.0.1/api/mobile?t=gizli"));
    }

    // Every service asks for the address at start: it is logged once per value of the variable.
    void adresBirKezYazilir() {
        static int yazilan = 0;
        yazilan = 0;
        const QtMessageHandler onceki =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
                if (m.startsWith(QStringLiteral("[http] API adresi")))
                    ++yazilan;
            });
        qputenv("TARVIX_API_URL", "http://127.0.0.1:9/api/mobile");
        for (int i = 0; i < 4; ++i)
            QCOMPARE(apiTabanUrl(), QUrl(QStringLiteral("http://127.0.0.1:9/api/mobile")));
        qputenv("TARVIX_API_URL", "http://127.0.0.1:10/api/mobile");
        QCOMPARE(apiTabanUrl(), QUrl(QStringLiteral("http://127.0.0.1:10/api/mobile")));
        qunsetenv("TARVIX_API_URL");
        qInstallMessageHandler(onceki);
        QCOMPARE(yazilan, 2);
    }

    // A request still waiting when its client goes with the container ends as cancelled, from a
    // later turn of the event loop: its coroutine is resumed, not left suspended for good, and
    // not from inside the destructor that took the reply.
    void istemciGidinceBekleyenIptalOlur_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::newRow("okuma") << QByteArray("GET");
        QTest::newRow("yazma") << QByteArray("POST");
    }
    void istemciGidinceBekleyenIptalOlur() {
        QFETCH(QByteArray, yontem);
        SessizSunucu sessiz;
        auto kapsayici = std::make_unique<Kapsayici>();
        kapsayici->koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        HttpClient *client =
            &kapsayici->koy(std::make_unique<HttpClient>(*kapsayici, sessiz.url(QStringLiteral("http"))));
        auto sonuc = std::make_shared<std::optional<Sonuc>>();
        HttpIstek istek{.yontem = yontem, .yol = QStringLiteral("/menu")};
        sonucaYaz(dene(client, std::move(istek)), sonuc);
        QTest::qWait(150);
        QVERIFY(!sonuc->has_value());
        kapsayici.reset();
        QVERIFY(!sonuc->has_value());
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY((*sonuc)->hata);
        QCOMPARE((*sonuc)->hata->tur(), HttpHataTuru::iptal);
    }

    void ortamDegiskeniIstemciyiYonlendirir() {
        BetikliSunucu sunucu;
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, {});
        qputenv("TARVIX_API_URL", sunucu.url(QStringLiteral("/api/mobile")).toString().toUtf8());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^\\[http\\] API adresi")));
        Kapsayici kapsayici;
        kapsayici.koy<KorumaliDepo>(std::make_unique<BellekKorumaliDepo>());
        HttpClient &client = kapsayici.al<HttpClient>();
        qunsetenv("TARVIX_API_URL");
        QCOMPARE(client.tabanUrl(), sunucu.url(QStringLiteral("/api/mobile")));
        const Sonuc sonuc = gonder(&client, {.yol = QStringLiteral("/menu")});
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->durum, 200);
    }

    void istekAdresi_data() {
        QTest::addColumn<QString>("taban");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("beklenen");
        const QString taban = QStringLiteral("https://api.ornek.com/api/mobile");
        QTest::newRow("eğik çizgili")
            << taban << QStringLiteral("/menu") << QStringLiteral("https://api.ornek.com/api/mobile/menu");
        QTest::newRow("çizgisiz") << taban << QStringLiteral("menu")
                                  << QStringLiteral("https://api.ornek.com/api/mobile/menu");
        QTest::newRow("taban çizgiyle biter") << (taban + QLatin1Char('/')) << QStringLiteral("/menu")
                                              << QStringLiteral("https://api.ornek.com/api/mobile/menu");
        QTest::newRow("boş yol") << taban << QString() << taban;
        QTest::newRow("kendi sorgusu + sorgu")
            << taban << QStringLiteral("/ara?tur=x")
            << QStringLiteral("https://api.ornek.com/api/mobile/ara?tur=x&q=a%2Bb%26c%3Dd%20%C3%A7%23");
        QTest::newRow("başka host") << taban << QStringLiteral("HTTPS://Logo.Ornek.net/a.png")
                                    << QStringLiteral("https://logo.ornek.net/a.png");
    }
    void istekAdresi() {
        QFETCH(QString, taban);
        QFETCH(QString, yol);
        QFETCH(QString, beklenen);
        HttpIstek istek{.yol = yol};
        if (yol.contains(QLatin1Char('?')))
            istek.sorgu = {{QStringLiteral("q"), QStringLiteral("a+b&c=d ç#")}};
        QCOMPARE(istek.adres(QUrl(taban)).toString(QUrl::FullyEncoded), beklenen);
    }

    // The token goes only to the API: same scheme, host and port as the base address.
    void tasiyiciBelirteci_data() {
        QTest::addColumn<std::optional<QString>>("kayitli");
        QTest::addColumn<QString>("hedef"); // "api", "baska-host", "baska-port"
        QTest::addColumn<QByteArray>("beklenen");
        const std::optional<QString> token = QStringLiteral("abc.def");
        QTest::newRow("belirteç var") << token << "api" << QByteArray("Bearer abc.def");
        QTest::newRow("belirteç yok") << std::optional<QString>() << "api" << QByteArray();
        QTest::newRow("boş belirteç") << std::optional<QString>(QString()) << "api" << QByteArray();
        QTest::newRow("başka host") << token << "baska-host" << QByteArray();
        QTest::newRow("başka port") << token << "baska-port" << QByteArray();
    }
    void tasiyiciBelirteci() {
        QFETCH(std::optional<QString>, kayitli);
        QFETCH(QString, hedef);
        QFETCH(QByteArray, beklenen);
        Ortam ortam;
        BetikliSunucu baskaSunucu;
        if (kayitli)
            ortam.tokenKoy(*kayitli);
        QString yol = QStringLiteral("/menu");
        BetikliSunucu *goren = &ortam.sunucu;
        if (hedef == QLatin1String("baska-host")) {
            yol = QStringLiteral("http://localhost:%1/api/mobile/menu").arg(ortam.sunucu.port());
        } else if (hedef == QLatin1String("baska-port")) {
            yol = baskaSunucu.url(QStringLiteral("/api/mobile/menu")).toString();
            goren = &baskaSunucu;
        }
        goren->zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, {});
        const Sonuc sonuc = gonder(ortam.client, {.yol = yol});
        QVERIFY(sonuc.yanit);
        QCOMPARE(goren->istekSayisi(), 1);
        QCOMPARE(goren->sonIstek().baslik("Authorization"), beklenen);
        QCOMPARE(goren->sonIstek().baslikVar("Authorization"), !beklenen.isEmpty());
    }

    void yetkisizYanitBelirteciSilerSinyaliBirKezArtirir() {
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("eski"));
        QSignalSpy degisim(&ortam.sinyal(), &UnauthorizedSignal::degisti);
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/auth/me"), 401, false,
                                 QStringLiteral("Oturum yok"));
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, {});

        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/auth/me")});
        QVERIFY2(sonuc.yanit, "401 bir yanıt olarak gelmeli");
        QCOMPARE(sonuc.yanit->durum, 401);
        QCOMPARE(QString::fromStdString(sonuc.yanit->govde.at("message").get<std::string>()),
                 QStringLiteral("Oturum yok"));
        QCOMPARE(ortam.token(), std::nullopt);
        QCOMPARE(ortam.sinyal().deger(), 1);
        QCOMPARE(degisim.size(), 1);
        QCOMPARE(degisim.at(0).at(0).toInt(), 0);
        QCOMPARE(degisim.at(0).at(1).toInt(), 1);

        QVERIFY(gonder(ortam.client, {.yol = QStringLiteral("/menu")}).yanit);
        QVERIFY(!ortam.sunucu.sonIstek().baslikVar("Authorization"));
        QCOMPARE(ortam.sinyal().deger(), 1);
    }

    void ustusteYetkisizYanitlarHerBiriBirKez() {
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("eski"));
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/*"),
                             Yanit::zarf(401, false, {}).gecikmeli(50));
        auto a = dene(ortam.client, {.yol = QStringLiteral("/a")});
        auto b = dene(ortam.client, {.yol = QStringLiteral("/b")});
        auto c = dene(ortam.client, {.yol = QStringLiteral("/c")});
        QCOMPARE(bekle(std::move(a)).yanit->durum, 401);
        QCOMPARE(bekle(std::move(b)).yanit->durum, 401);
        QCOMPARE(bekle(std::move(c)).yanit->durum, 401);
        QCOMPARE(ortam.sinyal().deger(), 3);
        QCOMPARE(ortam.token(), std::nullopt);
    }

    // A 401 ends the session only when it answers the token stored now: a late 401 to a request
    // sent before a new sign-in leaves the new session alone.
    void yetkisizYanitHangiOturumaAit_data() {
        QTest::addColumn<QString>("gonderilen"); // empty: sent without a token
        QTest::addColumn<QString>("simdiki");    // stored when the 401 arrives; empty: none
        QTest::addColumn<bool>("oturumBiter");
        QTest::newRow("A ile gitti, A duruyor") << "tok-a"
                                                << "tok-a" << true;
        QTest::newRow("A ile gitti, bu arada B ile girildi") << "tok-a"
                                                             << "tok-b" << false;
        QTest::newRow("tokensiz gitti, bu arada B ile girildi") << QString() << "tok-b" << false;
        QTest::newRow("A ile gitti, token zaten silinmiş") << "tok-a" << QString() << true;
    }
    void yetkisizYanitHangiOturumaAit() {
        QFETCH(QString, gonderilen);
        QFETCH(QString, simdiki);
        QFETCH(bool, oturumBiter);
        Ortam ortam;
        if (!gonderilen.isEmpty())
            ortam.tokenKoy(gonderilen);
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/yavas"),
                             Yanit::zarf(401, false, QStringLiteral("Oturum süresi doldu.")).gecikmeli(300));
        auto istek = dene(ortam.client, {.yol = QStringLiteral("/yavas")});
        QVERIFY(ortam.sunucu.istekBekle(1));
        QCOMPARE(ortam.sunucu.sonIstek().baslik("Authorization"),
                 gonderilen.isEmpty() ? QByteArray() : "Bearer " + gonderilen.toUtf8());
        if (simdiki.isEmpty())
            QVERIFY(bekle(ortam.depo->sil(TokenStorage::kTokenAnahtari)).isEmpty());
        else
            ortam.tokenKoy(simdiki);

        const Sonuc sonuc = bekle(std::move(istek));
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->durum, 401);
        QCOMPARE(ortam.sinyal().deger(), oturumBiter ? 1 : 0);
        QCOMPARE(ortam.token(), oturumBiter ? std::nullopt : std::optional<QString>(simdiki));
    }

    void baskaHosttan401OturumaDokunmaz() {
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("kalsin"));
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/logo.png"), 401, false, {});
        const Sonuc sonuc = gonder(
            ortam.client, {.yol = QStringLiteral("http://localhost:%1/logo.png").arg(ortam.sunucu.port())});
        QCOMPARE(sonuc.yanit->durum, 401);
        QCOMPARE(ortam.token(), std::optional<QString>(QStringLiteral("kalsin")));
        QCOMPARE(ortam.sinyal().deger(), 0);
    }

    void yetkisizSilinemezseDeSinyalVeYanit() {
        Ortam ortam;
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/x"), 401, false, {});
        // The token is read before the request leaves; the store fails only afterwards.
        auto istek = dene(ortam.client, {.yol = QStringLiteral("/x")});
        ortam.depo->hataVer(QStringLiteral("anahtar zinciri kilitli"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[http\\] 401 sonrası")));
        const Sonuc sonuc = bekle(std::move(istek));
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->durum, 401);
        QCOMPARE(ortam.sinyal().deger(), 1);
    }

    void depoOkunamazsaIstekBasarisiz() {
        Ortam ortam;
        ortam.depo->hataVer(QStringLiteral("anahtar zinciri kilitli"));
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/menu"), 200, true, {});
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/menu")});
        QVERIFY(sonuc.hata);
        QCOMPARE(ortam.sunucu.istekSayisi(), 0);
        const ApiException api = sonuc.hata->apiException();
        QCOMPARE(api.message(), QStringLiteral("İşlem tamamlanamadı."));
        QCOMPARE(api.kind(), ApiErrorKind::unknown);
        QVERIFY(api.cause() && api.cause()->contains(QStringLiteral("kilitli")));
        QVERIFY(sonuc.hata->ekliApiException());
    }

    // Every status up to 599 is an answer; above that a transport failure.
    void durumlar_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("yanitMi");
        for (int durum : {200, 201, 204, 400, 403, 404, 409, 422, 426, 429, 500, 502, 503, 599})
            QTest::addRow("%d", durum) << durum << true;
        QTest::newRow("600") << 600 << false;
        QTest::newRow("999") << 999 << false;
    }
    void durumlar() {
        QFETCH(int, durum);
        QFETCH(bool, yanitMi);
        Ortam ortam;
        ortam.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/yaz"), durum, false, {});
        const Sonuc sonuc =
            gonder(ortam.client, {.yontem = "POST", .yol = QStringLiteral("/yaz"), .govde = Json::object()});
        QCOMPARE(bool(sonuc.yanit), yanitMi);
        if (yanitMi) {
            QCOMPARE(sonuc.yanit->durum, durum);
            return;
        }
        QCOMPARE(sonuc.hata->tur(), HttpHataTuru::gecersizYanit);
        QCOMPARE(sonuc.hata->yanit()->durum, durum);
        const ApiException api = sonuc.hata->apiException();
        QCOMPARE(api.kod(), std::optional<int>(durum));
        QCOMPARE(api.kind(), ApiErrorKind::server);
        QCOMPARE(sonuc.hata->mesaj(), api.message());
    }

    // Whatever the body, the caller gets an answer and unwrapOrThrow an ApiException with the text
    // of the error model; nothing crashes.
    void govdeler_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("icerikTuru");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("govdeTuru"); // "nesne", "liste", "metin", "bos"
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<ApiErrorKind>("tur");
        const QString gecersiz = QStringLiteral("Sunucudan geçersiz yanıt alındı.");
        const QByteArray json = "application/json";
        QTest::newRow("HTML 200") << 200 << QByteArray("text/html; charset=utf-8")
                                  << QByteArray("<html><body>Bakımdayız</body></html>") << "metin" << gecersiz
                                  << ApiErrorKind::invalidResponse;
        QTest::newRow("HTML 502") << 502 << QByteArray("text/html") << QByteArray("<h1>Bad Gateway</h1>")
                                  << "metin"
                                  << QStringLiteral(
                                         "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.")
                                  << ApiErrorKind::server;
        QTest::newRow("liste") << 200 << json << QByteArray("[1,2,3]") << "liste" << gecersiz
                               << ApiErrorKind::invalidResponse;
        QTest::newRow("boş JSON") << 200 << json << QByteArray() << "bos" << gecersiz
                                  << ApiErrorKind::invalidResponse;
        QTest::newRow("boş, türsüz") << 204 << QByteArray() << QByteArray() << "metin" << gecersiz
                                     << ApiErrorKind::invalidResponse;
        QTest::newRow("bozuk JSON") << 200 << json << QByteArray("{\"success\": tru") << "metin" << gecersiz
                                    << ApiErrorKind::invalidResponse;
        QTest::newRow("JSON içinde bozuk UTF-8")
            << 200 << json << QByteArray("{\"success\":true,\"m\":\"\xff\xfe\"}") << "metin" << gecersiz
            << ApiErrorKind::invalidResponse;
        QTest::newRow("bozuk UTF-8 metin")
            << 404 << QByteArray("text/plain") << QByteArray("\xc3\x28\xa0\xa1") << "metin"
            << QStringLiteral("İstenen kayıt bulunamadı.") << ApiErrorKind::invalidResponse;
        QTest::newRow("10 MB çöp") << 200 << json << QByteArray(10 * 1024 * 1024, '\x07') << "metin"
                                   << gecersiz << ApiErrorKind::invalidResponse;
        QTest::newRow("derin liste") << 200 << json << (QByteArray(500, '[') + QByteArray(500, ']'))
                                     << "liste" << gecersiz << ApiErrorKind::invalidResponse;
        QTest::newRow("aşırı derin liste metin kalır")
            << 200 << json << (QByteArray(200000, '[') + QByteArray(200000, ']')) << "metin" << gecersiz
            << ApiErrorKind::invalidResponse;
        QTest::newRow("+json türü, nesne") << 409 << QByteArray("application/problem+json")
                                           << QByteArray("{\"success\":false,\"message\":\"Çakıştı\"}")
                                           << "nesne" << QStringLiteral("Çakıştı") << ApiErrorKind::conflict;
        QTest::newRow("metin olarak gelen JSON nesne değildir")
            << 200 << QByteArray("text/plain") << QByteArray("{\"success\":true}") << "metin" << gecersiz
            << ApiErrorKind::invalidResponse;
    }
    void govdeler() {
        QFETCH(int, durum);
        QFETCH(QByteArray, icerikTuru);
        QFETCH(QByteArray, govde);
        QFETCH(QString, govdeTuru);
        QFETCH(QString, mesaj);
        QFETCH(ApiErrorKind, tur);
        Ortam ortam;
        Basliklar basliklar;
        if (!icerikTuru.isEmpty())
            basliklar.append({"Content-Type", icerikTuru});
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/x"), durum, govde, basliklar);
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x")}, 30000);
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->durum, durum);
        QCOMPARE(sonuc.yanit->bayt, govde);
        const Json &cozulen = sonuc.yanit->govde;
        if (govdeTuru == QLatin1String("nesne"))
            QVERIFY(cozulen.is_object());
        else if (govdeTuru == QLatin1String("liste"))
            QVERIFY(cozulen.is_array());
        else if (govdeTuru == QLatin1String("bos"))
            QVERIFY(cozulen.is_null());
        else
            QVERIFY(cozulen.is_string());
        try {
            unwrapOrThrow(*sonuc.yanit);
            QFAIL("ApiException bekleniyordu");
        } catch (const ApiException &hata) {
            QCOMPARE(hata.message(), mesaj);
            QCOMPARE(hata.kind(), tur);
            QCOMPARE(hata.kod(), std::optional<int>(durum));
        }
    }

    void jsonSayilarVeSiraKorunur() {
        Ortam ortam;
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/x"), 200,
                             QByteArray(R"({"success":true,"data":{"z":2.0,"a":2}})"));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x")});
        const Json zarf = unwrapOrThrow(*sonuc.yanit);
        QCOMPARE(QString::fromStdString(zarf.at("data").dump()), QStringLiteral(R"({"z":2.0,"a":2})"));
    }

    void istekGovdeleri() {
        Ortam ortam;
        for (const char *yontem : {"POST", "PUT", "PATCH", "DELETE"})
            ortam.sunucu.zarfYanitla(yontem, QStringLiteral("/api/mobile/kayit"), 200, true, {});

        Json veri{{"ad", "Çağrı"}, {"tutar", 12.50}, {"adet", 2}, {"bozuk", std::string("a\xff")}};
        QVERIFY(
            gonder(ortam.client, {.yontem = "POST", .yol = QStringLiteral("/kayit"), .govde = veri}).yanit);
        AlinanIstek alinan = ortam.sunucu.sonIstek();
        QCOMPARE(alinan.yontem, QByteArray("POST"));
        QCOMPARE(alinan.baslik("Content-Type"), QByteArray("application/json"));
        QVERIFY(alinan.jsonMu());
        QCOMPARE(QString::fromStdString(alinan.json().at("ad").get<std::string>()), QStringLiteral("Çağrı"));
        QCOMPARE(QString::fromStdString(alinan.json().at("bozuk").get<std::string>()),
                 QStringLiteral("a\uFFFD"));
        QVERIFY(alinan.json().at("adet").is_number_integer());

        QVERIFY(gonder(ortam.client,
                       {.yontem = "PUT",
                        .yol = QStringLiteral("/kayit"),
                        .govde = HttpForm{{{QStringLiteral("ad soyad"), QStringLiteral("Ali & Ayşe")},
                                           {QStringLiteral("not"), QStringLiteral("a+b=c")}}}})
                    .yanit);
        alinan = ortam.sunucu.sonIstek();
        QCOMPARE(alinan.yontem, QByteArray("PUT"));
        QCOMPARE(alinan.baslik("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(alinan.formDegeri(QStringLiteral("ad soyad")), QStringLiteral("Ali & Ayşe"));
        QCOMPARE(alinan.formDegeri(QStringLiteral("not")), QStringLiteral("a+b=c"));

        QVERIFY(gonder(ortam.client,
                       {.yontem = "PATCH", .yol = QStringLiteral("/kayit"), .govde = Json::array({1, 2})})
                    .yanit);
        QCOMPARE(ortam.sunucu.sonIstek().govde, QByteArray("[1,2]"));

        QVERIFY(gonder(ortam.client, {.yontem = "DELETE", .yol = QStringLiteral("/kayit")}).yanit);
        QCOMPARE(ortam.sunucu.sonIstek().yontem, QByteArray("DELETE"));

        QVERIFY(gonder(ortam.client, {.yontem = "POST", .yol = QStringLiteral("/kayit")}).yanit);
        QCOMPARE(ortam.sunucu.sonIstek().baslik("Content-Length"), QByteArray("0"));
    }

    void cokParcaliYukleme() {
        Ortam ortam;
        ortam.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/yukle"), 200, true, {});
        const QByteArray resim("\x89PNG\r\n\x1a\n\0\x01\x02", 11);
        const Sonuc sonuc = gonder(
            ortam.client,
            {.yontem = "POST",
             .yol = QStringLiteral("/yukle"),
             .govde = HttpCokParca{{HttpParca::alan(QStringLiteral("aciklama"), QStringLiteral("Ön yüz")),
                                    HttpParca::dosya(QStringLiteral("gorsel"),
                                                     QStringLiteral("a\"b\r\nX-Kotu: 1.png"), resim,
                                                     "image/png")}},
             .basliklar = {{"Content-Type", "text/plain"}}});
        QVERIFY(sonuc.yanit);
        const AlinanIstek alinan = ortam.sunucu.sonIstek();
        QVERIFY(alinan.baslik("Content-Type").startsWith("multipart/form-data; boundary="));
        QVERIFY(alinan.govde.contains("Content-Disposition: form-data; name=\"aciklama\"\r\n\r\n" +
                                      QStringLiteral("Ön yüz").toUtf8()));
        QVERIFY(alinan.govde.contains("name=\"gorsel\"; filename=\"a%22b%0D%0AX-Kotu: 1.png\""));
        QVERIFY(!alinan.govde.contains("\r\nX-Kotu"));
        QVERIFY(alinan.govde.contains("Content-Type: image/png"));
        QVERIFY(alinan.govde.contains(resim));
    }

    void sorguKodlanir() {
        Ortam ortam;
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/ara"), 200, true, {});
        QVERIFY(gonder(ortam.client, {.yol = QStringLiteral("/ara"),
                                      .sorgu = {{QStringLiteral("q"), QStringLiteral("a+b&c=d ç#")},
                                                {QStringLiteral("sayfa"), QStringLiteral("2")}}})
                    .yanit);
        const AlinanIstek alinan = ortam.sunucu.sonIstek();
        QCOMPARE(alinan.sorguDegeri(QStringLiteral("q")), QStringLiteral("a+b&c=d ç#"));
        QCOMPARE(alinan.sorguDegeri(QStringLiteral("sayfa")), QStringLiteral("2"));
    }

    void baytIndirme() {
        Ortam ortam;
        QByteArray pdf("%PDF-1.7\n");
        pdf += QByteArray(3 * 1024 * 1024, '\xAB');
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/belge"), 200, pdf,
                             {{"Content-Type", "application/json"}});
        const Sonuc sonuc = gonder(
            ortam.client,
            {.yol = QStringLiteral("/belge"), .sureler = {.alim = 360s}, .yanitTuru = HttpYanitTuru::bayt});
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->bayt, pdf);
        QVERIFY(sonuc.yanit->govde.is_null());
    }

    // A large body is taken out of the reply a slice a turn: it comes whole and in order, with its
    // length and chunked, when it fits one slice and when it spans several and ends mid-slice.
    void buyukGovdeTamGelir_data() {
        QTest::addColumn<qint64>("bayt");
        QTest::addColumn<bool>("parcali");
        QTest::newRow("bir dilimden az, uzunluğuyla") << qint64(YanitGovdesi::kDilim - 7) << false;
        QTest::newRow("üç dilim ve biraz, uzunluğuyla") << qint64(3 * YanitGovdesi::kDilim + 12345) << false;
        QTest::newRow("üç dilim ve biraz, parçalı") << qint64(3 * YanitGovdesi::kDilim + 12345) << true;
    }
    void buyukGovdeTamGelir() {
        QFETCH(qint64, bayt);
        QFETCH(bool, parcali);
        Ortam ortam;
        QByteArray beklenen;
        if (parcali) {
            // The streamed body is made of 'x' as it is sent.
            ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/buyuk"),
                                 Yanit::akis(bayt, true, {{"Content-Type", "application/octet-stream"}}));
            beklenen = QByteArray(qsizetype(bayt), 'x');
        } else {
            // Every byte tells its place, so a slice out of order or twice shows.
            beklenen.resize(qsizetype(bayt));
            for (qsizetype i = 0; i < beklenen.size(); ++i)
                beklenen[i] = char((i * 7 + i / 4093) & 0xFF);
            ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/buyuk"), 200, beklenen,
                                 {{"Content-Type", "application/octet-stream"}});
        }
        const Sonuc sonuc = gonder(
            ortam.client,
            {.yol = QStringLiteral("/buyuk"), .sureler = {.alim = 120s}, .yanitTuru = HttpYanitTuru::bayt});
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->bayt.size(), beklenen.size());
        QVERIFY(sonuc.yanit->bayt == beklenen);
    }

    // A read's body given to a stream goes there whole and in order, a slice at most a piece,
    // with its length and chunked; while the stream is full none of it comes, and the read waits;
    // an answer cut short still fails the request, whatever reached the stream.
    void govdeAkisi_data() {
        QTest::addColumn<bool>("parcali");
        QTest::addColumn<bool>("dolu");
        QTest::addColumn<bool>("kesik");
        QTest::newRow("uzunluğuyla") << false << false << false;
        QTest::newRow("parçalı") << true << false << false;
        QTest::newRow("dolu beklerken") << false << true << false;
        QTest::newRow("yarıda kesilen") << false << false << true;
    }
    void govdeAkisi() {
        QFETCH(bool, parcali);
        QFETCH(bool, dolu);
        QFETCH(bool, kesik);
        Ortam ortam;
        const qint64 bayt = 3 * YanitGovdesi::kDilim + 12345;
        QByteArray beklenen;
        if (parcali) {
            ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/buyuk"),
                                 Yanit::akis(bayt, true, {{"Content-Type", "application/json"}}));
            beklenen = QByteArray(qsizetype(bayt), 'x');
        } else {
            // Every byte tells its place, so a piece out of order or twice shows.
            beklenen.resize(qsizetype(bayt));
            for (qsizetype i = 0; i < beklenen.size(); ++i)
                beklenen[i] = char((i * 7 + i / 4093) & 0xFF);
            Yanit yanit = Yanit::ham(200, beklenen, {{"Content-Type", "application/json"}});
            ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/buyuk"),
                                 kesik ? yanit.yarimKes(YanitGovdesi::kDilim + 10) : yanit);
        }
        auto akis = std::make_shared<KayitliAkis>();
        akis->doluMu = dolu;
        auto sonuc = std::make_shared<std::optional<Sonuc>>();
        HttpIstek istek{.yol = QStringLiteral("/buyuk"),
                        .sureler = {.alim = 120s},
                        .yanitTuru = HttpYanitTuru::bayt,
                        .govdeAkisi = akis};
        sonucaYaz(dene(ortam.client, std::move(istek)), sonuc);
        if (dolu) {
            QTRY_COMPARE(ortam.sunucu.istekler().size(), 1);
            QTest::qWait(300);
            QVERIFY(akis->gelen.isEmpty());
            QVERIFY(!sonuc->has_value());
            akis->doluMu = false;
        }
        QTRY_VERIFY_WITH_TIMEOUT(sonuc->has_value(), 20000);
        if (kesik) {
            QVERIFY((*sonuc)->hata);
            QVERIFY(akis->gelen.size() < beklenen.size());
            QVERIFY(beklenen.startsWith(akis->gelen));
            return;
        }
        QVERIFY((*sonuc)->yanit);
        QCOMPARE((*sonuc)->yanit->durum, 200);
        QVERIFY((*sonuc)->yanit->bayt.isEmpty());
        QCOMPARE(akis->baslama, 1);
        QCOMPARE(akis->durum, 200);
        QCOMPARE(akis->tur, QByteArray("application/json"));
        QVERIFY(akis->enBuyukParca <= YanitGovdesi::kDilim);
        QCOMPARE(akis->gelen.size(), beklenen.size());
        QVERIFY(akis->gelen == beklenen);
    }

    // A write's answer is small and its redirects are the client's own: a stream given to it is
    // left alone, and the body comes as before.
    void yazmaGovdeAkisinaGitmez() {
        Ortam ortam;
        ortam.sunucu.yanitla("POST", QStringLiteral("/api/mobile/yaz"), 200, QByteArray("{\"success\":true}"),
                             {{"Content-Type", "application/json"}});
        auto akis = std::make_shared<KayitliAkis>();
        const Sonuc sonuc = gonder(
            ortam.client,
            {.yontem = "POST", .yol = QStringLiteral("/yaz"), .govde = Json::object(), .govdeAkisi = akis});
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->bayt, QByteArray("{\"success\":true}"));
        QCOMPARE(sonuc.yanit->govde.value("success", false), true);
        QCOMPARE(akis->baslama, 0);
        QVERIFY(akis->gelen.isEmpty());
    }

    // A header value with a line break could write headers of its own: the request never leaves.
    void gecersizBaslikGonderilmez_data() {
        QTest::addColumn<QByteArray>("ad");
        QTest::addColumn<QByteArray>("deger");
        QTest::newRow("değerde CRLF") << QByteArray("X-Not") << QByteArray("gizli\r\nX-Kotu: 1");
        QTest::newRow("değerde LF") << QByteArray("X-Not") << QByteArray("gizli\nb");
        QTest::newRow("değerde NUL") << QByteArray("X-Not") << QByteArray("gizli\0b", 7);
        QTest::newRow("adda boşluk") << QByteArray("X Not") << QByteArray("gizli");
        QTest::newRow("adda iki nokta") << QByteArray("X-Not:") << QByteArray("gizli");
    }
    void gecersizBaslikGonderilmez() {
        QFETCH(QByteArray, ad);
        QFETCH(QByteArray, deger);
        Ortam ortam;
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x"), .basliklar = {{ad, deger}}});
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->tur(), HttpHataTuru::bilinmeyen);
        QVERIFY(!sonuc.hata->mesaj().contains(QStringLiteral("gizli")));
        QVERIFY(!sonuc.hata->apiException().cause().value_or(QString()).contains(QStringLiteral("gizli")));
        QCOMPARE(ortam.sunucu.istekSayisi(), 0);
    }

    void satirSonuIcerenBelirtecSizdirilmaz() {
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("abc\r\nX-Kotu: 1"));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x")});
        QVERIFY(sonuc.hata);
        QVERIFY(!sonuc.hata->mesaj().contains(QStringLiteral("abc")));
        QVERIFY(!sonuc.hata->apiException().cause().value_or(QString()).contains(QStringLiteral("abc")));
        QCOMPARE(ortam.sunucu.istekSayisi(), 0);
    }

    void baskaKaynagaYonlendirmeIzlenmez() {
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("gizli"));
        BetikliSunucu baska;
        baska.zarfYanitla("GET", QStringLiteral("/al"), 200, true, {});
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/git"),
                             Yanit::yonlendir(302, baska.url(QStringLiteral("/al")).toString()));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/git")});
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->durum, 302);
        QCOMPARE(baska.istekSayisi(), 0);
    }

    void ayniKaynakYonlendirmesiIzlenir() {
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("t1"));
        ortam.sunucu.yanitla(
            "GET", QStringLiteral("/api/mobile/eski"),
            Yanit::yonlendir(302, ortam.sunucu.url(QStringLiteral("/api/mobile/yeni")).toString()));
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/yeni"), 200, true, {});
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/eski")});
        QVERIFY(sonuc.yanit);
        QCOMPARE(sonuc.yanit->durum, 200);
        // Qt sends a GET again when its kept-alive connection closes under it (seen under load), so
        // the arrivals are checked, not counted.
        QVERIFY(ortam.sunucu.istekSayisi("GET", QStringLiteral("/api/mobile/eski")) >= 1);
        const QList<AlinanIstek> yeni = ortam.sunucu.istekler("GET", QStringLiteral("/api/mobile/yeni"));
        QVERIFY(!yeni.isEmpty());
        for (const AlinanIstek &istek : yeni)
            QCOMPARE(istek.baslik("Authorization"), QByteArray("Bearer t1"));
    }

    void cerezSaklanmaz() {
        Ortam ortam;
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/a"), 200, "{}",
                             {{"Content-Type", "application/json"}, {"Set-Cookie", "oturum=1; Path=/"}});
        QVERIFY(gonder(ortam.client, {.yol = QStringLiteral("/a")}).yanit);
        QVERIFY(gonder(ortam.client, {.yol = QStringLiteral("/a")}).yanit);
        QVERIFY(!ortam.sunucu.sonIstek().baslikVar("Cookie"));
    }

    // The three limits, each reaching the caller with the Turkish time-out text.
    void zamanAsimlari_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<HttpHataTuru>("tur");
        QTest::newRow("alım: sunucu susuyor") << "askida" << HttpHataTuru::alimZamanAsimi;
        QTest::newRow("alım: yanıt geç") << "gec" << HttpHataTuru::alimZamanAsimi;
        // Qt tells nothing of a write without a body going out: a silent server is still the
        // receive limit, the uncertain one.
        QTest::newRow("alım: gövdesiz yazma, sunucu susuyor") << "govdesiz" << HttpHataTuru::alimZamanAsimi;
        QTest::newRow("bağlantı: TLS el sıkışması bitmiyor")
            << "tls-sessiz" << HttpHataTuru::baglantiZamanAsimi;
        QTest::newRow("gönderim: sunucu okumuyor") << "okumuyor" << HttpHataTuru::gonderimZamanAsimi;
    }
    void zamanAsimlari() {
        QFETCH(QString, durum);
        QFETCH(HttpHataTuru, tur);
        SessizSunucu sessiz;
        const QUrl taban = durum == QLatin1String("tls-sessiz") ? sessiz.url(QStringLiteral("https"))
                           : durum == QLatin1String("okumuyor") ? sessiz.url(QStringLiteral("http"))
                                                                : QUrl();
        Ortam ortam(taban);
        ortam.sunucu.yanitla("POST", QStringLiteral("/api/mobile/x"),
                             durum == QLatin1String("gec") ? Yanit::zarf(200, true, {}).gecikmeli(2000)
                                                           : Yanit::askida());
        HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/x"), .govde = Json::object()};
        istek.sureler = {.baglanti = 400ms, .gonderim = 400ms, .alim = 400ms};
        if (durum == QLatin1String("govdesiz"))
            istek.govde = {};
        if (durum == QLatin1String("okumuyor")) {
            istek.govde = HttpCokParca{{HttpParca::dosya(QStringLiteral("video"), QStringLiteral("paket.mp4"),
                                                         QByteArray(48 * 1024 * 1024, 'x'))}};
            istek.sureler.baglanti = 5s;
        }
        QElapsedTimer sure;
        sure.start();
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->tur(), tur);
        QCOMPARE(sonuc.hata->mesaj(), kZamanAsimi);
        const ApiException api = sonuc.hata->apiException();
        QCOMPARE(api.kind(), ApiErrorKind::timeout);
        QCOMPARE(api.kod(), std::nullopt);
        QVERIFY(api.cause().has_value());
        QVERIFY2(sure.elapsed() < 8000, qPrintable(QString::number(sure.elapsed())));
    }

    // Once the request is written, the server's thinking time counts against the receive limit only,
    // also for a write without a body, of which Qt gives no sign.
    void sunucuDusunurkenGonderimSiniriIslemez_data() {
        QTest::addColumn<QString>("govde");
        QTest::newRow("gövdesiz GET") << "yok";
        QTest::newRow("gövdesiz POST") << "yok-yazma";
        QTest::newRow("1 MB JSON") << "json";
        QTest::newRow("çok parçalı") << "cok-parca";
    }
    void sunucuDusunurkenGonderimSiniriIslemez() {
        QFETCH(QString, govde);
        Ortam ortam;
        const QByteArray yontem = govde == QLatin1String("yok") ? "GET" : "POST";
        ortam.sunucu.yanitla(yontem, QStringLiteral("/api/mobile/x"),
                             Yanit::zarf(200, true, {}).gecikmeli(1500));
        HttpIstek istek{.yontem = yontem,
                        .yol = QStringLiteral("/x"),
                        .sureler = {.baglanti = 500ms, .gonderim = 500ms, .alim = 5s}};
        if (govde == QLatin1String("json"))
            istek.govde = Json{{"veri", std::string(1024 * 1024, 'x')}};
        else if (govde == QLatin1String("cok-parca"))
            istek.govde = HttpCokParca{{HttpParca::dosya(QStringLiteral("f"), QStringLiteral("a.bin"),
                                                         QByteArray(512 * 1024, 'y'))}};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY2(sonuc.yanit, sonuc.hata ? sonuc.hata->what() : "");
        QCOMPARE(sonuc.yanit->durum, 200);
    }

    // The receive limit is the longest silence, not the whole transfer.
    void alimSiniriSessizligiOlcer() {
        const QByteArray govde("0123456789abcdefghij");
        DamlaSunucu damla(govde, 100);
        Ortam ortam(damla.url());
        QElapsedTimer sure;
        sure.start();
        const Sonuc sonuc = gonder(
            ortam.client,
            {.yol = QStringLiteral("/indir"), .sureler = {.alim = 800ms}, .yanitTuru = HttpYanitTuru::bayt});
        QVERIFY2(sonuc.yanit, sonuc.hata ? sonuc.hata->what() : "");
        QCOMPARE(sonuc.yanit->bayt, govde);
        QVERIFY(sure.elapsed() > 800);
    }

    // A thrown switch ends a request that waits for a slow answer at once, as cancelled; one
    // thrown before the request starts sends nothing.
    void iptalAnahtari() {
        Ortam ortam;
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/yavas"),
                             Yanit::zarf(200, true, QStringLiteral("geç")).gecikmeli(5000));
        auto sonuc = std::make_shared<std::optional<Sonuc>>();
        HttpIstek istek{.yol = QStringLiteral("/yavas"), .iptal = HttpIptal::yeni()};
        const std::shared_ptr<HttpIptal> iptal = istek.iptal;
        sonucaYaz(dene(ortam.client, std::move(istek)), sonuc);
        QTRY_COMPARE(ortam.sunucu.istekler().size(), 1);
        QElapsedTimer sure;
        sure.start();
        iptal->iptalEt();
        QVERIFY(!sonuc->has_value()); // the abort is queued, never inside iptalEt
        QTRY_VERIFY(sonuc->has_value());
        QVERIFY(sure.elapsed() < 2000);
        QVERIFY((*sonuc)->hata);
        QCOMPARE((*sonuc)->hata->tur(), HttpHataTuru::iptal);

        HttpIstek once{.yol = QStringLiteral("/yavas"), .iptal = HttpIptal::yeni()};
        once.iptal->iptalEt();
        const Sonuc hic = gonder(ortam.client, std::move(once));
        QVERIFY(hic.hata);
        QCOMPARE(hic.hata->tur(), HttpHataTuru::iptal);
        QCOMPARE(ortam.sunucu.istekler().size(), 1);
    }

    void baglantiReddedilir() {
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        Ortam ortam(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x")});
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->tur(), HttpHataTuru::baglantiHatasi);
        QCOMPARE(sonuc.hata->mesaj(), kBaglanamadi);
        QCOMPARE(sonuc.hata->apiException().kind(), ApiErrorKind::network);
    }

    void yanitYaridaKesilirse() {
        Ortam ortam;
        ortam.sunucu.yanitla("GET", QStringLiteral("/api/mobile/x"),
                             Yanit::zarf(200, true, QString(500, QLatin1Char('a'))).yarimKes(20));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x")});
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->apiException().kind(), ApiErrorKind::network);
    }

    // A write reaches the server at most once: when its connection goes after the request was
    // read, before a whole answer, Qt must not send it again (it would, by itself, on a connection
    // that closes before the first byte of the answer). The caller hears that the outcome is
    // uncertain. The route's second answer would hide a resend behind a success.
    void yazmaEnFazlaBirKezGider_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("govde"); // "json", "yok", "form", "cok-parca"
        QTest::addColumn<Yanit>("kopus");
        const Yanit dusur = Yanit::dusur();
        const Yanit kesik = Yanit::zarf(200, true, QString(300, QLatin1Char('a'))).yarimKes(20);
        QTest::newRow("POST JSON, yanıtsız kapanır") << QByteArray("POST") << "json" << dusur;
        QTest::newRow("POST JSON, düşünüp kapanır") << QByteArray("POST") << "json" << dusur.gecikmeli(200);
        QTest::newRow("POST gövdesiz") << QByteArray("POST") << "yok" << dusur;
        QTest::newRow("PUT form") << QByteArray("PUT") << "form" << dusur;
        QTest::newRow("PATCH JSON") << QByteArray("PATCH") << "json" << dusur;
        QTest::newRow("DELETE") << QByteArray("DELETE") << "yok" << dusur;
        QTest::newRow("POST çok parçalı, 2 MB") << QByteArray("POST") << "cok-parca" << dusur;
        QTest::newRow("POST, yanıtın ortasında kapanır") << QByteArray("POST") << "json" << kesik;
        QTest::newRow("POST, yanıtın başlığından sonra kapanır")
            << QByteArray("POST") << "json" << Yanit::zarf(200, true, {}).yarimKes(0);
    }
    void yazmaEnFazlaBirKezGider() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, govde);
        QFETCH(Yanit, kopus);
        Ortam ortam;
        const QString yol = QStringLiteral("/api/mobile/satis");
        ortam.sunucu.yanitla(yontem, yol,
                             QList<Yanit>{kopus, Yanit::zarf(200, true, QStringLiteral("Kaydedildi"))});
        HttpIstek istek{.yontem = yontem, .yol = QStringLiteral("/satis")};
        if (govde == QLatin1String("json"))
            istek.govde = Json{{"tutar", 125.5}, {"adet", 2}};
        else if (govde == QLatin1String("form"))
            istek.govde = HttpForm{{{QStringLiteral("ad"), QStringLiteral("Ayşe")}}};
        else if (govde == QLatin1String("cok-parca"))
            istek.govde = HttpCokParca{{HttpParca::dosya(QStringLiteral("video"), QStringLiteral("p.mp4"),
                                                         QByteArray(2 * 1024 * 1024, 'v'))}};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY2(sonuc.hata, "bir aktarım hatası bekleniyordu");
        QCOMPARE(sonuc.hata->tur(), HttpHataTuru::yanitsizKoptu);
        QCOMPARE(sonuc.hata->mesaj(), kBelirsiz);
        const ApiException api = sonuc.hata->apiException();
        QCOMPARE(api.message(), kBelirsiz);
        QCOMPARE(api.kind(), ApiErrorKind::network);
        QCOMPARE(api.kod(), std::nullopt);
        QVERIFY(api.cause().has_value());
        // Give a late resend time to arrive before counting.
        QTest::qWait(200);
        QCOMPARE(ortam.sunucu.istekSayisi(yontem, yol), 1);
        QCOMPARE(ortam.sunucu.istekSayisi(), 1);
        if (govde == QLatin1String("cok-parca"))
            QVERIFY(ortam.sunucu.sonIstek().govde.contains(QByteArray(2 * 1024 * 1024, 'v')));
    }

    // Reads stay as Qt makes them: a GET whose connection closes before its answer is sent again,
    // and the caller gets the answer to the second one.
    void okumaYenidenGonderilebilir() {
        Ortam ortam;
        const QString yol = QStringLiteral("/api/mobile/liste");
        ortam.sunucu.yanitla("GET", yol, QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, {})});
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/liste")});
        QVERIFY2(sonuc.yanit, sonuc.hata ? sonuc.hata->what() : "");
        QCOMPARE(sonuc.yanit->durum, 200);
        QCOMPARE(ortam.sunucu.istekSayisi("GET", yol), 2);
    }

    // A write that never stood on a connection, or lost it before the request was written out,
    // cannot have been carried out: a plain connection error, not an uncertain one.
    void yazilmadanKopanYazmaBelirsizDegil_data() {
        QTest::addColumn<QString>("durum");
        QTest::newRow("bağlantı reddedildi") << "red";
        QTest::newRow("gövde yazılırken kapandı") << "yarida";
    }
    void yazilmadanKopanYazmaBelirsizDegil() {
        QFETCH(QString, durum);
        YaridaKapatanSunucu yarida;
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        Ortam ortam(durum == QLatin1String("red")
                        ? QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port))
                        : yarida.url());
        HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/yukle")};
        istek.govde = HttpCokParca{{HttpParca::dosya(QStringLiteral("video"), QStringLiteral("p.mp4"),
                                                     QByteArray(32 * 1024 * 1024, 'v'))}};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->tur(), HttpHataTuru::baglantiHatasi);
        QCOMPARE(sonuc.hata->mesaj(), kBaglanamadi);
        QCOMPARE(sonuc.hata->apiException().kind(), ApiErrorKind::network);
        if (durum == QLatin1String("yarida")) {
            QTest::qWait(200);
            QCOMPARE(yarida.gelenIstek, 1);
        }
    }

    // A 307 keeps the method and the body: the write goes on to the new address, once.
    void yazmaYonlendirmesiGovdesiyleIzlenir() {
        Ortam ortam;
        ortam.sunucu.yanitla(
            "POST", QStringLiteral("/api/mobile/eski"),
            Yanit::yonlendir(307, ortam.sunucu.url(QStringLiteral("/api/mobile/yeni")).toString()));
        ortam.sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/yeni"), 200, true, {});
        HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/eski"), .govde = Json{{"tutar", 7}}};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY2(sonuc.yanit, sonuc.hata ? sonuc.hata->what() : "");
        QCOMPARE(sonuc.yanit->durum, 200);
        const QList<AlinanIstek> yeni = ortam.sunucu.istekler("POST", QStringLiteral("/api/mobile/yeni"));
        QCOMPARE(yeni.size(), 1);
        QCOMPARE(yeni.first().json()["tutar"].get<int>(), 7);
        QCOMPARE(ortam.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/eski")), 1);
    }

    void yonlendirilenYazmaKoparsaTekrarlanmaz() {
        Ortam ortam;
        ortam.sunucu.yanitla(
            "POST", QStringLiteral("/api/mobile/eski"),
            Yanit::yonlendir(307, ortam.sunucu.url(QStringLiteral("/api/mobile/yeni")).toString()));
        ortam.sunucu.yanitla("POST", QStringLiteral("/api/mobile/yeni"),
                             QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, {})});
        HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/eski"), .govde = Json{{"tutar", 7}}};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->tur(), HttpHataTuru::yanitsizKoptu);
        QCOMPARE(ortam.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/yeni")), 1);
    }

    // A write's redirect is followed, one request per hop, only within the same origin: 307 and
    // 308 keep the method and the body, the others go on as a read without the body.
    void yazmaYonlendirmeleri_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("baskaKaynak");
        QTest::addColumn<QByteArray>("yeniYontem");
        QTest::newRow("308 aynı kaynak") << 308 << false << QByteArray("POST");
        QTest::newRow("303 aynı kaynak") << 303 << false << QByteArray("GET");
        QTest::newRow("302 aynı kaynak") << 302 << false << QByteArray("GET");
        QTest::newRow("307 başka kaynak") << 307 << true << QByteArray();
    }
    void yazmaYonlendirmeleri() {
        QFETCH(int, durum);
        QFETCH(bool, baskaKaynak);
        QFETCH(QByteArray, yeniYontem);
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("gizli"));
        BetikliSunucu baska;
        BetikliSunucu &hedef = baskaKaynak ? baska : ortam.sunucu;
        const QString yeni = QStringLiteral("/api/mobile/yeni");
        ortam.sunucu.yanitla("POST", QStringLiteral("/api/mobile/eski"),
                             Yanit::yonlendir(durum, hedef.url(yeni).toString()));
        hedef.zarfYanitla("POST", yeni, 200, true, {});
        hedef.zarfYanitla("GET", yeni, 200, true, {});
        HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/eski"), .govde = Json{{"tutar", 7}}};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY2(sonuc.yanit, sonuc.hata ? sonuc.hata->what() : "");
        QCOMPARE(ortam.sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/eski")), 1);
        if (baskaKaynak) {
            QCOMPARE(sonuc.yanit->durum, durum);
            QCOMPARE(baska.istekSayisi(), 0);
            return;
        }
        QCOMPARE(sonuc.yanit->durum, 200);
        QCOMPARE(sonuc.yanit->adres, ortam.sunucu.url(yeni));
        const QList<AlinanIstek> gelen = ortam.sunucu.istekler(yeniYontem, yeni);
        // Qt may send a read twice when a kept-alive connection closes under it; a write never.
        QVERIFY(!gelen.isEmpty());
        QCOMPARE(ortam.sunucu.istekSayisi("POST", yeni), yeniYontem == "POST" ? 1 : 0);
        QCOMPARE(gelen.first().baslik("Authorization"), QByteArray("Bearer gizli"));
        if (yeniYontem == "POST") {
            QCOMPARE(gelen.first().json()["tutar"].get<int>(), 7);
        } else {
            QVERIFY(gelen.first().govde.isEmpty());
            QVERIFY(!gelen.first().baslikVar("Content-Type"));
        }
    }

    // A write sent round in a circle stops after five redirects instead of going on for ever.
    void yazmaYonlendirmeDongusuSonlanir() {
        Ortam ortam;
        const QString yol = QStringLiteral("/api/mobile/dongu");
        ortam.sunucu.yanitla("POST", yol, Yanit::yonlendir(307, ortam.sunucu.url(yol).toString()));
        HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/dongu"), .govde = Json{{"tutar", 7}}};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->tur(), HttpHataTuru::bilinmeyen);
        QCOMPARE(ortam.sunucu.istekSayisi("POST", yol), 6);
    }

    void kendindenImzaliSertifikaReddedilir() {
        const OzImzaliSertifika sertifika = OzImzaliSertifika::olustur();
        QVERIFY(sertifika.gecerli());
        BetikliSunucu tls(sertifika.sertifika, sertifika.anahtar);
        QVERIFY(tls.dinliyor());
        tls.zarfYanitla("GET", QStringLiteral("/api/mobile/x"), 200, true, {});
        Ortam ortam(tls.url(QStringLiteral("/api/mobile")));
        ortam.tokenKoy(QStringLiteral("gizli"));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x")});
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->mesaj(), kSertifika);
        const ApiException api = sonuc.hata->apiException();
        QCOMPARE(api.kind(), ApiErrorKind::network);
        QCOMPARE(api.kod(), std::nullopt);
        QVERIFY(api.cause().has_value());
        QCOMPARE(tls.istekSayisi(), 0);
    }

    void guvenilenSertifikaIleHttps() {
        const OzImzaliSertifika sertifika = OzImzaliSertifika::olustur();
        BetikliSunucu tls(sertifika.sertifika, sertifika.anahtar);
        GuvenilenKok kok(sertifika.sertifika);
        tls.zarfYanitla("GET", QStringLiteral("/api/mobile/x"), 200, true, {});
        Ortam ortam(tls.url(QStringLiteral("/api/mobile")));
        ortam.tokenKoy(QStringLiteral("gizli"));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x"), .sureler = {.baglanti = 3s}});
        QVERIFY2(sonuc.yanit,
                 sonuc.hata ? qPrintable(sonuc.hata->apiException().cause().value_or(QString())) : "");
        QCOMPARE(tls.sonIstek().baslik("Authorization"), QByteArray("Bearer gizli"));
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/x"), 200, true, {});
        // The same host over plain http is another origin: no token there.
        QVERIFY(gonder(ortam.client, {.yol = ortam.sunucu.url(QStringLiteral("/api/mobile/x")).toString()})
                    .yanit);
        QVERIFY(!ortam.sunucu.sonIstek().baslikVar("Authorization"));
    }

    // A write without a body over TLS: until the handshake is done it is the connect phase (not
    // uncertain), after it the wait is the answer's (uncertain).
    void govdesizYazmaTlsAsamalari_data() {
        QTest::addColumn<bool>("elSikisir");
        QTest::addColumn<HttpHataTuru>("tur");
        QTest::newRow("el sıkışması bitmiyor") << false << HttpHataTuru::baglantiZamanAsimi;
        QTest::newRow("el sıkıştı, sunucu susuyor") << true << HttpHataTuru::alimZamanAsimi;
    }
    void govdesizYazmaTlsAsamalari() {
        QFETCH(bool, elSikisir);
        QFETCH(HttpHataTuru, tur);
        const OzImzaliSertifika sertifika = OzImzaliSertifika::olustur();
        BetikliSunucu tls(sertifika.sertifika, sertifika.anahtar);
        GuvenilenKok kok(sertifika.sertifika);
        tls.yanitla("POST", QStringLiteral("/api/mobile/onayla"), Yanit::askida());
        SessizSunucu sessiz;
        Ortam ortam(elSikisir ? tls.url(QStringLiteral("/api/mobile")) : sessiz.url(QStringLiteral("https")));
        HttpIstek istek{.yontem = "POST", .yol = QStringLiteral("/onayla")};
        istek.sureler = elSikisir ? HttpSureleri{.baglanti = 5s, .gonderim = 5s, .alim = 400ms}
                                  : HttpSureleri{.baglanti = 400ms, .gonderim = 5s, .alim = 5s};
        const Sonuc sonuc = gonder(ortam.client, istek);
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->tur(), tur);
        if (elSikisir)
            QCOMPARE(tls.istekSayisi(), 1);
    }

    // Links appended later run after the client's own, in order; a request handler that throws
    // fails the request, and the failure still carries the Turkish text.
    void zincirSirasi() {
        struct Kayitci final : HttpInterceptor {
            QStringList *gunluk;
            QString ad;
            bool firlat;
            Kayitci(QStringList *g, QString a, bool f) : gunluk(g), ad(std::move(a)), firlat(f) {}
            QCoro::Task<HttpIstek> onRequest(HttpIstek istek) override {
                *gunluk << ad + QStringLiteral(":istek:") + QString::fromUtf8(istek.baslik("Authorization"));
                if (firlat)
                    throw std::runtime_error("bağlantı kuralı okunamadı");
                istek.baslikKoy("X-Zincir", ad.toUtf8());
                co_return istek;
            }
            QCoro::Task<HttpYanit> onResponse(HttpYanit yanit) override {
                *gunluk << ad + QStringLiteral(":yanit");
                co_return yanit;
            }
            QCoro::Task<HttpHatasi> onError(HttpHatasi hata) override {
                *gunluk << ad + QStringLiteral(":hata:") + hata.mesaj();
                co_return hata;
            }
        };
        Ortam ortam;
        ortam.tokenKoy(QStringLiteral("t"));
        QStringList gunluk;
        ortam.client->interceptorEkle(std::make_unique<Kayitci>(&gunluk, QStringLiteral("a"), false));
        ortam.client->interceptorEkle(std::make_unique<Kayitci>(&gunluk, QStringLiteral("b"), false));
        QVERIFY(ortam.client->interceptorVar<Kayitci>());
        ortam.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/x"), 200, true, {});
        QVERIFY(gonder(ortam.client, {.yol = QStringLiteral("/x")}).yanit);
        QCOMPARE(gunluk, (QStringList{"a:istek:Bearer t", "b:istek:Bearer t", "a:yanit", "b:yanit"}));
        QCOMPARE(ortam.sunucu.sonIstek().baslik("X-Zincir"), QByteArray("b"));

        gunluk.clear();
        ortam.client->interceptorEkle(std::make_unique<Kayitci>(&gunluk, QStringLiteral("c"), true));
        const Sonuc sonuc = gonder(ortam.client, {.yol = QStringLiteral("/x")});
        QVERIFY(sonuc.hata);
        QCOMPARE(sonuc.hata->mesaj(), QStringLiteral("İşlem tamamlanamadı."));
        QCOMPARE(gunluk.last(), QStringLiteral("c:hata:İşlem tamamlanamadı."));
        QCOMPARE(sonuc.hata->apiException().cause(),
                 std::optional<QString>(QStringLiteral("bağlantı kuralı okunamadı")));
    }
};

} // namespace tst_http_client

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_http_client::TstHttpClient)
#include "tst_http_client.moc"
