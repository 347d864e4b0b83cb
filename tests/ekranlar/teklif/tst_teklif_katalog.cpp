// The catalogue search: the answer's forms and flags, an item's fields and defaults, the line a
// catalogue item and a stock card become (the stock's price left to the server), and the request
// on the scripted server.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/teklif/katalog/teklif_katalog.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_katalog {

namespace {

// Folds a whole result into one comparable string: the item keys in order, joined by commas, then
// a bar and the three flags as digits, since a bool passed to arg prints as 0 or 1. Two items with
// no flag set give "katalog:1,stok:2|000"; no items give "|000".
QString ozet(const TeklifKatalogSonucu &s) {
    QStringList l;
    for (const TeklifKatalogOgesi &o : s.ogeler)
        l << o.anahtar();
    return l.join(u',') + QStringLiteral("|%1%2%3").arg(s.stokAtlandi).arg(s.kesildi).arg(s.hata);
}

} // namespace

class TstTeklifKatalog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (data, envelope) → the items' keys and the flags stokAtlandi, kesildi, hata.
    void sonuc_data() {
        // Both inputs are JSON text that sonuc() parses. QFETCH finds a column by name and type,
        // so these names must match the variables there.
        QTest::addColumn<QString>("veri");
        QTest::addColumn<QString>("zarf");
        QTest::addColumn<QString>("ozet");
        // An id may be a number or numeric text, and a missing kaynak counts as "katalog". The
        // entry with id 0 and the bare string are dropped without setting a flag.
        QTest::newRow("liste") << R"([{"id":1},{"id":"2","kaynak":"stok"},{"id":0},"x"])"
                               << "{}"
                               << "katalog:1,stok:2|000";
        // The text "evet" counts as true, and one nonzero member of kesildi is enough to set that
        // flag, hence 110.
        QTest::newRow("items ve meta")
            << R"({"items":[{"id":3}],"meta":{"stok_atlandi":"evet","kesildi":{"katalog":0,"stok":1}}})"
            << "{}"
            << "katalog:3|110";
        // A null items does not end the lookup: data is used next, and it may be an object whose
        // values are the items.
        QTest::newRow("null items sonra data") << R"({"items":null,"data":{"a":{"id":4},"b":{"id":5}}})"
                                               << "{}"
                                               << "katalog:4,katalog:5|000";
        // With no meta in the data, the envelope's meta supplies the flags.
        QTest::newRow("sonuclar, zarfın meta'sı") << R"({"sonuclar":[{"id":6}]})"
                                                  << R"({"meta":{"hata":1}})"
                                                  << "katalog:6|001";
        // Only the object form of kesildi is read, so a plain true leaves the flag at 0.
        QTest::newRow("kesildi nesne değil") << R"({"items":[],"meta":{"kesildi":true}})"
                                             << "{}"
                                             << "|000";
        // The text null parses to a JSON null, so this row covers absent data, not a parse error.
        QTest::newRow("veri yok") << "null"
                                  << "{}"
                                  << "|000";
    }
    void sonuc() {
        QFETCH(QString, veri);
        QFETCH(QString, zarf);
        QFETCH(QString, ozet);
        // The local variable from QFETCH hides the helper of the same name, so the call needs its
        // namespace.
        QCOMPARE(tst_teklif_katalog::ozet(TeklifKatalogSonucu::json(Json::parse(veri.toStdString()),
                                                                    Json::parse(zarf.toStdString()))),
                 ozet);
    }

    void oge() {
        // The null para falls through to para_birimi, where "tl" becomes TRY. In the price text
        // the dot groups thousands and the comma marks decimals, so "1.234,50" is 1234.5.
        const TeklifKatalogOgesi a = TeklifKatalogOgesi::json(Json::parse(
            R"({"id":7,"baslik":" Vida ","kod":"V1","para":null,"para_birimi":"tl","fiyat":"1.234,50","kdv":null})"));
        QCOMPARE(a.ad, QStringLiteral("Vida"));
        QCOMPARE(a.birim, QStringLiteral("Adet"));
        QCOMPARE(a.para, QStringLiteral("TRY"));
        QCOMPARE(a.fiyat, 1234.5);
        QCOMPARE(a.kdv, 20.0);
        // Unlike the stock card below, a catalogue item without "alis" gets cost 0, not its price.
        QCOMPARE(a.alis, 0.0);
        QVERIFY(!a.stok);
        const TeklifKatalogOgesi s = TeklifKatalogOgesi::json(Json::parse(
            R"({"id":9,"kaynak":"stok","ad":"Kablo","para":"usd","fiyat":40,"kdv":10,"stok":"12,5"})"));
        QCOMPARE(s.para, QStringLiteral("USD"));
        QCOMPARE(s.alis, 40.0); // a stock card without "alis" costs its price
        QCOMPARE(s.stok, std::optional<double>(12.5));
    }

    // A catalogue item keeps its price and discount; a stock card sends no price and its
    // purchase price becomes the line's cost.
    void taslak() {
        const Json m =
            Json::parse(R"({"id":9,"ad":"Kablo","kod":"K1","barkod":"869","birim":"Metre","para":"EUR",
                                       "aciklama":"3x2,5","fiyat":40,"iskonto":5,"alis":25,"kdv":10})");
        // The two inputs differ only in kaynak, so each difference between the drafts comes from
        // the source.
        Json stok = m;
        stok["kaynak"] = "stok";
        const KalemTaslagi k = TeklifKatalogOgesi::json(m).taslak();
        const KalemTaslagi s = TeklifKatalogOgesi::json(stok).taslak();
        for (const KalemTaslagi &t : {k, s}) {
            QCOMPARE(t.kalemTipi, QStringLiteral("urun"));
            QCOMPARE(t.ad, QStringLiteral("Kablo"));
            QCOMPARE(t.kaynakId, 9);
            // Joining the five texts checks them in one comparison.
            QCOMPARE(t.urunKodu + t.barkod + t.birim + t.paraBirimi + t.aciklama,
                     QStringLiteral("K1869MetreEUR3x2,5"));
            QCOMPARE(t.kdvOrani, 10.0);
            QCOMPARE(t.miktar, 1.0);
        }
        QCOMPARE(k.urunKaynak, QStringLiteral("katalog"));
        QCOMPARE(k.fiyat, 40.0);
        QCOMPARE(k.iskontoOrani, 5.0);
        // The input's alis of 25 is not carried into a catalogue line; only the stock draft takes
        // it.
        QCOMPARE(k.alisFiyati, 0.0);
        QVERIFY(!k.fiyatYok);
        QVERIFY(k.govde(QStringLiteral("a")).contains("fiyat"));
        QCOMPARE(s.urunKaynak, QStringLiteral("stok"));
        QCOMPARE(s.iskontoOrani, 0.0);
        QCOMPARE(s.alisFiyati, 25.0);
        QVERIFY(s.fiyatYok);
        // The key must be absent from the body, as a price of 0 would still be a price sent.
        QVERIFY(!s.govde(QStringLiteral("a")).contains("fiyat"));
    }

    void istek() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        auth.kapsayici.koy(std::make_unique<YetkiReddi>());
        TeklifIstemci istemci{auth.kapsayici};
        sunucu.jsonYanitla(
            "GET", QStringLiteral("/api/mobile/teklif/katalog/ara"), 200,
            Json::parse(R"({"success":true,"data":[{"id":1,"ad":"Vida"}],"meta":{"stok_atlandi":true}})"));
        const TeklifKatalogSonucu s =
            bekle(istemci.katalogAra(QStringLiteral("  vida "), QStringLiteral("stok")));
        // The item names no kaynak, so its key says katalog although the search asked for stok.
        QCOMPARE(ozet(s), QStringLiteral("katalog:1|100"));
        const QList<AlinanIstek> l = sunucu.istekler();
        // A failed QCOMPARE leaves the function, so this also guards the l[0] reads below.
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].sorguDegeri(QStringLiteral("q")), QStringLiteral("vida"));
        QCOMPARE(l[0].sorguDegeri(QStringLiteral("kaynak")), QStringLiteral("stok"));
    }
};

} // namespace tst_teklif_katalog

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_katalog::TstTeklifKatalog)
#include "tst_teklif_katalog.moc"
