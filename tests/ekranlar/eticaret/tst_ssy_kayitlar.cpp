// The stock synchronisation records over small documents: the number and flag readers, the
// indexes (a later mapping of the same key wins, both stay in their cell), the product and cell
// states, the counts and the suggestions, the report's order and totals, image addresses.
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/ekranlar/eticaret/ssy_akis.h"
#include "app/ekranlar/eticaret/ssy_okuma.h"
#include "app/ekranlar/eticaret/ssy_veri.h"

#include <QtTest>

#include <thread>

using namespace tarvix;

namespace tst_ssy_kayitlar {

namespace {

Json j(const char *metin) {
    return Json::parse(metin);
}

// Two columns (trendyol 1 sorted after shopier 6 by sort order), the other marketplaces (9).
Json belge() {
    return j(R"({
      "marketplaces": [
        {"id": 1, "sort_order": 5, "code": "trendyol", "name": "Trendyol"},
        {"id": 9, "sort_order": 0, "code": "other_marketplaces", "name": "Diğer"},
        {"id": 6, "sort_order": 2, "code": "shopier", "name": "Shopier"}
      ],
      "marketplace_products": [
        {"marketplace_id": 1, "external_product_id": "A", "external_variant_id": "", "platform_stock": 5},
        {"marketplace_id": 1, "external_product_id": "B", "suggested_warehouse_product_id": 11},
        {"marketplace_id": 1, "external_product_id": "C", "suggested_warehouse_product_id": 12, "match_status": "review"},
        {"marketplace_id": 1, "external_product_id": "D", "suggested_warehouse_product_id": 12},
        {"marketplace_id": 9, "external_product_id": "E", "suggested_warehouse_product_id": 12}
      ],
      "warehouse_products": [
        {"id": 10, "stock_qty": "12,7"}, {"id": 11, "stock_qty": -4}, {"id": 10, "name": "ikinci"}
      ],
      "mappings": [
        {"id": 1, "marketplace_id": 1, "warehouse_product_id": 10, "external_product_id": "A", "sync_stock": 1, "last_sync_status": "success"},
        {"id": 2, "marketplace_id": 1, "warehouse_product_id": 10, "external_product_id": "A", "sync_price": "1"},
        {"id": 3, "marketplace_id": 1, "warehouse_product_id": 11, "external_product_id": "D", "is_active": "0", "sync_stock": 1, "last_sync_status": "failed"},
        {"id": 4, "marketplace_id": 9, "warehouse_product_id": 12, "external_product_id": "X", "sync_stock": 1, "sync_price": 1, "last_sync_status": "failed"}
      ],
      "stock_sync_alerts": {"a": {"channel_code": "stok_koruma", "warehouse_product_id": 7, "warehouse_stock": "3"}}
    })");
}

// What a state shows, record by record and index by index, to compare two readings.
QStringList iz(const SsyDurum &d) {
    QStringList s;
    for (const SsyPazaryeri &p : d.pazaryerleri())
        s << QStringLiteral("pazaryeri %1 %2 %3").arg(p.id).arg(p.siraNo).arg(p.kod);
    for (const SsyKatalogUrunu &u : d.katalogUrunleri()) {
        const std::optional<SsyEsleme> e = d.urunEslemesi(u);
        s << QStringLiteral("ürün %1 %2/%3 %4 %5 eşleme %6")
                 .arg(u.pazaryeriId)
                 .arg(u.disUrunId, u.disVaryantId, u.eslesmeDurumu)
                 .arg(u.platformStok.value_or(-1))
                 .arg(e ? e->id : -1);
    }
    for (const SsyDepoUrunu &u : d.depoUrunleri())
        s << QStringLiteral("depo %1 %2 %3 %4").arg(u.id).arg(u.stok).arg(u.ad, u.depoBilgisi);
    for (const SsyEsleme &e : d.eslemeler()) {
        const std::optional<SsyKatalogUrunu> u = d.katalogUrunu(e);
        s << QStringLiteral("eşleme %1 %2 %3 %4 %5 hücre %6 ürün %7")
                 .arg(e.id)
                 .arg(e.depoUrunId)
                 .arg(int(e.aktif))
                 .arg(e.sonSenkronDurumu, e.kaynak)
                 .arg(d.hucre(e.depoUrunId, e.pazaryeriId).size())
                 .arg(u ? u->disUrunId : QStringLiteral("-"));
    }
    for (const SsyAlarm &a : d.alarmlar())
        s << QStringLiteral("alarm %1 %2").arg(a.kanalKodu).arg(a.depoUrunId);
    for (const SsyPazaryeri &p : d.sutunlar())
        s << QStringLiteral("sütun %1").arg(p.id);
    const SsyOzet &o = d.ozet();
    s << QStringLiteral("özet %1 %2 %3 %4 %5 %6")
             .arg(o.toplam)
             .arg(o.eslesmis)
             .arg(o.eslesmemis)
             .arg(o.stokSenkron)
             .arg(o.fiyatSenkron)
             .arg(o.kontrol);
    for (const SsyKatalogUrunu &u : d.oneriAdaylari())
        s << QStringLiteral("öneri %1").arg(u.disUrunId);
    s << d.depoAramaMetinleri();
    return s;
}

QByteArray zarfla(const Json &veri) {
    return QByteArray::fromStdString(
        Json{{"success", true}, {"message", "tamam"}, {"data", veri}, {"meta", {{"n", 1}}}}.dump());
}

// An answer of n warehouse products with a marketplace product and a mapping for every third,
// those lists after the products' so that they are read once the first pages went.
QByteArray buyukYanit(int n) {
    Json depo = Json::array(), urunler = Json::array(), eslemeler = Json::array();
    for (int i = 1; i <= n; ++i) {
        const std::string s = std::to_string(i);
        depo.push_back({{"id", i},
                        {"name", "Ürün " + s + " uzunca bir adla"},
                        {"barcode", "869" + s},
                        {"sku", "SKU-" + s},
                        {"stock_qty", i % 50},
                        {"warehouse_info", "Raf " + std::to_string(i % 40)},
                        {"sale_price", i % 900 + 0.5}});
        if (i % 3 != 0)
            continue;
        urunler.push_back({{"marketplace_id", 1},
                           {"external_product_id", "P" + s},
                           {"name", "Pazaryeri " + s},
                           {"barcode", "869" + s},
                           {"platform_stock", i % 7}});
        eslemeler.push_back({{"id", i},
                             {"marketplace_id", 1},
                             {"warehouse_product_id", i},
                             {"external_product_id", "P" + s},
                             {"sync_stock", 1},
                             {"last_sync_status", "success"}});
    }
    // The keys in this order in the text (an object of nlohmann's sorts them): the products first.
    const std::string veri = "{\"warehouse_products\":" + depo.dump() +
                             ",\"marketplace_products\":" + urunler.dump() +
                             ",\"mappings\":" + eslemeler.dump() +
                             ",\"marketplaces\":[{\"id\":1,\"code\":\"trendyol\",\"name\":\"Trendyol\"}]}";
    return QByteArray::fromStdString("{\"success\":true,\"message\":\"tamam\",\"data\":" + veri + "}");
}

// Whether two states hold the same records, field by field.
bool kayitlarAyni(const SsyDurum &a, const SsyDurum &b) {
    if (a.pazaryerleri() != b.pazaryerleri() || a.depoUrunleri() != b.depoUrunleri() ||
        a.alarmlar() != b.alarmlar() || a.katalogUrunleri().size() != b.katalogUrunleri().size() ||
        a.eslemeler().size() != b.eslemeler().size())
        return false;
    for (qsizetype i = 0; i < a.katalogUrunleri().size(); ++i)
        if (!(a.katalogUrunleri()[i] == b.katalogUrunleri()[i]))
            return false;
    for (qsizetype i = 0; i < a.eslemeler().size(); ++i)
        if (!(a.eslemeler()[i] == b.eslemeler()[i]))
            return false;
    return true;
}

// Records whose fields take every shape a value can, one after another so that a field one record
// has and the next lacks or gives another type shows; a key written with an escape, a key given
// twice, fields nobody reads holding containers.
QByteArray alanTurleri() {
    return QByteArray(
        "{\"marketplaces\": [{\"id\": \"3\", \"code\": {\"x\": 1}, \"name\": [\"a\", null]}],"
        " \"marketplace_products\": ["
        "{\"marketplace_id\": 1, \"external_product_id\": \"A\", \"name\": \"Kupa\", \"barcode\": \" 86 \","
        "  \"sale_price\": \"12,5\", \"platform_stock\": 4.9, \"extra\": [[1, {\"a\": [2]}], {}],"
        "  \"match_status\": \"review\", \"erp_barkod\": 18446744073709551615},"
        "{\"marketplace_id\": \"1\", \"external_product_id\": 7, \"na\\u006de\": \"ka\\u00e7\","
        "  \"sku\": {\"k\": [1, 2.5, true]}, \"sku\": \"son\", \"platform_stock\": null},"
        "{\"external_product_id\": \"C\", \"barcode\": [], \"name\": {}, \"sale_price\": true},"
        "{}],"
        " \"warehouse_products\": ["
        "{\"id\": 10, \"name\": \"Vazo\", \"image\": \"a.png\", \"stock_qty\": \"7\", \"warehouse_info\": "
        "\"R1\"},"
        "{\"id\": 11.7, \"name\": 5, \"stock_qty\": {\"a\": 1}, \"tags\": {\"t\": [[]]}},"
        "{\"id\": -3}],"
        " \"mappings\": ["
        "{\"id\": 1, \"marketplace_id\": 1, \"external_product_id\": \"A\", \"price_multiplier\": \"1,5\","
        "  \"is_active\": \"1.0\", \"salt_okunur\": \"evet\", \"last_sync_message\": \"PENDING_SEND x\","
        "  \"kaynak\": \"shopier\", \"shopier_durum\": \"senkron\", \"shopier_url\": \"u\"},"
        "{\"id\": \"2\", \"marketplace_id\": 1, \"external_product_id\": \"7\", \"price_multiplier\": null,"
        "  \"is_active\": false, \"sync_stock\": \"1\", \"last_sync_status\": [\"failed\"]},"
        "{\"id\": 3}],"
        " \"stock_sync_alerts\": [{\"channel_code\": \"n11\", \"urun_adi\": {\"a\": [1]}, "
        "\"warehouse_stock\": \"2\"}, 4]}");
}

// A text handed out in pieces of one size, as an answer comes off the connection.
class Dilimler : public ssy::ParcaKaynagi {
public:
    Dilimler(QByteArray metin, qsizetype boy) : metin_(std::move(metin)), boy_(boy) {}
    std::string_view sonraki() override {
        const qsizetype kalan = std::min(boy_, metin_.size() - yer_);
        const std::string_view parca(metin_.constData() + yer_, std::size_t(kalan));
        yer_ += kalan;
        return parca;
    }

private:
    QByteArray metin_;
    qsizetype boy_;
    qsizetype yer_ = 0;
};

// The answer read from pieces of each of these sizes: a piece of one byte breaks every token.
const qsizetype kDilimBoylari[] = {1, 7, 4096};

SsyDurum parcali(const QByteArray &tur, const QByteArray &bayt, qsizetype boy, Json &zarf,
                 const SsyDurum &onceki = SsyDurum()) {
    Dilimler dilimler(bayt, boy);
    return SsyDurum::parcalardan(tur, dilimler, zarf, onceki);
}

} // namespace

class TstSsyKayitlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sayiOkuma_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<qint64>("beklenen"); // -1: none
        QTest::newRow("null") << QByteArray("null") << qint64(-1);
        QTest::newRow("tam") << QByteArray("7") << qint64(7);
        QTest::newRow("reel kesilir") << QByteArray("-2.9") << qint64(-2);
        QTest::newRow("virgüllü metin") << QByteArray(R"("12,7")") << qint64(12);
        QTest::newRow("boşluklu metin") << QByteArray(R"("  4 ")") << qint64(4);
        QTest::newRow("boş metin") << QByteArray(R"("")") << qint64(-1);
        QTest::newRow("okunmaz") << QByteArray(R"("yok")") << qint64(-1);
        QTest::newRow("bayrak") << QByteArray("true") << qint64(-1);
    }
    void sayiOkuma() {
        QFETCH(QByteArray, deger);
        QFETCH(qint64, beklenen);
        const std::optional<qint64> n = ssy::inN(Json::parse(deger.toStdString()));
        QCOMPARE(n.value_or(-1), beklenen);
    }

    // The active flag read as a flag, not backwards.
    void etkinlik_data() {
        QTest::addColumn<QByteArray>("deger");
        QTest::addColumn<bool>("etkin");
        QTest::newRow("null") << QByteArray("null") << true;
        QTest::newRow("boş metin") << QByteArray(R"("")") << true;
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("metin 1") << QByteArray(R"("1")") << true;
        QTest::newRow("metin 1.0") << QByteArray(R"(" 1.0 ")") << true;
        QTest::newRow("false") << QByteArray("false") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("metin 0") << QByteArray(R"("0")") << false;
        QTest::newRow("2") << QByteArray("2") << false;
        QTest::newRow("başka metin") << QByteArray(R"("evet")") << false;
    }
    void etkinlik() {
        QFETCH(QByteArray, deger);
        QFETCH(bool, etkin);
        QCOMPARE(ssy::etkin(Json::parse(deger.toStdString())), etkin);
        // An absent key is active too.
        if (deger == "null")
            QVERIFY(SsyEsleme::json(Json::object()).aktif);
    }

    void dizinler() {
        const SsyDurum d = SsyDurum::json(belge());
        // Columns by sort order, the other marketplaces left out.
        QCOMPARE(d.sutunlar().size(), 2);
        QCOMPARE(d.sutunlar()[0].id, qint64(6));
        QCOMPARE(d.sutunlar()[1].id, qint64(1));
        // Both active mappings of one key stay in their cell; the later one is the key's.
        const auto hucre = d.hucre(10, 1);
        QCOMPARE(hucre.size(), 2);
        QCOMPARE(hucre[0].id, qint64(1));
        QCOMPARE(hucre[1].id, qint64(2));
        QVERIFY(d.hucreDolu(10, 1));
        const SsyKatalogUrunu a = d.katalogUrunleri()[0];
        QCOMPARE(d.urunEslemesi(a)->id, qint64(2));
        QCOMPARE(d.katalogUrunu(hucre[1]), std::optional<SsyKatalogUrunu>(a));
        // An inactive mapping is in no cell but is still the product's.
        QVERIFY(d.hucre(11, 1).isEmpty() && !d.hucreDolu(11, 1));
        QCOMPARE(d.urunEslemesi(d.katalogUrunleri()[3])->id, qint64(3));
        QVERIFY(d.hucre(99, 1).isEmpty() && !d.hucreDolu(99, 1));
        // The first warehouse product of an id; stock read leniently, never below 0.
        QCOMPARE(d.depoUrunu(10)->stok, qint64(12));
        QVERIFY(d.depoUrunu(10)->ad.isEmpty());
        QCOMPARE(d.depoUrunu(11)->stok, qint64(0));
        QCOMPARE(d.pazaryeriUrunleri(1).size(), 4);
        // A list sent as an object counts as its values.
        QCOMPARE(d.alarmlar().size(), 1);
        QVERIFY(d.alarmlar()[0].koruma());
        QCOMPARE(d.alarmlar()[0].depoStok.value_or(-1), qint64(3));
        // No document: every list empty.
        const SsyDurum bos = SsyDurum::json(Json::object());
        QVERIFY(bos.sutunlar().isEmpty());
        QCOMPARE(bos.ozet(), SsyOzet{});
    }

    // A record the state holds is the record its object reads as, every field, whatever its
    // texts hold (letters beyond ASCII, long, empty, absent, to trim, not texts).
    void kayitlarAynen_data() {
        QTest::addColumn<QByteArray>("urun");
        QTest::addColumn<QByteArray>("esleme");
        QTest::addColumn<QByteArray>("depo");
        QTest::newRow("dolu") << QByteArray(R"({"marketplace_id": 2, "suggested_warehouse_product_id": 8,
              "external_product_id": "TY-1", "external_variant_id": "V3", "name": " Büyük Kupa İğne Şişe ",
              "barcode": "8690001", "sku": "K-1", "external_sku": "TY-K-1", "erp_barkod": "8690002",
              "match_status": "review", "sale_price": 12.5, "platform_stock": "4,9"})")
                              << QByteArray(R"({"id": 5, "marketplace_id": 2, "warehouse_product_id": 8,
              "external_product_id": "TY-1", "external_variant_id": "V3", "barcode": "8690001", "sku": "K-1",
              "last_sync_status": "failed", "last_sync_message": "Güncelleme reddedildi", "is_active": "1.0",
              "sync_stock": 1, "send_stock_to_platform": 1, "sync_price": 1, "min_stock": 3, "safety_stock": 2,
              "price_multiplier": 1.25, "kaynak": "shopier", "shopier_durum": "hata",
              "shopier_url": "shopier.com/ürün?id=8", "salt_okunur": true})")
                              << QByteArray(
                                     R"({"id": 8, "stock_qty": "4,9", "name": " Büyük Kupa ", "barcode": 869,
              "sku": "K-1", "warehouse_info": "Ana Depo / Raf A-1", "image": "/u/8.jpg", "sale_price": "12,5"})");
        QTest::newRow("boş") << QByteArray(R"({"external_product_id": "", "platform_stock": null})")
                             << QByteArray(R"({"is_active": false, "price_multiplier": null})")
                             << QByteArray("{}");
        // Texts to trim (spaces, a no-break space, a line end), numbers and flags as texts.
        QTest::newRow("okunan metinler")
            << QByteArray(R"({"external_product_id": 77, "name": " Kupa ", "barcode": true,
              "sku": " K\n", "external_sku": 1.5, "match_status": " review "})")
            << QByteArray(R"({"external_product_id": 77, "barcode": " ç", "sku": 0,
              "last_sync_status": "failed ", "kaynak": "  ", "shopier_durum": false})")
            << QByteArray(R"({"id": "7", "stock_qty": -3, "name": true, "barcode": " 869 "})");
        const std::string uzun = QByteArray("ğ").repeated(40000).toStdString();
        QTest::newRow("uzun metin")
            << QByteArray::fromStdString(Json{{"external_product_id", "U"}, {"name", uzun}}.dump())
            << QByteArray::fromStdString(
                   Json{{"external_product_id", "U"}, {"last_sync_message", uzun}}.dump())
            << QByteArray::fromStdString(Json{{"id", 1}, {"warehouse_info", uzun}}.dump());
    }
    void kayitlarAynen() {
        QFETCH(QByteArray, urun);
        QFETCH(QByteArray, esleme);
        QFETCH(QByteArray, depo);
        const Json u = Json::parse(urun.toStdString()), e = Json::parse(esleme.toStdString()),
                   w = Json::parse(depo.toStdString());
        const SsyDurum d = SsyDurum::json(Json{{"marketplace_products", Json::array({Json::object(), u})},
                                               {"mappings", Json::array({e, e})},
                                               {"warehouse_products", Json::array({w, Json::object()})}});
        QCOMPARE(d.depoUrunleri().size(), 2);
        QVERIFY(d.depoUrunleri()[0] == SsyDepoUrunu::json(w));
        QVERIFY(d.depoUrunleri()[1] == SsyDepoUrunu::json(Json::object()));
        QCOMPARE(d.katalogUrunleri().size(), 2);
        QVERIFY(d.katalogUrunleri()[1] == SsyKatalogUrunu::json(u));
        QVERIFY(d.eslemeler()[1] == SsyEsleme::json(e));
        QVERIFY(d.urunEslemesi(d.katalogUrunleri()[1]) == SsyEsleme::json(e));
    }

    // A key is its three parts, not their joined text: keys that join alike stay apart.
    void anahtarParcalari() {
        const SsyDurum d = SsyDurum::json(j(R"({
          "marketplace_products": [
            {"marketplace_id": 1, "external_product_id": "A", "external_variant_id": ""},
            {"marketplace_id": 1, "external_product_id": "", "external_variant_id": "A"},
            {"marketplace_id": 2, "external_product_id": "A", "external_variant_id": ""},
            {"marketplace_id": 1, "external_product_id": "A:", "external_variant_id": ":"}
          ],
          "mappings": [
            {"id": 1, "marketplace_id": 1, "external_product_id": "", "external_variant_id": "A"},
            {"id": 2, "marketplace_id": 2, "external_product_id": "A"},
            {"id": 3, "marketplace_id": 1, "external_product_id": "A:", "external_variant_id": ":"}
          ]})"));
        QList<qint64> bulunan;
        for (const SsyKatalogUrunu &u : d.katalogUrunleri())
            bulunan << (d.urunEslemesi(u) ? d.urunEslemesi(u)->id : 0);
        QCOMPARE(bulunan, (QList<qint64>{0, 1, 2, 3}));
        QCOMPARE(d.katalogUrunu(d.eslemeler()[1])->pazaryeriId, qint64(2));
    }

    // The answer read in one pass gives the state the document gives, whatever shape its lists
    // take; the envelope keeps everything but the records of "data".
    void tekGecis_data() {
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QByteArray>("veri"); // what SsyDurum::json is given for the same state
        const QByteArray b = QByteArray::fromStdString(belge().dump());
        QTest::newRow("belge") << zarfla(belge()) << b;
        QTest::newRow("boşluklu") << QByteArray::fromStdString(
                                         Json{{"data", belge()}, {"success", true}}.dump(2))
                                  << b;
        const char *tuhaf = R"({
          "marketplaces": [{"id": 1, "code": "trendyol", "extra": {"a": [1, {"b": [2, 3]}]}}, 7, [1], "x", null],
          "marketplace_products": {"k1": {"marketplace_id": 1, "external_product_id": "A"}, "k2": 5},
          "warehouse_products": [{"id": 10, "name": "eski"}],
          "warehouse_products": [{"id": 11, "name": "yeni", "tags": [{"t": 1}]}],
          "mappings": 5,
          "stock_sync_alerts": [{"channel_code": "x", "warehouse_product_id": 3}],
          "other": [{"id": 1}]
        })";
        QTest::newRow("tuhaf listeler") << QByteArray("{\"data\": ") + tuhaf + "}" << QByteArray(tuhaf);
        QTest::newRow("alan türleri") << QByteArray("{\"data\": ") + alanTurleri() + "}" << alanTurleri();
        // Containers nested past what is read, inside a record's unread field and beside the lists.
        const QByteArray derin = QByteArray("[").repeated(70) + QByteArray("]").repeated(70);
        const QByteArray derinVeri = QByteArray(R"({"derin": )") + derin +
                                     R"(, "mappings": [{"id": 5, "x": )" + derin + R"(}, {"id": 6}]})";
        QTest::newRow("derin") << QByteArray(R"({"data": )") + derinVeri + "}" << derinVeri;
        QTest::newRow("veri iki kez")
            << QByteArray(R"({"data": {"warehouse_products": [{"id": 1}]}, "data": )") + b + "}" << b;
        QTest::newRow("veri dizi") << QByteArray(R"({"data": [{"marketplaces": [{"id": 1}]}]})")
                                   << QByteArray("{}");
        QTest::newRow("veri yok") << QByteArray(R"({"success": true, "marketplaces": [{"id": 1}]})")
                                  << QByteArray("{}");
    }
    void tekGecis() {
        QFETCH(QByteArray, bayt);
        QFETCH(QByteArray, veri);
        Json zarf;
        const SsyDurum d =
            SsyDurum::yanittan(QByteArrayLiteral("application/json; charset=utf-8"), bayt, zarf);
        const Json beklenen = Json::parse(veri.toStdString());
        const SsyDurum agac = SsyDurum::json(beklenen);
        QCOMPARE(iz(d), iz(agac));
        QVERIFY(kayitlarAyni(d, agac));
        // The envelope around the records is whole.
        const Json belgeHali = Json::parse(bayt.toStdString());
        for (const auto &[k, v] : belgeHali.items())
            if (k != "data")
                QCOMPARE(QString::fromStdString(zarf.value(k, Json()).dump()),
                         QString::fromStdString(v.dump()));
        QCOMPARE(zarf.contains("data"), belgeHali.contains("data"));
        // Read from its pieces as it comes, the same state and envelope.
        for (const qsizetype boy : kDilimBoylari) {
            Json parcaliZarf;
            const SsyDurum p = parcali(QByteArrayLiteral("application/json"), bayt, boy, parcaliZarf);
            QCOMPARE(iz(p), iz(agac));
            QVERIFY(kayitlarAyni(p, agac));
            QCOMPARE(QString::fromStdString(parcaliZarf.dump()), QString::fromStdString(zarf.dump()));
        }
    }

    // What is not a JSON document reads as the shared client reads it, with an empty state.
    void tekGecisOkunmaz_data() {
        QTest::addColumn<QByteArray>("tur");
        QTest::addColumn<QByteArray>("bayt");
        QTest::addColumn<QByteArray>("zarf"); // the envelope as JSON text
        QTest::newRow("metin") << QByteArray("text/html") << QByteArray("<b>Hata</b>")
                               << QByteArray(R"("<b>Hata</b>")");
        // Text that does not parse stays the text it was.
        const QByteArray bozuk(R"({"data": {"marketplaces": [)");
        QTest::newRow("bozuk") << QByteArray("application/json") << bozuk
                               << QByteArray::fromStdString(Json(bozuk.toStdString()).dump());
        // Broken inside a record, and a whole document with more after it.
        QByteArray kesik = zarfla(belge());
        kesik.truncate(kesik.indexOf("\"match_status\":\"review\"") + 10);
        QTest::newRow("kayıtta kesik") << QByteArray("application/json") << kesik
                                       << QByteArray::fromStdString(Json(kesik.toStdString()).dump());
        const QByteArray fazla = zarfla(belge()) + " {}";
        QTest::newRow("fazlası var") << QByteArray("application/json") << fazla
                                     << QByteArray::fromStdString(Json(fazla.toStdString()).dump());
        QTest::newRow("boş") << QByteArray("application/json") << QByteArray("  \n") << QByteArray("null");
        QTest::newRow("json metni") << QByteArray("text/plain") << zarfla(belge())
                                    << QByteArray::fromStdString(Json(zarfla(belge()).toStdString()).dump());
    }
    void tekGecisOkunmaz() {
        QFETCH(QByteArray, tur);
        QFETCH(QByteArray, bayt);
        QFETCH(QByteArray, zarf);
        Json okunan;
        const SsyDurum d = SsyDurum::yanittan(tur, bayt, okunan);
        QVERIFY(d.depoUrunleri().isEmpty() && d.pazaryerleri().isEmpty() && d.eslemeler().isEmpty());
        QCOMPARE(QString::fromStdString(okunan.dump()),
                 QString::fromStdString(Json::parse(zarf.toStdString()).dump()));
        for (const qsizetype boy : kDilimBoylari) {
            Json parcaliZarf;
            const SsyDurum p = parcali(tur, bayt, boy, parcaliZarf);
            QVERIFY(p.depoUrunleri().isEmpty() && p.pazaryerleri().isEmpty() && p.eslemeler().isEmpty());
            QCOMPARE(QString::fromStdString(parcaliZarf.dump()), QString::fromStdString(okunan.dump()));
        }
    }

    // An answer of several megabytes read from bytes handed over, whose pages go as the read
    // passes them: the same state as read from bytes kept, the lists after the first pages given
    // back included; bytes another holder shares are left as they are; a text that breaks off
    // past its head gives the envelope of its head and an empty state.
    void tekGecisBirakarak_data() {
        QTest::addColumn<bool>("paylasilan");
        QTest::addColumn<int>("kesik"); // the bytes kept of the answer, 0: all
        QTest::newRow("kendi") << false << 0;
        QTest::newRow("paylaşılan") << true << 0;
        QTest::newRow("kesik") << false << 9000000;
    }
    void tekGecisBirakarak() {
        QFETCH(bool, paylasilan);
        QFETCH(int, kesik);
        QByteArray yanit = buyukYanit(60000);
        QVERIFY(yanit.size() > 10000000);
        if (kesik > 0)
            yanit.truncate(kesik);
        const QByteArray tur("application/json");
        Json beklenenZarf;
        const SsyDurum beklenen = SsyDurum::yanittan(tur, yanit, beklenenZarf);
        QByteArray verilen(yanit.constData(), yanit.size());
        const QByteArray ortak = paylasilan ? verilen : QByteArray();
        Json zarf;
        const SsyDurum d = SsyDurum::yanittan(tur, std::move(verilen), zarf);
        if (paylasilan)
            QCOMPARE(ortak, yanit);
        // The same answer in pieces as the connection gives them, the first megabyte split.
        Json parcaliZarf;
        const SsyDurum p = parcali(tur, yanit, 1024 * 1024 - 3, parcaliZarf);
        if (kesik > 0) {
            QVERIFY(d.depoUrunleri().isEmpty() && d.eslemeler().isEmpty());
            QCOMPARE(QString::fromStdString(zarf.get<std::string>()),
                     QString::fromUtf8(yanit.left(qsizetype(ssy::kBirakilmayanBas))));
            QVERIFY(p.depoUrunleri().isEmpty() && p.eslemeler().isEmpty());
            QCOMPARE(QString::fromStdString(parcaliZarf.dump()), QString::fromStdString(zarf.dump()));
            return;
        }
        QCOMPARE(d.depoUrunleri().size(), 60000);
        QCOMPARE(d.eslemeler().size(), 20000);
        QCOMPARE(iz(d), iz(beklenen));
        QVERIFY(kayitlarAyni(d, beklenen));
        QCOMPARE(QString::fromStdString(zarf.dump()), QString::fromStdString(beklenenZarf.dump()));
        QCOMPARE(iz(p), iz(beklenen));
        QVERIFY(kayitlarAyni(p, beklenen));
        QCOMPARE(QString::fromStdString(parcaliZarf.dump()), QString::fromStdString(beklenenZarf.dump()));
    }

    // The answer's way from the connection to its reader: the pieces come in order to a reader on
    // another thread, the connection is held once kSinir bytes wait, an answer without a body
    // tells its type at the end, and once the reader is done what still comes is dropped and
    // never holds the connection.
    void akis() {
        SsyAkis akis;
        QByteArray okunan, tur;
        std::thread okuyucu([&] {
            tur = akis.tur();
            for (std::string_view p = akis.sonraki(); !p.empty(); p = akis.sonraki())
                okunan.append(p.data(), qsizetype(p.size()));
        });
        QByteArray gonderilen;
        akis.basladi(200, QByteArrayLiteral("application/json"));
        const QByteArray dilim(1024 * 1024, 'a');
        for (int i = 0; i < 8; ++i) {
            QByteArray parca = dilim;
            parca[0] = char('0' + i);
            gonderilen += parca;
            akis.parca(std::move(parca));
        }
        QTRY_VERIFY(!akis.dolu());
        akis.bitir(QByteArrayLiteral("text/plain"));
        okuyucu.join();
        QCOMPARE(tur, QByteArrayLiteral("application/json"));
        QVERIFY(okunan == gonderilen);

        SsyAkis dolan;
        for (qsizetype n = 0; n < SsyAkis::kSinir; n += dilim.size())
            dolan.parca(dilim);
        QVERIFY(dolan.dolu());
        dolan.kapat();
        QVERIFY(!dolan.dolu());
        dolan.parca(dilim);
        QVERIFY(!dolan.dolu());
        QVERIFY(dolan.sonraki().empty());

        SsyAkis bos;
        bos.bitir(QByteArrayLiteral("application/json"));
        QCOMPARE(bos.tur(), QByteArrayLiteral("application/json"));
        QVERIFY(bos.sonraki().empty());
    }

    // A reload's state shares the texts of the state before for the products that kept their
    // place, id and texts, and reads as a state read on its own: a changed name gets its own text
    // and search text, products that changed places read as they stand.
    void oncekiyleOkuma() {
        const auto yanit = [](const Json &depo) {
            return QByteArray::fromStdString(Json{
                {"success", true},
                {"data",
                 {{"marketplaces", {{{"id", 1}, {"code", "trendyol"}}}},
                  {"warehouse_products", depo}}}}.dump());
        };
        const auto urun = [](int id, const char *ad) {
            return Json{
                {"id", id}, {"name", ad}, {"barcode", "B" + std::to_string(id)}, {"warehouse_info", "Raf 1"}};
        };
        const QByteArray tur("application/json");
        Json zarf;
        const SsyDurum ilk = SsyDurum::yanittan(
            tur, yanit(Json{urun(1, "Kalem"), urun(2, "Defter"), urun(3, "Silgi"), urun(4, "Cetvel")}), zarf);
        const Json ikinciDepo =
            Json{urun(1, "Kalem"), urun(2, "Büyük Defter"), urun(4, "Cetvel"), urun(3, "Silgi")};
        const SsyDurum ikinci = SsyDurum::yanittan(tur, yanit(ikinciDepo), zarf, ilk);
        const SsyDurum tek = SsyDurum::json(
            Json{{"marketplaces", {{{"id", 1}, {"code", "trendyol"}}}}, {"warehouse_products", ikinciDepo}});
        QVERIFY(kayitlarAyni(ikinci, tek));
        QCOMPARE(ikinci.depoAramaMetinleri(), tek.depoAramaMetinleri());
        const auto &a = ilk.depoUrunleri();
        const auto &b = ikinci.depoUrunleri();
        QCOMPARE(b[0].ad.constData(), a[0].ad.constData());
        QCOMPARE(ikinci.depoAramaMetinleri()[0].constData(), ilk.depoAramaMetinleri()[0].constData());
        QVERIFY(b[1].ad.constData() != a[1].ad.constData());
        QVERIFY(ikinci.depoAramaMetinleri()[1].constData() != ilk.depoAramaMetinleri()[1].constData());
        QVERIFY(ikinci.depoAramaMetinleri()[1].contains(etAramaMetni(QStringLiteral("Büyük"))));
    }

    // A reload takes the room the state before had for its lists and holds its texts against
    // that state's: after a state with fewer records (the room outgrown, the texts going on past
    // the ones before), as many with the same texts or one changed midway, more (the texts a part
    // of the ones before), or none, it reads as the answer read alone, from the bytes and from
    // pieces.
    void oncekininYeri_data() {
        QTest::addColumn<int>("onceki"); // the products of the state before
        QTest::addColumn<int>("simdi");
        QTest::addColumn<bool>("degisen"); // a marketplace product's name and a mapping's id changed
        QTest::newRow("daha az") << 300 << 3000 << false;
        QTest::newRow("aynı") << 3000 << 3000 << false;
        QTest::newRow("ortada değişen") << 3000 << 3000 << true;
        QTest::newRow("daha çok") << 3000 << 300 << false;
        QTest::newRow("boş") << 0 << 3000 << false;
    }
    void oncekininYeri() {
        QFETCH(int, onceki);
        QFETCH(int, simdi);
        QFETCH(bool, degisen);
        const QByteArray tur("application/json");
        Json zarf;
        const SsyDurum once = SsyDurum::yanittan(tur, buyukYanit(onceki), zarf);
        QByteArray yanit = buyukYanit(simdi);
        if (degisen) {
            QVERIFY(yanit.contains("\"Pazaryeri 1500\"") && yanit.contains("\"P1500\""));
            yanit.replace("\"Pazaryeri 1500\"", "\"Pazaryeri bin beş yüz\"")
                .replace("\"P1500\"", "\"P-1500\"");
        }
        const SsyDurum tek = SsyDurum::yanittan(tur, yanit, zarf);
        const SsyDurum okunan =
            SsyDurum::yanittan(tur, QByteArray(yanit.constData(), yanit.size()), zarf, once);
        QCOMPARE(iz(okunan), iz(tek));
        QVERIFY(kayitlarAyni(okunan, tek));
        const SsyDurum p = parcali(tur, yanit, 4096, zarf, once);
        QCOMPARE(iz(p), iz(tek));
        QVERIFY(kayitlarAyni(p, tek));
    }

    void ozetVeOneriler() {
        const SsyDurum d = SsyDurum::json(belge());
        // total: A–D; matched: keys A and D (D inactive) of the columns; stock: 1 and 4 (the other
        // marketplaces count); price: 2 and 4; review: 4 failed + C review.
        QCOMPARE(d.ozet(), (SsyOzet{.toplam = 4,
                                    .eslesmis = 2,
                                    .eslesmemis = 2,
                                    .stokSenkron = 2,
                                    .fiyatSenkron = 2,
                                    .kontrol = 2}));
        // B and C: D's key has an inactive mapping, E is on no column.
        QCOMPARE(d.oneriAdaylari().size(), 2);
        QCOMPARE(d.oneriSayisi(), 2);
        QCOMPARE(d.oneriAdaylari()[0].disUrunId, QStringLiteral("B"));
        QCOMPARE(d.oneriAdaylari()[1].disUrunId, QStringLiteral("C"));
        // More mapping keys than products: never a negative count.
        const SsyDurum fazla = SsyDurum::json(j(R"({
          "marketplaces": [{"id": 1, "code": "trendyol"}],
          "marketplace_products": [{"marketplace_id": 1, "external_product_id": "A"}],
          "mappings": [{"marketplace_id": 1, "external_product_id": "A"}, {"marketplace_id": 1, "external_product_id": "Z"}]
        })"));
        QCOMPARE(fazla.ozet().eslesmis, qint64(2));
        QCOMPARE(fazla.ozet().eslesmemis, qint64(0));
    }

    void urunDurumu_data() {
        QTest::addColumn<QByteArray>("esleme"); // "" for none
        QTest::addColumn<QString>("matchStatus");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("eşlemesiz") << QByteArray() << QString() << "unmatched";
        QTest::newRow("eşlemesiz kontrol") << QByteArray() << "review"
                                           << "review";
        QTest::newRow("pasif eşleme") << QByteArray(R"({"is_active": 0})") << QString() << "unmatched";
        QTest::newRow("başarısız") << QByteArray(R"({"last_sync_status": "failed"})") << QString()
                                   << "review";
        QTest::newRow("kontrol") << QByteArray("{}") << "review"
                                 << "review";
        QTest::newRow("eşli") << QByteArray("{}") << QString() << "matched";
    }
    void urunDurumu() {
        QFETCH(QByteArray, esleme);
        QFETCH(QString, matchStatus);
        QFETCH(QString, beklenen);
        Json b{{"marketplace_products", Json::array({{{"marketplace_id", 1},
                                                      {"external_product_id", "A"},
                                                      {"match_status", matchStatus.toStdString()}}})}};
        if (!esleme.isEmpty()) {
            Json e = Json::parse(esleme.toStdString());
            e["marketplace_id"] = 1;
            e["external_product_id"] = "A";
            b["mappings"] = Json::array({e});
        }
        const SsyDurum d = SsyDurum::json(b);
        QCOMPARE(d.urunDurumu(d.katalogUrunleri()[0]), beklenen);
    }

    void hucreDurumu_data() {
        QTest::addColumn<QByteArray>("esleme");
        QTest::addColumn<QByteArray>("urun"); // "" when the marketplace does not list it
        QTest::addColumn<qint64>("stok");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("ton");
        QTest::addColumn<QString>("tur");
        const auto s = [](const char *ad, const char *e, const char *u, qint64 stok, const char *etiket,
                          const char *ton, const char *tur) {
            QTest::newRow(ad) << QByteArray(e) << QByteArray(u) << stok << QString::fromUtf8(etiket)
                              << QString::fromLatin1(ton) << QString::fromLatin1(tur);
        };
        s("shopier senkron",
          R"({"kaynak": "shopier", "shopier_durum": "senkron", "last_sync_status": "failed"})", "", 3,
          "Senkron", "ok", "mapped");
        s("shopier izin", R"({"kaynak": "shopier", "shopier_durum": "izin_yok"})", "", 3,
          "Stok gönderilemiyor", "warn", "mapped");
        s("shopier silinmiş", R"({"kaynak": "shopier", "shopier_durum": "silinmis"})", "", 3,
          "Shopier’de yok", "danger", "mapped");
        s("shopier hata", R"({"kaynak": "shopier", "shopier_durum": "hata"})", "", 3, "Gönderim hatası",
          "danger", "mapped");
        s("shopier diğer", R"({"kaynak": "shopier"})", "", 3, "Bekliyor", "pending", "mapped");
        s("gönderildi", R"({"last_sync_message": "PENDING_SEND x", "last_sync_status": "failed"})", "", 3,
          "Gönderildi", "sent", "sent");
        s("gönderildi ama listede", R"({"last_sync_message": "PENDING_SEND"})", R"({"platform_stock": 3})", 3,
          "Bekliyor", "pending", "mapped");
        s("başarısız", R"({"last_sync_status": "failed"})", R"({"platform_stock": 0})", 3, "Kontrol",
          "danger", "review");
        s("ürün kontrolde", "{}", R"({"match_status": "review", "platform_stock": 0})", 3, "Kontrol",
          "danger", "review");
        s("platform stoğu yok", R"({"last_sync_status": "success"})", "{}", 3, "Stok yok", "danger",
          "stokyok");
        s("platform stoğu 0", "{}", R"({"platform_stock": "0"})", 0, "Stok yok", "danger", "stokyok");
        s("fark", R"({"last_sync_status": "success"})", R"({"platform_stock": 4})", 3, "Fark var", "warn",
          "mapped");
        s("senkron", R"({"last_sync_status": "success"})", R"({"platform_stock": 3})", 3, "Senkron", "ok",
          "mapped");
        s("ürün yok senkron", R"({"last_sync_status": "success"})", "", 3, "Senkron", "ok", "mapped");
        s("bekliyor", "{}", R"({"platform_stock": 3})", 3, "Bekliyor", "pending", "mapped");
    }
    void hucreDurumu() {
        QFETCH(QByteArray, esleme);
        QFETCH(QByteArray, urun);
        QFETCH(qint64, stok);
        QFETCH(QString, etiket);
        QFETCH(QString, ton);
        QFETCH(QString, tur);
        Json e = Json::parse(esleme.toStdString());
        e["marketplace_id"] = 1;
        e["external_product_id"] = "A";
        Json b{{"mappings", Json::array({e})}};
        if (!urun.isEmpty()) {
            Json u = Json::parse(urun.toStdString());
            u["marketplace_id"] = 1;
            u["external_product_id"] = "A";
            b["marketplace_products"] = Json::array({u});
        }
        const SsyDurum d = SsyDurum::json(b);
        const SsyEsleme m = d.eslemeler()[0];
        const std::optional<SsyKatalogUrunu> u = d.katalogUrunu(m);
        QCOMPARE(d.hucreDurumu(m, u ? &*u : nullptr, stok), (SsyHucreDurumu{etiket, ton, tur}));
    }

    void alarmKimi_data() {
        QTest::addColumn<QByteArray>("alarm");
        QTest::addColumn<QString>("kim");
        QTest::addColumn<QString>("kanal");
        QTest::newRow("ad") << QByteArray(
                                   R"({"urun_adi": "Kupa", "barkod": "869", "channel_code": "pttavm"})")
                            << "Kupa"
                            << "PTT AVM";
        QTest::newRow("barkod") << QByteArray(R"({"barkod": "869", "channel_code": "website"})") << "869"
                                << "E-Ticaret Sitesi";
        QTest::newRow("kimlik") << QByteArray(R"({"warehouse_product_id": 42, "channel_code": "xyz"})")
                                << "#42"
                                << "xyz";
        QTest::newRow("uzun ad") << QByteArray(R"({"urun_adi": ")" + QByteArray(70, 'a') + R"("})")
                                 << QString(60, u'a') << QString();
    }
    void alarmKimi() {
        QFETCH(QByteArray, alarm);
        QFETCH(QString, kim);
        QFETCH(QString, kanal);
        const SsyAlarm a = SsyAlarm::json(Json::parse(alarm.toStdString()));
        QCOMPARE(a.kim(), kim);
        QCOMPARE(a.kanalEtiketi(), kanal);
    }

    void gorselAdresi_data() {
        QTest::addColumn<QString>("gorsel");
        QTest::addColumn<QString>("adres"); // "" for none
        QTest::newRow("yok") << QString() << QString();
        QTest::newRow("https") << "https://c.example/a.jpg"
                               << "https://c.example/a.jpg";
        QTest::newRow("http") << "http://c.example/a.jpg"
                              << "http://c.example/a.jpg";
        QTest::newRow("iki eğik") << "//c.example/a.jpg"
                                  << "https://c.example/a.jpg";
        QTest::newRow("tek eğik") << "/uploads/a.jpg"
                                  << "https://panel.example/uploads/a.jpg";
        QTest::newRow("göreli") << "uploads/a.jpg"
                                << "https://panel.example/uploads/a.jpg";
    }
    void gorselAdresi() {
        QFETCH(QString, gorsel);
        QFETCH(QString, adres);
        SsyDepoUrunu u;
        u.gorsel = gorsel;
        QCOMPARE(u.gorselUrl(QStringLiteral("https://panel.example/")).value_or(QString()), adres);
    }

    void rapor() {
        const SsySenkronRaporu r = SsySenkronRaporu::json(
            QStringLiteral(" Bitti "), j(R"({"genel": {"stats": {"success": 2, "failed": 1},
              "details": [
                {"status": "success", "external_product_id": "s1", "publish_qty": "5"},
                {"status": "other", "external_product_id": "o1"},
                {"status": "failed", "external_product_id": "f1", "publish_qty": null},
                {"status": "skipped", "external_product_id": "k1"},
                {"status": "success", "external_product_id": "s2", "marketplace_id": "3"}
              ]}})"));
        QCOMPARE(r.mesaj, QStringLiteral("Bitti"));
        QStringList sira;
        for (const SsySenkronSatiri &s : r.satirlar)
            sira << s.disUrunId;
        QCOMPARE(sira, (QStringList{"f1", "k1", "s1", "s2", "o1"}));
        // Without "total" the rows are counted.
        QCOMPARE(r.toplam, qint64(5));
        QCOMPARE(r.basarili, qint64(2));
        QCOMPARE(r.hatali, qint64(1));
        QCOMPARE(r.satirlar[2].yayinlanan.value_or(-1), qint64(5));
        QVERIFY(!r.satirlar[0].yayinlanan);
        QCOMPARE(r.satirlar[3].pazaryeriId, qint64(3));
        // A null "total" is 0, not the row count.
        const SsySenkronRaporu bos = SsySenkronRaporu::json(
            QString(), j(R"({"stats": {"total": null}, "details": [{"status": "x"}]})"));
        QCOMPARE(bos.toplam, qint64(0));
        QCOMPARE(bos.satirlar.size(), 1);
    }
};

} // namespace tst_ssy_kayitlar

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ssy_kayitlar::TstSsyKayitlar)
#include "tst_ssy_kayitlar.moc"
