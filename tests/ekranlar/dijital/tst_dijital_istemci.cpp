// The agency client against the scripted server: which replies it accepts, each operation's
// limits, request and reading, the request id of a write and that nothing goes twice, refused
// rights into the session's set and the rights read again, and uploads.
#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ai_kayitlari.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_bekleyen.h"
#include "app/ekranlar/dijital/dj_gorsel.h"
#include "app/ekranlar/dijital/dj_hata.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/api/http_interceptor.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include "app/tarvix_shared/core/api/token_storage.h"

#include <QBuffer>
#include <QImage>

#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_dijital_istemci {

namespace {

// Shared by the client's base address and the scripted paths, so the two can't drift apart:
// operations name paths without it, while the server sees them with it.
const QString kApi = QStringLiteral("/api/mobile");

// The limits each request left with, by path.
struct SureKaydi final : HttpInterceptor {
    // The map is borrowed, not owned. It must stay alive for as long as requests still pass
    // through the client.
    explicit SureKaydi(QHash<QString, HttpSureleri> *kayit) : kayit_(kayit) {}
    // The key is the path up to the first "?", so "/dijital/hesaplar/bekleyen?cari_id=3" is filed
    // under "/dijital/hesaplar/bekleyen". A second request to the same path overwrites the first.
    // The request itself goes on unchanged.
    QCoro::Task<HttpIstek> onRequest(HttpIstek istek) override {
        (*kayit_)[istek.yol.section(u'?', 0, 0)] = istek.sureler;
        co_return istek;
    }
    QHash<QString, HttpSureleri> *kayit_;
};

// The order of the members is their order of construction and must stay: auth needs the running
// server's address, and the last two need auth's container. The refusal set is put into the
// container before the client is asked for, so that the test and the client look at the same one.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    DijitalIstemci &istemci = dijitalIstemciProvider(auth.kapsayici);

    // Turns an operation's path into the one the server receives: "/dijital/dashboard" becomes
    // "/api/mobile/dijital/dashboard".
    QString yol(const QString &alt) const { return kApi + alt; }
};

using Islem = std::function<QCoro::Task<>(const DijitalIstemci &)>;

// Awaits a task and drops its value, so that operations with different results fit the single
// Islem type of the tables. An exception still passes through the await, which lets hatasi() catch
// it. The task is taken by value and so lives in this coroutine's own frame.
template <typename T> QCoro::Task<> bosalt(QCoro::Task<T> t) {
    co_await std::move(t);
}

Json j(const char *m) {
    return Json::parse(m);
}

// An unset limit becomes -1, which keeps it apart from a real limit of 0.
qint64 ms(const std::optional<std::chrono::milliseconds> &s) {
    return s ? s->count() : -1;
}

} // namespace

} // namespace tst_dijital_istemci

// The metatype has to be declared at global scope and before addColumn<Islem>() is first used,
// hence the namespace closed above and reopened below.
Q_DECLARE_METATYPE(tst_dijital_istemci::Islem)

namespace tst_dijital_istemci {

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Each test builds its own Ortam, so scripted replies, counted requests and refused rights do
// not carry over from one to the next.
class TstDijitalIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Accepted: an object below 400 whose "success" is true, or that has none from 200 on.
    void kabul_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("hata"); // empty: accepted
        QTest::newRow("success true") << 200 << QByteArray(R"({"success":true,"data":{}})") << QString();
        QTest::newRow("success absent 200") << 200 << QByteArray(R"({"data":{}})") << QString();
        QTest::newRow("success absent 201") << 201 << QByteArray(R"({"data":{}})") << QString();
        // The status alone does not make a success: a false flag under 200 throws, and the
        // server's message becomes the text shown.
        QTest::newRow("success false 200")
            << 200 << QByteArray(R"({"success":false,"message":"Hesap kapalı"})")
            << QStringLiteral("Hesap kapalı");
        // The text "true" is not the boolean true, so the reply is refused. It brings no message,
        // so the general sentence stands in.
        QTest::newRow("success text")
            << 200 << QByteArray(R"({"success":"true"})") << QStringLiteral("İşlem tamamlanamadı.");
        // The reverse case: a true flag does not rescue a status of 400.
        QTest::newRow("success true 400")
            << 400 << QByteArray(R"({"success":true})") << QStringLiteral("İşlem tamamlanamadı.");
    }
    void kabul() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, hata);
        Ortam o;
        o.sunucu.yanitla("GET", o.yol("/dijital/dashboard"), durum, govde);
        // hatasi() turns a thrown error into a value, which is empty when the operation succeeded.
        // One body can so check accepted and refused rows alike.
        const YakalananHata h = bekle(hatasi(o.istemci.dashboard()));
        // Compared before the text, so a reply wrongly accepted fails here instead of slipping
        // past the condition below.
        QCOMPARE(bool(h), !hata.isEmpty());
        if (h)
            QCOMPARE(djHataMetni(h.ptr), hata);
    }

    // The limits an operation sets (ms; -1: the shared client's default).
    void sureler_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<Islem>("islem");
        QTest::addColumn<qint64>("alim");
        QTest::addColumn<qint64>("gonderim");
        // The qint64 parameters matter: Qt Test checks the type of each value streamed into a row
        // against its column, and a plain 15000 would arrive as int.
        const auto satir = [](const char *ad, const char *yol, Islem islem, qint64 alim, qint64 gonderim) {
            QTest::newRow(ad) << QString::fromUtf8(yol) << std::move(islem) << alim << gonderim;
        };
        // Just the receiving limit is set here, 15 seconds; sending keeps the client's default,
        // hence the -1.
        satir(
            "hesapBekleyen", "/dijital/hesaplar/bekleyen",
            [](const DijitalIstemci &c) { return bosalt(c.hesapBekleyen(3)); }, 15000, -1);
        satir(
            "hesapYenile", "/dijital/hesaplar/yenile",
            [](const DijitalIstemci &c) { return bosalt(c.hesapYenile(3)); }, 60000, 90000);
        satir(
            "platformdanKaldir", "/dijital/gonderi/platformdan-kaldir",
            [](const DijitalIstemci &c) { return bosalt(c.platformdanKaldir(3)); }, 60000, 90000);
        satir(
            "oku", "/dijital/gonderi/oku", [](const DijitalIstemci &c) { return bosalt(c.oku(3)); }, 60000,
            90000);
        // Saving a whole plan gets 90 seconds to answer, where the single-record calls above get
        // 60.
        satir(
            "topluKaydet", "/dijital/plan/toplu-kaydet",
            [](const DijitalIstemci &c) { return bosalt(c.topluKaydet(1, 2, {})); }, 90000, 90000);
        // From here the waiting time grows with the work asked for: 180000 ms is three minutes for
        // drafting, publishing and editing, 300000 ms is five for pictures and bulk generation.
        // The sending limit stays at 90 seconds throughout.
        satir(
            "taslak", "/dijital/ai/taslak",
            [](const DijitalIstemci &c) { return bosalt(c.taslak(Json::object())); }, 180000, 90000);
        satir(
            "yayinla", "/dijital/gonderi/yayinla",
            [](const DijitalIstemci &c) { return bosalt(c.yayinla(Json::object())); }, 180000, 90000);
        satir(
            "duzenle", "/dijital/gonderi/duzenle",
            [](const DijitalIstemci &c) { return bosalt(c.duzenle(Json::object())); }, 180000, 90000);
        satir(
            "gorsel", "/dijital/ai/gorsel",
            [](const DijitalIstemci &c) { return bosalt(c.gorsel(Json::object())); }, 300000, 90000);
        satir(
            "gorselYenile", "/dijital/ai/gorsel-yenile",
            [](const DijitalIstemci &c) { return bosalt(c.gorselYenile(4)); }, 300000, 90000);
        satir(
            "topluUret", "/dijital/ai/toplu-uret",
            [](const DijitalIstemci &c) { return bosalt(c.topluUret(Json::object())); }, 300000, 90000);
        // The last two rows, a write and a read, set no limits of their own. They would show a
        // special limit leaking into ordinary operations.
        satir(
            "odemeKaydet default", "/dijital/odemeler/kaydet",
            [](const DijitalIstemci &c) { return bosalt(c.odemeKaydet(Json::object())); }, -1, -1);
        satir(
            "musteriler default", "/dijital/musteriler",
            [](const DijitalIstemci &c) { return bosalt(c.musteriler(QString(), 1, QString())); }, -1, -1);
    }
    void sureler() {
        QFETCH(QString, yol);
        QFETCH(Islem, islem);
        Ortam o;
        QHash<QString, HttpSureleri> kayit;
        // Has to be added before the operation runs, since it sees a request only as it leaves.
        o.auth.client->interceptorEkle(std::make_unique<SureKaydi>(&kayit));
        // The method is worked out from the path: the client list and paths ending in "bekleyen"
        // are read with GET, the rest are POST. A new row for another read needs this condition
        // extended. The data mixes fields that different operations look for.
        o.sunucu.zarfYanitla(
            yol == u"/dijital/musteriler" ? "GET" : (yol.endsWith(u"bekleyen") ? "GET" : "POST"), o.yol(yol),
            200, true, QString(), {{"caption", "c"}, {"url", "/u/a.png"}, {"okuma", Json::object()}});
        // The outcome is dropped on purpose. The limits are recorded as the request leaves, so a
        // reply the operation cannot use does not matter here.
        bekle(hatasi(islem(o.istemci)));
        // Without this check a request that never left would go unnoticed in the default rows:
        // value() returns an empty record for a missing key, which reads as -1 and -1, just what
        // those rows expect.
        QVERIFY2(kayit.contains(yol), qPrintable(yol));
        const HttpSureleri s = kayit.value(yol);
        QTEST(ms(s.alim), "alim");
        QTEST(ms(s.gonderim), "gonderim");
        // None of the operations in the table sets a limit for connecting.
        QVERIFY(!s.baglanti);
    }

    // What each operation puts into the query or body itself; a write always carries an id.
    void istekler_data() {
        QTest::addColumn<QByteArray>("yontem");
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("sorgu"); // decoded, "" for none
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<Islem>("islem");
        // An empty body text means that the body is not compared, which is how the GET rows use
        // it.
        const auto satir = [](const char *ad, const char *yontem, const char *yol, const char *sorgu,
                              const char *govde, Islem islem) {
            QTest::newRow(ad) << QByteArray(yontem) << QString::fromUtf8(yol) << QString::fromUtf8(sorgu)
                              << QByteArray(govde) << std::move(islem);
        };
        // A search of blanks is left out altogether, a page below 1 is raised to 1, and an empty
        // status is not sent. What remains of the three arguments is "sayfa=1".
        satir("musteriler blank q, page -3", "GET", "/dijital/musteriler", "sayfa=1", "",
              [](const DijitalIstemci &c) {
                  return bosalt(c.musteriler(QStringLiteral("   "), -3, QString()));
              });
        satir("musteriler all", "GET", "/dijital/musteriler", "q=Ada&sayfa=2&durum=pasif", "",
              [](const DijitalIstemci &c) {
                  return bosalt(c.musteriler(QStringLiteral(" Ada "), 2, QStringLiteral("pasif")));
              });
        // Unlike the client list, this search sends its q even when trimming leaves nothing of it.
        satir("cariAra always q", "GET", "/dijital/cari-ara", "q=", "",
              [](const DijitalIstemci &c) { return bosalt(c.cariAra(QStringLiteral("  "))); });
        satir("musteriDetay", "GET", "/dijital/musteriler/42", "", "",
              [](const DijitalIstemci &c) { return bosalt(c.musteriDetay(42)); });
        // An empty date leaves the key out of the body rather than sending an empty text; the next
        // row shows the key once a date is given.
        satir("odemeDurum no date", "POST", "/dijital/odemeler/durum", "",
              R"({"id":5,"durum":"tahsil_edildi"})",
              [](const DijitalIstemci &c) { return bosalt(c.odemeDurum(5, QString())); });
        satir("odemeDurum date", "POST", "/dijital/odemeler/durum", "",
              R"({"id":5,"durum":"tahsil_edildi","tahsilat_tarihi":"2026-03-02"})",
              [](const DijitalIstemci &c) { return bosalt(c.odemeDurum(5, QStringLiteral("2026-03-02"))); });
        // The record goes out as the caller built it: "1.250,50" stays a text and is not turned
        // into a number, and the null is sent, not dropped.
        satir("odemeKaydet unchanged", "POST", "/dijital/odemeler/kaydet", "",
              R"({"cari_id":3,"tutar":"1.250,50","not":null})", [](const DijitalIstemci &c) {
                  return bosalt(c.odemeKaydet(Json{{"cari_id", 3}, {"tutar", "1.250,50"}, {"not", nullptr}}));
              });
        // Client 0 stands for no client and puts no cari_id into the query. The baglanUrl and
        // takvim rows below rely on the same rule.
        satir("hesaplar no client", "GET", "/dijital/hesaplar", "", "",
              [](const DijitalIstemci &c) { return bosalt(c.hesaplar(0)); });
        satir("hesaplar client scope", "GET", "/dijital/hesaplar", "cari_id=9&kapsam=marka", "",
              [](const DijitalIstemci &c) { return bosalt(c.hesaplar(9, QStringLiteral("marka"))); });
        satir("baglanUrl", "GET", "/dijital/hesaplar/baglan-url", "platform=instagram", "",
              [](const DijitalIstemci &c) { return bosalt(c.baglanUrl(QStringLiteral("instagram"), 0)); });
        satir("otoYenileme", "POST", "/dijital/hesaplar/oto-yenileme", "", R"({"id":8,"aktif":false})",
              [](const DijitalIstemci &c) { return bosalt(c.otoYenileme(8, false)); });
        satir("takvim", "GET", "/dijital/takvim", "ay=2026-02&durum=hata", "", [](const DijitalIstemci &c) {
            return bosalt(c.takvim(QStringLiteral("2026-02"), 0, QStringLiteral("hata")));
        });
        // In a query the flag is written as the word "true"; in a body, as in the otoYenileme row,
        // it is a JSON boolean.
        satir("gorevler", "GET", "/dijital/gorevler", "cari_id=4&arsiv=true", "",
              [](const DijitalIstemci &c) { return bosalt(c.gorevler(4, true)); });
        // A rule is given by position and sent by name: {"reels", "hafta", 2} becomes icerik_turu,
        // siklik_tipi and adet, in an array even when there is just one.
        satir("topluOnizleme", "POST", "/dijital/plan/toplu-onizleme", "",
              R"({"ay":"2026-02","kurallar":[{"icerik_turu":"reels","siklik_tipi":"hafta","adet":2}]})",
              [](const DijitalIstemci &c) {
                  return bosalt(c.topluOnizleme(QStringLiteral("2026-02"),
                                                {{QStringLiteral("reels"), QStringLiteral("hafta"), 2}}));
              });
        // Both the name and the address lose their outer blanks. The escaped slashes in the
        // expected body make no difference, because bodies are compared after parsing.
        satir("linkEkle trimmed", "POST", "/dijital/dosyalar/link-ekle", "",
              "{\"cari_id\":2,\"dosya_adi\":\"Brif\",\"url\":\"https:\\/\\/a.b\\/c\"}",
              [](const DijitalIstemci &c) {
                  return bosalt(
                      c.linkEkle(2, QStringLiteral(" Brif "), QStringLiteral(" https:\u002F\u002Fa.b/c ")));
              });
        // A reason of blanks counts as none and its key is left out, while the ids stay an array
        // in the order given.
        satir("aiOnay no reason", "POST", "/dijital/ai/onay", "", R"({"ids":[3,4],"aksiyon":"onayla"})",
              [](const DijitalIstemci &c) {
                  return bosalt(c.aiOnay({3, 4}, QStringLiteral("onayla"), QStringLiteral(" ")));
              });
        satir("gorselYenile", "POST", "/dijital/ai/gorsel-yenile", "", R"({"gonderi_id":4})",
              [](const DijitalIstemci &c) { return bosalt(c.gorselYenile(4)); });
    }
    void istekler() {
        QFETCH(QByteArray, yontem);
        QFETCH(QString, yol);
        QFETCH(QString, sorgu);
        QFETCH(QByteArray, govde);
        QFETCH(Islem, islem);
        Ortam o;
        o.sunucu.zarfYanitla(yontem, o.yol(yol), 200, true, QString(), {{"etkilenen", 1}});
        // The same small reply serves all rows, whether or not the operation can read it. What
        // counts is the request it made, so an error is ignored.
        bekle(hatasi(islem(o.istemci)));
        // Exactly one: a hidden retry or an extra read beside the operation would show up here.
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        const AlinanIstek i = o.sunucu.sonIstek();
        QCOMPARE(i.yontem, yontem);
        QCOMPARE(i.yol, o.yol(yol));
        // The query is compared as one text, so the order of its parameters counts too:
        // "sayfa=2&q=Ada" would fail where "q=Ada&sayfa=2" is expected.
        QCOMPARE(i.sorgu.toString(QUrl::FullyDecoded), sorgu);
        if (!govde.isEmpty())
            QCOMPARE(i.json(), Json::parse(govde.toStdString()));
        // Holds in both directions: a POST must carry the id and a GET must not.
        QCOMPARE(i.baslikVar("X-Istek-Kimligi"), yontem == "POST");
        if (yontem == "POST")
            QVERIFY(modulIslemIdGecerli(QString::fromLatin1(i.baslik("X-Istek-Kimligi"))));
    }

    // The id a write is given goes in the header, the body as it came, and one send only: a
    // reply lost after sending stays open, and the flow does not repeat it by itself.
    void kimlikVeTekGonderim() {
        Ortam o;
        // Two replies in a row: the first drops the connection, the second would succeed. If the
        // client repeated the write by itself, it would meet the success and report no error at
        // all.
        o.sunucu.yanitla("POST", o.yol("/dijital/odemeler/kaydet"),
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Kaydedildi"))});
        const QString id = modulIslemIdUret();
        const Json govde{{"cari_id", 3}, {"tutar", 1250.5}};
        const auto h = istisna<DjHata>(bekle(hatasi(o.istemci.odemeKaydet(govde, id))));
        // belirsiz() marks an outcome that is not known: the request left, so the server may have
        // saved the payment although no reply came.
        QVERIFY(h && h->belirsiz());
        QCOMPARE(h->message(), DjHata::kBelirsiz);
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        QCOMPARE(QString::fromLatin1(o.sunucu.sonIstek().baslik("X-Istek-Kimligi")), id);
        QCOMPARE(o.sunucu.sonIstek().json(), govde);

        // On the flow: open after the drop, nothing more goes until the user asks, then the same id.
        o.sunucu.yanitla("POST", o.yol("/dijital/odemeler/kaydet"),
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, QStringLiteral("Kaydedildi"))});
        // Forgets the request of the first half, so that the counts below start from zero. The
        // replies scripted just above are still needed and have to survive it.
        o.sunucu.temizle();
        YazmaAkisiAyari ayar = dijitalAkisAyari();
        // Shortened so that the 100 ms wait below is ten times as long. A repeat started by the
        // flow itself would have time to show.
        ayar.gecikme = 10ms;
        YazmaAkisi<DjKayit, DjHata> akis({}, {}, ayar);
        const DijitalIstemci &c = o.istemci;
        // The flow supplies the id and the lambda passes it on, so a repeat can use the id of the
        // first send. The body is copied into the inner lambda, as the flow may call it again
        // later; the client is held by reference and must outlive the flow.
        const auto gonder = [&c, &govde] {
            return c.gonderim<DjKayit>(
                [govde](const DijitalIstemci &i, QString k) { return i.odemeKaydet(govde, std::move(k)); });
        };
        // An empty result means no confirmed success; the stage checked next tells that the write
        // is open, not refused.
        QVERIFY(!bekle(akis.yaz(govde, gonder())));
        QCOMPARE(akis.asama(), YazmaAsamasi::belirsiz);
        QTest::qWait(100);
        QCOMPARE(o.sunucu.istekSayisi(), 1);
        // The user's own retry takes the second scripted reply, and the write ends with the
        // server's message.
        const std::optional<DjKayit> sonuc = bekle(akis.tekrarDene());
        QVERIFY(sonuc);
        QCOMPARE(sonuc->mesaj, QStringLiteral("Kaydedildi"));
        const QList<AlinanIstek> l = o.sunucu.istekler();
        QCOMPARE(l.size(), 2);
        // The equal ids tie both sends to one write. With a fresh id the second would look like
        // another payment.
        QCOMPARE(l[1].baslik("X-Istek-Kimligi"), l[0].baslik("X-Istek-Kimligi"));
    }

    // A whole 200 whose body is no object: open for a write, an invalid answer for a read.
    void okunamayanBasari() {
        Ortam o;
        // The status says success but the body cannot confirm it. The deletion may well have
        // happened, so reporting a plain failure would invite a second attempt.
        o.sunucu.yanitla("POST", o.yol("/dijital/reklamlar/sil"), 200, "<html>tamam</html>",
                         {{"Content-Type", "text/html"}});
        const auto y = istisna<DjHata>(bekle(hatasi(o.istemci.reklamSil(4))));
        QVERIFY(y && y->belirsiz());
        // The same reply to a read changes nothing on the server, so it is a definite error that
        // can simply be asked again.
        o.sunucu.yanitla("GET", o.yol("/dijital/dashboard"), 200, "<html>tamam</html>",
                         {{"Content-Type", "text/html"}});
        const auto g = istisna<DjHata>(bekle(hatasi(o.istemci.dashboard())));
        QVERIFY(g && !g->belirsiz());
        QCOMPARE(g->kind(), ApiErrorKind::invalidResponse);
    }

    // A 403 takes the right into the session's set and reads the rights again, once within five
    // seconds; a refusal of the rights read itself does neither.
    void yetkiReddi() {
        Ortam o;
        qint64 saat = 1000;
        DijitalYetkiSaglayici &yetki = dijitalYetkiProvider(o.auth.kapsayici);
        // The clock is moved by hand through the captured variable, so the five-second window can
        // be crossed without waiting for it.
        yetki.saatAyarla([&saat] { return saat; });
        o.sunucu.zarfYanitla("GET", o.yol("/dijital/yetkiler"), 200, true, QString(),
                             {{"yetkiler", {{"view", true}, {"create", true}}}});
        // Watching starts the first load, and the handle is kept to read its state. Client 0 is
        // the key for which the loads are counted below.
        auto izleme = yetki.izle(0);
        QVERIFY(kosulBekle([&] { return !izleme.durum().yukleniyor; }, 5000));
        QVERIFY(dijitalYetkisi(izleme.durum()).create);
        QCOMPARE(yetki.yuklemeSayisi(0), 1);

        // Here the server's message names the missing right. The user gets the general sentence
        // instead of that text.
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/musteri/kaydet"), 403, false,
                             QStringLiteral("Yetkiniz yok: dijital.create"));
        const auto h = istisna<DjHata>(bekle(hatasi(o.istemci.musteriKaydet(Json{{"cari_id", 3}}))));
        QVERIFY(h);
        QCOMPARE(h->message(), ModulHatasi::kYetkiYok);
        QVERIFY(o.ret.reddedildi(QStringLiteral("dijital.create")));
        QVERIFY(kosulBekle([&] { return yetki.yuklemeSayisi(0) == 2; }, 5000));
        // No message this time, so the right "dijital.delete" must come from the operation itself.
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/odemeler/sil"), 403, false, QString());
        bekle(hatasi(o.istemci.odemeSil(2)));
        QVERIFY(o.ret.reddedildi(QStringLiteral("dijital.delete")));
        QTest::qWait(30);
        // The clock still stands at 1000, inside the window of the first refusal. The second right
        // was noted, but no third load followed: the window holds back the reading, not the
        // noting.
        QCOMPARE(yetki.yuklemeSayisi(0), 2);
        // From 1000 to 6000, exactly five seconds: at the limit itself a new load is already
        // allowed.
        saat += 5000;
        bekle(hatasi(o.istemci.odemeSil(2)));
        // Waits for the end of the load as well, so that no request still under way disturbs the
        // count taken below.
        QVERIFY(kosulBekle([&] { return yetki.yuklemeSayisi(0) == 3 && !izleme.durum().yukleniyor; }, 5000));

        // The rights read refused: nothing reported, the read does not call itself.
        saat += 10000;
        o.sunucu.zarfYanitla("GET", o.yol("/dijital/yetkiler"), 403, false, QString());
        // Taken after the clock has moved well past the window. If the count still grows by just
        // one, it is the exemption of the rights read that holds, not the window.
        const int once = o.sunucu.istekSayisi("GET", o.yol("/dijital/yetkiler"));
        bekle(hatasi(o.istemci.yetkiler()));
        QTest::qWait(30);
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/dijital/yetkiler")), once + 1);
        QCOMPARE(yetki.yuklemeSayisi(0), 3);
        QVERIFY(!o.ret.reddedildi(QStringLiteral("dijital.view")));
    }

    // A failed rights read gives no write right; while loading none either.
    void yetkiKapali() {
        Ortam o;
        o.sunucu.yanitla("GET", o.yol("/dijital/yetkiler"), 404, "<html>yok</html>",
                         {{"Content-Type", "text/html"}});
        DijitalYetkiSaglayici &yetki = dijitalYetkiProvider(o.auth.kapsayici);
        auto izleme = yetki.izle(0);
        // Checked right after watching begins, before any reply can have been handled: the loading
        // state must already read as closed.
        QCOMPARE(dijitalYetkisi(izleme.durum()), DjYetki::kapali());
        QVERIFY(kosulBekle([&] { return !izleme.durum().yukleniyor; }, 5000));
        QVERIFY(izleme.durum().hata);
        QCOMPARE(dijitalYetkisi(izleme.durum()), DjYetki::kapali());
    }

    // The file is read before anything is sent; one that cannot be read sends nothing.
    void yukleme() {
        Ortam o;
        QTemporaryDir klasor;
        // The folder is real but the file is not written yet, so the first upload fails at opening
        // it.
        const QString yol = klasor.filePath(QStringLiteral("kapak.png"));
        const auto h = istisna<DjHata>(bekle(hatasi(o.istemci.medyaYukle(yol))));
        QVERIFY(h);
        QVERIFY(h->message().startsWith(DjHata::kDosyaOkunamadi));
        // Longer than the fixed opening, so a reason follows it in the message.
        QVERIFY(h->message().size() > DjHata::kDosyaOkunamadi.size());
        // Nothing was sent, so the outcome is certain and the upload can be tried again freely.
        QVERIFY(!h->belirsiz());
        QCOMPARE(o.sunucu.istekSayisi(), 0);

        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PNGDATA");
        f.close();
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/dosyalar/yukle"), 200, true, QString(), {{"id", 4}});
        bekle(o.istemci.dosyaYukle({{QStringLiteral("cari_id"), QStringLiteral("3")},
                                    {QStringLiteral("kategori"), QStringLiteral("logo")}},
                                   yol));
        const AlinanIstek i = o.sunucu.sonIstek();
        QVERIFY(i.baslik("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(i.baslikVar("X-Istek-Kimligi"));
        // The fields come in the order given and the file last, under its bare name without the
        // folder. indexOf() gives -1 for a missing part; with the first position at least 0 and
        // each next one larger, the check below also proves that all three are there.
        const qsizetype cari = i.govde.indexOf("name=\"cari_id\""),
                        kategori = i.govde.indexOf("name=\"kategori\""),
                        dosya = i.govde.indexOf("name=\"dosya\"; filename=\"kapak.png\"");
        QVERIFY(cari >= 0 && cari < kategori && kategori < dosya);
        QVERIFY(i.govde.contains("PNGDATA"));
    }

    // Replies judged by the operation itself.
    void ozelYanitlar() {
        Ortam o;
        // For this operation a 409 is an answer, not an error: the client already has a profile,
        // and its id is handed back so that the caller can lead there.
        o.sunucu.jsonYanitla("POST", o.yol("/dijital/musteri/kaydet"), 409,
                             j(R"({"success":false,"data":{"mevcut_profil_id":12}})"));
        const DjMusteriKayit k = bekle(o.istemci.musteriKaydet(Json{{"cari_id", 5}}));
        QVERIFY(k.zatenVar);
        QCOMPARE(k.mevcutId, 12);
        // No message of the server's: the duplicate box words it itself, not the general 409 text.
        QCOMPARE(k.mesaj, QString());
        // Other refusals of the same operation still throw, with the server's own text.
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/musteri/kaydet"), 422, false,
                             QStringLiteral("Cari seçin."));
        QCOMPARE(djHataMetni(bekle(hatasi(o.istemci.musteriKaydet(Json::object()))).ptr),
                 QStringLiteral("Cari seçin."));

        // A 404 here means that no count is available, which comes back as an empty optional
        // instead of an error. It differs from a count of 0.
        o.sunucu.yanitla("GET", o.yol("/dijital/hesaplar/bekleyen"), 404, "<html/>",
                         {{"Content-Type", "text/html"}});
        QCOMPARE(bekle(o.istemci.hesapBekleyen(3)), std::optional<qint64>());
        // The number may arrive as text: "4" is read as 4.
        o.sunucu.zarfYanitla("GET", o.yol("/dijital/hesaplar/bekleyen"), 200, true, QString(),
                             {{"bekleyen", "4"}});
        QCOMPARE(bekle(o.istemci.hesapBekleyen(3)), std::optional<qint64>(4));

        // A partly failed publish answers with its rows; refused with 403 or 409 it throws.
        const Json kismi = j(R"({"success":false,"message":"Bir hesap başarısız","data":{"sonuc":[
            {"ok":true,"hesap":"@a","gonderi_id":5},{"ok":false,"msg":"Token süresi doldu","kullanici_adi":"@b"}]}})");
        // The same body is sent with 200, 403 and 409 in turn, so the status alone decides between
        // an answer and an error.
        o.sunucu.jsonYanitla("POST", o.yol("/dijital/gonderi/yayinla"), 200, kismi);
        const DjYayinSonucu y = bekle(o.istemci.yayinla(Json::object()));
        QVERIFY(!y.basarili);
        QCOMPARE(y.basariliSayisi(), 1);
        // The second row has no "hesap", so its name is taken from "kullanici_adi".
        QCOMPARE(y.sonuc[1].hesap, QStringLiteral("@b"));
        o.sunucu.jsonYanitla("POST", o.yol("/dijital/gonderi/yayinla"), 403, kismi);
        QCOMPARE(djHataMetni(bekle(hatasi(o.istemci.yayinla(Json::object()))).ptr), ModulHatasi::kYetkiYok);
        o.sunucu.jsonYanitla("POST", o.yol("/dijital/gonderi/yayinla"), 409, kismi);
        QCOMPARE(djHataMetni(bekle(hatasi(o.istemci.yayinla(Json::object()))).ptr),
                 QStringLiteral("Bir hesap başarısız"));
        // A gateway timeout says nothing about the publishing behind it. The posts may be out, so
        // the outcome stays open.
        o.sunucu.yanitla("POST", o.yol("/dijital/gonderi/yayinla"), 504, "<html/>",
                         {{"Content-Type", "text/html"}});
        const auto acik = istisna<DjHata>(bekle(hatasi(o.istemci.yayinla(Json::object()))));
        QVERIFY(acik && acik->belirsiz());

        // An approval that skipped posts is an answer; without "atlanan" or "etkilenen" it throws.
        o.sunucu.jsonYanitla(
            "POST", o.yol("/dijital/ai/onay"), 200,
            j(R"({"success":false,"message":"Bazıları atlandı","data":{"atlanan":[{"id":9,"sebep":"Yayınlanmış"}]}})"));
        const DjAiOnaySonucu a = bekle(o.istemci.aiOnay({9}, QStringLiteral("onayla"), QString()));
        QCOMPARE(a.atlanan.size(), 1);
        QCOMPARE(a.atlanan[0].sebep, QStringLiteral("Yayınlanmış"));
        // The same false flag as above but with no data to report, so it is a plain refusal
        // carrying the server's message.
        o.sunucu.jsonYanitla("POST", o.yol("/dijital/ai/onay"), 200,
                             j(R"({"success":false,"message":"Olmadı"})"));
        QCOMPARE(djHataMetni(bekle(hatasi(o.istemci.aiOnay({9}, QStringLiteral("onayla"), QString()))).ptr),
                 QStringLiteral("Olmadı"));

        // A draft answer without its draft: the generation may have run.
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/ai/taslak"), 200, true, QString());
        const auto t = istisna<DjHata>(bekle(hatasi(o.istemci.taslak(Json::object()))));
        QVERIFY(t && t->belirsiz());
        QCOMPARE(t->message(), QStringLiteral("Zelpa AI geçerli bir taslak döndürmedi."));
        // The draft is also found beside an empty "data". The tags are written as split literals
        // because a hex escape takes in every hex digit after it: "\x23a" would be one character,
        // not a hash sign and an "a".
        o.sunucu.jsonYanitla("POST", o.yol("/dijital/ai/taslak"), 200,
                             Json{{"success", true},
                                  {"data", nullptr},
                                  {"draft",
                                   {{"caption", " Merhaba "},
                                    {"hashtags", "\x23"
                                                 "a, \x23"
                                                 "b  \x23"
                                                 "c,"}}}});
        const DjAiTaslak d = bekle(o.istemci.taslak(Json::object()));
        // Commas and blanks both separate: "#a, #b  #c," gives three tags, and neither the double
        // blank nor the comma at the end adds an empty one.
        QCOMPARE(d.hashtags, (QStringList{"#a", "#b", "#c"}));
        // The caption is trimmed, and a blank line parts it from the tags.
        QCOMPARE(d.tamMetin(), QStringLiteral("Merhaba\n\n#a #b #c"));
        // The AI generation's lost reply has its own wording.
        o.sunucu.yanitla("POST", o.yol("/dijital/ai/gorsel"), Yanit::dusur());
        QCOMPARE(djHataMetni(bekle(hatasi(o.istemci.gorsel(Json::object()))).ptr), DjHata::kAiBelirsiz);

        // A moved post answers the time the server kept, else the one asked for.
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/gonderi/tasi"), 200, true, QString());
        QCOMPARE(bekle(o.istemci.tasi(4, QStringLiteral("2026-03-01 10:00:00"))),
                 QStringLiteral("2026-03-01 10:00:00"));
        // An empty value is not taken as off: the state asked for, true, is what comes back.
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/hesaplar/oto-yenileme"), 200, true, QString(),
                             {{"oto_yenileme", ""}});
        QVERIFY(bekle(o.istemci.otoYenileme(3, true)));
    }

    // Addresses of the server's own files become absolute on the server's host; an upload's path
    // under "/uploads/" is its AI reference.
    void adresler() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/dijital/medya-yukle"), 200, true, QString(),
                             {{"url", "/uploads/2025/a.jpg"}});
        QTemporaryDir klasor;
        QFile f(klasor.filePath(QStringLiteral("a.jpg")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("JPG");
        f.close();
        const DjMedya m = bekle(o.istemci.medyaYukle(f.fileName()));
        // The reference drops the leading slash, while the address below gets the server's host in
        // front, without the API prefix.
        QCOMPARE(m.rel, QStringLiteral("uploads/2025/a.jpg"));
        QCOMPARE(m.url, o.sunucu.adres().toString() + QStringLiteral("/uploads/2025/a.jpg"));
        QCOMPARE(m.type, QStringLiteral("image"));
        // An address that starts with two slashes names a host but no scheme; it is completed with
        // https and not mistaken for a path on the server.
        o.sunucu.jsonYanitla(
            "GET", o.yol("/dijital/ai/urunler"), 200,
            Json{{"success", true},
                 {"data", {{{"id", 3}, {"ad", "Kupa"}, {"gorsel_url", "\u002F\u002Fcdn.x/k.png"}}}}});
        const QList<DjUrun> u = bekle(o.istemci.urunler(QStringLiteral(" ")));
        QCOMPARE(u.size(), 1);
        QCOMPARE(u[0].gorselUrl, QStringLiteral("https:\u002F\u002Fcdn.x/k.png"));
        QVERIFY(u[0].gorselVar);
        // A search of blanks sends no q here, unlike cariAra.
        QVERIFY(!o.sunucu.sonIstek().sorgu.hasQueryItem(QStringLiteral("q")));
    }

    // The records' pictures go through the tokenless client: an http(s) address of any host,
    // never with the session's token; anything else is refused without a request.
    void gorseller() {
        Ortam o;
        // Stored before the first request, so that the session's client has a token to send.
        o.auth.depo->degerler.insert(TokenStorage::kTokenAnahtari, QStringLiteral("gizli-oturum"));
        QImage resim(8, 8, QImage::Format_RGB32);
        resim.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        // A real picture, encoded in memory: the size check further down passes only if the reply
        // was actually decoded.
        resim.save(&b, "PNG");
        o.sunucu.yanitla("GET", QStringLiteral("/m/a.png"), 200, png, {{"Content-Type", "image/png"}});
        o.sunucu.zarfYanitla("GET", o.yol("/dijital/dashboard"), 200, true, QString());
        bekle(o.istemci.dashboard());
        // The control for what follows: the ordinary client does send the token, so its absence
        // from the picture request means something.
        QVERIFY(o.sunucu.sonIstek().baslikVar("Authorization"));

        QImage gelen;
        bool bitti = false;
        QObject alici;
        // The result arrives through the callback, which writes into the locals above. They and
        // the receiver have to live until the wait below is over.
        djGorselGetir(o.auth.kapsayici, o.sunucu.url(QStringLiteral("/m/a.png")).toString(), &alici,
                      [&](const QImage &r) {
                          gelen = r;
                          bitti = true;
                      });
        QVERIFY(kosulBekle([&] { return bitti; }, 5000));
        QCOMPARE(gelen.size(), QSize(8, 8));
        QVERIFY(!o.sunucu.sonIstek().baslikVar("Authorization"));
        QVERIFY(!o.sunucu.sonIstek().baslikVar("Cookie"));

        o.sunucu.temizle();
        // Other schemes, a user name inside the address and an empty text are refused. So is
        // "/m/a.png", although the server has that picture: without scheme and host it is no full
        // address.
        for (const char *adres : {"data:image/png;base64,AAAA", "file:///etc/passwd", "ftp://127.0.0.1/a.png",
                                  "/m/a.png", "https://kullanici@cdn.x/a.png", ""}) {
            bool geldi = false;
            // A refusal calls back before the function returns, with a null picture, which is why
            // geldi is checked without waiting. A failing QVERIFY leaves just the lambda, so geldi
            // then stays false and the check after the call fails too, naming the address.
            djGorselGetir(o.auth.kapsayici, QString::fromLatin1(adres), &alici, [&](const QImage &r) {
                QVERIFY(r.isNull());
                geldi = true;
            });
            QVERIFY2(geldi, adres);
            QVERIFY(!djGorselAdresi(QString::fromLatin1(adres)));
        }
        QVERIFY(djGorselAdresi(QStringLiteral("https://cdn.baska-alan.com/a.png")));
        // Counted since the clearing above: none of the refused addresses caused a request, and
        // judging an address sends none either.
        QCOMPARE(o.sunucu.istekSayisi(), 0);
    }
};

} // namespace tst_dijital_istemci

#include "tests/destek/test_kaydi.h"
// Runs on a core application without a GUI, which is enough because QImage needs no window system.
QTEST_GUILESS_MAIN(tst_dijital_istemci::TstDijitalIstemci)
#include "tst_dijital_istemci.moc"
