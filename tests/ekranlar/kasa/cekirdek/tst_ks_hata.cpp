/*
 * Checks how a failed till request becomes a KsHata: the text shown, the error kind, and whether a
 * write may have gone through without the till knowing. One table feeds replies (status, body,
 * kind of write) to yanittan, another feeds transport failures to aktarimdan, and den is checked
 * as the way from a caught exception to the same type. A failure that is certain for a read can be
 * uncertain for a write, so several rows come in pairs that differ only in that. The slots share
 * constant texts and two body helpers, no state.
 */
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;

Q_DECLARE_METATYPE(tarvix::KsYazma)
Q_DECLARE_METATYPE(tarvix::HttpHataTuru)

namespace tst_ks_hata {

namespace {

// Expected for a sale whose outcome is unknown. It tells the cashier to resend under the same id,
// so each row that expects it also expects belirsiz to be true.
const QString kBelirsizSatis =
    QStringLiteral("Sunucudan kesin yanıt alınamadı; satış kaydedilmiş olabilir. Aynı "
                   "işlem numarasıyla tekrar deneyin — çift satış oluşmaz.");
// Takes the place of a 5xx message that is technical or too long to show.
const QString kBesYuz = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");

Json govdeOku(const QByteArray &metin) {
    // An answer that is not JSON arrives as a JSON string holding its text.
    const Json j = Json::parse(metin.toStdString(), nullptr, false);
    // The parse runs with exceptions off, so bad text gives a discarded value rather than a throw.
    return j.is_discarded() ? Json(metin.toStdString()) : j;
}

// Builds a failure envelope. ek is pasted in right after the message, so it must begin with a
// comma. mesaj is not escaped, so a quote or backslash in it would break the JSON. ek is read as
// Latin-1, so Turkish text belongs in mesaj.
QByteArray zarf(const QString &mesaj, const char *ek = "") {
    return QStringLiteral(R"({"success":false,"message":"%1"%2})").arg(mesaj, QLatin1String(ek)).toUtf8();
}

} // namespace

class TstKsHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // durum -1: the reply had no status.
    void yanittan_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<KsYazma>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("ucYok");
        const auto okuma = KsYazma::yok;
        const auto satis = KsYazma::satis;
        // Two plain texts on either side of the length limit for a 5xx message: 150 characters are
        // shown, 250 are replaced.
        const QString temiz150(150, QLatin1Char('a'));
        const QString temiz250(250, QLatin1Char('a'));
        const QByteArray yazilmadi = zarf("x", R"(,"data":{"yazildi":false})");

        QTest::newRow("503 SQLSTATE") << 503 << zarf("SQLSTATE[HY000] bağlantı") << okuma << kBesYuz
                                      << ApiErrorKind::server << false << false;
        QTest::newRow("503 temiz 150")
            << 503 << zarf(temiz150) << okuma << temiz150 << ApiErrorKind::server << false << false;
        QTest::newRow("503 temiz 250")
            << 503 << zarf(temiz250) << okuma << kBesYuz << ApiErrorKind::server << false << false;
        // The server says nothing was written, yet a write stays uncertain and only its text
        // changes. The read in the next row shows the server's message as it came.
        QTest::newRow("503 yazildi false, yazma")
            << 503 << yazilmadi << satis << KsHata::kBuyukOlasilikla << ApiErrorKind::server << true << false;
        QTest::newRow("503 yazildi false, okuma")
            << 503 << yazilmadi << okuma << "x" << ApiErrorKind::server << false << false;
        // With yazildi true the general uncertain text returns, and the server's "x" is not shown.
        QTest::newRow("500 yazıldı true, yazma") << 500 << zarf("x", R"(,"data":{"yazildi":true})") << satis
                                                 << kBelirsizSatis << ApiErrorKind::server << true << false;
        // A 409 leaves a write certain unless its code or its data.sebep is one of those in these
        // three rows. The server's message is kept when there is one; otherwise the uncertain text
        // fills in.
        QTest::newRow("409 ISLEM_SURUYOR")
            << 409 << zarf("İşlem sürüyor, bekleyin.", R"(,"code":"ISLEM_SURUYOR")") << satis
            << "İşlem sürüyor, bekleyin." << ApiErrorKind::conflict << true << false;
        QTest::newRow("409 KILIT_BEKLEME mesajsız")
            << 409 << QByteArray(R"({"success":false,"code":"KILIT_BEKLEME"})") << satis << kBelirsizSatis
            << ApiErrorKind::conflict << true << false;
        QTest::newRow("409 sebep devam_ediyor")
            << 409 << zarf("Sürüyor", R"(,"data":{"sebep":"devam_ediyor"})") << satis << "Sürüyor"
            << ApiErrorKind::conflict << true << false;
        // With another code the refusal is final even for a write, and a missing message gets the
        // general conflict text.
        QTest::newRow("409 FIYAT_DEGISTI")
            << 409 << zarf("Fiyat değişti.", R"(,"code":"FIYAT_DEGISTI")") << satis << "Fiyat değişti."
            << ApiErrorKind::conflict << false << false;
        QTest::newRow("409 FIYAT_DEGISTI mesajsız")
            << 409 << QByteArray(R"({"success":false,"code":"FIYAT_DEGISTI"})") << satis
            << "İşlem mevcut kayıtla çakışıyor." << ApiErrorKind::conflict << false << false;
        // The code that makes a sale uncertain has no such effect on a read, which has nothing to
        // record.
        QTest::newRow("409 ISLEM_SURUYOR okumada")
            << 409 << zarf("Sürüyor", R"(,"code":"ISLEM_SURUYOR")") << okuma << "Sürüyor"
            << ApiErrorKind::conflict << false << false;
        // A 200 that is not JSON proves nothing about a write, so the sale may exist. The kind
        // differs as well: unknown for the write, invalidResponse for the read.
        QTest::newRow("200 HTML yazma") << 200 << QByteArray("<html>bakım</html>") << satis << kBelirsizSatis
                                        << ApiErrorKind::unknown << true << false;
        QTest::newRow("200 HTML okuma")
            << 200 << QByteArray("<html>bakım</html>") << okuma << "Sunucudan geçersiz yanıt alındı."
            << ApiErrorKind::invalidResponse << false << false;
        // Status 200 is not enough: an object without success counts as a failure.
        QTest::newRow("200 success yok") << 200 << QByteArray(R"({"data":{}})") << okuma
                                         << "İşlem tamamlanamadı." << ApiErrorKind::unknown << false << false;
        // An empty 404 is taken as a missing endpoint, so no write can have run there and even a
        // sale is certain.
        QTest::newRow("404 boş, okuma")
            << 404 << QByteArray() << okuma << KsHata::kUcYok << ApiErrorKind::notFound << false << true;
        QTest::newRow("404 boş, yazma")
            << 404 << QByteArray() << satis << KsHata::kUcYok << ApiErrorKind::notFound << false << true;
        // A message that starts with 404 and a dash, whether hyphen or en dash, also counts as a
        // missing endpoint. A 404 with wording of its own, or a JSON object without a message, is
        // a missing record instead.
        QTest::newRow("404 -") << 404 << zarf("404 - Not Found") << okuma << KsHata::kUcYok
                               << ApiErrorKind::notFound << false << true;
        QTest::newRow("404 –") << 404 << zarf("404 – Bulunamadı") << satis << KsHata::kUcYok
                               << ApiErrorKind::notFound << false << true;
        QTest::newRow("404 kendi mesajı") << 404 << zarf("Fiş bulunamadı.") << okuma << "Fiş bulunamadı."
                                          << ApiErrorKind::notFound << false << false;
        QTest::newRow("404 mesajsız nesne")
            << 404 << QByteArray(R"({"success":false})") << okuma << "Kayıt bulunamadı."
            << ApiErrorKind::notFound << false << false;
        QTest::newRow("401 mesajsız")
            << 401 << QByteArray("{}") << okuma << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
            << ApiErrorKind::unauthorized << false << false;
        // The same 250 characters that a 503 replaces are shown here, so the length limit does not
        // cover a 401.
        QTest::newRow("401 uzun mesaj da gösterilir")
            << 401 << zarf(temiz250) << okuma << temiz250 << ApiErrorKind::unauthorized << false << false;
        // Technical text is withheld below 500 too, and the status's own text is shown. A refused
        // permission leaves the write certain.
        QTest::newRow("403 SQLSTATE")
            << 403 << zarf("SQLSTATE[42S02]") << satis << "Bu işlem için yetkiniz yok."
            << ApiErrorKind::forbidden << false << false;
        QTest::newRow("422") << 422 << QByteArray("{}") << okuma << "Girilen bilgileri kontrol edin."
                             << ApiErrorKind::validation << false << false;
        // 423 and 426 have texts of their own but no matching kind, so both come out as unknown.
        QTest::newRow("423") << 423 << QByteArray("{}") << okuma
                             << "Çok fazla hatalı deneme. Bir süre sonra tekrar deneyin."
                             << ApiErrorKind::unknown << false << false;
        QTest::newRow("426") << 426 << QByteArray("{}") << okuma
                             << "Tarvix masaüstü uygulamasının yeni sürümü yayınlandı."
                             << ApiErrorKind::unknown << false << false;
        QTest::newRow("429") << 429 << QByteArray("{}") << okuma
                             << "Çok sık istek gönderildi. Biraz sonra tekrar deneyin."
                             << ApiErrorKind::rateLimited << false << false;
        // A list is valid JSON but no envelope. The text is that of an invalid reply while the
        // kind is unknown, unlike the HTML read with status 200.
        QTest::newRow("400 liste gövde")
            << 400 << QByteArray("[1,2]") << okuma << "Sunucudan geçersiz yanıt alındı."
            << ApiErrorKind::unknown << false << false;
        // With no status at all, a write may still have reached the server, while a read has
        // merely failed.
        QTest::newRow("durumsuz yazma")
            << -1 << QByteArray() << satis << kBelirsizSatis << ApiErrorKind::unknown << true << false;
        QTest::newRow("durumsuz okuma") << -1 << QByteArray() << okuma << "Sunucudan geçersiz yanıt alındı."
                                        << ApiErrorKind::invalidResponse << false << false;
    }
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(KsYazma, yazma);
        QFETCH(QString, mesaj);
        QFETCH(ApiErrorKind, tur);
        QFETCH(bool, belirsiz);
        QFETCH(bool, ucYok);
        const std::optional<int> d = durum < 0 ? std::nullopt : std::optional<int>(durum);
        // An empty body goes in as a null Json. Through govdeOku it would become an empty JSON
        // string, which is a different input.
        const KsHata h = KsHata::yanittan(d, govde.isEmpty() ? Json() : govdeOku(govde), yazma);
        QCOMPARE(h.mesaj(), mesaj);
        QCOMPARE(h.tur(), tur);
        QCOMPARE(h.belirsiz(), belirsiz);
        QCOMPARE(h.ucYok(), ucYok);
        QCOMPARE(h.kod(), d);
    }

    void sunucuKoduVeSebep() {
        // The code outranks data.sebep, so "x" is ignored as the reason. Without a code, the
        // reason comes from data with its outer spaces trimmed. Other data, such as satis_id,
        // stays readable through veri.
        const KsHata kodlu = KsHata::yanittan(
            409, govdeOku(R"({"success":false,"code":"ISLEM_ID_CAKISMA","data":{"sebep":"x","satis_id":4}})"),
            KsYazma::satis);
        QCOMPARE(kodlu.sunucuKodu(), QStringLiteral("ISLEM_ID_CAKISMA"));
        QCOMPARE(kodlu.sebep(), QStringLiteral("ISLEM_ID_CAKISMA"));
        QCOMPARE(kodlu.veri()["satis_id"], Json(4));
        QCOMPARE(kodlu.yazma(), KsYazma::satis);
        const KsHata sebepli =
            KsHata::yanittan(423, govdeOku(R"({"success":false,"data":{"sebep":" pin_kilitli "}})"));
        QCOMPARE(sebepli.sebep(), QStringLiteral("pin_kilitli"));
        // A return and a close name themselves in their uncertain text.
        QVERIFY(KsHata::yanittan(502, Json(), KsYazma::iade).mesaj().contains(QStringLiteral("iade")));
        QVERIFY(KsHata::yanittan(502, Json(), KsYazma::kapanis).mesaj().contains(QStringLiteral("kapanış")));
    }

    void aktarimdan_data() {
        QTest::addColumn<HttpHataTuru>("hata");
        QTest::addColumn<KsYazma>("yazma");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<ApiErrorKind>("tur");
        QTest::addColumn<bool>("belirsiz");
        const QString yanitYok = QStringLiteral("Sunucu yanıt vermedi. Lütfen tekrar deneyin.");
        const QString baglanti =
            QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin.");
        QTest::newRow("bağlantı zaman aşımı, okuma")
            << HttpHataTuru::baglantiZamanAsimi << KsYazma::yok << "Sunucuya bağlanılamadı (zaman aşımı)."
            << ApiErrorKind::timeout << false;
        // Even a timeout while connecting counts as uncertain for a write; the read above gets a
        // text that names the timeout.
        QTest::newRow("bağlantı zaman aşımı, yazma") << HttpHataTuru::baglantiZamanAsimi << KsYazma::satis
                                                     << kBelirsizSatis << ApiErrorKind::timeout << true;
        // Receive and send timeouts share one text with the unknown failure below; only the kind,
        // timeout against network, tells them apart.
        QTest::newRow("alım zaman aşımı")
            << HttpHataTuru::alimZamanAsimi << KsYazma::yok << yanitYok << ApiErrorKind::timeout << false;
        QTest::newRow("gönderim zaman aşımı")
            << HttpHataTuru::gonderimZamanAsimi << KsYazma::yok << yanitYok << ApiErrorKind::timeout << false;
        // A bad certificate is reported in the same words and kind as a plain connection failure.
        QTest::newRow("sertifika") << HttpHataTuru::gecersizSertifika << KsYazma::yok << baglanti
                                   << ApiErrorKind::network << false;
        QTest::newRow("bağlantı") << HttpHataTuru::baglantiHatasi << KsYazma::yok << baglanti
                                  << ApiErrorKind::network << false;
        QTest::newRow("bilinmeyen") << HttpHataTuru::bilinmeyen << KsYazma::yok << yanitYok
                                    << ApiErrorKind::network << false;
        // Of the write rows in this table, only the cancelled one stays certain.
        QTest::newRow("iptal yazma da belirsiz değil")
            << HttpHataTuru::iptal << KsYazma::satis << "İstek iptal edildi." << ApiErrorKind::cancelled
            << false;
        QTest::newRow("gönderildikten sonra koptu, yazma") << HttpHataTuru::yanitsizKoptu << KsYazma::satis
                                                           << kBelirsizSatis << ApiErrorKind::network << true;
    }
    void aktarimdan() {
        QFETCH(HttpHataTuru, hata);
        QFETCH(KsYazma, yazma);
        QFETCH(QString, mesaj);
        QFETCH(ApiErrorKind, tur);
        QFETCH(bool, belirsiz);
        const KsHata h = KsHata::aktarimdan(HttpHatasi(hata), yazma);
        QCOMPARE(h.mesaj(), mesaj);
        QCOMPARE(h.tur(), tur);
        QCOMPARE(h.belirsiz(), belirsiz);
        // No reply came with these failures, so there is no status to report.
        QCOMPARE(h.kod(), std::nullopt);
    }

    void aktarimYanitli() {
        // A failure that carries a reply is read as that reply.
        HttpYanit yanit;
        yanit.durum = 503;
        // The attached 503 decides the outcome, not the failure type: its status is kept and the
        // sale is uncertain.
        const KsHata h = KsHata::aktarimdan(HttpHatasi(HttpHataTuru::gecersizYanit, yanit), KsYazma::satis);
        QVERIFY(h.belirsiz());
        QCOMPARE(h.kod(), std::optional<int>(503));
    }

    void den() {
        // The words of a foreign exception are dropped for a general text, while the ApiException
        // below keeps its message and status.
        QCOMPARE(ksHataMetni(std::invalid_argument("Geçersiz islem_id: X")), KsHata::kBeklenmeyen);
        QCOMPARE(KsHata::den(std::invalid_argument("x")).tur(), ApiErrorKind::invalidResponse);
        const ApiException api(QStringLiteral("API sözü"), 422, ApiErrorKind::validation);
        QCOMPARE(ksHataMetni(api), QStringLiteral("API sözü"));
        QCOMPARE(KsHata::den(api).kod(), std::optional<int>(422));
        // A KsHata must come through with its uncertainty intact. If den lost it, a sale that may
        // exist would look like a plain failure.
        const KsHata ks = KsHata::yanittan(503, Json(), KsYazma::satis);
        QCOMPARE(KsHata::den(std::make_exception_ptr(ks)).belirsiz(), true);
        // A transport failure caught anywhere counts as a read.
        QCOMPARE(KsHata::den(HttpHatasi(HttpHataTuru::alimZamanAsimi)).belirsiz(), false);
        // A null exception_ptr must not be rethrown, as that is undefined behaviour; the general
        // text is expected instead.
        QCOMPARE(ksHataMetni(std::exception_ptr()), KsHata::kBeklenmeyen);
    }
};

} // namespace tst_ks_hata

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_ks_hata::TstKsHata)
#include "tst_ks_hata.moc"
