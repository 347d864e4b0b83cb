// The production error table: which server texts are shown, which answers to a write leave its
// outcome open, and the fallback of anything that is no API failure.
#include "app/ekranlar/uretim/ur_hata.h"

#include <nlohmann/json.hpp>

#include <QtTest>

#include <stdexcept>

using namespace tarvix;

namespace tst_ur_hata {

namespace {

// With exceptions switched off, a body that is not JSON becomes a discarded value instead of
// throwing, so the HTML and cut-off bodies below reach yanittan() as unreadable input.
Json govdeOku(const QByteArray &b) {
    return Json::parse(b.toStdString(), nullptr, false);
}

} // namespace

// The table pairs a status, a raw body and a read or write flag with the resulting text, kind and
// open-outcome flag. The same answer can appear once as a read and once as a write, because only a
// write can leave the caller unsure whether something was stored.
class TstUrHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yanittan_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        // The kind travels as an int to match the "tur" column; yanittan() casts the actual kind
        // the same way before comparing.
        const auto tur = [](ApiErrorKind k) {
            return int(k);
        };
        // The blanks around the server's message are trimmed. A 422 is a definite refusal, so the
        // outcome is not open even though this is a write.
        QTest::newRow("422 sunucu metni")
            << 422 << QByteArray(R"({"success":false,"message":" Miktar hatalı "})") << true
            << "Miktar hatalı" << tur(ApiErrorKind::validation) << false;
        QTest::newRow("422 SQLSTATE")
            << 422 << QByteArray(R"({"success":false,"message":"SQLSTATE[23000]: dup"})") << true
            << "İşlem tamamlanamadı." << tur(ApiErrorKind::validation) << false;
        // A status without a row of its own still filters the server's text.
        QTest::newRow("400 SQLSTATE")
            << 400 << QByteArray(R"({"success":false,"message":"SQLSTATE[42S22]"})") << false
            << "İşlem tamamlanamadı." << tur(ApiErrorKind::unknown) << false;
        // A readable body with success false is a definite answer despite the 200: the write is
        // not open, the kind stays unknown, and the text passes the same filter as an error
        // status.
        QTest::newRow("200 success false, SQLSTATE")
            << 200 << QByteArray(R"({"success":false,"message":"SQLSTATE[HY000] x"})") << true
            << "İşlem tamamlanamadı." << tur(ApiErrorKind::unknown) << false;
        QTest::newRow("200 success false, stok")
            << 200 << QByteArray(R"({"success":false,"message":"Stok yetersiz"})") << true << "Stok yetersiz"
            << tur(ApiErrorKind::unknown) << false;
        QTest::newRow("403 yetki")
            << 403
            << QByteArray(
                   R"({"success":false,"message":"Üretim yetkiniz yok","data":{"yetki":"bom_manage"}})")
            << true << "Üretim yetkiniz yok" << tur(ApiErrorKind::forbidden) << false;
        // A 404 with an unreadable body gives the kUcYok text, while the JSON object in the next
        // row gives the missing-record text; both keep the notFound kind.
        QTest::newRow("404 html okuma") << 404 << QByteArray("<html>404</html>") << false << UrHata::kUcYok
                                        << tur(ApiErrorKind::notFound) << false;
        QTest::newRow("404 nesne") << 404 << QByteArray(R"({"success":false})") << false
                                   << "Kayıt bulunamadı." << tur(ApiErrorKind::notFound) << false;
        // The message is 400 characters long, so it is not shown and the conflict text takes its
        // place.
        QTest::newRow("409 uzun metin")
            << 409 << QByteArray(R"({"success":false,"message":")" + QByteArray(400, 'x') + R"("})") << true
            << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."
            << tur(ApiErrorKind::conflict) << false;
        // The server's text is dropped for a 500. A failed read changes nothing, so it is not
        // open; the write rows below, with the same kind, are.
        QTest::newRow("500 okuma") << 500 << QByteArray(R"({"success":false,"message":"SQLSTATE boom"})")
                                   << false << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
                                   << tur(ApiErrorKind::server) << false;
        QTest::newRow("502 yazma") << 502 << QByteArray(R"({"success":false})") << true << UrHata::kBelirsiz
                                   << tur(ApiErrorKind::server) << true;
        QTest::newRow("500 html yazma")
            << 500 << QByteArray("<html/>") << true << UrHata::kBelirsiz << tur(ApiErrorKind::server) << true;
        // The stand-in's "yaz_ve_bozuk_govde": a whole 200 whose body cannot be read.
        QTest::newRow("200 bozuk gövde yazma")
            << 200 << QByteArray("{\"success\":tr") << true << UrHata::kBelirsiz
            << tur(ApiErrorKind::invalidResponse) << true;
        // The same broken body as the row above, but for a read: the text says the answer was
        // invalid and nothing is left open.
        QTest::newRow("200 bozuk gövde okuma")
            << 200 << QByteArray("{\"success\":tr") << false << "Sunucudan geçersiz yanıt alındı."
            << tur(ApiErrorKind::invalidResponse) << false;
        // This parses as JSON but is an array rather than an object with success, so it counts as
        // an invalid response and the write stays open.
        QTest::newRow("200 zarf olmayan dizi yazma")
            << 200 << QByteArray("[1,2]") << true << UrHata::kBelirsiz << tur(ApiErrorKind::invalidResponse)
            << true;
    }
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        const UrHata h = UrHata::yanittan(durum, govdeOku(govde), yazma);
        // QTEST looks up the expected value in the named column of the current row, which is why
        // these three columns are not fetched above.
        QTEST(h.message(), "metin");
        QTEST(int(h.kind()), "tur");
        QTEST(h.belirsiz(), "belirsiz");
    }

    // A 403 counts as a refused right only when data.yetki names one: here "order_execute" is
    // carried through, while the bare 403 at the end reports false.
    void reddedilenYetki() {
        const UrHata h = UrHata::yanittan(
            403, Json{{"success", false}, {"message", "Yok"}, {"data", {{"yetki", "order_execute"}}}}, true);
        QVERIFY(h.reddedildi());
        QCOMPARE(h.reddedilenYetki(), QStringLiteral("order_execute"));
        QVERIFY(!UrHata::yanittan(403, Json{{"success", false}}, false).reddedildi());
    }

    void beklenmeyen() {
        // The exception's own text, "boş kayıt", must not reach the user; the general text
        // replaces it.
        QCOMPARE(UrHata::den(std::runtime_error("boş kayıt")).message(),
                 QStringLiteral("İşlem tamamlanamadı."));
        // An int is thrown here, which a handler for std::exception alone would not catch, so the
        // fallback has to cover any type.
        QCOMPARE(urHataMetni(std::make_exception_ptr(42)), QStringLiteral("İşlem tamamlanamadı."));
        // An ApiException keeps its message even with an unknown kind and a status that has no row
        // in the table above.
        const UrHata api = UrHata::den(ApiException(QStringLiteral("Olmadı"), 418, ApiErrorKind::unknown));
        QCOMPARE(api.message(), QStringLiteral("Olmadı"));
    }
};

} // namespace tst_ur_hata

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_ur_hata::TstUrHata)
#include "tst_ur_hata.moc"
