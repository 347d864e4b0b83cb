// The label client against the scripted server: the envelope and the error model (uncertain
// writes, refused rights, the endpoints a server lacks), the bodies and time limits it sends, the
// printed reports in chunks under request ids, and the retry rule of its cached reads.
#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/tarvix_shared/core/api/api_hata_turu.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kargo_etiket_istemci {

namespace {

// The scripted server matches the whole path, so the prefix repeats the /api/mobile base that
// init() gives the client. Routes and recorded requests are both looked up with it.
const QString kKok = QStringLiteral("/api/mobile/kargo-etiket");

// The outcome of one call as a plain value: on success hata is empty and veri holds a row count,
// on a BaskiHata veri stays null.
struct Sonuc {
    Json veri;
    std::optional<BaskiHata> hata;
};

// One GET (the history) or one POST (the lease-free print counts of a channel).
QCoro::Task<Sonuc> cagir(KargoEtiketIstemci *istemci, QString yontem) {
    // Both arguments reach the coroutine as values, so yontem lives in its frame across co_await.
    // The error is caught here too, which lets zarf() compare failures and successes in the same
    // way. An exception of another type still leaves through the task.
    Sonuc s;
    try {
        if (yontem == QLatin1String("GET")) {
            const QList<BasimGecmisiSatiri> l = co_await istemci->basimGecmisi(QString());
            s.veri = Json(l.size());
        } else {
            // One item is the least that causes a request: an empty list sends nothing, as
            // basildiParcalari() shows, and the scripted status would never be met.
            QList<SiparisAnahtari> ogeler{{QStringLiteral("trendyol"), QStringLiteral("1")}};
            const BasildiSonucu b = co_await istemci->basildi(std::move(ogeler));
            s.veri = Json(b.basimlar.size());
        }
    } catch (const BaskiHata &h) {
        s.hata = h;
    }
    co_return s;
}

// Items numbered from 1 to adet. With chunks of 500 the first numbers of the chunks are "1", "501"
// and "1001", and the scripted answers in basildiParcalari() use them as keys.
QList<SiparisAnahtari> ogeler(int adet) {
    QList<SiparisAnahtari> l;
    for (int i = 1; i <= adet; ++i)
        l << SiparisAnahtari{QStringLiteral("trendyol"), QString::number(i)};
    return l;
}

} // namespace

// Tests of KargoEtiketIstemci over HTTP against one scripted server kept for the whole run. A test
// scripts a route, awaits the client through bekle(), then compares the result and often the
// requests the server recorded. The session, the client and the list of refused rights are made
// anew by init(), so nothing carries over between rows.
class TstKargoEtiketIstemci : public QObject {
    Q_OBJECT

    BetikliSunucu sunucu_;
    std::unique_ptr<AuthOrtami> auth_;
    // Rights the client reported as refused, in the order of its callbacks. It is declared before
    // istemci_, so it outlives the client whose callback writes to it.
    QStringList reddedilen_;
    std::unique_ptr<KargoEtiketIstemci> istemci_;

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. Without clearing the routes
    // and the recorded requests, a route of the previous row could answer the next one and the
    // request counts would be off.
    void init() {
        sunucu_.rotalariSil();
        sunucu_.temizle();
        reddedilen_.clear();
        // The session comes first because the client is built on its HTTP client. The address is
        // asked from the server here, since host and port belong to the running server.
        auth_ = std::make_unique<AuthOrtami>(sunucu_.url(QStringLiteral("/api/mobile")));
        istemci_ = std::make_unique<KargoEtiketIstemci>(*auth_->client,
                                                        [this](const QString &y) { reddedilen_ << y; });
    }

    // Each row is one scripted answer and the error it must become. Accepted rows leave mesaj
    // empty, and zarf() then skips the kind and the uncertainty.
    void zarf_data() {
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj"); // empty: accepted
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<QString>("reddedilen");

        // A filler for accepted rows, never compared.
        const int yok = -1;
        // This text replaces the server's own on a write that ended in a 5xx, because the write
        // may have been stored before the failure: the 502 row sends "Ağ geçidi" and still expects
        // this sentence.
        const QString kBelirsiz =
            QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
        // A 2xx status is not enough: an explicit success false makes the answer an error carrying
        // the server's message.
        QTest::newRow("200 success false")
            << "GET" << 200 << QByteArray(R"({"success":false,"message":"Olmadı"})") << "Olmadı"
            << int(ApiErrorKind::unknown) << false << QString();
        // An object without "success" is accepted under a 2xx status; only an explicit false
        // refuses it.
        QTest::newRow("201 no success")
            << "POST" << 201 << QByteArray(R"({"basimlar":{}})") << QString() << yok << false << QString();
        // An empty body is an error even for a 2xx status, since there is no envelope to read.
        QTest::newRow("204 no body") << "GET" << 204 << QByteArray() << "Sunucudan geçersiz yanıt alındı."
                                     << int(ApiErrorKind::invalidResponse) << false << QString();
        // Valid JSON is not enough either: the outermost value must be an object. The next row
        // shows that a list is accepted once it sits under "data".
        QTest::newRow("200 list") << "GET" << 200 << QByteArray("[1,2]") << "Sunucudan geçersiz yanıt alındı."
                                  << int(ApiErrorKind::invalidResponse) << false << QString();
        QTest::newRow("data list") << "GET" << 200 << QByteArray(R"({"success":true,"data":[1]})")
                                   << QString() << yok << false << QString();
        // A 404 whose body is not JSON means that the server lacks the endpoint, so the text is
        // kUcYok. It is not uncertain although it is a POST.
        QTest::newRow("404 html") << "POST" << 404 << QByteArray("<html>yok</html>")
                                  << KargoEtiketIstemci::kUcYok << int(ApiErrorKind::notFound) << false
                                  << QString();
        // A 404 in JSON comes from an existing endpoint that did not find the record, hence the
        // order text. The next row shows that a message from the server takes its place.
        QTest::newRow("404 json") << "GET" << 404 << QByteArray(R"({"success":false})")
                                  << "Sipariş bulunamadı." << int(ApiErrorKind::notFound) << false
                                  << QString();
        QTest::newRow("404 json message")
            << "GET" << 404 << QByteArray(R"({"success":false,"message":"Yok ki"})") << "Yok ki"
            << int(ApiErrorKind::notFound) << false << QString();
        // The kind stays server while belirsiz turns true, so a caller can tell a write of unknown
        // outcome from a plain failure. The row after it shows that the body format makes no
        // difference.
        QTest::newRow("502 POST") << "POST" << 502 << QByteArray(R"({"success":false,"message":"Ağ geçidi"})")
                                  << kBelirsiz << int(ApiErrorKind::server) << true << QString();
        QTest::newRow("500 POST html") << "POST" << 500 << QByteArray("oops") << kBelirsiz
                                       << int(ApiErrorKind::server) << true << QString();
        // A read changes nothing, so a 5xx on GET is never uncertain and the server's message is
        // kept.
        QTest::newRow("503 GET") << "GET" << 503 << QByteArray(R"({"success":false,"message":"Bakım"})")
                                 << "Bakım" << int(ApiErrorKind::server) << false << QString();
        // A refusal of rights also reports the missing right through the callback. The right
        // follows from path and method: orders.edit for this write, orders.view for the read in
        // the next row.
        QTest::newRow("403 refusal POST")
            << "POST" << 403 << QByteArray(R"({"success":false,"message":"Bu işlem için yetkiniz yok."})")
            << "Bu işlem için yetkiniz yok." << int(ApiErrorKind::forbidden) << false << "orders.edit";
        QTest::newRow("403 refusal GET")
            << "GET" << 403 << QByteArray(R"({"success":false,"message":"Bu işlem için yetkiniz yok."})")
            << "Bu işlem için yetkiniz yok." << int(ApiErrorKind::forbidden) << false << "orders.view";
        // Same status and same message as a refusal of rights, but "sebep" in the data says that
        // the order itself was the cause. No right may be reported as missing here.
        QTest::newRow("403 with reason")
            << "POST" << 403
            << QByteArray(
                   R"({"success":false,"message":"Bu işlem için yetkiniz yok.","data":{"sebep":"paket"}})")
            << "Bu işlem için yetkiniz yok." << int(ApiErrorKind::forbidden) << false << QString();
    }

    void zarf() {
        QFETCH(QString, yontem);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        QFETCH(int, tur);
        QFETCH(bool, belirsiz);
        QFETCH(QString, reddedilen);
        // The content type follows the first byte of the body, so the "oops", "<html>" and empty
        // bodies go out as text/html and the client meets a non-JSON answer as a proxy would send
        // it.
        const QByteArray tip = govde.startsWith('{') || govde.startsWith('[') ? QByteArray("application/json")
                                                                              : QByteArray("text/html");
        const QString yol = kKok + (yontem == QLatin1String("GET") ? QStringLiteral("/basim-gecmisi")
                                                                   : QStringLiteral("/basildi"));
        sunucu_.yanitla(yontem.toLatin1(), yol, durum, govde, {{"Content-Type", tip}});
        const Sonuc s = bekle(cagir(istemci_.get(), yontem));
        // Compared before the early return, so accepted rows also prove that no right was
        // reported.
        QCOMPARE(reddedilen_, reddedilen.isEmpty() ? QStringList() : QStringList{reddedilen});
        if (mesaj.isEmpty()) {
            // The description tests hata again because it may be evaluated even when the check
            // passes, and an empty optional must not be dereferenced.
            QVERIFY2(!s.hata, s.hata ? qPrintable(s.hata->message()) : "");
            return;
        }
        // QVERIFY leaves the function on failure, so the lines below may dereference hata.
        QVERIFY(s.hata);
        QCOMPARE(s.hata->message(), mesaj);
        QCOMPARE(int(s.hata->kind()), tur);
        QCOMPARE(s.hata->belirsiz(), belirsiz);
        // The text helper takes an exception_ptr, as a catch-all handler would hold it, and must
        // give the same sentence as the error itself.
        QCOMPARE(baskiHataMetni(std::make_exception_ptr(*s.hata)), mesaj);
    }

    // The right is chosen by what a call does, not by its HTTP method alone: "basimlar" is a POST
    // that only reads print counts, so viewing is enough, while "logo" needs a right of another
    // group. The last row passes the method in lower case.
    void yetenekIcin_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("yetenek");
        QTest::newRow("basimlar") << "/kargo-etiket/basimlar"
                                  << "POST"
                                  << "orders.view";
        QTest::newRow("is") << "/kargo-etiket/is"
                            << "POST"
                            << "orders.edit";
        QTest::newRow("basildi") << "/kargo-etiket/basildi"
                                 << "POST"
                                 << "orders.edit";
        QTest::newRow("logo") << "/kargo-etiket/logo"
                              << "POST"
                              << "ecommerce.edit";
        QTest::newRow("any get") << "/kargo-etiket/sablonlar"
                                 << "get"
                                 << "orders.view";
    }

    void yetenekIcin() {
        QFETCH(QString, yol);
        QFETCH(QString, yontem);
        QFETCH(QString, yetenek);
        QCOMPARE(KargoEtiketIstemci::yetenekIcin(yol, yontem), yetenek);
    }

    // Logo addresses are completed against the root of the server, not against the /api/mobile
    // base. Leading slashes shrink to one, blanks around the text are cut, and blank text stays
    // empty.
    void mutlakAdres_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen"); // "@" stands for the scheme, host and port
        QTest::newRow("relative") << "uploads/logo.png"
                                  << "@/uploads/logo.png";
        QTest::newRow("three slashes") << "///uploads/logo.png"
                                       << "@/uploads/logo.png";
        QTest::newRow("absolute") << " https://cdn.example.com/a.png "
                                  << "https://cdn.example.com/a.png";
        // The test for an absolute address is case sensitive, so this text counts as a relative
        // path and gets the server in front.
        QTest::newRow("upper case prefix") << "HTTPS://x/a.png"
                                           << "@/HTTPS://x/a.png";
        QTest::newRow("blanks") << "   "
                                << "";
    }

    void mutlakAdres() {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        const QUrl taban = sunucu_.url(QStringLiteral("/api/mobile"));
        // authority() carries host and port, which are known only at run time; hence the
        // placeholder in the rows.
        beklenen.replace(u'@', taban.scheme() + QStringLiteral("://") + taban.authority());
        QCOMPARE(istemci_->mutlakAdres(metin), beklenen);
    }

    // Barcodes win over a channel and numbers; the template id goes only when set; the job's
    // write waits 90 s for its answer; an order a piece already brought is dropped whole.
    void isAlGovdesi() {
        // Counts the requests, because the first answer differs from the later ones. The handler
        // holds it by reference, which works because every isAl() call below is awaited before
        // this function returns.
        int n = 0;
        sunucu_.isle("POST", kKok + QStringLiteral("/is"), [&n](const AlinanIstek &) {
            ++n;
            // The first answer repeats order 7 three times, as three labels of one order; later
            // answers bring orders 7 and 8.
            Json e1{{"siparis_no", "7"}, {"takip_no", "1"}}, e2{{"siparis_no", "8"}, {"takip_no", "2"}};
            return Yanit::zarf(200, true, QString(),
                               Json{{"etiketler", n == 1 ? Json::array({e1, e1, e1}) : Json::array({e1, e2})},
                                    {"oto_kirada", Json::array({"5", "|9", "n11|4"})}});
        });
        // The same set goes into all three calls. It holds "channel|number" keys of orders already
        // brought, and that is how a later piece knows what to drop.
        auto goruldu = std::make_shared<QSet<QString>>();
        // Barcodes, channel and numbers are all passed here, with template id 0 for "not set". The
        // body compared at the end must contain the barcodes alone.
        const ManuelBaskiIsi a = bekle(istemci_->isAl({QStringLiteral("X1")}, goruldu,
                                                      QStringLiteral("trendyol"), {QStringLiteral("7")}, 0));
        // Labels are grouped by order: three entries with number 7 become one order holding three
        // labels.
        QCOMPARE(a.siparisler.size(), 1);
        QCOMPARE(a.siparisler.first().kanal, QString()); // by barcode: no channel
        QCOMPARE(a.siparisler.first().etiketler.size(), 3);
        const ManuelBaskiIsi b = bekle(istemci_->isAl({}, goruldu, QStringLiteral("trendyol"),
                                                      {QStringLiteral("7"), QStringLiteral("8")}, 4));
        QCOMPARE(b.siparisler.size(), 2); // "trendyol|7" is new: the first piece went by barcode
        // The answer again brings 7 and 8, but both keys entered the set with the second call, so
        // nothing is left.
        const ManuelBaskiIsi c =
            bekle(istemci_->isAl({}, goruldu, QStringLiteral("trendyol"), {QStringLiteral("7")}, 4));
        QVERIFY(c.siparisler.isEmpty());
        // A lease without a channel takes the channel asked for: "5" becomes trendyol and "5".
        // "n11|4" is split at the bar, while "|9" has nothing before the bar and stays whole as a
        // number.
        QCOMPARE(b.otoKiralar, (QList<OtoKira>{{"trendyol", "5"}, {"trendyol", "|9"}, {"n11", "4"}}));
        // otoKirada is the bare flag for a lease without numbers; otoKiraVar() is also true when
        // only the list has entries.
        QVERIFY(!b.otoKirada);
        QVERIFY(b.otoKiraVar());
        const QList<AlinanIstek> istekler = sunucu_.istekler("POST", kKok + QStringLiteral("/is"));
        QCOMPARE(istekler[0].json(), Json({{"barkodlar", {"X1"}}}));
        QCOMPARE(istekler[1].json(), Json({{"kanal", "trendyol"}, {"nolar", {"7", "8"}}, {"sablon_id", 4}}));
    }

    // 1001 items go as 500, 500 and 1, each under its own id; a later chunk's failure ends the
    // call, and the same chunks sent again carry the same ids.
    void basildiParcalari() {
        // Statuses for the first two requests; later ones get 200. The first call therefore stops
        // at its second request, and the repeated call sends all three chunks, which makes five
        // requests.
        QList<int> durumlar{200, 503};
        sunucu_.isle("POST", kKok + QStringLiteral("/basildi"), [&durumlar](const AlinanIstek &i) {
            const int d = durumlar.isEmpty() ? 200 : durumlar.takeFirst();
            // Echoing the first number of the chunk gives each answer its own key, so the merged
            // result shows whether every chunk was counted.
            const std::string ilk = i.json()["ogeler"][0]["siparis_no"].get<std::string>();
            return Yanit::zarf(
                d, d == 200, QString(),
                Json{{"basimlar", {{"trendyol", {{ilk, {{"sayi", 2}, {"son", "2026-03-05 14:07:00"}}}}}}},
                     {"bulunamayanlar", Json::array({Json{{"kanal", "n11"}, {"no", " 9 "}}})}});
        });
        // The ids are made together with the chunks and not while sending. A caller who keeps this
        // list can therefore send it again under the same ids after an uncertain failure.
        const QList<BasildiParcasi> parcalar = KargoEtiketIstemci::basildiParcalari(ogeler(1001));
        QCOMPARE(parcalar.size(), 3);
        QCOMPARE(parcalar[2].ogeler.size(), 1);
        QVERIFY(parcalar[0].kimlik.startsWith(QLatin1String("ke-")));
        QVERIFY(parcalar[0].kimlik != parcalar[1].kimlik);
        const YakalananHata h = bekle(hatasi(istemci_->basildi(parcalar)));
        QVERIFY(istisna<BaskiHata>(h));
        // The 503 hit a write, so it is unknown whether the second chunk was stored.
        QVERIFY(istisna<BaskiHata>(h)->belirsiz());
        const BasildiSonucu s = bekle(istemci_->basildi(parcalar));
        // The answers merge by channel: one trendyol entry holds the numbers 1, 501 and 1001. The
        // orders not found are appended without removing repeats, so the same one appears three
        // times, with its blanks cut.
        QCOMPARE(s.basimlar.size(), 1);
        QCOMPARE(s.basimlar[0].second.size(), 3);
        QCOMPARE(s.bulunamayanlar.size(), 3);
        QCOMPARE(s.bulunamayanlar[0], (SiparisAnahtari{"n11", "9"}));
        const QList<AlinanIstek> istekler = sunucu_.istekler("POST", kKok + QStringLiteral("/basildi"));
        QCOMPARE(istekler.size(), 5);
        QCOMPARE(istekler[0].json()["ogeler"].size(), size_t(500));
        // Requests 0 and 1 belong to the failed call and 2 to 4 to the repeated one, so 1 and 3
        // are the same chunk and must carry the same id.
        QCOMPARE(istekler[1].baslik("X-Istek-Kimligi"), parcalar[1].kimlik.toLatin1());
        QCOMPARE(istekler[3].baslik("X-Istek-Kimligi"), parcalar[1].kimlik.toLatin1());
        QCOMPARE(istekler[4].json()["ogeler"].size(), size_t(1));
        // An empty list gives an empty result without a request, so the count stays at five.
        QVERIFY(bekle(istemci_->basildi(QList<SiparisAnahtari>{})).basimlar.isEmpty());
        QCOMPARE(sunucu_.istekler("POST", kKok + QStringLiteral("/basildi")).size(), 5);
    }

    // The counts may come grouped by channel or directly by number; both must give a map keyed by
    // the bare number. The count itself may be an object, a plain number or text under
    // "basim_sayisi".
    void basimlarIcIceVeDuz_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::newRow("nested") << QByteArray(
            R"({"basimlar":{"trendyol":{"7":{"sayi":2},"8":{"basim_sayisi":"1"}}}})");
        // The zero for 9 is no print at all and is left out, so the size is 2 in this row as well.
        QTest::newRow("flat") << QByteArray(R"({"basimlar":{"7":{"sayi":2},"8":1,"9":0}})");
    }

    void basimlarIcIceVeDuz() {
        QFETCH(QByteArray, govde);
        sunucu_.yanitla("POST", kKok + QStringLiteral("/basimlar"), 200, govde);
        const BasimHaritasi h =
            bekle(istemci_->basimlar(QStringLiteral("trendyol"), {QStringLiteral("7"), QStringLiteral("8")}));
        QCOMPARE(h.size(), 2);
        QCOMPARE(h.value(QStringLiteral("7")).sayi, 2);
        QCOMPARE(h.value(QStringLiteral("8")).sayi, 1);
        // Asking for no numbers sends no request, which the count of one below confirms.
        QVERIFY(bekle(istemci_->basimlar(QStringLiteral("trendyol"), {})).isEmpty());
        QCOMPARE(sunucu_.istekler("POST", kKok + QStringLiteral("/basimlar")).size(), 1);
    }

    // A saved template's answer without "sablon" keeps the sent one with the new id; the list
    // completes logo addresses; an upload without its path fails though it went through.
    void sablonlarVeLogo() {
        // The list gives only a path on the server, so the full address checked below must come
        // from the client.
        sunucu_.zarfYanitla("GET", kKok + QStringLiteral("/sablonlar"), 200, true, QString(),
                            Json{{"sablonlar", Json::array({Json{{"id", 3}, {"logo_yol", "/l/a.png"}}})}});
        const SablonListesi l = bekle(istemci_->sablonlar());
        QVERIFY(l.sablonlar().first().logoUrl().endsWith(QLatin1String("/l/a.png")));
        QVERIFY(l.sablonlar().first().logoUrl().startsWith(QLatin1String("http://")));
        // The answer has no "sablon" and gives the id as text. The client must read 12 from it and
        // put it on the template it sent.
        sunucu_.zarfYanitla("POST", kKok + QStringLiteral("/sablon"), 200, true, QString(),
                            Json{{"id", "12"}});
        const EtiketSablonu kaydedilen = bekle(istemci_->sablonKaydet(
            EtiketSablonu().yeniKopya(QStringLiteral("Yeni")), SablonAlani::yerlesik()));
        QCOMPARE(kaydedilen.id(), 12);
        QCOMPARE(kaydedilen.ad(), QStringLiteral("Yeni"));
        // An address without the path is not enough, since the path is what a template stores; the
        // message must say that the upload itself worked.
        sunucu_.zarfYanitla("POST", kKok + QStringLiteral("/logo"), 200, true, QString(), Json{{"url", "x"}});
        const YakalananHata h =
            bekle(hatasi(istemci_->logoYukle(QByteArray("png"), QStringLiteral("a.png"))));
        QCOMPARE(istisna<BaskiHata>(h)->message(),
                 QStringLiteral("Logo yüklendi ama sunucu dosya yolunu döndürmedi."));
        // The form field must be named "logo" in the multipart body.
        QVERIFY(
            sunucu_.istekler("POST", kKok + QStringLiteral("/logo")).first().govde.contains("name=\"logo\""));
    }

    // deneme counts earlier failures from 0 and the wait doubles: 1000, then 2000, then no further
    // try. A timeout has no status and is still tried again, while a validation error or a
    // cancelled call is not.
    void yenidenDene_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("deneme");
        QTest::addColumn<int>("bekleme"); // -1: none
        QTest::newRow("500 first") << 500 << int(ApiErrorKind::server) << 0 << 1000;
        QTest::newRow("500 second") << 500 << int(ApiErrorKind::server) << 1 << 2000;
        QTest::newRow("500 third") << 500 << int(ApiErrorKind::server) << 2 << -1;
        QTest::newRow("422") << 422 << int(ApiErrorKind::validation) << 0 << -1;
        QTest::newRow("cancelled") << 0 << int(ApiErrorKind::cancelled) << 0 << -1;
        QTest::newRow("timeout") << 0 << int(ApiErrorKind::timeout) << 0 << 1000;
    }

    void yenidenDene() {
        QFETCH(int, durum);
        QFETCH(int, kind);
        QFETCH(int, deneme);
        QFETCH(int, bekleme);
        // Status 0 in a row stands for an error without an HTTP answer, so it becomes an empty
        // optional.
        const BaskiHata h(QStringLiteral("x"), durum ? std::optional<int>(durum) : std::nullopt,
                          ApiErrorKind(kind));
        const auto sonuc = kargoEtiketYenidenDene(deneme, std::make_exception_ptr(h));
        QCOMPARE(sonuc ? int(sonuc->count()) : -1, bekleme);
        // An exception that is not a BaskiHata is not retried, even on the first failure.
        QVERIFY(!kargoEtiketYenidenDene(0, std::make_exception_ptr(std::logic_error("hata"))));
    }
};

} // namespace tst_kargo_etiket_istemci

#include "tests/destek/test_kaydi.h"
// The moc file included after this line holds the meta-object of the test class. It has to be
// included here because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_kargo_etiket_istemci::TstKargoEtiketIstemci)
#include "tst_kargo_etiket_istemci.moc"
