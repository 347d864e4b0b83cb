// The hub client against the scripted server: the envelope, the read retries, request ids, the
// refusal hook's throttle, channel keys and the operations' requests.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_saglayicilar.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"
#include "app/tarvix_shared/core/api/http_yanit.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_pazaryeri_istemci {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

// The container must hold YetkiReddi and PzmYetenekTazeleme before the client works with it. saat
// is a hand-driven clock in milliseconds that moves only when a test adds to it, so the 5 s
// throttle can be tested without waiting.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmYetenekTazeleme &yetenek = auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
    PzmIstemci istemci{auth.kapsayici};
    qint64 saat = 1'000'000;

    // The clock is read through this at each call, so a later change of saat takes effect at once.
    // It also ties the refresh object to this Ortam, which must therefore not be copied or moved.
    Ortam() {
        yetenek.saatAyarla([this] { return saat; });
    }
    QString yol(const QString &alt) const { return kApi + alt; }
};

// A free function instead of a coroutine lambda: its parameters are copied into the coroutine,
// whereas a lambda's captures would die with the lambda object. It notes the wait asked for and
// returns at once.
QCoro::Task<> kaydedipGec(QList<std::chrono::milliseconds> *beklemeler, std::chrono::milliseconds sure) {
    beklemeler->append(sure);
    co_return;
}

// Turns the waits into plain numbers so that they can be compared with the QList<int> column of
// the data rows.
QList<int> ms(const QList<std::chrono::milliseconds> &l) {
    QList<int> s;
    for (auto m : l)
        s << int(m.count());
    return s;
}

} // namespace

class TstPazaryeriIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Which answers the envelope accepts; what a refused one becomes for a read and a write.
    void zarf_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("kabul");
        QTest::addColumn<bool>("yazmadaBelirsiz");
        // "success" may be missing as long as the status is a good one. The next row has the same
        // body with 199 and is refused, which fixes the lower bound at 200.
        QTest::newRow("200 success yok") << 200 << QByteArray(R"({"data":{"a":1}})") << true << false;
        QTest::newRow("199 success yok") << 199 << QByteArray(R"({"data":{"a":1}})") << false << false;
        // A body that claims success does not outweigh a bad status.
        QTest::newRow("400 success true")
            << 400 << QByteArray(R"({"success":true,"data":{}})") << false << false;
        QTest::newRow("200 success false")
            << 200 << QByteArray(R"({"success":false,"message":"Olmadı"})") << false << false;
        // When "success" is present it has to be the boolean true; the text "true" and null are
        // refused like false, not treated as missing.
        QTest::newRow("200 success metin") << 200 << QByteArray(R"({"success":"true"})") << false << false;
        QTest::newRow("200 success null") << 200 << QByteArray(R"({"success":null})") << false << false;
        // For a write, an unreadable answer or a 503 does not tell whether the server acted, so
        // the outcome is unknown. A readable refusal, as in the rows above, is a definite no.
        QTest::newRow("200 html") << 200 << QByteArray("<html>ok</html>") << false << true;
        QTest::newRow("503 json") << 503 << QByteArray(R"({"success":false})") << false << true;
    }
    void zarf() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, kabul);
        Ortam o;
        if (durum < 200) {
            // An informational status is no final answer on the wire; the rule is checked as it stands.
            HttpYanit y;
            y.durum = durum;
            y.govde = Json::parse(govde.toStdString());
            // Only a PzmHata counts as a refusal; another kind of exception would not be caught
            // here and would fail the test.
            bool reddedildi = false;
            try {
                o.istemci._zarf(QStringLiteral("/pazaryeri/n11/operasyon"), y);
            } catch (const PzmHata &) {
                reddedildi = true;
            }
            QCOMPARE(reddedildi, !kabul);
            return;
        }
        // The HTML row must also go out as text/html, so that header and body agree on what the
        // answer is.
        const Basliklar tur =
            govde.startsWith('<') ? Basliklar{{"Content-Type", "text/html"}} : jsonBasliklari();
        // The same answer is set for a read and for a write, as the difference between the two is
        // what the last column describes.
        o.sunucu.yanitla("GET", o.yol("/pazaryeri/n11/operasyon"), durum, govde, tur);
        o.sunucu.yanitla("POST", o.yol("/pazaryeri/n11/siparis-cek"), durum, govde, tur);
        const YakalananHata okuma = bekle(hatasi(o.istemci.operasyon(QStringLiteral("n11"))));
        QCOMPARE(!okuma, kabul);
        const YakalananHata yazma =
            bekle(hatasi(o.istemci.siparisCek(QStringLiteral("n11"), QStringLiteral("pzm-k-1"))));
        QCOMPARE(!yazma, kabul);
        if (!kabul) {
            // A refused read is not marked as unknown in any row: it changes nothing on the
            // server, so there is no outcome to be unsure about.
            QVERIFY(!istisna<PzmHata>(okuma)->sonucBelirsiz());
            QTEST(istisna<PzmHata>(yazma)->sonucBelirsiz(), "yazmadaBelirsiz");
            // The server's own message must reach the error unchanged, so the user sees its reason
            // and not a general text.
            if (durum == 200 && govde.contains("Olmadı"))
                QCOMPARE(istisna<PzmHata>(okuma)->message(), QStringLiteral("Olmadı"));
        }
    }

    // A read is tried at most three times, 1 s and 2 s apart, and never again for what a retry
    // cannot change.
    void yenidenDeneme_data() {
        QTest::addColumn<QList<int>>("durumlar");
        QTest::addColumn<int>("istek");
        QTest::addColumn<QList<int>>("beklemeler");
        QTest::addColumn<bool>("basarili");
        // A list with one entry answers all the tries, so this row gets 503 three times. Two waits
        // belong to three tries, as nothing is awaited after the last.
        QTest::newRow("503 üç kez") << QList<int>{503} << 3 << QList<int>{1000, 2000} << false;
        QTest::newRow("503 503 200") << QList<int>{503, 503, 200} << 3 << QList<int>{1000, 2000} << true;
        // 501 is in this group although it is a 5xx status: asking again will not make the server
        // support the operation.
        for (int d : {404, 409, 422, 501})
            QTest::newRow(qPrintable(QString::number(d))) << QList<int>{d} << 1 << QList<int>{} << false;
        // The negative number is a marker for this test only: the loop below turns it into a 200
        // with an HTML body. Such an answer is not retried.
        QTest::newRow("geçersiz yanıt") << QList<int>{-200} << 1 << QList<int>{} << false;
    }
    void yenidenDeneme() {
        QFETCH(QList<int>, durumlar);
        Ortam o;
        QList<Yanit> sira;
        for (int d : durumlar)
            sira << (d == 200 ? Yanit::json(200, {{"data", {{"kanallar", nlohmann::ordered_json::array()}}}})
                     : d < 0  ? Yanit::ham(200, "<html>", {{"Content-Type", "text/html"}})
                              : Yanit::zarf(d, false, QStringLiteral("Olmadı")));
        o.sunucu.yanitla("GET", o.yol("/pazaryeri/yetenekler"), sira);
        QList<std::chrono::milliseconds> beklemeler;
        // Takes the place of the real wait: the durations are recorded and the retries follow one
        // another without delay.
        PzmBekleme kaydet = [&beklemeler](std::chrono::milliseconds s) {
            return kaydedipGec(&beklemeler, s);
        };
        PzmIstemci *istemci = &o.istemci;
        // Passed as a function because each try needs a fresh task; one that has finished cannot
        // be run again.
        std::function<QCoro::Task<PzmYetenekler>()> islem = [istemci] {
            return istemci->yetenekler();
        };
        const YakalananHata h = bekle(hatasi(pzmOkumaTekrarli(islem, kaydet)));
        QTEST(!h, "basarili");
        QTEST(o.sunucu.istekSayisi(), "istek");
        QTEST(ms(beklemeler), "beklemeler");
    }

    void yenidenDenemeKurali() {
        // The try number counts from 0: a failure at 0 waits 1 s, at 1 it waits 2 s, and at 2
        // there is no further try. That makes three requests in all.
        const auto k = [](std::exception_ptr e, int deneme = 0) {
            return pzmYenidenDene(deneme, std::move(e));
        };
        QCOMPARE(k(std::make_exception_ptr(PzmHata(QString(), 503, ApiErrorKind::server)), 2), std::nullopt);
        // A timeout has no status code and is still retried; its kind is enough.
        QCOMPARE(k(std::make_exception_ptr(PzmHata(QString(), std::nullopt, ApiErrorKind::timeout)), 1),
                 std::optional<std::chrono::milliseconds>(2000ms));
        // A logic_error points to a mistake in the program, which a new request would only repeat.
        // The runtime_error below could be a passing fault and gets its second try after 1 s.
        QCOMPARE(k(std::make_exception_ptr(std::logic_error("x"))), std::nullopt);
        QCOMPARE(k(std::make_exception_ptr(std::runtime_error("x"))),
                 std::optional<std::chrono::milliseconds>(1000ms));
        // Same kind as the timeout above, but the last argument marks the outcome as unknown. That
        // alone stops the retry, since repeating such a request could carry out the same action
        // twice.
        PzmHata belirsiz(QString(), std::nullopt, ApiErrorKind::timeout, Json::object(), {}, {}, true);
        QCOMPARE(k(std::make_exception_ptr(belirsiz)), std::nullopt);
    }

    // The id's form over many draws: never the same twice; the same millisecond shares the time.
    void kimlik() {
        // Three parts joined by hyphens: the fixed "pzm", a time part of 8 or 9 characters and a
        // tail of 12, all in digits and lower-case letters.
        static const QRegularExpression kBicim(QStringLiteral("^pzm-[0-9a-z]{8,9}-[0-9a-z]{12}$"));
        QSet<QString> gorulen;
        for (int i = 0; i < 2000; ++i) {
            const QString id = pzmIstekKimligi();
            QVERIFY2(kBicim.match(id).hasMatch(), qPrintable(id));
            gorulen.insert(id);
        }
        // A set keeps one copy of each id, so a single repetition among the 2000 would make it
        // smaller.
        QCOMPARE(gorulen.size(), 2000);
        const QString a = pzmIstekKimligi(), b = pzmIstekKimligi();
        // Compares only the length of "pzm-" plus the time part, not the text, so the clock may
        // move on between the two calls without breaking the test.
        QCOMPARE(a.section(u'-', 0, 1).size(), b.section(u'-', 0, 1).size());
    }

    // A 403 makes the registry reload at most once in 5 s, never for the registry itself; the
    // right the server named joins the refused set.
    void yetkiReddi() {
        Ortam o;
        // The refusal names the missing right in "yetenek"; that name is what ends up in the
        // refused set checked below.
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/n11/operasyon"), 403, false, QStringLiteral("Yok"),
                             {{"kod", "yetki_yok"}, {"yetenek", "orders.view"}});
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/yetenekler"), 403, false, QStringLiteral("Yok"));
        // The registry's own 403 must leave the counter at 0. If it counted, each refused load
        // would ask for another load and the two would keep each other going.
        QVERIFY(bekle(hatasi(o.istemci.yetenekler())));
        QCOMPARE(o.yetenek.deger(), 0);
        QVERIFY(bekle(hatasi(o.istemci.operasyon(QStringLiteral("n11")))));
        QCOMPARE(o.yetenek.deger(), 1);
        QVERIFY(o.ret.reddedildi(QStringLiteral("orders.view")));
        // 3 s after the counted refusal is still inside the 5 s, so the counter stays at 1.
        o.saat += 3000;
        QVERIFY(bekle(hatasi(o.istemci.operasyon(QStringLiteral("n11")))));
        QCOMPARE(o.yetenek.deger(), 1);
        // Now 6 s have passed since the refusal that counted, but only 3 s since the last one. The
        // counter goes to 2, so refusals inside the window do not extend it.
        o.saat += 3000;
        QVERIFY(bekle(hatasi(o.istemci.operasyon(QStringLiteral("n11")))));
        QCOMPARE(o.yetenek.deger(), 2);
    }

    // A key that could steer the path sends nothing; the hub's own keys and other plain ones pass.
    void kanalAnahtari_data() {
        QTest::addColumn<QString>("kanal");
        QTest::addColumn<bool>("gider");
        QTest::newRow("trendyol") << "trendyol" << true;
        QTest::newRow("idefix") << "idefix" << true;
        QTest::newRow("shopier") << "shopier" << true;
        // Put into a path, this key would lead out of the hub's branch to another address; the
        // question mark further down would turn the rest into a query.
        QTest::newRow("noktalı") << "../orders" << false;
        QTest::newRow("büyük harf") << "Trendyol" << false;
        QTest::newRow("boşluk") << "a b" << false;
        QTest::newRow("soru işareti") << "a?x=1" << false;
        QTest::newRow("boş") << "" << false;
        // Made only of allowed letters, so its length alone is the reason for the refusal.
        QTest::newRow("33 harf") << QString(33, u'a') << false;
    }
    void kanalAnahtari() {
        QFETCH(QString, kanal);
        // No answers are scripted, so all three calls fail even for a good key. Only the number of
        // requests tells whether a key was let through.
        Ortam o;
        const YakalananHata okuma = bekle(hatasi(o.istemci.siparisEki(kanal, QStringLiteral("1"))));
        const YakalananHata yazma =
            bekle(hatasi(o.istemci.islemeAl(kanal, {QStringLiteral("1")}, QStringLiteral("x"))));
        const YakalananHata paket = bekle(hatasi(o.istemci.detayPaketi(kanal, QStringLiteral("1"))));
        QVERIFY(okuma && yazma && paket);
        QFETCH(bool, gider);
        // The total covers the read, the write and the detail package, so for a bad key none of
        // the three may have reached the server.
        QCOMPARE(o.sunucu.istekSayisi() > 0, gider);
        if (!gider) {
            QCOMPARE(istisna<PzmHata>(okuma)->message(), QStringLiteral("Geçersiz pazaryeri."));
            // The same key would be refused again, so the error must not start the read retries.
            QCOMPARE(pzmYenidenDene(0, okuma.ptr), std::nullopt);
        }
    }

    // What goes out: paths, the id header only when given, {} for no body, numbers as numbers.
    void istekler() {
        Ortam o;
        o.sunucu.isle("POST", o.yol("/pazaryeri/trendyol/siparis-kalem"), [](const AlinanIstek &) {
            return Yanit::zarf(200, true, QStringLiteral(" Güncellendi "),
                               {{"finans", {{"kar_kalitesi", "gercek"}}}});
        });
        o.sunucu.zarfYanitla("POST", o.yol("/pazaryeri/trendyol/soru/17/ai-oner"), 200, true, {},
                             {{"cevap", " Merhaba "}});
        // The script uses the decoded path, while the client sends it encoded; the number holds a
        // space and a slash on purpose.
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/trendyol/siparis/12 3/4"), 200, true, {},
                             {{"fatura_gecikme", "son_gun"}});
        // The missing value and the empty string are left out of the body instead of being sent as
        // null or "". Only the id and the shipping cost remain.
        const PzmKalemGuncellemeSonucu k =
            bekle(o.istemci.kalemGuncelle(QStringLiteral("trendyol"), 5, std::nullopt, QString(), 2.5));
        QCOMPARE(k.mesaj, QStringLiteral("Güncellendi"));
        QVERIFY(k.finans);
        AlinanIstek s = o.sunucu.sonIstek();
        // Compared as text, so that 5 and 2.5 in quotes would fail, as would any extra field.
        QCOMPARE(QString::fromStdString(s.json().dump()), QStringLiteral(R"({"kalem_id":5,"kargo":2.5})"));
        QVERIFY(!s.baslikVar("X-Istek-Kimligi"));
        QCOMPARE(bekle(o.istemci.soruAiTaslak(QStringLiteral("trendyol"), 17)), QStringLiteral("Merhaba"));
        s = o.sunucu.sonIstek();
        // A call without data still sends an empty JSON object, not an empty body.
        QCOMPARE(s.govde, QByteArray("{}"));
        const PzmSiparisEki e =
            bekle(o.istemci.siparisEki(QStringLiteral("trendyol"), QStringLiteral(" 12 3/4 ")));
        QCOMPARE(e.faturaGecikme, QStringLiteral("son_gun"));
        // The outer spaces go first, then the inner space becomes %20 and the slash %2F. Left as
        // it is, the slash would split the number into two path segments.
        QCOMPARE(PzmIstemci::parca(QStringLiteral(" 12 3/4 ")), QStringLiteral("12%203%2F4"));

        // The blank entry among the processed numbers is dropped, so two remain. The skipped order
        // gives its number under "siparis_no", and it must arrive in the same field, no.
        o.sunucu.zarfYanitla(
            "POST", o.yol("/pazaryeri/pazarama/siparis/isleme-al"), 200, true, {},
            {{"islenen", {"1", " ", "2"}}, {"atlanan", {{{"siparis_no", "3"}, {"durum", "kargoda"}}}}});
        const PzmIslemeAlSonucu i = bekle(o.istemci.islemeAl(
            QStringLiteral("pazarama"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
            QStringLiteral("pzm-a-b")));
        QCOMPARE(i.islenen, (QList<QString>{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(i.atlanan.first().no, QStringLiteral("3"));
        s = o.sunucu.sonIstek();
        // The caller's id goes out exactly as given, and the numbers stay strings in the order
        // they were passed.
        QCOMPARE(s.baslik("X-Istek-Kimligi"), QByteArray("pzm-a-b"));
        QCOMPARE(QString::fromStdString(s.json().dump()),
                 QStringLiteral(R"({"siparis_nolar":["1","2","3"]})"));
        // 60 s plus 3 s per order, at most 330 s: one order gives 63, 90 orders reach 60 + 270 =
        // 330 exactly, and 500 stay there instead of getting 1560.
        QCOMPARE(PzmIstemci::islemeAlSuresi(0), 60s);
        QCOMPARE(PzmIstemci::islemeAlSuresi(1), 63s);
        QCOMPARE(PzmIstemci::islemeAlSuresi(90), 330s);
        QCOMPARE(PzmIstemci::islemeAlSuresi(500), 330s);

        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/n11/urun-satis"), 200, true, {}, {});
        // Null and blank filters are left out altogether, so the address carries no query at all,
        // not even empty parameters.
        bekle(o.istemci.urunSatis(QStringLiteral("n11"), QString(), QStringLiteral("  "), QString()));
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());
    }

    // The invoice issue's own rule: a 200 object is a result, also when it says it failed.
    void faturaKes() {
        Ortam o;
        // Sent as plain JSON with "success" false and a 200. The usual envelope would throw here;
        // the invoice call has to return the steps so that the caller can show where it stopped.
        o.sunucu.jsonYanitla("POST", o.yol("/orders/trendyol/5/fatura"), 200,
                             {{"success", false},
                              {"message", "Entegratör reddetti"},
                              {"data", {{"steps", {{{"adim", "gonderim"}, {"success", false}}}}}}});
        const PzmFaturaSonucu s = bekle(
            o.istemci.faturaKes(QStringLiteral("trendyol"), QStringLiteral("5"), QStringLiteral("pzm-f-1")));
        QVERIFY(!s.basarili);
        QCOMPARE(s.adimlar.size(), 1);
        // Only 200 counts as a result: a 202 says the work is queued, not done, so it is an error
        // carrying its code even though "success" is true.
        o.sunucu.zarfYanitla("POST", o.yol("/orders/trendyol/5/fatura"), 202, true, QStringLiteral("Sırada"));
        const auto h = istisna<PzmHata>(bekle(hatasi(
            o.istemci.faturaKes(QStringLiteral("trendyol"), QStringLiteral("5"), QStringLiteral("x")))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(202));
        o.sunucu.yanitla("POST", o.yol("/orders/trendyol/5/fatura"), Yanit::dusur());
        const auto d = istisna<PzmHata>(bekle(hatasi(
            o.istemci.faturaKes(QStringLiteral("trendyol"), QStringLiteral("5"), QStringLiteral("x")))));
        // Without an answer nobody knows whether the invoice was issued, so the error has to say
        // that the outcome is unknown rather than that it failed.
        QVERIFY(d && d->sonucBelirsiz());
    }

    // The registry reloads on its own counter, keeping its old value meanwhile; the hub's counter
    // reloads the other reads only.
    void yetenekSaglayicisi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/yetenekler"), 200, true, {},
                             {{"kanallar", {{{"kod", "n11"}}}}});
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/n11/operasyon"), 200, true, {}, {{"sinir", 5}});
        // The watches stay in local variables for the whole test; they are what the reloads below
        // act on and where the values are read.
        auto yetenek = pzmYeteneklerProvider(o.auth.kapsayici).izle(0);
        auto operasyon = pzmOperasyonProvider(o.auth.kapsayici).izle(QStringLiteral("n11"));
        // Both first loads must be finished before anything is refreshed, so that each path starts
        // with exactly one request.
        QTRY_VERIFY(yetenek.durum().deger && operasyon.durum().deger);
        QCOMPARE(yetenek.durum().deger->kanallar.size(), 1);
        pzmTazele(o.auth.kapsayici);
        // The repeated operation read is awaited first. Only then does a count of 1 for the
        // registry mean that the refresh left it out, and not that it was merely slower.
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", o.yol("/pazaryeri/n11/operasyon")), 2);
        QCOMPARE(o.sunucu.istekSayisi("GET", o.yol("/pazaryeri/yetenekler")), 1);
        pzmTazele(o.auth.kapsayici, true);
        // Checked before the event loop runs again, so the reload cannot have finished and the
        // value seen is the old one.
        QVERIFY(yetenek.durum().deger);
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", o.yol("/pazaryeri/yetenekler")), 2);
        // The second request has reached the server by now, but its answer may still be on the
        // way; the test ends only after that load has settled.
        QTRY_VERIFY(!yetenek.durum().yukleniyor);
    }

    // The detail is required, the extras are not.
    void detayPaketi() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/orders/n11/7"), 200, true, {},
                             {{"siparis_no", "7"}, {"invoice", {{"has_invoice", true}}}});
        // The failed extras must not sink the package: ek stays empty and the reason is kept in
        // hata, while the detail is delivered as usual.
        o.sunucu.zarfYanitla("GET", o.yol("/pazaryeri/n11/siparis/7"), 500, false, QStringLiteral("Çöktü"));
        const PzmDetayPaketi p = bekle(o.istemci.detayPaketi(QStringLiteral("n11"), QStringLiteral("7")));
        QCOMPARE(p.detay.satir.siparisNo, QStringLiteral("7"));
        QVERIFY(p.detay.fatura.hasInvoice);
        QVERIFY(!p.ek);
        QCOMPARE(pzmHataMetni(p.hata), QStringLiteral("Çöktü"));
        // Now the required half fails, and the whole call with it. The server sent no message, so
        // the client's own text for a missing order is expected.
        o.sunucu.zarfYanitla("GET", o.yol("/orders/n11/7"), 404, false, QString());
        const auto h = istisna<PzmHata>(
            bekle(hatasi(o.istemci.detayPaketi(QStringLiteral("n11"), QStringLiteral("7")))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Sipariş bulunamadı."));
    }
};

} // namespace tst_pazaryeri_istemci

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_istemci::TstPazaryeriIstemci)
#include "tst_pazaryeri_istemci.moc"
