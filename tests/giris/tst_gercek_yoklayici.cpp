/*
 * Runs the real prober against scripted local servers, a closed port and an in-memory store, then
 * checks the report lines, the raw HTTP result, the store probe and the saved report file. Tests
 * hand the prober a store they also keep themselves, so anything the probe leaves there can be
 * seen afterwards. The environment is set in initTestCase before the first test, and the report's
 * proxy line depends on it. Tasks are waited for through bekle, which also brings a task's
 * exception back to the test.
 */
#include "app/giris/baglanti_raporu.h"
#include "app/giris/baglanti_testi.h"
#include "app/giris/gercek_yoklayici.h"
#include "platform/bellek_korumali_depo.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/oz_imzali_sertifika.h"
#include "tests/destek/kapali_port.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_gercek_yoklayici {

namespace {

// The mode bits of owner, group and others (QFileInfo adds the "User" ones of whoever asks).
const QFile::Permissions kHerkes = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::WriteOther | QFile::ExeOther;

// Picks the far end for a row of the report test: nothing listening, a plain HTTP server, or a
// server with a self-signed certificate.
enum class YerelSunucu { kapali, duzHttp, tls };

// The issuer given here comes back in the report: the TLS row expects a line saying that the
// certificate's issuer differs from "Let's Encrypt".
BaglantiTestiAyarlari ayarlar() {
    return {.uretimHost = QStringLiteral("api.ornek.test"),
            .uretimAdresi = QStringLiteral("10.0.0.5"),
            .beklenenYayinci = QStringLiteral("Let's Encrypt")};
}

// The static object is built on the first call and lives until the program ends, so later calls
// return the port of the same object. The caller treats 0 as no port.
quint16 kapaliPort() {
    static const tarvix::test::KapaliPort tutulan;
    return tutulan.port();
}

} // namespace

} // namespace tst_gercek_yoklayici

// Has to stand outside every namespace and before the type is used as a test column, which is why
// the namespace is closed above and opened again below.
Q_DECLARE_METATYPE(tst_gercek_yoklayici::YerelSunucu)

namespace tst_gercek_yoklayici {

class TstGercekYoklayici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this slot before the others, and a slot ending in _data fills the table for the
    // slot of the same name.
    void initTestCase();
    void yerelSunucuRaporu_data();
    void yerelSunucuRaporu();
    void httpsGetYonlendirmeIzlemezBasliklariOkur();
    void guvenliDepo();
    void raporKaydedilirVeYenisiEskisininYerineGecer();
    void raporKaydedilemezseHataVerir();
};

void TstGercekYoklayici::initTestCase() {
    // The proxy step reads the environment: this test wants the direct road.
    for (const char *ad : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(ad);
    qputenv("TARVIX_KORUMALI_DEPO", "bellek");
}

void TstGercekYoklayici::yerelSunucuRaporu_data() {
    QTest::addColumn<YerelSunucu>("sunucu");
    QTest::addColumn<QStringList>("satirBaslari"); // %PORT: the server's port
    QTest::addColumn<QString>("ozet");

    // Lines expected in every row, whatever the server does. They are beginnings only: text after
    // an open "(" is not compared. The line of step 7 holds only while no proxy variable is set.
    const QStringList ortak{
        "[TAMAM  ] 1. DNS çözümleme — 127.0.0.1  (",
        "[TAMAM  ] 5. Cihaz deposu (güvenli depo) — Yazma / okuma / silme çalışıyor  (",
        "[TAMAM  ] 6. Cihaz bilgisi — ",
        "[TAMAM  ] 7. Vekil sunucu ayarı — Elle vekil yok (doğrudan bağlantı)",
        "[TAMAM  ] 8. Sürüm — Tarvix " TARVIX_SURUM,
        "           Yol: DIRECT",
    };
    // With no connection, step 3 is skipped but step 4 is still tried and fails. That makes two
    // failures, steps 2 and 4, so the summary is "2 hata"; a skipped step is not counted.
    QTest::newRow("kapalı port")
        << YerelSunucu::kapali
        << ortak +
               QStringList{
                   "Sunucu   : http://127.0.0.1:%PORT/api/mobile/auth/me",
                   "[HATA   ] 2. TCP bağlantısı (%PORT) — Sunucu yanıt vermiyor: 127.0.0.1:%PORT bağlantıyı "
                   "reddetti",
                   "           Sunucu bilgisayarına ulaşıldı ama %PORT numaralı bağlantı noktasında yanıt "
                   "veren "
                   "bir hizmet yok",
                   "[ATLANDI] 3. TLS el sıkışması — TCP bağlantısı kurulamadığı için atlandı  (",
                   "[HATA   ] 4. HTTPS / API erişimi — İstek başarısız: Connection refused",
                   " - Sunucu şu an bağlantı kabul etmiyor (127.0.0.1:%PORT): kapalı ya da bakımda olabilir."}
        << "2 hata";
    // A 401 counts as success here, because the request carries no session and the answer still
    // proves that the API was reached. The skipped TLS step does not spoil the summary either.
    QTest::newRow("düz http")
        << YerelSunucu::duzHttp
        << ortak +
               QStringList{
                   "[TAMAM  ] 2. TCP bağlantısı (%PORT) — 127.0.0.1:%PORT bağlantısı kuruldu  (",
                   "[ATLANDI] 3. TLS el sıkışması — Adres düz http olduğu için atlandı (TLS kullanılmıyor)",
                   "[TAMAM  ] 4. HTTPS / API erişimi — API erişilebilir (oturumsuz 401 — beklenen yanıt)",
                   "           Yanıt: HTTP 401 (application/json)",
                   "Sonuç: Tüm adımlar başarılı.",
                   " - Bu bilgisayardan sunucuya erişim sorunsuz."}
        << "Tüm adımlar başarılı.";
    // TCP succeeds while the handshake and the HTTPS request both fail, hence "2 hata". Subject,
    // issuer and validity are expected in the report although the handshake failed.
    QTest::newRow("öz imzalı tls")
        << YerelSunucu::tls
        << ortak +
               QStringList{
                   "Sunucu   : https://127.0.0.1:%PORT/api/mobile/auth/me",
                   "[TAMAM  ] 2. TCP bağlantısı (%PORT) — 127.0.0.1:%PORT bağlantısı kuruldu",
                   "[HATA   ] 3. TLS el sıkışması — El sıkışma başarısız: The certificate is self-signed",
                   "           Konu: ",
                   "           Yayıncı: ",
                   "           Geçerlilik: ",
                   "           Yayıncı beklenenden (Let's Encrypt) farklı",
                   "[HATA   ] 4. HTTPS / API erişimi — İstek başarısız: ",
                   " - Güvenli bağlantı kurulamıyor: antivirüsün HTTPS/SSL taramasını bu uygulama için "
                   "kapatmayı deneyin."}
        << "2 hata";
}

// Each expected beginning may match any line of the report, so neither the order of lines nor
// additional lines matter.
void TstGercekYoklayici::yerelSunucuRaporu() {
    QFETCH(YerelSunucu, sunucu);
    QFETCH(QStringList, satirBaslari);
    QFETCH(QString, ozet);

    // Declared outside the branches so that the server is still up while the test runs. It stays
    // null in the closed port row, and the only later use is limited to the plain HTTP row.
    std::unique_ptr<BetikliSunucu> betikli;
    QUrl taban;
    if (sunucu == YerelSunucu::kapali) {
        const quint16 port = kapaliPort();
        QVERIFY(port != 0);
        taban = QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port));
    } else {
        if (sunucu == YerelSunucu::tls) {
            const OzImzaliSertifika sertifika = OzImzaliSertifika::olustur();
            QVERIFY(sertifika.gecerli());
            betikli = std::make_unique<BetikliSunucu>(sertifika.sertifika, sertifika.anahtar);
        } else {
            betikli = std::make_unique<BetikliSunucu>();
        }
        QVERIFY(betikli->dinliyor());
        betikli->zarfYanitla("GET", "/api/mobile/auth/me", 401, false, "Oturum bulunamadı.");
        taban = betikli->url(QStringLiteral("/api/mobile"));
    }

    auto depo = std::make_shared<BellekKorumaliDepo>();
    BaglantiTesti test(std::make_shared<GercekYoklayici>(depo), taban, ayarlar());
    QVERIFY(bekle(test.calistir(), 30000));
    QVERIFY(test.bitti());
    const QString rapor = test.rapor();
    const QStringList satirlar = rapor.split(u'\n');
    // Taken by value because the placeholder is replaced in place. With port 40123, "TCP
    // bağlantısı (%PORT)" becomes "TCP bağlantısı (40123)"; a beginning that uses it twice has
    // both replaced.
    for (QString bas : satirBaslari) {
        bas.replace(QStringLiteral("%PORT"), QString::number(taban.port()));
        const bool var = std::any_of(satirlar.cbegin(), satirlar.cend(),
                                     [&bas](const QString &satir) { return satir.startsWith(bas); });
        QVERIFY2(var,
                 qPrintable(QStringLiteral("yok: ") + bas + QStringLiteral("\n--- rapor ---\n") + rapor));
    }
    QCOMPARE(test.sonucOzeti(), ozet);
    // The probe of the store leaves nothing behind.
    QVERIFY(depo->icerik().isEmpty());

    if (sunucu == YerelSunucu::duzHttp) {
        // The test goes without the session: no token, the JSON accept and the version header.
        const AlinanIstek istek = betikli->sonIstek();
        // Only step 4 sends an HTTP request; the bare connection of step 2 does not add to this
        // count.
        QCOMPARE(betikli->istekSayisi(), 1);
        QVERIFY(!istek.baslikVar("Authorization"));
        QCOMPARE(istek.baslik("accept"), QByteArray("application/json"));
        QCOMPARE(istek.baslik("X-Zelpa-Masaustu"), QByteArray(TARVIX_SURUM));
    }
}

void TstGercekYoklayici::httpsGetYonlendirmeIzlemezBasliklariOkur() {
    BetikliSunucu sunucu;
    QVERIFY(sunucu.dinliyor());
    Yanit yonlendir = Yanit::yonlendir(302, sunucu.url("/baska").toString());
    yonlendir.basliklar.append(qMakePair(QByteArray("Date"), QByteArray("Sun, 06 Nov 1994 08:49:37 GMT")));
    sunucu.yanitla("GET", "/api/mobile/auth/me", yonlendir);
    // A target that would answer 200. Had the redirect been followed, the status would be 200 and
    // the request count 2 instead of 302 and 1.
    sunucu.yanitla("GET", "/baska", 200, "{}");

    GercekYoklayici yoklayici(std::make_shared<BellekKorumaliDepo>());
    const HttpsSonucu sonuc = bekle(yoklayici.httpsGet(sunucu.url("/api/mobile/auth/me")));
    QCOMPARE(sonuc.durumKodu, 302);
    QCOMPARE(sonuc.tarih, std::optional<QString>("Sun, 06 Nov 1994 08:49:37 GMT"));
    QCOMPARE(sunucu.istekSayisi(), 1);

    // A long answer: only its start is kept, the rest is dropped.
    sunucu.yanitla("GET", "/uzun", 500, QByteArray(200000, 'x'), {{"Content-Type", "text/html"}});
    const HttpsSonucu uzun = bekle(yoklayici.httpsGet(sunucu.url("/uzun")));
    QCOMPARE(uzun.durumKodu, 500);
    QCOMPARE(uzun.icerikTuru, "text/html");
    // A lower bound only: the kept part may run past the limit. The answer has no Date header,
    // which must give an empty optional and not an empty string.
    QVERIFY(uzun.govde.size() >= GercekYoklayici::kGovdeSiniri);
    QVERIFY(!uzun.tarih);
}

// One store and one prober go through three states in turn: working, without a keyring, and
// failing. The keyring switch is put back before the last state so that only the set error is at
// work there.
void TstGercekYoklayici::guvenliDepo() {
    auto depo = std::make_shared<BellekKorumaliDepo>();
    GercekYoklayici yoklayici(depo);
    QCOMPARE(bekle(yoklayici.guvenliDepoDene()), KorumaliSaklama::kalici);
    QVERIFY(!depo->icerik().contains("tvx_baglanti_testi"));

    // Without a keyring service the round trip works in memory, and the probe says so.
    depo->anahtarZinciriYokSay(true);
    QCOMPARE(bekle(yoklayici.guvenliDepoDene()), KorumaliSaklama::yalnizBellek);
    QVERIFY(!depo->icerik().contains("tvx_baglanti_testi"));
    depo->anahtarZinciriYokSay(false);

    depo->hataVer(QStringLiteral("anahtar zinciri kilitli"));
    // bekle throws the task's error again at this point, and its text must arrive unchanged. If
    // nothing is thrown, QFAIL records the failure and leaves the function.
    try {
        bekle(yoklayici.guvenliDepoDene());
        QFAIL("başarısız depo kabul edildi");
    } catch (const std::exception &e) {
        QCOMPARE(QString::fromUtf8(e.what()), "anahtar zinciri kilitli");
    }
}

void TstGercekYoklayici::raporKaydedilirVeYenisiEskisininYerineGecer() {
    GeciciVeriKlasoru klasor;
    const QString beklenenYol = klasor.veriKlasoru() + QStringLiteral("/logs/baglanti_testi.txt");
    QCOMPARE(baglantiRaporunuKaydet(QStringLiteral("ilk rapor, uzun bir satır\n")), beklenenYol);
    // Saves to the same path again; comparing the whole content below shows that the second report
    // replaced the first and was not appended.
    QCOMPARE(baglantiRaporunuKaydet(QStringLiteral("Sonuç: Tüm adımlar başarılı.\n")), beklenenYol);
    QFile dosya(beklenenYol);
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(dosya.readAll(), QStringLiteral("Sonuç: Tüm adımlar başarılı.\n").toUtf8());
    // Private like every file of ours, and so are the folders it made, the data folder included.
    QCOMPARE(QFileInfo(beklenenYol).permissions() & kHerkes, QFile::ReadOwner | QFile::WriteOwner);
    // Folders need the execute bit to be entered, so the owner's rights are 0700 here against 0600
    // for the file.
    for (const QString &k : {klasor.veriKlasoru(), klasor.veriKlasoru() + QStringLiteral("/logs")})
        QCOMPARE(QFileInfo(k).permissions() & kHerkes,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TstGercekYoklayici::raporKaydedilemezseHataVerir() {
    GeciciVeriKlasoru klasor;
    // A file where the folder should be.
    QVERIFY(!klasor.veriDosyasiYaz(QStringLiteral("logs"), "dosya").isEmpty());
    // With a plain file named "logs" in the way, the folder cannot be made. Saving has to throw,
    // and the message must contain that name.
    try {
        baglantiRaporunuKaydet(QStringLiteral("rapor"));
        QFAIL("yazılamayan rapor kaydedildi sayıldı");
    } catch (const std::runtime_error &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("logs")), e.what());
    }
}

} // namespace tst_gercek_yoklayici

#include "tests/destek/test_kaydi.h"
// The Q_OBJECT class is defined in this .cpp, so the generated .moc has to be included here as
// well.
QTEST_MAIN(tst_gercek_yoklayici::TstGercekYoklayici)
#include "tst_gercek_yoklayici.moc"
