/*
 * Drives a calendar client against a scripted local HTTP server and checks both sides of each
 * exchange: the request that goes out and the result or TkHata that comes back. Most tests script
 * a reply for a path, make the call, wait for it with bekle, then look at the value and at the
 * last request the server saw. Failures are caught through hatasi and unpacked with istisna. Error
 * texts are compared word for word, so a changed sentence in the client shows up here. Query
 * cleaning and error conversion are also tested directly, without a server.
 */
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_istemci {

namespace {

// Goes into both the base URL given to the client and the paths scripted on the server. The two
// must agree, or a scripted reply would not match the request.
const QString kApi = QStringLiteral("/api/mobile");
// Expected when a write may or may not have taken effect. Every row that uses it also expects
// belirsiz to be true.
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");

// Members are built in declaration order, and the order matters: auth needs the URL of sunucu, and
// istemci needs both auth.client and ret. Destruction runs backwards, so the client goes before
// the things it was given.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // Handed to the client by address. A refused permission is expected to appear in it by name,
    // for example "calendar.view".
    YetkiReddi ret;
    TakvimIstemci istemci{*auth.client, &ret};

    // Gives the full path for one below the API root: "/calendar/events" becomes
    // "/api/mobile/calendar/events".
    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
};

// Runs one call of the client chosen by name; its error, if any.
YakalananHata cagir(TakvimIstemci &istemci, const QString &cagri) {
    // The read case of the table, a GET. The other two are POSTs, which matters because the same
    // status can mean something different for a write.
    if (cagri == QLatin1String("vadesi"))
        return bekle(hatasi(istemci.vadesiGelenler()));
    if (cagri == QLatin1String("olustur"))
        return bekle(hatasi(istemci.olustur(Json{{"title", "x"}})));
    // Reached for any name not matched above, so a misspelt name in a row would quietly run this
    // call instead of failing.
    return bekle(hatasi(istemci.okundu(3)));
}

} // namespace

// Tests that talk to the server build their own Ortam, so scripted replies, request counts and
// noted refusals do not carry over from one data row to the next.
class TstTakvimIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An empty reddedilen means that no permission may be noted as refused; otherwise it holds the
    // single name expected.
    void hata_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<QString>("reddedilen");
        // The spaces around the sentence are deliberate: rows that expect it without them prove
        // that the server's message is trimmed.
        const QByteArray mesajli = R"({"success":false,"message":" Sunucunun sözü "})";
        const QByteArray mesajsiz = R"({"success":false})";
        // Stands for a reply that is not a JSON object, which some statuses treat differently from
        // an object without a message.
        const QByteArray html = "<html>hata</html>";
        QTest::newRow("401 mesajlı") << "vadesi" << 401 << mesajli << "Sunucunun sözü" << false << "";
        QTest::newRow("401 mesajsız") << "vadesi" << 401 << mesajsiz
                                      << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın." << false << "";
        // With this wording a 403 also notes a permission, and the call decides which one:
        // creating gives "calendar.create", while marking a reminder read gives "calendar.view"
        // although it is a write.
        QTest::newRow("403 ret, okuma")
            << "vadesi" << 403 << QByteArray(R"({"success":false,"message":"Bu işlem için yetkiniz yok."})")
            << "Bu işlem için yetkiniz yok." << false << "calendar.view";
        QTest::newRow("403 ayar reddi, oluşturma")
            << "olustur" << 403 << QByteArray(R"({"message":"Takvim ayarlarını değiştirme yetkiniz yok."})")
            << "Takvim ayarlarını değiştirme yetkiniz yok." << false << "calendar.create";
        QTest::newRow("403 ret, hatırlatma yazması")
            << "okundu" << 403 << QByteArray(R"({"message":"Bu işlem için yetkiniz yok."})")
            << "Bu işlem için yetkiniz yok." << false << "calendar.view";
        // The status alone does not count as a refusal. The server's sentence is shown, but no
        // permission is noted.
        QTest::newRow("403 başka söz reddetmez")
            << "vadesi" << 403 << mesajli << "Sunucunun sözü" << false << "";
        // Database error text must not reach the user, so the general sentence replaces it. That
        // sentence equals the refusal wording, yet nothing is noted: the decision rests on what
        // the server sent, not on what is shown.
        QTest::newRow("403 SQLSTATE")
            << "vadesi" << 403 << QByteArray(R"({"message":"SQLSTATE[42S02] tablo yok"})")
            << "Bu işlem için yetkiniz yok." << false << "";
        // An overlong message is replaced by the general sentence, again without noting a refusal.
        QTest::newRow("403 301 karakter")
            << "vadesi" << 403 << QByteArray(R"({"message":")" + QByteArray(301, 'x') + R"("})")
            << "Bu işlem için yetkiniz yok." << false << "";
        QTest::newRow("403 mesajsız reddetmez")
            << "olustur" << 403 << mesajsiz << "Bu işlem için yetkiniz yok." << false << "";
        QTest::newRow("418 Hata") << "vadesi" << 418 << QByteArray(R"({"message":"Hata"})") << "Hata" << false
                                  << "";
        QTest::newRow("418 boş nesne")
            << "vadesi" << 418 << QByteArray("{}") << "İşlem tamamlanamadı." << false << "";
        // Together with the 201-character row further down this fixes the limit for a 500: 200
        // characters are shown as they are, 201 give way to the general sentence.
        QTest::newRow("500 okuma 200 karakter")
            << "vadesi" << 500 << QByteArray(R"({"message":")" + QByteArray(200, 'x') + R"("})")
            << QString(200, QLatin1Char('x')) << false << "";
        QTest::newRow("503 okuma mesajlı") << "vadesi" << 503 << mesajli << "Sunucunun sözü" << false << "";
        // Without a JSON object a 404 is read as a missing feature; with one, as in the next row,
        // as a missing record.
        QTest::newRow("404 nesnesiz")
            << "vadesi" << 404 << html << "Bu özellik sunucuda henüz etkin değil." << false << "";
        QTest::newRow("404 mesajsız")
            << "vadesi" << 404 << mesajsiz << "Kayıt bulunamadı ya da artık görüntülenemiyor." << false << "";
        QTest::newRow("409") << "okundu" << 409 << mesajsiz
                             << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin." << false
                             << "";
        QTest::newRow("422 mesajlı") << "olustur" << 422 << mesajli << "Sunucunun sözü" << false << "";
        QTest::newRow("422 mesajsız")
            << "olustur" << 422 << mesajsiz << "Girilen bilgiler geçersiz." << false << "";
        QTest::newRow("429") << "vadesi" << 429 << mesajsiz
                             << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin." << false
                             << "";
        QTest::newRow("418 nesnesiz")
            << "vadesi" << 418 << html << "Sunucudan geçersiz yanıt alındı." << false << "";
        QTest::newRow("400 mesajsız") << "vadesi" << 400 << mesajsiz << "İşlem tamamlanamadı." << false << "";
        // A 2xx status is not enough: success set to false makes it an error, and kod is then 200.
        QTest::newRow("200 success false") << "okundu" << 200 << mesajli << "Sunucunun sözü" << false << "";
        // Valid JSON, but an array at the top level is still rejected as an invalid reply.
        QTest::newRow("200 nesne değil")
            << "vadesi" << 200 << QByteArray("[1]") << "Sunucudan geçersiz yanıt alındı." << false << "";
        QTest::newRow("500 okuma mesajlı") << "vadesi" << 500 << mesajli << "Sunucunun sözü" << false << "";
        QTest::newRow("500 okuma uzun mesaj")
            << "vadesi" << 500 << QByteArray(R"({"message":")" + QByteArray(201, 'x') + R"("})")
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << false << "";
        QTest::newRow("502 okuma") << "vadesi" << 502 << html
                                   << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin." << false
                                   << "";
        // A 500 that carries a server message counts as a definite failure of the write. Without
        // an object the outcome is unknown, as the next row shows.
        QTest::newRow("500 yazma mesajlı") << "okundu" << 500 << mesajli << "Sunucunun sözü" << false << "";
        QTest::newRow("500 yazma nesnesiz") << "okundu" << 500 << html << kBelirsiz << true << "";
        // For a write, a 503 stays uncertain even with a message, whereas the same reply to a read
        // shows the server's sentence.
        QTest::newRow("503 yazma mesajlı") << "okundu" << 503 << mesajli << kBelirsiz << true << "";
        QTest::newRow("524 oluşturma") << "olustur" << 524 << mesajsiz << kBelirsiz << true << "";
    }
    void hata() {
        QFETCH(QString, cagri);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(bool, belirsiz);
        QFETCH(QString, reddedilen);
        Ortam o;
        // All three endpoints get the same reply, so the row works whichever call it names.
        o.sunucu.yanitla("GET", o.yol("/calendar/reminders/due"), durum, govde);
        o.sunucu.yanitla("POST", o.yol("/calendar/events"), durum, govde);
        o.sunucu.yanitla("POST", o.yol("/calendar/reminders/read"), durum, govde);
        const auto h = istisna<TkHata>(cagir(o.istemci, cagri));
        // QVERIFY leaves the test when it fails, so the lines below never dereference an empty h.
        QVERIFY(h);
        QCOMPARE(h->message(), mesaj);
        QCOMPARE(h->kod(), std::optional<int>(durum));
        QCOMPARE(h->belirsiz(), belirsiz);
        QCOMPARE(h->reddedildi(), !reddedilen.isEmpty());
        // Compares the whole set, so an additional permission noted by mistake fails as well.
        QCOMPARE(o.ret.reddedilenler(), reddedilen.isEmpty() ? QSet<QString>{} : QSet<QString>{reddedilen});
    }

    void aktarim() {
        Ortam o;
        // A write cut off after it went out may have been carried out.
        o.sunucu.yanitla("POST", o.yol("/calendar/reminders/snooze"), Yanit::dusur());
        auto h = istisna<TkHata>(bekle(hatasi(o.istemci.ertele(1, 30))));
        QVERIFY(h);
        QCOMPARE(h->message(), kBelirsiz);
        QVERIFY(h->belirsiz());
        // Exactly one request: a write with an unknown outcome must not be repeated automatically,
        // since it could then be applied twice.
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/calendar/reminders/snooze")), 1);

        // Nobody listening: the request never left.
        tarvix::test::KapaliPort kapali;
        const quint16 port = kapali.port();
        QVERIFY(port != 0);
        AuthOrtami bos(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        // Built without the second argument, so the client must also work when nobody collects
        // refusals.
        TakvimIstemci istemci(*bos.client);
        // Reads and writes must agree here. With no connection the write cannot have happened, so
        // it is not marked uncertain.
        for (bool yazma : {false, true}) {
            h = istisna<TkHata>(yazma ? bekle(hatasi(istemci.tamamla(1)))
                                      : bekle(hatasi(istemci.yakinGecmis())));
            QVERIFY(h);
            QCOMPARE(h->message(),
                     QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."));
            QVERIFY(!h->belirsiz());
        }

        // An exception of a foreign type gets a general sentence; its own text "x" is not shown.
        QCOMPARE(tkHataMetni(std::make_exception_ptr(std::runtime_error("x"))),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        // Converting an ApiException keeps its kind.
        QCOMPARE(TkHata::den(
                     std::make_exception_ptr(ApiException(QStringLiteral("m"), 404, ApiErrorKind::notFound)))
                     .kind(),
                 ApiErrorKind::notFound);
    }

    // The accepted range is 1 to 1440 minutes, the latter being one day. Both ends and their outer
    // neighbours are tried; gider says whether a request may go out.
    void ertele_data() {
        QTest::addColumn<int>("dakika");
        QTest::addColumn<bool>("gider");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("-5") << -5 << false;
        QTest::newRow("1441") << 1441 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("1440") << 1440 << true;
    }
    void ertele() {
        QFETCH(int, dakika);
        QFETCH(bool, gider);
        Ortam o;
        // The padded message and the count given as a string check that the reply is read
        // leniently: "Ertelendi" and 1 are expected below.
        o.sunucu.zarfYanitla("POST", o.yol("/calendar/reminders/snooze"), 200, true,
                             QStringLiteral(" Ertelendi "), Json{{"updated", "1"}});
        const YakalananHata h = bekle(hatasi(o.istemci.ertele(42, dakika)));
        // An out-of-range value must be stopped before anything is sent, so the server sees no
        // request at all.
        QCOMPARE(o.sunucu.istekSayisi(), gider ? 1 : 0);
        if (!gider) {
            const auto tk = istisna<TkHata>(h);
            QVERIFY(tk);
            QCOMPARE(tk->message(), QStringLiteral("Erteleme süresi 1–1440 dakika arasında olmalıdır."));
            // The local rejection carries 422 although no server answered, so callers see it like
            // a validation error.
            QCOMPARE(tk->kod(), std::optional<int>(422));
            return;
        }
        QVERIFY(!h);
        QCOMPARE(o.sunucu.sonIstek().json(), (Json{{"id", 42}, {"minutes", dakika}}));
        // The first call yielded only its error, so a second one is made to look at the returned
        // value. The request count was checked before this.
        const TkKayit k = bekle(o.istemci.ertele(42, dakika));
        QCOMPARE(k.mesaj, QStringLiteral("Ertelendi"));
        QCOMPARE(k.guncellenen(), 1);
    }

    // The polling interval is 60 when missing, zero or negative; other values are held between 10
    // and 300 seconds.
    void vadesiGelenler_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<int>("aralik");
        QTest::addColumn<int>("adet");
        QTest::addColumn<qint64>("okunmamis");
        // The bare 5 is not an object and is skipped, leaving two items. With no unread_count, the
        // number of items, 2, is used instead.
        QTest::newRow("eksik") << Json{{"items", Json::array({{{"id", 1}}, 5, {{"id", 2}}})}} << 60 << 2
                               << qint64(2);
        QTest::newRow("0") << Json{{"poll_after_seconds", 0}, {"unread_count", "57"}} << 60 << 0
                           << qint64(57);
        QTest::newRow("-3") << Json{{"poll_after_seconds", -3}} << 60 << 0 << qint64(0);
        // Numbers may arrive as strings: "5" is read as 5 and then raised to the minimum of 10.
        QTest::newRow("5") << Json{{"poll_after_seconds", "5"}} << 10 << 0 << qint64(0);
        QTest::newRow("10") << Json{{"poll_after_seconds", 10}} << 10 << 0 << qint64(0);
        QTest::newRow("300") << Json{{"poll_after_seconds", 300.7}} << 300 << 0 << qint64(0);
        QTest::newRow("301") << Json{{"poll_after_seconds", 301}} << 300 << 0 << qint64(0);
        // Here items is an object keyed "a" and "b", and its values are taken as the list. The
        // explicit unread_count of 0 wins over the two items.
        QTest::newRow("nesne liste yerine")
            << Json{{"items", {{"a", {{"id", 7}}}, {"b", {{"id", 8}}}}}, {"unread_count", 0}} << 60 << 2
            << qint64(0);
    }
    void vadesiGelenler() {
        QFETCH(Json, veri);
        QFETCH(int, aralik);
        QFETCH(int, adet);
        QFETCH(qint64, okunmamis);
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/reminders/due"), 200, true, QString(), veri);
        const TkVadesiGelenler v = bekle(o.istemci.vadesiGelenler());
        QCOMPARE(v.aralikSn, aralik);
        QCOMPARE(v.items.size(), adet);
        QCOMPARE(v.okunmamis, okunmamis);
        // No limit was passed, so 10 is what the client sends by itself.
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("limit")), QStringLiteral("10"));
    }

    void zarfVeListeler() {
        Ortam o;
        // No "success" and a 2xx status: accepted.
        o.sunucu.jsonYanitla("GET", o.yol("/calendar/reminders/recent"), 200,
                             Json{{"data",
                                   {{"unread", Json::array({{{"id", 2}}, {{"id", 1}}})},
                                    {"read", Json::array({{{"id", 3}}, "x"})}}}});
        const TkYakinGecmis g = bekle(o.istemci.yakinGecmis());
        QCOMPARE(g.okunmamis.size(), 2);
        QCOMPARE(g.okunmamis.at(0).id(), 2);
        // The string "x" in the read list is dropped, leaving one entry.
        QCOMPARE(g.okunan.size(), 1);

        o.sunucu.zarfYanitla("GET", o.yol("/calendar/events"), 200, true, QString(),
                             Json::array({{{"id", 1}}, 3, {{"id", 2}}}));
        // Start of a six-week span. 42 days later is 13 October at midnight, and one second less
        // gives the expected end, 12 October 23:59:59.
        const QDateTime bas(QDate(2025, 9, 1), QTime(0, 0));
        QList<TkEtkinlik> e = bekle(o.istemci.etkinlikler(
            bas, bas.addDays(42).addSecs(-1), QStringList{" meeting ", "", "task"}, QStringLiteral("  ")));
        QCOMPARE(e.size(), 2);
        const AlinanIstek istek = o.sunucu.sonIstek();
        QCOMPARE(istek.sorguDegeri(QStringLiteral("start")), QStringLiteral("2025-09-01 00:00:00"));
        QCOMPARE(istek.sorguDegeri(QStringLiteral("end")), QStringLiteral("2025-10-12 23:59:59"));
        QCOMPARE(istek.sorguDegeri(QStringLiteral("types")), QStringLiteral("meeting,task"));
        // A search text of blanks only is left out of the query altogether, not sent as an empty
        // value.
        QVERIFY(!istek.sorgu.hasQueryItem(QStringLiteral("q")));

        // The events may also sit under a key. Only that list is read: the neighbouring object
        // with id 9 must not turn up as an event.
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/events"), 200, true, QString(),
                             Json{{"events", Json::array({{{"id", 5}}})}, {"x", {{"id", 9}}}});
        e = bekle(o.istemci.etkinlikler(bas, bas, {}, QStringLiteral(" toplantı ")));
        QCOMPARE(e.size(), 1);
        QCOMPARE(e.at(0).id(), 5);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("q")), QStringLiteral("toplantı"));
        QVERIFY(!o.sunucu.sonIstek().sorgu.hasQueryItem(QStringLiteral("types")));

        // Uses 201 to show that success is not tied to status 200.
        o.sunucu.zarfYanitla("GET", o.yol("/calendar/upcoming"), 201, true, QString(),
                             Json{{"items", Json::array({{{"id", 4}}})}});
        QCOMPARE(bekle(o.istemci.yaklasan(5)).size(), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("days")), QStringLiteral("30"));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("limit")), QStringLiteral("5"));

        o.sunucu.zarfYanitla("GET", o.yol("/calendar/special-days"), 200, true, QString(),
                             Json{{"items", Json::array({{{"title", "Bayram"}, {"kalan", 3}}})}});
        const QList<TkOzelGun> g2 = bekle(o.istemci.ozelGunler());
        QCOMPARE(g2.size(), 1);
        // Called without arguments, so 120 days and a limit of 6 are the client's defaults.
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("days")), QStringLiteral("120"));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("limit")), QStringLiteral("6"));

        o.sunucu.zarfYanitla("POST", o.yol("/calendar/reminders/mark-all-read"), 200, true,
                             QStringLiteral("Tamam"), Json{{"updated", 4}, {"event_completed", "1"}});
        const TkKayit k = bekle(o.istemci.tumunuOku());
        // There is nothing to send, yet the body is an empty JSON object.
        QCOMPARE(o.sunucu.sonIstek().json(), Json::object());
        QCOMPARE(k.guncellenen(), 4);
        // The flag came as the string "1" and must still count as true.
        QVERIFY(k.etkinlikTamamlandi());
    }

    // Values with no content are dropped: an invalid variant, blank text and an empty list. False
    // is kept as "0", because it is a real value and not an absent one.
    void sorguTemizle() {
        const QList<std::pair<QString, QVariant>> girdi{{"bos", QVariant()},
                                                        {"bosluk", QStringLiteral("  ")},
                                                        {"metin", QStringLiteral(" a ")},
                                                        {"liste", QStringList{}},
                                                        {"liste2", QStringList{" x", "", "y "}},
                                                        {"gun", QDate(2025, 3, 1)},
                                                        {"evet", true},
                                                        {"hayir", false},
                                                        {"sayi", 7}};
        // Both sides are lists, so the order of the remaining pairs is checked too. In liste2 the
        // parts are trimmed and the empty one is dropped before joining, which gives "x,y".
        const QList<std::pair<QString, QString>> beklenen{{"metin", "a"},        {"liste2", "x,y"},
                                                          {"gun", "2025-03-01"}, {"evet", "1"},
                                                          {"hayir", "0"},        {"sayi", "7"}};
        QCOMPARE(tkSorguTemizle(girdi), beklenen);
    }
};

} // namespace tst_takvim_istemci

#include "tests/destek/test_kaydi.h"
// The Q_OBJECT class lives in this source file, so its moc output has to be included here as well,
// after the class declaration.
QTEST_GUILESS_MAIN(tst_takvim_istemci::TstTakvimIstemci)
#include "tst_takvim_istemci.moc"
