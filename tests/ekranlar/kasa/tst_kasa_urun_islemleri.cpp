// The product cache as the sale screen uses it, over the till client on the scripted server:
// search, barcode candidates, single-product updates, categories and opening.
#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_urun_guncellemesi.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/havuz_tikaci.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_islemleri {

namespace {

// Drives a product cache from end to end: real client, store and cache objects talk to a server
// whose replies are scripted, so a test first sets the reply and then makes the call that fetches
// it. The usual path is a forced full sync over a small listing, then single records, removals,
// scans or another sync, with the resulting ids, prices and order compared. Every test builds its
// own environment, so no state passes between them. Coroutine calls are run to their end by bekle;
// tests that need to look at the cache in mid-work hold its worker pool and release it by leaving
// a scope.
const QString kApi = QStringLiteral("/api/mobile");
using OJson = nlohmann::ordered_json;

// Every product starts open for sale at price 10, so a later 10 in a check means "not changed" and
// any other price must have come from the update under test.
OJson urun(qint64 id, const std::string &ad, const std::string &barkod = "", const std::string &kategori = "",
           OJson ek = OJson::array()) {
    return {{"id", id},    {"title", ad},          {"barcode", barkod},  {"barcodes", std::move(ek)},
            {"price", 10}, {"kategori", kategori}, {"satisa_acik", true}};
}

// Member order matters: the data folder comes before the store that uses it, the server before the
// client that needs its URL. The cache is last, so it is destroyed first, while the lists its
// callback writes to and the objects it refers to are still alive.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    KasaIstemci istemci{*auth.client};
    KasaDosyaDepo depo{KasaDosyaDepo::varsayilanKlasor()};
    KasaYerel yerel{depo};
    // Both lists grow by one on each callback, so entries at the same index belong to the same
    // call.
    QList<std::optional<KasaBaslangic>> baslangiclar;
    QList<std::optional<KsHata>> hatalar;
    KasaUrunOnbellegi onbellek{7, istemci, yerel, KasaUrunOnbellegi::Ayarlar{},
                               [this](const auto &b, const auto &h) {
                                   baslangiclar << b;
                                   hatalar << h;
                               }};

    // Only sets the reply and sends nothing; a test can call it again to give the next sync a
    // different listing. "devam" false makes this a one-page listing.
    void katalog(const OJson &urunler) {
        sunucu.zarfYanitla("GET", kApi + "/kasa/urunler", 200, true, QString(),
                           OJson{{"items", urunler}, {"surum", "3"}, {"devam", false}});
    }
    // Returns once the products are in. The search index may still be on its way, so a test that
    // needs it waits for aramaHazir as well.
    void doldur(const OJson &urunler) {
        katalog(urunler);
        bekle(onbellek.senkron(true));
    }
};

// Keeps the order of the list, so comparing its result checks sorting as well as membership.
QList<qint64> idler(const QList<KasaUrun> &l) {
    QList<qint64> s;
    for (const KasaUrun &u : l)
        s << u.id;
    return s;
}

// The data overlaps on purpose: "8690" begins the barcodes of 1, 4 and 9 and also stands in the
// titles of 3 and 9; 6, 7 and 8 share one barcode; 5 has only an extra barcode; 3, 8 and 9 have no
// category. Changing a row can shift the expected lists of several tests.
OJson ornekKatalog() {
    return OJson::array({urun(1, "SÜT 1 LT", "8690001", "Süt"), urun(2, "Süt Tozu 1kg", "1111", "Süt"),
                         urun(3, "Ayran 8690 ml", "2222"), urun(4, "Sabun", "8690002", "Sabun"),
                         urun(5, "Salam", "", "Şarküteri", {"5555"}), urun(6, "Pırasa", "7777", "Sebze"),
                         urun(7, "Çiğ Köfte", "7777", "Şarküteri"), urun(8, "Kıyma", "7777"),
                         urun(9, "Su 8690", "86905")});
}

} // namespace

class TstKasaUrunIslemleri : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The order of the expected ids counts. For "8690" the barcode hits come first by folded name
    // (sabun, su 8690, sut 1 lt: 4, 9, 1), then the title hit 3, although Ayran would sort before
    // them all.
    void ara_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QList<qint64>>("bulunan");
        // Blank text finds nothing; it does not list the whole catalogue.
        QTest::newRow("yalnız boşluk") << "   " << QList<qint64>{};
        // The words need not stand together: product 2 has "Tozu" between "Süt" and "1kg".
        QTest::newRow("süt 1 iki kelime") << "süt 1" << QList<qint64>{1, 2};
        // Product 9 matches both ways and counts once, as a barcode hit.
        QTest::newRow("barkod öneki addan önce") << "8690" << QList<qint64>{4, 9, 1, 3};
        // Product 5 has an empty main barcode, so only its extra barcode "5555" can give this hit.
        QTest::newRow("ek barkod öneki") << "555" << QList<qint64>{5};
        // Search text and title are both folded, so case and Turkish letters make no difference,
        // and part of a word ("kof") is enough.
        QTest::newRow("Türkçe katlama") << "CIG kof" << QList<qint64>{7};
    }
    void ara() {
        QFETCH(QString, metin);
        QFETCH(QList<qint64>, bulunan);
        Ortam o;
        o.doldur(ornekKatalog());
        QCOMPARE(idler(o.onbellek.ara(metin)), bulunan);
    }

    // 150 titles match: 60 come back, and the walk ends at 120 hits, before a barcode hit
    // whose title sorts last could be seen.
    void aramaSiniri() {
        Ortam o;
        OJson l = OJson::array();
        // Padding to three digits keeps name order the same as id order (Elma 002 before Elma
        // 010), so the first result must be id 1.
        for (int i = 1; i <= 150; ++i)
            l.push_back(urun(i, QStringLiteral("Elma %1").arg(i, 3, 10, QLatin1Char('0')).toStdString()));
        l.push_back(urun(999, "Zeytin", "elma-9"));
        o.doldur(l);
        const QList<KasaUrun> sonuc = o.onbellek.ara(QStringLiteral("elma"));
        QCOMPARE(sonuc.size(), KasaUrunOnbellegi::kAramaSonuc);
        QCOMPARE(sonuc.first().id, 1);
        QVERIFY(!idler(sonuc).contains(999));
        // The longer text no longer matches the 150 titles, so the walk reaches product 999. This
        // shows that the limit, not a failed barcode match, kept it out above.
        QCOMPARE(idler(o.onbellek.ara(QStringLiteral("elma-"))), QList<qint64>{999});
    }

    // The search index is made off the UI thread once the products are in, so the first key finds
    // it ready; while the workers are held, searches still answer over every change made since.
    void aramaDiziniArkadaKurulur() {
        Ortam o;
        o.doldur(ornekKatalog());
        // The retry loop keeps events running, which lets the worker's finished index be delivered
        // to this thread.
        QTRY_VERIFY(o.onbellek.aramaHazir());
        const auto adla = [&o](qint64 id, const char *ad) {
            o.onbellek.isle(
                KasaUrun::json(Json{{"id", id}, {"title", ad}, {"barcode", "7777"}, {"price", 10}}));
        };
        {
            HavuzTikaci tikac(ksKatalogHavuzu());
            adla(6, "Pırasa Demet");
            QTest::qWait(20); // a worker's build waits behind the held pool
            QCOMPARE(idler(o.onbellek.ara(QStringLiteral("demet"))), QList<qint64>{6});
            // A second rename while the pool is held makes any index begun for "Demet" out of date
            // before it can come back.
            adla(6, "Pırasa Bağ");
            QVERIFY(o.onbellek.ara(QStringLiteral("demet")).isEmpty());
        }
        QTRY_VERIFY(o.onbellek.aramaHazir());
        QTest::qWait(50); // every worker's index has come back
        // Fails if an index built from the older title is accepted after the newer change.
        QVERIFY(o.onbellek.ara(QStringLiteral("demet")).isEmpty());
        QCOMPARE(idler(o.onbellek.ara(QStringLiteral("pirasa bag"))), QList<qint64>{6});
    }

    // A full sync takes its products in on a worker while the copy as it was goes on answering;
    // a scan's answer and a removal made meanwhile are kept on the new products, and a search
    // then walks them together in name order.
    void senkronSirasindakiDegisiklikler() {
        Ortam o;
        o.doldur(ornekKatalog());
        OJson yeni = ornekKatalog();
        yeni.push_back(urun(10, "Süt Kreması", "8690010", "Süt"));
        o.katalog(yeni);
        // The task is started inside the scope below but awaited after it, so it has to outlive
        // that scope. Awaiting it inside would never end, because its worker is held there.
        std::optional<QCoro::Task<>> senkron;
        {
            HavuzTikaci tikac(ksKatalogHavuzu());
            senkron.emplace(o.onbellek.senkron(true));
            QTRY_VERIFY(!o.onbellek.aramaHazir()); // the listing is in; its worker waits
            QCOMPARE(idler(o.onbellek.barkodAdaylari(QStringLiteral("8690001"))), QList<qint64>{1});
            // Product 10 is already in the new listing but must not show yet: the old copy answers
            // whole until the new one replaces it.
            QCOMPARE(idler(o.onbellek.ara(QStringLiteral("süt"))), (QList<qint64>{1, 2}));
            // The listing still says 10 for this product, so 25 survives only if the change is
            // made again on the new products.
            o.onbellek.isle(KasaUrun::json(Json::parse(
                R"({"id":1,"title":"SÜT 1 LT","barcode":"8690001","price":25,"kategori":"Süt"})")));
            // Product 4 is in the new listing too; without the removal being repeated it would
            // come back.
            o.onbellek.cikar(4);
            QCOMPARE(o.onbellek.urun(1)->fiyat, 25.0);
        }
        bekle(std::move(*senkron));
        QCOMPARE(o.onbellek.urun(1)->fiyat, 25.0);
        QVERIFY(!o.onbellek.urun(4));
        QCOMPARE(o.onbellek.urun(10)->ad, QStringLiteral("Süt Kreması"));
        // Ten products listed, less the removed one.
        QCOMPARE(o.onbellek.adet(), 9);
        // Folded names give the order: sut 1 lt, sut kremasi, sut tozu 1kg.
        QCOMPARE(idler(o.onbellek.ara(QStringLiteral("süt"))), (QList<qint64>{1, 10, 2}));
        QCOMPARE(idler(o.onbellek.kategoride(QStringLiteral("Süt"))), (QList<qint64>{1, 10, 2}));
    }

    void barkodAdaylari_data() {
        QTest::addColumn<QString>("barkod");
        QTest::addColumn<QList<qint64>>("adaylar");
        // Candidates come in id order, not by name: by name it would be 7, 8, 6.
        QTest::newRow("üç ürün sıralı") << "7777" << QList<qint64>{6, 7, 8};
        QTest::newRow("boşluklu") << " 8690001 " << QList<qint64>{1};
        // Three barcodes begin with "8690", yet none equals it; a scan needs the whole code,
        // unlike a search.
        QTest::newRow("önek değil tam") << "8690" << QList<qint64>{};
        QTest::newRow("ek barkod") << "5555" << QList<qint64>{5};
    }
    void barkodAdaylari() {
        QFETCH(QString, barkod);
        QFETCH(QList<qint64>, adaylar);
        Ortam o;
        o.doldur(ornekKatalog());
        QCOMPARE(idler(o.onbellek.barkodAdaylari(barkod)), adaylar);
    }

    // A scan hands out the product as it is now: after a new price, a moved barcode and a
    // removal, no candidate list keeps an old copy.
    void barkodAdaylariGuncelKalir() {
        Ortam o;
        o.doldur(ornekKatalog());
        // Kept across the update below to check that a list already handed out does not change
        // with the cache.
        const QList<KasaUrun> once = o.onbellek.barkodAdaylari(QStringLiteral("7777"));
        o.onbellek.isle(KasaUrun::json(Json::parse(
            R"({"id":7,"title":"Çiğ Köfte","barcode":"7777","price":15,"kategori":"Şarküteri"})")));
        const QList<KasaUrun> ortak = o.onbellek.barkodAdaylari(QStringLiteral("7777"));
        QCOMPARE(idler(ortak), (QList<qint64>{6, 7, 8}));
        QCOMPARE(ortak.at(1).fiyat, 15.0);
        QCOMPARE(once.at(1).fiyat, 10.0); // what was handed out before stays as it was

        // Only the barcode and price matter here: the old code must stop finding the product and
        // the new one must start.
        o.onbellek.isle(
            KasaUrun::json(Json::parse(R"({"id":1,"title":"SÜT 1 LT","barcode":"8690009","price":21})")));
        QVERIFY(o.onbellek.barkodAdaylari(QStringLiteral("8690001")).isEmpty());
        const QList<KasaUrun> tasinan = o.onbellek.barkodAdaylari(QStringLiteral("8690009"));
        QCOMPARE(idler(tasinan), QList<qint64>{1});
        QCOMPARE(tasinan.first().fiyat, 21.0);

        o.onbellek.cikar(7);
        QCOMPARE(idler(o.onbellek.barkodAdaylari(QStringLiteral("7777"))), (QList<qint64>{6, 8}));
        // Takes the shared barcode from two products down to one; the one left must still be found
        // and equal the cached product in full.
        o.onbellek.cikar(6);
        const QList<KasaUrun> tek = o.onbellek.barkodAdaylari(QStringLiteral("7777"));
        QCOMPARE(idler(tek), QList<qint64>{8});
        QCOMPARE(tek.first(), *o.onbellek.urun(8));
    }

    void kategoriler() {
        Ortam o;
        o.doldur(ornekKatalog());
        // Sorted by folded name (sabun, sarkuteri, sebze, sut). The products without a category
        // add no empty entry.
        QCOMPARE(o.onbellek.kategoriler(), (QStringList{"Sabun", "Şarküteri", "Sebze", "Süt"}));
        QCOMPARE(idler(o.onbellek.kategoride(QStringLiteral("Şarküteri"))), (QList<qint64>{7, 5}));
        o.onbellek.cikar(7);
        QCOMPARE(idler(o.onbellek.kategoride(QStringLiteral("Şarküteri"))), QList<qint64>{5});
    }

    // What one record from the server does to the cache, and how often listeners hear of it.
    void isle_data() {
        QTest::addColumn<QByteArray>("kayit");
        QTest::addColumn<bool>("kalir");
        QTest::addColumn<double>("fiyat");
        QTest::addColumn<int>("bildirim");
        // Leaves out "barcodes" and "satisa_acik" but still counts as equal to the cached product,
        // so no signal is sent.
        QTest::newRow("aynı kayıt") << QByteArray(R"({"id":4,"title":"Sabun","barcode":"8690002","price":10,)"
                                                  R"("kategori":"Sabun"})")
                                    << true << 10.0 << 0;
        QTest::newRow("yeni fiyat") << QByteArray(R"({"id":4,"title":"Sabun","price":12})") << true << 12.0
                                    << 1;
        // A product closed for sale is dropped; the price column is not read in this row.
        QTest::newRow("satışa kapalı") << QByteArray(R"({"id":4,"satisa_acik":false})") << false << 0.0 << 1;
        // With "kasada_degil" set, the same closed flag no longer removes the product: the record
        // is passed over without a signal.
        QTest::newRow("kasada değil")
            << QByteArray(R"({"id":4,"satisa_acik":false,"kasada_degil":1})") << true << 10.0 << 0;
    }
    void isle() {
        QFETCH(QByteArray, kayit);
        QFETCH(bool, kalir);
        QFETCH(double, fiyat);
        QFETCH(int, bildirim);
        Ortam o;
        o.doldur(ornekKatalog());
        // Made after the filling, so signals from the first sync are not counted.
        QSignalSpy sinyal(&o.onbellek, &KasaUrunOnbellegi::degisti);
        o.onbellek.isle(KasaUrun::json(Json::parse(kayit.toStdString())));
        QCOMPARE(o.onbellek.urun(4).has_value(), kalir);
        // A removed product gives an empty optional, which must not be dereferenced.
        if (kalir)
            QCOMPARE(o.onbellek.urun(4)->fiyat, fiyat);
        QCOMPARE(sinyal.size(), bildirim);
    }

    void urunTazele_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("yanit");
        QTest::addColumn<QList<qint64>>("kalan"); // of 4, 5 and 9
        QTest::addColumn<double>("fiyat4");
        QTest::newRow("aynı ürün yeni fiyat")
            << qint64(4) << 200
            << QByteArray(
                   R"({"success":true,"data":{"product":{"id":4,"title":"Sabun","barcode":"8690002","price":15}}})")
            << QList<qint64>{4, 5} << 15.0;
        // The barcode of 4 was asked for and 9 came back, so 4 goes and 9 comes in from the same
        // reply.
        QTest::newRow("barkod artık başka ürünün")
            << qint64(4) << 200
            << QByteArray(R"({"success":true,"data":{"product":{"id":9,"title":"Yeni"}}})")
            << QList<qint64>{5, 9} << 0.0;
        // A 404 is an answer about the product and removes it; the 503 in the next row says
        // nothing about it, so the cached copy stays.
        QTest::newRow("bulunamadı") << qint64(4) << 404
                                    << QByteArray(R"({"success":false,"code":"URUN_YOK","message":"Yok"})")
                                    << QList<qint64>{5} << 0.0;
        QTest::newRow("sunucu hatası bir şey değiştirmez")
            << qint64(4) << 503 << QByteArray(R"({"success":false,"message":"Bakım"})") << QList<qint64>{4, 5}
            << 10.0;
        QTest::newRow("ek barkodla sorulur")
            << qint64(5) << 200
            << QByteArray(
                   R"({"success":true,"data":{"product":{"id":5,"title":"Salam","barcodes":["5555"]}}})")
            << QList<qint64>{4, 5} << 10.0;
    }
    void urunTazele() {
        QFETCH(qint64, id);
        QFETCH(int, durum);
        QFETCH(QByteArray, yanit);
        QFETCH(QList<qint64>, kalan);
        QFETCH(double, fiyat4);
        Ortam o;
        o.doldur(OJson::array({urun(4, "Sabun", "8690002", "Sabun"), urun(5, "Salam", "", "", {"5555"})}));
        o.sunucu.yanitla("POST", kApi + "/kasa/scan", durum, yanit);
        bekle(o.onbellek.urunTazele(id));
        QList<qint64> ids = idler(o.onbellek.tumu());
        // tumu is in name order, while the expected ids are written in ascending order.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, kalan);
        if (kalan.contains(4))
            QCOMPARE(o.onbellek.urun(4)->fiyat, fiyat4);
        // Checks which code was sent: the main barcode for 4, the extra one for 5, which has no
        // main barcode.
        QCOMPARE(o.sunucu.sonIstek().json()["barcode"], Json(id == 4 ? "8690002" : "5555"));
    }

    // A product with no barcode cannot be asked about by scan, so refreshing it removes it and
    // sends no request.
    void barkodsuzTazelenirseCikar() {
        Ortam o;
        o.doldur(OJson::array({urun(3, "Simit")}));
        bekle(o.onbellek.urunTazele(3));
        QVERIFY(o.onbellek.bos());
        QCOMPARE(o.sunucu.istekler("POST", kApi + "/kasa/scan").size(), 0);
    }

    void ikiSenkronTekIstek() {
        Ortam o;
        o.katalog(ornekKatalog());
        // Both syncs are started before either is awaited. The second joins the one under way,
        // even though it asks for a full listing, so the server sees one request.
        QCoro::Task<> a = o.onbellek.senkron();
        QCoro::Task<> b = o.onbellek.senkron(true);
        bekle(std::move(a));
        QVERIFY(bekle(std::move(b)));
        QCOMPARE(o.sunucu.istekler("GET", kApi + "/kasa/urunler").size(), 1);
        QCOMPARE(o.onbellek.adet(), 9);
    }

    // The file's closed product stays out; the start-up data reaches the owner once.
    void ac() {
        Ortam o;
        Json dosyaUrunleri = Json::array();
        dosyaUrunleri.push_back(Json::parse(R"({"id":1,"title":"Açık","satisa_acik":true})"));
        dosyaUrunleri.push_back(Json::parse(R"({"id":2,"title":"Kapalı","satisa_acik":false})"));
        QList<KasaUrun> dosya;
        for (const Json &u : dosyaUrunleri)
            dosya << KasaUrun::json(u);
        // Written under 7, the same number the cache was built with, so that opening finds this
        // file.
        bekle(o.yerel.urunYaz(7, QStringLiteral("2"), dosya, std::nullopt));
        // The listing fails, so any product seen after opening can only have come from the file.
        // The start-up reply below succeeds on its own, which shows that one failure does not hold
        // back the other.
        o.sunucu.zarfYanitla("GET", kApi + "/kasa/urunler", 503, false, QStringLiteral("Bakım"));
        o.sunucu.zarfYanitla("GET", kApi + "/kasa/baslangic", 200, true, QString(),
                             OJson::parse(R"({"satis_kurallari":{"terazi_agirlik_onekleri":["21"]}})"));
        bekle(o.onbellek.ac());
        QCOMPARE(idler(o.onbellek.tumu()), QList<qint64>{1});
        QVERIFY(o.onbellek.hata());
        QCOMPARE(o.baslangiclar.size(), 1);
        QVERIFY(!o.hatalar.first());
        QCOMPARE(o.onbellek.baslangic()->teraziOnekleri, QStringList{"21"});

        // A later failure reaches the owner as a new entry with an error.
        o.sunucu.zarfYanitla("GET", kApi + "/kasa/baslangic", 500, false, QStringLiteral("Hata"));
        bekle(o.onbellek.baslangicYukle());
        QVERIFY(o.hatalar.last());
        QVERIFY(o.onbellek.baslangic()); // the earlier payload stays
    }
};

} // namespace tst_kasa_urun_islemleri

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_urun_islemleri::TstKasaUrunIslemleri)
#include "tst_kasa_urun_islemleri.moc"
