#include "app/core/tokensiz_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/sanitizer_altinda.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tokensiz_istemci {

namespace {

// A bare HTTP/1.1 server for answers the scripted server cannot give: a head that promises far
// more than ever comes, and bodies that never end.
class HamSunucu : public QTcpServer {
public:
    enum class Tur {
        buyukBaslik,   // Content-Length of 100 MB, 1 KB of it, then silence
        sonsuzAkis,    // no Content-Length: bytes until the client hangs up
        sonsuzParcali, // chunked: chunks until the client hangs up
    };

    explicit HamSunucu(Tur tur) : tur_(tur) {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *soket = nextPendingConnection())
                karsila(soket);
        });
    }

    QUrl url(const QString &yol) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(yol));
    }
    qint64 gonderilen() const { return gonderilen_; }
    int acik() const { return acik_; }

private:
    void karsila(QTcpSocket *soket) {
        ++acik_;
        connect(soket, &QTcpSocket::disconnected, this, [this, soket] {
            --acik_;
            soket->deleteLater();
        });
        connect(soket, &QTcpSocket::readyRead, this, [this, soket] {
            gelen_ += soket->readAll();
            if (!gelen_.contains("\r\n\r\n") || soket->property("yanitlandi").toBool())
                return;
            soket->setProperty("yanitlandi", true);
            yanitla(soket);
        });
    }

    void yanitla(QTcpSocket *soket) {
        const QByteArray parca(32 * 1024, 'x');
        switch (tur_) {
        case Tur::buyukBaslik:
            soket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 104857600\r\n\r\n");
            soket->write(QByteArray(1024, 'x'));
            return;
        case Tur::sonsuzAkis:
            soket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
            break;
        case Tur::sonsuzParcali:
            soket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\n\r\n");
            break;
        }
        auto *saat = new QTimer(soket);
        QPointer<QTcpSocket> iz(soket);
        connect(saat, &QTimer::timeout, soket, [this, iz, parca] {
            if (!iz || iz->state() != QAbstractSocket::ConnectedState || iz->bytesToWrite() > 256 * 1024)
                return;
            if (tur_ == Tur::sonsuzParcali)
                iz->write(QByteArray::number(parca.size(), 16) + "\r\n" + parca + "\r\n");
            else
                iz->write(parca);
            gonderilen_ += parca.size();
        });
        saat->start(2);
    }

    Tur tur_;
    QByteArray gelen_;
    qint64 gonderilen_ = 0;
    int acik_ = 0;
};

// A line of /proc/self/status, in bytes ("VmRSS", "VmHWM"); -1 when it cannot be read.
qint64 surecBellegi(const QByteArray &alan) {
    QFile dosya(QStringLiteral("/proc/self/status"));
    if (!dosya.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &satir : dosya.readAll().split('\n'))
        if (satir.startsWith(alan + ':'))
            return satir.mid(alan.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Sets the process's peak resident size back to what it holds now.
bool tepeyiSifirla() {
    QFile dosya(QStringLiteral("/proc/self/clear_refs"));
    return dosya.open(QIODevice::WriteOnly) && dosya.write("5") == 1;
}

QByteArray pngBaytlari(QSize boyut = QSize(8, 6)) {
    QImage resim(boyut, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "PNG");
    return bayt;
}

Basliklar pngBasliklari() {
    return {{"Content-Type", "image/png"}};
}

TokensizIstek istekKur(const QUrl &adres, qint64 sinir = 64 * 1024, bool ayniKaynak = true) {
    TokensizIstek istek;
    istek.adres = adres;
    istek.enFazlaBayt = sinir;
    istek.ayniKaynak = ayniKaynak;
    return istek;
}

// Awaits the answer and drops the client the moment it is there, as a caller that goes away on
// the result does.
QCoro::Task<std::optional<TokensizYanit>> getirVeBirak(std::shared_ptr<TokensizIstemci> istemci,
                                                       TokensizIstek istek) {
    std::optional<TokensizYanit> yanit = co_await istemci->getir(istek);
    istemci.reset();
    co_return yanit;
}

QCoro::Task<> sayfaBekle(TokensizIstemci *istemci, QUrl adres,
                         std::shared_ptr<std::optional<std::optional<TokensizYanit>>> sonuc) {
    const TokensizIstek istek = istekKur(adres);
    *sonuc = co_await istemci->getir(istek);
}

QCoro::Task<> resimBekle(TokensizIstemci *istemci, QUrl adres, std::shared_ptr<std::optional<QImage>> sonuc) {
    *sonuc = co_await istemci->gorselYukle(adres);
}

} // namespace

} // namespace tst_tokensiz_istemci

Q_DECLARE_METATYPE(tst_tokensiz_istemci::HamSunucu::Tur)

namespace tst_tokensiz_istemci {

class TstTokensizIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void basariliYanit();
    void tokenVeCerezYok();
    void ekBasliklar_data();
    void ekBasliklar();
    void yalnizcaHttp_data();
    void yalnizcaHttp();
    void basariDisiDurumlar_data();
    void basariDisiDurumlar();
    void boyutSiniri_data();
    void boyutSiniri();
    void akistaSinirAsilir_data();
    void akistaSinirAsilir();
    void hizliGondericiSinirdaKalir_data();
    void hizliGondericiSinirdaKalir();
    void yonlendirmeKurallari_data();
    void yonlendirmeKurallari();
    void zamanAsimi();
    void toplamSure();
    void sinirdaBirakilanIstemci();
    void istemciGiderkenBekleyenlerBiter();
    void gidenAliciyaCagriYok();
    void gorselOnbellegi();
    void gorselSinirlari();
    void tekHizmet();
};

void TstTokensizIstemci::basariliYanit() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/sayfa"),
                   Yanit::ham(200, "merhaba", {{"Content-Type", "text/html"}}));
    TokensizIstemci istemci;
    TokensizIstek istek = istekKur(sunucu.url(QStringLiteral("/sayfa?lang=tr")));
    istek.kabul = QByteArrayLiteral("text/html");
    const std::optional<TokensizYanit> yanit = bekle(istemci.getir(istek));
    QVERIFY(yanit);
    QCOMPARE(yanit->durum, 200);
    QCOMPARE(yanit->govde, QByteArray("merhaba"));
    QCOMPARE(yanit->adres, sunucu.url(QStringLiteral("/sayfa?lang=tr")));
    QCOMPARE(sunucu.sonIstek().baslik("Accept"), QByteArray("text/html"));
    QCOMPARE(istemci.suren(), 0);
}

void TstTokensizIstemci::tokenVeCerezYok() {
    // The server sets a cookie and asks for credentials; neither ever goes back.
    BetikliSunucu sunucu;
    sunucu.yanitla(
        "GET", QStringLiteral("/a"),
        Yanit::ham(200, "a", {{"Set-Cookie", "oturum=gizli; Path=/"}, {"Content-Type", "text/plain"}}));
    sunucu.yanitla(
        "GET", QStringLiteral("/b"),
        Yanit::ham(401, "b", {{"WWW-Authenticate", "Basic realm=\"x\""}, {"Content-Type", "text/plain"}}));
    TokensizIstemci istemci;
    QVERIFY(bekle(istemci.getir(istekKur(sunucu.url(QStringLiteral("/a"))))));
    QVERIFY(!bekle(istemci.getir(istekKur(sunucu.url(QStringLiteral("/b"))))));
    QVERIFY(bekle(istemci.getir(istekKur(sunucu.url(QStringLiteral("/a"))))));
    const QList<AlinanIstek> istekler = sunucu.istekler();
    QCOMPARE(istekler.size(), 3);
    for (const AlinanIstek &istek : istekler) {
        QVERIFY(!istek.baslikVar("Cookie"));
        QVERIFY(!istek.baslikVar("Authorization"));
        QCOMPARE(istek.baslik("Accept"), QByteArray("*/*"));
    }
}

void TstTokensizIstemci::ekBasliklar_data() {
    QTest::addColumn<QByteArray>("ad");
    QTest::addColumn<bool>("gider");
    QTest::newRow("User-Agent") << QByteArray("User-Agent") << true;
    QTest::newRow("Authorization") << QByteArray("Authorization") << false;
    QTest::newRow("küçük harfle authorization") << QByteArray("authorization") << false;
    QTest::newRow("Proxy-Authorization") << QByteArray("Proxy-Authorization") << false;
    QTest::newRow("Cookie") << QByteArray("Cookie") << false;
}

// A header the caller adds goes with the request, unless it would carry a credential.
void TstTokensizIstemci::ekBasliklar() {
    QFETCH(QByteArray, ad);
    QFETCH(bool, gider);
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/a"), Yanit::ham(200, "a", {{"Content-Type", "text/plain"}}));
    TokensizIstemci istemci;
    TokensizIstek istek = istekKur(sunucu.url(QStringLiteral("/a")));
    istek.basliklar = {{ad, QByteArrayLiteral("Tarvix-Masaustu")}};
    QVERIFY(bekle(istemci.getir(istek)));
    QCOMPARE(sunucu.sonIstek().baslik(ad) == QByteArray("Tarvix-Masaustu"), gider);
}

void TstTokensizIstemci::yalnizcaHttp_data() {
    QTest::addColumn<QString>("adres");
    QTest::newRow("file") << "file:///etc/hostname";
    QTest::newRow("ftp") << "ftp://127.0.0.1/a.png";
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=";
    QTest::newRow("hostsuz http") << "http:///a.png";
    QTest::newRow("göreli") << "/a.png";
    QTest::newRow("boş") << "";
}

void TstTokensizIstemci::yalnizcaHttp() {
    QFETCH(QString, adres);
    TokensizIstemci istemci;
    QVERIFY(!bekle(istemci.getir(istekKur(QUrl(adres)))));
    QVERIFY(bekle(istemci.gorselYukle(QUrl(adres))).isNull());
    bool cagrildi = false;
    QImage gelen(1, 1, QImage::Format_RGB32);
    istemci.gorselGetir(QUrl(adres), this, [&](const QImage &resim) {
        cagrildi = true;
        gelen = resim;
    });
    QVERIFY(cagrildi); // refused at once
    QVERIFY(gelen.isNull());
    QCOMPARE(istemci.suren(), 0);
}

void TstTokensizIstemci::basariDisiDurumlar_data() {
    QTest::addColumn<Yanit>("yanit");
    QTest::newRow("404") << Yanit::ham(404, "yok", {{"Content-Type", "text/html"}});
    QTest::newRow("500") << Yanit::ham(500, "hata", {{"Content-Type", "text/html"}});
    QTest::newRow("304") << Yanit::ham(304, QByteArray(), {});
    QTest::newRow("bağlantı kesildi") << Yanit::dusur();
    QTest::newRow("yarıda kesildi") << Yanit::ham(200, QByteArray(4000, 'x'), {}).yarimKes(100);
}

void TstTokensizIstemci::basariDisiDurumlar() {
    QFETCH(Yanit, yanit);
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/x"), yanit);
    TokensizIstemci istemci;
    QVERIFY(!bekle(istemci.getir(istekKur(sunucu.url(QStringLiteral("/x"))))));
    QCOMPARE(istemci.suren(), 0);
}

void TstTokensizIstemci::boyutSiniri_data() {
    QTest::addColumn<int>("bayt");
    QTest::addColumn<bool>("gelir");
    // The limit is 64 KB: an answer of exactly that many bytes is whole, one more is too many.
    QTest::newRow("boş") << 0 << true;
    QTest::newRow("tam sınırda") << 64 * 1024 << true;
    QTest::newRow("sınırı bir geçen") << 64 * 1024 + 1 << false;
    QTest::newRow("çok büyük") << 3 * 1024 * 1024 << false;
}

void TstTokensizIstemci::boyutSiniri() {
    QFETCH(int, bayt);
    QFETCH(bool, gelir);
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/x"), Yanit::ham(200, QByteArray(bayt, 'x'), {}));
    TokensizIstemci istemci;
    const std::optional<TokensizYanit> yanit =
        bekle(istemci.getir(istekKur(sunucu.url(QStringLiteral("/x")))));
    QCOMPARE(yanit.has_value(), gelir);
    if (yanit)
        QCOMPARE(yanit->govde.size(), bayt);
}

void TstTokensizIstemci::akistaSinirAsilir_data() {
    QTest::addColumn<HamSunucu::Tur>("tur");
    QTest::newRow("başlıkta büyük") << HamSunucu::Tur::buyukBaslik;
    QTest::newRow("uzunluksuz akış") << HamSunucu::Tur::sonsuzAkis;
    QTest::newRow("parçalı akış") << HamSunucu::Tur::sonsuzParcali;
}

// Whether the size comes in the head or only shows in the bytes, the answer is cut off at once,
// long before the 20 s receive limit, and the connection is closed.
void TstTokensizIstemci::akistaSinirAsilir() {
    QFETCH(HamSunucu::Tur, tur);
    HamSunucu sunucu(tur);
    QVERIFY(sunucu.isListening());
    TokensizIstemci istemci;
    TokensizIstek istek = istekKur(sunucu.url(QStringLiteral("/resim.png")), 256 * 1024);
    istek.alim = std::chrono::milliseconds(20000);
    QElapsedTimer sure;
    sure.start();
    QVERIFY(!bekle(istemci.getir(istek)));
    QVERIFY2(sure.elapsed() < 5000, qPrintable(QString::number(sure.elapsed()) + QStringLiteral(" ms")));
    QTRY_COMPARE_WITH_TIMEOUT(sunucu.acik(), 0, 5000);
    QVERIFY2(sunucu.gonderilen() < 16 * 1024 * 1024, qPrintable(QString::number(sunucu.gonderilen())));
    QCOMPARE(istemci.suren(), 0);
}

void TstTokensizIstemci::hizliGondericiSinirdaKalir_data() {
    QTest::addColumn<bool>("parcali");
    QTest::newRow("parçalı") << true;
    QTest::newRow("uzunluklu") << false;
}

// 60 MB at full speed against the 2 MB limit of a page: reading stops at the limit however fast
// the bytes come, so the process never holds much more than the limit, and the answer fails.
void TstTokensizIstemci::hizliGondericiSinirdaKalir() {
    QFETCH(bool, parcali);
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/sayfa"),
                   Yanit::akis(60 * 1024 * 1024, parcali, {{"Content-Type", "text/html"}}));
    TokensizIstemci istemci;
    TokensizIstek istek = istekKur(sunucu.url(QStringLiteral("/sayfa")), TokensizIstemci::kSayfaSiniri);
    istek.alim = std::chrono::milliseconds(20000);
    QVERIFY(tepeyiSifirla());
    const qint64 once = surecBellegi("VmRSS");
    QVERIFY(once > 0);
    QElapsedTimer sure;
    sure.start();
    QVERIFY(!bekle(istemci.getir(istek)));
    QVERIFY2(sure.elapsed() < 5000, qPrintable(QString::number(sure.elapsed()) + QStringLiteral(" ms")));
    // AddressSanitizer holds freed blocks back for a while, so there the peak says nothing.
    // The reply's buffer holds the limit and a little room, the answer read from it is a second
    // copy, and the sender in this process and the network thread's socket buffers come on top:
    // on a loaded machine that reaches just over twice the limit. Reading without a bound would
    // hold the whole 60 MB.
    if (!tarvix::test::sanitizerAltinda()) {
        const qint64 artis = surecBellegi("VmHWM") - once;
        QVERIFY2(artis < 3 * TokensizIstemci::kSayfaSiniri,
                 qPrintable(QStringLiteral("%1 KB").arg(artis / 1024)));
    }
    QCOMPARE(istemci.suren(), 0);
}

void TstTokensizIstemci::yonlendirmeKurallari_data() {
    QTest::addColumn<QString>("hedef"); // %1: this server's port, %2: the other server's port
    QTest::addColumn<bool>("ayniKaynak");
    QTest::addColumn<bool>("gelir");
    QTest::addColumn<int>("digerineIstek");
    QTest::newRow("aynı sunucu, göreli") << "/son" << true << true << 0;
    QTest::newRow("aynı sunucu, tam adres") << "http://127.0.0.1:%1/son" << true << true << 0;
    QTest::newRow("başka port reddedilir") << "http://127.0.0.1:%2/son" << true << false << 0;
    QTest::newRow("başka ana makine adı reddedilir") << "http://localhost:%1/son" << true << false << 0;
    QTest::newRow("https'e geçiş başka kaynak") << "https://127.0.0.1:%1/son" << true << false << 0;
    QTest::newRow("her http: başka port izlenir") << "http://127.0.0.1:%2/son" << false << true << 1;
    QTest::newRow("her http: ftp reddedilir") << "ftp://127.0.0.1:%2/son" << false << false << 0;
    QTest::newRow("her http: file reddedilir") << "file:///etc/hostname" << false << false << 0;
}

void TstTokensizIstemci::yonlendirmeKurallari() {
    QFETCH(QString, hedef);
    QFETCH(bool, ayniKaynak);
    QFETCH(bool, gelir);
    QFETCH(int, digerineIstek);
    BetikliSunucu sunucu, diger;
    const QString konum = QString(hedef)
                              .replace(QStringLiteral("%1"), QString::number(sunucu.port()))
                              .replace(QStringLiteral("%2"), QString::number(diger.port()));
    sunucu.yanitla("GET", QStringLiteral("/ilk"), Yanit::yonlendir(302, konum));
    sunucu.yanitla("GET", QStringLiteral("/son"), Yanit::ham(200, "burada", {}));
    diger.yanitla("GET", QStringLiteral("/son"), Yanit::ham(200, "orada", {}));
    TokensizIstemci istemci;
    const std::optional<TokensizYanit> yanit =
        bekle(istemci.getir(istekKur(sunucu.url(QStringLiteral("/ilk")), 64 * 1024, ayniKaynak)));
    QCOMPARE(yanit.has_value(), gelir);
    if (yanit)
        QCOMPARE(yanit->adres.path(), QStringLiteral("/son"));
    QCOMPARE(diger.istekSayisi(), digerineIstek);
    QCOMPARE(istemci.suren(), 0);
}

void TstTokensizIstemci::zamanAsimi() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/x"), Yanit::askida());
    TokensizIstemci istemci;
    TokensizIstek istek = istekKur(sunucu.url(QStringLiteral("/x")));
    istek.alim = std::chrono::milliseconds(300);
    QElapsedTimer sure;
    sure.start();
    QVERIFY(!bekle(istemci.getir(istek)));
    QVERIFY(sure.elapsed() < 3000);
}

// The whole limit ends a request that the silence limit would let run on.
void TstTokensizIstemci::toplamSure() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/x"), Yanit::askida());
    TokensizIstemci istemci;
    TokensizIstek istek = istekKur(sunucu.url(QStringLiteral("/x")));
    istek.alim = std::chrono::milliseconds(20000);
    istek.toplam = std::chrono::milliseconds(300);
    QElapsedTimer sure;
    sure.start();
    QVERIFY(!bekle(istemci.getir(istek)));
    QVERIFY2(sure.elapsed() < 3000, qPrintable(QString::number(sure.elapsed()) + QStringLiteral(" ms")));
    QCOMPARE(istemci.suren(), 0);
}

// A caller that drops the client the moment its answer is there, for answers that are cut off
// inside the reply's own signals (an oversized head, a refused redirect) and one that is not.
void TstTokensizIstemci::sinirdaBirakilanIstemci() {
    BetikliSunucu sunucu, diger;
    sunucu.yanitla("GET", QStringLiteral("/buyuk"), Yanit::ham(200, QByteArray(96 * 1024, 'x'), {}));
    sunucu.yanitla("GET", QStringLiteral("/yonlen"),
                   Yanit::yonlendir(302, diger.url(QStringLiteral("/x")).toString()));
    sunucu.yanitla("GET", QStringLiteral("/tamam"), Yanit::ham(200, "tamam", {}));
    for (int i = 0; i < 30; ++i) {
        for (const QString &yol :
             {QStringLiteral("/buyuk"), QStringLiteral("/yonlen"), QStringLiteral("/tamam")}) {
            auto istemci = std::make_shared<TokensizIstemci>();
            QPointer<TokensizIstemci> iz(istemci.get());
            const std::optional<TokensizYanit> yanit =
                bekle(getirVeBirak(std::move(istemci), istekKur(sunucu.url(yol), 32 * 1024)));
            QCOMPARE(yanit.has_value(), yol == u"/tamam");
            QVERIFY(!iz);
        }
    }
    QCOMPARE(diger.istekSayisi(), 0);
}

// The client going while requests run: every waiter resumes with nothing, at once.
void TstTokensizIstemci::istemciGiderkenBekleyenlerBiter() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/yavas"),
                   Yanit::ham(200, pngBaytlari(), pngBasliklari()).gecikmeli(2000));
    auto istemci = std::make_unique<TokensizIstemci>();
    auto sayfa = std::make_shared<std::optional<std::optional<TokensizYanit>>>();
    auto resim = std::make_shared<std::optional<QImage>>();
    sayfaBekle(istemci.get(), sunucu.url(QStringLiteral("/yavas")), sayfa);
    resimBekle(istemci.get(), sunucu.url(QStringLiteral("/yavas")), resim);
    bool cagrildi = false;
    QObject alici;
    istemci->gorselGetir(sunucu.url(QStringLiteral("/yavas")), &alici,
                         [&](const QImage &) { cagrildi = true; });
    QVERIFY(sunucu.istekBekle(3));
    QCOMPARE(istemci->suren(), 3);

    istemci.reset();
    QVERIFY(sayfa->has_value());
    QVERIFY(!sayfa->value());
    QVERIFY(resim->has_value());
    QVERIFY(resim->value().isNull());
    QTest::qWait(50);
    QVERIFY(!cagrildi); // a client that is going calls nobody back
}

void TstTokensizIstemci::gidenAliciyaCagriYok() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/a.png"),
                   Yanit::ham(200, pngBaytlari(), pngBasliklari()).gecikmeli(200));
    TokensizIstemci istemci;
    int cagri = 0;
    auto alici = std::make_unique<QObject>();
    istemci.gorselGetir(sunucu.url(QStringLiteral("/a.png")), alici.get(), [&](const QImage &) { ++cagri; });
    QObject kalan;
    QImage gelen;
    istemci.gorselGetir(sunucu.url(QStringLiteral("/a.png")), &kalan, [&](const QImage &resim) {
        ++cagri;
        gelen = resim;
    });
    QVERIFY(sunucu.istekBekle(2));
    alici.reset(); // gone while its picture is on its way
    QTRY_COMPARE_WITH_TIMEOUT(istemci.suren(), 0, 5000);
    QTest::qWait(20);
    QCOMPARE(cagri, 1);
    QCOMPARE(gelen.size(), QSize(8, 6));
}

void TstTokensizIstemci::gorselOnbellegi() {
    BetikliSunucu sunucu;
    sunucu.yanitla("GET", QStringLiteral("/a.png"), Yanit::ham(200, pngBaytlari(), pngBasliklari()));
    sunucu.yanitla("GET", QStringLiteral("/yok.png"), Yanit::ham(404, QByteArray(), pngBasliklari()));
    TokensizIstemci istemci;
    const QUrl a = sunucu.url(QStringLiteral("/a.png"));
    QVERIFY(istemci.onbellekte(a).isNull());
    QCOMPARE(bekle(istemci.gorselYukle(a)).size(), QSize(8, 6));
    QCOMPARE(istemci.onbellekte(a).size(), QSize(8, 6));
    QCOMPARE(bekle(istemci.gorselYukle(a)).size(), QSize(8, 6));
    bool hemen = false;
    istemci.gorselGetir(a, this, [&](const QImage &resim) { hemen = resim.size() == QSize(8, 6); });
    QVERIFY(hemen); // a kept picture comes back without waiting
    QCOMPARE(sunucu.istekSayisi(), 1);
    QCOMPARE(sunucu.sonIstek().baslik("Accept"), QByteArray("image/*"));

    // The same bytes under another address (a link whose query carries its expiry) are fetched,
    // but share the picture already decoded; other bytes are a picture of their own.
    sunucu.yanitla("GET", QStringLiteral("/b.png"),
                   Yanit::ham(200, pngBaytlari(QSize(8, 7)), pngBasliklari()));
    const QImage ilk = bekle(istemci.gorselYukle(a));
    QUrl yeniAdres = a;
    yeniAdres.setQuery(QStringLiteral("son=2"));
    const QImage ayni = bekle(istemci.gorselYukle(yeniAdres));
    const QImage baska = bekle(istemci.gorselYukle(sunucu.url(QStringLiteral("/b.png"))));
    QCOMPARE(ayni.size(), QSize(8, 6));
    QCOMPARE(ayni.constBits(), ilk.constBits());
    QCOMPARE(baska.size(), QSize(8, 7));
    QVERIFY(baska.constBits() != ilk.constBits());
    QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/a.png")), 2);

    // A picture that could not be had is asked for again next time.
    const QUrl yok = sunucu.url(QStringLiteral("/yok.png"));
    QVERIFY(bekle(istemci.gorselYukle(yok)).isNull());
    QVERIFY(bekle(istemci.gorselYukle(yok)).isNull());
    QCOMPARE(sunucu.istekSayisi("GET", QStringLiteral("/yok.png")), 2);
}

void TstTokensizIstemci::gorselSinirlari() {
    BetikliSunucu sunucu, diger;
    QByteArray buyuk = pngBaytlari();
    buyuk.append(QByteArray(TokensizIstemci::kGorselSiniri, '\0'));
    sunucu.yanitla("GET", QStringLiteral("/buyuk.png"), Yanit::ham(200, buyuk, pngBasliklari()));
    sunucu.yanitla("GET", QStringLiteral("/genis.png"),
                   Yanit::ham(200, pngBaytlari(QSize(6000, 3)), pngBasliklari()));
    sunucu.yanitla("GET", QStringLiteral("/resim-degil"),
                   Yanit::ham(200, "<html>", {{"Content-Type", "text/html"}}));
    // Pictures follow redirects to any http(s) host, e.g. a CDN.
    sunucu.yanitla("GET", QStringLiteral("/cdn.png"),
                   Yanit::yonlendir(302, diger.url(QStringLiteral("/a.png")).toString()));
    diger.yanitla("GET", QStringLiteral("/a.png"), Yanit::ham(200, pngBaytlari(), pngBasliklari()));
    TokensizIstemci istemci;
    QVERIFY(bekle(istemci.gorselYukle(sunucu.url(QStringLiteral("/buyuk.png")))).isNull());
    QCOMPARE(bekle(istemci.gorselYukle(sunucu.url(QStringLiteral("/genis.png")))).width(),
             TokensizIstemci::kGorselKenari);
    QVERIFY(bekle(istemci.gorselYukle(sunucu.url(QStringLiteral("/resim-degil")))).isNull());
    QCOMPARE(bekle(istemci.gorselYukle(sunucu.url(QStringLiteral("/cdn.png")))).size(), QSize(8, 6));
}

void TstTokensizIstemci::tekHizmet() {
    Kapsayici kapsayici;
    TokensizIstemci &bir = tokensizIstemciProvider(kapsayici);
    QCOMPARE(&tokensizIstemciProvider(kapsayici), &bir);
}

} // namespace tst_tokensiz_istemci

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_tokensiz_istemci::TstTokensizIstemci)
#include "tst_tokensiz_istemci.moc"
