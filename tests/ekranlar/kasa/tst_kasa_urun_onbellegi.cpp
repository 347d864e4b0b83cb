#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_urun_guncellemesi.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/havuz_tikaci.h"

#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_urun_onbellegi {

namespace {

// The pages the server would give, in order; a page that is the text "hata" fails. Records the
// version each request asked for.
struct Betik {
    Json sayfalar = Json::array();
    QStringList istenenSurumler;
    QList<int> istenenSayfalar;
};

QCoro::Task<KasaUrunSayfasi> sayfaVer(std::shared_ptr<Betik> betik, QString degisenSonra, int sayfa) {
    betik->istenenSurumler << degisenSonra;
    betik->istenenSayfalar << sayfa;
    const Json &veri = betik->sayfalar.at(size_t(std::min<int>(sayfa, int(betik->sayfalar.size())) - 1));
    if (veri.is_string())
        throw std::runtime_error("sayfa alınamadı");
    co_return KasaUrunSayfasi::json(veri);
}

// A store that counts the catalogue writes it is given.
class SayanDepo final : public KasaYerelDepo {
public:
    explicit SayanDepo(QString klasor) : ic_(std::move(klasor)) {}
    int yazim = 0;
    QCoro::Task<KasaOkuma> okuma(QString ad) override { return ic_.okuma(std::move(ad)); }
    QCoro::Task<bool> yaz(QString ad, Json veri, bool buyuk) override {
        ++yazim;
        return ic_.yaz(std::move(ad), std::move(veri), buyuk);
    }

private:
    KasaDosyaDepo ic_;
};

Json urun(qint64 id, bool acik = true, double fiyat = 10, const char *barkod = "") {
    return {{"id", id},
            {"title", "Ürün " + std::to_string(id)},
            {"barcode", barkod},
            {"price", fiyat},
            {"satisa_acik", acik}};
}

QList<qint64> idler(const KasaUrunOnbellegi &o) {
    QList<qint64> l;
    for (const KasaUrun &u : o.tumu())
        l << u.id;
    std::sort(l.begin(), l.end());
    return l;
}

struct Ortam {
    GeciciVeriKlasoru klasor;
    SayanDepo depo{KasaDosyaDepo::varsayilanKlasor()};
    KasaYerel yerel{depo};
    std::shared_ptr<Betik> betik = std::make_shared<Betik>();
    QDateTime simdi = QDateTime(QDate(2025, 3, 1), QTime(9, 0));
    std::unique_ptr<KasaUrunOnbellegi> onbellek;

    explicit Ortam(std::chrono::milliseconds diskAraligi = std::chrono::milliseconds(60000)) {
        KasaUrunOnbellegi::Ayarlar a;
        a.diskAraligi = diskAraligi;
        a.enFazlaSayfa = 5;
        a.saat = [this] {
            return simdi;
        };
        auto b = betik;
        onbellek = std::make_unique<KasaUrunOnbellegi>(
            7, [b](QString s, int n) { return sayfaVer(b, std::move(s), n); }, yerel, a);
    }
    // The pages in order (braces around one Json would copy it rather than make a list).
    void senkron(std::initializer_list<Json> sayfalar, bool tam = false) { senkron(liste(sayfalar), tam); }
    static Json liste(std::initializer_list<Json> ogeler) {
        Json l = Json::array();
        for (const Json &o : ogeler)
            l.push_back(o);
        return l;
    }
    void senkron(const Json &sayfalar, bool tam = false) {
        betik->sayfalar = sayfalar;
        Q_ASSERT(sayfalar.is_array());
        betik->istenenSurumler.clear();
        betik->istenenSayfalar.clear();
        bekle(onbellek->senkron(tam));
    }
};

} // namespace

class TstKasaUrunOnbellegi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row starts from a cache that a one-page full listing filled with products 1, 2 and
    // 99 at version "5", then lets yasSaat hours pass and syncs over the row's pages.
    void senkron_data() {
        QTest::addColumn<QByteArray>("sayfalar");
        QTest::addColumn<int>("yasSaat");
        QTest::addColumn<QList<qint64>>("kalan");
        QTest::addColumn<bool>("tamGerekli");
        QTest::addColumn<QString>("istenenSurum");
        QTest::addColumn<bool>("hata");
        QTest::addColumn<bool>("tamSayildi"); // the listing proved whole: the last full sync
        const auto s = [](std::initializer_list<Json> sayfalar) {
            return QByteArray::fromStdString(Ortam::liste(sayfalar).dump());
        };
        const Json p1 = {{"items", {urun(1), urun(2, false)}}, {"surum", "6"}, {"delta", false}};
        QTest::newRow("tek sayfa tam: kapalı ve listede olmayan gider")
            << s({p1}) << 30 << QList<qint64>{1} << false << QString() << false << true;
        const auto sayfa = [](std::initializer_list<Json> items, int toplam, bool devam) {
            return Json{{"items", Ortam::liste(items)},
                        {"surum", "6"},
                        {"delta", false},
                        {"devam", devam},
                        {"toplam", toplam}};
        };
        QTest::newRow("üç sayfa, toplam tutar: budanır")
            << s({sayfa({urun(1), urun(3)}, 5, true), sayfa({urun(4), urun(3)}, 5, true),
                  sayfa({urun(5), urun(6, false)}, 5, false)})
            << 30 << QList<qint64>{1, 3, 4, 5} << false << QString() << false << true;
        QTest::newRow("bir kimlik eksik: bayrak, budama yok")
            << s({sayfa({urun(1), urun(3)}, 6, true), sayfa({urun(4), urun(2, false)}, 6, true),
                  sayfa({urun(5)}, 6, false)})
            << 30 << QList<qint64>{1, 3, 4, 5, 99} << true << QString() << false << false;
        QTest::newRow("toplamlar farklı: bayrak")
            << s({sayfa({urun(1)}, 2, true), sayfa({urun(3)}, 3, false)}) << 30 << QList<qint64>{1, 2, 3, 99}
            << true << QString() << false << false;
        QTest::newRow("liste bitmedi: bayrak")
            << s({sayfa({urun(1)}, 9, true), sayfa({urun(3)}, 9, true)}) << 30 << QList<qint64>{1, 2, 3, 99}
            << true << QString() << false << false;
        const Json delta = {
            {"items", {urun(3), urun(2, false)}}, {"surum", "6"}, {"silinen", Json::array({99})}};
        QTest::newRow("23 saat: delta")
            << s({delta}) << 23 << QList<qint64>{1, 3} << false << QStringLiteral("5") << false << false;
        QTest::newRow("25 saat: tam liste")
            << s({delta}) << 25 << QList<qint64>{3} << false << QString() << false << true;
        QTest::newRow("delta false yanıtı tam sayılır")
            << s({Json{{"items", Ortam::liste({urun(3)})}, {"surum", "6"}, {"delta", false}}}) << 1
            << QList<qint64>{3} << false << QStringLiteral("5") << false << true;
        // A listing that names an id more than once: its last record is the one that counts.
        QTest::newRow("tam listede aynı kimlik: sonuncusu")
            << s({Json{{"items",
                        Ortam::liste({urun(1), urun(3), urun(1, false), urun(4, false), urun(4, true, 12)})},
                       {"surum", "6"},
                       {"delta", false}}})
            << 30 << QList<qint64>{3, 4} << false << QString() << false << true;
        QTest::newRow("deltada aynı kimlik: sonuncusu")
            << s({Json{
                   {"items", Ortam::liste({urun(2, false), urun(2, true, 12), urun(99), urun(99, false)})},
                   {"surum", "6"}}})
            << 23 << QList<qint64>{1, 2} << false << QStringLiteral("5") << false << false;
        QTest::newRow("ikinci sayfa düşer: hiçbir şey değişmez")
            << s({sayfa({urun(3)}, 2, true), "hata"}) << 1 << QList<qint64>{1, 2, 99} << false
            << QStringLiteral("5") << true << false;
    }
    void senkron() {
        QFETCH(QByteArray, sayfalar);
        QFETCH(int, yasSaat);
        QFETCH(QList<qint64>, kalan);
        QFETCH(bool, tamGerekli);
        QFETCH(QString, istenenSurum);
        QFETCH(bool, hata);
        QFETCH(bool, tamSayildi);
        Ortam o;
        o.senkron({{{"items", {urun(1), urun(2), urun(99)}}, {"surum", "5"}}});
        QCOMPARE(idler(*o.onbellek), (QList<qint64>{1, 2, 99}));
        QCOMPARE(o.onbellek->sonTam(), o.simdi);
        const QDateTime ilkTam = o.simdi;
        o.simdi = o.simdi.addSecs(qint64(yasSaat) * 3600);
        o.senkron(Json::parse(sayfalar.toStdString()));
        QCOMPARE(o.betik->istenenSurumler.value(0), istenenSurum);
        QCOMPARE(idler(*o.onbellek), kalan);
        QCOMPARE(o.onbellek->tamGerekli(), tamGerekli);
        QCOMPARE(o.onbellek->hata().has_value(), hata);
        QCOMPARE(o.onbellek->surum(), hata ? QStringLiteral("5") : QStringLiteral("6"));
        QCOMPARE(o.onbellek->sonTam(), tamSayildi ? o.simdi : ilkTam);
        QVERIFY(!o.onbellek->senkronda());
        if (tamGerekli) {
            // The next sync is a full listing even with a fresh version.
            o.senkron({{{"items", Ortam::liste({urun(1)})}, {"surum", "7"}}});
            QCOMPARE(o.betik->istenenSurumler.value(0), QString());
        }
    }

    void barkodDizini() {
        Ortam o;
        o.senkron({{{"items", {urun(8, true, 5, "869"), urun(3, true, 5, "869"), urun(4, true, 5, "111")}},
                    {"surum", "1"}}});
        const auto adaylar = [&](const char *b) {
            QList<qint64> l;
            for (const KasaUrun &u : o.onbellek->barkodAdaylari(QString::fromLatin1(b)))
                l << u.id;
            return l;
        };
        QCOMPARE(adaylar(" 869 "), (QList<qint64>{3, 8}));
        // A price change keeps the barcodes; a removal leaves the other product; removing both
        // drops the barcode.
        o.senkron({{{"items", Ortam::liste({urun(8, true, 7, "869")})}, {"surum", "2"}, {"delta", true}}});
        QCOMPARE(o.onbellek->urun(8)->fiyat, 7.0);
        QCOMPARE(adaylar("869"), (QList<qint64>{3, 8}));
        o.senkron(
            {{{"items", Json::array()}, {"silinen", Json::array({3})}, {"surum", "3"}, {"delta", true}}});
        QCOMPARE(adaylar("869"), (QList<qint64>{8}));
        o.senkron({{{"items", Ortam::liste({urun(8, false)})}, {"surum", "4"}, {"delta", true}}});
        QVERIFY(adaylar("869").isEmpty());
        QCOMPARE(adaylar("111"), (QList<qint64>{4}));
    }

    void siralamaVeFavoriler() {
        Ortam o;
        const auto u = [](qint64 id, const char *ad, bool fav, int sira) {
            return Json{{"id", id}, {"title", ad}, {"fav", fav}, {"fav_sira", sira}};
        };
        o.senkron({{{"items",
                     {u(1, "Şeker", true, 2), u(2, "simit", true, 0), u(3, "Çay", false, 0),
                      u(4, "Ekmek", true, 1), u(5, "ayran", true, 0), u(6, "Simit", false, 0)}}}});
        QList<qint64> tumu, favoriler;
        for (const KasaUrun &x : o.onbellek->tumu())
            tumu << x.id;
        for (const KasaUrun &x : o.onbellek->favoriler())
            favoriler << x.id;
        // Folded keys by code value: ayran, cay, ekmek, seker, simit (2, then 6).
        QCOMPARE(tumu, (QList<qint64>{5, 3, 4, 1, 2, 6}));
        QCOMPARE(favoriler, (QList<qint64>{5, 2, 4, 1}));
    }

    // A full listing is taken into a new block by the worker, with its views (all, favourites,
    // categories); a scan's answer or a removal made while the worker runs is made again on it,
    // and the views, searches and scans then show it.
    void blokIscidenGorunumlerle_data() {
        QTest::addColumn<QString>("arada");
        QTest::addColumn<QList<qint64>>("tumu");
        QTest::addColumn<QList<qint64>>("favoriler");
        QTest::addColumn<QStringList>("kategoriler");
        QTest::addColumn<QList<qint64>>("barkodla"); // the scan of "5000"
        QTest::addColumn<QList<qint64>>("aramada");  // the search "s"
        QTest::newRow("arada bir şey yok")
            << QString() << QList<qint64>{3, 1, 2} << QList<qint64>{2, 1}
            << QStringList{"Fırın", "İçecek", "Temel"} << QList<qint64>{} << QList<qint64>{1, 2};
        QTest::newRow("arada okutulan ürün")
            << QStringLiteral("okutma") << QList<qint64>{3, 1, 2, 50} << QList<qint64>{2, 1}
            << QStringList{"Fırın", "İçecek", "Kahvaltı", "Temel"} << QList<qint64>{50}
            << QList<qint64>{1, 2};
        QTest::newRow("arada çıkarılan ürün")
            << QStringLiteral("cikarma") << QList<qint64>{3, 1} << QList<qint64>{1}
            << QStringList{"İçecek", "Temel"} << QList<qint64>{} << QList<qint64>{1};
    }
    void blokIscidenGorunumlerle() {
        QFETCH(QString, arada);
        QFETCH(QList<qint64>, tumu);
        QFETCH(QList<qint64>, favoriler);
        QFETCH(QStringList, kategoriler);
        QFETCH(QList<qint64>, barkodla);
        QFETCH(QList<qint64>, aramada);
        Ortam o;
        const auto u = [](qint64 id, const char *ad, const char *kategori, int favSira, const char *barkod,
                          double fiyat = 5) {
            return Json{{"id", id},           {"title", ad},         {"kategori", kategori},
                        {"fav", favSira > 0}, {"fav_sira", favSira}, {"barcode", barkod},
                        {"price", fiyat}};
        };
        const auto listeleme = [&](double cayFiyati) {
            return Ortam::liste({Json{{"items",
                                       {u(1, "Şeker", "Temel", 2, "111"), u(2, "Simit", "Fırın", 1, "222"),
                                        u(3, "Çay", "İçecek", 0, "333", cayFiyati)}},
                                      {"surum", "1"}}});
        };
        o.senkron(listeleme(5));
        // The refresh changes a price, so the worker makes a new block.
        o.betik->sayfalar = listeleme(6);
        // The worker is held until the scan or the removal is in: left to run, it could read the
        // pages and make the block before this thread looked (a loaded machine let it, every time).
        HavuzTikaci tikac(ksKatalogHavuzu());
        QCoro::Task<> is = o.onbellek->senkron(true);
        // The pages are in: the worker reads them and makes the block while the copy goes on
        // answering.
        QVERIFY(o.onbellek->senkronda());
        QVERIFY(!o.onbellek->aramaHazir());
        if (arada == QLatin1String("okutma"))
            o.onbellek->isle(KasaUrun::json(u(50, "Zeytin", "Kahvaltı", 0, "5000")));
        else if (arada == QLatin1String("cikarma"))
            o.onbellek->cikar(2);
        tikac.ac();
        bekle(std::move(is));
        QVERIFY(!o.onbellek->senkronda());
        const auto idleri = [](const auto &liste) {
            QList<qint64> l;
            for (const KasaUrun &x : liste)
                l << x.id;
            return l;
        };
        QCOMPARE(idleri(o.onbellek->tumu()), tumu);
        QCOMPARE(idleri(o.onbellek->favoriler()), favoriler);
        QCOMPARE(o.onbellek->kategoriler(), kategoriler);
        QCOMPARE(idleri(o.onbellek->barkodAdaylari(QStringLiteral("5000"))), barkodla);
        QCOMPARE(idleri(o.onbellek->ara(QStringLiteral("s"))), aramada);
        QCOMPARE(o.onbellek->adet(), tumu.size());
        QCOMPARE(o.onbellek->urun(3)->fiyat, 6.0);
    }

    // The file is written at once when the last write is old enough, and later changes within
    // the interval together, once, when it has passed.
    void diskYazimiSeyrek() {
        Ortam o;
        o.senkron({{{"items", {urun(1), urun(2)}}, {"surum", "1"}}});
        QTRY_COMPARE(o.depo.yazim, 1);
        o.simdi = o.simdi.addSecs(70);
        o.senkron({{{"items", Ortam::liste({urun(1, true, 11)})}, {"surum", "2"}, {"delta", true}}});
        QTRY_COMPARE(o.depo.yazim, 2);
        // The interval is counted on the test's clock: one second of it is left.
        o.simdi = o.simdi.addMSecs(59000);
        o.senkron({{{"items", Ortam::liste({urun(1, true, 12)})}, {"surum", "3"}, {"delta", true}}});
        o.simdi = o.simdi.addMSecs(100);
        o.senkron({{{"items", Ortam::liste({urun(2, true, 13)})}, {"surum", "4"}, {"delta", true}}});
        QVERIFY(o.onbellek->diskBekliyor());
        QTest::qWait(100);
        QCOMPARE(o.depo.yazim, 2);
        QTRY_COMPARE_WITH_TIMEOUT(o.depo.yazim, 3, 5000);
        QTest::qWait(400);
        QCOMPARE(o.depo.yazim, 3);
        const KasaUrunDosyasi dosya = bekle(o.yerel.urunOku(7));
        QCOMPARE(dosya.surum, QStringLiteral("4"));
        QCOMPARE(dosya.urunler.size(), 2);
        QCOMPARE(dosya.urunler[0].fiyat, 12.0);
        QCOMPARE(dosya.urunler[1].fiyat, 13.0);
        // The same product again changes nothing and writes nothing.
        o.simdi = o.simdi.addSecs(120);
        o.senkron({{{"items", Ortam::liste({urun(2, true, 13)})}, {"surum", "4"}, {"delta", true}}});
        QVERIFY(!o.onbellek->diskBekliyor());
        QTest::qWait(50);
        QCOMPARE(o.depo.yazim, 3);
    }

    void kapanisBekleyeniYazar() {
        Ortam o;
        o.senkron({{{"items", {urun(1), urun(2)}}, {"surum", "1"}}});
        QTRY_COMPARE(o.depo.yazim, 1);
        o.senkron({{{"items", Ortam::liste({urun(3)})}, {"surum", "2"}, {"delta", true}}});
        QVERIFY(o.onbellek->diskBekliyor());
        o.onbellek.reset();
        QCOMPARE(o.depo.yazim, 2);
        QTRY_COMPARE(bekle(o.yerel.urunOku(7)).urunler.size(), 3);
        // Opening from the file gives the same products, version and full-sync time.
        KasaUrunOnbellegi::Ayarlar a;
        KasaUrunOnbellegi ikinci(7, KasaUrunOnbellegi::SayfaGetir(), o.yerel, a);
        bekle(ikinci.dosyadanAc());
        QCOMPARE(ikinci.adet(), 3);
        QCOMPARE(ikinci.surum(), QStringLiteral("2"));
        QCOMPARE(ikinci.sonTam(), o.simdi);
    }
};

} // namespace tst_kasa_urun_onbellegi

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kasa_urun_onbellegi::TstKasaUrunOnbellegi)
#include "tst_kasa_urun_onbellegi.moc"
