// The idefix submission windows without a window, on the scripted server: the single window's
// checks in their order, its body (price, VAT, images, attribute object), a late answer of an
// older category changing nothing, a failed attribute read holding the send until a retry works,
// the server's own VAT rate kept, and the outcome of a send on the card's uncertain-write flow;
// the bulk window's selection limit, blocking problems, bodies, and a pass that stops at the first
// open outcome.
#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_gonder_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_toplu_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_denetleyici.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

Q_DECLARE_METATYPE(tarvix::KanalSonuc)

namespace tst_idefix_gonder {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kHazirla = QStringLiteral("/kanal-idefix/urun/hazirla");
const QString kOzellik = QStringLiteral("/kanal-idefix/kategori/ozellik");
const QString kGonder = QStringLiteral("/kanal-idefix/urun/gonder");

struct Ortam {
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    QTemporaryDir klasor;
    std::shared_ptr<BekleyenYazmalar> bekleyen =
        std::make_shared<BekleyenYazmalar>(QStringLiteral("pazaryeri"), 1, 1, klasor.path());
    IdefixUrunDenetleyici urunler{auth.kapsayici, nullptr, bekleyen};

    QList<AlinanIstek> istekler(const QString &alt) const {
        QList<AlinanIstek> l;
        for (const AlinanIstek &i : sunucu.istekler())
            if (i.yol == kApi + alt)
                l << i;
        return l;
    }
    void veri(const QString &yol, const Json &v, int gecikme = 0) {
        sunucu.yanitla("GET", kApi + yol,
                       Yanit::ham(200, QByteArray::fromStdString(Json{{"success", true}, {"data", v}}.dump()))
                           .gecikmeli(gecikme));
    }
};

Json ozellikler(int ilkId = 1) {
    return Json{{"ozellikler", Json::array({{{"id", ilkId},
                                             {"ad", "Renk"},
                                             {"zorunlu", true},
                                             {"varyant", true},
                                             {"degerler", Json::array({{{"id", 11}, {"ad", "Siyah"}}})}},
                                            {{"id", "2"}, {"ad", "Hacim"}, {"zorunlu", true}, {"ozel", true}},
                                            {{"id", 3}, {"ad", "Menşei"}, {"zorunlu", false}}})}};
}

Json hazirlik(const char *kdv = "20", const char *kat = "4010") {
    Json gorseller = Json::array();
    for (int i = 1; i <= 12; ++i)
        gorseller.push_back("https://cdn.example/" + std::to_string(i) + ".jpg");
    return Json{{"need_category", false},
                {"urun",
                 {{"baslik", "Termos 500 ml"},
                  {"fiyat", 349.9},
                  {"kdv_oran", kdv},
                  {"stok", 7},
                  {"n11_kat_id", kat},
                  {"n11_kat_isim", "Mutfak > Termos"}}},
                {"defaults", {{"desi", "2"}, {"teslim_gun", ""}}},
                {"gorseller", gorseller},
                {"marka",
                 {{"brand_id", "1002"},
                  {"ad", "Mutfakhan"},
                  {"secenekler", Json::array({{{"id", 1002}, {"name", "Mutfakhan A.Ş."}}})}}}};
}

// A window prepared with the attributes read; ready to send once the attributes have values.
bool hazir(Ortam &, IdfGonderDenetleyici &g) {
    if (!bekle(g.yukle()))
        return false;
    g.degerSec(1, 11);
    g.metinYaz(2, QStringLiteral(" 500 ml "));
    return !g.form().ozellikler.isEmpty();
}

IdfGonderFormu tamForm() {
    IdfGonderFormu f;
    f.kartId = 5;
    f.fiyat = QStringLiteral("100");
    f.kategori = std::pair{QStringLiteral("4010"), QStringLiteral("Termos")};
    f.marka = std::pair{QStringLiteral("Evka"), QStringLiteral("1001")};
    f.gorseller = {QStringLiteral("https://a/1.jpg")};
    return f;
}

Json topluUrun(qint64 kart, const Json &ek = Json::object()) {
    Json u{{"kart_id", kart},
           {"baslik", "Ürün " + std::to_string(kart)},
           {"fiyat", "12.5"},
           {"kdv", "20"},
           {"desi", "1"},
           {"kat_id", "4010"},
           {"kat_yol", "Mutfak > Termos"},
           {"marka", {{"brand_id", "1001"}, {"secenekler", Json::array()}}},
           {"gorseller", Json::array({"https://a/1.jpg", "https://a/2.jpg"})}};
    for (auto it = ek.begin(); it != ek.end(); ++it)
        u[it.key()] = it.value();
    return u;
}

Json topluKategoriler() {
    return Json{
        {"4010",
         {{"yol", "Mutfak > Termos"},
          {"mandatory", Json::array({{{"id", "101"},
                                      {"name", "Renk"},
                                      {"values", Json::array({{{"id", "10101"}, {"value", "Siyah"}}})}},
                                     {{"id", "103"}, {"name", "Hacim"}, {"custom", true}}})}}}};
}

} // namespace

class TstIdefixGonder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The checks in their order: the first failing one speaks. Three decimals are refused (a
    // thousandth of the price), and attributes that could not be read hold the send.
    void denetim_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("hata");
        QTest::addRow("yükleniyor") << 0 << "Kategori bilgileri yükleniyor; bitince tekrar deneyin.";
        QTest::addRow("fiyat boş") << 1 << "Geçerli bir satış fiyatı girin.";
        QTest::addRow("fiyat sıfır") << 2 << "Geçerli bir satış fiyatı girin.";
        QTest::addRow("fiyat üç ondalık") << 3 << "Geçerli bir satış fiyatı girin.";
        QTest::addRow("kategori yok") << 4 << "idefix kategorisi seçin (en alt seviye).";
        QTest::addRow("özellik okunamadı")
            << 5 << "Kategori özellikleri alınamadı; özellikleri yeniden okuyun.";
        QTest::addRow("marka yok") << 6 << "idefix markası seçin.";
        QTest::addRow("görsel yok") << 7 << "En az bir https görsel seçin.";
        QTest::addRow("dokuz zorunlu eksik") << 8 << "Zorunlu özellik eksik: Ö1, Ö2, Ö3, Ö4, Ö5, Ö6";
        QTest::addRow("liste vermeyen zorunlu") << 9 << "Zorunlu özellik eksik: Menşei";
        QTest::addRow("tamam") << 10 << "";
    }
    void denetim() {
        QFETCH(int, durum);
        QFETCH(QString, hata);
        IdfGonderFormu f = tamForm();
        switch (durum) {
        case 0:
            f.ozellikYukleniyor = true;
            f.fiyat.clear();
            break;
        case 1:
            f.fiyat = QStringLiteral("  ");
            break;
        case 2:
            f.fiyat = QStringLiteral("0,00");
            break;
        case 3:
            f.fiyat = QStringLiteral("12,505");
            break;
        case 4:
            f.kategori.reset();
            break;
        case 5:
            f.ozellikHatali = true;
            f.marka.reset();
            break;
        case 6:
            f.marka.reset();
            break;
        case 7:
            f.gorseller.clear();
            break;
        case 8:
            for (int i = 1; i <= 9; ++i)
                f.ozellikler << IdfOzellik{.id = i, .ad = QStringLiteral("Ö%1").arg(i), .zorunlu = true};
            break;
        case 9:
            // No value list and no free value: text typed there is never sent.
            f.ozellikler << IdfOzellik{.id = 105, .ad = QStringLiteral("Menşei"), .zorunlu = true};
            f.metinler.insert(105, QStringLiteral("Türkiye"));
            break;
        }
        QCOMPARE(idfGonderDenetle(f), hata);
    }

    // The desi and the days go as the kit's reader reads them; a text that does not read stops
    // the send with the field's caption and the reader's sentence.
    void sayilar_data() {
        QTest::addColumn<QString>("desi");
        QTest::addColumn<QString>("teslim");
        QTest::addColumn<QString>("hata"); // empty: sent
        QTest::addColumn<QString>("govdeDesi");
        QTest::addColumn<QString>("govdeTeslim");
        QTest::newRow("2,5 desi") << "2,5"
                                  << "3"
                                  << ""
                                  << "2.5"
                                  << "3";
        QTest::newRow("the point as decimal") << "1.5"
                                              << " 2 "
                                              << ""
                                              << "1.5"
                                              << "2";
        QTest::newRow("a thousand desi") << "1.000"
                                         << "1"
                                         << ""
                                         << "1000"
                                         << "1";
        QTest::newRow("two commas") << "1,2,3"
                                    << "1"
                                    << "Desi: “1,2,3” okunamadı"
                                    << ""
                                    << "";
        QTest::newRow("half a day") << "2"
                                    << "1,5"
                                    << "Kargoya veriliş (gün): “1,5” kabul edilmez"
                                    << ""
                                    << "";
    }
    void sayilar() {
        QFETCH(QString, desi);
        QFETCH(QString, teslim);
        QFETCH(QString, hata);
        IdfGonderFormu f = tamForm();
        f.desi = desi;
        f.teslim = teslim;
        const QString denetim = idfGonderDenetle(f);
        if (!hata.isEmpty()) {
            QVERIFY2(denetim.startsWith(hata), qPrintable(denetim));
            return;
        }
        QCOMPARE(denetim, QString());
        const Json g = idfGonderYazimi(f).govde;
        QTEST(QString::fromStdString(g["desi"].get<std::string>()), "govdeDesi");
        QTEST(QString::fromStdString(g["teslim_gun"].get<std::string>()), "govdeTeslim");
    }

    // The body: every value a text in its order, the price with two decimals after a point, the
    // images in the order chosen, a picked value winning over typed text.
    void govde() {
        IdfGonderFormu f = tamForm();
        f.fiyat = QStringLiteral("1.234,50");
        f.kdv = QStringLiteral("18");
        f.desi = QStringLiteral(" 2 ");
        f.gorseller = {QStringLiteral("https://a/2.jpg"), QStringLiteral("https://a/1.jpg")};
        f.ozellikler = IdfOzellik::listeOku(ozellikler());
        f.secilen.insert(1, 11);
        f.metinler.insert(1, QStringLiteral("Lacivert"));
        f.metinler.insert(2, QStringLiteral(" 500 ml "));
        const IdfYazim y = idfGonderYazimi(f);
        QCOMPARE(y.yol, kGonder);
        QCOMPARE(y.stokFiyatAnahtari, QStringLiteral("gonder:5"));
        const Json beklenen{
            {"stok_kart_id", "5"},
            {"ortak", "1"},
            {"salePrice", "1234.50"},
            {"kdv", "18"},
            {"images", Json::array({"https://a/2.jpg", "https://a/1.jpg"}).dump()},
            {"kat_id", "4010"},
            {"kat_isim", "Termos"},
            {"brand_id", "1001"},
            {"desi", "2"},
            {"teslim_gun", "1"},
            {"idf_attrs",
             Json{{"1", {{"v", "11"}, {"c", "0"}}}, {"2", {{"v", "500 ml"}, {"c", "1"}}}}.dump()}};
        QCOMPARE(QString::fromStdString(y.govde.dump()), QString::fromStdString(beklenen.dump()));
    }

    // Eight images at most; a ninth tap changes nothing, removing the second moves the third up.
    void gorseller() {
        QStringList l;
        for (int i = 1; i <= 9; ++i)
            l = idfGorselDokun(l, QString::number(i));
        QCOMPARE(l.size(), 8);
        QVERIFY(!l.contains(QStringLiteral("9")));
        l = idfGorselDokun(QStringList{"a", "b", "c"}, QStringLiteral("b"));
        QCOMPARE(l, (QStringList{"a", "c"}));
        QCOMPARE(l.indexOf(QStringLiteral("c")), 1);
    }

    // The preparation fills the form once: the price in the field's Turkish form (sent in the
    // machine form), the first eight images, the bound brand by the
    // suggestion's name, the category with its attributes read right after; a rate outside the
    // four choices stays the rate, is offered and goes out as itself.
    void doldurma() {
        Ortam o;
        o.veri(kHazirla, hazirlik("18"));
        o.veri(kOzellik, ozellikler());
        IdfGonderDenetleyici g(o.auth.kapsayici, o.urunler, 5, QStringLiteral("Termos"));
        QVERIFY(hazir(o, g));
        QCOMPARE(g.form().gorseller.size(), 8);
        QCOMPARE(g.form().fiyat, QStringLiteral("349,9"));
        QCOMPARE(g.form().teslim, QStringLiteral("1"));
        QCOMPARE(g.form().marka, (std::pair{QStringLiteral("Mutfakhan A.Ş."), QStringLiteral("1002")}));
        QCOMPARE(g.kdvSecenekleri(), (QStringList{"0", "1", "10", "20", "18"}));
        QCOMPARE(g.form().kdv, QStringLiteral("18"));
        const QList<AlinanIstek> oz = o.istekler(kOzellik);
        QCOMPARE(oz.size(), 1);
        QCOMPARE(oz.front().sorgu.queryItemValue(QStringLiteral("kategori_id")), QStringLiteral("4010"));
        const std::optional<IdfYazim> y = g.hazirla();
        QVERIFY2(y, qPrintable(g.formHatasi().value_or(QString())));
        QCOMPARE(azS(azAlan(y->govde, "kdv")), QStringLiteral("18"));
        QCOMPARE(azS(azAlan(y->govde, "salePrice")), QStringLiteral("349.90"));
    }

    // A category picked while the earlier one's answers are still coming: the late answers of the
    // older load and attribute read change nothing.
    void eskiKategoriDusurulur() {
        Ortam o;
        o.veri(kHazirla, hazirlik("20", ""));
        IdfGonderDenetleyici g(o.auth.kapsayici, o.urunler, 5, QStringLiteral("Termos"));
        QVERIFY(bekle(g.yukle()));
        QVERIFY(!g.form().kategori);
        // The first pick's preparation answers late; the second's at once.
        o.sunucu.yanitla(
            "GET", kApi + kHazirla,
            QList<Yanit>{
                Yanit::ham(200, QByteArray::fromStdString(
                                    Json{{"success", true}, {"data", hazirlik("20", "A")}}.dump()))
                    .gecikmeli(400),
                Yanit::ham(200, QByteArray::fromStdString(
                                    Json{{"success", true}, {"data", hazirlik("20", "B")}}.dump()))});
        o.sunucu.isle("GET", kApi + kOzellik, [](const AlinanIstek &i) {
            const bool a = i.sorgu.queryItemValue(QStringLiteral("kategori_id")) == u"A";
            return Yanit::ham(200, QByteArray::fromStdString(
                                       Json{{"success", true}, {"data", ozellikler(a ? 100 : 200)}}.dump()));
        });
        g.kategoriSec(QStringLiteral("A"), QStringLiteral("A yolu"));
        QTest::qWait(50);
        g.kategoriSec(QStringLiteral("B"), QStringLiteral("B yolu"));
        QVERIFY(
            QTest::qWaitFor([&] { return !g.form().ozellikler.isEmpty() && !g.form().ozellikYukleniyor; }));
        QTest::qWait(600);
        QCOMPARE(g.form().kategori->first, QStringLiteral("B"));
        QCOMPARE(g.form().ozellikler.front().id, 200);
        QCOMPARE(o.istekler(kOzellik).size(), 1);
    }

    // A failed attribute read: the list is empty, the send is held with its reason; a retry that
    // works lets it go with the mandatory values.
    void ozellikHatasiBekletir() {
        Ortam o;
        o.veri(kHazirla, hazirlik());
        o.sunucu.yanitla(
            "GET", kApi + kOzellik,
            QList<Yanit>{Yanit::zarf(503, false, QStringLiteral("Servis yok")),
                         Yanit::ham(200, QByteArray::fromStdString(
                                             Json{{"success", true}, {"data", ozellikler()}}.dump()))});
        IdfGonderDenetleyici g(o.auth.kapsayici, o.urunler, 5, QStringLiteral("Termos"));
        QVERIFY(bekle(g.yukle()));
        QVERIFY(g.form().ozellikHatali);
        QCOMPARE(g.ozellikHatasi(), std::optional<QString>(QStringLiteral("Servis yok")));
        QVERIFY(!g.hazirla());
        QVERIFY(g.formHatasi()->startsWith(kIdfOzellikAlinamadi));
        QVERIFY(bekle(g.ozellikYukle()));
        QVERIFY(!g.form().ozellikHatali);
        QVERIFY(!g.hazirla());
        QCOMPARE(*g.formHatasi(), QStringLiteral("Zorunlu özellik eksik: Renk, Hacim"));
        g.degerSec(1, 11);
        g.metinYaz(2, QStringLiteral("1 l"));
        QVERIFY(g.hazirla());
        QVERIFY(o.istekler(kGonder).isEmpty());
    }

    // A later preparation that fails keeps what was typed but drops the category and attributes.
    void sonrakiHazirlikHatasi() {
        Ortam o;
        o.veri(kHazirla, hazirlik());
        o.veri(kOzellik, ozellikler());
        IdfGonderDenetleyici g(o.auth.kapsayici, o.urunler, 5, QStringLiteral("Termos"));
        QVERIFY(hazir(o, g));
        g.form().fiyat = QStringLiteral("99");
        o.sunucu.yanitla("GET", kApi + kHazirla, Yanit::zarf(404, false, QStringLiteral("Kart yok")));
        g.kategoriSec(QStringLiteral("4011"), QStringLiteral("Tencere"));
        QVERIFY(QTest::qWaitFor([&] { return !g.form().yukleniyor; }));
        QCOMPARE(g.formHatasi(), std::optional<QString>(QStringLiteral("Kart yok")));
        QVERIFY(!g.form().kategori);
        QVERIFY(g.form().ozellikler.isEmpty());
        QCOMPARE(g.form().fiyat, QStringLiteral("99"));
        QCOMPARE(g.form().gorseller.size(), 8);
    }

    // A send's outcome on the card's flow: a success and a refusal are settled (a refusal stays
    // in the form); a lost answer, a 5xx or an unreadable 200 is open: the same body goes again
    // under the same id, a changed one is held in the window and sends nothing.
    void gonderimSonucu_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QByteArray>("govde");
        QTest::addColumn<bool>("dusur");
        QTest::addColumn<KanalSonuc>("sonuc");
        QTest::addRow("başarı") << 200 << QByteArray(R"({"success":true,"message":"İletildi"})") << false
                                << KanalSonuc::tamam;
        QTest::addRow("422") << 422 << QByteArray(R"({"success":false,"message":"Marka geçersiz"})") << false
                             << KanalSonuc::hata;
        QTest::addRow("502") << 502 << QByteArray(R"({"success":false})") << false << KanalSonuc::belirsiz;
        QTest::addRow("düştü") << 0 << QByteArray() << true << KanalSonuc::belirsiz;
        QTest::addRow("okunamaz 200") << 200 << QByteArray("<html>") << false << KanalSonuc::belirsiz;
    }
    void gonderimSonucu() {
        QFETCH(int, durum);
        QFETCH(QByteArray, govde);
        QFETCH(bool, dusur);
        QFETCH(KanalSonuc, sonuc);
        Ortam o;
        o.veri(kHazirla, hazirlik());
        o.veri(kOzellik, ozellikler());
        o.sunucu.yanitla("POST", kApi + kGonder,
                         QList<Yanit>{dusur ? Yanit::dusur() : Yanit::ham(durum, govde),
                                      Yanit::zarf(200, true, QStringLiteral("Bu istek daha önce işlendi."))});
        IdfGonderDenetleyici g(o.auth.kapsayici, o.urunler, 5, QStringLiteral("Termos"));
        QVERIFY(hazir(o, g));
        std::optional<IdfYazim> y = g.hazirla();
        QVERIFY(y);
        const KanalYazimSonucu s = bekle(g.gonder(*y));
        QCOMPARE(s.sonuc, sonuc);
        QCOMPARE(o.istekler(kGonder).size(), 1);
        const QByteArray kimlik = o.istekler(kGonder).front().baslik("X-Istek-Kimligi");
        QVERIFY(kimlik.startsWith("pzm-"));
        QCOMPARE(o.istekler(kGonder).front().json(), y->govde);
        if (sonuc == KanalSonuc::hata)
            QCOMPARE(g.formHatasi(), std::optional<QString>(QStringLiteral("Marka geçersiz")));
        QCOMPARE(g.acikGonderimVar(), sonuc == KanalSonuc::belirsiz);
        if (sonuc != KanalSonuc::belirsiz)
            return;
        // A window opened again for the card: a changed price is held, the same body goes under
        // the first id and settles it.
        IdfGonderDenetleyici g2(o.auth.kapsayici, o.urunler, 5, QStringLiteral("Termos"));
        QVERIFY(hazir(o, g2));
        g2.form().fiyat = QStringLiteral("10");
        QVERIFY(!g2.hazirla());
        QCOMPARE(*g2.formHatasi(), IdfGonderDenetleyici::kAcikVar);
        g2.form().fiyat = g.form().fiyat;
        y = g2.hazirla();
        QVERIFY(y);
        QCOMPARE(bekle(g2.gonder(*y)).sonuc, KanalSonuc::tamam);
        const QList<AlinanIstek> l = o.istekler(kGonder);
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.back().baslik("X-Istek-Kimligi"), kimlik);
        QVERIFY(!g2.acikGonderimVar());
    }

    // A tree search whose "toplam" is 0 says the tree is missing until a refresh works; a failed
    // search leaves the flag alone.
    void agacEksik() {
        Ortam o;
        o.veri(QStringLiteral("/kanal-idefix/kategori/ara"),
               Json{{"kategoriler", Json::array()}, {"toplam", 0}});
        o.sunucu.zarfYanitla("POST", kApi + QStringLiteral("/kanal-idefix/kategori/senkron"), 200, true,
                             QString());
        IdfGonderDenetleyici g(o.auth.kapsayici, o.urunler, 5, QStringLiteral("Termos"));
        QVERIFY(bekle(g.kategoriAra(QStringLiteral("ter"))).isEmpty());
        QVERIFY(g.agacYok());
        o.sunucu.yanitla("GET", kApi + QStringLiteral("/kanal-idefix/kategori/ara"), Yanit::dusur());
        bekle(g.kategoriAra(QStringLiteral("ter")));
        QVERIFY(g.agacYok());
        const KanalYazimSonucu s = bekle(g.kategoriSenkron());
        QCOMPARE(s.sonuc, KanalSonuc::tamam);
        QCOMPARE(s.metin, QStringLiteral("Kategori ağacı yenilendi."));
        QVERIFY(!g.agacYok());
        QVERIFY(o.istekler(QStringLiteral("/kanal-idefix/kategori/senkron"))
                    .front()
                    .baslik("X-Istek-Kimligi")
                    .startsWith("pzm-"));
    }

    // At most ten across pages and filters, kept in the order picked; the preparation asks for
    // them in that order.
    void topluSecim() {
        Ortam o;
        o.veri(QStringLiteral("/kanal-idefix/urun/toplu-liste"), Json{{"satirlar", Json::array()}});
        o.sunucu.jsonYanitla("POST", kApi + QStringLiteral("/kanal-idefix/urun/toplu-hazirla"), 200,
                             Json{{"success", true}, {"data", {{"urunler", Json::array()}}}});
        IdfTopluDenetleyici t(o.auth.kapsayici, o.urunler);
        for (int i = 10; i >= 1; --i)
            QVERIFY(t.sec(i, QString::number(i), true));
        t.sayfaGit(2);
        t.filtreSec(QStringLiteral("idefixte"));
        QVERIFY(!t.sec(11, QStringLiteral("11"), true));
        QCOMPARE(t.secim().size(), 10);
        QVERIFY(t.sec(4, {}, false));
        QVERIFY(t.sec(11, QStringLiteral("11"), true));
        QVERIFY(bekle(t.hazirla()));
        QCOMPARE(o.istekler(QStringLiteral("/kanal-idefix/urun/toplu-hazirla")).front().json(),
                 (Json{{"ids", "10,9,8,7,6,5,3,2,1,11"}}));
        QCOMPARE(t.adim(), IdfTopluAdim::onizleme);
        IdfTopluDenetleyici bos(o.auth.kapsayici, o.urunler);
        QVERIFY(bekle(bos.hazirla()));
        QCOMPARE(bos.hata(), std::optional<QString>(QStringLiteral("En az bir ürün seçin.")));
        QCOMPARE(bos.adim(), IdfTopluAdim::secim);
    }

    // A prepared product's blocking problem, the first rule that applies.
    void topluEngel_data() {
        QTest::addColumn<QByteArray>("ek");
        QTest::addColumn<bool>("degerler");
        QTest::addColumn<QString>("engel");
        QTest::addRow("eksikler önce")
            << QByteArray(R"({"eksikler":["Görsel yok.","Fiyat yok."],"mevcut":"x"})") << true
            << "Görsel yok. Fiyat yok.";
        QTest::addRow("mevcut") << QByteArray(R"({"mevcut":"in_review"})") << true
                                << "Zaten idefix'te (in_review); gerekirse tek gönderin.";
        QTest::addRow("marka yok") << QByteArray(R"({"marka":{"brand_id":"","secenekler":[]}})") << true
                                   << "Marka seçilmedi.";
        QTest::addRow("zorunlu eksik") << QByteArray("{}") << false << "Zorunlu özellik eksik: Renk, Hacim";
        QTest::addRow("önerilerde olmayan marka")
            << QByteArray(R"({"marka":{"brand_id":"77","secenekler":[{"id":"1","name":"A"}]}})") << true
            << "";
    }
    void topluEngel() {
        QFETCH(QByteArray, ek);
        QFETCH(bool, degerler);
        QFETCH(QString, engel);
        Ortam o;
        o.sunucu.jsonYanitla("POST", kApi + QStringLiteral("/kanal-idefix/urun/toplu-hazirla"), 200,
                             Json{{"success", true},
                                  {"data",
                                   {{"urunler", Json::array({topluUrun(1, Json::parse(ek.toStdString()))})},
                                    {"kategoriler", topluKategoriler()}}}});
        IdfTopluDenetleyici t(o.auth.kapsayici, o.urunler);
        t.sec(1, QStringLiteral("Bir"), true);
        QVERIFY(bekle(t.hazirla()));
        if (degerler) {
            t.degerSec(idfTopluAnahtar(QStringLiteral("4010"), QStringLiteral("101")),
                       QStringLiteral("10101"));
            t.metinYaz(idfTopluAnahtar(QStringLiteral("4010"), QStringLiteral("103")),
                       QStringLiteral(" 1 l "));
        }
        QCOMPARE(t.engel(t.urunler().front()), engel);
    }

    // The bulk body: the cover left out when idefix has it, the delivery day and "toplu" fixed,
    // the category's mandatory values with their kind.
    void topluGovde() {
        const IdfTopluUrun u = IdfTopluUrun::fromJson(topluUrun(3, {{"kapak_ayni", true}}));
        IdfTopluSecimler s;
        s.markalar.insert(3, QStringLiteral("1001"));
        s.degerler.insert(QStringLiteral("4010:101"), QStringLiteral("10101"));
        s.metinler.insert(QStringLiteral("4010:103"), QStringLiteral(" 1 l "));
        const IdfYazim y = idfTopluYazimi(u, idfTopluKategoriler(topluKategoriler()), s);
        const Json beklenen{
            {"stok_kart_id", "3"},
            {"ortak", "1"},
            {"toplu", "1"},
            {"salePrice", "12.50"},
            {"kdv", "20"},
            {"images", Json::array({"https://a/2.jpg"}).dump()},
            {"kat_id", "4010"},
            {"kat_isim", "Mutfak > Termos"},
            {"brand_id", "1001"},
            {"desi", "1"},
            {"teslim_gun", "1"},
            {"idf_attrs",
             Json{{"101", {{"v", "10101"}, {"c", "0"}}}, {"103", {{"v", "1 l"}, {"c", "1"}}}}.dump()}};
        QCOMPARE(QString::fromStdString(y.govde.dump()), QString::fromStdString(beklenen.dump()));
    }

    // Five ready products: a refusal goes on to the next; the first open outcome stops the pass,
    // the rest are not tried. Nothing is sent twice.
    void topluGonderim_data() {
        QTest::addColumn<int>("hatali");
        QTest::addColumn<bool>("belirsiz");
        QTest::addColumn<QStringList>("durumlar");
        QTest::addColumn<int>("gonderilen");
        QTest::addRow("ikincisi düştü")
            << 1 << true
            << QStringList{"Gönderildi", "Belirsiz", "Gönderilmedi", "Gönderilmedi", "Gönderilmedi"} << 2;
        QTest::addRow("ilki reddedildi")
            << 0 << false << QStringList{"Reddedildi", "Gönderildi", "Gönderildi", "Gönderildi", "Gönderildi"}
            << 5;
    }
    void topluGonderim() {
        QFETCH(int, hatali);
        QFETCH(bool, belirsiz);
        QFETCH(QStringList, durumlar);
        QFETCH(int, gonderilen);
        Ortam o;
        Json urunler = Json::array();
        for (int i = 1; i <= 5; ++i)
            urunler.push_back(topluUrun(i));
        o.sunucu.jsonYanitla(
            "POST", kApi + QStringLiteral("/kanal-idefix/urun/toplu-hazirla"), 200,
            Json{{"success", true}, {"data", {{"urunler", urunler}, {"kategoriler", topluKategoriler()}}}});
        QList<Yanit> sira;
        for (int i = 0; i < 5; ++i)
            sira << (i != hatali ? Yanit::zarf(200, true, QStringLiteral("İletildi"))
                     : belirsiz  ? Yanit::dusur()
                                 : Yanit::zarf(422, false, QStringLiteral("Kategori kapalı")));
        o.sunucu.yanitla("POST", kApi + kGonder, sira);
        IdfTopluDenetleyici t(o.auth.kapsayici, o.urunler);
        for (int i = 1; i <= 5; ++i)
            t.sec(i, QString::number(i), true);
        QVERIFY(bekle(t.hazirla()));
        t.degerSec(QStringLiteral("4010:101"), QStringLiteral("10101"));
        t.metinYaz(QStringLiteral("4010:103"), QStringLiteral("1 l"));
        QCOMPARE(t.hazirlar().size(), 5);
        QVERIFY(t.onay());
        QVERIFY(bekle(t.gonder()));
        QStringList gelen;
        for (const IdfTopluSonuc &s : t.sonuclar())
            gelen << s.durum;
        QCOMPARE(gelen, durumlar);
        QCOMPARE(o.istekler(kGonder).size(), gonderilen);
        QVERIFY(t.degisti());
        QVERIFY(!t.mesgul());
        if (belirsiz) {
            QCOMPARE(t.sonuclar()[2].mesaj, IdfTopluDenetleyici::kDenenmedi);
            QCOMPARE(o.urunler.acikYazimlar().size(), 1);
        } else {
            QCOMPARE(t.sonuclar()[0].mesaj, QStringLiteral("Kategori kapalı"));
        }
    }
};

} // namespace tst_idefix_gonder

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_idefix_gonder::TstIdefixGonder)
#include "tst_idefix_gonder.moc"
