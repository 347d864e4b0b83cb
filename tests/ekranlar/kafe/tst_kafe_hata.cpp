/*
 * Runs the cafe screens' write path against scripted outcomes: how replies and transport failures
 * become a KafeHata, which rights a user gets, and how a write is retried, dropped or settled.
 * Table-driven tests feed the converters directly. The flow tests build an AkisOrtami, whose Betik
 * plays the server while ElleDuraklama replaces the timed pause before an automatic retry. A flow
 * test starts a write with baslat(), waits until the flow reports that it is pausing, releases it
 * with ilerle(), and then checks the phase, the ids sent and the records stored. The thread
 * through all of them is whether a failed write may still have been stored, because that decides
 * between a final error and an uncertain end.
 */
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kafe_yetki.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"
#include "tests/destek/bekle.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

// The flow's pause, run by hand.
namespace tst_kafe_hata {

// Wakes whoever is waiting on tetik. A signal is not remembered, so ilerle() must come after the
// wait has begun; the tests therefore check otomatikBekliyor() or istenen first.
class ElleDuraklama : public QObject {
    Q_OBJECT
public:
    // Number of pauses asked for so far, which shows whether an automatic retry was planned.
    int istenen = 0;
    void ilerle() { Q_EMIT tetik(); }
Q_SIGNALS:
    void tetik();
};

namespace {

// Expected for both a read and a write answered with istek_suruyor; only the belirsiz flag differs
// between those two rows.
const QString kSuruyor =
    QStringLiteral("Bu işlem sunucuda hâlâ sürüyor; birkaç saniye sonra aynı işlemle yeniden "
                   "deneyin — çift kayıt oluşmaz.");

// A task started and left running; the test looks at it while it waits.
template <class T> struct Kosan {
    // Set last, after hata, so a test that sees true can read hata at once. The task's value is
    // not kept.
    bool bitti = false;
    std::exception_ptr hata;
};
// Both arguments are taken by value and so live in the coroutine frame; the shared state stays
// valid even if the test function returns before the task ends.
template <class T> QCoro::Task<> kos(QCoro::Task<T> gorev, std::shared_ptr<Kosan<T>> durum) {
    try {
        co_await gorev;
    } catch (...) {
        // Keeping the exception here lets the test inspect it later; nobody awaits this coroutine,
        // so one that left it would go unnoticed.
        durum->hata = std::current_exception();
    }
    durum->bitti = true;
}
// A QCoro task starts running at once and goes on after its Task object is dropped, so the result
// of kos() can be ignored and durum is the only link back to it.
template <class T> std::shared_ptr<Kosan<T>> baslat(QCoro::Task<T> gorev) {
    auto durum = std::make_shared<Kosan<T>>();
    kos<T>(std::move(gorev), durum);
    return durum;
}

// Stands in for the real wait: the duration is ignored and only tetik ends the pause, so no test
// depends on the clock. The QPointer covers a pause object that is already gone, in which case the
// wait ends immediately.
QCoro::Task<> elleBekle(QPointer<ElleDuraklama> d, std::chrono::milliseconds) {
    if (!d)
        co_return;
    // Counted before suspending, so istenen > 0 means that the pause has been entered.
    ++d->istenen;
    co_await sinyalYaDaSon(d.data(), &ElleDuraklama::tetik);
}

// One scripted outcome of a send: "ok", "belirsiz" (no answer to a write), "diger" (an error that
// is not the cafe's) or "<status> <body>".
struct Betik {
    // Outcomes still to come, taken from the front; once the list is empty every further send
    // succeeds.
    QStringList sira;
    // The id of each send in order, including the failed ones.
    QStringList idler;

    // A member coroutine that uses this again after the sleep, so the Betik must outlive every
    // send it started.
    QCoro::Task<int> gonder(QString id) {
        // Recorded before the first suspension, so a send counts as soon as it starts, whatever
        // its outcome.
        idler.append(id);
        const QString adim = sira.isEmpty() ? QStringLiteral("ok") : sira.takeFirst();
        // Gives control back to the event loop, so the outcome arrives asynchronously, as a
        // network reply would.
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // The value is the running number of the send: a success after two failures returns 3.
        if (adim == u"ok")
            co_return int(idler.size());
        if (adim == u"belirsiz")
            throw KafeHata::aktarimdan(HttpHatasi(HttpHataTuru::yanitsizKoptu), true);
        if (adim == u"diger")
            throw std::runtime_error("bozuk yanıt");
        // Splits at the first space only, so spaces inside the body do no harm: "409 {"code":"X"}"
        // gives b = 3, status 409 and the JSON from index 4 on. The body must be valid JSON, since
        // this parse throws otherwise.
        const qsizetype b = adim.indexOf(QLatin1Char(' '));
        throw KafeHata::yanittan(adim.left(b).toInt(), Json::parse(adim.mid(b + 1).toStdString()), true);
    }
};

// Everything one flow test needs. Members are destroyed in reverse order, so akis, declared last,
// goes first, while the script, the pause and the lists that its callbacks use still exist.
struct AkisOrtami {
    Betik betik;
    ElleDuraklama duraklama;
    // Each call to the flow's save callback, in order: an id stores the pending record, nullopt
    // clears it.
    QList<std::optional<QString>> kayitlar;
    int bildirim = 0;
    // The lambda is no coroutine itself; it passes this and the id to a static coroutine, whose
    // frame holds its own copies, so nothing depends on the lambda's captures after a suspension.
    std::unique_ptr<KafeYazmaAkisi<int>> akis = std::make_unique<KafeYazmaAkisi<int>>(
        KafeYoklamaAyari{}, [this](std::optional<QString> id) { return kaydet(this, id); });

    AkisOrtami() {
        QPointer<ElleDuraklama> d(&duraklama);
        // Has to be in place before the first baslat(), or an automatic retry would not wait for
        // ilerle().
        akis->beklemeAyarla([d](std::chrono::milliseconds s) { return elleBekle(d, s); });
        // With the flow as context object the connection ends with it, so the counter cannot move
        // once akis has been reset.
        QObject::connect(akis.get(), &YazmaAkisiTemeli::degisti, akis.get(), [this] { ++bildirim; });
    }
    static QCoro::Task<> kaydet(AkisOrtami *o, std::optional<QString> id) {
        o->kayitlar.append(id);
        co_return;
    }
    KafeYazmaAkisi<int>::Eylem eylem() {
        return [this](QString id) {
            return betik.gonder(id);
        };
    }
};

// Builds a user whose rights depend only on the arguments; the ids are fixed because no row varies
// them.
MobileUser kullanici(bool ayrintili, QStringList moduller, QStringList izinler, bool sahip = false) {
    MobileUser k;
    k.id = 7;
    k.companyId = 3;
    k.granular = ayrintili;
    k.isOwner = sahip;
    k.modules = QSet<QString>(moduller.begin(), moduller.end());
    k.permissions = QSet<QString>(izinler.begin(), izinler.end());
    return k;
}

} // namespace

class TstKafeHata : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (status, body, write) → (text, kind, belirsiz, ucYok, yazilmadiginaKanit)
    void yanittan_data() {
        // 0 is turned into an empty optional by the test body, because a table column needs a
        // plain int.
        QTest::addColumn<int>("durum"); // 0: none
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("ucYok");
        QTest::addColumn<bool>("kanit");
        const int nf = int(ApiErrorKind::notFound), cf = int(ApiErrorKind::conflict),
                  sv = int(ApiErrorKind::server), fb = int(ApiErrorKind::forbidden),
                  un = int(ApiErrorKind::unknown), va = int(ApiErrorKind::validation),
                  ir = int(ApiErrorKind::invalidResponse);
        const QString ucYok = KafeHata::kUcYok;
        const QString belirsiz = KafeHata::kBelirsiz;
        // A 200 status alone does not make a success: the reply still becomes an error, carrying
        // the server's own message.
        QTest::newRow("200 success metin") << 200 << QByteArray(R"({"success":"true","message":"x"})")
                                           << false << "x" << un << false << false << false;
        QTest::newRow("200 success false mesajsiz")
            << 200 << QByteArray(R"({"success":false})") << false << "İşlem tamamlanamadı." << un << false
            << false << false;
        // The next rows separate a missing endpoint from a missing record. An HTML page or the
        // stock "404 - Not Found" means that the endpoint is absent (ucYok), while a real message
        // such as "Adisyon yok." is shown as it is.
        QTest::newRow("404 HTML") << 404 << QByteArray("<html>yok</html>") << false << ucYok << nf << false
                                  << true << false;
        QTest::newRow("404 tire") << 404 << QByteArray(R"({"message":"404 - Not Found"})") << true << ucYok
                                  << nf << false << true << false;
        QTest::newRow("404 kisa mesaj") << 404 << QByteArray(R"({"message":"Adisyon yok."})") << false
                                        << "Adisyon yok." << nf << false << false << false;
        QTest::newRow("404 kodsuz yazma")
            << 404 << QByteArray(R"({"message":"Yok."})") << true << "Yok." << nf << false << false << false;
        // The same 404 on a write as the row before, but with a code: only the coded reply counts
        // as proof that nothing was written.
        QTest::newRow("404 kodlu yazma") << 404 << QByteArray(R"({"message":"Yok.","code":"MASA_YOK"})")
                                         << true << "Yok." << nf << false << false << true;
        // A 501 is treated like a missing endpoint even when it brings a message, so its text is
        // replaced and its kind is notFound.
        QTest::newRow("501 JSON") << 501 << QByteArray(R"({"message":"Kapalı"})") << false << ucYok << nf
                                  << false << true << false;
        // The first request with this id is still running, so a write stays uncertain; a read with
        // the same reply has nothing to be uncertain about.
        QTest::newRow("409 istek_suruyor yazma")
            << 409 << QByteArray(R"({"message":"x","code":"istek_suruyor"})") << true << kSuruyor << cf
            << true << false << false;
        QTest::newRow("409 istek_suruyor okuma")
            << 409 << QByteArray(R"({"message":"x","code":"istek_suruyor"})") << false << kSuruyor << cf
            << false << false << false;
        // A 500 on a write leaves open whether it was stored. Only the explicit yazildi:false in
        // the next row turns it into a definite failure with proof.
        QTest::newRow("500 yazildi yok")
            << 500 << QByteArray(R"({"message":"Hata"})") << true << belirsiz << sv << true << false << false;
        QTest::newRow("500 yazildi false")
            << 500 << QByteArray(R"({"message":"Hata","code":"SUNUCU_HATASI","data":{"yazildi":false}})")
            << true
            << "Sunucuda beklenmeyen bir hata oluştu; işlem kaydedilmedi. Birkaç saniye sonra yeniden "
               "deneyin."
            << sv << false << false << true;
        QTest::newRow("409 yazildi false")
            << 409 << QByteArray(R"({"code":"ADISYON_KAPALI","data":{"yazildi":false}})") << true
            << "İşlem güncel kayıtla çakışıyor. Ekranı yenileyin." << cf << false << false << true;
        // Here yazildi:false is not enough: the lock code says that another operation is under
        // way, so the result stays uncertain and gives no proof, unlike ADISYON_KAPALI in the row
        // before.
        QTest::newRow("409 yazildi false suruyor")
            << 409 << QByteArray(R"({"code":"KILIT_BEKLEME","data":{"yazildi":false}})") << true
            << "Aynı kayıt üzerinde süren başka bir işlem var; birkaç saniye sonra aynı işlemle yeniden "
               "deneyin — "
               "çift kayıt oluşmaz."
            << cf << true << false << false;
        // Database text must not reach the user, so the server's message gives way to the general
        // one.
        QTest::newRow("500 SQLSTATE okuma")
            << 500 << QByteArray(R"({"message":"SQLSTATE[42S02] tablo"})") << false
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << sv << false << false << true;
        // A 301-character message is too long to show and is replaced by the standard text for a
        // 403.
        QTest::newRow("403 uzun") << 403
                                  << (QByteArray(R"({"message":")") + QByteArray(301, 'a') +
                                      QByteArray(R"("})"))
                                  << false << "Bu işlem için yetkiniz yok." << fb << false << false << false;
        // Neither uncertain nor proof. The flow relies on this middle state: when the collision
        // follows an uncertain send, it cannot settle what became of that send.
        QTest::newRow("409 ISTEK_ID_CAKISMA") << 409 << QByteArray(R"({"code":"ISTEK_ID_CAKISMA"})") << true
                                              << "İşlem numarası başka bir işlemle çakıştı; bu işlem "
                                                 "kaydedilmedi. Ekranı yenileyip yeniden deneyin."
                                              << cf << false << false << false;
        QTest::newRow("422") << 422 << QByteArray(R"({"message":"Adet geçersiz."})") << true
                             << "Adet geçersiz." << va << false << false << true;
        // The total from the reply is put into the text with a decimal comma and two digits: 125.5
        // becomes "125,50 ₺".
        QTest::newRow("409 TUTAR_DEGISTI")
            << 409 << QByteArray(R"({"code":"TUTAR_DEGISTI","data":{"toplam":125.5}})") << true
            << "Adisyon tutarı değişti (güncel 125,50 ₺): güncel kalemleri kontrol edip yeniden onaylayın."
            << cf << false << false << true;
        QTest::newRow("KAFE_KURULUM yazma")
            << 503 << QByteArray(R"({"code":"KAFE_KURULUM","data":{"yazildi":false}})") << true
            << "Zelpa Kafe sunucuda şu an kullanılamıyor (güncelleme sürüyor olabilir); hiçbir kayıt "
               "yazılmadı. "
               "Birkaç dakika sonra yeniden deneyin; sürerse yöneticinize bildirin."
            << sv << false << false << true;
        // A proxy's page answered with 200 to a write: whatever it says, the write may be stored.
        QTest::newRow("200 vekil sayfasi yazma")
            << 200 << QByteArray("<html>Giriş</html>") << true << belirsiz << un << true << false << false;
        // The same page on a read is merely an invalid reply, because nothing could have been
        // stored.
        QTest::newRow("200 vekil sayfasi okuma")
            << 200 << QByteArray("<html>Giriş</html>") << false << "Sunucudan geçersiz yanıt alındı." << ir
            << false << false << false;
        // No status at all on a write: the request may have arrived, so the result is uncertain.
        QTest::newRow("yanitsiz yazma")
            << 0 << QByteArray("{}") << true << belirsiz << un << true << false << false;
    }
    void yanittan() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        QFETCH(QString, metin);
        QFETCH(int, tur);
        QFETCH(bool, belirsiz);
        QFETCH(bool, ucYok);
        QFETCH(bool, kanit);
        // Parsing without exceptions yields a discarded value for a body such as "<html>"; the
        // next line then passes the raw text on as a JSON string, so yanittan() sees it as text.
        const Json j = Json::parse(govde.toStdString(), nullptr, false);
        const Json beden = j.is_discarded() ? Json(QString::fromUtf8(govde).toStdString()) : j;
        const KafeHata h =
            KafeHata::yanittan(durum == 0 ? std::nullopt : std::optional<int>(durum), beden, yazma);
        QCOMPARE(h.mesaj(), metin);
        QCOMPARE(int(h.tur()), tur);
        QCOMPARE(h.belirsiz(), belirsiz);
        QCOMPARE(h.ucYok(), ucYok);
        QCOMPARE(h.yazilmadiginaKanit(), kanit);
    }

    void aktarimdan_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("apiTuru");
        QTest::addColumn<bool>("belirsiz");
        // Cancelling is the one write in this table that does not end uncertain.
        QTest::newRow("iptal yazma") << int(HttpHataTuru::iptal) << true << "İstek iptal edildi."
                                     << int(ApiErrorKind::cancelled) << false;
        // A timeout while connecting counts as uncertain for a write; the same failure on a read,
        // in the next row, gets its own text and no flag.
        QTest::newRow("baglanti zaman asimi yazma")
            << int(HttpHataTuru::baglantiZamanAsimi) << true << KafeHata::kBelirsiz
            << int(ApiErrorKind::timeout) << true;
        QTest::newRow("baglanti zaman asimi okuma")
            << int(HttpHataTuru::baglantiZamanAsimi) << false << "Sunucuya bağlanılamadı (zaman aşımı)."
            << int(ApiErrorKind::timeout) << false;
        QTest::newRow("sertifika okuma") << int(HttpHataTuru::gecersizSertifika) << false
                                         << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."
                                         << int(ApiErrorKind::network) << false;
        QTest::newRow("alim okuma") << int(HttpHataTuru::alimZamanAsimi) << false
                                    << "Sunucu yanıt vermedi. Lütfen tekrar deneyin."
                                    << int(ApiErrorKind::timeout) << false;
        QTest::newRow("koptu okuma") << int(HttpHataTuru::yanitsizKoptu) << false
                                     << "Sunucu yanıt vermedi. Lütfen tekrar deneyin."
                                     << int(ApiErrorKind::network) << false;
    }
    void aktarimdan() {
        QFETCH(int, tur);
        QFETCH(bool, yazma);
        QFETCH(QString, metin);
        QFETCH(int, apiTuru);
        QFETCH(bool, belirsiz);
        // The enum travels through the table as an int and is cast back here.
        const KafeHata h = KafeHata::aktarimdan(HttpHatasi(HttpHataTuru(tur)), yazma);
        QCOMPARE(h.mesaj(), metin);
        QCOMPARE(int(h.tur()), apiTuru);
        QCOMPARE(h.belirsiz(), belirsiz);
        // A server code can only come from a reply, and a transport failure has none.
        QVERIFY(!h.kod());
    }

    void turetilmisTestler() {
        // The code is written in lower case with spaces around it and the amount is text with a
        // decimal comma: the checks below expect it to be recognised as ADISYON_KAPALI all the
        // same, and "12,50" to be read as 12.5.
        const KafeHata h = KafeHata::yanittan(
            409, Json::parse(R"({"code":" adisyon_kapali ","data":{"kalan":"12,50","sebep":"kasa_yok"}})"),
            true);
        QVERIFY(h.adisyonKapali());
        QVERIFY(!h.durumDegisti());
        QVERIFY(h.kasaAyariGerekli());
        QVERIFY(!h.kasaPaylasimli());
        QCOMPARE(h.sunucuToplami(), std::optional<double>(12.5));
        // Marking an error as uncertain gives a new one: the text gains the extra sentence on its
        // own line, while both codes stay, so code-based checks still work on it.
        const KafeHata b = h.belirsizOlarak();
        QVERIFY(b.belirsiz());
        QCOMPARE(b.mesaj(), h.mesaj() + QLatin1Char('\n') + KafeHata::kOncekiBelirsiz);
        QCOMPARE(b.kod(), h.kod());
        QCOMPARE(b.sunucuKodu(), h.sunucuKodu());
        // The text of a foreign exception is never shown, a general sentence takes its place; an
        // ApiException was written for the user and keeps its message.
        QCOMPARE(kfHataMetni(std::invalid_argument("x")),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        QCOMPARE(kfHataMetni(ApiException(QStringLiteral("Olmadı."), 400, ApiErrorKind::unknown)),
                 QStringLiteral("Olmadı."));
    }

    void yetki_data() {
        QTest::addColumn<MobileUser>("k");
        QTest::addColumn<QString>("beklenen"); // modul gor garson mutfak kasiyer yonetici qr rapor
        // An owner gets every right without any module or permission listed.
        QTest::newRow("sahip") << kullanici(true, {}, {}, true) << "11111111";
        // Owning the module is not enough without granular rights, and in the next row a
        // permission is worth nothing without its module.
        QTest::newRow("ayrintisiz") << kullanici(false, {QStringLiteral("kafe")}, {}) << "00000000";
        QTest::newRow("modulsuz kasiyer")
            << kullanici(true, {}, {QStringLiteral("kafe.cashier")}) << "00000000";
        // Reports alone open the module and the reports but not viewing (10000001), while the
        // waiter permission below brings viewing with it (11100000).
        QTest::newRow("yalniz rapor")
            << kullanici(true, {QStringLiteral("zelpa_kafem")}, {QStringLiteral("zelpa_kafem.reports")})
            << "10000001";
        QTest::newRow("garson") << kullanici(true, {QStringLiteral("zelpa_kafem")},
                                             {QStringLiteral("zelpa_kafem.waiter")})
                                << "11100000";
        // The rows use two spellings of the module and permission prefix, kafe and zelpa_kafem;
        // both have to be understood.
        QTest::newRow("yalniz gor") << kullanici(true, {QStringLiteral("kafe")},
                                                 {QStringLiteral("kafe.view")})
                                    << "11000000";
    }
    void yetki() {
        QFETCH(MobileUser, k);
        QFETCH(QString, beklenen);
        const KafeYetki y = KafeYetki::kullanicidan(&k);
        // One digit per right, in the order given at the column, so a failing comparison shows all
        // eight at once.
        const QString s = QString::fromLatin1("%1%2%3%4%5%6%7%8")
                              .arg(int(y.modul))
                              .arg(int(y.gor))
                              .arg(int(y.garson))
                              .arg(int(y.mutfak))
                              .arg(int(y.kasiyer))
                              .arg(int(y.yonetici))
                              .arg(int(y.qrYonetici))
                              .arg(int(y.raporlar));
        QCOMPARE(s, beklenen);
        // No signed-in user means no rights, not a crash.
        QCOMPARE(KafeYetki::kullanicidan(nullptr), KafeYetki{});
    }

    // The flow's edge cases: the scripted sends (the automatic retry after the first uncertain
    // one runs when the pause is let go) and where the flow ends.
    void akis_data() {
        QTest::addColumn<QStringList>("sira");
        QTest::addColumn<int>("asama");
        QTest::addColumn<int>("deneme");
        QTest::addColumn<bool>("oncekiCumlesi");
        const int basarili = int(KafeAkisAsamasi::basarili), hata = int(KafeAkisAsamasi::hata),
                  belirsiz = int(KafeAkisAsamasi::belirsiz);
        QTest::newRow("ilk basarili") << QStringList{QStringLiteral("ok")} << basarili << 1 << false;
        QTest::newRow("zaman asimi sonra basari")
            << QStringList{QStringLiteral("belirsiz"), QStringLiteral("ok")} << basarili << 2 << false;
        // The collision proves nothing about the first send, so the flow stays uncertain and the
        // message gains the sentence about the earlier attempt.
        QTest::newRow("belirsiz sonra cakisma")
            << QStringList{QStringLiteral("belirsiz"), QStringLiteral(R"(409 {"code":"ISTEK_ID_CAKISMA"})")}
            << belirsiz << 2 << true;
        // A 422 proves that nothing was written, which also settles the uncertain first send: the
        // flow ends in a plain error. ADISYON_KAPALI does the same in the next row.
        QTest::newRow("belirsiz sonra 422")
            << QStringList{QStringLiteral("belirsiz"), QStringLiteral(R"(422 {"message":"Hatalı."})")} << hata
            << 2 << false;
        QTest::newRow("belirsiz sonra adisyon kapali")
            << QStringList{QStringLiteral("belirsiz"), QStringLiteral(R"(409 {"code":"ADISYON_KAPALI"})")}
            << hata << 2 << false;
        // An error that is not a KafeHata is treated as uncertain too: it is retried once and,
        // failing again, leaves the flow uncertain.
        QTest::newRow("iki kez bozuk yanit")
            << QStringList{QStringLiteral("diger"), QStringLiteral("diger")} << belirsiz << 2 << false;
        // A definite first error is final, so there is no pause and no second send.
        QTest::newRow("kesin hata tekrar yok")
            << QStringList{QStringLiteral(R"(422 {"message":"Hatalı."})")} << hata << 1 << false;
    }
    void akis() {
        QFETCH(QStringList, sira);
        QFETCH(int, asama);
        QFETCH(int, deneme);
        QFETCH(bool, oncekiCumlesi);
        AkisOrtami o;
        o.betik.sira = sira;
        auto durum = baslat(o.akis->baslat(o.eylem(), QVariant(qint64(42))));
        // For "belirsiz", "ok": the first wait ends when the flow pauses, ilerle() releases it,
        // and the second wait holds until the pause is really over, so the same pause is not
        // released twice. The next turn then waits for the end. A QTRY_VERIFY that times out
        // leaves the function, so the loop cannot hang.
        while (!durum->bitti) {
            QTRY_VERIFY(durum->bitti || o.akis->otomatikBekliyor());
            if (o.akis->otomatikBekliyor())
                o.duraklama.ilerle();
            QTRY_VERIFY(durum->bitti || !o.akis->otomatikBekliyor());
        }
        QCOMPARE(int(o.akis->asama()), asama);
        QCOMPARE(o.akis->deneme(), deneme);
        // The label given to baslat() has to survive the retry and the end of the run.
        QCOMPARE(o.akis->etiket(), QVariant(qint64(42)));
        // One id for every send of the run.
        QCOMPARE(QSet<QString>(o.betik.idler.begin(), o.betik.idler.end()).size(), 1);
        QVERIFY(ksIslemIdGecerli(o.betik.idler.first()));
        // Checked only when there is an error, since a successful run has no message to look at.
        if (o.akis->hata())
            QCOMPARE(o.akis->hata()->mesaj().endsWith(QLatin1Char('\n') + KafeHata::kOncekiBelirsiz),
                     oncekiCumlesi);
        // The pending record was stored before the first send and goes with a final outcome.
        QCOMPARE(o.kayitlar.first(), std::optional<QString>(o.betik.idler.first()));
        // An uncertain end has just the first save, so the id stays stored for a later retry; a
        // settled one has a second call that removes it.
        QCOMPARE(o.kayitlar.size(), asama == int(KafeAkisAsamasi::belirsiz) ? 1 : 2);
        // A new write is allowed only once the previous one is settled; otherwise the same
        // operation could be entered twice under two ids.
        QCOMPARE(o.akis->yeniIslemeAcik(), asama != int(KafeAkisAsamasi::belirsiz));
    }

    void belirsizkenBaslatReddedilir() {
        AkisOrtami o;
        // Both the first send and the automatic retry stay uncertain, which uses up the script;
        // the manual retry later gets the default "ok".
        o.betik.sira = {QStringLiteral("belirsiz"), QStringLiteral("belirsiz")};
        auto ilk = baslat(o.akis->baslat(o.eylem()));
        QTRY_VERIFY(o.akis->otomatikBekliyor());
        o.duraklama.ilerle();
        QTRY_VERIFY(ilk->bitti);
        QCOMPARE(o.akis->asama(), KafeAkisAsamasi::belirsiz);
        const std::optional<QString> id = o.akis->islemId();
        // The refusal comes as an exception and not as an error phase, so the uncertain write
        // keeps its id and nothing is sent, as the checks below confirm.
        const YakalananHata h = bekle(hatasi(o.akis->baslat(o.eylem())));
        const auto durum = istisna<std::logic_error>(h);
        QVERIFY(durum);
        QCOMPARE(QString::fromUtf8(durum->what()), YazmaAkisiTemeli::kSurenIslem);
        QCOMPARE(o.akis->islemId(), id);
        QCOMPARE(o.betik.idler.size(), 2);
        // A manual retry goes with the same id, without another automatic one.
        const std::optional<int> sonuc = bekle(o.akis->tekrarDene());
        // The third send of the run, hence 3.
        QCOMPARE(sonuc, std::optional<int>(3));
        QCOMPARE(o.betik.idler.last(), *id);
        QCOMPARE(o.akis->asama(), KafeAkisAsamasi::basarili);
        // Still the one pause from the automatic retry: tekrarDene() sent directly.
        QCOMPARE(o.duraklama.istenen, 1);
    }

    // Dropping the write, or the flow itself, while the pause waits sends nothing more.
    void duraklamadaBirakVeYokEt_data() {
        QTest::addColumn<bool>("yokEt");
        QTest::newRow("birak") << false;
        QTest::newRow("yok et") << true;
    }
    void duraklamadaBirakVeYokEt() {
        QFETCH(bool, yokEt);
        AkisOrtami o;
        // Only one outcome is scripted, so an unwanted second send would succeed and show up as a
        // second id.
        o.betik.sira = {QStringLiteral("belirsiz")};
        auto durum = baslat(o.akis->baslat(o.eylem()));
        QTRY_VERIFY(o.akis->otomatikBekliyor());
        const int bildirimler = o.bildirim;
        if (yokEt) {
            // Destroys the flow while its coroutine is suspended in the pause; the pause object
            // lives on in o and can still be released below.
            o.akis.reset();
        } else {
            QVERIFY(bekle(o.akis->birak()));
            QCOMPARE(o.akis->asama(), KafeAkisAsamasi::bos);
            QVERIFY(!o.akis->islemId());
            // Dropping the write also clears the stored record, so it cannot come back later.
            QCOMPARE(o.kayitlar.last(), std::optional<QString>());
        }
        // Taken after the drop, because birak() may itself notify; from here on the count must
        // stand still.
        const int sonraki = o.bildirim;
        o.duraklama.ilerle();
        // The started task has to finish even though its flow was dropped or destroyed, not stay
        // suspended for good.
        QTRY_VERIFY(durum->bitti);
        // A send takes about 1 ms here, so 20 ms is enough for a stray one to appear before the
        // counts are compared.
        QTest::qWait(20);
        QCOMPARE(o.betik.idler.size(), 1);
        QCOMPARE(o.bildirim, sonraki);
        // Destroying the flow must not notify either, so the count from before reset() still
        // holds.
        if (yokEt)
            QCOMPARE(o.bildirim, bildirimler);
    }

    void hatadaTekrarDenemezVeSifirlanir() {
        AkisOrtami o;
        o.betik.sira = {QStringLiteral(R"(422 {"message":"Hatalı."})")};
        // A failed send does not throw out of baslat(); the caller gets an empty result and reads
        // the reason from hata().
        QCOMPARE(bekle(o.akis->baslat(o.eylem())), std::optional<int>());
        // Retrying is for uncertain writes: after a definite error it returns empty without
        // sending, so there is still just one id.
        QCOMPARE(bekle(o.akis->tekrarDene()), std::optional<int>());
        QCOMPARE(o.betik.idler.size(), 1);
        o.akis->sifirla();
        QCOMPARE(o.akis->asama(), KafeAkisAsamasi::bos);
        QVERIFY(!o.akis->hata());
    }

    // Storing the id comes before sending. If that fails, the write must not go out, since after a
    // crash nobody would know which id to ask about.
    void kayitYazilamazsaGonderilmez() {
        Betik betik;
        // A plain lambda that hands on the task of a static coroutine, so that the coroutine does
        // not refer to the lambda object.
        KafeYazmaAkisi<int> akis(KafeYoklamaAyari{}, [](std::optional<QString> id) -> QCoro::Task<> {
            return kayitYazilamaz(id);
        });
        QCOMPARE(bekle(akis.baslat([&betik](QString id) { return betik.gonder(id); })), std::optional<int>());
        QCOMPARE(akis.asama(), KafeAkisAsamasi::hata);
        QCOMPARE(akis.hata()->mesaj(), YazmaAkisiTemeli::kKayitYazilamadi);
        QVERIFY(betik.idler.isEmpty());
    }

    void kafeYaz_data() {
        QTest::addColumn<QString>("verilen");
        QTest::addColumn<QStringList>("sira");
        QTest::addColumn<bool>("basarili");
        QTest::addColumn<bool>("belirsiz");
        const QString gecerli = QStringLiteral("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b");
        QTest::newRow("gecerli id iki deneme")
            << gecerli << QStringList{QStringLiteral("belirsiz"), QStringLiteral("ok")} << true << false;
        // Upper-case hex digits make the id invalid, so a new one is generated instead of sending
        // this one.
        QTest::newRow("gecersiz id yenisi") << QStringLiteral("3F2B8C1E-9A4D-4E6F-8B2A-1C3D5E7F9A0B")
                                            << QStringList{QStringLiteral("ok")} << true << false;
        QTest::newRow("iki bozuk yanit")
            << gecerli << QStringList{QStringLiteral("diger"), QStringLiteral("diger")} << false << true;
        // On its own a collision is not uncertain; after an uncertain send the final error has to
        // be marked so.
        QTest::newRow("belirsiz sonra cakisma")
            << gecerli
            << QStringList{QStringLiteral("belirsiz"), QStringLiteral(R"(409 {"code":"ISTEK_ID_CAKISMA"})")}
            << false << true;
        QTest::newRow("kesin hata") << gecerli << QStringList{QStringLiteral(R"(422 {"message":"x"})")}
                                    << false << false;
    }
    void kafeYaz() {
        QFETCH(QString, verilen);
        QFETCH(QStringList, sira);
        QFETCH(bool, basarili);
        QFETCH(bool, belirsiz);
        Betik betik;
        betik.sira = sira;
        ElleDuraklama d;
        // The pause is captured as a QPointer, so the wait function never touches a destroyed
        // object.
        QPointer<ElleDuraklama> dp(&d);
        std::function<QCoro::Task<int>(QString)> eylem = [&betik](QString id) {
            return betik.gonder(id);
        };
        YazmaAkisiTemeli::Bekleme bekleme = [dp](std::chrono::milliseconds s) {
            return elleBekle(dp, s);
        };
        // The two seconds reach elleBekle(), which ignores them, so the test does not really wait.
        auto durum = baslat(tarvix::kafeYaz<int>(eylem, verilen, std::chrono::milliseconds(2000), bekleme));
        // Rows with a single send finish without a pause; the others stop in it and need the one
        // release below.
        QTRY_VERIFY(durum->bitti || d.istenen > 0);
        if (!durum->bitti)
            d.ilerle();
        QTRY_VERIFY(durum->bitti);
        QCOMPARE(bool(durum->hata), !basarili);
        if (durum->hata) {
            // Even the runs that fail with a foreign exception must end in a KafeHata, so callers
            // have one error type to handle.
            const auto h = istisna<KafeHata>(YakalananHata{durum->hata});
            QVERIFY(h);
            QCOMPARE(h->belirsiz(), belirsiz);
        }
        QCOMPARE(QSet<QString>(betik.idler.begin(), betik.idler.end()).size(), 1);
        QVERIFY(ksIslemIdGecerli(betik.idler.first()));
        // A valid id from the caller must be used unchanged, since repeating it is what lets the
        // server recognise the same write.
        if (ksIslemIdGecerli(verilen))
            QCOMPARE(betik.idler.first(), verilen);
        // Exactly the scripted number of sends: no outcome left over and no extra attempt.
        QCOMPARE(betik.idler.size(), sira.size());
    }

private:
    // Fails only when an id is to be stored; clearing the record with nullopt still works.
    static QCoro::Task<> kayitYazilamaz(std::optional<QString> id) {
        if (id)
            throw std::runtime_error("disk dolu");
        co_return;
    }
};

} // namespace tst_kafe_hata

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kafe_hata::TstKafeHata)
#include "tst_kafe_hata.moc"
