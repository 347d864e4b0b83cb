// The quote module's records without a server: the error table, the lenient readers, the status
// table, the document, lines, totals and line-write answers, the rights and the client keys.
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/ekranlar/teklif/tkl_durum.h"
#include "app/ekranlar/teklif/tkl_kalem.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_sihirbaz.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tarvix;

namespace tst_teklif_kayitlar {

namespace {

// Parses strictly: malformed text throws, so a typo in a test's JSON shows up as an exception and
// not as an odd value handed to the reader.
Json j(const char *metin) {
    return Json::parse(metin);
}

} // namespace

// Each private slot is one test, and a slot ending in _data fills the rows for the slot named
// before the suffix. The class has no fields and no init or cleanup slots, so the tests share
// nothing through it and their order does not matter. Most tests give a reader JSON with aliases,
// numbers as text or wrong types and check the value that comes out.
class TstTeklifKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One table: the answer to a request → the text, kind and flags a screen acts on.
    void hataTablosu_data() {
        // A zero is turned into an empty optional before the call, which is how a row says that no
        // HTTP status arrived.
        QTest::addColumn<int>("durum"); // 0: none
        // Raw bytes and not Json, because some rows need a body that does not parse, such as an
        // HTML page.
        QTest::addColumn<QByteArray>("govde");
        // Whether the request was a write. It changes the verdict on the same answer: a 503 with
        // "bakım" keeps that text for a read but becomes kBelirsiz for a write.
        QTest::addColumn<bool>("yazma");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("tur");
        // True when nobody can tell whether the write took effect. The key register relies on
        // this: it keeps the request's key only for such an outcome.
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<bool>("kilit");
        QTest::addColumn<bool>("onayYok");
        QTest::addColumn<bool>("baglantiKapali");
        QTest::addColumn<bool>("yetkiReddi");
        // The column holds an int, and QTest checks at run time that each streamed value has its
        // column's exact type, so the enum must be converted first.
        const auto tur = [](ApiErrorKind k) {
            return int(k);
        };
        QTest::newRow("401 sunucu metni")
            << 401 << QByteArray(R"({"message":"Token süresi doldu"})") << false << "Token süresi doldu"
            << tur(ApiErrorKind::unauthorized) << false << false << false << false << false;
        // The refusal flag comes from the code in "data", not from the status: the other 403 rows
        // have no such code and leave yetkiReddi false.
        QTest::newRow("403 yetki_yok")
            << 403 << QByteArray(R"({"message":"Yetki yok","data":{"kod":"yetki_yok"}})") << true
            << "Yetki yok" << tur(ApiErrorKind::forbidden) << false << false << false << false << true;
        // A message that carries database error text is not shown; the fixed text for the status
        // takes its place.
        QTest::newRow("403 SQLSTATE") << 403 << QByteArray(R"({"message":"SQLSTATE[42S02] tablo"})") << false
                                      << "Bu işlem için yetkiniz yok." << tur(ApiErrorKind::forbidden)
                                      << false << false << false << false << false;
        // Length also disqualifies a message: 301 characters are too many for the screen, so the
        // 403 text is used again.
        QTest::newRow("403 301 karakter")
            << 403 << QByteArray("{\"message\":\"" + QByteArray(301, 'a') + "\"}") << false
            << "Bu işlem için yetkiniz yok." << tur(ApiErrorKind::forbidden) << false << false << false
            << false << false;
        // For a 404 the shape of the body picks the text. A body that is no JSON object means the
        // address itself is unknown (kSunucudaYok), while an object means the server answered and
        // the document is missing (kBelgeYok).
        QTest::newRow("404 html") << 404 << QByteArray("<html>yok</html>") << false
                                  << TeklifHata::kSunucudaYok << tur(ApiErrorKind::notFound) << false << false
                                  << false << false << false;
        QTest::newRow("404 nesne") << 404 << QByteArray(R"({"success":false})") << false
                                   << TeklifHata::kBelgeYok << tur(ApiErrorKind::notFound) << false << false
                                   << false << false << false;
        // The unusable message does not change that choice: the body is still an object, so the
        // text stays kBelgeYok.
        QTest::newRow("404 uzun metin") << 404 << QByteArray("{\"message\":\"" + QByteArray(400, 'b') + "\"}")
                                        << false << TeklifHata::kBelgeYok << tur(ApiErrorKind::notFound)
                                        << false << false << false << false << false;
        // The lock is read leniently, so the text "1" counts as set.
        QTest::newRow("409 kilit metin 1")
            << 409 << QByteArray(R"({"data":{"kilit":"1"}})") << true << TeklifHata::kKilitli
            << tur(ApiErrorKind::conflict) << false << true << false << false << false;
        // Here the code stands at the top level without a "data" object and is still found. It
        // sets the approval flag and leaves the lock flag off.
        QTest::newRow("409 onay_bekliyor")
            << 409 << QByteArray(R"({"kod":"onay_bekliyor"})") << true
            << "Belge yönetici onayı bekliyor; onaylanmadan gönderilemez." << tur(ApiErrorKind::conflict)
            << false << false << true << false << false;
        // An unknown code falls back to the general conflict text and sets no flag.
        QTest::newRow("409 bilinmeyen kod")
            << 409 << QByteArray(R"({"data":{"kod":"baska"}})") << true << TeklifHata::kCakisma
            << tur(ApiErrorKind::conflict) << false << false << false << false << false;
        // A refused write is a certain outcome, so belirsiz stays false although yazma is true.
        QTest::newRow("422") << 422 << QByteArray(R"({"success":false})") << true
                             << "Girilen bilgileri kontrol edin." << tur(ApiErrorKind::validation) << false
                             << false << false << false << false;
        QTest::newRow("429") << 429 << QByteArray(R"({"success":false})") << false
                             << "Çok fazla istek gönderildi. Lütfen kısa süre sonra tekrar deneyin."
                             << tur(ApiErrorKind::rateLimited) << false << false << false << false << false;
        // The server's own message is dropped here, since "bakım" would hide that the write may
        // already have gone through.
        QTest::newRow("503 yazma") << 503 << QByteArray(R"({"message":"bakım"})") << true
                                   << TeklifHata::kBelirsiz << tur(ApiErrorKind::server) << true << false
                                   << false << false << false;
        QTest::newRow("503 okuma") << 503 << QByteArray(R"({"message":"bakım"})") << false << "bakım"
                                   << tur(ApiErrorKind::server) << false << false << false << false << false;
        // A 500 with a JSON object and a message counts as the server's own verdict, so even a
        // write is certain and keeps the message. The next row has the same status with an HTML
        // body and is uncertain.
        QTest::newRow("500 nesne yazma")
            << 500 << QByteArray(R"({"message":"Kısa hata"})") << true << "Kısa hata"
            << tur(ApiErrorKind::server) << false << false << false << false << false;
        QTest::newRow("500 html yazma")
            << 500 << QByteArray("<html/>") << true << TeklifHata::kBelirsiz << tur(ApiErrorKind::server)
            << true << false << false << false << false;
        // This code is checked ahead of the rule for failed writes: the status is 5xx and yazma is
        // true, yet the result is a closed connection and not an uncertain write.
        QTest::newRow("502 g0f") << 502 << QByteArray(R"({"data":{"kod":"g0f_gerekli"}})") << true
                                 << TeklifHata::kBaglantiYok << tur(ApiErrorKind::server) << false << false
                                 << false << true << false;
        // A message that may not be shown has no effect on the code beside it: flag and text match
        // the previous row.
        QTest::newRow("502 g0f SQLSTATE")
            << 502 << QByteArray(R"({"message":"SQLSTATE x","data":{"kod":"g0f_gerekli"}})") << true
            << TeklifHata::kBaglantiYok << tur(ApiErrorKind::server) << false << false << false << true
            << false;
        // Only a real boolean counts as success, so the text "true" on a 200 still ends in the
        // general failure text.
        QTest::newRow("200 success metin")
            << 200 << QByteArray(R"({"success":"true"})") << false << "İşlem tamamlanamadı."
            << tur(ApiErrorKind::unknown) << false << false << false << false << false;
        // The status is fine but the body does not parse, which has a kind of its own,
        // invalidResponse.
        QTest::newRow("200 html") << 200 << QByteArray("<html/>") << false
                                  << "Sunucudan geçersiz yanıt alındı." << tur(ApiErrorKind::invalidResponse)
                                  << false << false << false << false << false;
        QTest::newRow("400 SQLSTATE")
            << 400 << QByteArray(R"({"message":"SQLSTATE[23000]"})") << false << "İşlem tamamlanamadı."
            << tur(ApiErrorKind::unknown) << false << false << false << false << false;
    }
    void hataTablosu() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, yazma);
        // With exceptions switched off, a body that does not parse gives a discarded value. The
        // call below passes null in its place, so the error table sees "no JSON" and not the
        // parser's internal state.
        const Json g = Json::parse(govde.toStdString(), nullptr, false);
        const TeklifHata h = TeklifHata::yanittan(durum ? std::optional<int>(durum) : std::nullopt,
                                                  g.is_discarded() ? Json() : g, yazma);
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH. The first mismatch leaves the function, and the later flags of that row are then
        // not reported.
        QTEST(h.message(), "metin");
        QTEST(int(h.kind()), "tur");
        QTEST(h.belirsiz(), "belirsiz");
        QTEST(h.kilit(), "kilit");
        QTEST(h.onayYetkisiYok(), "onayYok");
        QTEST(h.baglantiKapali(), "baglantiKapali");
        QTEST(h.yetkiReddi(), "yetkiReddi");
    }

    // The content: "data" over the top level; a "data" that is no object adds nothing.
    void icerik() {
        // Both levels have an "id"; the inner 7 wins over the outer 3.
        QCOMPARE(TeklifHata::icerik(j(R"({"success":true,"id":3,"data":{"id":7}})")).value("id", 0), 7);
        const Json c = TeklifHata::icerik(j(R"({"success":true,"message":"m","x":1,"data":5})"));
        // The envelope keys "success" and "message" are left out with the unusable "data", so only
        // "x" remains.
        QCOMPARE(c, j(R"({"x":1})"));
        // A list gives an empty object and not null, so callers can go on using value(), which
        // throws on anything but an object.
        QCOMPARE(TeklifHata::icerik(j("[1,2]")), Json::object());
    }

    void sayiOku_data() {
        QTest::addColumn<QString>("metin");
        // Whether the text holds a number at all. When false, the 0.0 in the next column is only a
        // filler and is not compared.
        QTest::addColumn<bool>("var");
        QTest::addColumn<double>("deger");
        // When both marks occur, the later one is the decimal mark: 1.234,56 and 1,234.56 both
        // give 1234.56.
        QTest::newRow("tr") << "1.234,56 TL" << true << 1234.56;
        QTest::newRow("en") << "1,234.56" << true << 1234.56;
        // Accounting style: parentheses make the amount negative, and the currency sign is
        // ignored.
        QTest::newRow("parantez eksi") << "(1.250,00 ₺)" << true << -1250.0;
        QTest::newRow("yüzde") << "%18" << true << 18.0;
        QTest::newRow("boşluklu binlik") << "12 500" << true << 12500.0;
        // A lone dot before exactly three digits is taken as grouping, giving 1234, while "1.5"
        // below stays a decimal. tklD decides differently on this same text.
        QTest::newRow("tek nokta binlik") << "1.234" << true << 1234.0;
        QTest::newRow("ondalık nokta") << "1.5" << true << 1.5;
        QTest::newRow("TRY") << "TRY 99,90" << true << 99.9;
        // Unreadable text gives an empty optional and not zero, so a caller can tell it from a
        // typed 0.
        QTest::newRow("kelime") << "abc" << false << 0.0;
        QTest::newRow("boş") << "" << false << 0.0;
    }
    void sayiOku() {
        QFETCH(QString, metin);
        QFETCH(bool, var);
        QFETCH(double, deger);
        const std::optional<double> s = tklSayiOku(metin);
        // Checked first, because QCOMPARE leaves the function on a mismatch and so the optional is
        // never dereferenced while empty.
        QCOMPARE(s.has_value(), var);
        if (var)
            QCOMPARE(*s, deger);
    }

    void okuyucular() {
        QCOMPARE(tklD(Json(2.5)), 2.5);
        QCOMPARE(tklD(Json("1.234")), 1.234); // a plain decimal first
        // The comma rules out a plain decimal, so here the dot is grouping: 1234.5. Without it,
        // the line above reads the same dot as a decimal mark.
        QCOMPARE(tklD(Json("1.234,5")), 1234.5);
        // Unlike tklSayiOku, tklD has no way to report failure: bad text and wrong types come out
        // as 0.
        QCOMPARE(tklD(Json("x")), 0.0);
        QCOMPARE(tklD(j("[1]")), 0.0);
        QCOMPARE(tklSayiKisa(1234), QStringLiteral("1.234"));
        QCOMPARE(tklSayiKisa(1234.5), QStringLiteral("1.234,5"));
        // The value rounds away to nothing at the default precision, and no trailing zeros or
        // decimal comma are left behind.
        QCOMPARE(tklSayiKisa(0.00004), QStringLiteral("0"));
        // 2.125 is exact in binary, so this is a true half: it rounds away from zero to 2,13 and
        // not to the even 2,12.
        QCOMPARE(tklSayiKisa(-2.125, 2), QStringLiteral("-2,13"));
        QVERIFY(tklB(Json(" EVET ")));
        // Any number other than zero should read as true, not just 1.
        QVERIFY(tklB(Json(2.5)));
        QVERIFY(!tklB(Json("0")));
        QVERIFY(!tklB(Json("hayır")));
        QVERIFY(tklB(Json(""), true));
        // A null value takes the caller's default, so a missing switch can be on.
        QVERIFY(tklB(Json(), true));
        QCOMPARE(tklKalemTipNormal(QStringLiteral("baslik")), QStringLiteral("baslik"));
        // Type codes are matched with their case; an unknown one becomes a product line.
        QCOMPARE(tklKalemTipNormal(QStringLiteral("Baslik")), QStringLiteral("urun"));
        QVERIFY(tklTutarsizTip(QStringLiteral("metin")) && !tklTutarsizTip(QStringLiteral("hizmet")));
        QCOMPARE(tklPeriyotNormal(QStringLiteral("aylik")), QStringLiteral("aylik"));
        // An unknown period falls back to the one-off value, so a line is not charged repeatedly
        // because of a bad code.
        QCOMPARE(tklPeriyotNormal(QStringLiteral("her ay")), QStringLiteral("tek_seferlik"));
        QCOMPARE(tklParaNormal(QStringLiteral(" tl ")), QStringLiteral("TRY"));
        QCOMPARE(tklParaNormal(QStringLiteral("₺")), QStringLiteral("TRY"));
        QCOMPARE(tklParaNormal(QStringLiteral("usd")), QStringLiteral("USD"));
        // The short form doubles each digit: 0f0 becomes 00ff00.
        QCOMPARE(tklRenkOku(QStringLiteral("#0f0"), 1), qRgb(0, 255, 0));
        // Colour names are not read; the caller's fallback comes back unchanged.
        QCOMPARE(tklRenkOku(QStringLiteral("kırmızı"), 7), QRgb(7));
        QCOMPARE(tklTarihSaat(QStringLiteral("2024-03-05 14:07:00")), QStringLiteral("05.03.2024 14:07"));
        // Midnight stands for "no time given", so only the date is shown.
        QCOMPARE(tklTarihSaat(QStringLiteral("2024-03-05 00:00:00")), QStringLiteral("05.03.2024"));
        // The Z is not converted to local time. Otherwise 23:30 could move to the next day in
        // zones east of UTC.
        QCOMPARE(tklTarihSaat(QStringLiteral("2024-03-05T23:30:00Z")), QStringLiteral("05.03.2024 23:30"));
        // The zero date of SQL databases means no date and shows as a dash, while other text that
        // is no date passes through as it is.
        QCOMPARE(tklTarih(QStringLiteral("0000-00-00")), QStringLiteral("—"));
        QCOMPARE(tklTarih(QStringLiteral("yarın")), QStringLiteral("yarın"));
        QCOMPARE(tklGun(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
        QCOMPARE(tklBelgeTuruEtiketi(QStringLiteral("sozlesme")), QStringLiteral("Sözleşme"));
        QCOMPARE(tklBelgeTuruEtiketi(QString()), QStringLiteral("Ürün Teklifi"));
        // An unknown type is shown raw, and the capital S is enough to make it unknown.
        QCOMPARE(tklBelgeTuruEtiketi(QStringLiteral("Sozlesme")), QStringLiteral("Sozlesme"));
    }

    void durumTablosu() {
        // Pins the size of the table, so adding or removing a status code must be a deliberate
        // change here too.
        QCOMPARE(tklDurumKodlari().size(), 17);
        QCOMPARE(tklDurumEtiketi(QString()), QStringLiteral("Hazırlık Aşamasında"));
        QCOMPARE(tklDurumEtiketi(QStringLiteral("x_y")), QStringLiteral("x_y"));
        // An unknown code has no colour of its own and shares the one for "baska".
        QCOMPARE(tklDurumRengi(QStringLiteral("x_y")), tklDurumRengi(QStringLiteral("baska")));
        QStringList onaylandi;
        for (const TeklifDurumSecenegi &s : tklYedekSonrakiler(QStringLiteral("onaylandi")))
            onaylandi << s.kod;
        // The comparison covers the order too, since this is the order in which the choices are
        // offered.
        QCOMPARE(onaylandi, (QStringList{QStringLiteral("hazir"), QStringLiteral("iptal")}));
        QCOMPARE(tklYedekSonrakiler(QStringLiteral("bilinmez")),
                 tklYedekSonrakiler(QStringLiteral("hazirlik")));
        // The fallback table must be closed: a step to a code outside the status table would show
        // its raw code as label, like "x_y" above.
        for (const QString &kod : tklDurumKodlari())
            for (const TeklifDurumSecenegi &s : tklYedekSonrakiler(kod))
                QVERIFY2(tklDurumKodlari().contains(s.kod), qPrintable(kod + " → " + s.kod));
        // The server's choices: an object in its order, or a list; empty codes dropped.
        const QList<TeklifDurumSecenegi> l =
            TeklifDurumSecenegi::liste(j(R"([{"kod":"hazir"},{"kod":""},"iptal",{"kod":"x","etiket":"X"}])"));
        // Of the four entries one is dropped. The bare text "iptal" counts as a code, and an entry
        // without "etiket" takes its label from the status table.
        QCOMPARE(l.size(), 3);
        QCOMPARE(l[0].etiket, tklDurumEtiketi(QStringLiteral("hazir")));
        QCOMPARE(l[2].etiket, QStringLiteral("X"));
        // The answer names no status, so the code passed in is kept. An empty "sonraki" is the
        // server saying there is no next step and must not be replaced by the fallback table.
        const TeklifDurumSonucu s = TeklifDurumSonucu::json(j(R"({"sonraki":[]})"), QStringLiteral("hazir"));
        QCOMPARE(s.durumKod, QStringLiteral("hazir"));
        QVERIFY(s.sonraki.isEmpty());
    }

    void belge() {
        const TeklifBelge b(
            j(R"({"id":12,"revizyon_no":null,"revizyon":3,"is_custom_header":false,"banner_id":5,
                                 "belge_turu":" sozlesme ","unvan":" ACME ","ic_not":"  not "})"));
        // Without a quote number the id stands in, with a # before it.
        QCOMPARE(b.gorunenNo(), QStringLiteral("#12"));
        // The null "revizyon_no" is passed over and the older key "revizyon" supplies the 3.
        QCOMPARE(b.revizyonNo(), 3);
        // is_custom_header is false, so the banner_id of 5 is ignored. Further down, a document
        // without that switch uses its banner.
        QCOMPARE(b.bannerId(), 0);
        QVERIFY(b.sozlesmeMi());
        QCOMPARE(b.unvan(), QStringLiteral("ACME"));
        QCOMPARE(b.icNot(), QStringLiteral("not"));
        QCOMPARE(TeklifBelge(j(R"({"ust_bilgi_id":"8"})")).bannerId(), 8);
        // ile() lays the given keys over a copy. The checks on both objects make sure the
        // original, which a screen may still hold, does not change.
        const TeklifBelge yeni = b.ile(j(R"({"teklif_no":"T-1"})"));
        QCOMPARE(yeni.gorunenNo(), QStringLiteral("T-1"));
        QCOMPARE(b.gorunenNo(), QStringLiteral("#12"));
        QCOMPARE(TeklifBelge().belgeTuru(), QStringLiteral("urun_teklifi"));
    }

    void gorunum() {
        const Json bos = TeklifGorunum().json();
        QCOMPARE(bos.size(), size_t(8));
        // Each default passed to value() is the opposite of what is expected, so a key missing
        // from the output fails the test instead of passing by its default.
        QCOMPARE(bos.value("aciklama", false), true);
        QCOMPARE(bos.value("sutun_kod", true), false);
        // A 1 is read as true, and a key outside the eight is dropped, so it is not written back.
        const TeklifGorunum g = TeklifGorunum::json(j(R"({"sutun_kod":1,"baska":true})"));
        QVERIFY(g[QStringLiteral("sutun_kod")]);
        QVERIFY(!g.json().contains("baska"));
        QVERIFY(!g.ile(QStringLiteral("sutun_kod"), false)[QStringLiteral("sutun_kod")]);
        QVERIFY(g[QStringLiteral("sutun_kod")]);
    }

    void izinler_data() {
        QTest::addColumn<int>("kullanici"); // 0: none, 1: v2 with view+edit, 2: v1, 3: owner v2
        QTest::addColumn<QStringList>("reddedilen");
        QTest::addColumn<QList<bool>>("beklenen"); // view create edit delete send settings approve
        // With no user and with an account that is not granular, everything but approval is
        // allowed; approval has to be granted.
        QTest::newRow("kullanıcısız") << 0 << QStringList{} << QList<bool>{1, 1, 1, 1, 1, 1, 0};
        QTest::newRow("tek tek") << 1 << QStringList{} << QList<bool>{1, 0, 1, 0, 0, 0, 0};
        QTest::newRow("eski sürüm") << 2 << QStringList{} << QList<bool>{1, 1, 1, 1, 1, 1, 0};
        QTest::newRow("sahip") << 3 << QStringList{} << QList<bool>{1, 1, 1, 1, 1, 1, 1};
        // The denied list outranks ownership: the owner loses exactly send and approve.
        QTest::newRow("sahip reddedilen")
            << 3 << QStringList{QStringLiteral("quotes.send"), QStringLiteral("quotes.approve")}
            << QList<bool>{1, 1, 1, 1, 0, 1, 0};
        // The denied list also outranks a permission the user holds by name.
        QTest::newRow("reddedilen düzenle")
            << 1 << QStringList{QStringLiteral("quotes.edit")} << QList<bool>{1, 0, 0, 0, 0, 0, 0};
    }
    void izinler() {
        QFETCH(int, kullanici);
        QFETCH(QStringList, reddedilen);
        QFETCH(QList<bool>, beklenen);
        // Only three fields matter here. For case 0 a null pointer is passed below and this object
        // is not used.
        MobileUser u;
        u.granular = kullanici != 2;
        u.isOwner = kullanici == 3;
        if (kullanici == 1)
            u.permissions = {QStringLiteral("quotes.view"), QStringLiteral("quotes.edit")};
        const TeklifIzinleri iz = TeklifIzinleri::oturumdan(
            kullanici ? &u : nullptr, QSet<QString>(reddedilen.begin(), reddedilen.end()));
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(
            (QList<bool>{iz.goruntule, iz.olustur, iz.duzenle, iz.sil, iz.gonder, iz.ayarlar, iz.onayla}),
            beklenen);
    }

    // A right holds only where both the document's block and the session grant it.
    void izinlerVe() {
        const TeklifIzinleri hepsi{true, true, true, true, true, true, true};
        const auto blok = TeklifIzinleri::json(j(R"({"edit":false})"));
        QVERIFY(blok);
        QVERIFY(!blok->duzenle && blok->goruntule && !blok->onayla); // a map leaves approval out
        // Combining can only take rights away: a session with all rights does not bring back the
        // edit right that the document refused.
        QVERIFY(!blok->ve(hepsi).duzenle);
        TeklifIzinleri oturum = hepsi;
        oturum.duzenle = false;
        // The same rule the other way round: the document's list grants edit but the session lacks
        // it.
        QVERIFY(!TeklifIzinleri::json(j(R"(["quotes.edit"])"))->ve(oturum).duzenle);
        // An empty map or a value that is neither map nor list gives no block at all, which is
        // different from a block that refuses everything.
        QVERIFY(!TeklifIzinleri::json(j("{}")));
        QVERIFY(!TeklifIzinleri::json(j("5")));
    }

    void onayMetni() {
        // The text is put together from both numbers in Turkish format, 12.5 becoming 12,5. With
        // the default values it falls back to a general phrase without numbers.
        TeklifOnay o{.gerekli = true, .esik = 10, .enYuksekIskonto = 12.5};
        QCOMPARE(o.metin(), QStringLiteral("%10 üzeri satır iskontosu (en yüksek %12,5)"));
        QCOMPARE(TeklifOnay{}.metin(), QStringLiteral("yüksek satır iskontosu"));
        QVERIFY(!TeklifOnay::json(j("[]")));
    }

    void kalem() {
        const TeklifKalem k(
            j(R"({"id":"5","miktar":"2,5","fiyat":"1.234,50","iskonto_orani":"%10","kdv_orani":20,
                                 "fiyat_turu":"tl","periyot_adet":0,"opsiyonel":"evet","hesap":{"net":10},
                                 "kar":{"kar_yuzde":12}})"));
        QCOMPARE(k.id(), 5);
        QCOMPARE(k.miktar(), 2.5);
        QCOMPARE(k.fiyat(), 1234.5);
        QCOMPARE(k.iskontoOrani(), 10.0);
        QCOMPARE(k.paraBirimi(), QStringLiteral("TRY"));
        // A period count of 0 is raised to 1, so it cannot wipe out an amount it multiplies.
        QCOMPARE(k.periyotAdet(), 1.0);
        QVERIFY(k.opsiyonel());
        QCOMPARE(k.birim(), QStringLiteral("Adet"));
        // A missing quantity counts as 1, not 0.
        QCOMPARE(TeklifKalem(j("{}")).miktar(), 1.0);
        QVERIFY(k.gomuluHesap());
        QCOMPARE(k.sunucuKarYuzdesi(), std::optional<double>(12));
        // A commercial change drops the line's own calculation and profit; the map stays the old one.
        const TeklifKalem y = k.ile(j(R"({"fiyat":99})"));
        // Both figures were worked out for the old price of 1234.5 and would be wrong beside the
        // new 99.
        QVERIFY(!y.gomuluHesap());
        QVERIFY(!y.sunucuKarYuzdesi());
        QVERIFY(k.gomuluHesap());
        const QList<TeklifKalem> l = tklKalemler(j(
            R"([{"id":2,"sira":2,"iskonto_orani":50,"kalem_tipi":"metin"},{"id":1,"sira":1,"iskonto_orani":"7,5"},5])"));
        // The bare 5 is no line and is skipped. The rest are sorted by "sira", which brings id 1
        // to the front.
        QCOMPARE(l.size(), 2);
        QCOMPARE(l[0].id(), 1);
        // The 50 sits on a text line, which carries no amount, so it does not count and 7.5 is the
        // highest.
        QCOMPARE(tklEnYuksekIskonto(l), 7.5);
    }

    void hesap() {
        const Json h = j(R"({"para":{"USD":{"toplam":5},"TRY":{"brut":100,"net":90,"kdv":18,"toplam":108,
                                    "kdv_kirilim":{"20":{"matrah":90,"kdv":18},"1":{"matrah":0,"kdv":0}}}},
                             "opsiyonel":{"TRY":{"toplam":12}},
                             "tekrarlayan":{"tl":{"aylik":{"tutar":100,"adet":12,"yillik":1200}}},
                             "satirlar":{"11":{"net":1},"12":{"net":2}}})");
        // The second argument holds the document's line ids in screen order. They match the keys
        // 11 and 12, so the lines are looked up by id.
        const TeklifHesap byId = TeklifHesap::json(h, {12, 11});
        QCOMPARE(byId.para.size(), 2);
        QCOMPARE(byId.para[0].para, QStringLiteral("TRY")); // by code
        QCOMPARE(byId.para[0].kdvKirilim.size(), 2);
        // The rates are sorted as well: 1 comes before 20 although the input has 20 first.
        QCOMPARE(byId.para[0].kdvKirilim[0].oran, 1.0);
        QCOMPARE(byId.opsiyonel.size(), 1);
        // value(0) gives a default entry if the list is empty, so the test fails on the comparison
        // and does not crash. The "tl" key is also normalised to TRY.
        QCOMPARE(byId.tekrarlayan.value(0).para, QStringLiteral("TRY"));
        // Id 12 is at position 0 here, so reading by position would have given the first entry
        // with net 1.
        QCOMPARE(byId.satir(0, 12)->net, 2.0);
        // Keys that are no line ids of the document are positions.
        const TeklifHesap konum = TeklifHesap::json(h, {1, 2});
        // Ids 1 and 2 match neither 11 nor 12, so position 1 takes the second entry, the one with
        // net 2.
        QCOMPARE(konum.satir(1, 2)->net, 2.0);
        QVERIFY(TeklifHesap::json(j("[1]"), {}).bos());
    }

    void kalemSonucu() {
        const TeklifKalemSonucu s = TeklifKalemSonucu::json(
            j(R"({"kalem":{"id":9,"fiyat":1},"sunum":{"urun_adi":"Vida"},"hesap":{"satirlar":[{"net":3}]}})"),
            {9});
        QVERIFY(s.kalem);
        // The product name comes from "sunum", which is laid over the line itself.
        QCOMPARE(s.kalem->urunAdi(), QStringLiteral("Vida"));
        QVERIFY(s.hesap);
        // A plain list of line results has no keys, so it is matched by position.
        QCOMPARE(s.hesap->satir(0, 9)->net, 3.0);
        QVERIFY(!s.kalemler);
        // Id 0 means there is no saved line, so none is reported.
        QVERIFY(!TeklifKalemSonucu::json(j(R"({"kalem":{"id":0}})"), {}).kalem);
        // An empty list is still an answer: the optional is filled with no lines. In the first
        // case the key is absent and the optional itself is empty.
        QVERIFY(TeklifKalemSonucu::json(j(R"({"kalemler":[]})"), {1}).kalemler->isEmpty());
    }

    void detay() {
        // (one raw string per line: moc loses its way in a raw string that spans lines with a "#")
        const TeklifDetay d =
            TeklifDetay::json(j(R"({"belge":{"id":4,"durum_kod":"onaylandi","kdv_modu":" dahil "},)"
                                R"("kalemler":[{"id":1,"sira":2},{"id":2,"sira":1}],)"
                                R"("durum":{"renk":"#123456"},"izinler":["quotes.view"],)"
                                R"("yeni_surum":{"id":9,"no":"T-9"},"sablon":{"sablon_id":3,"motor":1}})"));
        QCOMPARE(d.belge.id(), 4);
        // The lines arrive as ids 1 and 2 but are sorted by "sira", so id 2 leads.
        QCOMPARE(d.kalemler[0].id(), 2);
        QCOMPARE(d.durumKod, QStringLiteral("onaylandi"));
        // The "durum" block has a colour but no label, so the label comes from the status table.
        QCOMPARE(d.durumEtiket, tklDurumEtiketi(QStringLiteral("onaylandi")));
        QCOMPARE(d.durumRenk, qRgb(0x12, 0x34, 0x56));
        QCOMPARE(d.kdvSatir, QStringLiteral("dahil"));
        // In the list form only the rights named are granted, while the map form leaves unnamed
        // rights on.
        QVERIFY(d.izinler && d.izinler->goruntule && !d.izinler->duzenle);
        QCOMPARE(d.yeniSurum->no, QStringLiteral("T-9"));
        QCOMPARE(d.sablonId, 3);
        // Without a "belge" object the content itself is the header.
        QCOMPARE(TeklifDetay::json(j(R"({"id":6})")).belge.id(), 6);
        // Only the fields named in the initializer are replaced; the rest, such as the two lines,
        // carry over.
        const TeklifDetay k = d.kopya({.durumKod = QStringLiteral("hazir")});
        QCOMPARE(k.durumKod, QStringLiteral("hazir"));
        QCOMPARE(k.kalemler.size(), 2);
        // The template id counts only with "motor" 1. With 2 it reads as 0, as if no template were
        // set.
        QCOMPARE(TeklifDetay::json(j(R"({"sablon":{"sablon_id":3,"motor":2}})")).sablonId, 0);
    }

    // No reader throws on values of the wrong type.
    void yanlisTipler_data() {
        QTest::addColumn<QByteArray>("govde");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("sayı") << QByteArray("5");
        QTest::newRow("liste") << QByteArray("[1,\"a\",null]");
        // Every value here has an unsuitable shape at the top or one level down, so the nested
        // readers are reached and not just the outer check for an object.
        QTest::newRow("iç içe yanlış") << QByteArray(
            R"({"belge":5,"kalemler":{"a":1},"hesap":[],"durum":"x","izinler":7,"onay":"e","secenekler":[],
                "kisiler":"x","adresler":{"a":{"id":"2"}},"belge_turleri":{"a":null},"varsayilanlar":[],
                "kalem":[],"items":5,"bulgular":{"a":1},"id":{"a":1}})");
    }
    void yanlisTipler() {
        QFETCH(QByteArray, govde);
        // Strict parsing outside the try block: the rows are valid JSON and only their types are
        // wrong.
        const Json g = Json::parse(govde.toStdString());
        try {
            // The results are ignored on purpose; the test is only that each call returns. A new
            // reader of server answers belongs in this list.
            TeklifDetay::json(g);
            TeklifKalemSonucu::json(g, {1});
            TeklifKontrol::json(g);
            TeklifYeniBelge::json(g);
            TeklifSihirbazVerisi::json(g);
            TeklifCariAdayi::liste(g);
            TeklifSecenekler::json(g);
            TeklifDurumSonucu::json(g, QStringLiteral("hazir"));
            TeklifHata::yanittan(409, g, true);
            TeklifKalem(g).ile(g);
        } catch (const std::exception &e) {
            // Reports the exception's own text under the current row, which shows which body
            // caused it.
            QFAIL(e.what());
        }
    }

    // Keys are lower-case UUID v4; the register keeps one only while the outcome is open.
    void anahtarlar() {
        // The fixed 4 is the UUID version, and one of 8, 9, a or b marks the variant.
        static const QRegularExpression kBicim(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> gorulen;
        for (int i = 0; i < 500; ++i) {
            const QString a = tklAnahtarUret();
            QVERIFY2(kBicim.match(a).hasMatch(), qPrintable(a));
            gorulen.insert(a);
        }
        // A repeated key would make the set smaller than 500.
        QCOMPARE(gorulen.size(), 500);
        TklAnahtarDefteri d;
        const QString ilk = d.anahtar(QStringLiteral("yeni"));
        // An uncertain write keeps the key, so the repeat goes out under the same one as the first
        // attempt.
        d.sonuc(QStringLiteral("yeni"), std::make_exception_ptr(TeklifHata::belirsizYazma()));
        QCOMPARE(d.anahtar(QStringLiteral("yeni")), ilk);
        d.sonuc(QStringLiteral("yeni"),
                std::make_exception_ptr(TeklifHata::yanittan(422, j(R"({"success":false})"), true)));
        // Asked before anahtar(), which makes a new key when there is none. The 422 settled the
        // outcome, so the old key must be gone.
        QVERIFY(!d.var(QStringLiteral("yeni")));
        QVERIFY(d.anahtar(QStringLiteral("yeni")) != ilk);
    }
};

} // namespace tst_teklif_kayitlar

#include "tests/destek/test_kaydi.h"
// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included below, once the
// class is complete; without it the meta-object is missing at link time.
QTEST_GUILESS_MAIN(tst_teklif_kayitlar::TstTeklifKayitlar)
#include "tst_teklif_kayitlar.moc"
