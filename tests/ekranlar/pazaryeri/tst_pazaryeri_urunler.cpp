// The products tab's logic against the scripted server: the price readers, the answers of a
// stock-and-price write as toasts, only changed values sent, one id per content of a row's write,
// the kept or dropped page, and the fields across pages.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_urun_denetleyici.h"
#include "app/ekranlar/pazaryeri/pzm_urun_pencereleri.h"
#include "app/ekranlar/pazaryeri/pzm_urunler_sekmesi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_urunler {

namespace {

// The opening-stock window over baglam with 8 suggested; kapandi once the tab has its answer.
QCoro::Task<> acilisSor(QWidget *baglam, std::optional<qint64> *sonuc, bool *kapandi) {
    // The task starts with the call and is awaited after it. sonuc and kapandi are written when
    // the window closes, so what they point to must outlive this coroutine. kapandi is set last:
    // once it is true, *sonuc holds the answer.
    QCoro::Task<std::optional<qint64>> t =
        pzmAcilisStoguSor(baglam, QStringLiteral("Kupa"), QStringLiteral("N11"), 8);
    *sonuc = co_await std::move(t);
    *kapandi = true;
}

// Used twice: as the base address the client gets and as the prefix yol() puts before each
// scripted route. The two have to agree, or a request would miss its scripted answer.
const QString kApi = QStringLiteral("/api/mobile");
const QString kListe = QStringLiteral("/pazaryeri/n11/urunler");
// 5 is the mapping id of the first row in the default page, not its row id, which is 1. The writes
// are addressed by mapping, while the widgets further down are named by row id.
const QString kYaz = QStringLiteral("/pazaryeri/n11/urun/5/stok-fiyat");

// One listing as the server sends it. The barcode is made from the id, so id 1 has 8691, the text
// a check later searches for. A mapping of 0 stands for a row not matched to a product.
Json satir(qint64 id, qint64 mapping, qint64 stok, double fiyat) {
    return Json{{"id", id},          {"baslik", "Kupa"},      {"barkod", "869" + std::to_string(id)},
                {"stok_kodu", "K1"}, {"satis_fiyat", fiyat},  {"stok", stok},
                {"depo_stok", 4},    {"mapping_id", mapping}, {"aktif", true}};
}

// toplam is given apart from the rows, so a page with a single row can claim a list of 41. The
// default 2 fits the two rows most tests use.
Json sayfa(Json satirlar, qint64 toplam = 2, qint64 no = 1) {
    return Json{{"items", std::move(satirlar)}, {"toplam", toplam}, {"sayfa", no}};
}

// Viewing and editing together. Tests of a read-only user pass a PzmIzinler with goruntule alone.
PzmIzinler duzenleyen() {
    PzmIzinler i;
    i.goruntule = i.pazaryeriDuzenle = true;
    return i;
}

// The order of the members matters. auth needs the server's address, ret lives in auth's
// container, and d works with the container and bekleyen, so d comes last and is destroyed first.
// bekleyen is shared because it has to outlast a controller that yenidenBaslat replaces.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    // The container takes ownership of the object; ret is a reference into it and ends with auth.
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1);
    std::unique_ptr<PzmUrunlerDenetleyici> d;

    explicit Ortam(PzmIzinler izinler = duzenleyen()) {
        // Scripted before the controller is made, because no test asks for the first load:
        // yuklendi just waits for it. The first row is matched, with stock 3 and price 249.9, and
        // the tests type against these values. The second row is unmatched.
        sunucu.zarfYanitla("GET", yol(kListe), 200, true, {},
                           sayfa(Json::array({satir(1, 5, 3, 249.9), satir(2, 0, 1, 10)})));
        yenidenBaslat(izinler);
    }
    // A fresh controller over the same pending file, as after a restart of the program.
    void yenidenBaslat(PzmIzinler izinler = duzenleyen()) {
        // Dropped first on purpose. With the assignment below alone, the new controller would be
        // built while the old one still lived, and two would work on the same pending writes for a
        // moment.
        d.reset();
        PzmKanal k;
        k.kod = QStringLiteral("n11");
        k.ad = QStringLiteral("N11");
        d = std::make_unique<PzmUrunlerDenetleyici>(auth.kapsayici, k, izinler, nullptr, bekleyen);
    }
    QString yol(const QString &alt) const { return kApi + alt; }
    // Waits for a page and for the load to end. After a reload this can hold with the old page
    // still in place, so tests that change the server's answer wait for a new value as well, such
    // as the stock 7.
    bool yuklendi() {
        return QTest::qWaitFor([this] { return d->sonSayfa() && !d->yukleniyor(); }, 5000);
    }
    // Needs a loaded page, so yuklendi comes first. The row is returned as a copy and stays as it
    // was when a later load replaces the page.
    PzmUrun urun(int i = 0) const { return d->sonSayfa()->urunler.at(i); }
    // Types both texts into the first row and asks for the plan to send. hazirla answers with a
    // plan or with a toast; on a toast its title is logged and an empty plan returned, so the log
    // tells why the caller's next comparison fails.
    PzmGonderimPlani plan(const QString &stok, const QString &fiyat) {
        const PzmUrun u = urun();
        d->stokAlani(u).metin = stok;
        d->fiyatAlani(u).metin = fiyat;
        auto p = d->hazirla(u);
        if (!std::holds_alternative<PzmGonderimPlani>(p))
            qWarning() << "ret:" << std::get<PzmUrunBildirimi>(p).baslik;
        return std::holds_alternative<PzmGonderimPlani>(p) ? std::get<PzmGonderimPlani>(p)
                                                           : PzmGonderimPlani{};
    }
    // The id header of the latest stock-and-price write. last() needs at least one such request,
    // so this is called after a send.
    QByteArray sonKimlik() const {
        return sunucu.istekler("POST", yol(kYaz)).last().baslik("X-Istek-Kimligi");
    }
};

} // namespace

class TstPazaryeriUrunler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A typed amount by the kit's reader: a thousands point is a thousands point, a point before
    // one or two digits the decimal point; a price is above 0 with at most two decimals.
    void sayiOku_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<double>("sayi"); // -1: none
        QTest::addColumn<double>("fiyat");
        QTest::newRow("binlik ve virgül") << "1.249,90" << 1249.9 << 1249.9;
        QTest::newRow("virgül") << "249,9" << 249.9 << 249.9;
        QTest::newRow("nokta ondalık") << "249.90" << 249.9 << 249.9;
        QTest::newRow("kenarları boşluklu") << " 1.249,90 " << 1249.9 << 1249.9;
        // Spaces are cut at the ends, as the row above shows, but one inside the number makes it
        // unreadable and is not taken as a thousands mark.
        QTest::newRow("içi boşluklu") << "1 249,90" << -1.0 << -1.0;
        QTest::newRow("tek binlik noktası") << "1.249" << 1249.0 << 1249.0;
        // Here the two readers part: 12,345 is the number 12.345, but three decimals are one too
        // many for a price.
        QTest::newRow("üç ondalık virgül") << "12,345" << 12.345 << -1.0;
        QTest::newRow("iki binlik noktası") << "1.249.900" << 1249900.0 << 1249900.0;
        QTest::newRow("iki virgül") << "1,249,90" << -1.0 << -1.0;
        // 0 is a number but no price. It is also why the test asks for sayi >= 0 and not > 0: a
        // zero must count as read.
        QTest::newRow("sıfır") << "0" << 0.0 << -1.0;
        QTest::newRow("yalnız virgül") << "," << -1.0 << -1.0;
        QTest::newRow("boş") << "  " << -1.0 << -1.0;
        QTest::newRow("harf") << "12a" << -1.0 << -1.0;
    }
    void sayiOku() {
        QFETCH(QString, metin);
        QFETCH(double, sayi);
        QFETCH(double, fiyat);
        const auto s = pzmSayiOku(metin);
        // Presence is compared first and the value only where there is one, so the -1 of the rows
        // is never held against a result.
        QCOMPARE(s.has_value(), sayi >= 0);
        if (s)
            QCOMPARE(*s, sayi);
        // The same text goes through the price reader, which shares the number's result and adds
        // its own limits: 1.249,90 passes both, while 0 and 12,345 stop here.
        const auto f = pzmFiyatOku(metin);
        QCOMPARE(f.has_value(), fiyat >= 0);
        if (f)
            QCOMPARE(*f, fiyat);
    }

    void fiyatMetni() {
        // No price gives an empty text, unlike a price of 0 below, which is written out as 0,00.
        QCOMPARE(pzmFiyatMetni(std::nullopt), QString());
        QCOMPARE(pzmFiyatMetni(249.9), QStringLiteral("249,90"));
        // Rounded to two decimals, .906 to ,91, and without a thousands point. The confirmation's
        // text does have one, as in 1.249,90 ₺.
        QCOMPARE(pzmFiyatMetni(1249.906), QStringLiteral("1249,91"));
        QCOMPARE(pzmFiyatMetni(0), QStringLiteral("0,00"));
        // What the field shows reads back as the same price.
        QCOMPARE(*pzmFiyatOku(pzmFiyatMetni(12345.5)), 12345.5);
    }

    // The answer of a stock-and-price write as the user's toast.
    void yanitBildirimi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<bool>("hata");
        // The price part answers ok with the number 1 and the stock with true; both count as
        // accepted.
        QTest::newRow("ikisi de")
            << 200
            << QByteArray(
                   R"({"success":true,"message":"Tamam","data":{"stok":{"ok":true},"fiyat":{"ok":1}}})")
            << "Gönderildi"
            << "Tamam" << false;
        // The envelope says success, but one part is false. The part decides, so the toast is an
        // error and carries the server's message.
        QTest::newRow("fiyat reddi")
            << 200
            << QByteArray(
                   R"({"success":true,"message":"Fiyat reddedildi","data":{"stok":{"ok":true},"fiyat":{"ok":false}}})")
            << "Kısmen gönderildi"
            << "Fiyat reddedildi" << true;
        // A success that names no part is taken as sent: a part counts as refused when it says so,
        // not when it is left out.
        QTest::newRow("parçasız") << 200 << QByteArray(R"({"success":true,"data":{}})") << "Gönderildi"
                                  << "" << false;
        // The HTTP status alone is not enough: success false under a 200 is a plain refusal with
        // the server's reason.
        QTest::newRow("200 success false")
            << 200 << QByteArray(R"({"success":false,"message":"Stok kilitli"})") << "Gönderilemedi"
            << "Stok kilitli" << true;
        // A missing success field counts as a refusal too. The body could be read, so this is not
        // the open outcome of the unreadable answer below.
        QTest::newRow("200 success yok")
            << 200 << QByteArray(R"({"message":"?","data":{}})") << "Gönderilemedi"
            << "?" << true;
        // A definite refusal: the server judged the values, so the title may say they were not
        // sent.
        QTest::newRow("422") << 422 << QByteArray(R"({"success":false,"message":"Fiyat aralık dışında"})")
                             << "Gönderilemedi"
                             << "Fiyat aralık dışında" << true;
        // The marketplace may have taken it: titled as open, never as not sent.
        QTest::newRow("503") << 503 << QByteArray(R"({"success":false,"message":"Bakımda"})")
                             << "Sonuç belirsiz"
                             << "" << true;
        // The status says 200, but the body tells nothing about the parts. The write may have been
        // carried out, so the outcome stays open as with the 503.
        QTest::newRow("okunamayan 200") << 200 << QByteArray("<html>") << "Sonuç belirsiz"
                                        << "" << true;
    }
    void yanitBildirimi() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, baslik);
        QFETCH(QString, alt);
        QFETCH(bool, hata);
        Ortam o;
        QVERIFY(o.yuklendi());
        // Scripted after the first load, so the list is in place and only the write gets the row's
        // answer.
        o.sunucu.yanitla("POST", o.yol(kYaz), durum, govde);
        // The stock goes from 3 to 4 and the price text is the server's own, so the same request
        // is sent for each row and only the answer differs.
        const PzmUrunBildirimi b = bekle(o.d->gonder(o.plan(QStringLiteral("4"), QStringLiteral("249,90"))));
        QCOMPARE(b.baslik, baslik);
        // An expected text is matched as a beginning, so the toast may add to it. Where none is
        // expected, a success must leave the line empty, while an error may word it freely.
        QVERIFY2(alt.isEmpty() ? b.alt.isEmpty() || b.hata : b.alt.startsWith(alt), qPrintable(b.alt));
        QCOMPARE(b.hata, hata);
        // The row, asked for by its mapping id, must be free again after every outcome, the open
        // ones included, or it could not be checked or sent again.
        QVERIFY(!o.d->satirMesgul(5));
    }

    // Only changed values go, the confirmation lists them with old and new, and a part the
    // marketplace refused keeps its mark.
    void yalnizDegisenGider() {
        Ortam o;
        QVERIFY(o.yuklendi());
        // The spaces around 7 are dropped. 249,90 is the text of the server's 249.9, so the price
        // counts as unchanged.
        const PzmGonderimPlani p = o.plan(QStringLiteral(" 7 "), QStringLiteral("249,90"));
        // One line for the stock and the closing note, with no price line between them.
        QCOMPARE(p.maddeler, QStringList({QStringLiteral("Stok: 3 → 7"),
                                          QStringLiteral("Değer doğrudan N11 hesabınıza gönderilir.")}));
        QCOMPARE(p.onayBasligi, QStringLiteral("N11 ürününe gönderilsin mi?"));
        o.sunucu.zarfYanitla("POST", o.yol(kYaz), 200, true, {}, {{"stok", {{"ok", true}}}});
        // The marketplace now holds the new stock; the reload after the answer shows it.
        o.sunucu.zarfYanitla("GET", o.yol(kListe), 200, true, {},
                             sayfa(Json::array({satir(1, 5, 7, 249.9), satir(2, 0, 1, 10)})));
        bekle(o.d->gonder(p));
        // The body has no fiyat key at all. Sending the old price along would write a value the
        // user never touched.
        QCOMPARE(o.sunucu.sonIstek().json(), (nlohmann::ordered_json{{"mapping_id", 5}, {"stok", 7}}));
        // Asked before the reload is waited for: the mark has to go with the accepted answer and
        // must not need the new list.
        QVERIFY(!o.d->stokAlani(o.urun()).degisti());
        // The second half needs 7 as the server's stock. Only then is the 7 typed next an
        // unchanged value that stays out of the plan.
        QTRY_VERIFY(!o.d->yukleniyor() && o.urun().stok == 7);

        const PzmGonderimPlani f = o.plan(QStringLiteral("7"), QStringLiteral("1.249,90"));
        // The price is now the first line, since the stock gives none. The new price is shown with
        // a thousands point, and the request below carries it as the number 1249.9.
        QCOMPARE(f.maddeler.first(), QStringLiteral("Fiyat: 249,90 ₺ → 1.249,90 ₺"));
        o.sunucu.zarfYanitla("POST", o.yol(kYaz), 200, true, {}, {{"fiyat", {{"ok", false}}}});
        const PzmUrunBildirimi b = bekle(o.d->gonder(f));
        QCOMPARE(o.sunucu.sonIstek().json(), (nlohmann::ordered_json{{"mapping_id", 5}, {"fiyat", 1249.9}}));
        // The price was the sole part sent, and still the title is the partial one: it follows
        // from a refused part in a successful answer, not from another part having gone through.
        QCOMPARE(b.baslik, QStringLiteral("Kısmen gönderildi"));
        QVERIFY(o.d->fiyatAlani(o.urun()).degisti());
    }

    // Refusals before anything is sent; unmatched rows and read-only users send nothing.
    void gecersizGirdi_data() {
        QTest::addColumn<QString>("stok");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("neden"); // a part of the toast's text, the reason it gives
        QTest::newRow("boş stok") << ""
                                  << "249,90"
                                  << "Stok geçersiz"
                                  << "tam sayı";
        QTest::newRow("eksi stok") << "-2"
                                   << "249,90"
                                   << "Stok geçersiz"
                                   << "tam sayı";
        QTest::newRow("sıfır fiyat") << "3"
                                     << "0"
                                     << "Fiyat geçersiz"
                                     << "sıfırdan büyük";
        QTest::newRow("iki virgül") << "3"
                                    << "1,249,00"
                                    << "Fiyat geçersiz"
                                    << "ondalık virgülü bir kez";
        // As a number this could be read; it is the price's limit of two decimals that refuses it,
        // and the reason names that limit.
        QTest::newRow("virgülle üç ondalık") << "3"
                                             << "12,345"
                                             << "Fiyat geçersiz"
                                             << "en çok 2 rakam";
        QTest::newRow("harf") << "3"
                              << "12a"
                              << "Fiyat geçersiz"
                              << "“12a” okunamadı";
        // Both texts equal what the server holds, so there is nothing to send, and hazirla answers
        // with a toast here too instead of an empty plan.
        QTest::newRow("değişmedi") << "3"
                                   << "249,90"
                                   << ""
                                   << "";
    }
    void gecersizGirdi() {
        QFETCH(QString, stok);
        QFETCH(QString, fiyat);
        QFETCH(QString, baslik);
        QFETCH(QString, neden);
        Ortam o;
        QVERIFY(o.yuklendi());
        const PzmUrun u = o.urun();
        o.d->stokAlani(u).metin = stok;
        o.d->fiyatAlani(u).metin = fiyat;
        const auto r = o.d->hazirla(u);
        // Checked before std::get, which throws when the variant holds the other type.
        QVERIFY(std::holds_alternative<PzmUrunBildirimi>(r));
        QCOMPARE(std::get<PzmUrunBildirimi>(r).baslik, baslik);
        QVERIFY2(std::get<PzmUrunBildirimi>(r).alt.contains(neden),
                 qPrintable(std::get<PzmUrunBildirimi>(r).alt));
        // The second row has mapping 0. The first row of the read-only user below is matched, so
        // there it is the missing right that closes it.
        QVERIFY(!o.d->duzenlenebilir(o.urun(1)));
        Ortam salt(PzmIzinler{.goruntule = true});
        QVERIFY(salt.yuklendi());
        QVERIFY(!salt.d->duzenlenebilir(salt.urun()));
    }

    // A send keeps its id while its values stay: after a refusal and after an open outcome the
    // check found unfinished. Changed values wait while the outcome is open, then get a new id.
    void kimlikDegerlerleGider() {
        Ortam o;
        QVERIFY(o.yuklendi());
        // A 400 is a definite answer, so the write is not open and the same values may go again at
        // once. The route keeps this answer for the second send too.
        o.sunucu.yanitla("POST", o.yol(kYaz), 400, R"({"success":false,"message":"Bekleyin"})");
        bekle(o.d->gonder(o.plan(QStringLiteral("8"), QStringLiteral("249,90"))));
        const QByteArray ilk = o.sonKimlik();
        QVERIFY(!ilk.isEmpty());
        bekle(o.d->gonder(o.plan(QStringLiteral("8"), QStringLiteral("249,90"))));
        // Same row, same values, same id: a server that knows the id can tell the repeat from a
        // second write.
        QCOMPARE(o.sonKimlik(), ilk);

        // A lost answer: only the check is offered, a changed value waits.
        o.sunucu.yanitla("POST", o.yol(kYaz), Yanit::dusur());
        // 9 in place of 8 is another content, so it needs an id of its own. The connection is
        // dropped, and the program cannot know whether the stock was set.
        bekle(o.d->gonder(o.plan(QStringLiteral("9"), QStringLiteral("249,90"))));
        const QByteArray ikinci = o.sonKimlik();
        QVERIFY(ikinci != ilk);
        QVERIFY(o.d->acikAkis(5));
        const PzmUrun u = o.urun();
        o.d->stokAlani(u).metin = QStringLiteral("10");
        // Typing 10 while 9 is open must give a toast and no plan. A new write now could cross the
        // one whose result is unknown.
        const auto bekleyen = o.d->hazirla(u);
        QVERIFY(std::holds_alternative<PzmUrunBildirimi>(bekleyen));
        QCOMPARE(std::get<PzmUrunBildirimi>(bekleyen).baslik, QStringLiteral("Önceki gönderim belirsiz"));
        // Counted before trying again with the very values that are open. Even these must not go
        // out without a check, so the count stays the same.
        const int gonderilen = o.sunucu.istekSayisi("POST", o.yol(kYaz));
        bekle(o.d->gonder(o.plan(QStringLiteral("9"), QStringLiteral("249,90"))));
        QCOMPARE(o.sunucu.istekSayisi("POST", o.yol(kYaz)), gonderilen);

        // The check reads the row back: still the old stock, so the same id may go again.
        const PzmUrunBildirimi k = bekle(o.d->kontrolEt(o.urun()));
        // The list still answers with stock 3, as scripted at the start, and 9 was sent. The check
        // can therefore say it was not carried out and close the open state.
        QCOMPARE(k.baslik, QStringLiteral("Gönderilmemiş"));
        QVERIFY(!o.d->acikAkis(5));
        o.sunucu.zarfYanitla("POST", o.yol(kYaz), 200, true, {}, {{"stok", {{"ok", true}}}});
        bekle(o.d->gonder(o.plan(QStringLiteral("9"), QStringLiteral("249,90"))));
        // Stock 9 goes under the id it had when the answer was lost, although the controller has
        // refused a 10 in between.
        QCOMPARE(o.sonKimlik(), ikinci);
    }

    // The check verifies only when the listing shows the values sent.
    void kontrolDogrular() {
        Ortam o;
        QVERIFY(o.yuklendi());
        // A 503 leaves the write open just as a dropped connection does, so there is something to
        // check.
        o.sunucu.yanitla("POST", o.yol(kYaz), 503, R"({"success":false})");
        bekle(o.d->gonder(o.plan(QStringLiteral("6"), QStringLiteral("300"))));
        QVERIFY(o.d->acikAkis(5));
        // Set between the send and the check. Both values sent, 6 and 300, are now in the row; the
        // same check against the old row ends as not sent.
        o.sunucu.zarfYanitla("GET", o.yol(kListe), 200, true, {},
                             sayfa(Json::array({satir(1, 5, 6, 300), satir(2, 0, 1, 10)})));
        const PzmUrunBildirimi b = bekle(o.d->kontrolEt(o.urun()));
        QCOMPARE(b.baslik, QStringLiteral("Gönderildi"));
        QCOMPARE(o.d->akis(5)->asama(), PzmYazmaAsamasi::dogrulandi);
        // The check looks the row up by its barcode, 869 followed by the id 1, and so does not
        // depend on the page the user is on.
        QCOMPARE(o.sunucu.istekler("GET", o.yol(kListe)).last().sorguDegeri("q"), QStringLiteral("8691"));
    }

    // A write whose answer was lost is on disk before it went: a restart takes it up as open under
    // its id, the check reads the listing back, and the values not carried out go again under the
    // same id; once settled the record goes. For stock and price, and for closing a listing.
    void kayipYazmaYenidenAlinir_data() {
        QTest::addColumn<bool>("stokFiyat");
        QTest::newRow("stok ve fiyat") << true;
        QTest::newRow("satışa kapatma") << false;
    }
    void kayipYazmaYenidenAlinir() {
        QFETCH(bool, stokFiyat);
        Ortam o;
        QVERIFY(o.yuklendi());
        // The two kinds of write have their own routes, both addressed by mapping 5. The rest of
        // the test uses yaz and is the same for both up to the resend.
        const QString yaz = stokFiyat ? o.yol(kYaz) : o.yol(QStringLiteral("/pazaryeri/n11/urun/5/durum"));
        o.sunucu.yanitla("POST", yaz, Yanit::dusur());
        if (stokFiyat)
            bekle(o.d->gonder(o.plan(QStringLiteral("9"), QStringLiteral("1.249,90"))));
        else
            bekle(o.d->durumDegistir(o.urun(), false, std::nullopt));
        // The id and the body of the lost request are kept here, to be held against the resend at
        // the end.
        const QByteArray kimlik = o.sunucu.istekler("POST", yaz).last().baslik("X-Istek-Kimligi");
        const Json govde = o.sunucu.istekler("POST", yaz).last().json();
        // One record for one write, still there because the answer never came.
        QCOMPARE(o.bekleyen->hepsi().size(), 1);

        // The fresh controller knows nothing of the send itself; it can learn of it only through
        // the shared bekleyen.
        o.yenidenBaslat();
        QVERIFY(o.yuklendi());
        PzmYazmaAkisi<PzmStokFiyatSonucu> *sf = o.d->akis(5);
        PzmYazmaAkisi<QString> *dr = o.d->durumAkisi(5);
        // The record has to come back as its own kind: exactly one of the two flows exists, and it
        // is the one that was sent.
        QVERIFY(stokFiyat ? sf && !dr : dr && !sf);
        // The two flows are different types, so one branch is cast to their common base and the
        // other converts to it. The stage and the id can then be checked in one place.
        YazmaAkisiTemeli *a = stokFiyat ? static_cast<YazmaAkisiTemeli *>(sf) : dr;
        QCOMPARE(a->asama(), YazmaAsamasi::belirsiz);
        QCOMPARE(a->islemId()->toUtf8(), kimlik);
        const int gonderilen = o.sunucu.istekSayisi("POST", yaz);

        // The listing still shows the old values: not carried out, so the same request goes again.
        o.sunucu.zarfYanitla("POST", yaz, 200, true, QStringLiteral("Tamam."),
                             stokFiyat ? Json{{"stok", {{"ok", true}}}, {"fiyat", {{"ok", true}}}}
                                       : Json::object());
        if (stokFiyat) {
            QVERIFY(o.d->acikAkis(5));
            QCOMPARE(bekle(o.d->kontrolEt(o.urun())).baslik, QStringLiteral("Gönderilmemiş"));
            // Nothing was typed into this controller, so 9 comes from the record. The price below
            // reads 1249,90 although 1.249,90 was typed: it is written anew from the number,
            // without the thousands point.
            QCOMPARE(o.d->stokAlani(o.urun()).metin, QStringLiteral("9"));
            QCOMPARE(o.d->fiyatAlani(o.urun()).metin, QStringLiteral("1249,90"));
            // hazirla is called directly and not through plan(), which would type the values again
            // and hide whether the restored fields are enough.
            const auto plan = o.d->hazirla(o.urun());
            QVERIFY(std::holds_alternative<PzmGonderimPlani>(plan));
            QCOMPARE(bekle(o.d->gonder(std::get<PzmGonderimPlani>(plan))).baslik,
                     QStringLiteral("Gönderildi"));
        } else {
            // No kontrolEt here: asking for the same closing again takes up the open write, and
            // the lines below show that it went once more under the old id.
            QCOMPARE(bekle(o.d->durumDegistir(o.urun(), false, std::nullopt)).baslik,
                     QStringLiteral("Satışa kapatıldı"));
        }
        // One more request in all: the check in the stock-and-price case sends no write of its
        // own.
        QCOMPARE(o.sunucu.istekSayisi("POST", yaz), gonderilen + 1);
        QCOMPARE(o.sunucu.istekler("POST", yaz).last().baslik("X-Istek-Kimligi"), kimlik);
        // The id may be reused only with the same content, so the body must equal the lost one,
        // the price rebuilt from the record included.
        QCOMPARE(o.sunucu.istekler("POST", yaz).last().json(), govde);
        // With a settled answer the record goes. Left behind, it would bring the write back as
        // open at the next start.
        QVERIFY(o.bekleyen->hepsi().isEmpty());
    }

    // A sign-in or right refusal drops the page for the card; other failures keep it under the
    // stale band.
    void yuklemeHatasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("kalir");
        QTest::newRow("401") << 401 << false;
        QTest::newRow("403") << 403 << false;
        QTest::newRow("400") << 400 << true;
        QTest::newRow("422") << 422 << true;
    }
    void yuklemeHatasi() {
        QFETCH(int, durum);
        QFETCH(bool, kalir);
        Ortam o;
        QVERIFY(o.yuklendi());
        // The first load went well, so there is a page to keep or to drop when the retry fails.
        o.sunucu.zarfYanitla("GET", o.yol(kListe), durum, false, QStringLiteral("Olmadı"));
        o.d->tekrarDene();
        QTRY_VERIFY(o.d->sayilanHata());
        QCOMPARE(o.d->sonSayfa().has_value(), kalir);
        QCOMPARE(o.d->eskiVeriBasligi(), kalir ? QStringLiteral("Ürün listesi alınamadı") : QString());
        if (kalir) {
            // The search is cut to kupa, and it fails as well, since the route still gives the
            // same error.
            o.d->aramaUygula(QStringLiteral(" kupa "));
            // The error is already there from the retry, so it would not do as a sign alone; the
            // wait also asks for the new search text.
            QTRY_VERIFY(o.d->sayilanHata() && o.d->arama() == u"kupa");
            QCOMPARE(o.d->eskiVeriBasligi(), QStringLiteral("\"kupa\" araması alınamadı"));
        }
    }

    // A typed value outlives a page change and a server change of that row; untouched fields
    // follow the server.
    void alanlarSayfalardanSaglam() {
        Ortam o;
        QVERIFY(o.yuklendi());
        QCOMPARE(o.d->sayfaSayisi(), 1);
        // Only the price is typed. The stock of the same row stays untouched and serves as the
        // counterpart at the end.
        o.d->fiyatAlani(o.urun()).metin = QStringLiteral("199,90");
        o.sunucu.zarfYanitla("GET", o.yol(kListe), 200, true, {},
                             sayfa(Json::array({satir(9, 9, 1, 5)}), 41, 2));
        o.d->sayfaSec(2);
        QTRY_VERIFY(o.d->sonSayfa()->sayfa == 2 && !o.d->yukleniyor());
        // At 20 rows a page, 41 need three pages: two full ones and a last one with a single row.
        QCOMPARE(o.d->sayfaSayisi(), 3);
        // The row returns with both values changed, stock 3 to 12 and price 249.9 to 259.9, so the
        // typed and the untouched field can be told apart.
        o.sunucu.zarfYanitla("GET", o.yol(kListe), 200, true, {},
                             sayfa(Json::array({satir(1, 5, 12, 259.9), satir(2, 0, 1, 10)})));
        o.d->sayfaSec(1);
        QTRY_VERIFY(o.d->sonSayfa()->sayfa == 1 && !o.d->yukleniyor() && o.urun().stok == 12);
        QCOMPARE(o.d->fiyatAlani(o.urun()).metin, QStringLiteral("199,90"));
        // The typed text stays, but the value it is compared with moves on. The field is still
        // marked as changed, now against 259,90.
        QCOMPARE(o.d->fiyatAlani(o.urun()).sunucuMetni, QStringLiteral("259,90"));
        QCOMPARE(o.d->stokAlani(o.urun()).metin, QStringLiteral("12"));
    }

    void acilisStogu_data() {
        QTest::addColumn<double>("depo");
        QTest::addColumn<int>("stok");
        QTest::addColumn<int>("beklenen");
        // The warehouse amount comes first, and a half is rounded up: 7.5 gives 8.
        QTest::newRow("depo yuvarlanır") << 7.5 << 0 << 8;
        QTest::newRow("depo yok, kanal") << 0.0 << 5 << 5;
        // With no stock anywhere the suggestion is 1 and not 0, which the opening window would
        // refuse.
        QTest::newRow("hiçbiri") << 0.0 << 0 << 1;
    }
    void acilisStogu() {
        QFETCH(double, depo);
        QFETCH(int, stok);
        QFETCH(int, beklenen);
        PzmUrun u;
        u.depoStok = depo;
        u.stok = stok;
        // The function is static and needs no controller or server. The cast gives both sides of
        // QCOMPARE the same type.
        QCOMPARE(PzmUrunlerDenetleyici::acilisStogu(u), qint64(beklenen));
    }

    // Opening sends the chosen stock; closing says so; a failure names the action.
    void durumDegistir() {
        Ortam o;
        QVERIFY(o.yuklendi());
        const QString yol = o.yol(QStringLiteral("/pazaryeri/n11/urun/5/durum"));
        o.sunucu.zarfYanitla("POST", yol, 200, true, QStringLiteral("Açıldı."), {});
        PzmUrunBildirimi b = bekle(o.d->durumDegistir(o.urun(), true, 4));
        QCOMPARE(b, (PzmUrunBildirimi{QStringLiteral("Satışa açıldı"), QStringLiteral("Açıldı."), false}));
        // The stock travels with the opening, since 4 was given. The id header is checked as well,
        // as a state change can be lost like any other write.
        QCOMPARE(o.sunucu.sonIstek().json(),
                 (nlohmann::ordered_json{{"mapping_id", 5}, {"aktif", true}, {"stok", 4}}));
        QVERIFY(!o.sunucu.sonIstek().baslik("X-Istek-Kimligi").isEmpty());
        // The same route now refuses, naming the missing right, though this user was let in as an
        // editor: the server has the last word.
        o.sunucu.zarfYanitla("POST", yol, 403, false, QStringLiteral("Yetkiniz yok."),
                             {{"kod", "yetki_yok"}, {"yetenek", "marketplace.edit"}});
        b = bekle(o.d->durumDegistir(o.urun(), false, std::nullopt));
        // The title speaks of the state and not of a send, so the user can tell which action
        // failed.
        QCOMPARE(b.baslik, QStringLiteral("Durum değiştirilemedi"));
        QVERIFY(b.hata);
    }

    // The tab: a matched row's cells and send button follow the typing, an unmatched row has
    // neither; the Buybox column only for trendyol.
    void sekme() {
        Ortam o;
        PzmKanal k;
        k.kod = QStringLiteral("n11");
        k.ad = QStringLiteral("N11");
        PzmUrunlerSekmesi sekme(o.auth.kapsayici, k, duzenleyen());
        sekme.resize(1400, 860);
        sekme.show();
        // Waits for the button and not just for the page, because the cells' widgets are looked up
        // right after.
        QTRY_VERIFY(sekme.denetleyici().sonSayfa() &&
                    sekme.findChild<DpxDugme *>(QStringLiteral("pzm-gonder-1")));
        QCOMPARE(sekme.tablo()->sutunlar().size(), 9);
        // The number in the name is the row id. Row 2 is the unmatched one, so its button and
        // price field must not exist at all.
        auto *gonder = sekme.findChild<DpxDugme *>(QStringLiteral("pzm-gonder-1"));
        QVERIFY(!gonder->isEnabled());
        QVERIFY(!sekme.findChild<DpxDugme *>(QStringLiteral("pzm-gonder-2")));
        QVERIFY(!sekme.findChild<PzmHucreGirdi *>(QStringLiteral("pzm-fiyat-2")));
        auto *fiyat = sekme.findChild<PzmHucreGirdi *>(QStringLiteral("pzm-fiyat-1"));
        QVERIFY(fiyat && fiyat->isVisible());
        QCOMPARE(fiyat->metin(), QStringLiteral("249,90"));
        fiyat->alan()->setFocus();
        fiyat->alan()->selectAll();
        // Typed over the selected text. The x is not taken by the field, which is why the text
        // below ends in 9.
        QTest::keyClicks(fiyat->alan(), QStringLiteral("1.299,9x"));
        QCOMPARE(fiyat->metin(), QStringLiteral("1.299,9"));
        QVERIFY(fiyat->isaretli());
        QVERIFY(gonder->isEnabled());
        // The field sits in its row, not over the header.
        const QPoint ust = fiyat->mapTo(sekme.tablo()->viewport(), QPoint());
        // Measured from the viewport's top, where the header lies. A field placed without counting
        // the header in would end up over it.
        QVERIFY(ust.y() > sekme.tablo()->baslikYuksekligi());

        k.kod = QStringLiteral("trendyol");
        // The other channel has its own route, which must be scripted before its tab is built and
        // starts to load.
        o.sunucu.zarfYanitla("GET", o.yol(QStringLiteral("/pazaryeri/trendyol/urunler")), 200, true, {},
                             sayfa(Json::array({satir(1, 5, 3, 249.9)}), 1));
        PzmUrunlerSekmesi ty(o.auth.kapsayici, k, PzmIzinler{.goruntule = true});
        QTRY_VERIFY(ty.denetleyici().sonSayfa());
        QCOMPARE(ty.tablo()->sutunlar().size(), 10);
        QVERIFY(!ty.findChild<DpxDugme *>(QStringLiteral("pzm-gonder-1")));
    }

    // The actions' column stays at the right edge while the rows scroll sideways: no cell's
    // widget shows under it (the price field is cut at its edge), and it holds "Durumu sorgula"
    // beside "Depo" whole.
    void sabitSutunOrtmez_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("kaydirma"); // px scrolled sideways
        QTest::newRow("dar") << 760 << 0;
        QTest::newRow("dar, kaydırılmış") << 760 << 150;
        QTest::newRow("1100") << 860 << 0;
        QTest::newRow("geniş") << 1200 << 0;
    }
    void sabitSutunOrtmez() {
        QFETCH(int, genislik);
        QFETCH(int, kaydirma);
        Ortam o;
        PzmKanal k;
        k.kod = QStringLiteral("n11");
        k.ad = QStringLiteral("N11");
        PzmUrunlerSekmesi sekme(o.auth.kapsayici, k, duzenleyen());
        sekme.resize(genislik, 700);
        sekme.show();
        QTRY_VERIFY(sekme.findChild<DpxDugme *>(QStringLiteral("pzm-gonder-1")));
        DpxTablo *t = sekme.tablo();
        // A scroll bar keeps its value within its range, so a table that fits its width simply
        // stays where it is.
        t->horizontalScrollBar()->setValue(kaydirma);
        // Gives the event loop a moment, so that the cells are placed for the new scroll position
        // before they are measured.
        QTest::qWait(20);
        const QRectF sabit = t->sagdaKalanAlan();
        // Without a pinned area the checks below would have nothing to compare with, so its
        // absence fails here.
        QVERIFY(sabit.width() > 0);
        auto *gonder = sekme.findChild<DpxDugme *>(QStringLiteral("pzm-gonder-1"));
        // Set by hand to get the long label without first losing an answer. The 8 px in the check
        // below are room beyond what the cell's contents ask for.
        gonder->setEtiket(QStringLiteral("Durumu sorgula"));
        QVERIFY(gonder->parentWidget()->sizeHint().width() + 8 <= sabit.width());
        // Rounded down to whole pixels, so a cell reaching into a partly covered pixel counts as
        // overlapping.
        const int sol = int(std::floor(sabit.left()));
        // Only direct children, whose geometry is in the viewport's coordinates. A widget inside a
        // cell is placed relative to that cell and would give a wrong edge.
        for (QWidget *w : t->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // The actions' own cells stand in the pinned column.
            if (!w->isVisible() || w->geometry().left() >= sol || !t->yanaKayar())
                continue;
            // In Qt an empty mask means that none is set, so the whole widget shows. Otherwise
            // only the masked part is seen, and its bounds are what counts.
            const QRect gorunen = (w->mask().isEmpty() ? QRegion(w->rect()) : w->mask()).boundingRect();
            // right() is the last pixel itself. A cell at 500 with a visible part up to 99 ends on
            // 599, which passes for a column starting at 600.
            QVERIFY2(w->geometry().left() + gorunen.right() < sol, qPrintable(w->objectName()));
        }
        auto *fiyat = sekme.findChild<PzmHucreGirdi *>(QStringLiteral("pzm-fiyat-1"));
        QVERIFY(fiyat);
        // Where the price cell really reaches the pinned column, it has to be cut or hidden. In a
        // width without sideways scrolling there is nothing to cut.
        if (t->yanaKayar() && fiyat->parentWidget()->geometry().right() >= sol)
            QVERIFY(!fiyat->parentWidget()->mask().isEmpty() || !fiyat->parentWidget()->isVisible());
    }

    // The opening-stock window refuses 0 and an empty field with its line.
    void acilisPenceresi() {
        PzmAcilisStoguPenceresi p(QStringLiteral("Kupa"), QStringLiteral("N11"), 8);
        QCOMPARE(p.alan()->text(), QStringLiteral("8"));
        // The suggestion can be confirmed as it stands. A refusal below gives an empty optional in
        // place of a number.
        QCOMPARE(p.onayla(), std::optional<qint64>(8));
        for (const QString &m : {QStringLiteral("0"), QString()}) {
            p.alan()->setText(m);
            QVERIFY(!p.onayla());
            QCOMPARE(p.hataEtiketi()->text(), QStringLiteral("0’dan büyük bir adet girin."));
        }
    }

    // The opening-stock window in the editor frame: a stock typed over the suggested one is asked
    // about before Esc or × drops it; the suggestion untouched goes at once; "Satışa aç" gives the
    // typed stock.
    void acilisPenceresiKapanisi_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yol");
        // Each way of closing is tried with a typed stock and with none, and the confirmation
        // once: five rows in all.
        for (const char *yol : {"esc", "kapat"}) {
            QTest::addRow("yazılı, %s", yol) << QStringLiteral("25") << QString::fromLatin1(yol);
            QTest::addRow("boş, %s", yol) << QString() << QString::fromLatin1(yol);
        }
        QTest::addRow("yazılı, onay") << QStringLiteral("25") << QStringLiteral("onay");
    }
    void acilisPenceresiKapanisi() {
        QFETCH(QString, metin);
        QFETCH(QString, yol);
        QWidget ekran;
        ekran.resize(1100, 700);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        // Declared before the coroutine that writes to them through pointers, so they are
        // destroyed after it.
        std::optional<qint64> sonuc;
        bool kapandi = false;
        // The returned task is kept until the end of the test, as the window stays open while the
        // test goes on.
        QCoro::Task<> acik = acilisSor(&ekran, &sonuc, &kapandi);
        DpxFormPenceresi *p = nullptr;
        // The window is made by the coroutine, so it is looked for again and again until it is
        // there and visible.
        QTRY_VERIFY((p = ekran.findChild<DpxFormPenceresi *>()) && p->isVisible());
        auto *alan = p->findChild<QLineEdit *>(QStringLiteral("pzm-satisa-ac-stok"));
        QVERIFY(alan);
        if (yol == u"onay") {
            alan->selectAll();
            QTest::keyClicks(alan, metin);
            QVERIFY(tiklandi(p->findChild<QWidget *>(QStringLiteral("pzm-satisa-ac-onay"))));
            // Once kapandi is true the result has been written, so it can be compared right away.
            QTRY_VERIFY(kapandi);
            QCOMPARE(sonuc, std::optional<qint64>(25));
            return;
        }
        alan->selectAll();
        // Tries the closing way named by yol and returns what went wrong as a text, empty when all
        // was as expected. The lambda tells it whether the asker has its answer.
        const QString hata = pencereKapanisiniDene(&ekran, p, alan, metin, yol, [&] { return kapandi; });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        // A dropped window gives no stock, not even the suggested 8, so the tab cannot take a
        // closed window for a confirmation.
        QVERIFY(!sonuc);
    }
};

} // namespace tst_pazaryeri_urunler

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pazaryeri_urunler::TstPazaryeriUrunler)
#include "tst_pazaryeri_urunler.moc"
