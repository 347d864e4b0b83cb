/*
 * Runs table-driven checks on how a refused server answer becomes the error the staff screens
 * show, how log text hides personal data, and how loose JSON values are read as ids and numbers. A
 * status, a body and a write flag go into PersonelHata::yanittan, and the resulting text, kind,
 * flags and field errors are compared with the row. The write flag matters because a failed write
 * may still have been stored, while a failed read changes nothing. The expected rows thus double
 * as the rule table for messages, and the slots share no state, so they can run in any order.
 */
#include "app/ekranlar/personel/personel_gunluk.h"
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_okuyucular.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;

namespace tst_personel_hata {

namespace {

// Written out here instead of being taken from PersonelHata, so a change of wording there makes
// the rows below fail.
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini listeden kontrol edin.");
const QString kSunucu = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");

// Builds the refusal envelope by plain concatenation with no escaping, so the message must not
// contain a quote or a backslash, or the body stops being valid JSON.
QByteArray mesajli(const QByteArray &mesaj) {
    return "{\"success\":false,\"message\":\"" + mesaj + "\"}";
}

// The field errors as one text, "key=text|key=text", in the record's order.
QString alanlar(const PersonelHata &h) {
    // An error without field errors gives an empty text, which is what most rows expect in their
    // last column. With two fields the result reads like "ad=Ad zorunlu|tc_no=Geçersiz kimlik", so
    // one comparison covers keys, texts and order.
    QStringList parcalar;
    for (const auto &[anahtar, metin] : h.hatalar())
        parcalar << anahtar + u'=' + metin;
    return parcalar.join(u'|');
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one with the same name plus
// "_data", so a pair must be renamed together.
class TstPersonelHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An answer the envelope refused, read as the module reads it: the text, the kind, whether
    // the outcome is open, whether the route is missing, and the field errors.
    void yanittan_data() {
        // The values streamed into a row must follow this column order and have these types, and
        // the QFETCH names in yanittan() must match these strings. A plain literal is accepted for
        // a QString column.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("rotaYok");
        QTest::addColumn<QString>("alanlar");
        // A valid envelope with no message, which forces the fallback text of the status.
        const QByteArray bos = R"({"success":false})";
        // Not JSON at all, as a proxy or web server would answer in place of the application.
        const QByteArray html = "<html>Not Found</html>";
        // These two sit on either side of the length limit: a message of 300 letters is shown as
        // it is, one of 301 is replaced by the fallback.
        const QByteArray uzun300 = QByteArray(300, 'a');
        const QByteArray uzun301 = QByteArray(301, 'a');
        // Database error text must not reach the user, so a message like this counts as no message
        // and the fallback is shown.
        const QByteArray sql = "SQLSTATE[23000] kısıt";
        using K = ApiErrorKind;

        // The server's own words win over the fallback, after the surrounding blanks are trimmed.
        QTest::newRow("401 söz") << 401 << mesajli(" Süre doldu ") << false << "Süre doldu" << K::unauthorized
                                 << false << false << "";
        QTest::newRow("401 boş") << 401 << bos << false << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
                                 << K::unauthorized << false << false << "";
        QTest::newRow("401 SQLSTATE")
            << 401 << mesajli(sql) << false << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
            << K::unauthorized << false << false << "";
        QTest::newRow("403 300 harf") << 403 << mesajli(uzun300) << false << QString::fromLatin1(uzun300)
                                      << K::forbidden << false << false << "";
        QTest::newRow("403 301 harf") << 403 << mesajli(uzun301) << false << "Bu işlem için yetkiniz yok."
                                      << K::forbidden << false << false << "";
        // A refused write is still a certain outcome: the write flag alone does not make the error
        // uncertain.
        QTest::newRow("403 SQLSTATE") << 403 << mesajli(sql) << true << "Bu işlem için yetkiniz yok."
                                      << K::forbidden << false << false << "";
        // This wording from the server marks a missing route, not a missing record, so the flag is
        // set and the text is swapped for kRotaYok.
        QTest::newRow("404 rota sözü") << 404 << mesajli("Bu rotaya ulaşılamıyor.") << false
                                       << PersonelHata::kRotaYok << K::notFound << false << true << "";
        // A 404 without an envelope did not come from a record lookup, so it also counts as a
        // missing route. The 404 rows with an envelope and another message, or none, leave the
        // flag off.
        QTest::newRow("404 HTML") << 404 << html << false << PersonelHata::kRotaYok << K::notFound << false
                                  << true << "";
        QTest::newRow("404 söz") << 404 << mesajli("Personel bulunamadı.") << false << "Personel bulunamadı."
                                 << K::notFound << false << false << "";
        QTest::newRow("404 boş") << 404 << bos << false << "Kayıt bulunamadı ya da görüntüleme yetkiniz yok."
                                 << K::notFound << false << false << "";
        QTest::newRow("404 301 harf")
            << 404 << mesajli(uzun301) << false << "Kayıt bulunamadı ya da görüntüleme yetkiniz yok."
            << K::notFound << false << false << "";
        QTest::newRow("409 boş") << 409 << bos << true
                                 << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."
                                 << K::conflict << false << false << "";
        QTest::newRow("409 SQLSTATE") << 409 << mesajli(sql) << true
                                      << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."
                                      << K::conflict << false << false << "";
        // With 409 the status says enough, so even an unreadable body keeps the conflict text.
        // Compare the 429 and 418 rows with the same body, which fall back to the invalid answer
        // text.
        QTest::newRow("409 HTML") << 409 << html << true
                                  << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."
                                  << K::conflict << false << false << "";
        // Shows the clean-up of field errors: blank entries are dropped, texts are trimmed, and
        // several texts for one field are joined with a space. Here "ad" keeps its second entry,
        // "soyad" disappears because its text is empty, and "tc_no" becomes "Geçersiz kimlik".
        QTest::newRow("422 alanlar, veri içinde")
            << 422
            << QByteArray(R"({"success":false,"message":"Eksik alan","data":{"errors":)"
                          R"({"ad":[""," Ad zorunlu "],"soyad":"","tc_no":["Geçersiz","kimlik"]}}})")
            << true << "Eksik alan" << K::validation << false << false
            << "ad=Ad zorunlu|tc_no=Geçersiz kimlik";
        // Field errors are also found beside "success" when there is no "data" object.
        QTest::newRow("422 alanlar, üst düzeyde")
            << 422 << QByteArray(R"({"success":false,"errors":{"eposta":"Biçim hatalı"}})") << true
            << "Girilen bilgileri kontrol edin." << K::validation << false << false << "eposta=Biçim hatalı";
        // A null "errors" does not end the search; the "hatalar" key is read next.
        QTest::newRow("422 hatalar anahtarı")
            << 422 << QByteArray(R"({"success":false,"data":{"errors":null,"hatalar":{"ad":"Boş"}}})") << true
            << "Girilen bilgileri kontrol edin." << K::validation << false << false << "ad=Boş";
        // When both levels carry errors, the ones inside "data" are used and the outer ones are
        // ignored, not merged: "b" is missing from the result.
        QTest::newRow("422 veri kendi errors'ını tutar")
            << 422 << QByteArray(R"({"errors":{"b":"üst"},"data":{"errors":{"a":"iç"}}})") << true
            << "Girilen bilgileri kontrol edin." << K::validation << false << false << "a=iç";
        QTest::newRow("429 boş") << 429 << bos << false
                                 << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."
                                 << K::rateLimited << false << false << "";
        // The kind still follows the status although the text speaks of an invalid answer, so code
        // that checks for rateLimited keeps working.
        QTest::newRow("429 HTML") << 429 << html << false << "Sunucudan geçersiz yanıt alındı."
                                  << K::rateLimited << false << false << "";
        QTest::newRow("400 söz") << 400 << mesajli("Tarih aralığı hatalı") << true << "Tarih aralığı hatalı"
                                 << K::unknown << false << false << "";
        QTest::newRow("400 SQLSTATE")
            << 400 << mesajli(sql) << true << "İşlem tamamlanamadı." << K::unknown << false << false << "";
        QTest::newRow("418 HTML") << 418 << html << false << "Sunucudan geçersiz yanıt alındı." << K::unknown
                                  << false << false << "";
        // A success status with "success" false is a plain refusal, so the outcome of the write is
        // known.
        QTest::newRow("200 success false boş")
            << 200 << bos << true << "İşlem tamamlanamadı." << K::unknown << false << false << "";
        // Valid JSON that is not an object is no envelope either. For a read this is just an
        // invalid answer.
        QTest::newRow("200 nesne değil, okuma")
            << 200 << QByteArray("[1,2]") << false << "Sunucudan geçersiz yanıt alındı." << K::invalidResponse
            << false << false << "";
        // A write the server answered with a success status but no envelope may have been stored.
        QTest::newRow("200 nesne değil, yazma")
            << 200 << QByteArray("OK") << true << kBelirsiz << K::invalidResponse << true << false << "";
        QTest::newRow("500 söz, okuma")
            << 500 << mesajli("Bakımdayız") << false << "Bakımdayız" << K::server << false << false << "";
        // Server errors have a tighter length limit than the 403 rows: 201 letters are already too
        // many here, while 300 pass there.
        QTest::newRow("500 201 harf")
            << 500 << mesajli(QByteArray(201, 'b')) << false << kSunucu << K::server << false << false << "";
        // An envelope with status 500 shows that the application itself answered, so the failed
        // write is certain and its message is shown.
        QTest::newRow("500 nesne, yazma kesin")
            << 500 << mesajli("Bakımdayız") << true << "Bakımdayız" << K::server << false << false << "";
        // The same status without an envelope leaves open whether the write was stored.
        QTest::newRow("500 HTML, yazma")
            << 500 << html << true << kBelirsiz << K::server << true << false << "";
        QTest::newRow("503 okuma") << 503 << mesajli("Yoğunluk") << false << "Yoğunluk" << K::server << false
                                   << false << "";
        // For 503 an envelope does not settle the matter: the write stays uncertain and the
        // server's message gives way to the warning. The read in the row above keeps its message.
        QTest::newRow("503 yazma") << 503 << mesajli("Yoğunluk") << true << kBelirsiz << K::server << true
                                   << false << "";
        QTest::newRow("524 yazma") << 524 << bos << true << kBelirsiz << K::server << true << false << "";
    }
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        QFETCH(QString, mesaj);
        QFETCH(ApiErrorKind, tur);
        QFETCH(bool, belirsiz);
        QFETCH(bool, rotaYok);
        QFETCH(QString, alanlar);
        // Parsing with exceptions turned off yields a discarded value for bad input. Such a body
        // is passed on as a JSON string holding the raw text, so "<html>..." and "OK" reach
        // yanittan as non-objects.
        const Json j = Json::parse(govde.toStdString(), nullptr, false);
        const PersonelHata h =
            PersonelHata::yanittan(durum, j.is_discarded() ? Json(govde.toStdString()) : j, yazma);
        QCOMPARE(h.message(), mesaj);
        QCOMPARE(h.kind(), tur);
        QCOMPARE(h.kod(), std::optional<int>(durum));
        QCOMPARE(h.belirsiz(), belirsiz);
        QCOMPARE(h.rotaYok(), rotaYok);
        // The qualified name is needed because the fetched local variable alanlar hides the helper
        // function.
        QCOMPARE(tst_personel_hata::alanlar(h), alanlar);
        // What the windows show is the same text, whoever caught it.
        QCOMPARE(personelHataMetni(std::make_exception_ptr(h)), mesaj);
    }

    void den() {
        // An ApiException keeps its text and kind on conversion, and gains neither the uncertain
        // nor the missing route flag.
        const PersonelHata api =
            PersonelHata::den(ApiException(QStringLiteral("m"), 409, ApiErrorKind::conflict));
        QCOMPARE(api.message(), QStringLiteral("m"));
        QCOMPARE(api.kind(), ApiErrorKind::conflict);
        QVERIFY(!api.belirsiz() && !api.rotaYok());
        // A foreign exception loses its own text: "x" is replaced by a general sentence, and there
        // is no status code to report.
        const PersonelHata baska = PersonelHata::den(std::make_exception_ptr(std::runtime_error("x")));
        QCOMPARE(baska.message(), QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        QCOMPARE(baska.kind(), ApiErrorKind::invalidResponse);
        QCOMPARE(baska.kod(), std::nullopt);
        // A null pointer must be handled before any rethrow, since rethrowing one is undefined
        // behaviour. It gives the same general sentence.
        QCOMPARE(personelHataMetni(std::exception_ptr()),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
    }

    // Personal data never reaches a log line, at any depth of a body or a card.
    void gunluk() {
        // Sensitive keys are placed at the top, inside a nested object and inside a list, so
        // masking that stops at the first level fails. Json::array is spelled out to keep the last
        // value a list of objects.
        const Json govde{{"ad", "Ayşe"},
                         {"tc_no", "10000000146"},
                         {"iban", "TR330006100519786457841326"},
                         {"kart", {{"dogum_tarihi", "1990-04-12"}, {"adres", "Atatürk Cad. 5, Konak"}}},
                         {"yakinlar", Json::array({{{"tc_no", "12345678950"}}})}};
        const QString metin = prGunlukMetni(govde);
        // Some entries are just the start of a value, so a partly masked one is caught as well.
        for (const char *gizli : {"10000000146", "TR3300", "1990-04-12", "Atatürk", "12345678950"})
            QVERIFY2(!metin.contains(QString::fromUtf8(gizli)), gizli);
        // The name is not masked, which shows that the text is still useful for a log.
        QVERIFY(metin.contains(QStringLiteral("Ayşe")));
        // The key stays and its value is replaced by the mask. A value with no keys, as in the
        // next check, comes back unchanged.
        QCOMPARE(prGunlukKopyasi(govde)["kart"]["adres"], Json("•••"));
        QCOMPARE(prGunlukKopyasi(Json("düz")), Json("düz"));
    }

    void okuyucular_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::addColumn<std::optional<double>>("sayi");
        // Empty optionals are written with their full type because a row value must match its
        // column type exactly; std::nullopt would not.
        QTest::newRow("null") << Json() << std::optional<qint64>() << std::optional<double>();
        // Zero and negative values are valid numbers but not valid ids, so the two readers
        // disagree on this row and the next.
        QTest::newRow("0") << Json(0) << std::optional<qint64>() << std::optional<double>(0);
        QTest::newRow("-3") << Json(-3) << std::optional<qint64>() << std::optional<double>(-3);
        QTest::newRow("7 metin") << Json(" 7 ") << std::optional<qint64>(7) << std::optional<double>(7);
        // A lone dot is a decimal point. The id reader accepts the text too and yields 12, without
        // the fraction.
        QTest::newRow("12.5") << Json("12.5") << std::optional<qint64>(12) << std::optional<double>(12.5);
        // With a comma present the dot groups thousands and the comma marks the decimals, giving
        // 1250.75. The id reader rejects this form.
        QTest::newRow("1.250,75") << Json("1.250,75") << std::optional<qint64>()
                                  << std::optional<double>(1250.75);
        QTest::newRow("boş") << Json("  ") << std::optional<qint64>() << std::optional<double>();
        QTest::newRow("harf") << Json("abc") << std::optional<qint64>() << std::optional<double>();
    }
    void okuyucular() {
        QFETCH(Json, deger);
        QFETCH(std::optional<qint64>, id);
        QFETCH(std::optional<double>, sayi);
        QCOMPARE(prId(deger), id);
        QCOMPARE(prDn(deger), sayi);
    }
};

} // namespace tst_personel_hata

#include "tests/destek/test_kaydi.h"
// Nothing here creates a widget, so the variant without a GUI application is enough.
QTEST_GUILESS_MAIN(tst_personel_hata::TstPersonelHata)
#include "tst_personel_hata.moc"
