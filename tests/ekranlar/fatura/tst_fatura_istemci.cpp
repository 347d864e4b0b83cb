// The invoice client against the scripted server: the envelope, retries, request ids, the write
// flow, refused rights and the operations' requests.
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/fatura/fat_yetki.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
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

namespace tst_fatura_istemci {

namespace {

// Tests that reach the server build an Ortam, script replies by method and path, run the client's
// coroutines to their end through bekle, and then check both the result and the request the server
// received. Expected failures pass through hatasi, which hands the exception back as a value that
// istisna narrows to a type. A reply has to be scripted before the call that needs it, and
// scripting the same route again replaces the earlier reply. The refused rights, the refresh
// counter and the f1Canli flag live as long as one Ortam, so the order of calls inside a test is
// part of what it checks.
const QString kApi = QStringLiteral("/api/mobile");

// Members are built in declaration order and the order matters: auth needs the address of a server
// that already exists, ret is put into auth's container, and istemci is built from that container.
// Destruction runs backwards, so the client goes before the container and the server. ret is only
// a reference; the container received the object.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    FatIstemci istemci{auth.kapsayici};

    // Replies are scripted under the full path, while the client takes the part after the prefix:
    // "/faturalar/ozet" here becomes "/api/mobile/faturalar/ozet".
    QString yol(const QString &alt) const { return kApi + alt; }
};

// Stands in for the real wait: it notes the requested time and finishes at once, so the retry test
// does not sleep. The list must outlive the task, as only its address is held.
QCoro::Task<> kaydedipGec(QList<std::chrono::milliseconds> *beklemeler, std::chrono::milliseconds sure) {
    beklemeler->append(sure);
    co_return;
}

// Not a coroutine itself; it passes on the task that sil returns. Invoice 9 is fixed and has to
// match the scripted path.
QCoro::Task<FatSilSonucu> silGonder(FatIstemci *istemci, QString kimlik) {
    return istemci->sil(9, std::move(kimlik));
}

// The answer is a parameter, so it is copied into the coroutine's own frame. A capturing lambda
// written as a coroutine would instead read its captures from the lambda object, which may be gone
// by then.
QCoro::Task<bool> dogrulaCevap(bool cevap) {
    co_return cevap;
}

// The co_return is never reached, but it makes this a coroutine: the exception is then kept in the
// task and appears when it is awaited. A plain function would throw at the call itself.
QCoro::Task<bool> dogrulaHata() {
    throw std::runtime_error("okunamadı");
    co_return false;
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name. The class has no fields, so nothing carries over between tests.
class TstFaturaIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Which replies the envelope check accepts.
    void zarf_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("kabul");
        // Status and success both have a say: a missing success passes with a 2xx status, while a
        // 400 fails even with success true. The text "true" is not the boolean and is refused.
        QTest::newRow("2xx success yok") << 201 << QByteArray(R"({"data":{"a":1}})") << true;
        QTest::newRow("299 success true") << 299 << QByteArray(R"({"success":true,"data":{"a":1}})") << true;
        QTest::newRow("400 success true") << 400 << QByteArray(R"({"success":true,"data":{}})") << false;
        QTest::newRow("200 success false") << 200 << QByteArray(R"({"success":false})") << false;
        QTest::newRow("200 success metin") << 200 << QByteArray(R"({"success":"true"})") << false;
    }
    void zarf() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.yanitla("GET", o.yol("/faturalar/kuyruk"), durum, govde);
        // hatasi gives an empty value when the call succeeds, so !h means the reply was accepted.
        const YakalananHata h = bekle(hatasi(o.istemci.getir(QStringLiteral("/faturalar/kuyruk"))));
        QTEST(!h, "kabul");
    }

    // A read that keeps failing with 503 is tried three times, 1 s and 2 s apart; a 404 or 422 is
    // thrown at once.
    void yenidenDeneme_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("istek");
        QTest::addColumn<QList<int>>("beklemeler");
        // Waits are in milliseconds and number one fewer than the requests, because nothing is
        // waited for after the last failure.
        QTest::newRow("503") << 503 << 3 << QList<int>{1000, 2000};
        QTest::newRow("404") << 404 << 1 << QList<int>{};
        QTest::newRow("422") << 422 << 1 << QList<int>{};
    }
    void yenidenDeneme() {
        QFETCH(int, durum);
        Ortam o;
        // One scripted reply answers all the attempts, so the 503 row never recovers.
        o.sunucu.zarfYanitla("GET", o.yol("/faturalar/ozet"), durum, false, QStringLiteral("Olmadı"),
                             {{"kod", "bulunamadi"}});
        QList<std::chrono::milliseconds> beklemeler;
        FatBekleme kaydet = [&beklemeler](std::chrono::milliseconds s) {
            return kaydedipGec(&beklemeler, s);
        };
        FatIstemci *istemci = &o.istemci;
        std::function<QCoro::Task<Json>()> eylem = [istemci] {
            return istemci->getir(QStringLiteral("/faturalar/ozet"), {}, FatUc::eski);
        };
        // The error that comes out still carries the HTTP status of the failed reply, even after
        // the retries run out.
        const auto hata = istisna<FatHata>(bekle(hatasi(fatOkumaTekrarli(eylem, kaydet))));
        QVERIFY(hata);
        QCOMPARE(hata->kod(), std::optional<int>(durum));
        QTEST(o.sunucu.istekSayisi(), "istek");
        QList<int> ms;
        for (const auto b : beklemeler)
            ms << int(b.count());
        QTEST(ms, "beklemeler");
        // A timeout has no status but is still worth another try; an exception that is not a
        // FatHata is not. The attempt number is 0 in both calls, so only the exception decides.
        QVERIFY(fatYenidenDene(
            0, std::make_exception_ptr(FatHata(QString(), std::nullopt, ApiErrorKind::timeout))));
        QVERIFY(!fatYenidenDene(0, std::make_exception_ptr(std::logic_error("x"))));
    }

    void istekKimligi() {
        // The anchors make the whole id match: the prefix, six or more lower-case letters or
        // digits, then exactly twelve more.
        static const QRegularExpression kBicim(QStringLiteral("^fat-[0-9a-z]{6,}-[0-9a-z]{12}$"));
        const QString a = fatIstekKimligi();
        QVERIFY2(kBicim.match(a).hasMatch(), qPrintable(a));
        QVERIFY(a != fatIstekKimligi());
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/3/not"), 200, true, QStringLiteral("Kaydedildi"));
        const FatNotSonucu s = bekle(o.istemci.notKaydet(3, QStringLiteral("Not"), a));
        QVERIFY(!s.tekrar);
        const AlinanIstek istek = o.sunucu.sonIstek();
        // The id travels in a header and stays out of the body, which must hold the note alone.
        QCOMPARE(QString::fromLatin1(istek.baslik("X-Istek-Kimligi")), a);
        QCOMPARE(istek.json(), nlohmann::ordered_json({{"notlar", "Not"}}));
    }

    // The holder remembers only the latest key. The first id is adopted by "a" and repeated for
    // it, "b" gets a second, and going back to "a" gives a third, not the first again.
    void kimlik() {
        FatIstemci::Kimlik k;
        const QString ilk = k.kimlik();
        QCOMPARE(k.icin("a"), ilk);
        QCOMPARE(k.icin("a"), ilk);
        const QString ikinci = k.icin("b");
        QVERIFY(ikinci != ilk);
        const QString ucuncu = k.icin("a");
        QVERIFY(ucuncu != ilk && ucuncu != ikinci);
        // After yenile nothing is selected, and the next kimlik() makes a new id.
        k.yenile();
        QVERIFY(!k.secili());
        QVERIFY(k.kimlik() != ucuncu);
    }

    // A write whose connection drops after it went out is sent once and reported uncertain; the
    // check decides what the dialog says.
    void yazmaCalistir_data() {
        QTest::addColumn<int>("kontrol"); // 0 none, 1 true, 2 false, 3 fails
        QTest::addColumn<QString>("metin");
        QTest::newRow("kontrolsüz")
            << 0
            << "Sunucudan yanıt alınamadı ve durum doğrulanamadı. Yeniden göndermeden önce "
               "listeyi yenileyip kontrol edin.";
        QTest::newRow("uygulanmış") << 1
                                    << "Sunucudan yanıt alınamadı; durum okundu: kaydedildi (doğrulandı).";
        QTest::newRow("uygulanmamış")
            << 2
            << "Sunucudan yanıt alınamadı; durum okundu: kaydedilmedi (doğrulandı). "
               "Yeniden deneyebilirsiniz.";
        // A check that throws tells no more than having no check, so the text equals that of the
        // first row.
        QTest::newRow("kontrol hatası")
            << 3
            << "Sunucudan yanıt alınamadı ve durum doğrulanamadı. Yeniden göndermeden "
               "önce listeyi yenileyip kontrol edin.";
    }
    void yazmaCalistir() {
        QFETCH(int, kontrol);
        Ortam o;
        // The connection is dropped instead of answered, so the client cannot know whether the
        // delete was applied.
        o.sunucu.yanitla("POST", o.yol("/faturalar/9/sil"), Yanit::dusur());
        FatIstemci *istemci = &o.istemci;
        std::function<QCoro::Task<FatSilSonucu>(QString)> eylem = [istemci](QString k) {
            return silGonder(istemci, std::move(k));
        };
        // Left empty for row 0, which is how a caller says there is no check.
        std::function<QCoro::Task<bool>()> dogrula;
        if (kontrol == 1 || kontrol == 2)
            dogrula = [kontrol] {
                return dogrulaCevap(kontrol == 1);
            };
        else if (kontrol == 3)
            dogrula = [] {
                return dogrulaHata();
            };
        const FatYazmaSonucu<FatSilSonucu> s = bekle(fatYazmaCalistir(eylem, fatIstekKimligi(), dogrula));
        // The write must not be repeated by itself, since the first one may already have taken
        // effect.
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol("/faturalar/9/sil")), 1);
        QVERIFY(s.hata && s.belirsiz);
        // hata stays set even when the check finds the write applied; tamam() is what tells the
        // outcomes apart, and it is true only in row 1.
        QCOMPARE(s.tamam(), kontrol == 1);
        QTEST(s.belirsizMetni(), "metin");

        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/9/sil"), 200, true, {}, {{"silindi", 1}});
        // With a real answer the result holds a value and no error in all four rows, even the one
        // whose check would throw.
        const auto iyi = bekle(fatYazmaCalistir(eylem, fatIstekKimligi(), dogrula));
        QVERIFY(!iyi.hata && iyi.deger && iyi.deger->silindi == 1);
    }

    // A 403 on a delete puts "invoices.delete" into the refused set until another user signs in;
    // refusals bump the options' counter at most once per 5 s, never for the options themselves.
    void yetkiReddi() {
        Ortam o;
        // A hand-moved clock in milliseconds; the lambda refers to this variable, so adding to it
        // moves time for the counter.
        qint64 saat = 1'000'000;
        fatSecenekTazelemeProvider(o.auth.kapsayici).saatAyarla([&saat] { return saat; });
        o.ret.kullaniciyaGore(7);
        // Known to be a newer server: a 403 without a code is a refusal, not a missing endpoint.
        o.istemci.f1CanliAyarla(true);
        // This reply names no right, so the client has to derive "invoices.delete" from the path.
        // The next two name theirs in "yetenek".
        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/9/sil"), 403, false,
                             QStringLiteral("Bu işlem için yetkiniz yok."));
        o.sunucu.zarfYanitla("GET", o.yol("/faturalar/secenekler"), 403, false, {},
                             {{"yetenek", "invoices.view"}});
        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/9/not"), 403, false, {},
                             {{"yetenek", "invoices.cancel"}});
        const auto ret = istisna<FatHata>(bekle(hatasi(o.istemci.sil(9, fatIstekKimligi()))));
        QVERIFY(ret && ret->reddedildi());
        QCOMPARE(ret->message(), QStringLiteral("Bu işlem için yetkiniz yok."));
        QVERIFY(o.ret.reddedildi(QStringLiteral("invoices.delete")));
        // The lookup disregards a trailing slash and the case of the method.
        QCOMPARE(FatIstemci::yetenekIcin(QStringLiteral("/faturalar/9/sil/"), QStringLiteral("post")),
                 QStringLiteral("invoices.delete"));
        QCOMPARE(fatSecenekTazelemeProvider(o.auth.kapsayici).deger(), 1);
        // Only 3 s after the first refusal: the right is still recorded, but the counter stays at
        // 1.
        saat += 3000;
        bekle(hatasi(o.istemci.notKaydet(9, QStringLiteral("x"), fatIstekKimligi())));
        QVERIFY(o.ret.reddedildi(QStringLiteral("invoices.cancel")));
        QCOMPARE(fatSecenekTazelemeProvider(o.auth.kapsayici).deger(), 1);
        // Now 13 s after the first refusal, so the time limit no longer holds the counter back; it
        // stays at 1 because the refusal came from the options request.
        saat += 10000;
        bekle(hatasi(o.istemci.secenekler()));
        QCOMPARE(fatSecenekTazelemeProvider(o.auth.kapsayici).deger(), 1);
        QVERIFY(o.ret.reddedildi(QStringLiteral("invoices.view")));

        // The server's block grants the delete, yet a recorded refusal outweighs it. Naming user 7
        // again keeps the refusals; switching to user 8 clears them.
        FatIzinler blok;
        blok.sil = true;
        QVERIFY(!FatYetki::hesapla(blok, nullptr, o.ret.reddedilenler()).sil);
        o.ret.kullaniciyaGore(7);
        QVERIFY(!FatYetki::hesapla(blok, nullptr, o.ret.reddedilenler()).sil);
        o.ret.kullaniciyaGore(8);
        QVERIFY(FatYetki::hesapla(blok, nullptr, o.ret.reddedilenler()).sil);
    }

    // The summary succeeds without raising the flag, the queue raises it, and reading options with
    // surum 0 through secenekler() lowers it again.
    void f1Canli() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/faturalar/secenekler"), 200, true, {}, {{"surum", 0}});
        o.sunucu.zarfYanitla("GET", o.yol("/faturalar/kuyruk"), 200, true, {}, {{"kayitlar", Json::array()}});
        o.sunucu.zarfYanitla("GET", o.yol("/faturalar/ozet"), 200, true, {}, {{"gelen_toplam", 1}});
        bekle(o.istemci.getir(QStringLiteral("/faturalar/secenekler")));
        QVERIFY(!o.istemci.f1Canli());
        bekle(o.istemci.ozet());
        QVERIFY(!o.istemci.f1Canli());
        bekle(o.istemci.kuyrukSayac());
        QVERIFY(o.istemci.f1Canli());
        bekle(o.istemci.secenekler());
        QVERIFY(!o.istemci.f1Canli());
    }

    void islemIstekleri() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/faturalar"), 200, true, {}, {{"items", Json::array()}});
        // The limit is held between 1 and 200: 500 is sent as 200, and 0 further down as 1.
        // Passing true leaves both counting parameters out of the query, whereas the default call
        // sends sayac=1.
        bekle(o.istemci.liste(FatListeSorgusu(), 500, true, 2));
        AlinanIstek s = o.sunucu.sonIstek();
        QVERIFY(!s.sorgu.hasQueryItem("sayac") && !s.sorgu.hasQueryItem("toplam"));
        QCOMPARE(s.sorguDegeri("limit"), QStringLiteral("200"));
        bekle(o.istemci.liste(FatListeSorgusu(), 0));
        s = o.sunucu.sonIstek();
        QCOMPARE(s.sorguDegeri("sayac"), QStringLiteral("1"));
        QCOMPARE(s.sorguDegeri("limit"), QStringLiteral("1"));

        o.sunucu.zarfYanitla("GET", o.yol("/faturalar/kuyruk"), 200, true, {}, {{"sayac", {{"acik", 4}}}});
        // An unknown state falls back to "acik" and page -1 becomes 1, so bad input still makes a
        // valid request.
        bekle(o.istemci.kuyruk(QStringLiteral("bilinmez"), -1));
        s = o.sunucu.sonIstek();
        QCOMPARE(s.sorguDegeri("durum"), QStringLiteral("acik"));
        QCOMPARE(s.sorguDegeri("sayfa"), QStringLiteral("1"));
        QCOMPARE(bekle(o.istemci.kuyrukSayac()).acik, 4);

        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/kuyruk/4/dene"), 200, true, {});
        // A reason is dropped for "dene", leaving an empty object; "iptal" sends it, cut from 600
        // to 500 characters.
        bekle(o.istemci.kuyrukIslem(4, QStringLiteral("dene"), fatIstekKimligi(), QStringLiteral("neden")));
        QCOMPARE(o.sunucu.sonIstek().json(), Json::object());
        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/kuyruk/4/iptal"), 200, true, {});
        bekle(o.istemci.kuyrukIslem(4, QStringLiteral("iptal"), fatIstekKimligi(), QString(600, u'a')));
        QCOMPARE(o.sunucu.sonIstek().json()["neden"].get<std::string>().size(), 500u);
        // An unsupported action must fail before anything is sent, so the request count may not
        // move.
        const int once = o.sunucu.istekSayisi();
        const auto sil = bekle(hatasi(o.istemci.kuyrukIslem(4, QStringLiteral("sil"), fatIstekKimligi())));
        QVERIFY(istisna<std::invalid_argument>(sil));
        QCOMPARE(o.sunucu.istekSayisi(), once);

        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/5/onayla"), 200, true, QStringLiteral("Onaylandı"));
        QCOMPARE(bekle(o.istemci.onayla(5, true, fatIstekKimligi())), QStringLiteral("Onaylandı"));
        // The flag is sent as the text "1", not as a boolean, and the method returns the
        // envelope's message.
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"gib_onay", "1"}}));
        o.sunucu.zarfYanitla("POST", o.yol("/faturalar/5/cari-ekle-bagla"), 200, true, {});
        // Text is trimmed first: the blank field is left out of the body and " 123 " is sent as
        // "123".
        bekle(o.istemci.cariEkleBagla(5, fatIstekKimligi(), QStringLiteral("  "), QStringLiteral(" 123 ")));
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"vkn", "123"}}));
        const int cari = o.sunucu.istekSayisi();
        // Padding does not make a one-letter search long enough; it gives an empty list without a
        // request.
        QVERIFY(bekle(o.istemci.cariAra(QStringLiteral(" a "))).isEmpty());
        QCOMPARE(o.sunucu.istekSayisi(), cari);
    }

    void indirme() {
        Ortam o;
        const QString yol = o.yol("/faturalar/3/belge");
        // A refusal can arrive with status 200 where a file was expected. The code belge_yok
        // selects its own message over the server's "Yok"; the same body without a code, next,
        // counts as etkinDegil.
        o.sunucu.yanitla("GET", yol, 200, R"({"success":false,"message":"Yok","data":{"kod":"belge_yok"}})");
        auto h = istisna<FatHata>(bekle(hatasi(o.istemci.belge(3, QStringLiteral("pdf")))));
        QVERIFY(h && h->belgeYok());
        QCOMPARE(h->message(), QStringLiteral("Bu faturanın belgesi bulunamadı."));
        QCOMPARE(h->kind(), ApiErrorKind::validation);
        o.sunucu.yanitla("GET", yol, 200, R"({"success":false,"message":"Yok"})");
        h = istisna<FatHata>(bekle(hatasi(o.istemci.belge(3, QStringLiteral("pdf")))));
        QVERIFY(h && h->etkinDegil());
        // The right content type is not enough: an empty body is an error too.
        o.sunucu.yanitla("GET", yol, 200, QByteArray(), {{"Content-Type", "application/pdf"}});
        h = istisna<FatHata>(bekle(hatasi(o.istemci.belge(3, QStringLiteral("pdf")))));
        QCOMPARE(h->message(), QStringLiteral("Sunucudan boş dosya geldi."));
        // Even a successful envelope is refused here, because a download must yield file bytes.
        o.sunucu.yanitla("GET", yol, 200, R"({"success":true})");
        h = istisna<FatHata>(bekle(hatasi(o.istemci.belge(3, QStringLiteral("pdf")))));
        QCOMPARE(h->message(), QStringLiteral("Sunucu dosya yerine başka bir yanıt döndürdü."));
        o.sunucu.yanitla("GET", yol, 404, "<html/>", {{"Content-Type", "text/html"}});
        h = istisna<FatHata>(bekle(hatasi(o.istemci.belge(3, QStringLiteral("pdf")))));
        QVERIFY(h && h->etkinDegil());
        // None of the failed downloads may raise the flag; the successful one below does.
        QVERIFY(!o.istemci.f1Canli());
        o.sunucu.yanitla("GET", yol, 200, "%PDF-1.4",
                         {{"Content-Type", "application/PDF"},
                          {"Content-Disposition", "attachment; filename=\"A:1.pdf\""},
                          {"x-fatura-belge-anahtari", "ab-12/c"}});
        // Headers are normalised on the way in: the type is lower-cased, the colon in "A:1.pdf"
        // becomes an underscore, and the key "ab-12/c" keeps only its letters and digits, giving
        // "ab12c".
        const FatDosya d = bekle(o.istemci.belge(3, QStringLiteral("pdf")));
        QCOMPARE(d.baytlar, QByteArray("%PDF-1.4"));
        QCOMPARE(d.ad, QStringLiteral("A_1.pdf"));
        QCOMPARE(d.icerikTuru, QStringLiteral("application/pdf"));
        QCOMPARE(d.anahtar(), QStringLiteral("ab12c"));
        QVERIFY(o.istemci.f1Canli());
    }
};

} // namespace tst_fatura_istemci

#include "tests/destek/test_kaydi.h"
// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_fatura_istemci::TstFaturaIstemci)
#include "tst_fatura_istemci.moc"
