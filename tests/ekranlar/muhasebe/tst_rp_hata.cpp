// The report and accounting error record as one table: (status, body, write) → (text, kind, the
// missing route, the refused right, the uncertain write, the field errors).
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <QtTest>

using namespace tarvix;

namespace tst_rp_hata {

namespace {

// The text for a write whose outcome is unknown: the record may or may not be stored, so it asks
// the user to look instead of sending again. Rows of both the answer table and the transport table
// expect it.
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
// Also expected for a 403 where yetkiReddi() is false, so the text alone does not tell a refused
// right from another 403.
const QString kYetki = QStringLiteral("Bu işlem için yetkiniz yok.");
const QString kSunucu = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");

// With exceptions off, the parser marks bad input as discarded instead of throwing. "<html/>" so
// becomes a JSON string, and the HTML rows reach the classifier as a body that is no object.
Json govdeOku(const QByteArray &g) {
    const Json j = Json::parse(g.toStdString(), nullptr, false);
    // The shared client hands a body that is no JSON as a string of its text.
    return j.is_discarded() ? Json(g.toStdString()) : j;
}

} // namespace

class TstRpHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cells are streamed by position, so each row must follow the order and exact types of these
    // columns. The last three are all bool and easy to swap: ucYok, yetkiReddi, belirsiz.
    void yanittan_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("ucYok");
        QTest::addColumn<bool>("yetkiReddi");
        QTest::addColumn<bool>("belirsiz");
        // Valid JSON whose message has 301 characters. The rows that use it expect the status's
        // own text instead, so they cover a message refused for its length.
        const QByteArray uzun = QByteArray(R"({"success":false,"message":")") + QByteArray(301, 'x') + "\"}";
        // The kinds travel as plain int, so the enum needs no metatype declaration to be a column;
        // yanittan casts h.kind() the same way before comparing.
        const auto t = [](ApiErrorKind k) {
            return int(k);
        };
        // An HTTP 200 can still be a failure: the envelope decides, and without a message the
        // general text stands in for it.
        QTest::newRow("200 success false")
            << 200 << QByteArray(R"({"success":false})") << false << QStringLiteral("İşlem tamamlanamadı.")
            << t(ApiErrorKind::unknown) << false << false << false;
        // The text "true" is not the boolean true, so this counts as a refusal; the message that
        // came with it is shown.
        QTest::newRow("200 success metin")
            << 200 << QByteArray(R"({"success":"true","message":"Olmadı"})") << false
            << QStringLiteral("Olmadı") << t(ApiErrorKind::unknown) << false << false << false;
        QTest::newRow("199 success yok")
            << 199 << QByteArray(R"({"data":{}})") << false << QStringLiteral("İşlem tamamlanamadı.")
            << t(ApiErrorKind::unknown) << false << false << false;
        QTest::newRow("401 boş") << 401 << QByteArray(R"({"success":false})") << false
                                 << QStringLiteral("Oturumunuz sona erdi. Lütfen tekrar giriş yapın.")
                                 << t(ApiErrorKind::unauthorized) << false << false << false;
        // The standard refusal text in the body counts as a refused right, just as a missing
        // message does.
        QTest::newRow("403 yetki metni")
            << 403 << QByteArray(R"({"success":false,"message":"Bu işlem için yetkiniz yok."})") << false
            << kYetki << t(ApiErrorKind::forbidden) << false << true << false;
        // A message of one space counts as no message, so this is still a plain refusal.
        QTest::newRow("403 boş") << 403 << QByteArray(R"({"success":false,"message":" "})") << false << kYetki
                                 << t(ApiErrorKind::forbidden) << false << true << false;
        // A business message keeps the kind forbidden but is no refused right: the user may have
        // the right while the period is closed.
        QTest::newRow("403 iş mesajı")
            << 403 << QByteArray(R"({"success":false,"message":"Dönem kapalı."})") << false
            << QStringLiteral("Dönem kapalı.") << t(ApiErrorKind::forbidden) << false << false << false;
        // The unusable message is replaced by the refusal text, yet yetkiReddi stays false: the
        // body did carry a message, only not one to show.
        QTest::newRow("403 uzun") << 403 << uzun << false << kYetki << t(ApiErrorKind::forbidden) << false
                                  << false << false;
        QTest::newRow("403 SQLSTATE")
            << 403 << QByteArray(R"({"success":false,"message":"SQLSTATE[42S02]"})") << false << kYetki
            << t(ApiErrorKind::forbidden) << false << false << false;
        // A 404 whose body is no JSON object means that the route itself is missing. The write
        // flag changes nothing here, since a missing route has stored nothing, so the next row
        // expects the same with belirsiz false.
        QTest::newRow("404 HTML") << 404 << QByteArray("<html>Not Found</html>") << false
                                  << QStringLiteral("Bu özellik sunucuda henüz etkin değil.")
                                  << t(ApiErrorKind::notFound) << true << false << false;
        QTest::newRow("404 HTML yazma") << 404 << QByteArray("<html>Not Found</html>") << true
                                        << QStringLiteral("Bu özellik sunucuda henüz etkin değil.")
                                        << t(ApiErrorKind::notFound) << true << false << false;
        // A 404 in the JSON envelope comes from a route that exists, so the record is what is
        // missing and ucYok stays false.
        QTest::newRow("404 boş mesaj") << 404 << QByteArray(R"({"success":false,"message":""})") << false
                                       << QStringLiteral("Kayıt bulunamadı ya da görüntüleme yetkiniz yok.")
                                       << t(ApiErrorKind::notFound) << false << false << false;
        QTest::newRow("409 mesajlı") << 409 << QByteArray(R"({"success":false,"message":"Zaten ödenmiş."})")
                                     << true << QStringLiteral("Zaten ödenmiş.") << t(ApiErrorKind::conflict)
                                     << false << false << false;
        // A server text that fails the safe-message test is never shown, whatever the status.
        QTest::newRow("422 SQLSTATE")
            << 422 << QByteArray(R"({"success":false,"message":"SQLSTATE[23000]: tutar"})") << true
            << QStringLiteral("Girilen bilgileri kontrol edin.") << t(ApiErrorKind::validation) << false
            << false << false;
        // The same long message gives a text by status: a 409 tells the user to refresh, while the
        // 400 below has only the general text.
        QTest::newRow("409 uzun")
            << 409 << uzun << true
            << QStringLiteral("İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin.")
            << t(ApiErrorKind::conflict) << false << false << false;
        QTest::newRow("400 uzun") << 400 << uzun << false << QStringLiteral("İşlem tamamlanamadı.")
                                  << t(ApiErrorKind::unknown) << false << false << false;
        QTest::newRow("429 boş") << 429 << QByteArray(R"({"success":false})") << false
                                 << QStringLiteral(
                                        "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin.")
                                 << t(ApiErrorKind::rateLimited) << false << false << false;
        // An unreadable body under an error status gives the invalid-answer text, but the kind
        // stays unknown; invalidResponse is expected only for the unreadable 200 rows.
        QTest::newRow("418 HTML") << 418 << QByteArray("<html/>") << false
                                  << QStringLiteral("Sunucudan geçersiz yanıt alındı.")
                                  << t(ApiErrorKind::unknown) << false << false << false;
        // On a write, a 503 is uncertain even with a short readable message, and "Bakım" is
        // dropped for the warning. The 500 with "Kayıt kilitli." below keeps its message and is
        // not uncertain.
        QTest::newRow("503 yazma") << 503 << QByteArray(R"({"success":false,"message":"Bakım"})") << true
                                   << kBelirsiz << t(ApiErrorKind::server) << false << false << true;
        QTest::newRow("500 HTML yazma") << 500 << QByteArray("<html>err</html>") << true << kBelirsiz
                                        << t(ApiErrorKind::server) << false << false << true;
        QTest::newRow("500 kısa mesaj yazma")
            << 500 << QByteArray(R"({"success":false,"message":"Kayıt kilitli."})") << true
            << QStringLiteral("Kayıt kilitli.") << t(ApiErrorKind::server) << false << false << false;
        // A read stores nothing, so the same status without the write flag only asks the user to
        // try again.
        QTest::newRow("503 okuma") << 503 << QByteArray(R"({"success":false,"message":""})") << false
                                   << kSunucu << t(ApiErrorKind::server) << false << false << false;
        // A proxy's page answered with 200 to a write says nothing of what was stored.
        QTest::newRow("200 HTML yazma") << 200 << QByteArray("<html>proxy</html>") << true << kBelirsiz
                                        << t(ApiErrorKind::invalidResponse) << false << false << true;
        QTest::newRow("200 HTML okuma") << 200 << QByteArray("<html>proxy</html>") << false
                                        << QStringLiteral("Sunucudan geçersiz yanıt alındı.")
                                        << t(ApiErrorKind::invalidResponse) << false << false << false;
    }
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH; only the three inputs are fetched.
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        const RpHata h = RpHata::yanittan(durum, govdeOku(govde), yazma);
        QTEST(h.message(), "metin");
        QTEST(int(h.kind()), "tur");
        QTEST(h.ucYok(), "ucYok");
        QTEST(h.yetkiReddi(), "yetkiReddi");
        QTEST(h.belirsiz(), "belirsiz");
        // The status is kept in every row, also for a 200 that failed, so a caller can tell an
        // answered failure from one of the transport.
        QCOMPARE(h.kod(), std::optional<int>(durum));
    }

    // The field errors: "data"."errors" first, the root's "hatalar" over its "errors"; a list
    // gives its first text, blank ones are left out.
    void hatalar_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("beklenen");
        // One row covers two rules: the list under "dosya" gives its first text and drops "x", and
        // the empty "tur" gives no entry at all.
        QTest::newRow("data errors") << QByteArray(
                                            R"({"data":{"errors":{"dosya":["Çok büyük.","x"],"tur":""}}})")
                                     << QStringLiteral("dosya=Çok büyük.");
        QTest::newRow("kök errors") << QByteArray(R"({"errors":{"baslik":"Başlık girin."}})")
                                    << QStringLiteral("baslik=Başlık girin.");
        // "hatalar" replaces "errors" as a whole and is not merged with it: "a" does not appear.
        // The empty list under "c" has no first text and is left out.
        QTest::newRow("kök hatalar errors'u ezer")
            << QByteArray(R"({"errors":{"a":"A"},"hatalar":{"b":["B"],"c":[]}})") << QStringLiteral("b=B");
        // A list in place of the object gives no field errors and must not throw.
        QTest::newRow("nesne değil") << QByteArray(R"({"data":{"errors":["x"]}})") << QString();
    }
    void hatalar() {
        QFETCH(QByteArray, govde);
        const RpHata h = RpHata::yanittan(422, govdeOku(govde), true);
        QStringList l;
        // The pairs are flattened to "field=text" joined by semicolons, so one string column can
        // hold the expectation and an empty string means no field errors.
        for (const auto &[k, v] : h.hatalar())
            l << k + u'=' + v;
        QTEST(l.join(u';'), "beklenen");
    }

    // Transport failures without an answer; a write's lost answer is uncertain, a connection
    // never made is not.
    void aktarimdan_data() {
        QTest::addColumn<int>("hataTuru");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::newRow("bağlantı zaman aşımı")
            << int(HttpHataTuru::baglantiZamanAsimi) << true
            << QStringLiteral("Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin.")
            << int(ApiErrorKind::timeout) << false;
        QTest::newRow("bağlantı hatası")
            << int(HttpHataTuru::baglantiHatasi) << false
            << QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.")
            << int(ApiErrorKind::network) << false;
        // This row and the next differ in the write flag alone: the kind stays timeout, while the
        // text and belirsiz change.
        QTest::newRow("alım okuma") << int(HttpHataTuru::alimZamanAsimi) << false
                                    << QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.")
                                    << int(ApiErrorKind::timeout) << false;
        QTest::newRow("alım yazma") << int(HttpHataTuru::alimZamanAsimi) << true << kBelirsiz
                                    << int(ApiErrorKind::timeout) << true;
        QTest::newRow("koptu yazma") << int(HttpHataTuru::yanitsizKoptu) << true << kBelirsiz
                                     << int(ApiErrorKind::network) << true;
        // A cancelled write is reported as cancelled and not as uncertain, although the write flag
        // is set.
        QTest::newRow("iptal") << int(HttpHataTuru::iptal) << true << QStringLiteral("İstek iptal edildi.")
                               << int(ApiErrorKind::cancelled) << false;
    }
    void aktarimdan() {
        QFETCH(int, hataTuru);
        QFETCH(bool, yazma);
        const RpHata h = RpHata::aktarimdan(HttpHatasi(HttpHataTuru(hataTuru)), yazma);
        QTEST(h.message(), "metin");
        QTEST(int(h.kind()), "tur");
        QTEST(h.belirsiz(), "belirsiz");
        // No answer means no status, so kod() is empty; the two flags read from an answer's body
        // must stay false too.
        QVERIFY(!h.kod());
        QVERIFY(!h.ucYok() && !h.yetkiReddi());
    }

    // den keeps an RpHata, copies an ApiException, and calls anything else unexpected.
    void den() {
        // The body has no message, which makes it a plain refusal. The flag must survive the trip
        // through exception_ptr, which a copy of only text, status and kind would lose.
        const RpHata ilk = RpHata::yanittan(403, Json{{"success", false}}, false);
        QVERIFY(RpHata::den(std::make_exception_ptr(ilk)).yetkiReddi());
        // A forwarded ApiException keeps its text and status, but carries no refused right.
        const RpHata api = RpHata::den(ApiException(QStringLiteral("Metin"), 409, ApiErrorKind::conflict));
        QCOMPARE(api.message(), QStringLiteral("Metin"));
        QCOMPARE(api.kod(), std::optional<int>(409));
        QVERIFY(!api.yetkiReddi());
        // The exception's own text "x" must not reach the user; a fixed sentence takes its place.
        const RpHata diger = RpHata::den(std::make_exception_ptr(std::runtime_error("x")));
        QCOMPARE(diger.message(), QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        QCOMPARE(diger.kind(), ApiErrorKind::invalidResponse);
        // A null pointer holds nothing to rethrow, and std::rethrow_exception on it is undefined,
        // so it has to end in the fixed text as well.
        QCOMPARE(rpHataMetni(std::exception_ptr()),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
    }
};

} // namespace tst_rp_hata

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_rp_hata::TstRpHata)
#include "tst_rp_hata.moc"
