// The packing client against the scripted server: its error table, the not-found and already-packed
// rules, the bodies it sends and how it reads the chunk answers.
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_paketleme_istemci {

namespace {

// The same base path as in the address given to AuthOrtami, followed by the packing routes. The
// two must match, or the scripted answers would lie on paths the client never asks for.
const QString kApi = QStringLiteral("/api/mobile/paketleme/");
// The sentences are written out here and not taken from the client, so a change in the wording
// shown to the user makes a test fail.
const QString kBelirsiz =
    QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin.");
const QString kGecici = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");

// The order of the members counts: the data folder comes first, the server must exist before its
// address is handed on, and the client refers to the one inside auth. They are destroyed in
// reverse, so none outlives what it leans on.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PaketlemeIstemci istemci{*auth.client};

    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
};

// Turns a name from a data row into a call and the error it throws into a value. Any name other
// than the first two runs bitir(). The arguments carry no weight, as the scripted server answers
// by route.
YakalananHata cagir(PaketlemeIstemci &istemci, const QString &cagri) {
    if (cagri == QLatin1String("ozet"))
        return bekle(hatasi(istemci.ozet()));
    if (cagri == QLatin1String("siparis-bul"))
        return bekle(hatasi(istemci.siparisBul(QStringLiteral("X"))));
    return bekle(hatasi(istemci.bitir(7)));
}

QString yolu(const QString &cagri) {
    return cagri == QLatin1String("ozet") ? QStringLiteral("ozet") : cagri;
}

// Only the summary is a read. The other two are POSTs, and on that difference rests whether a lost
// or unreadable answer leaves the outcome open.
QByteArray yontemi(const QString &cagri) {
    return cagri == QLatin1String("ozet") ? QByteArrayLiteral("GET") : QByteArrayLiteral("POST");
}

} // namespace

// A list of answers given to one route is used up in order, one for each request, so in the tests
// that script such a list the calls must keep their order. Each test has a server of its own.
class TstPaketlemeIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a call, the raw answer and what the error must say of it: text, kind, and
    // three flags for an open outcome, a missing route and a passing fault. The kind travels as an
    // int, which QTest can store and print by itself.
    void hata_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("yolYok");
        QTest::addColumn<bool>("gecici");
        // This body is a well-formed refusal without a text, so the rows using it show the
        // client's own sentence for the status. The HTML one below stands for an answer that did
        // not come in the server's JSON form.
        const QByteArray mesajsiz = R"({"success":false})";
        const QByteArray html = "<html>hata</html>";
        const auto t = [](ApiErrorKind k) {
            return int(k);
        };
        // The body decides what a 404 means. HTML says that the route itself is missing, while a
        // JSON refusal in the next row says that the route is there and the record is not.
        QTest::newRow("404 metin") << "ozet" << 404 << html << "Bu özellik sunucuda henüz etkin değil."
                                   << t(ApiErrorKind::notFound) << false << true << false;
        QTest::newRow("404 nesne") << "ozet" << 404 << mesajsiz << "Kayıt bulunamadı."
                                   << t(ApiErrorKind::notFound) << false << false << false;
        // The same 502 page is read in two ways. After a write nobody knows whether it was saved,
        // so the text asks the user to check; after a read, as in the next row, trying again is
        // enough.
        QTest::newRow("502 html, yazma")
            << "bitir" << 502 << html << kBelirsiz << t(ApiErrorKind::server) << true << false << true;
        QTest::newRow("502 html, okuma")
            << "ozet" << 502 << html << kGecici << t(ApiErrorKind::server) << false << false << true;
        // On a server error a text of 201 characters is not shown and the general sentence takes
        // its place. The 403 row below keeps its 250 characters whole, so length does not count
        // against a refusal.
        QTest::newRow("500 uzun") << "ozet" << 500
                                  << QByteArray(R"({"success":false,"message":")") + QByteArray(201, 'a') +
                                         "\"}"
                                  << kGecici << t(ApiErrorKind::server) << false << false << true;
        // Short enough to be shown, but a text that speaks of SQLSTATE comes from the database and
        // is of no use to a packer, so it is replaced as well.
        QTest::newRow("500 SQLSTATE")
            << "ozet" << 500 << QByteArray(R"({"success":false,"message":"SQLSTATE[1]"})") << kGecici
            << t(ApiErrorKind::server) << false << false << true;
        QTest::newRow("403 uzun") << "ozet" << 403
                                  << QByteArray(R"({"success":false,"message":")") + QByteArray(250, 'b') +
                                         "\"}"
                                  << QString(250, u'b') << t(ApiErrorKind::forbidden) << false << false
                                  << false;
        QTest::newRow("401") << "ozet" << 401 << mesajsiz
                             << "Oturumunuz sona erdi. Lütfen tekrar giriş yapın."
                             << t(ApiErrorKind::unauthorized) << false << false << false;
        QTest::newRow("409") << "bitir" << 409 << mesajsiz << "İşlem mevcut verilerle çakışıyor."
                             << t(ApiErrorKind::conflict) << false << false << false;
        // A 413 has its own sentence but no kind of its own, and it is not temporary: sending the
        // same again would not help.
        QTest::newRow("413") << "bitir" << 413 << mesajsiz << "Video boyut sınırına ulaşıldı."
                             << t(ApiErrorKind::unknown) << false << false << false;
        // The server's text is trimmed before it is shown: " Eksik alan " arrives as "Eksik alan".
        QTest::newRow("422 mesajlı") << "bitir" << 422
                                     << QByteArray(R"({"success":false,"message":" Eksik alan "})")
                                     << "Eksik alan" << t(ApiErrorKind::validation) << false << false
                                     << false;
        QTest::newRow("426") << "ozet" << 426 << mesajsiz
                             << "Tarvix masaüstü uygulamasının yeni sürümü yayınlandı."
                             << t(ApiErrorKind::unknown) << false << false << false;
        // Alone among the table's 4xx rows this one is temporary, since the same request may pass
        // a little later.
        QTest::newRow("429") << "ozet" << 429 << mesajsiz
                             << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."
                             << t(ApiErrorKind::rateLimited) << false << false << true;
        // HTML on a status other than 404 does not say that the route is missing; it is only an
        // answer that cannot be read.
        QTest::newRow("418 html") << "ozet" << 418 << html << "Sunucudan geçersiz yanıt alındı."
                                  << t(ApiErrorKind::unknown) << false << false << false;
        // "[1,2]" is valid JSON but no object, so it cannot be the envelope. For a read this is a
        // plain invalid answer and not even a temporary one.
        QTest::newRow("200 liste, okuma")
            << "ozet" << 200 << QByteArray("[1,2]") << "Sunucudan geçersiz yanıt alındı."
            << t(ApiErrorKind::invalidResponse) << false << false << false;
        // An answer of a write that cannot be read says nothing of what was written.
        QTest::newRow("200 liste, yazma") << "bitir" << 200 << QByteArray("[1,2]") << kBelirsiz
                                          << t(ApiErrorKind::invalidResponse) << true << false << true;
        // A refusal inside a 200 is still an error. Its outcome is known, though: the server said
        // no, so the flag for an open outcome stays off even for a write.
        QTest::newRow("200 success false")
            << "bitir" << 200 << QByteArray(R"({"success":false,"message":"Olmadı"})") << "Olmadı"
            << t(ApiErrorKind::unknown) << false << false << false;
    }
    void hata() {
        QFETCH(QString, cagri);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        // The content type follows the body's first character, so a row needs no column for it:
        // "<" makes the answer HTML, anything else JSON.
        o.sunucu.yanitla(yontemi(cagri), o.yol(yolu(cagri).toLatin1().constData()), durum, govde,
                         govde.startsWith('<') ? Basliklar{{"Content-Type", "text/html"}} : jsonBasliklari());
        const std::optional<PaketlemeHata> h = istisna<PaketlemeHata>(cagir(o.istemci, cagri));
        // Has to stand before the checks below, which read through the optional; it is empty when
        // no packing error was caught.
        QVERIFY(h);
        QTEST(h->message(), "mesaj");
        QTEST(int(h->kind()), "tur");
        QTEST(h->belirsiz(), "belirsiz");
        QTEST(h->yolYok(), "yolYok");
        QTEST(h->gecici(), "gecici");
        // The status is kept on the error in each row, even when it is 200 and the fault lies in
        // the body.
        QCOMPARE(h->kod(), std::optional<int>(durum));
    }

    // The server takes the request and then drops the connection, so the client cannot tell
    // whether it was carried out.
    void aktarimHatasi() {
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("bitir"), Yanit::dusur());
        o.sunucu.yanitla("POST", o.yol("siparis-bul"), Yanit::dusur());
        o.sunucu.yanitla("GET", o.yol("ozet"), Yanit::dusur());
        // The lookup of an order is a POST too and so counts as a write, although it is asked like
        // a question.
        for (const QString cagri : {"bitir", "siparis-bul"}) {
            const std::optional<PaketlemeHata> h = istisna<PaketlemeHata>(cagir(o.istemci, cagri));
            QVERIFY(h);
            QCOMPARE(h->message(), kBelirsiz);
            QVERIFY(h->belirsiz());
            QVERIFY(h->gecici());
            // No status ever arrived, so the code is empty and not 0.
            QVERIFY(!h->kod());
        }
        const std::optional<PaketlemeHata> okuma =
            istisna<PaketlemeHata>(cagir(o.istemci, QStringLiteral("ozet")));
        QVERIFY(okuma);
        QCOMPARE(okuma->message(),
                 QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."));
        // A read changes nothing on the server. Losing its answer leaves no question open, and the
        // user only hears of the connection.
        QVERIFY(!okuma->belirsiz());

        // Nothing went out when no connection was made: a write is then no open outcome.
        tarvix::test::KapaliPort kapali;
        // Nothing listens on this port, so the connection itself fails. That sets this case apart
        // from the one above, where the request had already gone out.
        const quint16 port = kapali.port();
        QVERIFY(port != 0);
        AuthOrtami baglantisiz(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
        PaketlemeIstemci istemci(*baglantisiz.client);
        const std::optional<PaketlemeHata> h =
            istisna<PaketlemeHata>(cagir(istemci, QStringLiteral("bitir")));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."));
        QVERIFY(!h->belirsiz());
        QCOMPARE(h->kind(), ApiErrorKind::network);
    }

    // The errors are built straight from a status and a body here, without a server or a client.
    void koduVeGetirleri() {
        const auto hata = [](int durum, const char *govde) {
            return PaketlemeHata::yanittan(durum, Json::parse(govde), true);
        };
        // A 413 means the size ceiling unless its code says otherwise: with no code or with
        // "tavan" it does, with "kota" it does not. On another status the data's own "tavan" mark
        // is needed, and the text "1" is taken as true.
        QVERIFY(hata(413, R"({"success":false,"data":{}})").tavan());
        QVERIFY(hata(413, R"({"success":false,"data":{"kod":"tavan"}})").tavan());
        QVERIFY(!hata(413, R"({"success":false,"data":{"kod":"kota"}})").tavan());
        QVERIFY(hata(400, R"({"success":false,"data":{"tavan":"1"}})").tavan());
        // The code is compared after trimming, so blanks around it do no harm.
        QVERIFY(hata(403, R"({"success":false,"data":{"kod":" kamera_kapali "}})").kameraKapali());
        QVERIFY(hata(500, R"({"success":false,"data":{"kod":"tablo_yok"}})").tabloYok());
        QCOMPARE(hata(422, R"({"success":false,"data":{"kod":"bolum_siniri"}})").hataKodu(),
                 QStringLiteral("bolum_siniri"));
        // A request timeout is temporary like the 429 above, though both are 4xx.
        QVERIFY(hata(408, R"({"success":false})").gecici());
        // An exception that is no packing error never shows its own text: "x" becomes a fixed
        // sentence, and den() files it as an invalid answer.
        QCOMPARE(pkHataMetni(std::make_exception_ptr(std::runtime_error("x"))),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        QCOMPARE(PaketlemeHata::den(std::make_exception_ptr(std::runtime_error("x"))).kind(),
                 ApiErrorKind::invalidResponse);
    }

    void siparisBul() {
        Ortam o;
        // Five answers for the five calls below, in this order: an empty refusal, a refusal that
        // tells of several orders in its text, one that tells it by a flag, a body without
        // "success", and a find.
        o.sunucu.yanitla(
            "POST", o.yol("siparis-bul"),
            QList<Yanit>{
                Yanit::json(200, {{"success", false}, {"message", ""}}),
                Yanit::json(200, {{"success", false}, {"message", "Kod birden fazla siparişte var"}}),
                Yanit::json(200, {{"success", false}, {"data", {{"coklu", 1}}}}),
                Yanit::json(200, {{"siparis_no", "S0"}}),
                Yanit::zarf(200, true, QString(), {{"siparis_no", "S1"}, {"tanimlayicilar", {"E1"}}})});
        // Finding nothing is a result here and no exception, unlike the refusal of bitir() in the
        // table. The empty text from the server is replaced by the client's own.
        SiparisBulSonucu s = bekle(o.istemci.siparisBul(QStringLiteral("K1")));
        QVERIFY(!s.siparis);
        QCOMPARE(s.mesaj, PaketlemeIstemci::kBulunamadi);
        QVERIFY(!s.coklu);
        // The first of these two calls learns of the several orders from the message alone, the
        // second from the "coklu" flag in the data. Either is enough.
        QVERIFY(bekle(o.istemci.siparisBul(QStringLiteral("K1"))).coklu);
        QVERIFY(bekle(o.istemci.siparisBul(QStringLiteral("K1"))).coklu);
        // An answer without "success" passes the envelope, but finds nothing here.
        QVERIFY(!bekle(o.istemci.siparisBul(QStringLiteral("K1"))).siparis);
        // The code goes to the server with its blanks, " K1 ", while the order's identifiers get
        // it trimmed. It stands there ahead of the server's own "E1", so the label just scanned
        // counts as one of the order's codes.
        s = bekle(o.istemci.siparisBul(QStringLiteral(" K1 ")));
        QVERIFY(s.siparis);
        QCOMPARE(s.siparis->siparisNo, QStringLiteral("S1"));
        QCOMPARE(s.siparis->tanimlayicilar, (QStringList{"K1", "E1"}));
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"barkod", " K1 "}}));
    }

    void baslat() {
        Ortam o;
        // Three answers in turn: the order is already packed, a success without a usable record
        // number, and a record that goes on.
        o.sunucu.yanitla("POST", o.yol("baslat"),
                         QList<Yanit>{Yanit::zarf(409, false, QString(), {{"zaten_tamam", true}}),
                                      Yanit::zarf(200, true, QString(), {{"kayit_id", 0}}),
                                      Yanit::zarf(200, true, QString(), {{"kayit_id", 12}, {"devam", "1"}})});
        // Both texts are longer than the body allows: the recipient's 200 characters are cut to
        // 150 and the carrier's 100 to 80, as checked below.
        PaketlemeSiparis s{.pazaryeri = QStringLiteral("trendyol"),
                           .siparisNo = QStringLiteral("S1"),
                           .alici = QString(200, u'a'),
                           .kargoFirma = QString(100, u'k')};
        // A 409 that carries "zaten_tamam" is returned as a result, so the caller can offer to
        // pack again. A 409 without it is an error, as the table above shows for bitir().
        const BaslatSonucu tamam = bekle(o.istemci.baslat(s, QStringLiteral("ETK"), true));
        QVERIFY(tamam.zatenTamam);
        QCOMPARE(tamam.mesaj, PaketlemeIstemci::kZatenPaketli);
        const Json govde = o.sunucu.sonIstek().json();
        QCOMPARE(govde["alici"].get<std::string>().size(), size_t(150));
        QCOMPARE(govde["kargo_firma"].get<std::string>().size(), size_t(80));
        QCOMPARE(govde["yeniden"], Json("1"));
        // Writes carry a request identity. The summary read further down is checked to go without
        // one.
        QVERIFY(!o.sunucu.sonIstek().baslik("X-Istek-Kimligi").isEmpty());
        // A success with the record number 0 is refused. Taking it would leave a package open with
        // no record to finish later. The error has no status code, since the HTTP answer itself
        // was a good one.
        const std::optional<PaketlemeHata> h =
            istisna<PaketlemeHata>(bekle(hatasi(o.istemci.baslat(s, "E", false))));
        QVERIFY(h);
        QCOMPARE(h->message(), PaketlemeHata::kKayitAcilmadi);
        QCOMPARE(h->kind(), ApiErrorKind::invalidResponse);
        QVERIFY(!h->kod());
        // "devam" arrives as the text "1" and still reads as true.
        const BaslatSonucu acik = bekle(o.istemci.baslat(s, QStringLiteral("E"), false));
        QCOMPARE(acik.kayitId, qint64(12));
        QVERIFY(acik.devam);
    }

    // These functions only build bodies, so their limits can be checked without a server.
    void govdeler() {
        PaketlemeSiparis s{.siparisNo = QStringLiteral("S1")};
        s.durum.iade = true;
        s.durum.etiket = QStringLiteral("İade Sürecinde");
        // The reason joins the fixed words for a return with the order's own status label. The
        // barcode of 130 characters is cut to 120.
        QCOMPARE(PaketlemeIstemci::rafaKoyGovdesi(s, QString(130, u'x'))["neden"],
                 Json("Sipariş iade sürecinde — İade Sürecinde"));
        QCOMPARE(PaketlemeIstemci::rafaKoyGovdesi(s, QString(130, u'x'))["barkod"].get<std::string>().size(),
                 size_t(120));
        // An order with nothing special about it gets no reason at all; the key is left out and
        // not sent empty.
        QVERIFY(!PaketlemeIstemci::rafaKoyGovdesi(PaketlemeSiparis{}, QString()).contains("neden"));
        // A reason that is not on the client's list is sent as "diger", and a note of blanks alone
        // is left out.
        QCOMPARE(PaketlemeIstemci::sorunGovdesi(3, QStringLiteral("baska"), QStringLiteral("   ")),
                 Json({{"kayit_id", 3}, {"neden", "diger"}}));
        // Only the settings that were set are sent, and the quota is held to its upper limit: 750
        // becomes 500.
        QCOMPARE(PaketlemeIstemci::ayarGovdesi({.kotaGb = 750}), Json({{"kota_gb", 500}}));
        // A setting that is off is still a setting, so false goes out as 0 and is not dropped like
        // one left unset. The days of keeping have a lower limit: 1 becomes 3.
        QCOMPARE(PaketlemeIstemci::ayarGovdesi(
                     {.kameraKayit = false, .urunDogrulama = true, .videoSaklamaGun = 1}),
                 Json({{"urun_dogrulama", 1}, {"kamera_kayit", 0}, {"video_saklama_gun", 3}}));
        // The resolution is cut from 25 characters to 20 and the camera's name from 150 to 100.
        // The reference "abcdefg" has seven characters, one too few, and is left out without
        // failing the call.
        QCOMPARE(PaketlemeIstemci::videoBaslatGovdesi(5, QString(25, u'9'), QStringLiteral("abcdefg"),
                                                      QString(150, u'c')),
                 Json({{"kayit_id", 5},
                       {"uzanti", "mp4"},
                       {"kamera_adi", std::string(100, 'c')},
                       {"cozunurluk", std::string(20, '9')}}));
        // Eight characters are enough for the reference. The one below is longer still, so it is
        // the dot that keeps it out.
        QVERIFY(PaketlemeIstemci::videoBaslatGovdesi(5, {}, QStringLiteral("abcdefgh"), {})
                    .contains("istemci_ref"));
        QVERIFY(!PaketlemeIstemci::videoBaslatGovdesi(5, {}, QStringLiteral("abc.defgh"), {})
                     .contains("istemci_ref"));
        // The checksum is sent only as 64 lower-case hex digits. In capitals or with 63 digits it
        // is left out, and the rest of the body goes on without it.
        const QString sha(64, u'a');
        QVERIFY(PaketlemeIstemci::videoBitirGovdesi(1, {}, sha, 3, 9).contains("sha256"));
        QVERIFY(!PaketlemeIstemci::videoBitirGovdesi(1, {}, sha.toUpper(), 3, 9).contains("sha256"));
        QVERIFY(!PaketlemeIstemci::videoBitirGovdesi(1, {}, sha.left(63), 3, 9).contains("sha256"));
    }

    void okumalarVeKoru() {
        Ortam o;
        // Only the quota is answered. What else a summary holds is missing, and reading it must
        // not fail for that.
        o.sunucu.zarfYanitla("GET", o.yol("ozet"), 200, true, QString(), {{"ayarlar", {{"kota_gb", 7}}}});
        QCOMPARE(bekle(o.istemci.ozet()).ayarlar.kotaGb, qint64(7));
        QVERIFY(o.sunucu.sonIstek().baslik("X-Istek-Kimligi").isEmpty());
        o.sunucu.yanitla("POST", o.yol("video-koru"),
                         QList<Yanit>{Yanit::zarf(200, true, QString(), Json::object()),
                                      Yanit::zarf(200, true, QString(), {{"koru", "0"}})});
        // An answer without "koru" is taken as agreement with what was asked. When the server does
        // name a value, that one holds: the second call asks for true and returns false because of
        // "0".
        QVERIFY(bekle(o.istemci.videoKoru(4, true)));
        QVERIFY(!bekle(o.istemci.videoKoru(4, true)));
        QCOMPARE(o.sunucu.sonIstek().json(), Json({{"video_id", 4}, {"koru", 1}}));
        // The records are also read from a list named "items". A filter that is set goes out as
        // "1" in the query.
        o.sunucu.zarfYanitla("GET", o.yol("kayitlar"), 200, true, QString(), {{"items", {{{"id", 1}}}}});
        const PkKayitSayfasi sayfa = bekle(o.istemci.kayitlar(PkKayitSorgusu{.videolu = true}));
        QCOMPARE(sayfa.kayitlar.size(), 1);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("videolu")), QStringLiteral("1"));
    }

    // Both reads are GETs: the list without a query, the history with the channel and the number;
    // a refusal comes as the packing error with the server's text.
    void paketleneceklerVeGecmis() {
        Ortam o;
        // The total comes as text and is read as 5. The list holds an object and a bare number,
        // and both become entries: a bad element does not shorten the list or throw.
        o.sunucu.zarfYanitla("GET", o.yol("paketlenecekler"), 200, true, QString(),
                             {{"toplam", "5"}, {"ogeler", {{{"siparis_no", "A1"}}, 3}}});
        const PaketlenecekListesi l = bekle(o.istemci.paketlenecekler());
        QCOMPARE(l.toplam, qint64(5));
        QCOMPARE(l.ogeler.size(), 2);
        QCOMPARE(l.ogeler[0].siparisNo, QStringLiteral("A1"));
        QVERIFY(o.sunucu.sonIstek().sorgu.isEmpty());
        o.sunucu.zarfYanitla("GET", o.yol("musteri-gecmisi"), 200, true, QString(),
                             {{"acik", true}, {"toplam", 1}, {"siparisler", {{{"siparis_no", "B"}}}}});
        // The number holds a blank and an "&" on purpose. Unescaped, the query would break at the
        // "&" and the server would read "N 1" only.
        const MusteriGecmisi g =
            bekle(o.istemci.musteriGecmisi(QStringLiteral("n11"), QStringLiteral("N 1&2")));
        QCOMPARE(g.toplam, qint64(1));
        // The order came without its lines, which gives an empty list. value(0) keeps the check
        // from reading past the end should no order have been read at all.
        QCOMPARE(g.siparisler.value(0).kalemler.size(), 0);
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("kanal")), QStringLiteral("n11"));
        QCOMPARE(o.sunucu.sonIstek().sorguDegeri(QStringLiteral("siparis_no")), QStringLiteral("N 1&2"));
        // Scripted anew, the route now refuses, so the next call gets this answer and not the one
        // before.
        o.sunucu.zarfYanitla("GET", o.yol("musteri-gecmisi"), 403, false, QStringLiteral("Yetkiniz yok."),
                             Json());
        const std::optional<PaketlemeHata> h = istisna<PaketlemeHata>(
            bekle(hatasi(o.istemci.musteriGecmisi(QStringLiteral("n11"), QStringLiteral("N1")))));
        QVERIFY(h);
        QCOMPARE(pkHataMetni(*h), QStringLiteral("Yetkiniz yok."));
    }

    // In the two size columns −1 stands for a value the answer did not give, so that a real offset
    // of 0 stays distinct from a missing one.
    void parcaYaniti_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<qint64>("yeniBoyut");
        QTest::addColumn<qint64>("beklenen");
        const auto d = [](ParcaDurumu p) {
            return int(p);
        };
        QTest::newRow("eklendi") << 200 << QByteArray(R"({"success":true,"data":{"boyut":300}})")
                                 << d(ParcaDurumu::eklendi) << qint64(300) << qint64(-1);
        QTest::newRow("eklendi, boyutsuz") << 200 << QByteArray(R"({"success":true,"data":{}})")
                                           << d(ParcaDurumu::eklendi) << qint64(-1) << qint64(-1);
        // The offset to go on from is taken from the top of the body here, as the text "128", and
        // in the next row from inside the data as a number. That row's code also outweighs the
        // offset: the video is reported as faulty, not as merely shifted.
        QTest::newRow("kayma üstte") << 409 << QByteArray(R"({"success":false,"beklenen_offset":"128"})")
                                     << d(ParcaDurumu::kayma) << qint64(-1) << qint64(128);
        QTest::newRow("video hata")
            << 409 << QByteArray(R"({"success":false,"data":{"kod":"video_hata","beklenen_offset":5}})")
            << d(ParcaDurumu::videoHata) << qint64(-1) << qint64(5);
        // Without JSON a 413 means that this chunk was too large, and so does the code in the next
        // row. A JSON 413 with no code, further down, means that the whole video has reached its
        // ceiling.
        QTest::newRow("413 html") << 413 << QByteArray("<html/>") << d(ParcaDurumu::parcaBuyuk) << qint64(-1)
                                  << qint64(-1);
        QTest::newRow("413 parca_buyuk")
            << 413 << QByteArray(R"({"success":false,"data":{"kod":"parca_buyuk"}})")
            << d(ParcaDurumu::parcaBuyuk) << qint64(-1) << qint64(-1);
        // A full quota is told apart from the ceiling by its code, and the offset that comes with
        // it is kept.
        QTest::newRow("413 kota") << 413
                                  << QByteArray(
                                         R"({"success":false,"data":{"kod":"kota","beklenen_offset":9}})")
                                  << d(ParcaDurumu::kota) << qint64(-1) << qint64(9);
        QTest::newRow("413 kodsuz") << 413 << QByteArray(R"({"success":false})") << d(ParcaDurumu::tavan)
                                    << qint64(-1) << qint64(-1);
        QTest::newRow("413 tavan") << 413 << QByteArray(R"({"success":false,"data":{"kod":"tavan"}})")
                                   << d(ParcaDurumu::tavan) << qint64(-1) << qint64(-1);
    }
    // The 409 and 413 answers of the table come back as results and not as exceptions, because the
    // upload has to choose its next step by them.
    void parcaYaniti() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.yanitla("POST", o.yol("video-parca"), durum, govde,
                         govde.startsWith('<') ? Basliklar{{"Content-Type", "text/html"}} : jsonBasliklari());
        const ParcaSonucu s = bekle(o.istemci.videoParca(7, 256, QByteArray(10, 'v')));
        QTEST(int(s.durum), "sonuc");
        QTEST(s.yeniBoyut, "yeniBoyut");
        QTEST(s.beklenenOffset, "beklenen");
        const AlinanIstek istek = o.sunucu.sonIstek();
        QVERIFY(istek.baslik("Content-Type").startsWith("multipart/form-data"));
        const QByteArray g = istek.govde;
        // The video and the offset stand before the bytes, so whoever reads the body from the
        // start knows where a chunk belongs before it arrives.
        QVERIFY(g.indexOf("name=\"video_id\"") < g.indexOf("name=\"offset\""));
        QVERIFY(g.indexOf("name=\"offset\"") < g.indexOf("name=\"parca\"; filename=\"parca.mp4\""));
        QVERIFY(g.contains("Content-Type: video/mp4"));
        QVERIFY(!istek.baslik("X-Istek-Kimligi").isEmpty());
    }

    // A 409 with neither a known code nor an offset gives the upload nothing to go on from. It is
    // thrown as an ordinary error with the server's text and status.
    void parca409Baska() {
        Ortam o;
        o.sunucu.jsonYanitla("POST", o.yol("video-parca"), 409, {{"success", false}, {"message", "Başka"}});
        const std::optional<PaketlemeHata> h =
            istisna<PaketlemeHata>(bekle(hatasi(o.istemci.videoParca(7, 0, QByteArray(4, 'v')))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(409));
        QCOMPARE(h->message(), QStringLiteral("Başka"));
    }

    void videoAcmaVeKapama() {
        Ortam o;
        // The first answer is a success with the video number 0, which is refused like the record
        // number 0 in baslat(). The second takes up an upload that had already begun.
        o.sunucu.yanitla("POST", o.yol("video-baslat"),
                         QList<Yanit>{Yanit::zarf(200, true, QString(), {{"video_id", 0}}),
                                      Yanit::zarf(200, true, QString(),
                                                  {{"video_id", "8"}, {"offset", 300}, {"tekrar", 1}})});
        const std::optional<PaketlemeHata> h = istisna<PaketlemeHata>(
            bekle(hatasi(o.istemci.videoBaslat(1, {}, QStringLiteral("abcdefgh"), {}))));
        QVERIFY(h);
        QCOMPARE(h->message(), PaketlemeHata::kVideoAcilmadi);
        // The number is read from the text "8", and the 300 tells the caller where to resume. The
        // answer names no state, so it counts as "yukleniyor".
        const VideoBaslatSonucu v = bekle(o.istemci.videoBaslat(1, {}, QStringLiteral("abcdefgh"), {}));
        QCOMPARE(v.videoId, qint64(8));
        QCOMPARE(v.offset, qint64(300));
        QVERIFY(v.tekrar);
        QCOMPARE(v.durum, QStringLiteral("yukleniyor"));
        o.sunucu.yanitla(
            "POST", o.yol("video-bitir"),
            QList<Yanit>{Yanit::zarf(200, true, QString(), Json::object()),
                         Yanit::zarf(200, true, QString(), {{"durum", "eksik"}, {"boyut", 40}})});
        // An answer that says nothing of the state means the video is complete.
        VideoBitirSonucu b = bekle(o.istemci.videoBitir(8, {}, {}, 3, 50));
        QVERIFY(b.tamam());
        // "eksik" is a success on the wire but no finished video. The size the server holds, 40,
        // becomes the offset from which the rest has to be sent.
        b = bekle(o.istemci.videoBitir(8, {}, {}, 3, 50));
        QVERIFY(!b.tamam());
        QCOMPARE(b.beklenenOffset, qint64(40));
    }
};

} // namespace tst_paketleme_istemci

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_paketleme_istemci::TstPaketlemeIstemci)
#include "tst_paketleme_istemci.moc"
