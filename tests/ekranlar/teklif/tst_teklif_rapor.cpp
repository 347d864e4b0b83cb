// The quote report: its text and drawing rules as rows, the cards a report shows or leaves out,
// the read without a query and a failed reload that keeps the report, then the stand-in's report.
#include "app/ekranlar/teklif/ek/rapor_ekrani.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/tkl_rapor.h"
#include "app/ekranlar/teklif/ek/tkl_rapor_parcalari.h"
#include "app/tarvix_shared/core/json.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_teklif_rapor {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kYol = kApi + QStringLiteral("/teklif-ek/rapor");

// Returns a fresh report each time, so tests can cut parts out of it. The types are loose on
// purpose: "bu_ay" is a number in quotes and "donusen" has a fraction. The funnel counts sit one
// level deeper, in a "huni" inside "huni".
nlohmann::ordered_json rapor() {
    return nlohmann::ordered_json::parse(R"({
      "eksik": false,
      "ozet": {"toplam": 12, "bu_ay": "3", "donusen": 4.9},
      "donusum_orani": 33.33,
      "durum_dagilim": [{"durum": "Satışa Dönüşen", "adet": 4}, {"durum": "Hazırlık", "adet": 8}],
      "aylik": [{"ay": "2026-11", "adet": 5}, {"ay": "2026-12", "adet": 7}],
      "tutar": [{"para": "TRY", "net": 1234.5}],
      "en_cok_musteri": [{"musteri": "Kara Ltd.", "adet": 5, "kazanilan": 2}],
      "huni": {"gun": 90,
               "huni": {"olusturulan": 10, "gonderilen": 6, "goruntulenen": 4, "kabul": 2, "sozlesmeye": 1,
                        "revizyon": 1, "red": 1},
               "oranlar": {"gonderim": 60, "donusum": 20},
               "sure": {"ortalama_gun": 3.5},
               "tutar": [{"para": "EUR", "kazanilan": 1200, "toplam": 5000}],
               "kanal": [{"kanal": "E-posta", "basarili": 5, "adet": 6, "kabul": 2}],
               "tur": [{"tur": "urun_teklifi", "adet": 8, "kazanilan": 3}],
               "sozlesme": {"toplam": 4, "imzalanan": 2, "yaklasan_bitis": 1}}})");
}

// The order matters: auth takes its address from sunucu, so the server has to be declared before
// it.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
};

// Tells whether a widget of that name exists anywhere below w, not whether it can be seen; the
// bodies tested with it need not be shown.
bool var(QWidget *w, const char *ad) {
    return w->findChild<QWidget *>(QString::fromLatin1(ad)) != nullptr;
}

} // namespace

class TstTeklifRapor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The percent sign comes first and the decimal mark is a comma, as in Turkish.
    void yuzde_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("metin");
        QTest::newRow("tam") << "42.0"
                             << "%42";
        QTest::newRow("bir ondalık") << "42.46"
                                     << "%42,5";
        // Whether a decimal is shown depends on the value before rounding: 42.04 is not whole, so
        // it becomes "42,0", while 42.0 is shown as "42".
        QTest::newRow("sıfır ondalık") << "42.04"
                                       << "%42,0";
        // A number sent as text is read like a number, and null counts as 0.
        QTest::newRow("metin") << "\"12.5\""
                               << "%12,5";
        QTest::newRow("yok") << "null"
                             << "%0";
    }
    void yuzde() {
        QFETCH(QString, json);
        QTEST(tklRaporYuzde(Json::parse(json.toStdString())), "metin");
    }

    // The functions run while this table is built, so metinler() has just two strings to compare.
    void metinler_data() {
        QTest::addColumn<QString>("gercek");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("euro") << tklRaporPara(QStringLiteral("EUR"), 1234.5) << QStringLiteral("1.234,50 €");
        QTest::newRow("eksi lira") << tklRaporPara(QStringLiteral("TRY"), -1234.5)
                                   << QStringLiteral("-1.234,50 ₺");
        // A currency without a known symbol shows the amount alone; its code is not put in the
        // symbol's place.
        QTest::newRow("simgesiz") << tklRaporPara(QStringLiteral("GBP"), 1234.5)
                                  << QStringLiteral("1.234,50");
        // The month is taken from the part after the dash. Text that isn't in that form is
        // returned unchanged, and a month out of range, such as 13, is shown as its number.
        QTest::newRow("ay") << tklAyEtiketi(QStringLiteral("2025-03")) << QStringLiteral("Mar");
        QTest::newRow("ay adı") << tklAyEtiketi(QStringLiteral("Mart")) << QStringLiteral("Mart");
        QTest::newRow("bilinmeyen ay") << tklAyEtiketi(QStringLiteral("2025-13")) << QStringLiteral("13");
        QTest::newRow("3,5 gün") << tklOrtalamaGun(Json(3.5)) << QStringLiteral("3,5 gün");
        // The JSON type decides here, not the value: the integer 3 has no decimal, while 3.0 is a
        // floating number and keeps ",0".
        QTest::newRow("3 gün") << tklOrtalamaGun(Json(3)) << QStringLiteral("3 gün");
        QTest::newRow("3,0 gün") << tklOrtalamaGun(Json(3.0)) << QStringLiteral("3,0 gün");
        QTest::newRow("süre yok") << tklOrtalamaGun(Json()) << QStringLiteral("—");
    }
    void metinler() {
        QFETCH(QString, gercek);
        QFETCH(QString, beklenen);
        QCOMPARE(gercek, beklenen);
    }

    // Turkish lower case: "SATIŞ" is "satış", so it is green like "DÖNÜŞEN".
    void durumRengi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QRgb>("renk");
        QTest::newRow("satışa dönüşen") << "Satışa Dönüşen" << QRgb(0xFF22C55E);
        QTest::newRow("kaybedildi") << "Kaybedildi" << QRgb(0xFFEF4444);
        // The fallback for a status with no matching word. It differs from the other colours in
        // this table, so a missed match shows up as a wrong colour.
        QTest::newRow("bilinmeyen") << "Müşteri inceliyor" << QRgb(0xFF64748B);
        QTest::newRow("büyük SATIŞ") << "SATIŞ" << QRgb(0xFF22C55E);
        QTest::newRow("büyük DÖNÜŞEN") << "DÖNÜŞEN" << QRgb(0xFF22C55E);
        // The dotted capital must become a plain "i". General Unicode lower case gives "i" with a
        // combining dot, which would not match "iptal" and would end in the fallback colour.
        QTest::newRow("İPTAL") << "İPTAL" << QRgb(0xFF94A3B8);
    }
    void durumRengi() {
        QFETCH(QString, ad);
        QTEST(tklRaporDurumRengi(ad), "renk");
    }

    void hesaplar() {
        // A total of 0 gives a share of 0 instead of a division by zero.
        QCOMPARE(tklRaporPayi(5, 0).yuzde, 0);
        QCOMPARE(tklRaporPayi(5, 0).oran, 0.0);
        QCOMPARE(tklRaporPayi(1, 8).yuzde, 13); // 12.5 away from zero
        // The bar is value / largest * 160: 1 of 50 gives 3.2 and 50 of 50 gives the full 160. A
        // month with nothing still gets a bar of height 2.
        QCOMPARE(tklTrendYuksekligi(0, 50), 2.0);
        QCOMPARE(tklTrendYuksekligi(1, 50), 3.2);
        QCOMPARE(tklTrendYuksekligi(50, 50), 160.0);
        // The arguments are the width, the least column width and the most columns. Two columns of
        // 380 need 760, so 1000 holds them and 700 doesn't. At 100 not even one of 200 fits, but
        // the result is still 1; at 914 four take 800, leaving 114 for the gaps.
        QCOMPARE(tklRaporSutunlari(1000, 380, 2), 2);
        QCOMPARE(tklRaporSutunlari(700, 380, 2), 1);
        QCOMPARE(tklRaporSutunlari(100, 200, 4), 1);
        QCOMPARE(tklRaporSutunlari(914, 200, 4), 4);
    }

    // The cards a report shows: all of them; with the funnel's lists empty no grid after the
    // funnel; a contract total of 0 hides the contracts; top customers without the funnel counts
    // hide too; "eksik" brings the warning.
    void kartlar() {
        // The report is passed as text from ordered_json to the Json type govdeKur takes. The body
        // comes back without a parent, so the unique_ptr owns it.
        const auto kur = [](const nlohmann::ordered_json &r) {
            return std::unique_ptr<QWidget>(TeklifRaporlarEkrani::govdeKur(Json::parse(r.dump())));
        };
        {
            const auto g = kur(rapor());
            for (const char *ad :
                 {"tk-rapor-durum", "tk-rapor-aylik", "tk-rapor-net", "tk-rapor-huni", "tk-rapor-kazanilan",
                  "tk-rapor-kanal", "tk-rapor-tur", "tk-rapor-musteri", "tk-rapor-sozlesme"})
                QVERIFY2(var(g.get(), ad), ad);
            QVERIFY(!var(g.get(), "tk-rapor-eksik"));
        }
        {
            // The funnel keeps its counts and loses its lists, so its own card must stay while the
            // cards fed by those lists disappear.
            auto r = rapor();
            for (const char *a : {"tutar", "kanal", "tur"})
                r["huni"][a] = nlohmann::ordered_json::array();
            r["en_cok_musteri"] = nlohmann::ordered_json::array();
            r["huni"]["sozlesme"]["toplam"] = 0;
            const auto g = kur(r);
            QVERIFY(var(g.get(), "tk-rapor-huni"));
            for (const char *ad : {"tk-rapor-kazanilan", "tk-rapor-kanal", "tk-rapor-tur", "tk-rapor-musteri",
                                   "tk-rapor-sozlesme"})
                QVERIFY2(!var(g.get(), ad), ad);
        }
        {
            // en_cok_musteri is still filled here, yet its card must go with the funnel. The net
            // card draws on the top-level "tutar" and stays.
            auto r = rapor();
            r.erase("huni");
            r["eksik"] = true;
            const auto g = kur(r);
            QVERIFY(var(g.get(), "tk-rapor-eksik"));
            QVERIFY(!var(g.get(), "tk-rapor-huni"));
            QVERIFY(!var(g.get(), "tk-rapor-musteri"));
            QVERIFY(var(g.get(), "tk-rapor-net"));
        }
    }

    // One read without a query; a failed reload keeps the report under the strip.
    void yuklemeVeHata() {
        Ortam o;
        // The first load takes the report and the refresh takes the 400, in this order.
        QList<Yanit> sira{Yanit::json(200, {{"success", true}, {"data", rapor()}}),
                          Yanit::json(400, {{"success", false}, {"message", "Rapor okunamadı."}})};
        o.sunucu.yanitla("GET", kYol, sira);
        TeklifRaporlarEkrani e(o.auth.kapsayici);
        e.resize(1400, 860);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr && !e.akis()->yukleniyor(); }, 5000));
        QVERIFY(o.sunucu.istekler("GET", kYol).at(0).sorgu.isEmpty());
        // A QPointer turns null when its widget is deleted, so a body that was rebuilt on the
        // reload can't pass for the first one.
        QPointer<QWidget> ilk = e.govde();
        QVERIFY(tiklandi(e.findChild<QWidget *>(QStringLiteral("tk-rapor-yenile"))));
        // The strip appears once the failure has been handled, so the body is compared after that
        // and not while the reload is still under way.
        QVERIFY(QTest::qWaitFor([&] { return e.cerceve()->serit() != nullptr; }, 5000));
        QCOMPARE(e.govde(), ilk.data());
        QVERIFY(o.sunucu.istekler("GET", kYol).at(1).sorgu.isEmpty());
    }

    // The stand-in's report: every card of a full report.
    void demoRaporu() {
        DemoOturumu d;
        QVERIFY(d.kur(1));
        TeklifRaporlarEkrani e(*d.oturum);
        e.resize(1400, 860);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.govde() != nullptr; }, 10000));
        for (const char *ad : {"tk-rapor-durum", "tk-rapor-aylik", "tk-rapor-net", "tk-rapor-huni",
                               "tk-rapor-kanal", "tk-rapor-musteri", "tk-rapor-sozlesme"})
            QVERIFY2(var(e.govde(), ad), ad);
        const auto *trend = e.govde()->findChild<TklTrendAlani *>();
        QVERIFY(trend);
        // The trend must hold twelve months here, in contrast to the two in rapor().
        QCOMPARE(trend->aylar().size(), 12);
        // Optional: with the variable set to a path, a picture of the report is saved there. The
        // window is made taller first so more of the report fits, and the wait lets the layout
        // follow.
        if (qEnvironmentVariableIsSet("TK_RAPOR_PNG")) {
            e.resize(1400, 2200);
            QTest::qWait(200);
            e.cerceve()->grab().save(qEnvironmentVariable("TK_RAPOR_PNG"));
        }
    }
};

} // namespace tst_teklif_rapor

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_teklif_rapor::TstTeklifRapor)
#include "tst_teklif_rapor.moc"
