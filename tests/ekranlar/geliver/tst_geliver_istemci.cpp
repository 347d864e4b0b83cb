// The Geliver client against the scripted server: one table of answers and transport failures
// to the error record (text, kind, open outcome) for a read, a write and the paid purchase; the
// purchase's body and id; a refusal of an earlier purchase read as its outcome.
#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/gl_hata.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/destek/kapali_port.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_geliver_istemci {

namespace {

// Server-side prefix of every scripted path. Ortam gives the client a base address ending in
// /api/mobile, so the prefix and that address have to change together or no scripted answer will
// match.
const QString kApi = QStringLiteral("/api/mobile/geliver/");
const QString kGecici = QStringLiteral("Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin.");
const QString kId = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// Member order matters: auth is built from the address of sunucu, and istemci keeps working with
// auth's client. Members are built top to bottom and destroyed in reverse, so the client goes
// first.
struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    // Short limits keep a failing row from stalling the run. The purchase limit of 1500 ms is what
    // ends the "askida" row in aktarim_data().
    GeliverIstemci istemci{*auth.client,
                           GlSureler{.yazma = 2s, .okuma = 2s, .taslak = 2s, .satinAl = 1500ms}};
};

// Turns the call name of a table row into a real client call and returns the error it ended with;
// the result is empty when the call succeeded.
YakalananHata cagir(GeliverIstemci &i, const QString &cagri) {
    if (cagri == QLatin1String("okuma"))
        return bekle(hatasi(i.ozet()));
    if (cagri == QLatin1String("yazma"))
        return bekle(hatasi(i.iptal(QStringLiteral("g1"))));
    // Any other name lands here, so a misspelt call in a table runs the paid purchase. yolu() has
    // the same fallback, and the two must keep the same mapping.
    return bekle(hatasi(i.satinAl(kId, QStringLiteral("t1"), {}, QStringLiteral("g1"), 120)));
}

QString yolu(const QString &cagri) {
    return kApi + (cagri == QLatin1String("okuma")   ? QStringLiteral("ozet")
                   : cagri == QLatin1String("yazma") ? QStringLiteral("iptal")
                                                     : QStringLiteral("satin-al"));
}

// Builds a refusal in the server's envelope. veri has to be valid JSON because Json::parse throws
// otherwise; left out, it gives "data": null.
QByteArray zarf(const QByteArray &mesaj, const QByteArray &veri = "null") {
    const Json g{
        {"success", false}, {"message", mesaj.toStdString()}, {"data", Json::parse(veri.toStdString())}};
    return QByteArray::fromStdString(g.dump());
}

} // namespace

class TstGeliverIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Values are streamed in column order and their types must match. A plain literal is stored as
    // QString, which is why the bodies are passed as QByteArray.
    void hata_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<int>("tur");
        QTest::addColumn<bool>("belirsiz");
        // The kind travels through the table as an int; hata() casts the received kind the same
        // way before comparing.
        const auto t = [](ApiErrorKind k) {
            return int(k);
        };
        const QByteArray html = "<html>Gateway</html>";
        const QString ucretli = GlHata::kUcretliBelirsiz;
        // A 200 status alone is not success: the flag in the envelope decides, and an empty
        // message is replaced by a default text.
        QTest::newRow("200 success false")
            << "okuma" << 200 << zarf("") << "İşlem tamamlanamadı." << t(ApiErrorKind::unknown) << false;
        // The flag must be the boolean true. The string "true" counts as a failure.
        QTest::newRow("200 success metin") << "okuma" << 200 << QByteArray(R"({"success":"true","data":{}})")
                                           << "İşlem tamamlanamadı." << t(ApiErrorKind::unknown) << false;
        QTest::newRow("200 html") << "okuma" << 200 << html << "Sunucudan geçersiz yanıt alındı."
                                  << t(ApiErrorKind::invalidResponse) << false;
        // Both 404 rows have the same kind, but the body picks the text: a web page means the
        // endpoint is not there, an envelope means the shipment was not found.
        QTest::newRow("404 html") << "okuma" << 404 << html
                                  << "Geliver masaüstü uçları sunucuda henüz etkin değil."
                                  << t(ApiErrorKind::notFound) << false;
        QTest::newRow("404 zarf") << "okuma" << 404 << zarf("") << "Gönderi bulunamadı."
                                  << t(ApiErrorKind::notFound) << false;
        QTest::newRow("403 kısa") << "okuma" << 403 << zarf("Kapalı") << "Kapalı"
                                  << t(ApiErrorKind::forbidden) << false;
        // An overlong server message gives way to the default text for the status. These 301
        // characters are rejected while the 250 of the "500 250" row are shown whole, so the limit
        // lies between them.
        QTest::newRow("403 301") << "okuma" << 403 << zarf(QByteArray(301, 'x'))
                                 << "Bu işlem için yetkiniz yok." << t(ApiErrorKind::forbidden) << false;
        // A short message is also dropped when it carries database error text, so that it does not
        // reach the user.
        QTest::newRow("403 SQLSTATE") << "okuma" << 403 << zarf("SQLSTATE[42]")
                                      << "Bu işlem için yetkiniz yok." << t(ApiErrorKind::forbidden) << false;
        QTest::newRow("500 250") << "okuma" << 500 << zarf(QByteArray(250, 'y')) << QString(250, u'y')
                                 << t(ApiErrorKind::server) << false;
        QTest::newRow("429") << "okuma" << 429 << zarf("")
                             << "Çok sık istek gönderildi. Biraz sonra tekrar deneyin."
                             << t(ApiErrorKind::rateLimited) << false;
        QTest::newRow("504 html okuma")
            << "okuma" << 504 << html << kGecici << t(ApiErrorKind::server) << false;
        // The same reply as the row above, but for a write the gateway may have given up after the
        // server acted, so the outcome stays open and the text says so.
        QTest::newRow("504 html yazma")
            << "yazma" << 504 << html << GlHata::kYazmaBelirsiz << t(ApiErrorKind::server) << true;
        QTest::newRow("422 yazma") << "yazma" << 422 << zarf("") << "Girilen bilgiler geçersiz."
                                   << t(ApiErrorKind::validation) << false;
        // For a purchase, the server's own "Bakımda" is replaced by the warning that the charge is
        // uncertain.
        QTest::newRow("503 zarf ücretli")
            << "ucretli" << 503 << zarf("Bakımda") << ucretli << t(ApiErrorKind::server) << true;
        QTest::newRow("500 zarf ücretli")
            << "ucretli" << 500 << zarf("Hata") << ucretli << t(ApiErrorKind::server) << true;
        // The exception among the open purchases: with a 504 envelope the server's text is kept,
        // yet the outcome is still open.
        QTest::newRow("504 zarf ücretli, güvenli")
            << "ucretli" << 504 << zarf("Geliver yanıt vermedi") << "Geliver yanıt vermedi"
            << t(ApiErrorKind::server) << true;
        // The reason api_hata settles the matter: the purchase was refused, so the outcome is
        // closed despite the 502. The "502 html ücretli" row has the same status without a reason
        // and stays open.
        QTest::newRow("502 api_hata")
            << "ucretli" << 502 << zarf("Teklif kabul edilmedi", R"({"sebep":"api_hata"})")
            << "Teklif kabul edilmedi" << t(ApiErrorKind::server) << false;
        QTest::newRow("502 api_hata boş") << "ucretli" << 502 << zarf("", R"({"sebep":"api_hata"})")
                                          << kGecici << t(ApiErrorKind::server) << false;
        QTest::newRow("502 html ücretli")
            << "ucretli" << 502 << html << ucretli << t(ApiErrorKind::server) << true;
        // An unreadable 200 is an invalid response for a read, but for a purchase it may hide a
        // completed charge, so it is open and its kind is unknown.
        QTest::newRow("200 html ücretli")
            << "ucretli" << 200 << html << ucretli << t(ApiErrorKind::unknown) << true;
        QTest::newRow("402") << "ucretli" << 402 << zarf("") << "Geliver bakiyeniz bu teklif için yetersiz."
                             << t(ApiErrorKind::unknown) << false;
        QTest::newRow("409 iptal") << "ucretli" << 409 << zarf("", R"({"sebep":"iptal_edilmis"})")
                                   << "Bu gönderi için daha önce satın alma yapılmış."
                                   << t(ApiErrorKind::conflict) << false;
        // The reason says already bought, but an ftp label address does not count as a label and
        // there is no tracking code. With nothing to hand over, the reply stays an error; compare
        // dahaOnceAlinmis_data().
        QTest::newRow("409 zaten, kodsuz")
            << "ucretli" << 409
            << zarf("Alınmış", R"({"sebep":"zaten_satin_alindi","etiket_url":"ftp:\/\/x"})") << "Alınmış"
            << t(ApiErrorKind::conflict) << false;
    }
    void hata() {
        QFETCH(QString, cagri);
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        Ortam o;
        // The content type follows the body: a leading '<' is sent as a web page, anything else as
        // JSON.
        o.sunucu.yanitla(cagri == QLatin1String("okuma") ? "GET" : "POST", yolu(cagri), durum, govde,
                         govde.startsWith('<') ? Basliklar{{"Content-Type", "text/html"}} : jsonBasliklari());
        const std::optional<GlHata> h = istisna<GlHata>(cagir(o.istemci, cagri));
        // Has to come before the dereferences below; QVERIFY leaves the function when no GlHata
        // was caught.
        QVERIFY(h);
        QTEST(h->message(), "mesaj");
        QTEST(int(h->kind()), "tur");
        QTEST(h->belirsiz(), "belirsiz");
        // The status is kept even for the 200 rows, unlike in aktarim(), where no reply arrived.
        QCOMPARE(h->kod(), std::optional<int>(durum));
    }

    // A lost reply: a read is a plain failure, a write is open, a purchase may have been charged,
    // also when it never connected or waited past its limit.
    void aktarim_data() {
        QTest::addColumn<QString>("cagri");
        QTest::addColumn<QString>("kusur");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<bool>("belirsiz");
        QTest::newRow("okuma düşer") << "okuma"
                                     << "dusur"
                                     << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."
                                     << false;
        QTest::newRow("yazma düşer") << "yazma"
                                     << "dusur" << GlHata::kYazmaBelirsiz << true;
        QTest::newRow("ücretli düşer") << "ucretli"
                                       << "dusur" << GlHata::kUcretliBelirsiz << true;
        QTest::newRow("ücretli süre aşımı") << "ucretli"
                                            << "askida" << GlHata::kUcretliBelirsiz << true;
        QTest::newRow("ücretli bağlanamaz") << "ucretli"
                                            << "kapali" << GlHata::kUcretliBelirsiz << true;
        // A refused connection means the write was never sent, so it is closed, while the purchase
        // in the row above stays open.
        QTest::newRow("yazma bağlanamaz")
            << "yazma"
            << "kapali"
            << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin." << false;
    }
    void aktarim() {
        QFETCH(QString, cagri);
        QFETCH(QString, kusur);
        Ortam o;
        std::optional<GlHata> h;
        if (kusur == QLatin1String("kapali")) {
            // Declared in this block so that it outlives the call, as do the second AuthOrtami and
            // client, which replace those of o for this case.
            tarvix::test::KapaliPort kapali;
            const quint16 port = kapali.port();
            QVERIFY(port != 0);
            AuthOrtami baglantisiz(QUrl(QStringLiteral("http://127.0.0.1:%1/api/mobile").arg(port)));
            GeliverIstemci istemci(*baglantisiz.client);
            h = istisna<GlHata>(cagir(istemci, cagri));
        } else {
            o.sunucu.yanitla(cagri == QLatin1String("okuma") ? "GET" : "POST", yolu(cagri),
                             kusur == QLatin1String("dusur") ? Yanit::dusur() : Yanit::askida());
            h = istisna<GlHata>(cagir(o.istemci, cagri));
        }
        QVERIFY(h);
        QTEST(h->message(), "mesaj");
        QTEST(h->belirsiz(), "belirsiz");
        QVERIFY(!h->kod());
    }

    void satinAlGovdesiVeKimligi() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + "satin-al",
                         Yanit::zarf(200, true, {},
                                     {{"barkod", "B1"},
                                      {"etiket_url", "https://e/1.pdf"},
                                      {"takip_kodu", "T1"},
                                      {"firma", "Ege Ekspres"},
                                      {"odenen", 120.5},
                                      {"bakiye_sonra", 10}}));
        // The arguments are untidy on purpose: " t1 " is sent as "t1", the blank order reference
        // is left out, and 120.499 is rounded to two decimals, giving 120.5.
        const GlSatinAlmaSonucu s = bekle(o.istemci.satinAl(kId, QStringLiteral(" t1 "), QStringLiteral("  "),
                                                            QStringLiteral("g1"), 120.499));
        QCOMPARE(s.takipKodu, QStringLiteral("T1"));
        QCOMPARE(s.odenen, std::optional<double>(120.5));
        QVERIFY(s.etiketVar() && !s.tekrar && !s.zatenAlinmis);
        const AlinanIstek i = o.sunucu.istekler().last();
        // The id given by the caller goes out twice, in this header and as istek_id in the body,
        // and both must be the same.
        QCOMPARE(i.baslik("X-Istek-Kimligi"), kId.toUtf8());
        // Keys in the server's order; no order reference when it is blank; the total in cents.
        const Json beklenen{{"shipment_id", "g1"},
                            {"offer_id", "t1"},
                            {"onay_toplam", 120.5},
                            {"istek_id", kId.toStdString()},
                            {"onay", true}};
        // Compared as text, so an extra key fails too and a mismatch prints both bodies.
        QCOMPARE(QString::fromStdString(i.json().dump()), QString::fromStdString(beklenen.dump()));
    }

    void dahaOnceAlinmis_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<bool>("basari");
        // A usable label or a tracking code is each enough to turn the 409 into a result. The bare
        // reason is not, nor is another reason, even with a barcode.
        QTest::newRow("etiketli") << QByteArray(
                                         R"({"sebep":"zaten_satin_alindi","etiket_url":"https:\/\/e/2.pdf"})")
                                  << true;
        QTest::newRow("takip kodlu") << QByteArray(R"({"sebep":"zaten_satin_alindi","takip_kodu":"T9"})")
                                     << true;
        QTest::newRow("kodsuz") << QByteArray(R"({"sebep":"zaten_satin_alindi"})") << false;
        QTest::newRow("başka sebep") << QByteArray(R"({"sebep":"islemde","barkod":"B"})") << false;
    }
    void dahaOnceAlinmis() {
        QFETCH(QByteArray, veri);
        QFETCH(bool, basari);
        Ortam o;
        o.sunucu.yanitla("POST", kApi + "satin-al", 409, zarf("Alınmış", veri));
        GlSatinAlmaSonucu s;
        // The wrapper keeps the purchase result, which hatasi() would not return. Pointers are
        // passed as parameters because a coroutine copies those into its frame, while captures
        // stay in the lambda object.
        const YakalananHata h =
            bekle(hatasi([](GeliverIstemci *i, GlSatinAlmaSonucu *cikti) -> QCoro::Task<> {
                QString ref;
                *cikti = co_await i->satinAl(kId, QStringLiteral("t"), ref, QStringLiteral("g"), 5);
            }(&o.istemci, &s)));
        // An empty error means success, so both sides are true together.
        QCOMPARE(!h, basari);
        if (basari)
            QVERIFY(s.zatenAlinmis);
    }

    // A successful envelope without a shipment number is still an error, since later steps need
    // that number.
    void taslakNumarasiz() {
        Ortam o;
        o.sunucu.yanitla("POST", kApi + "taslak", Yanit::zarf(200, true, {}, {{"teklifler", Json::array()}}));
        const std::optional<GlHata> h = istisna<GlHata>(bekle(hatasi(o.istemci.taslak(Json::object()))));
        QVERIFY(h);
        QCOMPARE(h->message(), QStringLiteral("Geliver taslak gönderi numarası döndürmedi."));
        QCOMPARE(h->kind(), ApiErrorKind::invalidResponse);
    }

    void sehirlerVeIlceler() {
        Ortam o;
        // Only the first of three entries survives: the second has no code and the third is not an
        // object. The numeric 34 is read as text and the name is trimmed.
        o.sunucu.yanitla(
            "GET", kApi + "sehirler",
            Yanit::zarf(200, true, {}, Json::parse(R"({"sehirler":[{"cityCode":34,"name":" İstanbul "},
                                         {"name":"Kodsuz"},5]})")));
        // The id "12" arrives as text and becomes a number; the entry with id 3 is dropped because
        // it has no name.
        o.sunucu.yanitla(
            "GET", kApi + "ilceler",
            Yanit::zarf(200, true, {},
                        Json::parse(R"({"ilceler":[{"districtID":"12","ad":"Kadıköy"},{"id":3}]})")));
        const QList<GlSehir> s = bekle(o.istemci.sehirler());
        QCOMPARE(s.size(), 1);
        QCOMPARE(s[0].kod, QStringLiteral("34"));
        QCOMPARE(s[0].ad, QStringLiteral("İstanbul"));
        const QList<GlIlce> i = bekle(o.istemci.ilceler(QStringLiteral("34")));
        QCOMPARE(i.size(), 1);
        QCOMPARE(i[0].id, 12);
        QCOMPARE(o.sunucu.istekler().last().sorguDegeri(QStringLiteral("sehir")), QStringLiteral("34"));
    }
};

} // namespace tst_geliver_istemci

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_geliver_istemci::TstGeliverIstemci)
#include "tst_geliver_istemci.moc"
