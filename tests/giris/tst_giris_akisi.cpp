/*
 * Checks the login flow from single functions up to whole submits against a scripted server.
 * Errors are tested in two layers: handmade session states go straight into girisHatasiniCoz, and
 * then the real AuthNotifier makes such states from server answers. Whole submits run in
 * AkisOrtami, which logs the flow's callbacks in order and times two of them with one clock, so
 * that both order and least waits can be checked. The last tests feed fixed inputs to the
 * animation and text fitting functions.
 */
#include "app/core/yerel_ayar.h"
#include "app/giris/dil_notifier.h"
#include "app/giris/gecis_sahnesi.h"
#include "app/giris/giris_akisi.h"
#include "app/giris/giris_boyayicilar.h"
#include "app/giris/giris_hatasi.h"
#include "app/giris/giris_metni.h"
#include "app/giris/kart_hareketi.h"
#include "app/tarvix_shared/core/api/api_hata_turu.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/oz_imzali_sertifika.h"
#include "tests/giris/giris_test_ortami.h"
#include "tests/destek/kapali_port.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_giris_akisi {

namespace {

using OptStr = std::optional<QString>;
using OptInt = std::optional<int>;
using OptTur = std::optional<ApiErrorKind>;

// Used both as a message to resolve and as the title expected when a 401 brings no message of its
// own.
const QString kKimlik = QStringLiteral("E-posta veya şifre hatalı.");
// A session-expired text makes no sense to someone who is just logging in. The rows below expect
// it to be replaced by the credentials text at 401 but kept as it is at 403.
const QString kOturumBitti = QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");

// Starts from the signed-out state and sets just the four error fields, so rows differ only in
// those. An empty optional means that no value was given, which is not the same as an empty
// string.
AuthState hataDurumu(OptStr mesaj, OptInt kod, OptTur tur, OptStr detay) {
    AuthState d = AuthState::signedOut();
    d.errorMessage = std::move(mesaj);
    d.errorCode = kod;
    d.errorKind = tur;
    d.errorDetail = std::move(detay);
    return d;
}

QUrl kapaliAdres() {
    return tarvix::test::kapaliApiAdresi();
}

// A login flow over a container, with its own settings file, recording its callbacks.
struct AkisOrtami {
    // The order of the members matters. ayar is built from klasor's path, so klasor comes first,
    // and akis comes last so that it is destroyed before the settings, the container and the list
    // its callbacks write to.
    GeciciVeriKlasoru klasor;
    YerelAyar ayar{klasor.yol()};
    AuthOrtami auth;
    QStringList olaylar;
    QElapsedTimer saat;
    // -1 means that the callback has not run; times read from the clock are zero or more.
    qint64 basariAni = -1;
    qint64 hataAni = -1;
    std::unique_ptr<GirisAkisi> akis;

    explicit AkisOrtami(const QUrl &api, GirisSureleri sureler = {}) : auth(api) {
        // Put into the container before the flow is built over that container at the end of this
        // constructor.
        auth.kapsayici.koy(std::make_unique<DilNotifier>(ayar));
        saat.start();
        GirisGeriCagrilari geri;
        // The callbacks hold this, so the object has to stay where it is for as long as the flow
        // lives. The tests keep it as a local variable.
        geri.onStart = [this] {
            olaylar << QStringLiteral("start");
        };
        geri.onSuccess = [this] {
            olaylar << QStringLiteral("success");
            basariAni = saat.elapsed();
        };
        geri.onFailure = [this] {
            olaylar << QStringLiteral("failure");
            hataAni = saat.elapsed();
        };
        akis = std::make_unique<GirisAkisi>(auth.kapsayici, ayar, std::move(geri), sureler);
    }

    // Reads the file itself and not the settings object, so tests see what reached the disk. A
    // file that cannot be opened gives an empty array, so a check that a key is absent also holds
    // when nothing was ever written.
    QByteArray ayarDosyasi() const {
        QFile f(ayar.dosyaYolu());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

// Tests that need a server or a flow build their own, so no test depends on what another one left
// behind.
class TstGirisAkisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void epostaDeseni_data();
    void epostaDeseni();
    void hataCozumu_data();
    void hataCozumu();
    void sunucuHatalari_data();
    void sunucuHatalari();
    void dogrulamaIstekGondermez_data();
    void dogrulamaIstekGondermez();
    void basariliGiris();
    void basarisizGiris();
    void calisirkenIkinciGonderimYokSayilir();
    void kartGidinceAkisDurur();
    void sallamaKareleri();
    void sahneKareleri();
    void detayUcSatiraSigar();
};

void TstGirisAkisi::epostaDeseni_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("gecerli");
    QTest::newRow("yalın") << "demo@tarvix.local" << true;
    QTest::newRow("çevresinde boşluk") << "  demo@tarvix.local \t" << true;
    QTest::newRow("alt alan adı") << "a@b.c.d" << true;
    QTest::newRow("@ sonrası noktasız") << "demo@tarvix" << false;
    QTest::newRow("içinde boşluk") << "de mo@tarvix.local" << false;
    QTest::newRow("iki @") << "a@b@c.d" << false;
    QTest::newRow("boş") << "" << false;
    QTest::newRow("noktayla biten") << "a@b." << false;
    QTest::newRow("@ ile başlayan") << "@tarvix.local" << false;
    QTest::newRow("alan adı yalnız noktayla başlar") << "a@.local" << false;
}

void TstGirisAkisi::epostaDeseni() {
    QFETCH(QString, metin);
    QFETCH(bool, gecerli);
    QCOMPARE(epostaGecerli(metin), gecerli);
}

void TstGirisAkisi::hataCozumu_data() {
    QTest::addColumn<AuthState>("durum");
    QTest::addColumn<bool>("ingilizce");
    // True expects the kind kimlik, false expects baglanti. In these rows 401, 403 and 422 give
    // kimlik, while 400, 404, 407, 429 and 500 give baglanti.
    QTest::addColumn<bool>("kimlik");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<OptStr>("detay");

    const OptStr yok;
    QTest::newRow("401 kimlik metni")
        << hataDurumu(kKimlik, 401, ApiErrorKind::unauthorized, yok) << false << true << kKimlik << yok;
    // The detail "x" must disappear: a credentials error is shown without technical detail.
    QTest::newRow("401 oturum bitti, İngilizce")
        << hataDurumu(kOturumBitti, 401, ApiErrorKind::unauthorized, QStringLiteral("x")) << true << true
        << "Invalid email or password." << yok;
    QTest::newRow("403 oturum bitti metni olduğu gibi")
        << hataDurumu(kOturumBitti, 403, ApiErrorKind::forbidden, yok) << false << true << kOturumBitti
        << yok;
    // The server's own message is kept as the title, with the spaces around it removed.
    QTest::newRow("422 başka mesaj") << hataDurumu(QStringLiteral(" Hesap kilitli. "), 422,
                                                   ApiErrorKind::validation, yok)
                                     << false << true << "Hesap kilitli." << yok;
    QTest::newRow("401 boş mesaj") << hataDurumu(QString(), 401, std::nullopt, yok) << false << true
                                   << kKimlik << yok;
    // Without a status code the text alone decides. The same text with code 500, further down, is
    // a connection failure, so a code that is present outweighs the wording.
    QTest::newRow("kodsuz kimlik metni")
        << hataDurumu(kKimlik, std::nullopt, std::nullopt, yok) << false << true << kKimlik << yok;
    QTest::newRow("404 bağlantı") << hataDurumu(QStringLiteral("İstenen kayıt bulunamadı."), 404,
                                                ApiErrorKind::notFound, yok)
                                  << false << false << "İstenen kayıt bulunamadı." << yok;
    QTest::newRow("429 bağlantı") << hataDurumu(QStringLiteral("Çok fazla istek."), 429,
                                                ApiErrorKind::rateLimited, yok)
                                  << false << false << "Çok fazla istek." << yok;
    // For an invalid response the message is replaced by a fixed text with the status code put in,
    // here 407. The English row below does the same with 400 and ignores the message "x".
    QTest::newRow("407 geçersiz yanıt") << hataDurumu(QStringLiteral("Sunucudan geçersiz yanıt alındı."), 407,
                                                      ApiErrorKind::invalidResponse, yok)
                                        << false << false
                                        << "Sunucudan beklenmeyen yanıt alındı (HTTP 407). Araya bir ağ "
                                           "geçidi ya da vekil sunucu giriyor olabilir."
                                        << yok;
    QTest::newRow("400 geçersiz yanıt İngilizce")
        << hataDurumu(QStringLiteral("x"), 400, ApiErrorKind::invalidResponse, yok) << true << false
        << "Unexpected response from the server (HTTP 400). A gateway or proxy may be in the way." << yok;
    // This general message would not tell the user anything, so a text about the login request
    // takes its place, even though the code is 200.
    QTest::newRow("İşlem tamamlanamadı")
        << hataDurumu(QStringLiteral("İşlem tamamlanamadı."), 200, std::nullopt, yok) << false << false
        << "Giriş isteği sunucuya gönderilemedi." << yok;
    QTest::newRow("kodlu kimlik metni 500")
        << hataDurumu(kKimlik, 500, ApiErrorKind::server, yok) << false << false << kKimlik << yok;
    // A detail made only of spaces counts as no detail, and a missing message gives the general
    // text.
    QTest::newRow("boş mesaj kodsuz")
        << hataDurumu(std::nullopt, std::nullopt, std::nullopt, QStringLiteral("  ")) << false << false
        << "Bir sorun oluştu, lütfen tekrar deneyin." << yok;
    // Each run of spaces, tabs and line breaks becomes one space and the ends are trimmed, so the
    // detail fits on ordinary lines.
    QTest::newRow("detay boşlukları toplanır")
        << hataDurumu(QStringLiteral("Sunucuya bağlanılamadı."), std::nullopt, ApiErrorKind::network,
                      QStringLiteral("  Connection\n\trefused  by   host "))
        << false << false << "Sunucuya bağlanılamadı."
        << OptStr(QStringLiteral("Connection refused by host"));
    // The title already ends in sixty "a" characters and the detail begins with the same sixty.
    // Although " ve dahası" follows, the detail is expected to be dropped as a repetition of the
    // title.
    const QString uzunBaslik = QStringLiteral("Giriş tamamlanamadı: ") + QString(60, QLatin1Char('a'));
    QTest::newRow("detay başlığı tekrarlıyor")
        << hataDurumu(uzunBaslik, std::nullopt, std::nullopt,
                      QString(60, QLatin1Char('a')) + QStringLiteral(" ve dahası"))
        << false << false << uzunBaslik << yok;
    // Each round adds nine characters, such as "hata0003 ", which makes 450, and the row uses the
    // text twice: 900 before trimming. The expected result is the first 239 characters and an
    // ellipsis, 240 in all. As 239 is 26 × 9 + 5, the cut falls inside a word and no space stands
    // before the ellipsis.
    QString uzun;
    for (int i = 0; i < 50; ++i)
        uzun += QStringLiteral("hata%1 ").arg(i % 10, 4, 10, QLatin1Char('0'));
    QTest::newRow("500 karakterlik detay kesilir")
        << hataDurumu(QStringLiteral("Sunucu yanıt vermedi."), std::nullopt, ApiErrorKind::timeout,
                      uzun.repeated(2))
        << false << false << "Sunucu yanıt vermedi."
        << OptStr(uzun.repeated(2).trimmed().left(239) + QChar(0x2026));
}

void TstGirisAkisi::hataCozumu() {
    QFETCH(AuthState, durum);
    QFETCH(bool, ingilizce);
    QFETCH(bool, kimlik);
    QFETCH(QString, baslik);
    QFETCH(OptStr, detay);
    const GirisHatasi hata =
        girisHatasiniCoz(durum, ingilizce ? GirisMetni::ingilizce() : GirisMetni::turkce());
    QCOMPARE(hata.tur, kimlik ? GirisHataTuru::kimlik : GirisHataTuru::baglanti);
    QCOMPARE(hata.baslik, baslik);
    QCOMPARE(hata.detay, detay);
    // The limit of 240 includes the ellipsis and is checked for every row that has a detail.
    if (hata.detay)
        QVERIFY(hata.detay->size() <= 240);
}

// Each kind of failure as the real session code produces it from the scripted server's answer.
void TstGirisAkisi::sunucuHatalari_data() {
    // The key picks the branch in the test that scripts the server or changes the address.
    QTest::addColumn<QString>("senaryo");
    QTest::addColumn<bool>("kimlik");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("detay"); // 0 none, 1 some

    QTest::newRow("401") << "401" << true << kKimlik << 0;
    QTest::newRow("401 mesajsız") << "401-bos" << true << kKimlik << 0;
    QTest::newRow("403 doğrulama")
        << "403" << true
        << "Üyelik doğrulamanız tamamlanmamış. E-posta adresinize gönderilen bağlantıyla "
           "hesabınızı doğrulayın."
        << 0;
    // No branch handles this key, so no answer is scripted for the login path and the server's own
    // reply to an unknown path is what gets tested.
    QTest::newRow("404 giriş adresi yok") << "404" << false << "Bulunamadı." << 0;
    QTest::newRow("503 bakım") << "503" << false << "Bakımdayız" << 0;
    // An HTML error page must not reach the title; a fixed text stands in for the body.
    QTest::newRow("502 HTML") << "502-html" << false
                              << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << 0;
    QTest::newRow("200 HTML, araya giren sayfa") << "200-html" << false
                                                 << "Sunucudan beklenmeyen yanıt alındı (HTTP 200). Araya "
                                                    "bir ağ geçidi ya da vekil sunucu giriyor olabilir."
                                                 << 0;
    QTest::newRow("200 success false") << "200-false" << false << "Giriş isteği sunucuya gönderilemedi." << 0;
    QTest::newRow("yanıt biçimi bozuk") << "bicim" << false << "Giriş tamamlanamadı: " << 0;
    // From here on the rows get no usable HTTP answer at all. These are the ones that expect a
    // technical detail, while the rows with an answer expect none.
    QTest::newRow("zaman aşımı") << "zaman" << false << "Sunucu yanıt vermedi. Lütfen tekrar deneyin." << 1;
    QTest::newRow("TLS sertifikası") << "tls" << false
                                     << "Sunucuya güvenli bağlantı kurulamadı (sertifika doğrulanamadı)."
                                     << 1;
    QTest::newRow("bağlantı yok") << "kapali" << false
                                  << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin." << 1;
}

void TstGirisAkisi::sunucuHatalari() {
    QFETCH(QString, senaryo);
    QFETCH(bool, kimlik);
    QFETCH(QString, baslik);
    QFETCH(int, detay);

    BetikliSunucu sunucu;
    // Kept outside the branches so that the TLS server outlives its branch and is still listening
    // when the login is sent.
    std::unique_ptr<BetikliSunucu> tls;
    QUrl api = sunucu.url(QStringLiteral("/api/mobile"));
    if (senaryo == u"401") {
        sunucu.yanitla("POST", kGirisYolu, kimlikHatasi());
    } else if (senaryo == u"401-bos") {
        // The envelope has no message, so the title has to come from the client's own texts.
        sunucu.jsonYanitla("POST", kGirisYolu, 401, Json{{"success", false}});
    } else if (senaryo == u"403") {
        sunucu.zarfYanitla("POST", kGirisYolu, 403, false,
                           QStringLiteral("Üyelik doğrulamanız tamamlanmamış. E-posta adresinize gönderilen "
                                          "bağlantıyla hesabınızı doğrulayın."),
                           Json{{"verification_required", "email"}});
    } else if (senaryo == u"503") {
        sunucu.zarfYanitla("POST", kGirisYolu, 503, false, QStringLiteral("Bakımdayız"));
    } else if (senaryo == u"502-html") {
        sunucu.yanitla("POST", kGirisYolu, 502, "<html>bad gateway</html>", {{"Content-Type", "text/html"}});
    } else if (senaryo == u"200-html") {
        sunucu.yanitla("POST", kGirisYolu, 200, "<html>giriş yapın</html>", {{"Content-Type", "text/html"}});
    } else if (senaryo == u"200-false") {
        sunucu.jsonYanitla("POST", kGirisYolu, 200, Json{{"success", false}});
    } else if (senaryo == u"bicim") {
        // The envelope reports success but carries no login data. The failure comes from reading
        // the answer, not from its status.
        sunucu.jsonYanitla("POST", kGirisYolu, 200, Json{{"success", true}});
    } else if (senaryo == u"zaman") {
        sunucu.yanitla("POST", kGirisYolu, Yanit::askida());
    } else if (senaryo == u"tls") {
        const OzImzaliSertifika sertifika = OzImzaliSertifika::olustur();
        QVERIFY(sertifika.gecerli());
        tls = std::make_unique<BetikliSunucu>(sertifika.sertifika, sertifika.anahtar);
        // A valid login answer is scripted on purpose: the login can then fail only because the
        // certificate is refused.
        tls->yanitla("POST", kGirisYolu, girisYaniti());
        api = tls->url(QStringLiteral("/api/mobile"));
    } else if (senaryo == u"kapali") {
        api = kapaliAdres();
    }

    AuthOrtami o(api);
    // Has to be in place before login() sends its request.
    o.client->interceptorEkle(std::make_unique<KisaSureler>());
    AuthNotifier &oturum = o.kapsayici.al<AuthNotifier>();
    // login() is expected to finish normally even when the server refuses or cannot be reached;
    // the failure is read from the state afterwards.
    QVERIFY(bekle(oturum.login(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"))));
    QCOMPARE(oturum.state().status, AuthStatus::unauthenticated);

    const GirisHatasi hata = girisHatasiniCoz(oturum.state(), GirisMetni::turkce());
    // A text that ends in ": " is the fixed beginning of a message that goes on with a description.
    if (baslik.endsWith(QLatin1String(": ")))
        QVERIFY2(hata.baslik.startsWith(baslik), qPrintable(hata.baslik));
    else
        QCOMPARE(hata.baslik, baslik);
    QCOMPARE(hata.tur, kimlik ? GirisHataTuru::kimlik : GirisHataTuru::baglanti);
    QCOMPARE(hata.detay.has_value(), detay == 1);
}

// The password "12345" is one short: the test later submits six spaces and expects them to pass,
// so the least length is six and spaces count.
void TstGirisAkisi::dogrulamaIstekGondermez_data() {
    QTest::addColumn<QString>("eposta");
    QTest::addColumn<QString>("sifre");
    QTest::addColumn<bool>("epostaHatasi");
    QTest::addColumn<bool>("sifreHatasi");
    QTest::newRow("e-posta kötü") << "demo@tarvix"
                                  << "Demo1234!" << true << false;
    QTest::newRow("şifre 5 karakter") << "demo@tarvix.local"
                                      << "12345" << false << true;
    QTest::newRow("ikisi de") << ""
                              << "" << true << true;
}

void TstGirisAkisi::dogrulamaIstekGondermez() {
    QFETCH(QString, eposta);
    QFETCH(QString, sifre);
    QFETCH(bool, epostaHatasi);
    QFETCH(bool, sifreHatasi);
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", kGirisYolu, girisYaniti());
    AkisOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
    // A spy records only what is emitted after it is made, so it has to exist before the submit.
    QSignalSpy salla(o.akis.get(), &GirisAkisi::sallaIstendi);
    QVERIFY(bekle(o.akis->gonder(eposta, sifre)));
    QCOMPARE(o.akis->epostaHatasi(), epostaHatasi);
    QCOMPARE(o.akis->sifreHatasi(), sifreHatasi);
    QCOMPARE(o.akis->durum(), GirisAkisi::Durum::bosta);
    QCOMPARE(salla.size(), 1);
    QVERIFY(o.olaylar.isEmpty());
    QVERIFY(!o.akis->hataBasligi());
    // Gives a request sent by mistake time to arrive before the count is read.
    QTest::qWait(30);
    QCOMPARE(sunucu.istekSayisi(), 0);

    // Typing clears only that field's mark; a valid submit then clears both before the request.
    o.akis->epostaYazildi();
    // The row where both fields are wrong shows the point: the password mark stays true while the
    // e-mail mark goes.
    QCOMPARE(o.akis->sifreHatasi(), sifreHatasi);
    QCOMPARE(o.akis->epostaHatasi(), false);
    // The returned task is not waited for. By the time gonder returns, the marks are cleared and
    // the state is already loading, so both can be checked at once.
    o.akis->gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("      "));
    QVERIFY(!o.akis->epostaHatasi());
    QVERIFY(!o.akis->sifreHatasi());
    QCOMPARE(o.akis->durum(), GirisAkisi::Durum::yukleniyor);
    QVERIFY(sunucu.istekBekle(1));
}

void TstGirisAkisi::basariliGiris() {
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", kGirisYolu, girisYaniti().gecikmeli(50));
    AkisOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
    o.akis->beniHatirlaAyarla(true);
    qint64 basariliAni = -1;
    // Connected before the submit so that the change is not missed. The test for a negative value
    // keeps the first moment of success, even if degisti fires again in that state.
    connect(o.akis.get(), &GirisAkisi::degisti, this, [&] {
        if (o.akis->durum() == GirisAkisi::Durum::basarili && basariliAni < 0)
            basariliAni = o.saat.elapsed();
    });

    const qint64 baslangic = o.saat.elapsed();
    // Spaces surround both values to show the difference: the request body must hold the e-mail
    // trimmed and the password exactly as typed, since a space can be part of a password.
    auto gorev = o.akis->gonder(QStringLiteral("  demo@tarvix.local "), QStringLiteral(" Demo1234! "));
    // The flow runs up to its first wait inside the call, so onStart and the loading state are
    // visible before any event is processed.
    QCOMPARE(o.olaylar, QStringList{QStringLiteral("start")});
    QCOMPARE(o.akis->durum(), GirisAkisi::Durum::yukleniyor);
    QVERIFY(bekle(std::move(gorev)));

    QCOMPARE(o.olaylar, (QStringList{QStringLiteral("start"), QStringLiteral("success")}));
    QCOMPARE(o.akis->durum(), GirisAkisi::Durum::basarili);
    // At least 420 ms of loading although the server answered in 50; onSuccess 300 ms after green.
    QVERIFY2(basariliAni - baslangic >= 420, qPrintable(QString::number(basariliAni - baslangic)));
    // The bound lies 5 ms under the wait of 300, so that rounding of the timer or the clock does
    // not fail the test.
    QVERIFY2(o.basariAni - basariliAni >= 295, qPrintable(QString::number(o.basariAni - basariliAni)));
    QVERIFY(o.ayar.beniHatirla());
    // Both spellings are accepted, so the check does not depend on how the JSON is spaced.
    QVERIFY(o.ayarDosyasi().contains("\"beni_hatirla\": true") ||
            o.ayarDosyasi().contains("\"beni_hatirla\":true"));
    const Json govde = sunucu.sonIstek().json();
    QCOMPARE(QString::fromStdString(govde.value("email", std::string())),
             QStringLiteral("demo@tarvix.local"));
    QCOMPARE(QString::fromStdString(govde.value("password", std::string())), QStringLiteral(" Demo1234! "));
    QVERIFY(!o.akis->hataBasligi());
}

// Sends three submits through one flow: wrong credentials, a server in maintenance, and an address
// refused locally. Each step also checks what must have gone from the step before, so their order
// cannot be changed.
void TstGirisAkisi::basarisizGiris() {
    BetikliSunucu sunucu;
    // The answers are used in turn, the 401 for the first submit and the 503 for the second.
    sunucu.yanitla("POST", kGirisYolu,
                   {kimlikHatasi(), Yanit::zarf(503, false, QStringLiteral("Bakımdayız"))});
    AkisOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
    // The choice is set to the opposite of the stored value, so that writing it after a failed
    // login would show. It may be stored only when the login succeeds.
    bool oncekiDeger = o.ayar.beniHatirla();
    o.akis->beniHatirlaAyarla(!oncekiDeger);
    QSignalSpy temizle(o.akis.get(), &GirisAkisi::sifreTemizlendi);
    QSignalSpy odak(o.akis.get(), &GirisAkisi::sifreOdagiIstendi);
    QSignalSpy salla(o.akis.get(), &GirisAkisi::sallaIstendi);

    QVERIFY(bekle(o.akis->gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"))));
    QCOMPARE(o.olaylar, (QStringList{QStringLiteral("start"), QStringLiteral("failure")}));
    QCOMPARE(o.akis->durum(), GirisAkisi::Durum::bosta);
    QCOMPARE(o.akis->hataBasligi(), OptStr(kKimlik));
    QVERIFY(!o.akis->baglantiHatasi());
    QVERIFY(o.akis->epostaHatasi());
    QVERIFY(o.akis->sifreHatasi());
    QCOMPARE(o.akis->hataSayaci(), 1);
    QCOMPARE(temizle.size(), 1);
    QCOMPARE(salla.size(), 1);
    // Copied because the next failing submit overwrites the time in o.
    const qint64 hataAni = o.hataAni;
    // Focus must not be asked for together with the failure; it comes after a wait of its own,
    // measured below with a small allowance for the timer.
    QVERIFY(odak.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(odak.size(), 1, 2000);
    QVERIFY2(o.saat.elapsed() - hataAni >= 415, qPrintable(QString::number(o.saat.elapsed() - hataAni)));
    QCOMPARE(o.ayar.beniHatirla(), oncekiDeger);
    QVERIFY(!o.ayarDosyasi().contains("beni_hatirla"));

    // A connection failure: the fields keep their marks as the validation left them, the box
    // offers the connection test, and the counter makes a fresh box.
    QVERIFY(bekle(o.akis->gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Yanlis123"))));
    QCOMPARE(o.akis->hataBasligi(), OptStr(QStringLiteral("Bakımdayız")));
    QVERIFY(o.akis->baglantiHatasi());
    // The first failure had marked both fields. This submit passed validation, which cleared them,
    // and a connection failure does not mark them again.
    QVERIFY(!o.akis->epostaHatasi());
    QVERIFY(!o.akis->sifreHatasi());
    QCOMPARE(o.akis->hataSayaci(), 2);
    // Still one from the first submit: a connection failure leaves the typed password in place, so
    // the user can simply try again.
    QCOMPARE(temizle.size(), 1);

    // A submit the card refuses itself: the server's box of the attempt before goes, only the
    // field's own mark says what is wrong now.
    QVERIFY(bekle(o.akis->gonder(QStringLiteral("demo@tarvix"), QStringLiteral("Yanlis123"))));
    QVERIFY(o.akis->epostaHatasi());
    QVERIFY(!o.akis->hataBasligi());
    QVERIFY(!o.akis->hataDetayi());
    QVERIFY(!o.akis->baglantiHatasi());
}

// The answer takes 200 ms, so the second submit arrives while the first is still waiting for it.
void TstGirisAkisi::calisirkenIkinciGonderimYokSayilir() {
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", kGirisYolu, girisYaniti().gecikmeli(200));
    // With the flow's own waits at zero, only the server's delay keeps the first submit open.
    AkisOrtami o(sunucu.url(QStringLiteral("/api/mobile")), {.enAzYukleme = std::chrono::milliseconds(0),
                                                             .basariBeklemesi = std::chrono::milliseconds(0),
                                                             .odakBeklemesi = std::chrono::milliseconds(0)});
    auto ilk = o.akis->gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"));
    // The ignored submit still returns a task that finishes normally, and it adds no callback and
    // no request.
    QVERIFY(bekle(o.akis->gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"))));
    QVERIFY(bekle(std::move(ilk)));
    QCOMPARE(o.olaylar, (QStringList{QStringLiteral("start"), QStringLiteral("success")}));
    QCOMPARE(sunucu.istekSayisi("POST", kGirisYolu), 1);
    // Succeeded is final: a later submit sends nothing.
    QVERIFY(bekle(o.akis->gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"))));
    QCOMPARE(sunucu.istekSayisi(), 1);
}

void TstGirisAkisi::kartGidinceAkisDurur() {
    BetikliSunucu sunucu;
    sunucu.yanitla("POST", kGirisYolu, girisYaniti().gecikmeli(100));
    AkisOrtami o(sunucu.url(QStringLiteral("/api/mobile")));
    // Turned on so that a flow that went on after its destruction would leave a trace in the
    // settings file.
    o.akis->beniHatirlaAyarla(true);
    o.akis->gonder(QStringLiteral("demo@tarvix.local"), QStringLiteral("Demo1234!"));
    // Destroys the flow while its request is open. The container and the settings live on, so the
    // answer can still arrive at the client.
    o.akis.reset();
    // Longer than both the 100 ms of the answer and the 420 ms of least loading, so anything that
    // would resume at those moments has had its turn.
    QTest::qWait(700);
    QCOMPARE(o.olaylar, QStringList{QStringLiteral("start")});
    QVERIFY(!o.ayarDosyasi().contains("beni_hatirla"));
}

void TstGirisAkisi::sallamaKareleri() {
    // The shake has to begin and end at rest, or the card would jump or stay displaced.
    QCOMPARE(sallaX(0), 0.0);
    QCOMPARE(sallaX(1), 0.0);
    qreal enSol = 0, enSag = 0;
    // Samples 4001 points from 0 to 1, close enough together to come near the peaks. The swing is
    // uneven: the furthest left lies between -5 and -4.5, the furthest right between 3.5 and 4.
    for (int i = 0; i <= 4000; ++i) {
        enSol = std::min(enSol, sallaX(i / 4000.0));
        enSag = std::max(enSag, sallaX(i / 4000.0));
    }
    QVERIFY(enSol <= -4.5 && enSol >= -5.0);
    QVERIFY(enSag >= 3.5 && enSag <= 4.0);
    // In a 440 by 600 card the top left corner gives a tilt of 3 and -3, and the centre (220, 300)
    // gives none.
    const QPointF egim = egimHedefi(QPointF(0, 0), QSizeF(440, 600));
    QCOMPARE(egim, QPointF(3, -3));
    QCOMPARE(egimHedefi(QPointF(220, 300), QSizeF(440, 600)), QPointF(0, 0));
}

void TstGirisAkisi::sahneKareleri() {
    const SahneKaresi bas = sahneKaresi(0);
    QCOMPARE(bas.perdeOpakligi, 0.0);
    QCOMPARE(bas.opaklik, 0.0);
    QCOMPARE(bas.bulaniklik, 11.0);
    // The scene starts at about 0.714 of its size. Computed fractions are compared with a
    // tolerance, not for equality.
    QVERIFY(qAbs(bas.olcek - 1400.0 / 1960.0) < 1e-9);
    QVERIFY(!bas.dongu);
    QCOMPARE(bas.tik, 0.0);
    // About 0.387 of the way through: dongu already has a value, which it lacks at 0, while tik
    // has not yet left 0.
    const SahneKaresi orta = sahneKaresi(600.0 / 1550);
    QVERIFY(orta.dongu.has_value());
    QCOMPARE(orta.tik, 0.0);
    const SahneKaresi son = sahneKaresi(1);
    QCOMPARE(son.perdeOpakligi, 1.0);
    QCOMPARE(son.opaklik, 1.0);
    // The blur only has to come close to zero at the end, whereas both opacities have to reach 1.
    QVERIFY(son.bulaniklik < 0.05);
    QVERIFY(qAbs(son.olcek - 1) < 1e-6);
    QCOMPARE(son.tik, 1.0);
}

void TstGirisAkisi::detayUcSatiraSigar() {
    const QFont yazi(QStringLiteral("Inter"), 9);
    const QString satir = QStringLiteral("Bağlantı sunucu tarafından kapatıldı");
    const QString bes = QStringList{satir, satir, satir, satir, satir}.join(QLatin1Char(' '));
    // The width is measured with the same font that is passed on, so one sentence fits a line
    // whichever font the system really picks; the 4 is spare room for rounding.
    const qreal genislik = QFontMetricsF(yazi).horizontalAdvance(satir) + 4;
    // Five sentences would need five lines and three are allowed, so the last line has to end in
    // an ellipsis while the first stays whole.
    const QStringList satirlar = satirlaraSigdir(bes, yazi, genislik, 3);
    QCOMPARE(satirlar.size(), 3);
    QVERIFY(satirlar.last().endsWith(QChar(0x2026)));
    QCOMPARE(satirlar.first(), satir);
    // Text that fits comes back as one unchanged line, without an ellipsis.
    QCOMPARE(satirlaraSigdir(satir, yazi, genislik, 3), QStringList{satir});
}

} // namespace tst_giris_akisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_giris_akisi::TstGirisAkisi)
#include "tst_giris_akisi.moc"
