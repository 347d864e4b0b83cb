// The finance error record as one table: an answer or a transport failure, read or written, and
// what the user is shown, of which kind, and the record's flags and field errors.
#include "app/ekranlar/finans/fin_hata.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_fin_hata {

namespace {

// Expected for the 500 row whose body carries SQLSTATE text: the server's message is replaced as a
// whole, so no part of the database detail reaches the user.
const QString kSunucuGecici = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");

// Json::parse throws on text that is not JSON, so the rows for an HTML or broken body build a Json
// string value directly instead of calling this.
Json j(const char *m) {
    return Json::parse(m);
}

} // namespace

// Qt Test fills each table from its _data slot, then runs the slot of the same name once per row.
// Columns are found by name and type, so addColumn, QFETCH and QTEST must agree. The slots share
// no state, and each builds its own FinHata.
class TstFinHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yanitlar_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<Json>("govde");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("yok");
        // Fixes the cell order, which must follow the addColumn calls above. The kind goes in as
        // an int because its column is one.
        const auto satir = [](const char *ad, int d, Json g, bool yazma, const QString &m, ApiErrorKind t,
                              bool b, bool r, bool y) {
            QTest::newRow(ad) << d << g << yazma << m << int(t) << b << r << y;
        };
        // Long enough to be refused as a message: the 403 and 400 rows using it expect the
        // status's own sentence. No row tests at what length that begins.
        const QString uzun(301, u'x');
        // A 200 is still an error when the body says success false; it keeps the server's text and
        // has the kind unknown.
        satir("200 success false", 200, j(R"({"success":false,"message":"Olmadı"})"), false,
              QStringLiteral("Olmadı"), ApiErrorKind::unknown, false, false, false);
        satir("200 success false, no message", 200, j(R"({"success":false})"), false,
              QStringLiteral("İşlem tamamlanamadı."), ApiErrorKind::unknown, false, false, false);
        satir("200 not JSON, read", 200, Json("<html>"), false,
              QStringLiteral("Sunucudan geçersiz yanıt alındı."), ApiErrorKind::invalidResponse, false, false,
              false);
        // Same body as the row above with only yazma changed. The kind stays invalidResponse, but
        // the write may have gone through, so the message and belirsiz change.
        satir("200 not JSON, write: open", 200, Json("<html>"), true, kBelirsiz,
              ApiErrorKind::invalidResponse, true, false, false);
        satir("401 server text", 401, j(R"({"message":"Tekrar girin"})"), false,
              QStringLiteral("Tekrar girin"), ApiErrorKind::unauthorized, false, false, false);
        satir("403 refusal sentence", 403, j(R"({"message":"Bu işlem için yetkiniz yok."})"), false,
              QStringLiteral("Bu işlem için yetkiniz yok."), ApiErrorKind::forbidden, false, true, false);
        // Another text on a 403 is shown as it is and does not count as a refusal of the right,
        // unlike the refusal sentence above or an empty body below.
        satir("403 other text", 403, j(R"({"message":"Şube dışı"})"), false, QStringLiteral("Şube dışı"),
              ApiErrorKind::forbidden, false, false, false);
        satir("403 empty", 403, j(R"({})"), false, QStringLiteral("Bu işlem için yetkiniz yok."),
              ApiErrorKind::forbidden, false, true, false);
        // The text is the same as in "403 other text"; data.yetenek alone turns it into a refusal
        // of the right.
        satir("403 named right", 403, j(R"({"message":"Şube dışı","data":{"yetenek":"finance.create"}})"),
              false, QStringLiteral("Şube dışı"), ApiErrorKind::forbidden, false, true, false);
        // The user sees the refusal sentence, yet red stays false: the flag does not follow from
        // the sentence finally shown, so the two must not be derived from each other.
        satir("403 too long", 403, Json{{"message", uzun.toStdString()}}, false,
              QStringLiteral("Bu işlem için yetkiniz yok."), ApiErrorKind::forbidden, false, false, false);
        // The shape of the body tells two 404s apart: a body that is no object means the route is
        // absent and sets yok, while the object in the next row means the record was not found.
        satir("404 HTML: missing route", 404, Json("<html>404</html>"), false,
              QStringLiteral(
                  "Bu özellik sunucuda henüz etkin değil. Sunucu güncellendikten sonra yeniden deneyin."),
              ApiErrorKind::notFound, false, false, true);
        satir("404 object", 404, j(R"({"success":false})"), false,
              QStringLiteral("Kayıt bulunamadı ya da görüntüleme yetkiniz yok."), ApiErrorKind::notFound,
              false, false, false);
        satir("409 database detail hidden", 409, j(R"({"message":"SQLSTATE[23000] dup"})"), false,
              QStringLiteral("İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."),
              ApiErrorKind::conflict, false, false, false);
        satir("422 no text", 422, j(R"({})"), false, QStringLiteral("Girilen bilgileri kontrol edin."),
              ApiErrorKind::validation, false, false, false);
        satir("426 no text", 426, j(R"({})"), false,
              QStringLiteral("Bu işlem için masaüstü uygulamasını güncellemeniz gerekiyor."),
              ApiErrorKind::unknown, false, false, false);
        satir("429 no text", 429, j(R"({})"), false,
              QStringLiteral("Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."),
              ApiErrorKind::rateLimited, false, false, false);
        satir("400 no text", 400, j(R"({})"), false, QStringLiteral("İşlem tamamlanamadı."),
              ApiErrorKind::unknown, false, false, false);
        satir("400 long text hidden", 400, Json{{"message", uzun.toStdString()}}, false,
              QStringLiteral("İşlem tamamlanamadı."), ApiErrorKind::unknown, false, false, false);
        // An object with a usable text on a 500 settles the write as failed. The 503 row with the
        // same shape and the 500 row without an object both leave it open.
        satir("500 short text, write: definite", 500, j(R"({"message":"Kasa kilitli"})"), true,
              QStringLiteral("Kasa kilitli"), ApiErrorKind::server, false, false, false);
        satir("500 SQLSTATE", 500, j(R"({"message":"SQLSTATE[HY000]"})"), false, kSunucuGecici,
              ApiErrorKind::server, false, false, false);
        satir("503 object, write: open", 503, j(R"({"message":"Bakım"})"), true, kBelirsiz,
              ApiErrorKind::server, true, false, false);
        satir("500 not JSON, write: open", 500, Json("oops"), true, kBelirsiz, ApiErrorKind::server, true,
              false, false);
        // The body of the 503 write row, now for a read: nothing can be half saved, so the
        // server's text is shown and belirsiz is false.
        satir("503 read", 503, j(R"({"message":"Bakım"})"), false, QStringLiteral("Bakım"),
              ApiErrorKind::server, false, false, false);
    }
    void yanitlar() {
        QFETCH(int, durum);
        QFETCH(Json, govde);
        QFETCH(bool, yazma);
        const FinHata h = FinHata::yanittan(durum, govde, yazma);
        // QTEST compares with the named column of the current row, which is why the expected
        // values are not fetched above.
        QTEST(h.message(), "mesaj");
        QTEST(int(h.kind()), "tur");
        QTEST(h.belirsiz(), "belirsiz");
        QTEST(h.yetkiReddi(), "red");
        QTEST(h.sunucudaYok(), "yok");
        // The status is kept for every answer, including the 200 rows.
        QCOMPARE(h.kod(), std::optional<int>(durum));
    }

    void aktarim_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("belirsiz");
        const auto satir = [](const char *ad, HttpHataTuru t, bool yazma, const char *m, bool b) {
            QTest::newRow(ad) << int(t) << yazma << QString::fromUtf8(m) << b;
        };
        // Without a connection the request never reached the server, so even a write is not open;
        // the refused connection below is the same.
        satir("connect time-out, write", HttpHataTuru::baglantiZamanAsimi, true,
              "Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin.", false);
        satir("refused", HttpHataTuru::baglantiHatasi, true,
              "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.", false);
        satir("cancel", HttpHataTuru::iptal, true, "İstek iptal edildi.", false);
        // The request was sent but no answer came, so a write is open. The next row has the same
        // failure for a read and only asks to try again.
        satir("receive time-out, write", HttpHataTuru::alimZamanAsimi, true,
              "Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.", true);
        satir("receive time-out, read", HttpHataTuru::alimZamanAsimi, false,
              "Sunucu yanıt vermedi. Lütfen tekrar deneyin.", false);
        satir("lost after sending", HttpHataTuru::yanitsizKoptu, true,
              "Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.", true);
    }
    void aktarim() {
        QFETCH(int, tur);
        QFETCH(bool, yazma);
        const FinHata h = FinHata::aktarimdan(HttpHatasi(HttpHataTuru(tur)), yazma);
        QTEST(h.message(), "mesaj");
        QTEST(h.belirsiz(), "belirsiz");
        // A transport failure has no status, so kod() is empty, whereas yanittan fills it in.
        QVERIFY(!h.kod());
    }

    // Field errors: the first text of a list, blank ones dropped; a top-level "hatalar" counts
    // when "data" has none, and wins over a top-level "errors".
    void alanHatalari() {
        const FinHata a = FinHata::yanittan(
            422, j(R"({"message":"x","data":{"errors":{"tutar":["Büyük olmalı","ikinci"],"ad":""}}})"));
        // The whole list is compared, so a leftover pair for the blank "ad" or for "ikinci" would
        // fail here.
        QCOMPARE(a.hatalar(), (QList<std::pair<QString, QString>>{
                                  {QStringLiteral("tutar"), QStringLiteral("Büyük olmalı")}}));
        // The two blocks name different fields, so merging them would give two pairs; only "iban"
        // may come back.
        const FinHata b =
            FinHata::yanittan(422, j(R"({"errors":{"ad":"E"},"hatalar":{"iban":"IBAN geçersiz."}})"));
        QCOMPARE(b.hatalar(), (QList<std::pair<QString, QString>>{
                                  {QStringLiteral("iban"), QStringLiteral("IBAN geçersiz.")}}));
        const FinHata c = FinHata::yanittan(409, j(R"({"message":"m","data":{"kaynak":{"ad":"Masraf 4"}}})"));
        QCOMPARE(QString::fromStdString(c.kaynak().value("ad", "")), QStringLiteral("Masraf 4"));
    }

    // What any failure reads as.
    void den() {
        // The exception's own text "x" must not reach the user; a foreign exception gets a general
        // sentence.
        QCOMPARE(finHataMetni(std::make_exception_ptr(std::runtime_error("x"))),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        const FinHata h(QStringLiteral("Kendi"), 409, ApiErrorKind::conflict);
        QCOMPARE(finHataMetni(std::make_exception_ptr(h)), QStringLiteral("Kendi"));
        // A bare HttpHatasi, not first turned into a FinHata, reads the same as the cancel row of
        // aktarim_data.
        QCOMPARE(finHataMetni(std::make_exception_ptr(HttpHatasi(HttpHataTuru::iptal))),
                 QStringLiteral("İstek iptal edildi."));
    }
};

} // namespace tst_fin_hata

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_fin_hata::TstFinHata)
#include "tst_fin_hata.moc"
