// The invoice error record, the read model, the labels and the list query, without a network.
#include "app/ekranlar/fatura/fat_detay.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_kuyruk.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_ozet.h"
#include "app/ekranlar/fatura/fat_sonuclar.h"
#include "app/ekranlar/fatura/fat_veri.h"
#include "app/ekranlar/fatura/fat_yetki.h"
#include "app/tarvix_shared/core/api/http_hatasi.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QtTest>

using namespace tarvix;

namespace tst_fatura_kayitlar {

namespace {

// Json::parse throws on malformed text, so a typo in a literal stops the test at once. Bodies that
// may not be JSON go through jsonOku in hata() instead.
Json j(const char *metin) {
    return Json::parse(metin);
}

// Keeps everything after the first dot, so a text like "x.notFound" gives "notFound", the form the
// tur column holds. A text without a dot would give an empty name.
QString turAdi(ApiErrorKind k) {
    return apiErrorKindMetni(k).section(u'.', 1);
}

// Held as QString so the rows can stream them into the mesaj column. Rows that expect these two
// texts follow the class's own constants; the other expected texts are spelled out and must be
// changed here when the wording changes.
const QString kEtkinDegil = FatHata::kEtkinDegil;
const QString kBelirsiz = FatHata::kBelirsiz;

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row; the other slots are single cases. The class has no members, so no slot depends on
// what another left behind.
class TstFaturaKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One table: (status, body, write, f1Canli, endpoint generation) → (text, kind, belirsiz,
    // etkinDegil, yetenek). Status -1 is a transport failure: the connection lost after sending.
    void hata_data() {
        // The order of these calls fixes the order of the values streamed into each row. Qt Test
        // checks the types only when the test runs, so a new column means touching every row
        // below.
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<bool>("canli");
        // FatUc travels as an int, which needs no metatype registration, and hata() casts it back.
        QTest::addColumn<int>("uc");
        // From here on the columns are expected results; QTEST looks them up by these names.
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("etkinDegil");
        QTest::addColumn<QString>("yetenek");
        const int yeni = int(FatUc::yeni), eski = int(FatUc::eski), oturum = int(FatUc::yeniOturum);
        const QByteArray html = "<html>yok</html>";
        // Long enough that the 409 row expects the fixed text for that status in place of the
        // server's message.
        const QString uzun(301, u'x');
        // The body is not JSON, so hata() passes it on as a JSON string. The kind still follows
        // the status: etkinDegil is true while the kind stays notFound.
        QTest::newRow("404 HTML eski uç")
            << 404 << html << false << true << eski << kEtkinDegil << "notFound" << false << true << "";
        // The message alone marks the route as not enabled; the unrelated kod "x" in data does not
        // prevent it.
        QTest::newRow("404 rotaya ulaşılamıyor")
            << 404 << QByteArray(R"({"success":false,"message":"Bu rotaya ulaşılamıyor","data":{"kod":"x"}})")
            << false << true << eski << kEtkinDegil << "notFound" << false << true << "";
        // Here the kod decides, since the message is empty. A 403 can therefore also mean "not
        // enabled" while its kind remains forbidden.
        QTest::newRow("403 tanimsiz_yol eski")
            << 403 << QByteArray(R"({"success":false,"message":"","data":{"kod":"tanimsiz_yol"}})") << false
            << true << eski << kEtkinDegil << "forbidden" << false << true << "";
        // With canli false, a 422 from the new endpoint without kod or field errors is read as
        // "not enabled", and the server's "Olmadı" is not shown.
        QTest::newRow("422 kodsuz yeni, canlı değil")
            << 422 << QByteArray(R"({"success":false,"message":"Olmadı"})") << false << false << yeni
            << kEtkinDegil << "validation" << false << true << "";
        // With canli true, a 422 without kod is an ordinary validation error. Its empty message
        // brings in the fixed text.
        QTest::newRow("422 kodsuz yeni, canlı") << 422 << QByteArray(R"({"success":false,"message":""})")
                                                << false << true << yeni << "Girilen bilgileri kontrol edin."
                                                << "validation" << false << false << "";
        // canli is false here too, but the errors object shows that the endpoint did validate the
        // input, so the answer counts as a real 422 and keeps the server's text.
        QTest::newRow("422 alan hataları")
            << 422 << QByteArray(R"({"success":false,"message":"Eksik","errors":{"vkn":["Geçersiz"]}})")
            << true << false << yeni << "Eksik"
            << "validation" << false << false << "";
        // For the yeniOturum generation a 403 without kod stays a plain refusal even with canli
        // false, so the user sees the server's message and not the "not enabled" text.
        QTest::newRow("403 oturum ucu kodsuz")
            << 403 << QByteArray(R"({"success":false,"message":"Bu işlem için yetkiniz yok."})") << false
            << false << oturum << "Bu işlem için yetkiniz yok."
            << "forbidden" << false << false << "";
        // A right named in data.yetenek replaces the server's general sentence with one that names
        // the missing right, and the raw code stays readable through yetenek().
        QTest::newRow("403 silme yetkisi")
            << 403
            << QByteArray(
                   R"({"success":false,"message":"Bu işlem için yetkiniz yok.","data":{"yetenek":"invoices.delete"}})")
            << true << true << yeni << "Fatura silme yetkiniz yok (Faturalar › Sil)."
            << "forbidden" << false << false << "invoices.delete";
        // This row and the next share one body and differ only in yazma. For a write the outcome
        // is unknown, so kBelirsiz replaces the server's text.
        QTest::newRow("502 entegrator_hatasi yazma")
            << 502
            << QByteArray(
                   R"({"success":false,"message":"TYE yanıt vermedi","data":{"kod":"entegrator_hatasi"}})")
            << true << true << yeni << kBelirsiz << "server" << true << false << "";
        // A read changes nothing, so there is no doubt to report and the server's message is shown
        // as it came.
        QTest::newRow("502 entegrator_hatasi okuma")
            << 502
            << QByteArray(
                   R"({"success":false,"message":"TYE yanıt vermedi","data":{"kod":"entegrator_hatasi"}})")
            << false << true << yeni << "TYE yanıt vermedi"
            << "server" << false << false << "";
        // The message is 181 letters long, joined from parts because a raw string cannot repeat a
        // letter. At this length the fixed text for the kod takes over.
        QTest::newRow("502 entegrator_hatasi uzun")
            << 502
            << QByteArray(R"({"success":false,"message":")") + QByteArray(181, 'y') +
                   QByteArray(R"(","data":{"kod":"entegrator_hatasi"}})")
            << false << true << yeni << "Entegratör bir hata döndürdü. Biraz sonra yeniden deneyin."
            << "server" << false << false << "";
        // 424 has a fallback text of its own although its kind is unknown, so the text cannot be
        // derived from the kind alone.
        QTest::newRow("424 kodsuz") << 424 << QByteArray(R"({"success":false,"message":""})") << false << true
                                    << yeni << "E-Fatura entegrasyonu kullanılamıyor."
                                    << "unknown" << false << false << "";
        // A write answered with 500 is not belirsiz, unlike the 502 row above and the 503 row
        // below. The database text is replaced by the general server message.
        QTest::newRow("500 SQLSTATE yazma")
            << 500 << QByteArray(R"({"success":false,"message":"SQLSTATE[23000]"})") << true << true << yeni
            << "Sunucu geçici olarak yanıt veremiyor. Lütfen tekrar deneyin."
            << "server" << false << false << "";
        // For a write, the uncertain outcome matters more than the server's explanation: "Bakım"
        // is dropped in favour of kBelirsiz.
        QTest::newRow("503 yazma belirsiz")
            << 503 << QByteArray(R"({"success":false,"message":"Bakım"})") << true << true << yeni
            << kBelirsiz << "server" << true << false << "";
        // The body is valid JSON but an array. A 200 counts as success only with an object, so
        // this is invalidResponse.
        QTest::newRow("200 nesne değil okuma")
            << 200 << QByteArray(R"([1,2])") << false << true << yeni << "Sunucudan geçersiz yanıt alındı."
            << "invalidResponse" << false << false << "";
        // The same rule for a write: the status says 200 but the answer cannot be read, so the
        // change may have been made and belirsiz is set.
        QTest::newRow("200 nesne değil yazma") << 200 << QByteArray(R"("tamam")") << true << true << yeni
                                               << kBelirsiz << "invalidResponse" << true << false << "";
        // A 200 with success false is an error as well. The server did answer, so nothing is
        // uncertain, and the empty message gets the general text.
        QTest::newRow("200 success false boş") << 200 << QByteArray(R"({"success":false,"message":""})")
                                               << false << true << yeni << "İşlem tamamlanamadı."
                                               << "unknown" << false << false << "";
        // Without azami in data the text falls back to 200; hataAlicilari() checks the same text
        // with azami 500.
        QTest::newRow("cok_fazla azami yok")
            << 422 << QByteArray(R"({"success":false,"data":{"kod":"cok_fazla"}})") << false << true << yeni
            << "Tek seferde en çok 200 fatura seçilebilir."
            << "validation" << false << false << "";
        // The kod is matched without regard to case. Because it is known, the 404 means a missing
        // document and not a missing endpoint.
        QTest::newRow("BELGE_YOK büyük harf")
            << 404 << QByteArray(R"({"success":false,"message":"","data":{"kod":"BELGE_YOK"}})") << false
            << true << yeni << "Bu faturanın belgesi bulunamadı."
            << "notFound" << false << false << "";
        // Mended: every server text passes the length and database check, not only 403's.
        QTest::newRow("409 uzun sunucu metni")
            << 409 << (QByteArray(R"({"success":false,"message":")") + uzun.toUtf8() + "\"}") << false << true
            << yeni << "İşlem kaydın şu anki durumuyla çakışıyor. Yenileyip tekrar deneyin."
            << "conflict" << false << false << "";
        // Same status, endpoint generation and canli as the HTML row, but the body is a JSON
        // object, so it means a missing invoice and etkinDegil stays false. The SQLSTATE text is
        // not shown.
        QTest::newRow("404 kodsuz SQLSTATE")
            << 404 << QByteArray(R"({"success":false,"message":"SQLSTATE[42S02] tablo yok"})") << false
            << true << eski << "Fatura bulunamadı."
            << "notFound" << false << false << "";
        QTest::newRow("429 SQLSTATE")
            << 429 << QByteArray(R"({"success":false,"message":"SQLSTATE x"})") << false << true << yeni
            << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."
            << "rateLimited" << false << false << "";
        // The request had already gone out, so a write may have been carried out; hence belirsiz.
        QTest::newRow("bağlantı gönderimden sonra koptu, yazma")
            << -1 << QByteArray() << true << true << yeni << kBelirsiz << "network" << true << false << "";
        // No connection was made, so the write cannot have reached the server. The kind is network
        // as in the row above, but belirsiz is false and the user can simply try again.
        QTest::newRow("bağlantı kurulamadı, yazma")
            << -2 << QByteArray() << true << true << yeni
            << "Sunucuya bağlanılamadı. İnternet bağlantınızı kontrol edin."
            << "network" << false << false << "";
        // A timeout has its own kind, apart from network. As this is a read, the missing answer
        // leaves nothing uncertain.
        QTest::newRow("alım zaman aşımı, okuma")
            << -3 << QByteArray() << false << true << yeni << "Sunucu yanıt vermedi. Lütfen tekrar deneyin."
            << "timeout" << false << false << "";
    }
    void hata() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        QFETCH(bool, canli);
        QFETCH(int, uc);
        // Only a starting value, since h has to outlive the two branches; both of them overwrite
        // it.
        FatHata h(QString(), std::nullopt, ApiErrorKind::unknown);
        if (durum < 0) {
            // Negative statuses stand for transport failures: -1 is yanitsizKoptu, -2 is
            // baglantiHatasi and any other negative value is alimZamanAsimi. A row for another
            // failure needs its own branch here.
            const HttpHataTuru tur = durum == -1   ? HttpHataTuru::yanitsizKoptu
                                     : durum == -2 ? HttpHataTuru::baglantiHatasi
                                                   : HttpHataTuru::alimZamanAsimi;
            h = FatHata::aktarimdan(HttpHatasi(tur), canli, FatUc(uc), yazma);
        } else {
            // When the body does not parse, the raw text is wrapped as a JSON string, so
            // yanittan() gets a value that is not an object. "<html>yok</html>" takes this path;
            // "[1,2]" parses and is passed on as an array.
            const Json g = jsonOku(govde.toStdString());
            h = FatHata::yanittan(durum, g.is_discarded() ? Json(govde.toStdString()) : g, canli, yazma,
                                  FatUc(uc));
        }
        QTEST(h.message(), "mesaj");
        QTEST(turAdi(h.kind()), "tur");
        QTEST(h.belirsiz(), "belirsiz");
        QTEST(h.etkinDegil(), "etkinDegil");
        QTEST(h.yetenek(), "yetenek");
    }

    // The calls here leave out the last two arguments of yanittan(), so yazma and the endpoint
    // generation take their defaults.
    void hataAlicilari() {
        const FatHata a = FatHata::yanittan(
            404,
            j(R"({"success":false,"data":{"kod":"format_yok","alternatifler":[{"format":"PDF"},"xml",null,{"kod":" Ubl "}]}})"),
            true);
        // Both cases arrive as 404, but a missing format must not be taken for a missing invoice,
        // so belgeYok() and bulunamadi() exclude each other here.
        QVERIFY(a.belgeYok());
        QVERIFY(!a.bulunamadi());
        // An alternative may be a plain text or an object with format or kod. The names are
        // trimmed and lowercased, so " Ubl " gives "ubl", and the null entry is skipped.
        QCOMPARE(a.alternatifler(), (QStringList{"pdf", "xml", "ubl"}));
        const FatHata e = FatHata::yanittan(
            422,
            j(R"({"success":false,"data":{"kod":"cok_buyuk","eksik_idler":[3,"4",0,-1]},"errors":{"a":[" x "],"b":[],"c":"y"}})"),
            true);
        // The text "4" counts as an id; 0 and -1 are dropped because ids start at 1.
        QCOMPARE(e.eksikIdler(), (QList<qint64>{3, 4}));
        // A field's errors may be a list or a single text. " x " is trimmed, and b gives no entry
        // because its list is empty.
        QCOMPARE(e.hatalar(), (QList<std::pair<QString, QString>>{{"a", "x"}, {"c", "y"}}));
        // An exception of a foreign type gets a fixed text; its own what() text "x" never reaches
        // the user.
        QCOMPARE(FatHata::den(std::runtime_error("x")).message(),
                 QStringLiteral("Sunucudan beklenmeyen bir yanıt alındı."));
        QCOMPARE(FatHata::kodMetni(QStringLiteral("cok_fazla"), j(R"({"azami":500})")),
                 std::optional<QString>(QStringLiteral("Tek seferde en çok 500 fatura seçilebilir.")));
    }

    // The two shapes the server has sent for one invoice read as the same row.
    void satirIkiBicim() {
        // The older shape: flat English keys, with some numbers sent as text.
        const FatSatir eski = FatSatir::json(j(R"({"id":"7","direction":"OUTGOING","invoice_number":"A1",
            "issue_date":"2025-01-02","currency_code":"tl","status_code":"305","invoice_type":"SATIS",
            "scenario":"TEMELFATURA","total_amount":118,"payable_amount":null,"source":"manual","invoice_uuid":"u1",
            "envelope_id":"z1","created_at":"c","updated_at":"g","tax_excluded_amount":100,"tax_amount":"18",
            "notes":"n","karsi_taraf":"Deniz A.Ş.","karsi_vkn":"123"})"));
        // The newer shape: Turkish keys, with the status and the counterparty as nested objects.
        // The values are the same invoice as above, so any difference after reading comes from the
        // reader.
        FatSatir yeni = FatSatir::json(j(R"({"id":7,"yon":"giden","fatura_no":"A1","tarih":"2025-01-02",
            "para_birimi":"TRY","durum":{"kod":"305"},"tip":"SATIS","senaryo":"TEMELFATURA","toplam":118,
            "odenecek":118,"kaynak":"MANUAL","uuid":"u1","zarf":"z1","olusturma":"c","guncelleme":"g","matrah":100,
            "kdv":18,"notlar":"n","alici":{"unvan":"Deniz A.Ş.","vkn":"123"}})"));
        QVERIFY(yeni.yeniBicim);
        QVERIFY(!eski.yeniBicim);
        // The direction is giden, so the counterparty is taken from alici.
        QCOMPARE(yeni.karsiTaraf, QStringLiteral("Deniz A.Ş."));
        // Two fields differ by design: the shape flag, and alici, which only the newer shape
        // carries as an object. They are levelled so that the comparison covers every other field,
        // such as "7" against 7, "tl" against "TRY" and OUTGOING against giden.
        yeni.yeniBicim = false;
        yeni.alici = eski.alici;
        QCOMPARE(eski, yeni);
        // Neither shape sends a gecersiz key; the flag and its reason come from status code 305.
        QVERIFY(eski.gecersiz);
        QCOMPARE(eski.gecersizNeden, std::optional<QString>(QStringLiteral("iptal")));
        QVERIFY(eski.manuel());
        // payable_amount is null, so the amount due falls back to total_amount, 118.
        QCOMPARE(eski.odenecek, 118.0);
    }

    void satirKenarlari_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("gecersiz");
        QTest::addColumn<QString>("neden");
        QTest::addColumn<QString>("karsi");
        QTest::addColumn<QString>("para");
        // A text column, because matrah is optional and a missing value must stay distinct from 0.
        QTest::addColumn<QString>("matrah"); // "-" for none
        // The code 200 alone would not make the row invalid, as the rejected reply does here.
        QTest::newRow("red yanıtı") << QByteArray(R"({"id":1,"durum":{"kod":"200","yanit":"rejected"}})")
                                    << true << "red"
                                    << ""
                                    << "TRY"
                                    << "-";
        // An explicit false from the server beats the code 305, which would otherwise mark the row
        // as cancelled.
        QTest::newRow("gecersiz false")
            << QByteArray(R"({"id":1,"status_code":"305","gecersiz":false})") << false << ""
            << ""
            << "TRY"
            << "-";
        // "evet" is read as true. The reason "x" is not a known one, so it becomes "iptal".
        QTest::newRow("gecersiz evet")
            << QByteArray(R"({"id":1,"status_code":"200","gecersiz":"evet","gecersiz_neden":"x"})") << true
            << "iptal"
            << ""
            << "TRY"
            << "-";
        // No direction is given, and the counterparty comes from gonderen. The text "0" is a real
        // amount, so matrah is 0 and not empty.
        QTest::newRow("gelen gönderenden")
            << QByteArray(R"({"id":1,"gonderen":{"unvan":"Ege Ltd"},"para_birimi":"usd","matrah":"0"})")
            << false << ""
            << "Ege Ltd"
            << "USD"
            << "0";
        // A blank text is no number, so matrah stays empty. The missing currency becomes TRY, as
        // in the rows above.
        QTest::newRow("boş matrah") << QByteArray(R"({"id":1,"matrah":" "})") << false << ""
                                    << ""
                                    << "TRY"
                                    << "-";
    }
    void satirKenarlari() {
        QFETCH(QByteArray, json);
        const FatSatir s = FatSatir::json(j(json.constData()));
        QTEST(s.gecersiz, "gecersiz");
        // An empty text in the table stands for "no reason", so this check cannot tell a missing
        // reason from an empty one.
        QTEST(s.gecersizNeden.value_or(QString()), "neden");
        QTEST(s.karsiTaraf, "karsi");
        QTEST(s.paraBirimi, "para");
        QTEST(s.matrah ? QString::number(*s.matrah) : QStringLiteral("-"), "matrah");
    }

    void sayfa() {
        // Only ids 1 and "17" survive; "0" and the entry without an id are dropped. With no toplam
        // sent, the total is the number of rows kept, 2, which makes one page of 50.
        const FatSayfa a = FatSayfa::json(j(R"({"items":[{"id":1},{"id":"0"},{"x":1},{"id":"17"}]})"), 50);
        QCOMPARE(a.satirlar.size(), 2);
        QCOMPARE(a.satirlar[1].id, 17);
        QCOMPARE(a.toplam, 2);
        QCOMPARE(a.sayfaSayisi, 1);
        // A page count of 0 is not accepted, so it is worked out: 101 rows at 50 a page give 3.
        // Page 0 becomes 1, and counters are found both at the top level and inside durum.
        const FatSayfa b = FatSayfa::json(
            j(R"({"toplam":101,"sayfa_sayisi":0,"sayaclar":{"gelen":5,"durum":{"gecersiz":"2"}},"sayfa":0})"),
            50);
        QCOMPARE(b.sayfaSayisi, 3);
        QVERIFY(b.sayfaSayisiVar);
        QCOMPARE(b.sayac("gelen"), 5);
        QCOMPARE(b.sayac("gecersiz"), 2);
        QCOMPARE(b.sayfa, 1);
        // The page size in the answer beats the one passed in: 101 rows at 25 a page make 5 pages,
        // not 3.
        QCOMPARE(FatSayfa::json(j(R"({"toplam":101,"sayfa_boyutu":25})"), 50).sayfaSayisi, 5);
        // A total at the 64-bit limit, with a page size of one and of two: no overflow.
        QCOMPARE(FatSayfa::json(j(R"({"toplam":9223372036854775807,"sayfa_boyutu":1})"), 50).sayfaSayisi,
                 std::numeric_limits<qint64>::max());
        // The limit is odd, so half of it rounds down and the last row needs one more page.
        // Rounding up by first adding the page size less one would overflow here.
        QCOMPARE(FatSayfa::json(j(R"({"toplam":9223372036854775807,"sayfa_boyutu":2})"), 50).sayfaSayisi,
                 std::numeric_limits<qint64>::max() / 2 + 1);
        // A negative total still gives one page.
        QCOMPARE(FatSayfa::json(j(R"({"toplam":-9223372036854775807,"sayfa_boyutu":3})"), 50).sayfaSayisi, 1);
        // The counters must be an object; an array counts as not sent.
        QVERIFY(!FatSayfa::json(j(R"({"sayaclar":[1]})"), 50).sayaclarVar);
        // The Turkish key wins when it has a value, so duzenle "hayir" beats update true. A null
        // counts as no value, so goruntule is taken from view.
        const FatIzinler i =
            FatIzinler::json(j(R"({"view":true,"goruntule":null,"duzenle":"hayir","update":true})"));
        QCOMPARE(i.goruntule, std::optional<bool>(true));
        QCOMPARE(i.duzenle, std::optional<bool>(false));
        QVERIFY(FatIzinler::json(Json::object()).bos());
        // "tl" is read as lira and "usd" in any case. The amounts print in the Turkish style, with
        // a decimal comma and two places.
        const auto para = fatParaOku(j(R"({"tl":10,"EUR":2,"usd":3})"));
        QCOMPARE(fatParaMetni(para), QStringLiteral("10,00 ₺ · 2,00 € · 3,00 $"));
        // The cut counts letters, not UTF-8 bytes. Each of these letters takes two bytes, so a
        // byte cut at 3 would split the second one.
        QCOMPARE(fatKirp(QStringLiteral("şğüçö"), 3), QStringLiteral("şğü"));
        QCOMPARE(fatKodEtiketOku(j(R"({"A":"Alfa"})"), {}), (QList<FatKodEtiket>{{"A", "Alfa"}}));
        const QList<FatKodEtiket> yedek{{"Y", "Yedek"}};
        // The blank code and the entry without a code are both dropped. As nothing is left, the
        // fallback list is returned and not an empty one.
        QCOMPARE(fatKodEtiketOku(j(R"([" ",{"ad":"x"}])"), yedek), yedek);
    }

    void etiketler_data() {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("ton");
        // The manual code beats the reply: REJECTED does not change the label or the tone.
        QTest::newRow("manuel red") << "MANUEL"
                                    << "REJECTED"
                                    << "Manuel Yüklenen"
                                    << "muted";
        // For an ordinary code such as 200 the reply decides both label and tone.
        QTest::newRow("yanıt kazanır") << "200"
                                       << "rejected"
                                       << "Reddedildi"
                                       << "err";
        QTest::newRow("iptal küçük") << " iptal "
                                     << ""
                                     << "İptal Edildi"
                                     << "err";
        QTest::newRow("HB") << "1000"
                            << ""
                            << "HB: 1000"
                            << "info";
        // An unknown code is shown as it is, in a neutral tone, so a new server code stays
        // visible.
        QTest::newRow("bilinmeyen") << "abc"
                                    << ""
                                    << "Durum: abc"
                                    << "muted";
        // With no code, an unknown reply adds nothing and the label is a dash.
        QTest::newRow("boş") << ""
                             << "XYZ"
                             << "—"
                             << "muted";
        QTest::newRow("otomatik kabul") << "50"
                                        << "auto_approved"
                                        << "Otomatik kabul edildi"
                                        << "ok";
    }
    void etiketler() {
        QFETCH(QString, kod);
        QFETCH(QString, yanit);
        const FatDurumBilgisi b = fatDurumCoz(kod, yanit);
        QTEST(b.etiket, "etiket");
        QTEST(b.ton, "ton");
    }

    // Texts made from codes come from a table and keep their Turkish letters.
    void kodMetinleri_data() {
        // tur selects which label function kodMetinleri() calls for the row.
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("metin");
        QTest::newRow("kuyruk: gönderim hatası") << "olay"
                                                 << "gonderim_hatasi"
                                                 << "Gönderim hatası";
        QTest::newRow("kuyruk: kuyruğa alındı") << "olay"
                                                << "kuyruga_alindi"
                                                << "Kuyruğa alındı";
        QTest::newRow("kuyruk: taslağa çevrildi") << "olay"
                                                  << "taslaga_cevrildi"
                                                  << "Taslağa çevrildi";
        // An unknown event is made readable from its code: the underscore becomes a space and the
        // first letter a capital. Turkish letters cannot be recovered this way, so events such as
        // "kuyruga_alindi" need their own entry.
        QTest::newRow("kuyruk: bilinmeyen, okunur") << "olay"
                                                    << "yeni_olay"
                                                    << "Yeni olay";
        QTest::newRow("irsaliye: 1300") << "irsaliye"
                                        << "1300"
                                        << "Başarıyla tamamlandı";
        // An unknown code keeps its number in the label, so it can still be looked up.
        QTest::newRow("irsaliye: bilinmeyen GİB kodu") << "irsaliye"
                                                       << "1163"
                                                       << "GİB kodu 1163";
        QTest::newRow("irsaliye: fatura kodu") << "irsaliye"
                                               << "105"
                                               << "Reddedildi";
        QTest::newRow("senaryo") << "kod"
                                 << "TEMELIRSALIYE"
                                 << "Temel İrsaliye";
        QTest::newRow("tip") << "kod"
                             << " sevk "
                             << "Sevk";
        QTest::newRow("yanıt") << "kod"
                               << "KABUL"
                               << "Kabul";
    }
    void kodMetinleri() {
        QFETCH(QString, tur);
        QFETCH(QString, kod);
        // Any tur other than the first two lands in the last branch, so a mistyped value would
        // test the wrong function. The first argument of fatIrsaliyeDurumu is left empty so that
        // the code alone decides.
        if (tur == u"olay")
            QTEST(fatKuyrukOlayEtiketi(kod), "metin");
        else if (tur == u"irsaliye")
            QTEST(fatIrsaliyeDurumu({}, kod).etiket, "metin");
        else
            QTEST(fatIrsaliyeKodEtiketi(kod), "metin");
    }

    void digerEtiketler() {
        // 100 gives a reason without any reply text, while 405 on the next line gives none.
        QCOMPARE(fatGecersizNeden("100", ""), std::optional<QString>("red"));
        QCOMPARE(fatGecersizNeden("405", ""), std::nullopt);
        QCOMPARE(fatTipEtiketi("satis"), QStringLiteral("Satış"));
        // An unknown type is shown in capitals; a blank one becomes a dash.
        QCOMPARE(fatTipEtiketi("xyz"), QStringLiteral("XYZ"));
        QCOMPARE(fatTipEtiketi(" "), QStringLiteral("—"));
        // An empty approval state counts as waiting, in both label and tone.
        QCOMPARE(fatOnayEtiketi(""), QStringLiteral("Onay Bekliyor"));
        QCOMPARE(fatOnayTonu(""), QStringLiteral("warn"));
        QVERIFY(fatAkisAktif(" pending_owner "));
        QVERIFY(!fatAkisAktif("APPROVED"));
        QCOMPARE(fatStokTipAdi("Sarf"), QStringLiteral("Sarf"));
        // "Sarf" has no colour of its own and shares the one used for unknown types.
        QCOMPARE(fatStokTipRenk("Sarf"), fatStokTipRenk("bilinmeyen"));
        QCOMPARE(fatKuyrukSuzgec(" Hata "), QStringLiteral("hata"));
        // A queue state may belong to a wider filter: "isleniyor" is folded into "acik", while
        // "hata" stays itself.
        QCOMPARE(fatKuyrukSuzgec("isleniyor"), QStringLiteral("acik"));
    }

    void detay() {
        // Here gecersiz is an object with its own reason. Code 305 alone would give "iptal", but
        // the "red" in the block wins.
        const FatDetay a =
            FatDetay::json(j(R"({"id":5,"status_code":"305","gecersiz":{"deger":true,"neden":"red"},
            "belgeler":{"pdf":{"var":true,"kaynak":"disk"}},"cari":{"bagli":{"id":0}},"tutarlar":{},
            "total_amount":"118","payable_amount":118,"tax_amount":18,"tax_excluded_amount":100,"currency_code":"eur"})"));
        QVERIFY(a.gecersiz);
        QCOMPARE(a.gecersizNeden, std::optional<QString>("red"));
        QVERIFY(a.belgeler.pdfDiskte());
        // The csv format is offered although the block lists only pdf; the empty block of the
        // second invoice below offers none.
        QCOMPARE(a.belgeler.bicimler(), (QStringList{"pdf", "csv"}));
        // A cari block that does not mention yonetebilir leaves it true. A linked record with id 0
        // counts as no link.
        QVERIFY(a.cari.yonetebilir);
        QVERIFY(!a.cari.bagli);
        // The tutarlar block is empty, so the amounts come from the flat keys, where "118" is sent
        // as text. A discount that was not sent stays empty and does not become 0.
        QCOMPARE(a.tutarlar.toplam, 118.0);
        QCOMPARE(a.tutarlar.paraBirimi, QStringLiteral("EUR"));
        QVERIFY(!a.tutarlar.iskontoToplam);
        QVERIFY(a.yeniBicim);
        // An incoming invoice: the counterparty is the sender, so karsi_vkn goes to gonderen and
        // the receiver's number stays empty.
        const FatDetay b =
            FatDetay::json(j(R"({"direction":"incoming","status_code":"105","sender_title":"Ege",
            "receiver_title":"Biz","karsi_vkn":"111","belgeler":{}})"));
        QCOMPARE(b.gecersizNeden, std::optional<QString>("red"));
        QCOMPARE(b.gonderen, (FatKisi{"Ege", "111"}));
        QCOMPARE(b.alici, (FatKisi{"Biz", ""}));
        QCOMPARE(b.karsiVkn, QStringLiteral("111"));
        QVERIFY(!b.belgeler.csv);
        // A deger of false beats code 305, as the plain false does for a list row.
        QVERIFY(!FatDetay::json(j(R"({"status_code":"305","gecersiz":{"deger":false}})")).gecersiz);
        QCOMPARE(FatBelgeler::json(j(R"({"csv":{"var":false}})")).csv, false);
        // A csv entry without var counts as available; only an explicit false turns it off.
        QCOMPARE(FatBelgeler::json(j(R"({"csv":{}})")).csv, true);
    }

    void secenekler() {
        // The zip limit 0 is refused and its default 200 is used, "250" is read as a number, and
        // the limit not sent stays at 5000.
        const FatSecenekler s = FatSecenekler::json(j(R"({"limitler":{"zip":0,"toplu_sil":"250"},
            "onay_durumlari":["approved","pending","approved","waiting"],"durumlar":[],
            "web":{"gelen":"/x","giden":"y"}})"));
        QCOMPARE(s.limitler, (FatLimitler{200, 250, 5000}));
        // States are put in capitals, the repeated "approved" is kept once and the unknown
        // "waiting" is dropped.
        QCOMPARE(s.onayDurumlari, (QStringList{"APPROVED", "PENDING"}));
        // An empty list from the server leaves the built-in 13 states, so the filter never ends up
        // without choices.
        QCOMPARE(s.durumlar.size(), 13);
        QCOMPARE(s.webYolu("gelen", "/faturalar/gelen"), QStringLiteral("/x"));
        // Only a path that starts with a slash is taken, so "y" gives way to the caller's default,
        // as does a key that was not sent.
        QCOMPARE(s.webYolu("giden", "/faturalar/giden"), QStringLiteral("/faturalar/giden"));
        QCOMPARE(s.webYolu("yok", "/faturalar"), QStringLiteral("/faturalar"));
        // No known state is left after filtering, so the three defaults return.
        QCOMPARE(FatSecenekler::json(j(R"({"onay_durumlari":["x"]})")).onayDurumlari.size(), 3);
        // Only lines that begin with the mark count, leading spaces allowed and kept; a mark in
        // the middle of a line does not. The carriage return is removed, so Windows line ends do
        // not show up in the result.
        QCOMPARE(fatIptalSatirlari(QStringLiteral("a\r\n  [İptal] bir\r\nx [İptal] orta\n[İptal] iki")),
                 (QStringList{"  [İptal] bir", "[İptal] iki"}));
    }

    void ozetVeKontor() {
        // A null tutar falls back to total_amount, 12.5, but a tutar of 0 is a value and beats the
        // 9 beside it. The bare 5 is not an object and is skipped, so two entries remain.
        const FatOzet o = FatOzet::json(j(R"({"gelen_toplam":4,"son_giden":[{"tutar":null,"total_amount":12.5,
            "para_birimi":"TL"},{"tutar":0,"total_amount":9},5]})"));
        QVERIFY(!o.paraVar);
        QCOMPARE(o.gelenToplam, 4);
        QVERIFY(o.gelenAy.isEmpty());
        QCOMPARE(o.sonGiden.size(), 2);
        QCOMPARE(o.sonGiden[0].tutar, 12.5);
        QCOMPARE(o.sonGiden[0].paraBirimi, QStringLiteral("TRY"));
        QCOMPARE(o.sonGiden[1].tutar, 0.0);
        // A blank balance means unknown, not zero. An empty label falls back to the name in
        // entegrator.
        const FatKontor k =
            FatKontor::json(j(R"({"kalan":" ","etiket":"","entegrator":"TYE","onbellek":"evet"})"));
        QVERIFY(!k.kalan);
        QCOMPARE(k.etiket, QStringLiteral("TYE"));
        QVERIFY(k.onbellek);
    }

    void sonuclar() {
        // Counts that were not sent are 0; the linked payment count lands in the third field.
        const FatSilSonucu s = FatSilSonucu::json(j(R"({"silindi":3,"atlanan":{"bagli_odeme":1}})"));
        QCOMPARE(s, (FatSilSonucu{3, 0, 1, 0}));
        // The answer has no url, so it is built from taslak_id. An id of 0 means no draft, and the
        // url stays empty.
        QCOMPARE(FatKuyrukIslemSonucu::json(j(R"({"taslak_id":42})")).url,
                 QStringLiteral("/faturalar/olustur?taslak=42"));
        QCOMPARE(FatKuyrukIslemSonucu::json(j(R"({"taslak_id":0})")).url, QString());
        // A page size of 0 becomes 50, and an empty yanit object counts as no reply.
        const FatIrsaliyeSayfasi i =
            FatIrsaliyeSayfasi::json(j(R"({"sayfa_boyutu":0,"items":[{"id":1,"yanit":{}}]})"));
        QCOMPARE(i.sayfaBoyutu, 50);
        QVERIFY(!i.irsaliyeler[0].yanit);
        // The name is percent-decoded first and cleaned afterwards. The other order would miss the
        // colon, which only appears once %3A is decoded.
        QCOMPARE(dosyaAdiOku(QStringLiteral("attachment; filename*=UTF-8''Fatura%20A%3A1.pdf")),
                 QStringLiteral("Fatura A_1.pdf"));
        QCOMPARE(dosyaAdiOku(QStringLiteral("attachment; filename=\"a/b.xml\"")), QStringLiteral("a_b.xml"));
        // %ZZ is no valid escape and stays as written, while the colon is still replaced.
        QCOMPARE(dosyaAdiOku(QStringLiteral("attachment; filename*=UTF-8''a%ZZ:b")),
                 QStringLiteral("a%ZZ_b"));
        // Page 0 becomes 1, a missing limit becomes 50, and the record with id 0 is dropped.
        const FatKuyrukSayfa k = FatKuyrukSayfa::json(j(R"({"sayfa":0,"kayitlar":[{"id":0},{"id":2,
            "durum":"BEKLIYOR","belge_tipi":"earchive","gonderilmis_olabilir":true,"e_fatura_id":0,
            "eylemler":{"iptal":1,"dene":true,"gonder":"evet","taslak":"1"}}],"sayac":{"bekliyor":2,"kontrol":1}})"));
        QCOMPARE(k.sayfa, 1);
        QCOMPARE(k.limit, 50);
        QCOMPARE(k.kayitlar.size(), 1);
        QCOMPARE(k.kayitlar[0].durum, QStringLiteral("bekliyor"));
        QCOMPARE(k.kayitlar[0].belgeTipi, QStringLiteral("e-Arşiv"));
        QVERIFY(k.kayitlar[0].tyeUyarisi());
        QVERIFY(!k.kayitlar[0].eFaturaId);
        // The list has a fixed order of its own, not the order in the JSON, where iptal comes
        // first. 1, true, "evet" and "1" all count as allowed.
        QCOMPARE(k.kayitlar[0].eylemler.liste(), (QStringList{"dene", "gonder", "taslak", "iptal"}));
        // acik was not sent, so it is added up from bekliyor 2 and kontrol 1.
        QCOMPARE(k.sayac.acik, 3);
    }

    // Rights: refused beats the block, the block beats the owner, the owner beats the user's own.
    void yetki() {
        // The block refuses only deletion, and that holds even for the owner; editing is still
        // granted through ownership.
        MobileUser sahip;
        sahip.isOwner = true;
        sahip.granular = true;
        FatIzinler blok;
        blok.sil = false;
        const FatYetki s = FatYetki::hesapla(blok, &sahip, {});
        QVERIFY(!s.sil);
        QVERIFY(s.duzenle);
        QVERIFY(s.yonetici);
        // The clerk holds invoices.update and the block allows editing, yet the refused list
        // passed as the third argument takes it away. sahip in the block gives yonetici but does
        // not bring deletion with it.
        MobileUser katip;
        katip.granular = true;
        katip.permissions = {"invoices.view", "invoices.update"};
        FatIzinler sahipBlok;
        sahipBlok.sahip = true;
        sahipBlok.duzenle = true;
        const FatYetki k = FatYetki::hesapla(sahipBlok, &katip, {"invoices.update"});
        QVERIFY(k.yonetici);
        QVERIFY(!k.duzenle);
        QVERIFY(k.goruntule);
        QVERIFY(!k.sil);
        FatIzinler baska = sahipBlok;
        baska.duzenle = false;
        // A false in the block and an entry in the refused list come to the same rights.
        QCOMPARE(FatYetki::hesapla(baska, &katip, {"invoices.update"}), k);
        // Without a user and without a block no right is granted beyond the default state.
        QCOMPARE(FatYetki::hesapla(FatIzinler(), nullptr, {}), FatYetki());
    }

    void listeSorgusu() {
        const QHash<QString, QString> s{{"status", "iptal"}, {"cari_id", "5"}};
        const FatListeSorgusu q = FatListeSorgusu::rotadan(QStringLiteral("gelen"), s);
        QCOMPARE(q.yon, QStringLiteral("gelen"));
        QCOMPARE(q.durum, QStringLiteral("IPTAL"));
        QCOMPARE(q.cariId, 5);
        // A status or cari_id filter without a period searches all periods; otherwise matches
        // outside the current month would be hidden.
        QCOMPARE(q.donem, QStringLiteral("tumu"));
        QVERIFY(q.faturaBas.isEmpty() && q.faturaBit.isEmpty());
        // The arguments are the page, the limit and whether to ask for counters and the total.
        // Unset filters are left out of the request, which the comparison with the whole object
        // checks.
        const Json sorgu = q.sorgu(1, 200, true, true);
        QCOMPARE(
            sorgu,
            j(R"({"yon":"gelen","durum":"IPTAL","cari_id":5,"sayfa":1,"limit":200,"sayac":1,"toplam":1})"));
        // all_months=1 is written because the period is tumu, so the route says so explicitly.
        const QString rota = q.rotaya();
        QCOMPARE(rota, QStringLiteral("/faturalar/gelen?cari_id=5&status=IPTAL&all_months=1"));
        const QUrl url(rota);
        QHash<QString, QString> geri;
        for (const auto &[k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
            geri.insert(k, v);
        // Going to a route and back must lose nothing. Section 2 of "/faturalar/gelen" is "gelen",
        // since the text before the first slash is section 0.
        QCOMPARE(FatListeSorgusu::rotadan(url.path().section(u'/', 2), geri), q);
        const FatListeSorgusu bos = FatListeSorgusu::rotadan(QStringLiteral("gelen"), {});
        QCOMPARE(bos.rotaya(), QStringLiteral("/faturalar/gelen"));
        QVERIFY(!bos.filtreVar());
        // The default period is the month of the given day, and 2024 is a leap year, so it ends on
        // the 29th. Passing the day in keeps the test independent of the clock.
        QCOMPARE(bos.faturaAraligi(QDate(2024, 2, 10)),
                 (std::pair<QString, QString>{"2024-02-01", "2024-02-29"}));
        FatListeSorgusu gecen = bos;
        gecen.donem = QStringLiteral("gecen_ay");
        // The month before January lies in the previous year.
        QCOMPARE(gecen.faturaAraligi(QDate(2025, 1, 5)),
                 (std::pair<QString, QString>{"2024-12-01", "2024-12-31"}));
        // The tip filter is kept for the sales view only; for gelen it is dropped.
        QCOMPARE(FatListeSorgusu::rotadan("SATIS", {{"tip", "EFATURA"}}).tipCipi, QStringLiteral("efatura"));
        QCOMPARE(FatListeSorgusu::rotadan("gelen", {{"tip", "EFATURA"}}).tipCipi, QString());
        // A status with an unusual form still opens the period to tumu.
        QCOMPARE(FatListeSorgusu::rotadan("gelen", {{"status", "a-b"}}).donem, QStringLiteral("tumu"));
        // Values that do not hold leave the default period: a malformed date, ozel without dates,
        // and all_months with "true" in place of 1.
        QCOMPARE(FatListeSorgusu::rotadan("gelen", {{"start_date", "2024-1-01"}}).donem,
                 QStringLiteral("bu_ay"));
        QCOMPARE(FatListeSorgusu::rotadan("gelen", {{"donem", "ozel"}}).donem, QStringLiteral("bu_ay"));
        QCOMPARE(FatListeSorgusu::rotadan("gelen", {{"all_months", "true"}}).donem, QStringLiteral("bu_ay"));
        // Sort names are matched exactly, so capitals fall back to the default order.
        QCOMPARE(FatListeSorgusu::rotadan("gelen", {{"siralama", "TUTAR_ARTAN"}}).siralama,
                 QStringLiteral("olusturma_azalan"));
        FatListeSorgusu uzun = bos;
        uzun.q = QString(300, u'ş');
        // The search text is cut to 200 letters, not bytes; 300 times "ş" would be 600 bytes in
        // UTF-8.
        QCOMPARE(QString::fromStdString(uzun.sorgu(1, 0, false, false)["q"].get<std::string>()).size(), 200);
        // The limit is kept between 1 and 200: 0 becomes 1 and 500 becomes 200.
        QCOMPARE(uzun.sorgu(1, 0, false, false)["limit"], Json(1));
        QCOMPARE(uzun.sorgu(1, 500, false, false)["limit"], Json(200));
        // kopya() changes only the fields named. Dates live only with the period ozel, so moving
        // to tumu clears them, and setting a date without ozel has no effect.
        FatListeSorgusu ozel =
            bos.kopya({.donem = QStringLiteral("ozel"), .faturaBas = QStringLiteral("2024-01-01")});
        QCOMPARE(ozel.faturaBas, QStringLiteral("2024-01-01"));
        QVERIFY(ozel.kopya({.donem = QStringLiteral("tumu")}).faturaBas.isEmpty());
        QVERIFY(bos.kopya({.faturaBas = QStringLiteral("2024-01-01")}).faturaBas.isEmpty());
        FatListeSorgusu sirali = bos;
        sirali.siralama = QStringLiteral("tutar_artan");
        // The sort order counts for equality, so a change of order is seen as a new query, but it
        // is not a filter.
        QVERIFY(!(sirali == bos));
        QVERIFY(!sirali.filtreVar());
    }
};

} // namespace tst_fatura_kayitlar

#include "tests/destek/test_kaydi.h"
// This stands outside the namespace, so the class needs its full name. The .moc file below is
// required because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(tst_fatura_kayitlar::TstFaturaKayitlar)
#include "tst_fatura_kayitlar.moc"
