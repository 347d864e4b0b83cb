/*
 * Follows the proxy settings from environment text to a real request. The environment becomes a
 * VekilAyari, vekilHedefi picks the server for a URL scheme, vekilAtlanirMi decides on a bypass,
 * and the choice comes out as text in PAC form. VekilHttpKurali turns such text into QNetworkProxy
 * objects, and VekilSunucu::uygula installs the rule for the process or takes it away. That rule
 * and the environment variables are process-wide, so cleanup resets both between tests.
 */
#include "app/core/vekil_ayari.h"
#include "app/core/vekil_http_kurali.h"
#include "app/core/vekil_secimi.h"
#include "app/core/vekil_sunucu.h"

#include "tests/destek/betikli_sunucu.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_vekil {

namespace {

// Both spellings are listed because names that differ in case are separate variables where the
// environment is case-sensitive. initTestCase and cleanup clear exactly these, so a variable newly
// read by the settings must be added here, or the machine's value could reach a test.
const char *const kVekilDegiskenleri[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                          "no_proxy",   "NO_PROXY",   "all_proxy",   "ALL_PROXY"};

VekilAyari ayar(const QString &sunucu, const QString &istisna = {}, bool etkin = true) {
    VekilAyari a;
    a.etkin = etkin;
    a.sunucu = sunucu;
    a.istisna = istisna;
    return a;
}

// Starts from an empty environment, not from that of the process, so a row sees just what it
// lists. The split is at the first =, so a value may contain another one; an entry must have at
// least one.
QProcessEnvironment ortam(const QStringList &atamalar) {
    QProcessEnvironment o;
    for (const QString &atama : atamalar) {
        const qsizetype esittir = atama.indexOf(u'=');
        o.insert(atama.left(esittir), atama.mid(esittir + 1));
    }
    return o;
}

} // namespace

class TstVekil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The machine's own proxy settings must not leak into these tests.
        for (const char *ad : kVekilDegiskenleri)
            qunsetenv(ad);
    }
    // Runs after each test and each data row, also when a check has returned early. The variables
    // go first because uygula reads the environment again; called before the loop, it would find
    // the finished test's proxy once more.
    void cleanup() {
        for (const char *ad : kVekilDegiskenleri)
            qunsetenv(ad);
        VekilSunucu::uygula();
    }

    // A first entry without a key is the proxy for all schemes, and what follows it is ignored. In
    // a keyed list the entry is chosen by scheme, ws using the http entry and wss the https one,
    // and keys are compared without regard to case.
    void hedef_data() {
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<QString>("sema");
        QTest::addColumn<QString>("beklenen"); // empty: no proxy

        QTest::newRow("tek giriş https") << "vekil:3128"
                                         << "https"
                                         << "vekil:3128";
        QTest::newRow("tek giriş http") << "vekil:3128"
                                        << "http"
                                        << "vekil:3128";
        QTest::newRow("tek giriş wss") << "vekil:3128"
                                       << "wss"
                                       << "vekil:3128";
        QTest::newRow("tek giriş başka şema") << "vekil:3128"
                                              << "ftp"
                                              << "vekil:3128";
        QTest::newRow("tek giriş sonrakiler yok sayılır") << "a:1 b:2"
                                                          << "https"
                                                          << "a:1";

        const QString ikili = QStringLiteral("http=h1:8080;https=h2:8443");
        QTest::newRow("anahtarlı https") << ikili << "https"
                                         << "h2:8443";
        QTest::newRow("anahtarlı wss") << ikili << "wss"
                                       << "h2:8443";
        QTest::newRow("anahtarlı http") << ikili << "http"
                                        << "h1:8080";
        QTest::newRow("anahtarlı ws") << ikili << "ws"
                                      << "h1:8080";
        QTest::newRow("şema büyük harf") << ikili << "HTTPS"
                                         << "h2:8443";
        QTest::newRow("anahtar büyük harf ve boşluk") << " HTTPS=h2:1 ; ;"
                                                      << "https"
                                                      << "h2:1";
        QTest::newRow("boşlukla ayrılmış") << "http=h1:1 \t https=h2:2"
                                           << "https"
                                           << "h2:2";
        QTest::newRow("yalnız başka şemalar") << "ftp=f:21;socks=s:1080"
                                              << "https"
                                              << "";
        // A keyed list does not fall back to an entry without a key: nothing is given for https,
        // so there is no proxy.
        QTest::newRow("anahtarlı listede anahtarsız yok sayılır") << "ftp=f:21;vekil:3128"
                                                                  << "https"
                                                                  << "";
        QTest::newRow("= başta atlanır") << "=h:1;https=h2:2"
                                         << "https"
                                         << "h2:2";
        QTest::newRow("ilk eşleşen kazanır") << "https=a:1;https=b:2"
                                             << "https"
                                             << "a:1";
        QTest::newRow("boş hedef") << "https="
                                   << "https"
                                   << "";

        // The scheme in front of the proxy and the slashes after it are cut. A missing port
        // becomes 80, even though the request itself is https.
        QTest::newRow("şema, eğik çizgi, port yok") << "http://vekil.yerel/"
                                                    << "https"
                                                    << "vekil.yerel:80";
        QTest::newRow("çok eğik çizgi") << "HTTP://Vekil:8080//"
                                        << "https"
                                        << "Vekil:8080";
        QTest::newRow("socks şeması atılır") << "socks5://s:1080"
                                             << "https"
                                             << "s:1080";
        QTest::newRow("anahtarlı girişte şema") << "https=http://v:3128/"
                                                << "https"
                                                << "v:3128";
        QTest::newRow("IPv6 portsuz") << "[fe80::1]"
                                      << "https"
                                      << "[fe80::1]:80";
        QTest::newRow("IPv6 portlu") << "[fe80::1]:8080"
                                     << "https"
                                     << "[fe80::1]:8080";
        QTest::newRow("IPv6 port sayı değil") << "[fe80::1]:x"
                                              << "https"
                                              << "";
        QTest::newRow("port sayı değil") << "vekil:abc"
                                         << "https"
                                         << "";
        // Plain digits are required. QString::toInt would accept +80, so a bare conversion is not
        // enough for this row.
        QTest::newRow("port işaretli") << "vekil:+80"
                                       << "https"
                                       << "";
        // A port beyond 65535 drops the entry instead of falling back to 80, and so does port 0 in
        // the next row.
        QTest::newRow("port aralık dışı") << "vekil:99999"
                                          << "https"
                                          << "";
        QTest::newRow("port sıfır") << "vekil:0"
                                    << "https"
                                    << "";
        QTest::newRow("host boş") << ":8080"
                                  << "https"
                                  << "";
        QTest::newRow("fazla iki nokta") << "a:b:c"
                                         << "https"
                                         << "";
        QTest::newRow("yalnız şema") << "http://"
                                     << "https"
                                     << "";
        QTest::newRow("boş") << ""
                             << "https"
                             << "";
        QTest::newRow("yalnız ayırıcı") << " ; ;\t"
                                        << "https"
                                        << "";
    }
    void hedef() {
        QFETCH(QString, sunucu);
        QFETCH(QString, sema);
        QFETCH(QString, beklenen);
        QCOMPARE(vekilHedefi(sunucu, sema).value_or(QString()), beklenen);
    }

    // The first rows have an empty exception list: loopback names and addresses, and an empty
    // host, are bypassed without being listed. The later rows match the list, whose entries may
    // carry a scheme, a port or * as a wildcard.
    void atlama_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("istisna");
        QTest::addColumn<bool>("atlanir");

        QTest::newRow("localhost") << "localhost" << 80 << "" << true;
        QTest::newRow("LOCALHOST") << " LOCALHOST " << 80 << "" << true;
        QTest::newRow("127.0.0.1") << "127.0.0.1" << 443 << "" << true;
        QTest::newRow("127.5.6.7") << "127.5.6.7" << 443 << "" << true;
        QTest::newRow("::1") << "::1" << 443 << "" << true;
        QTest::newRow("[::1]") << "[::1]" << 443 << "" << true;
        QTest::newRow("boş host") << "" << 443 << "" << true;
        QTest::newRow("listesiz") << "api.ornek.com" << 443 << "" << false;

        QTest::newRow("*. alt alan") << "api.ornek.com" << 443 << "*.ornek.com" << true;
        QTest::newRow("*. derin alt alan") << "a.b.ornek.com" << 443 << "*.ornek.com" << true;
        // The dot belongs to the pattern: ornek.com has none in front of it, and kotuornek.com
        // ends in ornek.com but lacks the dot before it.
        QTest::newRow("*. çıplak alan atlanmaz") << "ornek.com" << 443 << "*.ornek.com" << false;
        QTest::newRow("*. benzer alan atlanmaz") << "kotuornek.com" << 443 << "*.ornek.com" << false;
        QTest::newRow("büyük-küçük harf") << "Api.Ornek.COM" << 443 << "*.ORNEK.com" << true;

        // The local entry in angle brackets stands for names without a dot. fe80::1 has no dot
        // either, but it is an address and must not count as such a name.
        QTest::newRow("<local> noktasız ad") << "intranet" << 80 << "<local>" << true;
        QTest::newRow("<local> IPv4 atlanmaz") << "10.0.0.5" << 80 << "<local>" << false;
        QTest::newRow("<local> noktalı ad atlanmaz") << "sunucu.yerel" << 80 << "<local>" << false;
        QTest::newRow("<local> IPv6 atlanmaz") << "fe80::1" << 80 << "<local>" << false;
        QTest::newRow("<local> sonrası denenir") << "x.ornek.com" << 80 << "<local>;*.ornek.com" << true;

        QTest::newRow("IPv4 öneki") << "192.168.1.20" << 80 << "192.168.*" << true;
        QTest::newRow("IPv4 öneki dışı") << "192.169.1.20" << 80 << "192.168.*" << false;

        // A port in an entry must equal the port of the request, while :* accepts any port.
        QTest::newRow("host:port eşleşir") << "ornek.com" << 8080 << "ornek.com:8080" << true;
        QTest::newRow("host:port başka port") << "ornek.com" << 443 << "ornek.com:8080" << false;
        QTest::newRow("host:* her port") << "ornek.com" << 8443 << "ornek.com:*" << true;

        QTest::newRow("girişte şema atılır") << "ornek.com" << 443 << "https://ornek.com" << true;
        QTest::newRow("boş parçalar ve boşluk") << "ornek.com" << 443 << " ; ;ornek.com ; " << true;
        QTest::newRow("yalnız *") << "x.y.z" << 443 << "*" << true;
        QTest::newRow("* boşu da tutar") << "ac" << 80 << "a*c" << true;
        // A star may match nothing or several characters: abxbc fits when the first star takes
        // nothing and the second takes xb. In ab no c is left, so the next row fails.
        QTest::newRow("çok yıldız") << "abxbc" << 80 << "a*b*c" << true;
        QTest::newRow("çok yıldız tutmaz") << "ab" << 80 << "a*b*c" << false;
        // Dot and question mark have no special meaning here. An entry copied unescaped into a
        // regular expression would accept abc.
        QTest::newRow("nokta harfi yalnız noktadır") << "abc" << 80 << "a.c" << false;
        QTest::newRow("? harfi yalnız kendisidir") << "abc" << 80 << "a?c" << false;
        QTest::newRow("tam metin gerekir") << "api.ornek.com.tr" << 443 << "*.ornek.com" << false;
    }
    void atlama() {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, istisna);
        QFETCH(bool, atlanir);
        QCOMPARE(vekilAtlanirMi(host, port, istisna), atlanir);
    }

    // The expected text names the proxy first and DIRECT as second choice. DIRECT alone results
    // when the proxy is off, the list is blank or unusable, no entry fits the scheme, or the
    // address is bypassed.
    void secim_data() {
        QTest::addColumn<bool>("etkin");
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<QString>("istisna");
        QTest::addColumn<QUrl>("adres");
        QTest::addColumn<QString>("beklenen");

        const QUrl api(QStringLiteral("https://api.ornek.com/api/mobile/auth/me"));
        const QString vekil = QStringLiteral("PROXY v:3128; DIRECT");
        QTest::newRow("kapalı") << false << "v:3128"
                                << "" << api << "DIRECT";
        QTest::newRow("açık ama boş liste") << true << "   "
                                            << "" << api << "DIRECT";
        QTest::newRow("vekil") << true << "v:3128"
                               << "" << api << vekil;
        QTest::newRow("istisna") << true << "v:3128"
                                 << "*.ornek.com" << api << "DIRECT";
        QTest::newRow("loopback") << true << "v:3128"
                                  << "" << QUrl(QStringLiteral("http://127.0.0.1:8080/x")) << "DIRECT";
        // The address names no port, so 443 follows from the scheme and the exception matches. The
        // next row has the same host over http, which means port 80, so the :443 exception misses
        // and the proxy is used.
        QTest::newRow("https varsayılan port 443") << true << "v:3128"
                                                   << "api.ornek.com:443" << api << "DIRECT";
        QTest::newRow("http varsayılan port 80")
            << true << "v:3128"
            << "api.ornek.com:443" << QUrl(QStringLiteral("http://api.ornek.com/")) << vekil;
        QTest::newRow("açık port") << true << "v:3128"
                                   << "api.ornek.com:8443"
                                   << QUrl(QStringLiteral("https://api.ornek.com:8443/")) << "DIRECT";
        QTest::newRow("şemaya vekil yok") << true << "https=v:3128"
                                          << "" << QUrl(QStringLiteral("http://api.ornek.com/")) << "DIRECT";
        QTest::newRow("wss https vekilini kullanır")
            << true << "http=a:1;https=b:2"
            << "" << QUrl(QStringLiteral("wss://api.ornek.com/")) << "PROXY b:2; DIRECT";
        QTest::newRow("kullanılamaz hedef") << true << "v:abc"
                                            << "" << api << "DIRECT";
        QTest::newRow("IPv6 host istisnası")
            << true << "v:3128"
            << "fe80::1" << QUrl(QStringLiteral("http://[fe80::1]/")) << "DIRECT";
    }
    void secim() {
        QFETCH(bool, etkin);
        QFETCH(QString, sunucu);
        QFETCH(QString, istisna);
        QFETCH(QUrl, adres);
        QFETCH(QString, beklenen);
        const VekilAyari a = ayar(sunucu, istisna, etkin);
        // The free function and the method are given the same settings and address and must agree.
        QCOMPARE(vekilSec(adres, a), beklenen);
        QCOMPARE(a.proxySec(adres), beklenen);
    }

    // Rows give the environment as name=value texts. Equal http and https values collapse into one
    // entry without a key; otherwise each value gets its key, so a lone https variable does not
    // also send http requests to the proxy.
    void ortamdan_data() {
        QTest::addColumn<QStringList>("degiskenler");
        QTest::addColumn<bool>("etkin");
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<QString>("istisna");

        QTest::newRow("hiçbiri") << QStringList{} << false << ""
                                 << "";
        // no_proxy alone does not switch the proxy on, yet its exceptions are still read.
        QTest::newRow("yalnız no_proxy") << QStringList{"no_proxy=ornek.com"} << false << ""
                                         << "ornek.com;*.ornek.com";
        QTest::newRow("ikisi aynı") << QStringList{"http_proxy=http://v:3128", "https_proxy=http://v:3128"}
                                    << true << "http://v:3128"
                                    << "";
        QTest::newRow("yalnız https") << QStringList{"HTTPS_PROXY=v:8080"} << true << "https=v:8080"
                                      << "";
        QTest::newRow("yalnız http") << QStringList{"http_proxy=v:8080"} << true << "http=v:8080"
                                     << "";
        QTest::newRow("ikisi farklı")
            << QStringList{"http_proxy=a:1", "https_proxy=b:2"} << true << "http=a:1;https=b:2"
            << "";
        QTest::newRow("küçük harf kazanır")
            << QStringList{"https_proxy=k:1", "HTTPS_PROXY=b:2"} << true << "https=k:1"
            << "";
        QTest::newRow("boş küçük harf büyüğe bırakır")
            << QStringList{"https_proxy=  ", "HTTPS_PROXY=b:2"} << true << "https=b:2"
            << "";
        // User name and password are removed from both values. What remains is equal, so it
        // collapses into one entry.
        QTest::newRow("kimlik bilgisi atılır")
            << QStringList{"http_proxy=http://ad:gizli@v:3128/", "https_proxy=http://ad:gizli@v:3128/"}
            << true << "http://v:3128/"
            << "";
        // The cut is at the last @ before the path: the password p@ss contains one itself, and v:1
        // remains. In the next row the @ comes after the slash, so it is left alone.
        QTest::newRow("şemasız kimlik bilgisi")
            << QStringList{"https_proxy=ad:p@ss@v:1"} << true << "https=v:1"
            << "";
        QTest::newRow("yoldaki @ kalır")
            << QStringList{"https_proxy=http://v:1/a@b"} << true << "https=http://v:1/a@b"
            << "";
        // A plain name becomes two entries, itself and its *. form, so that subdomains are
        // covered. A leading dot yields the wildcard form alone, entries starting with * stay as
        // they are, and the empty piece between two commas vanishes. The order of the input is
        // kept.
        QTest::newRow("no_proxy biçimleri")
            << QStringList{"https_proxy=v:1", "NO_PROXY=ornek.com, .yerel,*.test  10.0.0.1:8080,,*"} << true
            << "https=v:1"
            << "ornek.com;*.ornek.com;*.yerel;*.test;10.0.0.1:8080;*.10.0.0.1:8080;*";
        QTest::newRow("no_proxy noktalı virgül ve sekme")
            << QStringList{"https_proxy=v:1", "no_proxy=;a.com;\tb.com\r\n"} << true << "https=v:1"
            << "a.com;*.a.com;b.com;*.b.com";
    }
    void ortamdan() {
        QFETCH(QStringList, degiskenler);
        QFETCH(bool, etkin);
        QFETCH(QString, sunucu);
        QFETCH(QString, istisna);
        const VekilAyari a = VekilAyari::ortamdan(ortam(degiskenler));
        QCOMPARE(a.etkin, etkin);
        QCOMPARE(a.sunucu, sunucu);
        QCOMPARE(a.istisna, istisna);
        // The environment yields no PAC address, so being enabled and having a manual proxy
        // coincide in these rows.
        QCOMPARE(a.pacAdresi, QString());
        QCOMPARE(a.elleVekilVar(), etkin);
    }

    // What no_proxy means to other tools holds for the request too.
    void noProxyAlanVeAltAlanlari() {
        // Joins two steps tested apart above: reading no_proxy and choosing by URL. ornek.com
        // covers itself and its subdomains, while .yerel covers a.yerel but not yerel itself,
        // which therefore goes to the proxy.
        const VekilAyari a = VekilAyari::ortamdan(
            ortam({QStringLiteral("https_proxy=v:1"), QStringLiteral("no_proxy=ornek.com,.yerel")}));
        QCOMPARE(a.proxySec(QUrl(QStringLiteral("https://ornek.com/"))), QStringLiteral("DIRECT"));
        QCOMPARE(a.proxySec(QUrl(QStringLiteral("https://api.ornek.com/"))), QStringLiteral("DIRECT"));
        QCOMPARE(a.proxySec(QUrl(QStringLiteral("https://kotuornek.com/"))),
                 QStringLiteral("PROXY v:1; DIRECT"));
        QCOMPARE(a.proxySec(QUrl(QStringLiteral("https://a.yerel/"))), QStringLiteral("DIRECT"));
        QCOMPARE(a.proxySec(QUrl(QStringLiteral("https://yerel/"))), QStringLiteral("PROXY v:1; DIRECT"));
    }

    // The entries keep the order of the text, proxy before direct. Brackets around an IPv6 address
    // serve the text form alone; QNetworkProxy receives the bare address.
    void secimdenVekiller() {
        const QList<QNetworkProxy> iki =
            VekilHttpKurali::secimdenVekiller(QStringLiteral("PROXY v:3128; DIRECT"));
        QCOMPARE(iki.size(), 2);
        QCOMPARE(iki[0].type(), QNetworkProxy::HttpProxy);
        QCOMPARE(iki[0].hostName(), QStringLiteral("v"));
        QCOMPARE(iki[0].port(), quint16(3128));
        QCOMPARE(iki[1].type(), QNetworkProxy::NoProxy);

        const QList<QNetworkProxy> v6 =
            VekilHttpKurali::secimdenVekiller(QStringLiteral("PROXY [fe80::1]:8080; DIRECT"));
        QCOMPARE(v6.first().hostName(), QStringLiteral("fe80::1"));
        QCOMPARE(v6.first().port(), quint16(8080));

        const QList<QNetworkProxy> dogrudan = VekilHttpKurali::secimdenVekiller(QStringLiteral("DIRECT"));
        QCOMPARE(dogrudan.size(), 1);
        QCOMPARE(dogrudan.first().type(), QNetworkProxy::NoProxy);

        // Raw sockets are not HTTP clients: they always connect directly.
        VekilHttpKurali kural(ayar(QStringLiteral("v:3128")));
        // A query built from host and port is a TCP socket query; one built from a QUrl, as below,
        // is a URL request. Settings and host are the same, but the socket gets no proxy.
        const QList<QNetworkProxy> soket =
            kural.queryProxy(QNetworkProxyQuery(QStringLiteral("api.ornek.com"), 443));
        QCOMPARE(soket.size(), 1);
        QCOMPARE(soket.first().type(), QNetworkProxy::NoProxy);
        const QList<QNetworkProxy> istek =
            kural.queryProxy(QNetworkProxyQuery(QUrl(QStringLiteral("https://api.ornek.com/"))));
        QCOMPARE(istek.first().type(), QNetworkProxy::HttpProxy);
    }

    // Settings are read but no rule is installed: okunan holds a value while uygulandi stays
    // false, and Qt answers the query with a direct connection. The has_value check comes before
    // the dereference because QVERIFY leaves the test when it fails.
    void vekilYoksaKuralKurulmaz() {
        qputenv("no_proxy", "ornek.com");
        VekilSunucu::uygula();
        QVERIFY(!VekilSunucu::uygulandi());
        QVERIFY(VekilSunucu::okunan().has_value());
        QVERIFY(!VekilSunucu::okunan()->elleVekilVar());
        QCOMPARE(QNetworkProxyFactory::proxyForQuery(
                     QNetworkProxyQuery(QUrl(QStringLiteral("https://api.ornek.com/"))))
                     .first()
                     .type(),
                 QNetworkProxy::NoProxy);
    }

    // End to end through Qt's network stack: a scripted server on 127.0.0.1 plays the proxy
    // (it sees the absolute-form request line of a proxied request) and another one the origin.
    void isteklerKuralaUyar() {
        BetikliSunucu vekil;
        BetikliSunucu hedef;
        QVERIFY(vekil.dinliyor() && hedef.dinliyor());
        // Both servers answer the same path with different bodies, so the body tells which of them
        // was reached.
        vekil.yanitla("GET", QStringLiteral("/deneme"), 200, "vekilden", {{"Content-Type", "text/plain"}});
        hedef.yanitla("GET", QStringLiteral("/deneme"), 200, "hedeften", {{"Content-Type", "text/plain"}});

        qputenv("http_proxy", QStringLiteral("http://127.0.0.1:%1/").arg(vekil.port()).toUtf8());
        qputenv("no_proxy", "atla.ornek.test");
        // Has to be registered before uygula runs, since it applies to messages still to come. The
        // test also fails if the message does not appear.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral("^\\[vekil\\] Windows vekili uygulandı: ")));
        VekilSunucu::uygula();
        QVERIFY(VekilSunucu::uygulandi());

        QNetworkAccessManager istemci;
        // Waits until the reply finishes or ten seconds pass, then hands back its error code and
        // body. The spy can be connected after get because the signal arrives once the event loop
        // runs, inside wait.
        auto al = [&istemci](const QUrl &adres) {
            QNetworkReply *yanit = istemci.get(QNetworkRequest(adres));
            QSignalSpy bitti(yanit, &QNetworkReply::finished);
            if (!bitti.wait(10000))
                qWarning() << "yanıt gelmedi:" << adres;
            // deleteLater merely schedules the deletion for a later turn of the event loop, so the
            // reply can still be read on the next line.
            yanit->deleteLater();
            return std::pair{yanit->error(), yanit->readAll()};
        };

        // A name nobody can resolve: only the proxy can answer it.
        const auto [hata1, govde1] = al(QUrl(QStringLiteral("http://uzak.ornek.test/deneme")));
        QCOMPARE(hata1, QNetworkReply::NoError);
        QCOMPARE(govde1, QByteArray("vekilden"));
        QCOMPARE(vekil.istekSayisi(), 1);
        QCOMPARE(vekil.sonIstek().baslik("Host"), QByteArray("uzak.ornek.test"));

        // Bypassed: the request goes straight to a name that does not resolve, and fails.
        const auto [hata2, govde2] = al(QUrl(QStringLiteral("http://atla.ornek.test/deneme")));
        QVERIFY(hata2 != QNetworkReply::NoError);
        // The unchanged count shows that the failed request did not go to the proxy, which the
        // error alone would not prove.
        QCOMPARE(vekil.istekSayisi(), 1);

        // Loopback never goes through the proxy.
        const auto [hata3, govde3] = al(hedef.url(QStringLiteral("/deneme")));
        QCOMPARE(hata3, QNetworkReply::NoError);
        QCOMPARE(govde3, QByteArray("hedeften"));
        QCOMPARE(vekil.istekSayisi(), 1);
        QCOMPARE(hedef.istekSayisi(), 1);

        // A second run without a proxy takes the rule away again.
        qunsetenv("http_proxy");
        VekilSunucu::uygula();
        QVERIFY(!VekilSunucu::uygulandi());
        // A new manager holds no connection left open by istemci, so the request cannot reach the
        // proxy over an old one.
        QNetworkAccessManager sonraki;
        QNetworkReply *yanit =
            sonraki.get(QNetworkRequest(QUrl(QStringLiteral("http://uzak.ornek.test/deneme"))));
        QSignalSpy bitti(yanit, &QNetworkReply::finished);
        QVERIFY(bitti.wait(10000));
        QVERIFY(yanit->error() != QNetworkReply::NoError);
        QCOMPARE(vekil.istekSayisi(), 1);
        // The reply is a child of sonraki, which deletes it as well if a check above returns
        // early.
        delete yanit;
    }
};

} // namespace tst_vekil

#include "tests/destek/test_kaydi.h"
// moc writes its code for this class into tst_vekil.moc, which is included below the class because
// it needs the full definition.
QTEST_GUILESS_MAIN(tst_vekil::TstVekil)
#include "tst_vekil.moc"
