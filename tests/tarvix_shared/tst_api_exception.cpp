/*
 * Pins down how a server answer or a transport failure becomes one ApiException with a message for
 * the user, a status code, a kind and a technical cause. Answers built by yanit go through
 * unwrapOrThrow, which hands back the envelope or throws; transport failures go through
 * api_hata::fromHttpError, which weighs the attached answer, the type of failure and the attached
 * cause against each other. Both rest on the same status table, so durumTablosu sends its rows
 * through both. Everything is built in memory, with no server involved.
 */
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_api_exception {

namespace {

// The expected texts are written out again instead of being taken from the tested code, so a
// changed wording fails here and has to be changed in both places on purpose.
const QString kOturum = QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.");
const QString kYetki = QStringLiteral("Bu işlem için yetkiniz bulunmuyor.");
const QString kBulunamadi = QStringLiteral("İstenen kayıt bulunamadı.");
const QString kCakisma = QStringLiteral("İşlem mevcut verilerle çakışıyor.");
const QString kDogrulama = QStringLiteral("Girilen bilgileri kontrol edin.");
const QString kCokIstek =
    QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.");
const QString kSunucu = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
// The general fallback: used when the envelope has no message and the status no text, and by
// fromHttpError when the caller gives no text of its own.
const QString kTamamlanamadi = QStringLiteral("İşlem tamamlanamadı.");
// Stands in for the general fallback when the body is not an object at all.
const QString kGecersiz = QStringLiteral("Sunucudan geçersiz yanıt alındı.");
const QString kZamanAsimi = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
const QString kBaglanamadi = QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
const QString kIptal = QStringLiteral("İstek iptal edildi.");
// Kept apart from kTls, although both come with the kind network: the text tells an untrusted
// certificate from a connection that broke off during the handshake.
const QString kSertifika = QStringLiteral("Sunucuya güvenli bağlantı kurulamadı (sertifika doğrulanamadı).");
const QString kTls =
    QStringLiteral("Sunucuya güvenli bağlantı kurulamadı (TLS el sıkışması yarıda kesildi).");

HttpYanit yanit(int durum, Json govde) {
    HttpYanit y;
    y.durum = durum;
    y.govde = std::move(govde);
    return y;
}

// unwrapOrThrow's exception; a returned envelope fails the test.
ApiException acmaHatasi(const HttpYanit &y) {
    // Only ApiException is caught; any other type leaves the helper and fails the running test as
    // an unexpected exception.
    try {
        unwrapOrThrow(y);
    } catch (const ApiException &hata) {
        return hata;
    }
    // qFail records the failure but does not leave the function, and the QFAIL macro could not be
    // used here because it returns without a value. The placeholder below exists to satisfy the
    // return type.
    QTest::qFail("unwrapOrThrow bir ApiException atmadı", __FILE__, __LINE__);
    return ApiException({}, std::nullopt, ApiErrorKind::unknown);
}

using OptInt = std::optional<int>;
using OptMetin = std::optional<QString>;

} // namespace

} // namespace tst_api_exception

// The macro has to be used at global scope, which is why the namespace is closed above and opened
// again below. Without it HttpHatasi could not be a column of the aktarimHatasi table.
Q_DECLARE_METATYPE(tarvix::HttpHatasi)

namespace tst_api_exception {

// Expected exceptions are written in the order message, status, kind and, where there is one,
// cause. An empty status means that no answer arrived.
class TstApiException : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One status table serves both builders: the envelope without a message, and a transport
    // failure whose answer has no message (with the caller's fallback).
    void durumTablosu_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::addColumn<QString>("mesaj"); // empty: the fallback
        // Even 200 has a row: an envelope that does not report success is an error whatever the
        // status, but the status then offers neither a text nor a kind.
        QTest::newRow("200") << 200 << ApiErrorKind::unknown << QString();
        QTest::newRow("400") << 400 << ApiErrorKind::unknown << QString();
        QTest::newRow("401") << 401 << ApiErrorKind::unauthorized << kOturum;
        QTest::newRow("403") << 403 << ApiErrorKind::forbidden << kYetki;
        QTest::newRow("404") << 404 << ApiErrorKind::notFound << kBulunamadi;
        QTest::newRow("409") << 409 << ApiErrorKind::conflict << kCakisma;
        QTest::newRow("418") << 418 << ApiErrorKind::unknown << QString();
        QTest::newRow("422") << 422 << ApiErrorKind::validation << kDogrulama;
        QTest::newRow("426") << 426 << ApiErrorKind::unknown << QString();
        QTest::newRow("429") << 429 << ApiErrorKind::rateLimited << kCokIstek;
        QTest::newRow("499") << 499 << ApiErrorKind::unknown << QString();
        QTest::newRow("500") << 500 << ApiErrorKind::server << kSunucu;
        QTest::newRow("503") << 503 << ApiErrorKind::server << kSunucu;
        QTest::newRow("599") << 599 << ApiErrorKind::server << kSunucu;
        // There is no upper end to the server range: 600 is treated like 500, while 499 still
        // falls back to unknown.
        QTest::newRow("600") << 600 << ApiErrorKind::server << kSunucu;
    }
    void durumTablosu() {
        QFETCH(int, durum);
        QFETCH(ApiErrorKind, tur);
        QFETCH(QString, mesaj);

        // Without a message in the envelope the status text is used, and kTamamlanamadi where the
        // table has none.
        const ApiException zarf = acmaHatasi(yanit(durum, Json{{"success", false}}));
        QCOMPARE(zarf, ApiException(mesaj.isEmpty() ? kTamamlanamadi : mesaj, durum, tur));

        // The caller's text replaces only the general fallback. For 404 the result is still
        // kBulunamadi; for 418 it is this text.
        const QString yedek = QStringLiteral("Kayıt alınamadı.");
        // The cause is of the type diger and goes unchanged into the fourth field, next to a
        // message that comes from the status.
        const HttpHatasi hata(HttpHataTuru::gecersizYanit, yanit(durum, Json{{"success", false}}),
                              AltHata{AltHata::Tur::diger, QStringLiteral("ayrıntı"), {}});
        QCOMPARE(api_hata::fromHttpError(hata, yedek),
                 ApiException(mesaj.isEmpty() ? yedek : mesaj, durum, tur, QStringLiteral("ayrıntı")));
    }

    void zarf_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<ApiErrorKind>("tur");
        // The server's text is trimmed at both ends, and the status still decides the kind.
        QTest::newRow("500, boşluklu mesaj kırpılır")
            << 500 << Json{{"success", false}, {"message", "  Stok yetersiz \n"}}
            << QStringLiteral("Stok yetersiz") << ApiErrorKind::server;
        QTest::newRow("200, success false")
            << 200 << Json{{"success", false}} << kTamamlanamadi << ApiErrorKind::unknown;
        // A missing success counts as a refusal. The rows after it show that neither the text
        // "true" nor the number 1 is taken for the boolean true.
        QTest::newRow("success yok") << 200 << Json{{"data", 1}} << kTamamlanamadi << ApiErrorKind::unknown;
        QTest::newRow("success metin")
            << 200 << Json{{"success", "true"}} << kTamamlanamadi << ApiErrorKind::unknown;
        QTest::newRow("success 1") << 200 << Json{{"success", 1}} << kTamamlanamadi << ApiErrorKind::unknown;
        // A message of nothing but white space would show the user an empty error, so it counts as
        // missing and the status text steps in. A message that is not a text, like the 12 below,
        // is treated the same way.
        QTest::newRow("boş mesaj") << 404 << Json{{"success", false}, {"message", " \t "}} << kBulunamadi
                                   << ApiErrorKind::notFound;
        QTest::newRow("mesaj sayı") << 409 << Json{{"success", false}, {"message", 12}} << kCakisma
                                    << ApiErrorKind::conflict;
        QTest::newRow("sunucu mesajı kazanır")
            << 422 << Json{{"success", false}, {"message", "E-posta geçersiz."}}
            << QStringLiteral("E-posta geçersiz.") << ApiErrorKind::validation;
    }
    void zarf() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(QString, mesaj);
        QFETCH(ApiErrorKind, tur);
        QCOMPARE(acmaHatasi(yanit(durum, govde)), ApiException(mesaj, durum, tur));
    }

    void basariliZarfButunOlarakDoner_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::newRow("201, data null") << 201 << Json{{"success", true}, {"data", nullptr}};
        // The success field outweighs the status: with true even a 500 is returned and nothing is
        // thrown.
        QTest::newRow("500 ama success true") << 500 << Json{{"success", true}, {"message", "x"}};
        QTest::newRow("sıra korunur") << 200 << Json{{"z", 1}, {"success", true}, {"a", 2.0}};
    }
    void basariliZarfButunOlarakDoner() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        // The whole envelope comes back, not just its data, so callers can still read the message.
        // The texts are compared because that also covers key order and the difference between 2
        // and 2.0, which are equal as JSON values.
        const Json sonuc = unwrapOrThrow(yanit(durum, govde));
        QCOMPARE(QString::fromStdString(sonuc.dump()), QString::fromStdString(govde.dump()));
    }

    // A body that is no object gets the status text, "Sunucudan geçersiz yanıt alındı." for the
    // statuses without one, and the kind invalidResponse below 500.
    void nesneOlmayanGovde_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::newRow("200 liste") << 200 << Json::array({1, 2}) << kGecersiz
                                   << ApiErrorKind::invalidResponse;
        // A default Json is null, which is what an answer without content looks like here.
        QTest::newRow("200 boş") << 200 << Json() << kGecersiz << ApiErrorKind::invalidResponse;
        QTest::newRow("200 metin") << 200 << Json("tamam") << kGecersiz << ApiErrorKind::invalidResponse;
        QTest::newRow("200 sayı") << 200 << Json(42) << kGecersiz << ApiErrorKind::invalidResponse;
        QTest::newRow("200 true") << 200 << Json(true) << kGecersiz << ApiErrorKind::invalidResponse;
        // Text and kind part ways: the text is that of a 404, but the kind is invalidResponse,
        // where the same status with an object as body gives notFound.
        QTest::newRow("404 metin") << 404 << Json("Not Found") << kBulunamadi
                                   << ApiErrorKind::invalidResponse;
        QTest::newRow("401 liste") << 401 << Json::array() << kOturum << ApiErrorKind::invalidResponse;
        // From 500 up the kind stays server, so an HTML page from a gateway reads as a server
        // failure and its markup does not reach the message.
        QTest::newRow("502 HTML") << 502 << Json("<html><body>Bad Gateway</body></html>") << kSunucu
                                  << ApiErrorKind::server;
    }
    void nesneOlmayanGovde() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(QString, mesaj);
        QFETCH(ApiErrorKind, tur);
        QCOMPARE(acmaHatasi(yanit(durum, govde)), ApiException(mesaj, durum, tur));
    }

    void aktarimHatasi_data() {
        QTest::addColumn<HttpHatasi>("hata");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<OptInt>("kod");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::addColumn<OptMetin>("cause");

        // The third text of an AltHata is the system's own description; it is empty here and so
        // adds nothing to the cause.
        const AltHata soket{AltHata::Tur::soket, QStringLiteral("Connection refused"), {}};
        const OptMetin soketNedeni = QStringLiteral("Connection refused");
        // All three timeouts lead to the same message and kind. The number of the type in the row
        // name keeps the names apart, and the line break in the cause comes out as a space.
        for (const auto tur : {HttpHataTuru::baglantiZamanAsimi, HttpHataTuru::gonderimZamanAsimi,
                               HttpHataTuru::alimZamanAsimi}) {
            QTest::addRow("zaman aşımı %d", int(tur))
                << HttpHatasi(tur, std::nullopt,
                              AltHata{AltHata::Tur::diger, QStringLiteral("15 sn\ngeçti"), {}})
                << kZamanAsimi << OptInt() << ApiErrorKind::timeout
                << OptMetin(QStringLiteral("15 sn geçti"));
        }
        QTest::newRow("zaman aşımı, nedensiz") << HttpHatasi(HttpHataTuru::alimZamanAsimi) << kZamanAsimi
                                               << OptInt() << ApiErrorKind::timeout << OptMetin();
        QTest::newRow("bağlantı hatası") << HttpHatasi(HttpHataTuru::baglantiHatasi, std::nullopt, soket)
                                         << kBaglanamadi << OptInt() << ApiErrorKind::network << soketNedeni;
        // The request had already gone out, so the server may have acted on it. The text asks the
        // user to look before repeating, unlike kBaglanamadi, though the kind is network for both.
        QTest::newRow("istek gittikten sonra koptu")
            << HttpHatasi(HttpHataTuru::yanitsizKoptu, std::nullopt,
                          AltHata{AltHata::Tur::soket, QStringLiteral("Remote host closed"), {}})
            << QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.")
            << OptInt() << ApiErrorKind::network << OptMetin(QStringLiteral("Remote host closed"));
        // A cancelled request is no failure to look into, so even the socket error attached here
        // is dropped.
        QTest::newRow("iptal, nedeni de yok") << HttpHatasi(HttpHataTuru::iptal, std::nullopt, soket)
                                              << kIptal << OptInt() << ApiErrorKind::cancelled << OptMetin();
        // The type of the failure is enough: the attached cause is a plain socket error and still
        // the certificate text is chosen.
        QTest::newRow("geçersiz sertifika türü")
            << HttpHatasi(HttpHataTuru::gecersizSertifika, std::nullopt, soket) << kSertifika << OptInt()
            << ApiErrorKind::network << soketNedeni;
        // The type says nothing here, so the kind of cause decides. The system's text is added to
        // the cause in brackets.
        QTest::newRow("sertifika hatası")
            << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::tlsSertifika, QStringLiteral("SSL handshake failed"),
                                  QStringLiteral("The certificate is self-signed")})
            << kSertifika << OptInt() << ApiErrorKind::network
            << OptMetin(QStringLiteral("SSL handshake failed (The certificate is self-signed)"));
        // A broken handshake can itself be due to the certificate. The word in the system's text
        // turns the message from kTls to kSertifika.
        QTest::newRow("el sıkışma, sistem metninde küçük harfle certificate")
            << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::tlsElSikisma, QStringLiteral("Handshake error in client"),
                                  QStringLiteral("certificate verify failed")})
            << kSertifika << OptInt() << ApiErrorKind::network
            << OptMetin(QStringLiteral("Handshake error in client (certificate verify failed)"));
        QTest::newRow("el sıkışma, sertifikasız")
            << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::tlsElSikisma, QStringLiteral("Connection reset"), {}})
            << kTls << OptInt() << ApiErrorKind::network << OptMetin(QStringLiteral("Connection reset"));
        // The search for that word is limited to handshake failures. A general TLS error keeps
        // kTls although its text mentions a certificate.
        QTest::newRow("başka TLS hatası, metninde CERTIFICATE olsa da")
            << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::tls, QStringLiteral("bad CERTIFICATE store"), {}})
            << kTls << OptInt() << ApiErrorKind::network << OptMetin(QStringLiteral("bad CERTIFICATE store"));
        QTest::newRow("soket hatası") << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt, soket)
                                      << kBaglanamadi << OptInt() << ApiErrorKind::network << soketNedeni;
        QTest::newRow("işletim sistemi hatası")
            << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::isletimSistemi, QStringLiteral("Network is unreachable"), {}})
            << kBaglanamadi << OptInt() << ApiErrorKind::network
            << OptMetin(QStringLiteral("Network is unreachable"));
        // With neither an answer nor a known cause nothing more exact can be said, so the general
        // text is used, and the cause keeps the detail.
        QTest::newRow("başka bir hata, yanıtsız")
            << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          AltHata{AltHata::Tur::diger, QStringLiteral("FormatException"), {}})
            << kTamamlanamadi << OptInt() << ApiErrorKind::unknown
            << OptMetin(QStringLiteral("FormatException"));
        // An ApiException of the kind network is already finished, so it passes through with its
        // own message and cause instead of being wrapped again.
        QTest::newRow("iletilen ağ ApiException'ı aynen döner")
            << HttpHatasi(HttpHataTuru::bilinmeyen, std::nullopt,
                          ApiException(QStringLiteral("Ağ yok."), std::nullopt, ApiErrorKind::network,
                                       QStringLiteral("iç neden")))
            << QStringLiteral("Ağ yok.") << OptInt() << ApiErrorKind::network
            << OptMetin(QStringLiteral("iç neden"));
        // Of an attached exception of another kind only the cause is kept. Its message and its
        // kind timeout give way to what the status 503 says.
        QTest::newRow("ağ dışı ApiException: durum tablosu, onun nedeniyle")
            << HttpHatasi(HttpHataTuru::bilinmeyen, yanit(503, Json("x")),
                          ApiException(QStringLiteral("Önceki."), std::nullopt, ApiErrorKind::timeout,
                                       QStringLiteral("iç neden")))
            << kSunucu << OptInt(503) << ApiErrorKind::server << OptMetin(QStringLiteral("iç neden"));
        // The failure type builds the timeout anew, and the cause is taken from inside the
        // attached exception. It stays "15 sn" and does not become the text of the earlier
        // message.
        QTest::newRow("ekli zaman aşımı bir daha kurulur")
            << HttpHatasi(
                   HttpHataTuru::alimZamanAsimi, std::nullopt,
                   ApiException(kZamanAsimi, std::nullopt, ApiErrorKind::timeout, QStringLiteral("15 sn")))
            << kZamanAsimi << OptInt() << ApiErrorKind::timeout << OptMetin(QStringLiteral("15 sn"));
        // An answer with a message outweighs the timeout and the socket error: the server has
        // spoken, so its trimmed text stands and the transport cause is left out.
        QTest::newRow("422 yanıtı sunucu mesajıyla: nedensiz")
            << HttpHatasi(HttpHataTuru::alimZamanAsimi,
                          yanit(422, Json{{"success", false}, {"message", " Telefon eksik. "}}), soket)
            << QStringLiteral("Telefon eksik.") << OptInt(422) << ApiErrorKind::validation << OptMetin();
        // The body is a JSON text that merely looks like an object. It is not parsed a second
        // time, so its message is ignored and the status decides.
        QTest::newRow("mesaj metinden okunmaz")
            << HttpHatasi(HttpHataTuru::gecersizYanit, yanit(600, Json(R"({"message":"x"})"))) << kSunucu
            << OptInt(600) << ApiErrorKind::server << OptMetin();
    }
    void aktarimHatasi() {
        QFETCH(HttpHatasi, hata);
        QFETCH(QString, mesaj);
        QFETCH(OptInt, kod);
        QFETCH(ApiErrorKind, tur);
        QFETCH(OptMetin, cause);
        // No fallback is passed, so rows without a better text expect kTamamlanamadi.
        const ApiException sonuc = api_hata::fromHttpError(hata);
        QCOMPARE(sonuc.message(), mesaj);
        QCOMPARE(sonuc.kod(), kod);
        QCOMPARE(sonuc.kind(), tur);
        QCOMPARE(sonuc.cause(), cause);
    }

    void ekliHataMetniTasir() {
        const HttpHatasi ham(HttpHataTuru::alimZamanAsimi);
        // Nothing is attached at first, yet apiException() still gives a complete one, worked out
        // from the failure itself.
        QVERIFY(!ham.ekliApiException());
        QCOMPARE(ham.apiException().message(), kZamanAsimi);

        // Gives a new failure with the exception attached; ham is const and stays as it was. The
        // type of failure is kept, and mesaj() and what() now carry the text meant for the user.
        const HttpHatasi ekli = ham.apiExceptionIle(api_hata::fromHttpError(ham));
        QVERIFY(ekli.ekliApiException());
        QCOMPARE(ekli.mesaj(), kZamanAsimi);
        QCOMPARE(QString::fromUtf8(ekli.what()), kZamanAsimi);
        QCOMPARE(ekli.tur(), HttpHataTuru::alimZamanAsimi);

        const ApiException api(QStringLiteral("Çalışmadı."), 409, ApiErrorKind::conflict);
        // what() can only return bytes, so the Turkish letters have to come out as UTF-8 for this
        // round trip to hold.
        QCOMPARE(QString::fromUtf8(api.what()), QStringLiteral("Çalışmadı."));
    }

    void describeCause_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<int>("sinir");
        QTest::addColumn<OptMetin>("beklenen");
        // Empty input and input of white space alone both give no cause at all, so nobody has to
        // tell an empty cause from a missing one.
        QTest::newRow("yok") << QString() << 240 << OptMetin();
        QTest::newRow("yalnız boşluk") << QStringLiteral(" \t\r\n  ") << 240 << OptMetin();
        QTest::newRow("boşluklar teke iner")
            << QStringLiteral("  a \t b\n\nc ") << 240 << OptMetin(QStringLiteral("a b c"));
        QTest::newRow("tam 240") << QString(240, QLatin1Char('x')) << 240
                                 << OptMetin(QString(240, QLatin1Char('x')));
        // The ellipsis counts towards the limit: 241 characters become 239 plus the ellipsis,
        // which is 240 again. Exactly 240, in the row above, stay uncut.
        QTest::newRow("241") << QString(241, QLatin1Char('x')) << 240
                             << OptMetin(QString(239, QLatin1Char('x')) + QChar(0x2026));
        QTest::newRow("300") << QString(300, QLatin1Char('y')) << 240
                             << OptMetin(QString(239, QLatin1Char('y')) + QChar(0x2026));
        QTest::newRow("300, 120 ile") << QString(300, QLatin1Char('y')) << 120
                                      << OptMetin(QString(119, QLatin1Char('y')) + QChar(0x2026));
        QTest::newRow("sınır 1") << QStringLiteral("ab") << 1 << OptMetin(QString(QChar(0x2026)));
        // A limit below 1 is raised to 1, so text that exists leaves at least the ellipsis behind.
        QTest::newRow("sınır 0 bile bir karakter")
            << QStringLiteral("ab") << 0 << OptMetin(QString(QChar(0x2026)));
        // An emoji is two UTF-16 units: it is not cut in half.
        QTest::newRow("vekil çifti bölünmez")
            << (QString(8, QLatin1Char('z')) + QStringLiteral("😀") + QStringLiteral("son")) << 10
            << OptMetin(QString(8, QLatin1Char('z')) + QChar(0x2026));
    }
    void describeCause() {
        QFETCH(QString, girdi);
        QFETCH(int, sinir);
        QFETCH(OptMetin, beklenen);
        const OptMetin sonuc = api_hata::describeCause(girdi, sinir);
        QCOMPARE(sonuc, beklenen);
        // The bound also covers the row with the limit 0, where one character is still allowed.
        if (sonuc)
            QVERIFY(sonuc->size() <= std::max(1, sinir));
    }

    void describeCauseHatadan() {
        // The overload for exceptions reads what() as UTF-8 and folds line breaks in the same way
        // as the one for texts.
        const std::runtime_error hata("satır bir\nsatır iki");
        QCOMPARE(api_hata::describeCause(hata), OptMetin(QStringLiteral("satır bir satır iki")));
    }

    void turAdlari() {
        // The names stand in the order of the enum, because the loop casts each index to a kind. A
        // kind inserted in the middle or moved shifts the names after it and fails here.
        const QStringList adlar = {"unauthorized", "forbidden",   "notFound",        "conflict",
                                   "validation",   "rateLimited", "server",          "timeout",
                                   "network",      "cancelled",   "invalidResponse", "unknown"};
        for (int i = 0; i < adlar.size(); ++i)
            QCOMPARE(apiErrorKindMetni(static_cast<ApiErrorKind>(i)),
                     QStringLiteral("ApiErrorKind.") + adlar[i]);
    }
};

} // namespace tst_api_exception

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_api_exception::TstApiException)
#include "tst_api_exception.moc"
