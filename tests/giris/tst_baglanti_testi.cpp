/*
 * Runs the connection test against a scripted prober and compares step states, details, notes,
 * suggestions and the finished report with exact texts. A test that needs a run first sets fields
 * of a SahteYoklayici, then starts a BaglantiTesti over it, waits for its coroutine and reads the
 * results. That order matters, because a probe copies its answer as it begins and a field set
 * later goes unseen. Nothing is shared between tests except constants: each builds its own prober,
 * whose defaults describe a healthy server, and changes just what its case is about. The two text
 * helpers, kisaHata and httpTarihiCoz, are called directly.
 */
#include "app/giris/baglanti_testi.h"
#include "tests/destek/bekle.h"
#include "tests/giris/sahte_yoklayici.h"

#include <QRegularExpression>
#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

// QTest columns pass their values through Qt's meta-type system, which has to know these types.
// The macro specializes a Qt template, so it stands outside every namespace and names the types in
// full.
Q_DECLARE_METATYPE(tarvix::AdimDurumu)
Q_DECLARE_METATYPE(tarvix::CihazBilgisi)
Q_DECLARE_METATYPE(std::optional<tarvix::VekilAyari>)
Q_DECLARE_METATYPE(std::optional<tarvix::TcpHataTuru>)

namespace tst_baglanti_testi {

namespace {

// Sets the fields by name, so the order of the struct's members does not matter here. The last two
// arguments are both strings: a row with just a PAC address has to pass an empty exception list
// before it, or the address lands in istisna.
VekilAyari vekilAyariYap(bool etkin, const QString &sunucu, const QString &istisna = {},
                         const QString &pac = {}) {
    VekilAyari ayar;
    ayar.etkin = etkin;
    ayar.sunucu = sunucu;
    ayar.istisna = istisna;
    ayar.pacAdresi = pac;
    return ayar;
}

// The host is the same as uretimHost in ayarlar(), which is what makes the expected address apply.
// The expected texts below repeat this host, its default port 443 and the path with /auth/me
// appended, so a change here reaches all of them.
const QUrl kTaban(QStringLiteral("https://api.ornek.test/api/mobile"));

BaglantiTestiAyarlari ayarlar() {
    return {.uretimHost = QStringLiteral("api.ornek.test"),
            .uretimAdresi = QStringLiteral("10.0.0.5"),
            .beklenenYayinci = QStringLiteral("Let's Encrypt")};
}

// Keeps the prober and the test alive together. References taken from calistir() point into this
// object, so it has to outlive them, and a second calistir() replaces the test and leaves earlier
// references dangling.
struct Calisma {
    std::shared_ptr<SahteYoklayici> yoklayici = std::make_shared<SahteYoklayici>();
    // Null until calistir() is called, which leaves time to script the prober first.
    std::unique_ptr<BaglantiTesti> test;

    // Builds the test, blocks until its run is over and returns it for reading. Without an
    // argument the steps keep their default time limits; the time-out tests pass short ones.
    BaglantiTesti &calistir(BaglantiTesti::Sureler sureler = {}) {
        test = std::make_unique<BaglantiTesti>(yoklayici, kTaban, ayarlar(), sureler);
        bekle(test->calistir(), 15000);
        return *test;
    }
};

// The report without the measured durations, which differ from run to run.
QString suresiz(const QString &rapor) {
    static const QRegularExpression sure(QStringLiteral("  \\(\\d+ ms\\)$"),
                                         QRegularExpression::MultilineOption);
    return QString(rapor).remove(sure);
}

// One value for each situation that ozetVeOneriler checks. A new one needs a case in kur() and a
// row in ozetVeOneriler_data(); without the case the prober stays healthy and the row tests a
// clean run.
enum class Senaryo {
    temiz,
    dnsYok,
    dnsYokVekilUygulanmis,
    tcpKapali,
    tcpReddedildi,
    depoYalnizBellekte,
    tlsHatasi,
    depoHatasiSunucuVar,
    depoHatasiSunucuYok,
    baskaAdres,
    saat301Ileri,
    saat300,
    guncellemeGerekli,
    hepsiBirden,
};

// Turns a scenario into prober fields. It touches just the fields the scenario needs and resets
// none, so it expects a fresh prober and has to be called before the run.
void kur(SahteYoklayici &y, Senaryo s) {
    // Writes a Date header that lies the given seconds before the prober's clock. With the clock
    // at 12:00:00 UTC, 301 gives "Tue, 10 Mar 2026 11:54:59 GMT", so the computer seems 301
    // seconds ahead; a negative number puts it behind. The C locale keeps day and month names
    // English on any machine.
    const auto tarihBasligi = [&y](int saniye) {
        return QLocale::c().toString(y.saat.toUTC().addSecs(-saniye),
                                     QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    };
    switch (s) {
    case Senaryo::temiz:
        break;
    // The HTTPS probe has to be failed as well: it does not go through dnsCoz, so it would
    // otherwise answer 401 although the name cannot be resolved.
    case Senaryo::dnsYok:
        y.dnsD.hata = QStringLiteral("Host not found");
        y.httpsD.hata = QStringLiteral("Host not found");
        break;
    // HTTPS stays healthy here, as when an applied proxy resolves the name itself. The DNS step
    // still fails, but the expected list holds no advice to check the network.
    case Senaryo::dnsYokVekilUygulanmis:
        y.dnsD.hata = QStringLiteral("Host not found");
        y.vekil = vekilAyariYap(true, QStringLiteral("vekil.firma:3128"));
        y.uygulandi = true;
        break;
    // Without tcpTuru the prober throws a plain runtime_error, so the step learns nothing about
    // the kind of failure, even though the text says "refused".
    case Senaryo::tcpKapali:
        y.tcpD.hata = QStringLiteral("Connection refused");
        y.httpsD.hata = QStringLiteral("Connection refused");
        break;
    // Same text as in the case before, but with tcpTuru set the prober throws TcpBaglantiHatasi.
    // The kind, not the wording, turns the firewall advice into the advice about a closed server.
    case Senaryo::tcpReddedildi:
        y.tcpD.hata = QStringLiteral("Connection refused");
        y.tcpTuru = TcpHataTuru::reddedildi;
        y.httpsD.hata = QStringLiteral("Connection refused");
        break;
    case Senaryo::depoYalnizBellekte:
        y.saklama = KorumaliSaklama::yalnizBellek;
        break;
    // The error goes into the result and not into tlsD.hata, which would throw. This way the step
    // gets both the error and the certificate that was presented.
    case Senaryo::tlsHatasi:
        y.tls.hata = QStringLiteral("The certificate is self-signed, and untrusted");
        y.httpsD.hata = QStringLiteral("SSL handshake failed");
        break;
    case Senaryo::depoHatasiSunucuVar:
        y.depoD.hata = QStringLiteral("anahtar zinciri kilitli");
        break;
    // DNS, TCP and TLS still succeed; just the request itself fails. That is enough for the
    // store's suggestion to change from "server reachable" to "sign-in stops before a request is
    // sent".
    case Senaryo::depoHatasiSunucuYok:
        y.depoD.hata = QStringLiteral("anahtar zinciri kilitli");
        y.httpsD.hata = QStringLiteral("Connection closed");
        break;
    // Differs from the expected 10.0.0.5. The name does resolve, so the DNS step warns and does
    // not fail.
    case Senaryo::baskaAdres:
        y.adresler = {QStringLiteral("192.168.1.9")};
        break;
    case Senaryo::saat301Ileri:
        y.https.tarih = tarihBasligi(301);
        break;
    // The last difference that still counts as normal; saat301Ileri is one second past it.
    // Together they pin the limit from both sides.
    case Senaryo::saat300:
        y.https.tarih = tarihBasligi(300);
        break;
    case Senaryo::guncellemeGerekli:
        y.https = {426, QStringLiteral("application/json"), QStringLiteral("{\"success\":false}"),
                   std::nullopt};
        break;
    // Three findings from three different steps, to fix the order of the suggestions: store, then
    // address, then clock. The -4000 puts the server's date at 13:06:40 against the prober's
    // 12:00:00, so the clock is too far off in the other direction than in saat301Ileri.
    case Senaryo::hepsiBirden:
        y.depoD.hata = QStringLiteral("anahtar zinciri kilitli");
        y.adresler = {QStringLiteral("192.168.1.9")};
        y.https.tarih = tarihBasligi(-4000);
        break;
    }
}

// These texts are compared whole with what the test returns, so a change of wording there has to
// be repeated here. This one is also spelled out again at the end of the report in
// raporTamCalisma.
const QString kTemizOneri = QStringLiteral(
    "Bu bilgisayardan sunucuya erişim sorunsuz. Giriş yine başarısızsa bu raporu destek ekibine iletin.");
const QString kDnsOneri =
    QStringLiteral("İnternet ya da DNS erişimi yok görünüyor; ağ bağlantısını kontrol edin.");
// Holds for port 443 alone; the row of tcpHatasi_data with port 8443 writes its own text.
const QString kDuvarOneri = QStringLiteral("Güvenlik duvarı uygulamanın 443 numaralı bağlantı noktasına "
                                           "çıkışını engelliyor olabilir: Tarvix için izin verin.");
// Carries the host and port of kTaban. Rows with another base address need their own copy, as
// kapali in tcpHatasi_data.
const QString kKapaliSunucuOneri =
    QStringLiteral("Sunucu şu an bağlantı kabul etmiyor (api.ornek.test:443): kapalı ya da bakımda olabilir. "
                   "Biraz sonra tekrar deneyin; sürerse destek ekibine bildirin.");
const QString kTlsOneri = QStringLiteral(
    "Güvenli bağlantı kurulamıyor: antivirüsün HTTPS/SSL taramasını bu uygulama için kapatmayı deneyin.");
const QString kDepoSunucuVar =
    QStringLiteral("Sunucuya erişim var; giriş bu bilgisayardaki cihaz deposu yüzünden başlayamıyor.");
const QString kDepoSunucuYok =
    QStringLiteral("Cihaz deposu çalışmıyor: giriş sunucuya istek gönderilmeden durur.");
const QString kHostsOneri = QStringLiteral(
    "api.ornek.test başka bir adrese çözülüyor: /etc/hosts dosyasını ve DNS ayarını kontrol edin.");
const QString kSaatOneri = QStringLiteral(
    "Bilgisayarın tarih/saatini otomatik ayarlayın (sistem ayarları › Tarih ve saat › otomatik / ağ saati).");

} // namespace

// Has no members, so its slots can run alone or in any order. QtTest calls a slot ending in _data
// before the slot of the same name and then runs that slot once for each row; if the names do not
// match, QFETCH finds no data.
class TstBaglantiTesti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ozetVeOneriler_data();
    void ozetVeOneriler();
    void dnsYokkenTcpVeTlsAtlanirHttpsYineCalisir();
    void httpsYaniti_data();
    void httpsYaniti();
    void saatFarki_data();
    void saatFarki();
    void tlsSertifikasi_data();
    void tlsSertifikasi();
    void zamanAsimi_data();
    void zamanAsimi();
    void depoZamanAsimi();
    void depoYalnizBellekteUyarir();
    void tcpHatasi_data();
    void tcpHatasi();
    void vekilAyari_data();
    void vekilAyari();
    void cihazBilgisi_data();
    void cihazBilgisi();
    void tekSatir_data();
    void tekSatir();
    void raporTamCalisma();
    void raporCalismadanOnce();
    void calismaSirasindaBildirir();
    void httpTarihi_data();
    void httpTarihi();
};

// The summary counts failed and warned steps and leaves out a part that is zero. Skipped steps
// count as neither. The suggestion for a clean run appears just when there is no error and no
// warning, so an empty list is a valid result for runs with findings that need no advice.
void TstBaglantiTesti::ozetVeOneriler_data() {
    QTest::addColumn<Senaryo>("senaryo");
    QTest::addColumn<QString>("ozet");
    QTest::addColumn<QStringList>("oneriler");
    QTest::newRow("temiz") << Senaryo::temiz << "Tüm adımlar başarılı." << QStringList{kTemizOneri};
    // The two errors are DNS and HTTPS. TCP and TLS are skipped, and the failed HTTPS request adds
    // no suggestion of its own.
    QTest::newRow("dns yok") << Senaryo::dnsYok << "2 hata" << QStringList{kDnsOneri};
    QTest::newRow("dns yok, vekil uygulanmış") << Senaryo::dnsYokVekilUygulanmis << "1 hata" << QStringList{};
    QTest::newRow("tcp kapalı") << Senaryo::tcpKapali << "2 hata" << QStringList{kDuvarOneri};
    QTest::newRow("tcp reddedildi") << Senaryo::tcpReddedildi << "2 hata" << QStringList{kKapaliSunucuOneri};
    QTest::newRow("depo yalnızca bellekte") << Senaryo::depoYalnizBellekte << "1 uyarı" << QStringList{};
    QTest::newRow("tls hatası") << Senaryo::tlsHatasi << "2 hata" << QStringList{kTlsOneri};
    QTest::newRow("depo, sunucu var")
        << Senaryo::depoHatasiSunucuVar << "1 hata" << QStringList{kDepoSunucuVar};
    // Two errors but one suggestion: the failed request is folded into the store's text.
    QTest::newRow("depo, sunucu yok")
        << Senaryo::depoHatasiSunucuYok << "2 hata" << QStringList{kDepoSunucuYok};
    QTest::newRow("başka adres") << Senaryo::baskaAdres << "1 uyarı" << QStringList{kHostsOneri};
    QTest::newRow("saat 301 sn") << Senaryo::saat301Ileri << "1 uyarı" << QStringList{kSaatOneri};
    QTest::newRow("saat 300 sn") << Senaryo::saat300 << "Tüm adımlar başarılı." << QStringList{kTemizOneri};
    // An answer asking for an update proves that the server was reached, so it warns without any
    // advice about the network.
    QTest::newRow("426") << Senaryo::guncellemeGerekli << "1 uyarı" << QStringList{};
    // The store is the error; the address and the clock are the warnings. HTTPS with a clock
    // warning still counts as a reachable server, hence kDepoSunucuVar.
    QTest::newRow("sıra") << Senaryo::hepsiBirden << "1 hata, 2 uyarı"
                          << QStringList{kDepoSunucuVar, kHostsOneri, kSaatOneri};
}

void TstBaglantiTesti::ozetVeOneriler() {
    QFETCH(Senaryo, senaryo);
    QFETCH(QString, ozet);
    QFETCH(QStringList, oneriler);
    Calisma c;
    kur(*c.yoklayici, senaryo);
    BaglantiTesti &t = c.calistir();
    QVERIFY(t.bitti());
    QCOMPARE(t.sonucOzeti(), ozet);
    QCOMPARE(t.oneriler(), oneriler);
    // After a run no step may be left waiting or running. The duration is required of skipped
    // steps too, which the rows with a failed DNS step show.
    for (const TestAdimi &a : t.adimlar()) {
        QVERIFY2(a.durum != AdimDurumu::bekliyor && a.durum != AdimDurumu::calisiyor, qPrintable(a.anahtar));
        QVERIFY(a.sure.has_value());
    }
}

// Follows one failure down the chain: TCP is skipped because of DNS, and TLS because of TCP, each
// naming the step right before it. HTTPS does not depend on that chain and is still tried.
void TstBaglantiTesti::dnsYokkenTcpVeTlsAtlanirHttpsYineCalisir() {
    Calisma c;
    kur(*c.yoklayici, Senaryo::dnsYok);
    BaglantiTesti &t = c.calistir();
    QCOMPARE(t.adim("dns").durum, AdimDurumu::hata);
    QCOMPARE(t.adim("dns").detay, "Ad çözümlenemedi: Host not found");
    QCOMPARE(t.adim("dns").notlar.size(), 1);
    QVERIFY(t.cozulenAdresler().isEmpty());
    QCOMPARE(t.adim("tcp").durum, AdimDurumu::atlandi);
    QCOMPARE(t.adim("tcp").detay, "DNS çözülemediği için atlandı");
    QCOMPARE(t.adim("tls").durum, AdimDurumu::atlandi);
    QCOMPARE(t.adim("tls").detay, "TCP bağlantısı kurulamadığı için atlandı");
    // The prober counts at the start of httpsGet, before its scripted failure, so a failed request
    // is counted as well. Exactly one also means that the step does not retry.
    QCOMPARE(c.yoklayici->httpsIstekSayisi, 1);
    QCOMPARE(t.adim("https").detay, "İstek başarısız: Host not found");
    // The address is the base with /auth/me appended, and the route is the text vekilKarari
    // returns. Both notes are there even though no answer came, so there is no "Yanıt" note after
    // them.
    QCOMPARE(t.adim("https").notlar,
             (QStringList{"Adres: https://api.ornek.test/api/mobile/auth/me", "Yol: DIRECT"}));
}

// The verdict depends on status code and content type together: 401 is the healthy answer without
// a session, but just when it comes as JSON. A body is noted when the answer is not the expected
// one and the body holds more than white space.
void TstBaglantiTesti::httpsYaniti_data() {
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("govde");
    QTest::addColumn<AdimDurumu>("durum");
    QTest::addColumn<QString>("detay");
    QTest::addColumn<QStringList>("notlar"); // after "Adres" and "Yol"

    const QString json = QStringLiteral("application/json; charset=utf-8");
    // 6 + 300 + 7 = 313 characters, longer than the body note may be, so the row that uses it has
    // to see the text cut.
    const QString sayfa = QStringLiteral("<html>") + QString(300, u'x') + QStringLiteral("</html>");
    // Begins with a closing bracket because the rows put it right after "(HTTP 401" or "(HTTP
    // 502".
    const QString gecit =
        QStringLiteral("): araya bir ağ geçidi / vekil / güvenlik duvarı sayfası giriyor olabilir");
    QTest::newRow("401 json") << 401 << json << "{}" << AdimDurumu::basarili
                              << "API erişilebilir (oturumsuz 401 — beklenen yanıt)"
                              << QStringList{"Yanıt: HTTP 401 (" + json + ")"};
    // The same code as the row before, but an HTML page means that something other than the API
    // answered. The body is cut to 159 characters and an ellipsis, 160 in all.
    QTest::newRow("401 html") << 401 << "text/html" << sayfa << AdimDurumu::hata
                              << "Beklenmeyen yanıt (HTTP 401" + gecit
                              << QStringList{"Yanıt: HTTP 401 (text/html)",
                                             "Gövde: " + sayfa.left(159) + QStringLiteral("…")};
    // Has its own text, although the content type is HTML, and no body note because the body is
    // empty.
    QTest::newRow("407") << 407 << "text/html"
                         << "" << AdimDurumu::hata << "Vekil sunucu kimlik doğrulaması istiyor (HTTP 407)"
                         << QStringList{"Yanıt: HTTP 407 (text/html)"};
    QTest::newRow("426") << 426 << json << "{\"success\":false}" << AdimDurumu::uyari
                         << "Sunucuya ulaşıldı; uygulama güncellemesi gerekli (HTTP 426)"
                         << QStringList{"Yanıt: HTTP 426 (" + json + ")", "Gövde: {\"success\":false}"};
    // The type is recognised whatever its letter case but shown as it was received. The body is
    // white space alone, so it gives no note.
    QTest::newRow("200 json") << 200 << "Application/JSON"
                              << "  \n " << AdimDurumu::uyari
                              << "Sunucuya ulaşıldı; beklenmeyen yanıt (HTTP 200)"
                              << QStringList{"Yanıt: HTTP 200 (Application/JSON)"};
    // With no content type the brackets after the code are left out, and the answer is treated
    // like a foreign page. The line feed and spaces in the body shrink to a single space.
    QTest::newRow("tür yok") << 502 << ""
                             << "Bad\n  gateway" << AdimDurumu::hata << "Beklenmeyen yanıt (HTTP 502" + gecit
                             << QStringList{"Yanıt: HTTP 502", "Gövde: Bad gateway"};
}

void TstBaglantiTesti::httpsYaniti() {
    QFETCH(int, kod);
    QFETCH(QString, tur);
    QFETCH(QString, govde);
    QFETCH(AdimDurumu, durum);
    QFETCH(QString, detay);
    QFETCH(QStringList, notlar);
    Calisma c;
    // The empty date leaves out the clock note; otherwise it would follow the notes that the rows
    // list.
    c.yoklayici->https = {kod, tur, govde, std::nullopt};
    const TestAdimi &a = c.calistir().adim("https");
    QCOMPARE(a.durum, durum);
    QCOMPARE(a.detay, detay);
    QCOMPARE(a.notlar.mid(2), notlar);
    // "Gövde: " is 7 characters long and the text after it may have 160, the ellipsis included.
    // Notes of other kinds are let through.
    for (const QString &n : a.notlar)
        QVERIFY(!n.startsWith(QLatin1String("Gövde: ")) || n.size() <= 7 + 160);
}

// The sign says who is ahead: positive when this computer is, negative when the server is. Up to
// 300 seconds either way is normal. The rows also go through the three date forms that HTTP
// allows.
void TstBaglantiTesti::saatFarki_data() {
    QTest::addColumn<int>("ileriSn"); // this computer ahead of the server by
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<AdimDurumu>("durum");
    QTest::addColumn<QString>("not_");
    const QString rfc1123 = QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    QTest::newRow("aynı") << 0 << rfc1123 << AdimDurumu::basarili << "Saat farkı: 0 sn (normal)";
    // The note shows the size of the difference without its sign; the sign survives in
    // saatFarki().
    QTest::newRow("300 geri") << -300 << rfc1123 << AdimDurumu::basarili << "Saat farkı: 300 sn (normal)";
    // 301 seconds are 5 minutes and 1 second; the note drops the second.
    QTest::newRow("301 ileri") << 301 << rfc1123 << AdimDurumu::uyari
                               << "Bilgisayar saati sunucudan 5 dk ileride: tarih/saat ayarını \"otomatik\" "
                                  "yapın (TLS ve oturum sorunlarına yol açar).";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as "1 sa 2 dk". This form has a
    // two-digit year, so "26" has to be read as 2026 for the difference to come out.
    QTest::newRow("saatler geri, rfc 850")
        << -3725 << QStringLiteral("dddd, dd-MMM-yy HH:mm:ss 'GMT'") << AdimDurumu::uyari
        << "Bilgisayar saati sunucudan 1 sa 2 dk geride: tarih/saat ayarını "
           "\"otomatik\" yapın (TLS ve oturum sorunlarına yol açar).";
    // This form names no time zone. It has to be read as UTC, or the difference would be off by
    // the machine's own offset.
    QTest::newRow("asctime") << 42 << QStringLiteral("ddd MMM  d HH:mm:ss yyyy") << AdimDurumu::basarili
                             << "Saat farkı: 42 sn (normal)";
    // The quotes make the whole format literal text, so the header is no date at all and the 9999
    // has no effect. A date that cannot be read gives neither a note nor a warning.
    QTest::newRow("okunmaz") << 9999 << QStringLiteral("'dün öğlen'") << AdimDurumu::basarili << "";
}

void TstBaglantiTesti::saatFarki() {
    QFETCH(int, ileriSn);
    QFETCH(QString, bicim);
    QFETCH(AdimDurumu, durum);
    QFETCH(QString, not_);
    Calisma c;
    // The server's date is the prober's clock minus the lead, written in the row's format. Taking
    // it from the prober's clock, not the real one, keeps the differences exact however slowly the
    // test runs.
    c.yoklayici->https.tarih = QLocale::c().toString(c.yoklayici->saat.toUTC().addSecs(-ileriSn), bicim);
    BaglantiTesti &t = c.calistir();
    const TestAdimi &a = t.adim("https");
    QCOMPARE(a.durum, durum);
    if (not_.isEmpty()) {
        // Three notes are the address, the route and the answer; a fourth would be a clock note.
        QCOMPARE(a.notlar.size(), 3);
        QVERIFY(!t.saatFarki());
    } else {
        QCOMPARE(a.notlar.last(), not_);
        // Milliseconds with the sign kept: the row with -300 expects -300000.
        QVERIFY(t.saatFarki() == std::optional<std::chrono::milliseconds>(ileriSn * 1000ms));
    }
}

// A certificate passes three separate checks: the handshake's verdict, the issuer and the validity
// dates. A refused handshake is an error; an accepted one with a strange issuer or dates that do
// not fit the clock is a warning.
void TstBaglantiTesti::tlsSertifikasi_data() {
    QTest::addColumn<QString>("yayinci");
    QTest::addColumn<QString>("hata");
    QTest::addColumn<int>("bitisYili");
    QTest::addColumn<AdimDurumu>("durum");
    QTest::addColumn<QString>("detay");
    QTest::addColumn<QStringList>("ekNotlar"); // after subject, issuer and validity
    QTest::addColumn<bool>("saatOnerisi");

    const QString le = QStringLiteral("C=US, O=Let's Encrypt, CN=R11");
    const QString araci = QStringLiteral("CN=Antivirüs Web Kalkanı");
    const QString yayinciNotu = QStringLiteral("Yayıncı beklenenden (Let's Encrypt) farklı: araya giren bir "
                                               "yazılım/ağ (antivirüs HTTPS taraması, kurumsal "
                                               "HTTPS denetimi) olabilir.");
    // The %1 is filled in by the test, since the clock is shown in local time and so depends on
    // the machine.
    const QString saatNotu = QStringLiteral(
        "Bilgisayar saati (%1) sertifikanın geçerlilik aralığı dışında: tarih/saat yanlış olabilir.");
    QTest::newRow("doğrulandı") << le << "" << 2027 << AdimDurumu::basarili << "Sertifika doğrulandı"
                                << QStringList{} << false;
    // The system accepts the certificate, as it does when the interceptor's root is installed on
    // the computer. Just the issuer's name gives it away.
    QTest::newRow("güvenilen aracı") << araci << "" << 2027 << AdimDurumu::uyari << "Sertifika doğrulandı"
                                     << QStringList{yayinciNotu} << false;
    // Refused, but the certificate is still described and its issuer still remarked on. The line
    // feed inside the error text becomes a space.
    QTest::newRow("reddedilen aracı")
        << araci << "The issuer certificate\nof a locally looked up certificate" << 2027 << AdimDurumu::hata
        << "El sıkışma başarısız: The issuer certificate of a locally looked up certificate"
        << QStringList{yayinciNotu} << false;
    // Valid until 1 January 2026, while the prober's clock stands at 10 March 2026. This is the
    // one row that expects the suggestion about the clock.
    QTest::newRow("süresi geçmiş") << le << "" << 2026 << AdimDurumu::uyari << "Sertifika doğrulandı"
                                   << QStringList{saatNotu} << true;
}

void TstBaglantiTesti::tlsSertifikasi() {
    QFETCH(QString, yayinci);
    QFETCH(QString, hata);
    QFETCH(int, bitisYili);
    QFETCH(AdimDurumu, durum);
    QFETCH(QString, detay);
    QFETCH(QStringList, ekNotlar);
    QFETCH(bool, saatOnerisi);
    Calisma c;
    // A reference into the prober, so the changes below reach the handshake's answer. It is used
    // again after the run to build the expected validity note.
    SertifikaBilgisi &s = *c.yoklayici->tls.sertifika;
    s.yayinci = yayinci;
    s.bitis = QDateTime(QDate(bitisYili, 1, 1), QTime(0, 0), Qt::UTC);
    // Rows without an error leave the optional unset; assigning the empty text would give it a
    // value.
    if (!hata.isEmpty())
        c.yoklayici->tls.hata = hata;
    BaglantiTesti &t = c.calistir();
    const TestAdimi &a = t.adim("tls");
    QCOMPARE(a.durum, durum);
    QCOMPARE(a.detay, detay);
    const auto yerel = [](const QDateTime &z) {
        return z.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    };
    QCOMPARE(a.notlar.mid(0, 3), (QStringList{"Konu: CN=api.ornek.test", "Yayıncı: " + yayinci,
                                              "Geçerlilik: " + yerel(s.baslangic) + " – " + yerel(s.bitis)}));
    QStringList beklenen;
    // arg() is called just where there is a place to fill, because QString prints a warning when
    // its argument finds none.
    for (const QString &n : ekNotlar)
        beklenen << (n.contains("%1") ? n.arg(yerel(c.yoklayici->saat)) : n);
    QCOMPARE(a.notlar.mid(3), beklenen);
    QCOMPARE(t.oneriler().contains(kSaatOneri), saatOnerisi);
}

// Each row hangs one step past its limit. DNS, TCP and HTTPS put the time-out into their usual
// failure sentence, while TLS and the device step name the limit in seconds.
void TstBaglantiTesti::zamanAsimi_data() {
    QTest::addColumn<QString>("adim");
    QTest::addColumn<QString>("detay");
    QTest::newRow("dns") << "dns"
                         << "Ad çözümlenemedi: zaman aşımı";
    QTest::newRow("tcp") << "tcp"
                         << "Bağlanılamadı: zaman aşımı";
    QTest::newRow("tls") << "tls"
                         << "Zaman aşımı (1 sn)";
    QTest::newRow("https") << "https"
                           << "İstek başarısız: zaman aşımı";
    QTest::newRow("cihaz") << "cihaz"
                           << "Zaman aşımı (1 sn)";
}

void TstBaglantiTesti::zamanAsimi() {
    QFETCH(QString, adim);
    QFETCH(QString, detay);
    Calisma c;
    SahteYoklayici &y = *c.yoklayici;
    // A step name not listed here falls through to cihazD, so a new row also needs a branch;
    // otherwise it delays the wrong probe.
    Davranis *d = adim == "dns"     ? &y.dnsD
                  : adim == "tcp"   ? &y.tcpD
                  : adim == "tls"   ? &y.tlsD
                  : adim == "https" ? &y.httpsD
                                    : &y.cihazD;
    // Longer than both the 1000 ms limit and the 2500 ms checked below, so a run that waited for
    // the probe could not pass.
    d->gecikmeMs = 3000;
    // All six limits are equal, so their order plays no part and any step can be the one that
    // hangs.
    const AdimSureleri sureler{1000ms, 1000ms, 1000ms, 1000ms, 1000ms, 1000ms};
    QElapsedTimer sayac;
    sayac.start();
    BaglantiTesti &t = c.calistir(sureler);
    // One step uses up its 1000 ms and the others answer at once. Finishing under 2500 ms shows
    // that the step was given up and its probe not waited for.
    QVERIFY(sayac.elapsed() < 2500);
    QCOMPARE(t.adim(adim).durum, AdimDurumu::hata);
    QCOMPARE(t.adim(adim).detay, detay);
    QVERIFY(t.bitti());
    // The last step still runs and succeeds, so a time-out does not end the run.
    QCOMPARE(t.adim("surum").durum, AdimDurumu::basarili);
}

void TstBaglantiTesti::depoZamanAsimi() {
    Calisma c;
    c.yoklayici->depoD.gecikmeMs = 3000;
    AdimSureleri sureler;
    // 1400 ms appears as "1 sn" in the detail: the limit is told in whole seconds. The other steps
    // keep their default limits.
    sureler.depo = 1400ms;
    BaglantiTesti &t = c.calistir(sureler);
    const TestAdimi &a = t.adim("depo");
    QCOMPARE(a.durum, AdimDurumu::hata);
    QCOMPARE(a.detay, "Yanıt vermedi (1 sn)");
    QCOMPARE(a.notlar.size(), 1);
    QVERIFY(a.notlar.first().startsWith("Oturum anahtarı ve cihaz kimliği burada tutulur"));
}

// A store that works but has no keyring service behind it: sign-in goes on, nothing is kept.
void TstBaglantiTesti::depoYalnizBellekteUyarir() {
    Calisma c;
    kur(*c.yoklayici, Senaryo::depoYalnizBellekte);
    BaglantiTesti &t = c.calistir();
    const TestAdimi &a = t.adim("depo");
    QCOMPARE(a.durum, AdimDurumu::uyari);
    QCOMPARE(a.detay, "Anahtar zinciri hizmeti yok: oturum yalnızca bellekte tutuluyor");
    QCOMPARE(a.notlar.size(), 1);
    QVERIFY(a.notlar.first().contains("Secret Service"));
    QVERIFY(a.notlar.first().contains("Beni hatırla"));
    // The status label is filled up to seven characters, as TAMAM is in raporTamCalisma, so the
    // step numbers line up.
    QVERIFY(t.rapor().contains("[UYARI  ] 5. Cihaz deposu (güvenli depo) — Anahtar zinciri hizmeti yok"));
}

// The failure reaches the step in different ways: as a kind named by the system, or as silence
// until the step's own limit. The kind chooses the detail, the note and the suggestion, and all of
// them name the port in use. Local rows use plain http and port 8080 to show that 443 is not built
// into the texts.
void TstBaglantiTesti::tcpHatasi_data() {
    QTest::addColumn<QString>("taban");
    QTest::addColumn<int>("gecikme"); // past the step's 1 s limit: the attempt hangs
    QTest::addColumn<QString>("hata");
    QTest::addColumn<std::optional<TcpHataTuru>>("tur");
    QTest::addColumn<bool>("vekil");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("detay");
    QTest::addColumn<QString>("not_");
    QTest::addColumn<QString>("oneri");
    using Tur = std::optional<TcpHataTuru>;
    const QString taban = QStringLiteral("https://api.ornek.test/api/mobile");
    const QString yerel = QStringLiteral("http://127.0.0.1:8080/api/mobile");
    const QString kapali = QStringLiteral("Sunucu şu an bağlantı kabul etmiyor (127.0.0.1:8080): kapalı ya "
                                          "da bakımda olabilir. Biraz sonra tekrar "
                                          "deneyin; sürerse destek ekibine bildirin.");
    QTest::newRow("reddedildi, başka port")
        << yerel << 0 << "Connection refused" << Tur(TcpHataTuru::reddedildi) << false
        << "TCP bağlantısı (8080)"
        << "Sunucu yanıt vermiyor: 127.0.0.1:8080 bağlantıyı reddetti"
        << "Sunucu bilgisayarına ulaşıldı ama 8080 numaralı bağlantı noktasında yanıt veren bir hizmet yok: "
           "sunucu kapalı ya da yeniden başlıyor olabilir."
        << kapali;
    // No text and no kind: the probe just sleeps 3000 ms against a limit of 1000 ms, and the step
    // itself makes up the detail.
    QTest::newRow("adımın süresi doldu")
        << taban << 3000 << "" << Tur() << false << "TCP bağlantısı (443)"
        << "Bağlanılamadı: zaman aşımı"
        << "Bağlantı noktası 443 yanıtsız kalıyor: bu bilgisayardaki ya da ağdaki bir güvenlik duvarı "
           "bağlantıyı engelliyor olabilir."
        << kDuvarOneri;
    // The system reports the time-out at once, so its own words appear in the detail. The note is
    // the same as when the step's limit runs out, apart from the port.
    QTest::newRow("sistem zaman aşımı dedi")
        << "https://api.ornek.test:8443/api/mobile" << 0 << "Socket operation timed out"
        << Tur(TcpHataTuru::zamanAsimi) << false << "TCP bağlantısı (8443)"
        << "Bağlanılamadı: Socket operation timed out"
        << "Bağlantı noktası 8443 yanıtsız kalıyor: bu bilgisayardaki ya da ağdaki bir güvenlik duvarı "
           "bağlantıyı engelliyor olabilir."
        << "Güvenlik duvarı uygulamanın 8443 numaralı bağlantı noktasına çıkışını engelliyor olabilir: "
           "Tarvix "
           "için izin verin.";
    // Neither a refusal nor a time-out: the note names the network first and the firewall second,
    // and the suggestion stays the one about the firewall.
    QTest::newRow("ağ erişilemez")
        << taban << 0 << "Network unreachable" << Tur(TcpHataTuru::diger) << false << "TCP bağlantısı (443)"
        << "Bağlanılamadı: Network unreachable"
        << "Ağ bağlantısını ve güvenlik duvarını kontrol edin: 443 numaralı bağlantı noktasına çıkış "
           "engelleniyor olabilir."
        << kDuvarOneri;
    // An applied proxy changes the note alone. Detail and suggestion match the first row, since
    // here HTTPS fails as well.
    QTest::newRow("reddedildi, vekil uygulanmış")
        << yerel << 0 << "Connection refused" << Tur(TcpHataTuru::reddedildi) << true
        << "TCP bağlantısı (8080)"
        << "Sunucu yanıt vermiyor: 127.0.0.1:8080 bağlantıyı reddetti"
        << "Vekil sunucu tanımlı: doğrudan bağlantı kapalı olabilir; HTTPS adımı vekil üzerinden gider."
        << kapali;
}

// The step names the port in use and tells a server that refuses (it is down) from a port that
// stays silent (something drops the packets); only the latter is blamed on a firewall.
void TstBaglantiTesti::tcpHatasi() {
    QFETCH(QString, taban);
    QFETCH(int, gecikme);
    QFETCH(QString, hata);
    QFETCH(std::optional<TcpHataTuru>, tur);
    QFETCH(bool, vekil);
    QFETCH(QString, baslik);
    QFETCH(QString, detay);
    QFETCH(QString, not_);
    QFETCH(QString, oneri);
    // Built by hand instead of through Calisma, which is tied to kTaban, while these rows bring
    // their own base address.
    auto y = std::make_shared<SahteYoklayici>();
    y->tcpD = {gecikme, hata};
    y->tcpTuru = tur;
    y->httpsD.hata = QStringLiteral("Connection refused");
    if (vekil) {
        y->vekil = vekilAyariYap(true, QStringLiteral("vekil.firma:3128"));
        y->uygulandi = true;
    }
    AdimSureleri sureler;
    sureler.tcp = 1000ms;
    BaglantiTesti t(y, QUrl(taban), ayarlar(), sureler);
    // Checked before the run: the heading with the port comes from the address given to the
    // constructor, so the list of steps reads correctly from the start.
    QCOMPARE(t.adim("tcp").baslik, baslik);
    bekle(t.calistir(), 15000);
    const TestAdimi &a = t.adim("tcp");
    QCOMPARE(a.durum, AdimDurumu::hata);
    QCOMPARE(a.detay, detay);
    QCOMPARE(a.notlar, QStringList{not_});
    // Asks just that the suggestion is among those given and prints the whole list when it is not.
    QVERIFY2(t.oneriler().contains(oneri), qPrintable(t.oneriler().join(u'\n')));
    QVERIFY(t.rapor().contains(QStringLiteral("2. ") + baslik + QStringLiteral(" — ") + detay));
}

// Two sources are compared: the system's setting as it is now, and whether the program applied a
// proxy. The step warns when the setting cannot be read, is incomplete, differs from what is in
// use or needs a PAC script.
void TstBaglantiTesti::vekilAyari_data() {
    QTest::addColumn<std::optional<VekilAyari>>("ayar");
    QTest::addColumn<bool>("uygulandi");
    QTest::addColumn<AdimDurumu>("durum");
    QTest::addColumn<QString>("detay");
    QTest::addColumn<QStringList>("notlar");
    const VekilAyari elle = vekilAyariYap(true, QStringLiteral("vekil:3128"), QStringLiteral("*.yerel"));
    // An empty optional means that the setting could not be read. The next row holds a default
    // VekilAyari, which was read and says that there is no proxy; that one is a success.
    QTest::newRow("okunamadı") << std::optional<VekilAyari>() << false << AdimDurumu::uyari
                               << "Vekil ayarları okunamadı" << QStringList{};
    QTest::newRow("yok") << std::optional<VekilAyari>(VekilAyari{}) << false << AdimDurumu::basarili
                         << "Elle vekil yok (doğrudan bağlantı)" << QStringList{};
    QTest::newRow("kullanılıyor") << std::optional<VekilAyari>(elle) << true << AdimDurumu::basarili
                                  << "Elle vekil: vekil:3128 (uygulamada kullanılıyor)"
                                  << QStringList{"İstisnalar: *.yerel"};
    // The same setting as the row before, but not applied in the program. The note about a restart
    // follows the exceptions.
    QTest::newRow("sonradan açılmış")
        << std::optional<VekilAyari>(elle) << false << AdimDurumu::uyari << "Elle vekil: vekil:3128"
        << QStringList{"İstisnalar: *.yerel", "Vekil, uygulama açıldıktan sonra değişmiş: uygulamayı yeniden "
                                              "başlatın."};
    // A single space counts as an empty address.
    QTest::newRow("sunucu boş") << std::optional<VekilAyari>(vekilAyariYap(true, QStringLiteral(" ")))
                                << false << AdimDurumu::uyari << "Vekil açık ama sunucu adresi boş"
                                << QStringList{};
    // The manual proxy is off, so the detail reads as for a direct connection; the PAC address
    // alone raises the warning.
    QTest::newRow("pac") << std::optional<VekilAyari>(
                                vekilAyariYap(false, {}, {}, QStringLiteral("http://wpad/wpad.dat")))
                         << false << AdimDurumu::uyari << "Elle vekil yok (doğrudan bağlantı)"
                         << QStringList{
                                "Otomatik yapılandırma betiği (PAC) tanımlı: http://wpad/wpad.dat — uygulama "
                                "PAC değerlendirmez, bağlantıyı doğrudan dener."};
}

void TstBaglantiTesti::vekilAyari() {
    QFETCH(std::optional<VekilAyari>, ayar);
    QFETCH(bool, uygulandi);
    QFETCH(AdimDurumu, durum);
    QFETCH(QString, detay);
    QFETCH(QStringList, notlar);
    Calisma c;
    c.yoklayici->vekil = ayar;
    c.yoklayici->uygulandi = uygulandi;
    const TestAdimi &a = c.calistir().adim("vekil");
    QCOMPARE(a.durum, durum);
    QCOMPARE(a.detay, detay);
    QCOMPARE(a.notlar, notlar);
}

// The name becomes the detail, trimmed; the other two texts are joined into one note with " · ".
// Blank parts are dropped together with the separator, and with both blank there is no note. A
// missing name is replaced by a text, and the step still succeeds.
void TstBaglantiTesti::cihazBilgisi_data() {
    QTest::addColumn<CihazBilgisi>("bilgi");
    QTest::addColumn<QString>("detay");
    QTest::addColumn<QStringList>("notlar");
    QTest::newRow("tam") << CihazBilgisi{" kasa-1 ", "Debian 12", "12, çekirdek 6.1"} << "kasa-1"
                         << QStringList{"Debian 12 · 12, çekirdek 6.1"};
    QTest::newRow("ad boş") << CihazBilgisi{"  ", " ", "çekirdek 6.1"} << "(bilgisayar adı boş)"
                            << QStringList{"çekirdek 6.1"};
    QTest::newRow("yalnız ad") << CihazBilgisi{"kasa-1", "", ""} << "kasa-1" << QStringList{};
}

void TstBaglantiTesti::cihazBilgisi() {
    QFETCH(CihazBilgisi, bilgi);
    QFETCH(QString, detay);
    QFETCH(QStringList, notlar);
    Calisma c;
    c.yoklayici->cihaz = bilgi;
    const TestAdimi &a = c.calistir().adim("cihaz");
    QCOMPARE(a.durum, AdimDurumu::basarili);
    QCOMPARE(a.detay, detay);
    QCOMPARE(a.notlar, notlar);
}

// Runs of white space, line feeds included, become one space and the ends are trimmed. The result
// is at most 200 characters long.
void TstBaglantiTesti::tekSatir_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("boşluklar") << " bir\n\t iki  üç \r\n"
                               << "bir iki üç";
    QTest::newRow("200") << QString(200, u'a') << QString(200, u'a');
    // One character too many: 199 are kept and the ellipsis is the 200th.
    QTest::newRow("201") << QString(201, u'a') << QString(199, u'a') + QStringLiteral("…");
}

void TstBaglantiTesti::tekSatir() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    // The text travels inside an exception, as probe failures do. toStdString() writes UTF-8, so
    // the Turkish letters in the first row also check that it is read back as such.
    QCOMPARE(kisaHata(std::runtime_error(metin.toStdString())), beklenen);
}

// Pins the whole report of a clean run, from the header lines to the suggestions. The three dates
// are filled in as local time, so the test passes in any time zone.
void TstBaglantiTesti::raporTamCalisma() {
    Calisma c;
    BaglantiTesti &t = c.calistir();
    const QString zaman = c.yoklayici->saat.toLocalTime().toString("yyyy-MM-dd HH:mm:ss");
    const QString beklenen =
        QStringLiteral(
            "Tarvix Masaüstü — Bağlantı Testi\n"
            "Zaman    : %1 (yerel)\n"
            "Uygulama : 0.8.3\n"
            "Sistem   : Debian GNU/Linux 12 (linux 6.1.0)\n"
            "Sunucu   : https://api.ornek.test/api/mobile/auth/me\n"
            "\n"
            "[TAMAM  ] 1. DNS çözümleme — 10.0.0.5\n"
            "[TAMAM  ] 2. TCP bağlantısı (443) — api.ornek.test:443 bağlantısı kuruldu\n"
            "[TAMAM  ] 3. TLS el sıkışması — Sertifika doğrulandı\n"
            "           Konu: CN=api.ornek.test\n"
            "           Yayıncı: C=US, O=Let's Encrypt, CN=R11\n"
            "           Geçerlilik: %2 – %3\n"
            "[TAMAM  ] 4. HTTPS / API erişimi — API erişilebilir (oturumsuz 401 — beklenen yanıt)\n"
            "           Adres: https://api.ornek.test/api/mobile/auth/me\n"
            "           Yol: DIRECT\n"
            "           Yanıt: HTTP 401 (application/json)\n"
            "[TAMAM  ] 5. Cihaz deposu (güvenli depo) — Yazma / okuma / silme çalışıyor\n"
            "[TAMAM  ] 6. Cihaz bilgisi — kasa-1\n"
            "           Debian GNU/Linux 12 (bookworm) · 12, çekirdek 6.1.0\n"
            "[TAMAM  ] 7. Vekil sunucu ayarı — Elle vekil yok (doğrudan bağlantı)\n"
            "[TAMAM  ] 8. Sürüm — Tarvix 0.8.3\n"
            "           Sistem: Debian GNU/Linux 12 (linux 6.1.0)\n"
            "\n"
            "Sonuç: Tüm adımlar başarılı.\n"
            "Öneriler:\n"
            " - Bu bilgisayardan sunucuya erişim sorunsuz. Giriş yine başarısızsa bu raporu destek ekibine "
            "iletin.\n")
            .arg(zaman, c.yoklayici->tls.sertifika->baslangic.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"),
                 c.yoklayici->tls.sertifika->bitis.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));
    // Taken once, so that the comparison and the count of durations look at the same text.
    const QString rapor = t.rapor();
    // suresiz() would hide a step that has no duration, since there is nothing to remove from it.
    // The count of eight below covers that.
    QCOMPARE(suresiz(rapor), beklenen);
    // Every step line carries its duration.
    static const QRegularExpression adimSatiri(QStringLiteral("^\\[[^\\]]+\\] \\d\\. .*  \\(\\d+ ms\\)$"),
                                               QRegularExpression::MultilineOption);
    QCOMPARE(rapor.count(adimSatiri), 8);
}

// A test that was built but not started can already describe itself. The base address ends in a
// slash here, and the report still shows a single one before auth/me. The host is not the one in
// ayarlar(), so there is no expected address to compare with.
void TstBaglantiTesti::raporCalismadanOnce() {
    auto yoklayici = std::make_shared<SahteYoklayici>();
    BaglantiTesti t(yoklayici, QUrl("http://127.0.0.1:8080/api/mobile/"), ayarlar());
    QCOMPARE(t.host(), "127.0.0.1");
    QCOMPARE(t.port(), 8080);
    QVERIFY(!t.beklenenAdres());
    const QStringList satirlar = t.rapor().split(u'\n');
    QCOMPARE(satirlar.at(4), "Sunucu   : http://127.0.0.1:8080/api/mobile/auth/me");
    // A waiting step has neither detail nor duration, so its line ends with the dash and a space.
    QCOMPARE(satirlar.at(6), "[BEKLİYOR] 1. DNS çözümleme — ");
    QCOMPARE(satirlar.at(13), "[BEKLİYOR] 8. Sürüm — ");
    QCOMPARE(satirlar.at(15), "Sonuç: Test sürüyor…");
    // Five header lines, a blank one, eight steps, another blank, the result, and the empty piece
    // that split() yields after the last line feed: 5 + 1 + 8 + 1 + 1 + 1 = 17.
    QCOMPARE(satirlar.size(), 17); // ends with a line feed, no suggestions
    QVERIFY(t.oneriler().isEmpty());
}

// The callback reads the test while the run is in progress, as a window showing it would. It
// captures local variables by reference, which holds because bekle() does not return before the
// run is over.
void TstBaglantiTesti::calismaSirasindaBildirir() {
    auto yoklayici = std::make_shared<SahteYoklayici>();
    BaglantiTesti t(yoklayici, QUrl("http://127.0.0.1:8080/api/mobile"), ayarlar());
    QStringList gorulen;
    bekle(t.calistir([&] {
        for (const TestAdimi &a : t.adimlar())
            if (a.durum == AdimDurumu::calisiyor)
                gorulen << a.anahtar + ": " + t.sonucOzeti() +
                               (t.rapor().contains("[SÜRÜYOR]") ? " +" : " -");
    }));
    // Each step is seen running exactly once and in report order, so steps do not overlap. TLS
    // appears too, although it ends up skipped, and until the last step the summary says that the
    // test is going on.
    QCOMPARE(gorulen,
             (QStringList{"dns: Test sürüyor… +", "tcp: Test sürüyor… +", "tls: Test sürüyor… +",
                          "https: Test sürüyor… +", "depo: Test sürüyor… +", "cihaz: Test sürüyor… +",
                          "vekil: Test sürüyor… +", "surum: Test sürüyor… +"}));
    // Plain http on this computer: no handshake to look at, and the port is the address's.
    QCOMPARE(t.adim("tls").durum, AdimDurumu::atlandi);
    QCOMPARE(t.adim("tls").detay, "Adres düz http olduğu için atlandı (TLS kullanılmıyor)");
    QCOMPARE(t.adim("tcp").detay, "127.0.0.1:8080 bağlantısı kuruldu");
    // The skipped handshake does not spoil the result: a plain http address can still give a fully
    // successful run.
    QCOMPARE(t.sonucOzeti(), "Tüm adımlar başarılı.");
}

// The three forms describe the same moment. The two-digit "94" has to become 1994, while a row of
// saatFarki_data needs "26" to be 2026, so a fixed century would break one of them. An ISO date is
// not an HTTP date and gives no value, just as an empty text does.
void TstBaglantiTesti::httpTarihi_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QDateTime>("beklenen");
    const QDateTime z(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
    QTest::newRow("rfc 1123") << "Sun, 06 Nov 1994 08:49:37 GMT" << z;
    QTest::newRow("rfc 850") << "Sunday, 06-Nov-94 08:49:37 GMT" << z;
    QTest::newRow("asctime") << "Sun Nov  6 08:49:37 1994" << z;
    QTest::newRow("boş") << "" << QDateTime();
    QTest::newRow("başka") << "2024-01-01T00:00:00Z" << QDateTime();
}

void TstBaglantiTesti::httpTarihi() {
    QFETCH(QString, metin);
    QFETCH(QDateTime, beklenen);
    // A text that cannot be read gives an empty optional, turned here into an invalid QDateTime,
    // which equals the one in the last two rows.
    QCOMPARE(httpTarihiCoz(metin).value_or(QDateTime()), beklenen);
}

} // namespace tst_baglanti_testi

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp file, so its generated code has to be included at
// the end, after the class is known; without it the program does not link.
QTEST_MAIN(tst_baglanti_testi::TstBaglantiTesti)
#include "tst_baglanti_testi.moc"
