/*
 * Checks how product management answers are read and how the write requests are built. The parsing
 * cases feed JSON literals straight into the records and test the values derived from them. The
 * request cases use Ortam: the scripted server is given its answer first, the call is then
 * awaited, and afterwards both the parsed result and the last request the server saw are compared.
 * Without that answer in place beforehand the call would have nothing to read. Failures are caught
 * as values and must hold a KsHata with the server's message.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/cekirdek/ks_hata.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_istemci.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_yonetim_kayitlari.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_yonetimi_istemci {

namespace {

// Serves both as the base of the client's address and as the prefix of the scripted paths, so the
// two cannot drift apart.
const QString kApi = QStringLiteral("/api/mobile");

// Members are built in the order they are declared, and each later one leans on an earlier one:
// auth takes the server's address and istemci takes auth's client. Moving sunucu below auth would
// use it before it exists. Destruction runs the other way round, so the client goes before the
// server.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KasaIstemci istemci{*auth.client};

    QString yol(const char *alt) const { return kApi + QString::fromLatin1(alt); }
};

KasaYonetimUrun satir(const char *json) {
    return KasaYonetimUrun::json(Json::parse(json));
}

} // namespace

class TstKasaUrunYonetimiIstemci : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The flags hold only for true itself; blanks and missing values take their defaults.
    void satirOkunur() {
        // The values come in awkward forms on purpose: the id as text, the name with spaces around
        // it, the rate with a decimal comma. "7", " Süt " and "10,5" have to become 7, Süt and
        // 10.5.
        const KasaYonetimUrun u = satir(R"({"stok_kart_id":"7","ad":" Süt ","birim":" ","kasa_fiyati":"",
            "kasa_kdv_orani":"10,5","satisa_acik":1,"fiyat_tanimli":"true","tartilarak_satilir":true,
            "is_favori":true})");
        QCOMPARE(u.stokKartId, 7);
        QCOMPARE(u.ad, QStringLiteral("Süt"));
        QCOMPARE(u.birim, QStringLiteral("Adet"));
        // The JSON carries no card rate, so this is the default.
        QCOMPARE(u.kartKdv, 20.0);
        // An empty price means no price; reading it as 0 would turn an unpriced product into a
        // free one.
        QCOMPARE(u.kasaFiyati, std::nullopt);
        QCOMPARE(u.kasaKdvOrani, std::optional<double>(10.5));
        // The till's own rate wins over the card's: 10.5 is used although kartKdv is 20.
        QCOMPARE(u.kdv(), 10.5);
        QVERIFY(!u.satisaAcik);
        QVERIFY(!u.fiyatTanimli);
        QVERIFY(u.tartilarakSatilir);
        QVERIFY(u.isFavori);
    }

    void stokDusuk_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("etkin");
        QTest::addColumn<bool>("dusuk");
        // The effective stock is the smaller of till and warehouse: min(12, 5) = 5. A stock equal
        // to the limit already counts as low.
        QTest::newRow("kasa stoğu depodan fazla")
            << QByteArray(R"({"satisa_acik":true,"satis_stok_miktar":12,"ana_stok":5,"dusuk_stok_limiti":5})")
            << 5.0 << true;
        // Without a till stock the warehouse figure stands alone; 6 is above the limit of 5.
        QTest::newRow("kasa stoğu yok: depo")
            << QByteArray(R"({"satisa_acik":true,"ana_stok":6,"dusuk_stok_limiti":5})") << 6.0 << false;
        // Here the till holds less, so min(2, 50) = 2, which is under the limit of 3.
        QTest::newRow("kasa stoğu depodan az")
            << QByteArray(R"({"satisa_acik":true,"satis_stok_miktar":2,"ana_stok":50,"dusuk_stok_limiti":3})")
            << 2.0 << true;
        // 0 against a limit of 5 would be low, but a product closed for sale is left out of the
        // warning.
        QTest::newRow("satışa kapalı hiç düşük değil")
            << QByteArray(R"({"satisa_acik":false,"ana_stok":0,"dusuk_stok_limiti":5})") << 0.0 << false;
        // A blank limit means no limit. Read as 0 it would make this row low, since a stock equal
        // to the limit counts.
        QTest::newRow("limit boş") << QByteArray(
                                          R"({"satisa_acik":true,"ana_stok":0,"dusuk_stok_limiti":" "})")
                                   << 0.0 << false;
    }
    void stokDusuk() {
        QFETCH(QByteArray, json);
        QFETCH(double, etkin);
        QFETCH(bool, dusuk);
        const KasaYonetimUrun u = KasaYonetimUrun::json(Json::parse(json.toStdString()));
        QCOMPARE(u.etkinStok(), etkin);
        QCOMPARE(u.stokDusuk(), dusuk);
    }

    void sayfaSayisi_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("sayfaSayisi");
        // There is at least one page even with no data, so a "page 1 of n" text stays sensible.
        QTest::newRow("boş veri") << QByteArray("{}") << qint64(1);
        QTest::newRow("toplam 0") << QByteArray(R"({"toplam":0,"sayfa_boyutu":100})") << qint64(1);
        QTest::newRow("tam bölünür") << QByteArray(R"({"toplam":200,"sayfa_boyutu":100})") << qint64(2);
        // A remainder opens another page: 200 fill two pages and the last product needs a third.
        QTest::newRow("artık") << QByteArray(R"({"toplam":201,"sayfa_boyutu":100})") << qint64(3);
        // A page size of 0 must not reach the division; the count falls back to 1.
        QTest::newRow("boyut 0") << QByteArray(R"({"toplam":201,"sayfa_boyutu":0})") << qint64(1);
    }
    void sayfaSayisi() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, sayfaSayisi);
        QCOMPARE(KasaYonetimSayfasi::json(Json::parse(json.toStdString())).sayfaSayisi(), sayfaSayisi);
    }

    // A page read from the server, with the query in its order; items that are not objects are
    // skipped and a missing "kpi" counts zeros.
    void sayfaOkunur() {
        Ortam o;
        o.sunucu.zarfYanitla("GET", o.yol("/kasa/urun-yonetimi"), 200, true, QString(),
                             Json::parse(R"({"items":[{"stok_kart_id":3,"ad":"Ayran"},5,"x"],
                                             "sayfa":2,"sayfa_boyutu":100,"toplam":130})"));
        const KasaYonetimSorgusu sorgu{
            .arama = QStringLiteral("  süt "), .durum = QStringLiteral("acik"), .sayfa = 2};
        // The temporary client lives until the end of the whole statement, so it outlasts the
        // wait. Keeping the task and awaiting it in a later statement would leave it running on a
        // destroyed client.
        const KasaYonetimSayfasi s = bekle(KasaUrunYonetimiIstemci(o.istemci.aktarim()).urunYonetimi(sorgu));
        QCOMPARE(s.urunler.size(), 1);
        QCOMPARE(s.urunler[0].ad, QStringLiteral("Ayran"));
        QCOMPARE(s.sayfa, 2);
        // 130 products at 100 a page make two pages.
        QCOMPARE(s.sayfaSayisi(), 2);
        QCOMPARE(s.kpi, KasaYonetimKpi{});
        // Decoded fully, so the search text compares as "süt" and not in its percent-encoded form;
        // the spaces around it must be gone by then.
        const auto sorgular = o.sunucu.sonIstek().sorgu.queryItems(QUrl::FullyDecoded);
        QCOMPARE(sorgular.size(), 4);
        QCOMPARE(sorgular[0], (std::pair<QString, QString>{"q", QStringLiteral("süt")}));
        QCOMPARE(sorgular[1], (std::pair<QString, QString>{"durum", "acik"}));
        QCOMPARE(sorgular[2], (std::pair<QString, QString>{"sayfa", "2"}));
        // The query above sets no page size, so 100 is the default being sent.
        QCOMPARE(sorgular[3], (std::pair<QString, QString>{"adet", "100"}));
    }

    void satisaAcSonucu_data() {
        QTest::addColumn<QByteArray>("veri");
        QTest::addColumn<qint64>("acilan");
        QTest::addColumn<qint64>("atlanan");
        QTest::newRow("sayı") << QByteArray(R"({"acilan":2,"atlanan_fiyatsiz":1})") << qint64(2) << qint64(1);
        // A list counts by its length, so [4,5,6] gives 3, and a number written as text is read as
        // a number.
        QTest::newRow("liste sayılır")
            << QByteArray(R"({"acilan":"0","atlanan_fiyatsiz":[4,5,6],"bulunamayan":[9]})") << qint64(0)
            << qint64(3);
        QTest::newRow("boş") << QByteArray(R"({})") << qint64(0) << qint64(0);
    }
    void satisaAcSonucu() {
        QFETCH(QByteArray, veri);
        QFETCH(qint64, acilan);
        QFETCH(qint64, atlanan);
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/kasa/urun-yonetimi/satisa-ac"), 200, true, QString(),
                             Json::parse(veri.toStdString()));
        const KasaSatisaAcSonucu s =
            bekle(KasaUrunYonetimiIstemci(o.istemci.aktarim()).urunSatisaAc({4, 5, 6}, true));
        QCOMPARE(s.acilan, acilan);
        QCOMPARE(s.atlananFiyatsiz, atlanan);
        // The ids keep the caller's order and the flag travels as a JSON boolean, unlike the 0 and
        // 1 used for single fields.
        QCOMPARE(o.sunucu.sonIstek().json(), Json::parse(R"({"ids":[4,5,6],"acik":true})"));
        QVERIFY(!o.sunucu.sonIstek().baslikVar("X-Istek-Kimligi"));
    }

    // The fields go after the id in the caller's order; an id among them cannot redirect the
    // write to another product.
    void alanGovdesi() {
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/kasa/urun-yonetimi/alan"), 200, true, QString(), Json::object());
        Json alanlar = Json::object();
        alanlar["kasa_fiyati"] = "12.50";
        // This id must be dropped: product 7 is the one being written, whatever the fields say.
        alanlar["stok_kart_id"] = 99;
        alanlar["is_favori"] = 1;
        bekle(KasaUrunYonetimiIstemci(o.istemci.aktarim()).urunAlanKaydet(7, alanlar));
        // Comparing the dumped text checks the key order along with the values, and that "12.50"
        // stays text while 1 stays a number.
        QCOMPARE(o.sunucu.sonIstek().json().dump(),
                 std::string(R"({"stok_kart_id":7,"kasa_fiyati":"12.50","is_favori":1})"));
    }

    void barkodGovdesi_data() {
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<bool>("otomatik");
        QTest::addColumn<QByteArray>("govde");
        // With the automatic flag set the typed code is not sent at all, only the request for a
        // new one.
        QTest::newRow("otomatik") << "869" << true << QByteArray(R"({"stok_kart_id":7,"otomatik":1})");
        QTest::newRow("elle") << "869123" << false << QByteArray(R"({"stok_kart_id":7,"barkod":"869123"})");
        // An empty code still goes out as an empty text; leaving the key out would not tell the
        // server to clear it.
        QTest::newRow("silinir") << "" << false << QByteArray(R"({"stok_kart_id":7,"barkod":""})");
    }
    void barkodGovdesi() {
        QFETCH(QString, barkod);
        QFETCH(bool, otomatik);
        QFETCH(QByteArray, govde);
        Ortam o;
        o.sunucu.zarfYanitla("POST", o.yol("/kasa/urun-yonetimi/barkod"), 200, true, QString(),
                             Json::parse(R"({"barkod":" 2000000000015 "})"));
        // The result is the server's code with its spaces trimmed, not the argument: "869" goes in
        // and "2000000000015" comes out.
        QCOMPARE(bekle(KasaUrunYonetimiIstemci(o.istemci.aktarim()).urunBarkodKaydet(7, barkod, otomatik)),
                 QStringLiteral("2000000000015"));
        QCOMPARE(o.sunucu.sonIstek().json().dump(), govde.toStdString());
    }

    // A refusal or an error status is a failure with the server's message, never a success.
    void yazmaHatasi_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<QString>("mesaj");
        // The status is 200 here, so the success flag has to be read too; going by the status
        // alone would report this write as done.
        QTest::newRow("success false")
            << 200 << QByteArray(R"({"success":false,"message":"Ürün bulunamadı."})") << "Ürün bulunamadı.";
        QTest::newRow("403") << 403
                             << QByteArray(
                                    R"({"success":false,"message":"Yetkiniz yok.","code":"KASA_YETKI"})")
                             << "Yetkiniz yok.";
    }
    void yazmaHatasi() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(QString, mesaj);
        Ortam o;
        for (const char *yol :
             {"/kasa/urun-yonetimi/satisa-ac", "/kasa/urun-yonetimi/alan", "/kasa/urun-yonetimi/barkod"})
            o.sunucu.yanitla("POST", o.yol(yol), durum, govde, jsonBasliklari());
        // A failed QVERIFY returns from the lambda only. That keeps a null ks from being used,
        // while the remaining calls are still checked.
        const auto denetle = [&](const YakalananHata &h) {
            const auto ks = istisna<KsHata>(h);
            QVERIFY(ks);
            QCOMPARE(ks->mesaj(), mesaj);
        };
        denetle(bekle(hatasi(KasaUrunYonetimiIstemci(o.istemci.aktarim()).urunSatisaAc({1}, false))));
        denetle(bekle(
            hatasi(KasaUrunYonetimiIstemci(o.istemci.aktarim()).urunAlanKaydet(1, Json{{"is_favori", 0}}))));
        denetle(bekle(
            hatasi(KasaUrunYonetimiIstemci(o.istemci.aktarim()).urunBarkodKaydet(1, QStringLiteral("1")))));
    }
};

} // namespace tst_kasa_urun_yonetimi_istemci

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_urun_yonetimi_istemci::TstKasaUrunYonetimiIstemci)
#include "tst_kasa_urun_yonetimi_istemci.moc"
