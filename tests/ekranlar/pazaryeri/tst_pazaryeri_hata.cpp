// The marketplace hub's error record as one table: status, body and write → text, kind, flags and
// the wait; and the transport failures.
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <QtTest>

using namespace tarvix;

namespace tst_pazaryeri_hata {

namespace {

// Drops everything up to the first dot of the kind's text, leaving a name such as "server".
// Comparing names instead of enum values keeps the tables readable and makes a failed row say
// which kind came back.
QString turAdi(ApiErrorKind k) {
    return apiErrorKindMetni(k).section(u'.', 1);
}

// Short names for the two fixed texts, used as whole expected messages and, for kBelirsiz, also as
// the start of a longer one.
const QString kBelirsiz = PzmHata::kBelirsiz;
const QString kRotaYok = PzmHata::kRotaYok;

} // namespace

// Three ways into the same error record are checked: yanittan from a server's answer, aktarimdan
// from a failed transport and den from a caught exception. The tables share one question, whether
// a write may have taken effect although no clear answer came back; sonucBelirsiz carries that.
class TstPazaryeriHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void yanittan_data() {
        QTest::addColumn<int>("durum"); // 0: none
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yazma");
        // Plain literals can be streamed into a QString column, since QTest converts them from
        // UTF-8. That is why the rows mix literals with QString constants.
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("rotaYok");
        QTest::addColumn<int>("bekleSn");

        const QString kisa = QStringLiteral("Ağ geçidi kapalı");
        // A 502 on a write leaves open whether the write was carried out, so the uncertain text
        // leads and the server's short message follows in brackets.
        QTest::newRow("502 json yazma")
            << 502 << QByteArray(R"({"message":"Ağ geçidi kapalı"})") << true
            << kBelirsiz + QStringLiteral(" (") + kisa + u')' << "server" << true << false << 0;
        // The body is a JSON string holding "<html>", so it parses but is not an object. Even with
        // status 200 a write is then uncertain; the next row shows that a read with the same body
        // is merely invalid.
        QTest::newRow("200 html yazma") << 200 << QByteArray("\"<html>\"") << true << kBelirsiz
                                        << "invalidResponse" << true << false << 0;
        QTest::newRow("200 html okuma")
            << 200 << QByteArray("\"<html>\"") << false << "Sunucudan geçersiz yanıt alındı."
            << "invalidResponse" << false << false << 0;
        // Unlike 502, a 500 with a readable message counts as a definite answer, so the write is
        // not marked uncertain and the server's text is shown as it is.
        QTest::newRow("500 json yazma belirsiz değil")
            << 500 << QByteArray(R"({"message":"Veritabanı meşgul"})") << true << "Veritabanı meşgul"
            << "server" << false << false << 0;
        // A database error text is replaced by the general sentence for the status instead of
        // reaching the user.
        QTest::newRow("500 SQLSTATE")
            << 500 << QByteArray(R"({"message":"SQLSTATE[42S02] tablo yok"})") << false
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
            << "server" << false << false << 0;
        // A 404 whose body is not an object is read as a missing route, not a missing record. It
        // is certain even for a write, as nothing took the request.
        QTest::newRow("404 html yazma")
            << 404 << QByteArray("\"<html>\"") << true << kRotaYok << "notFound" << false << true << 0;
        // Here the body is an object, and its message marks the missing route. The next row, with
        // another message, stays an ordinary 404.
        QTest::newRow("404 rotaya") << 404 << QByteArray(R"({"message":"Bu rotaya ulaşılamıyor"})") << false
                                    << kRotaYok << "notFound" << false << true << 0;
        QTest::newRow("404 mesaj") << 404 << QByteArray(R"({"message":"Kayıt yok"})") << false << "Kayıt yok"
                                   << "notFound" << false << false << 0;
        // An empty message counts as none, so the status's own text is used.
        QTest::newRow("404 boş") << 404 << QByteArray(R"({"message":""})") << false << "Sipariş bulunamadı."
                                 << "notFound" << false << false << 0;
        // The code in data marks a missing route under a 403 as well. The kind still follows the
        // status, so it stays forbidden.
        QTest::newRow("403 tanimsiz_yol") << 403 << QByteArray(R"({"data":{"kod":"tanimsiz_yol"}})") << false
                                          << kRotaYok << "forbidden" << false << true << 0;
        // The code is recognised in capitals, and the text built from the named ability wins over
        // the server's "x".
        QTest::newRow("403 YETKI_YOK orders.edit")
            << 403 << QByteArray(R"({"message":"x","data":{"kod":"YETKI_YOK","yetenek":"orders.edit"}})")
            << false << PzmHata::yetkiMetni(QStringLiteral("orders.edit")) << "forbidden" << false << false
            << 0;
        // A message of 301 characters is too long to show and gives way to the status's own text.
        QTest::newRow("403 301 karakter")
            << 403 << QByteArray("{\"message\":\"" + QByteArray(301, 'a') + "\"}") << false
            << "Bu işlem için yetkiniz yok."
            << "forbidden" << false << false << 0;
        // The code picks a more exact sentence than the general 409 text in the next row.
        QTest::newRow("409 istek_suruyor")
            << 409 << QByteArray(R"({"data":{"kod":"istek_suruyor"}})") << true
            << "Aynı işlem şu anda sürüyor. Birkaç saniye sonra durumu yenileyin."
            << "conflict" << false << false << 0;
        QTest::newRow("409 boş") << 409 << QByteArray(R"({})") << true
                                 << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."
                                 << "conflict" << false << false << 0;
        // The code is found at the top level here, not inside data. A limit of 0 is not usable, so
        // the text falls back to 100.
        QTest::newRow("422 cok_fazla azami 0")
            << 422 << QByteArray(R"({"kod":"cok_fazla","data":{"azami":0}})") << true
            << "Tek seferde en çok 100 sipariş işlenebilir."
            << "validation" << false << false << 0;
        // The wait goes both into the text and into bekleSn, and the server's message "x" is
        // passed over. Without a number, as in the next row, the text stays vague and the wait is
        // 0.
        QTest::newRow("429 bekle_sn 45") << 429 << QByteArray(R"({"message":"x","data":{"bekle_sn":45}})")
                                         << false << "Çok sık istek. 45 sn sonra yeniden deneyin."
                                         << "rateLimited" << false << false << 45;
        QTest::newRow("429 sayı yok")
            << 429 << QByteArray(R"({})") << false << "Çok sık istek. Biraz sonra yeniden deneyin."
            << "rateLimited" << false << false << 0;
        // The two waits part ways: the text takes tekrar_sn, 5, while bekleSn still reports
        // bekle_sn, 9.
        QTest::newRow("409 etiket tekrar_sn önde")
            << 409 << QByteArray(R"({"data":{"kod":"etiket_hazir_degil","tekrar_sn":5,"bekle_sn":9}})")
            << false << "Ortak etiket henüz hazır değil; 5 sn sonra yeniden deneyin."
            << "conflict" << false << false << 9;
        QTest::newRow("401 boş") << 401 << QByteArray(R"({})") << false
                                 << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
                                 << "unauthorized" << false << false << 0;
        // 426 has no kind of its own and ends as unknown, yet its message is kept.
        QTest::newRow("426 mesaj") << 426 << QByteArray(R"({"message":"Güncelleyin"})") << false
                                   << "Güncelleyin"
                                   << "unknown" << false << false << 0;
        // 501 shares the kind "server" with 500 but has its own sentence, because trying again
        // would not help.
        QTest::newRow("501 boş") << 501 << QByteArray(R"({})") << false
                                 << "Bu işlem bu pazaryerinde henüz desteklenmiyor."
                                 << "server" << false << false << 0;
        // Server texts of every status are filtered.
        QTest::newRow("422 SQLSTATE") << 422 << QByteArray(R"({"message":"SQLSTATE[23000] çakışma"})")
                                      << false << "Girilen bilgileri kontrol edin."
                                      << "validation" << false << false << 0;
        QTest::newRow("401 uzun") << 401 << QByteArray("{\"message\":\"" + QByteArray(301, 'b') + "\"}")
                                  << false << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
                                  << "unauthorized" << false << false << 0;
        // A proper object with success false is a valid answer carrying a refusal, so the kind is
        // unknown rather than invalidResponse.
        QTest::newRow("200 success false")
            << 200 << QByteArray(R"({"success":false,"message":"Olmadı"})") << false << "Olmadı"
            << "unknown" << false << false << 0;
        QTest::newRow("durum yok") << 0 << QByteArray(R"({})") << false << "İşlem tamamlanamadı."
                                   << "unknown" << false << false << 0;
    }
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        // The status is wrapped in an optional by hand because a bare int and nullopt have no
        // common type in the conditional. 0 becomes no status at all.
        const PzmHata h = PzmHata::yanittan(durum ? std::optional<int>(durum) : std::nullopt,
                                            Json::parse(govde.toStdString()), yazma);
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(h.message(), "mesaj");
        QTEST(turAdi(h.kind()), "tur");
        QTEST(h.sonucBelirsiz(), "belirsiz");
        QTEST(h.rotaYok(), "rotaYok");
        // The cast matches the column's int, as QTEST needs the same type on both sides.
        QTEST(int(h.bekleSn()), "bekleSn");
    }

    // The suffix of an uncertain write: at most 180 characters of the server's text.
    void belirsizEki_data() {
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<bool>("ekli");
        QTest::newRow("180") << 180 << true;
        QTest::newRow("181") << 181 << false;
    }
    void belirsizEki() {
        QFETCH(int, uzunluk);
        const QString m(uzunluk, u'x');
        const PzmHata h = PzmHata::yanittan(503, Json{{"message", m.toStdString()}}, true);
        // At 181 characters the full text must be missing, while the uncertain sentence itself
        // stays in both rows.
        QTEST(h.message().contains(m), "ekli");
        QVERIFY(h.message().startsWith(kBelirsiz));
    }

    // Two answers derived from the record: whether the failure is passing, and whether the profit
    // figures are closed to the user. 503 and a request still running are passing; 501 and 429 are
    // not.
    void turetilmisler_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("gecici");
        QTest::addColumn<bool>("karYetkisiYok");
        QTest::newRow("503") << 503 << QByteArray("{}") << true << false;
        QTest::newRow("501") << 501 << QByteArray("{}") << false << false;
        QTest::newRow("429") << 429 << QByteArray("{}") << false << false;
        QTest::newRow("409 istek_suruyor")
            << 409 << QByteArray(R"({"data":{"kod":"istek_suruyor"}})") << true << false;
        QTest::newRow("403 finans") << 403 << QByteArray(R"({"data":{"yetenek":"marketplace.finance"}})")
                                    << false << true;
        // The ability alone is not enough: when the code says the route is missing, the 403 is no
        // statement about the user's rights.
        QTest::newRow("403 finans rota yok")
            << 403 << QByteArray(R"({"data":{"kod":"tanimsiz_yol","yetenek":"marketplace.finance"}})")
            << false << false;
    }
    void turetilmisler() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        const PzmHata h = PzmHata::yanittan(durum, Json::parse(govde.toStdString()));
        QTEST(h.gecici(), "gecici");
        QTEST(h.karYetkisiYok(), "karYetkisiYok");
    }

    // Transport failures: only a write whose request may have gone out is uncertain.
    void aktarimdan_data() {
        // The failure type travels as an int, which QTest handles by itself, and is cast back in
        // aktarimdan().
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<bool>("belirsiz");
        // The connection was not made, so the request cannot have gone out and even a write is
        // certain to have had no effect.
        QTest::newRow("bağlantı zaman aşımı yazma")
            << int(HttpHataTuru::baglantiZamanAsimi) << true
            << "Sunucuya bağlanılamadı (zaman aşımı). Lütfen tekrar deneyin."
            << "timeout" << false;
        // Here the request may have arrived and only the reply is late, so the write is uncertain.
        // The next row is the same failure on a read, where repeating does no harm.
        QTest::newRow("alım zaman aşımı yazma")
            << int(HttpHataTuru::alimZamanAsimi) << true << kBelirsiz << "timeout" << true;
        QTest::newRow("alım zaman aşımı okuma")
            << int(HttpHataTuru::alimZamanAsimi) << false << "Sunucu yanıt vermedi. Lütfen tekrar deneyin."
            << "timeout" << false;
        QTest::newRow("sertifika") << int(HttpHataTuru::gecersizSertifika) << true
                                   << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."
                                   << "network" << false;
        // A connection lost without a reply is uncertain for a write, although its kind is the
        // same "network" as the certificate row's.
        QTest::newRow("koptu yazma") << int(HttpHataTuru::yanitsizKoptu) << true << kBelirsiz << "network"
                                     << true;
        QTest::newRow("iptal") << int(HttpHataTuru::iptal) << true << "İstek iptal edildi."
                               << "cancelled" << false;
    }
    void aktarimdan() {
        QFETCH(int, tur);
        QFETCH(bool, yazma);
        const PzmHata h = PzmHata::aktarimdan(HttpHatasi(HttpHataTuru(tur)), yazma);
        QTEST(h.message(), "mesaj");
        QTEST(turAdi(h.kind()), "sinif");
        QTEST(h.sonucBelirsiz(), "belirsiz");
        // No answer arrived, so there is no status code to report.
        QVERIFY(!h.kod());
    }

    void den() {
        // A thrown std::string is no known error type and not even a std::exception; it must still
        // end as a record with a general sentence, not escape.
        QCOMPARE(PzmHata::den(std::make_exception_ptr(std::string("metin"))).message(),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        const PzmHata ozgun(QStringLiteral("x"), 409, ApiErrorKind::conflict, Json::object(),
                            QStringLiteral("k"));
        // A PzmHata inside the pointer comes back as itself, with its server code kept rather than
        // wrapped in a new record.
        QCOMPARE(PzmHata::den(std::make_exception_ptr(ozgun)).sunucuKodu(), QStringLiteral("k"));
        // An ApiException keeps its own message on the way to the text shown.
        QCOMPARE(pzmHataMetni(std::make_exception_ptr(
                     ApiException(QStringLiteral("api"), 400, ApiErrorKind::validation))),
                 QStringLiteral("api"));
    }
};

} // namespace tst_pazaryeri_hata

#include "tests/destek/test_kaydi.h"
// The class sits in a namespace, so the macro is given its full name; the moc output has to be
// included here because the class is declared in this source and not in a header.
QTEST_MAIN(tst_pazaryeri_hata::TstPazaryeriHata)
#include "tst_pazaryeri_hata.moc"
