// The agency's error record as one table: a reply (status, body, the AI and keep-403 switches,
// whether it answered a write) and a transport failure, each to its text, kind and open outcome.
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/ortak/modul_hata_kurallari.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <nlohmann/json.hpp>

#include <QtTest>

#include <optional>

using namespace tarvix;

// Q_DECLARE_METATYPE has to stand at global scope, because it specialises a template of Qt's own.
// With both enums known as metatypes, they can be columns of the tables below and be fetched by
// QFETCH and QTEST.
Q_DECLARE_METATYPE(tarvix::ApiErrorKind)
Q_DECLARE_METATYPE(tarvix::HttpHataTuru)

namespace tst_dijital_hata {

namespace {

// Expected when a read gets a 5xx whose body has no usable message: an empty object, a text that
// is too long, or one that carries a database error.
const QString kSunucuGecici = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");

// With exceptions switched off, the parser returns a discarded value on bad input instead of
// throwing. "<html>x</html>" therefore becomes a JSON string, which lets the rows test a body that
// is present but is no object.
Json govdesi(const QByteArray &metin) {
    // A body that is no JSON stands as the text the client would have decoded.
    const Json j = Json::parse(metin.toStdString(), nullptr, false);
    return j.is_discarded() ? Json(metin.toStdString()) : j;
}

} // namespace

// Two table-driven tests cover the two ways a record is built, from a reply and from a transport
// failure. The last test covers den, which turns a caught exception into the same record.
class TstDijitalHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The values of a row must follow the column order, and their types must match the columns
    // exactly, or QTest aborts. A plain character literal is accepted for a QString column, as
    // QTest converts it from UTF-8.
    void yanittan_data() {
        QTest::addColumn<int>("durum"); // 0: none
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("ai");
        QTest::addColumn<bool>("kalici403");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::addColumn<bool>("belirsiz");
        // The id of the record the server says already exists, or 0 when the body names none. The
        // rows write 0LL because a plain 0 would be an int and not match the qint64 column.
        QTest::addColumn<qint64>("mevcutId");
        // A pair on either side of the length limit. The letter takes two bytes in UTF-8, so 300
        // of them make 600 bytes; the limit must be counted in characters for the first text to
        // pass.
        const QString uc300 = QString(300, u'ç'), uc301 = QString(301, u'ç');
        // The text goes into the JSON unescaped, so a row must not pass a quote or a backslash:
        // the body would no longer parse and would count as plain text.
        const auto m = [](const QString &t) {
            return QByteArray(R"({"success":false,"message":")") + t.toUtf8() + "\"}";
        };
        using K = ApiErrorKind;
        // A 200 can still be a refusal. The body is an object with success false, so the outcome
        // of the write is known and the server's text is shown.
        QTest::newRow("200 success false") << 200 << m("Kayıt kapalı") << false << false << true
                                           << "Kayıt kapalı" << K::unknown << false << 0LL;
        // With the keep-403 switch off, even a short and readable server text gives way to the
        // fixed one.
        QTest::newRow("403 write fixed") << 403 << m("Sorumlu siz değilsiniz") << false << false << true
                                         << ModulHatasi::kYetkiYok << K::forbidden << false << 0LL;
        // The switch that is on here is kalici403; ai stays false in this row and the next two. It
        // lets the server's own text through up to 300 characters.
        QTest::newRow("403 ai 300 kept")
            << 403 << m(uc300) << false << true << false << uc300 << K::forbidden << false << 0LL;
        QTest::newRow("403 ai 301 fixed") << 403 << m(uc301) << false << true << false
                                          << ModulHatasi::kYetkiYok << K::forbidden << false << 0LL;
        // Length is not the sole test: this text is short and the switch is on, yet a database
        // error must not reach the user.
        QTest::newRow("403 ai SQLSTATE") << 403 << m("SQLSTATE[42S02]") << false << true << false
                                         << ModulHatasi::kYetkiYok << K::forbidden << false << 0LL;
        // Together with the next two rows this fixes when a failed write is open. A 500 with an
        // object and a message is the application's own answer, so the write was refused. A 503,
        // or a 500 without an object, leaves it unknown whether the write took place.
        QTest::newRow("500 object write is a refusal")
            << 500 << m("Kayıt yapılamadı") << false << false << true << "Kayıt yapılamadı" << K::server
            << false << 0LL;
        QTest::newRow("503 object write open")
            << 503 << m("Bakım") << false << false << true << DjHata::kBelirsiz << K::server << true << 0LL;
        QTest::newRow("500 html write open") << 500 << QByteArray("<html>x</html>") << false << false << true
                                             << DjHata::kBelirsiz << K::server << true << 0LL;
        QTest::newRow("502 read") << 502 << QByteArray("{}") << false << false << false << kSunucuGecici
                                  << K::server << false << 0LL;
        QTest::newRow("502 read short text")
            << 502 << m("Ağ geçidi") << false << false << false << "Ağ geçidi" << K::server << false << 0LL;
        // The limit for a 5xx text is tighter than for a kept 403: 201 characters are already too
        // many here, while 300 pass there.
        QTest::newRow("500 201 chars") << 500 << m(QString(201, u'a')) << false << false << false
                                       << kSunucuGecici << K::server << false << 0LL;
        QTest::newRow("500 SQLSTATE") << 500 << m("SQLSTATE x") << false << false << false << kSunucuGecici
                                      << K::server << false << 0LL;
        // An HTML page under a 404 is told as a feature the server does not have yet. The next row
        // has a JSON object instead, and that reads as a missing record.
        QTest::newRow("404 html") << 404 << QByteArray("<!doctype html><p>Not Found</p>") << false << false
                                  << false << "Bu özellik sunucuda henüz etkin değil." << K::notFound << false
                                  << 0LL;
        QTest::newRow("404 empty message") << 404 << m("") << false << false << false
                                           << "İstenen kayıt bulunamadı." << K::notFound << false << 0LL;
        // The id arrives as the string "12" and must still be read as the number 12. Without a
        // message the text falls back to the one for conflicts.
        QTest::newRow("409 existing profile")
            << 409 << QByteArray(R"({"success":false,"data":{"mevcut_profil_id":"12"}})") << false << false
            << true << "İşlem mevcut verilerle çakışıyor." << K::conflict << false << 12LL;
        // Both ids are present, and mevcut_id wins over profil_id, although profil_id comes first
        // in the body: 7, not 3.
        QTest::newRow("409 mevcut_id first")
            << 409 << QByteArray(R"({"success":false,"message":"Var","data":{"profil_id":3,"mevcut_id":7}})")
            << false << false << true << "Var" << K::conflict << false << 7LL;
        QTest::newRow("422 message") << 422 << m("Ad gerekli") << false << false << true << "Ad gerekli"
                                     << K::validation << false << 0LL;
        QTest::newRow("422 SQLSTATE") << 422 << m("SQLSTATE[23000] dup") << false << false << true
                                      << "Girilen bilgileri kontrol edin." << K::validation << false << 0LL;
        QTest::newRow("400 301 chars") << 400 << m(uc301) << false << false << true << "İşlem tamamlanamadı."
                                       << K::unknown << false << 0LL;
        QTest::newRow("401 empty") << 401 << m("") << false << false << false
                                   << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın." << K::unauthorized
                                   << false << 0LL;
        QTest::newRow("429 empty") << 429 << QByteArray("{}") << false << false << false
                                   << ModulHataKurallari::kCokIstek << K::rateLimited << false << 0LL;
        // A success status with an unreadable body does not prove that the write was done, so it
        // is open. The same body on a read, in the next row, is just an invalid answer, since
        // repeating a read changes nothing.
        QTest::newRow("2xx no object write open") << 200 << QByteArray("tamam") << false << false << true
                                                  << DjHata::kBelirsiz << K::invalidResponse << true << 0LL;
        QTest::newRow("2xx no object read invalid")
            << 200 << QByteArray("tamam") << false << false << false << "Sunucudan geçersiz yanıt alındı."
            << K::invalidResponse << false << 0LL;
        QTest::newRow("no status no object read")
            << 0 << QByteArray("x") << false << false << false << "Sunucudan geçersiz yanıt alındı."
            << K::invalidResponse << false << 0LL;
        // The write switch is off, yet the outcome is open: an AI request counts by itself as one
        // that may have taken effect, and it has its own text.
        QTest::newRow("ai 504 open") << 504 << QByteArray("{}") << true << true << false
                                     << DjHata::kAiBelirsiz << K::server << true << 0LL;
        QTest::newRow("ai 500 object refusal")
            << 500 << m("Kota doldu") << true << true << true << "Kota doldu" << K::server << false << 0LL;
    }
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, ai);
        QFETCH(bool, kalici403);
        QFETCH(bool, yazma);
        // The table writes a missing status as 0, which becomes an empty optional here. Passing 0
        // on would test a status code of 0 instead.
        const DjHata h = DjHata::yanittan(durum ? std::optional<int>(durum) : std::nullopt, govdesi(govde),
                                          ai, kalici403, yazma);
        // QTEST compares with the named column of the current row, which is why the expected
        // values are not fetched above.
        QTEST(h.message(), "metin");
        QTEST(h.kind(), "tur");
        QTEST(h.belirsiz(), "belirsiz");
        QTEST(h.mevcutId(), "mevcutId");
        QCOMPARE(h.kod(), durum ? std::optional<int>(durum) : std::nullopt);
        // Every 403 refuses the right, so the client reports it.
        QCOMPARE(h.reddedildi(), durum == 403);
    }

    // A failure without an answer: nothing was sent (certain) or the request may have arrived.
    void aktarimdan_data() {
        QTest::addColumn<HttpHataTuru>("hata");
        QTest::addColumn<bool>("ai");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::addColumn<bool>("belirsiz");
        using H = HttpHataTuru;
        using K = ApiErrorKind;
        const QString yanitYok = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
        // In this row and the next two no connection came about, so the request cannot have
        // arrived. The result stays certain even for a write or an AI call, and trying again
        // cannot do the work twice.
        QTest::newRow("connect time-out write")
            << H::baglantiZamanAsimi << false << true
            << "Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin." << K::timeout << false;
        QTest::newRow("certificate write")
            << H::gecersizSertifika << false << true
            << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin." << K::network << false;
        QTest::newRow("refused ai") << H::baglantiHatasi << true << true
                                    << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."
                                    << K::network << false;
        QTest::newRow("cancelled write")
            << H::iptal << false << true << "İstek iptal edildi." << K::cancelled << false;
        // The same time-out gives two outcomes: a read may simply be repeated, while the write in
        // the next row may already have been carried out and is therefore open.
        QTest::newRow("receive time-out read")
            << H::alimZamanAsimi << false << false << yanitYok << K::timeout << false;
        QTest::newRow("receive time-out write")
            << H::alimZamanAsimi << false << true << DjHata::kBelirsiz << K::timeout << true;
        QTest::newRow("send time-out ai")
            << H::gonderimZamanAsimi << true << false << DjHata::kAiBelirsiz << K::timeout << true;
        QTest::newRow("lost reply write")
            << H::yanitsizKoptu << false << true << DjHata::kBelirsiz << K::network << true;
        // With both switches on, the AI text takes precedence over the text for writes.
        QTest::newRow("lost reply ai")
            << H::yanitsizKoptu << true << true << DjHata::kAiBelirsiz << K::network << true;
    }
    void aktarimdan() {
        QFETCH(HttpHataTuru, hata);
        QFETCH(bool, ai);
        QFETCH(bool, yazma);
        const DjHata h = DjHata::aktarimdan(HttpHatasi(hata), ai, yazma);
        QTEST(h.message(), "metin");
        QTEST(h.kind(), "tur");
        QTEST(h.belirsiz(), "belirsiz");
        // No answer arrived, so there is neither a status nor any data to read an id from.
        QVERIFY(!h.kod());
        QVERIFY(h.veri().empty());
    }

    // den keeps an agency record, reads a transport failure, keeps another API error's text and
    // turns anything else into the unexpected answer.
    void den() {
        // The last argument is the data part alone, without the surrounding "data" key the reply
        // bodies have. Reading 4 back shows that den hands on the record with its data intact.
        const DjHata kendi(QStringLiteral("x"), 409, ApiErrorKind::conflict, Json{{"mevcut_id", 4}});
        QCOMPARE(DjHata::den(std::make_exception_ptr(kendi)).mevcutId(), 4);
        QVERIFY(DjHata::den(std::make_exception_ptr(HttpHatasi(HttpHataTuru::iptal))).kind() ==
                ApiErrorKind::cancelled);
        const DjHata api = DjHata::den(ApiException(QStringLiteral("Başka"), 418, ApiErrorKind::unknown));
        QCOMPARE(api.message(), QStringLiteral("Başka"));
        QCOMPARE(api.kod(), std::optional<int>(418));
        QVERIFY(!api.belirsiz());
        // The exception's own text, "boom", must not reach the user.
        QCOMPARE(djHataMetni(std::make_exception_ptr(std::runtime_error("boom"))),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        // std::rethrow_exception may not be given a null pointer, so den has to deal with the
        // empty case before it rethrows.
        QCOMPARE(DjHata::den(std::exception_ptr()).kind(), ApiErrorKind::invalidResponse);
    }
};

} // namespace tst_dijital_hata

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_dijital_hata::TstDijitalHata)
#include "tst_dijital_hata.moc"
