/*
 * Checks the path of a sale from basket to server and back. Baskets and payments become a request
 * body, which is compared as text, matched against another body, kept in the session file and
 * posted to a scripted local server; replies are parsed into a sale result. The sale id ties these
 * steps together: it is put on after the body is built, is left out of the same-sale comparison,
 * and must be valid before anything is sent. The slots share no state, since baskets, folders and
 * servers are built inside the slot that uses them.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_istegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

// The request and result types travel through QTest data columns, which store values as QVariant.
// The declarations have to stand at global scope and before the first addColumn or QFETCH that
// names the type.
Q_DECLARE_METATYPE(tarvix::KasaSatisIstegi)
Q_DECLARE_METATYPE(tarvix::KasaSatisSonucu)

namespace tst_kasa_satis_istegi {

namespace {

// Has to be a valid id in lower case and contain letters: tamamla upper-cases it to get an id that
// is refused, and an id of digits alone would come out unchanged.
const QString kId = QStringLiteral("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b");

// Fills in just what the request tests need. The key is made from the product id, so two lines of
// the same product in one basket would share a key.
KasaSepetSatiri satir(qint64 urunId, double miktar, QString birim, QString terazi = {}) {
    KasaSepetSatiri s;
    s.anahtar = QStringLiteral("s%1").arg(urunId);
    s.urun.id = urunId;
    s.miktar = miktar;
    s.birim = std::move(birim);
    s.teraziBarkod = std::move(terazi);
    return s;
}

// Without alinan the payment has no received amount, and the body then has no "received" key at
// all rather than a null, as the card rows show.
KasaOdeme odeme(KsOdemeTipi tip, double tutar, std::optional<double> alinan = std::nullopt) {
    return KasaOdeme{.tip = tip, .tutar = tutar, .alinan = alinan};
}

} // namespace

class TstKasaSatisIstegi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The body as it goes on the wire: its keys, their order and the rounding.
    void govde_data() {
        QTest::addColumn<KasaSatisIstegi>("istek");
        QTest::addColumn<QByteArray>("beklenen");
        // The total 43.625 is passed in unrounded and must appear as 43.63, equal to the payment.
        // The 50 handed over is a double, so it is written as 50.0.
        KasaSepet tartili;
        tartili.satirlar = {satir(1, 1.25, QStringLiteral("kg"), QStringLiteral("2700001012500"))};
        QTest::newRow("tartılı nakit")
            << KasaSatisIstegi::sepetten(tartili, {odeme(KsOdemeTipi::nakit, 43.63, 50)}, 2, 43.625)
                   .kimlikle(kId)
            << QByteArray(
                   R"({"islem_id":"@","kasa_id":2,"items":[{"product_id":1,"quantity":1.25,"unit":"kg",)"
                   R"("barcode":"2700001012500"}],"payments":[{"type":"nakit","amount":43.63,"received":50.0}],)"
                   R"("payment_method":"nakit","expected_total":43.63})");
        // Register 0 means no register: the kasa_id key is left out instead of being sent as 0.
        // The line has no scale barcode, so "barcode" is missing too.
        KasaSepet adetli;
        adetli.satirlar = {satir(7, 2, QStringLiteral("Adet"))};
        QTest::newRow("kart, kasa yok")
            << KasaSatisIstegi::sepetten(adetli, {odeme(KsOdemeTipi::kart, 20)}, 0, 20).kimlikle(kId)
            << QByteArray(
                   R"({"islem_id":"@","items":[{"product_id":7,"quantity":2.0,"unit":"Adet"}],)"
                   R"("payments":[{"type":"kart","amount":20.0}],"payment_method":"kart","expected_total":20.0})");
        // Three roundings at once: quantity 0.3333333 goes to three decimals as 0.333, while money
        // goes to two, 10.005 to 10.01 and 2.675 to 2.68. The double nearest 2.675 lies slightly
        // below it, so rounding the raw binary value would give 2.67. With two payment types there
        // is no single payment_method, and the key is absent.
        KasaSepet indirimli = adetli;
        indirimli.satirlar = {satir(7, 0.3333333, QStringLiteral("kg"))};
        indirimli.indirim = 10.005;
        indirimli.not_ = QStringLiteral("Müşteri: Ayşe");
        QTest::newRow("parçalı, yuvarlama")
            << KasaSatisIstegi::sepetten(
                   indirimli, {odeme(KsOdemeTipi::nakit, 1, 1), odeme(KsOdemeTipi::kart, 1.675)}, 1, 2.675)
                   .kimlikle(kId)
            << QByteArray(
                   R"({"islem_id":"@","kasa_id":1,"items":[{"product_id":7,"quantity":0.333,"unit":"kg"}],)"
                   R"("payments":[{"type":"nakit","amount":1.0,"received":1.0},{"type":"kart","amount":1.68}],)"
                   R"("discount":10.01,"note":"Müşteri: Ayşe","expected_total":2.68})");
    }
    void govde() {
        QFETCH(KasaSatisIstegi, istek);
        QFETCH(QByteArray, beklenen);
        // Comparing dumped text makes key order and number form count, so 50 and 50.0 would
        // differ. Every '@' in the expected text is replaced, so the character can't be used there
        // for anything but the id.
        QCOMPARE(QByteArray::fromStdString(istek.toJson().dump()), beklenen.replace('@', kId.toUtf8()));
        // Building from nothing must not throw, and sepetten leaves the id empty; a request has
        // one only after kimlikle.
        QVERIFY(KasaSatisIstegi::sepetten({}, {}, 0, 0).islemId.isEmpty());
    }

    void ayniSatis_data() {
        QTest::addColumn<bool>("ayni");
        QTest::addColumn<QByteArray>("b");
        QTest::newRow("yalnız kimlik farklı")
            << true
            << QByteArray(
                   R"({"islem_id":"x","items":[{"product_id":1},{"product_id":2}],"expected_total":5.0})");
        // The same two products in another order are a different sale, because items are compared
        // as a sequence and not as a set.
        QTest::newRow("kalem sırası")
            << false
            << QByteArray(R"({"islem_id":"@","items":[{"product_id":2},{"product_id":1}],)"
                          R"("expected_total":5.0})");
        QTest::newRow("toplam 0,01") << false
                                     << QByteArray(
                                            R"({"islem_id":"@","items":[{"product_id":1},{"product_id":2}],)"
                                            R"("expected_total":5.01})");
    }
    void ayniSatis() {
        QFETCH(bool, ayni);
        QFETCH(QByteArray, b);
        // This body keeps the plain "@" as its id, while the other one gets "x" or the real id.
        // The ids therefore differ in all the rows, and a false result has to come from the items
        // or the total.
        const Json a = Json::parse(
            R"({"islem_id":"@","items":[{"product_id":1},{"product_id":2}],"expected_total":5.0})");
        QCOMPARE(ksGovdeEsit(a, Json::parse(b.replace('@', kId.toUtf8()).toStdString())), ayni);
    }

    // A body kept as the open sale in the session file and read back is still the same sale.
    void oturumDosyasindanOkunanGovde() {
        // Comes before the store so that the default folder is looked up while the temporary data
        // folder is in place, and is destroyed after it.
        GeciciVeriKlasoru g;
        KasaDosyaDepo depo(KasaDosyaDepo::varsayilanKlasor());
        KasaYerel yerel(depo);
        KasaSepet sepet;
        // The quantity 0.3333333 becomes 0.333 in the body. Neither that nor the 100.1 total is
        // exact in binary, so the file must give back the same doubles for the comparison to hold.
        sepet.satirlar = {satir(1, 0.3333333, QStringLiteral("kg"), QStringLiteral("2700001003330")),
                          satir(9, 3, QStringLiteral("Adet"))};
        sepet.indirim = 2.5;
        const Json govde = KasaSatisIstegi::sepetten(sepet, {odeme(KsOdemeTipi::nakit, 100.1, 200)}, 1, 100.1)
                               .kimlikle(kId)
                               .toJson();
        KasaOturumVerisi oturum;
        // Reading the pending sale from JSON can yield nothing, hence the check before the session
        // is written.
        oturum.belirsizSatis = KasaBekleyenIslem::json(
            Json{{"islem_id", kId.toStdString()}, {"govde", govde}, {"zaman", "2025-03-01T10:00:00"}});
        QVERIFY(oturum.belirsizSatis);
        QVERIFY(bekle(yerel.oturumYaz(1, 2, oturum)));
        const KasaOturumVerisi okunan = bekle(yerel.oturumOku(1, 2));
        QVERIFY(okunan.belirsizSatis);
        QVERIFY(ksGovdeEsit(okunan.belirsizSatis->govde, govde));
        // Stricter than ksGovdeEsit, which passes over the id: the text also has to agree in the
        // id, key order and number format.
        QCOMPARE(okunan.belirsizSatis->govde.dump(), govde.dump());
    }

    void sonuc_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<KasaSatisSonucu>("beklenen");
        // Fields are looked up one by one, not taken from a single winning object: total 48 comes
        // from the top level over the 50 in "sale", the number S-1 from "sale" over the X in
        // "satis", and kdv 3 from "satis", the one place that has it.
        QTest::newRow("üstteki kazanır")
            << QByteArray(
                   R"({"total":48,"sale":{"sale_no":"S-1","total":50},"satis":{"sale_no":"X","kdv":3}})")
            << KasaSatisSonucu{.satisNo = "S-1", .toplam = 48, .kdv = 3};
        // Numbers may arrive as text in Turkish notation, where the dot groups thousands and the
        // comma starts the decimals: "1.234,56" is 1234.56. A blank amount must not make the parse
        // fail.
        QTest::newRow("metin sayılar")
            << QByteArray(R"({"satis_id":"42","toplam":"1.234,56","replay":"1","para_ustu":" "})")
            << KasaSatisSonucu{.satisId = 42, .toplam = 1234.56, .tekrar = true};
        // A null "fis" counts as absent, so "receipt" is used. The blank top-level fis_no gives no
        // sale number, and the "F" inside the receipt is not taken for one either.
        QTest::newRow("fiş yoksa receipt")
            << QByteArray(
                   R"({"id":7,"fis":null,"receipt":{"fis_no":"F"},"fis_no":"  ","created_at":"2025-01-02"})")
            << KasaSatisSonucu{.satisId = 7, .tarih = "2025-01-02", .fis = Json{{"fis_no", "F"}}};
        // A reply that isn't an object gives a default result instead of an exception.
        QTest::newRow("boş") << QByteArray("[]") << KasaSatisSonucu{};
    }
    void sonuc() {
        QFETCH(QByteArray, veri);
        QFETCH(KasaSatisSonucu, beklenen);
        const KasaSatisSonucu s = KasaSatisSonucu::json(Json::parse(veri.toStdString()));
        QCOMPARE(s.satisId, beklenen.satisId);
        QCOMPARE(s.satisNo, beklenen.satisNo);
        QCOMPARE(s.toplam, beklenen.toplam);
        QCOMPARE(s.kdv, beklenen.kdv);
        QCOMPARE(s.tekrar, beklenen.tekrar);
        QCOMPARE(s.tarih, beklenen.tarih);
        QCOMPARE(s.fis.dump(), beklenen.fis.dump());
    }

    // The request: refused before sending without a valid id; else the same id in the header;
    // a success that names no sale is unclear.
    void tamamla_data() {
        QTest::addColumn<QString>("islemId");
        QTest::addColumn<QByteArray>("yanit");
        QTest::addColumn<QString>("sonuc"); // sale number, "#<id>", or "hata:<message>"
        QTest::newRow("büyük harf") << kId.toUpper() << QByteArray()
                                    << QStringLiteral("hata:Geçersiz islem_id: ") + kId.toUpper();
        QTest::newRow("numaralı") << kId << QByteArray(R"({"success":true,"data":{"sale_no":"S-5"}})")
                                  << QStringLiteral("S-5");
        QTest::newRow("yalnız id") << kId << QByteArray(R"({"success":true,"data":{"id":12}})")
                                   << QStringLiteral("#12");
        // The server reports success but names no sale, so the sale may or may not exist; the
        // error has to carry the unclear-sale text.
        QTest::newRow("boş data") << kId << QByteArray(R"({"success":true,"data":{}})")
                                  << QStringLiteral("hata:") + ksBelirsizMetni(KsYazma::satis);
        // HTTP 200 and a sale number are not enough: without "success" the reply is an error.
        QTest::newRow("success yok") << kId << QByteArray(R"({"data":{"sale_no":"S-5"}})")
                                     << QStringLiteral("hata:") + api_hata::kIslemTamamlanamadi;
    }
    void tamamla() {
        QFETCH(QString, islemId);
        QFETCH(QByteArray, yanit);
        QFETCH(QString, sonuc);
        BetikliSunucu sunucu;
        sunucu.yanitla("POST", QStringLiteral("/api/mobile/kasa/complete"), 200, yanit);
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        KasaIstemci istemci{*auth.client};
        const Json govde{{"islem_id", islemId.toStdString()}, {"items", Json::array()}};
        // Folds every outcome into one string so that a single comparison covers them: the sale
        // number, "#12" when there is just an id, or "hata:" and the message.
        QString alinan;
        try {
            const KasaSatisSonucu s = bekle(istemci.tamamlaHam(govde));
            alinan = s.satisNo.isEmpty() ? QStringLiteral("#%1").arg(s.satisId) : s.satisNo;
        } catch (const KsHata &h) {
            alinan = QStringLiteral("hata:") + h.mesaj();
            // The unclear flag must be set exactly when the row expects the unclear-sale text, as
            // a plain failure must not be marked as a sale that may have gone through.
            QVERIFY(h.belirsiz() == (sonuc == QStringLiteral("hata:") + ksBelirsizMetni(KsYazma::satis)));
        } catch (const std::invalid_argument &h) {
            // An invalid id surfaces as std::invalid_argument, apart from the KsHata used for
            // failures of the request itself.
            alinan = QStringLiteral("hata:") + QString::fromUtf8(h.what());
        }
        QCOMPARE(alinan, sonuc);
        // A refused id must leave the server untouched. The slot stops here because there is no
        // last request to look at.
        if (!ksIslemIdGecerli(islemId)) {
            QCOMPARE(sunucu.istekSayisi(), 0);
            return;
        }
        QCOMPARE(sunucu.istekSayisi(), 1);
        QCOMPARE(QString::fromUtf8(sunucu.sonIstek().baslik("X-Istek-Kimligi")), islemId);
        // The body goes out exactly as given, with no key added, dropped or reordered; a repeat of
        // a stored body relies on this.
        QCOMPARE(sunucu.sonIstek().json().dump(), govde.dump());
    }
};

} // namespace tst_kasa_satis_istegi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_satis_istegi::TstKasaSatisIstegi)
#include "tst_kasa_satis_istegi.moc"
