// The idefix finance month without a window, on the scripted server: the query, the month shift
// across year ends and the reset to the caller's month, the latest read only, the selected day
// after a read and by a tap; and the texts derived from the report: cards, VAT sign, dash rule,
// day label and the chart's series per mode; the tab's expenses, a zero one without a minus.
#include "app/ekranlar/pazaryeri/kanal/idefix_finans.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_finans_sekmesi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/meta_tipleri.h"

#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_idefix_finans {

namespace {

const QString kApi = QStringLiteral("/api/mobile");
const QString kFinans = QStringLiteral("/kanal-idefix/finans");
const QDate kBugun(2026, 1, 15);

Json rapor(int ay, int yil) {
    return Json{{"ay", ay},
                {"yil", yil},
                {"varsayilan_gun", "2026-01-02"},
                {"gunler", Json::array({Json{{"gun", "2026-01-01"},
                                             {"orders", 2},
                                             {"gross_sales", 100},
                                             {"net_profit", 20},
                                             {"prev_net_profit", 10}},
                                        Json{{"gun", "2026-01-02"},
                                             {"orders", 1},
                                             {"products", 4},
                                             {"gross_sales", 50},
                                             {"net_profit", -5}}})}};
}

Yanit yanit(int ay, int yil, int gecikme = 0) {
    Yanit y = Yanit::json(200, Json{{"success", true}, {"data", rapor(ay, yil)}});
    return gecikme ? y.gecikmeli(gecikme) : y;
}

} // namespace

class TstIdefixFinans : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // January back to December of the year before, forward across the year again; the trimmed
    // order number only when given; "Sıfırla" back to the caller's month without the number.
    void aylar() {
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.yanitla("GET", kApi + kFinans, yanit(0, 0));
        IdefixFinansDenetleyici d(auth.kapsayici, kBugun);
        QCOMPARE(d.sorgu(), (AzSorgu{{"ay", "1"}, {"yil", "2026"}}));
        d.ayKaydir(-1);
        QCOMPARE(d.sorgu(), (AzSorgu{{"ay", "12"}, {"yil", "2025"}}));
        d.ayKaydir(+1);
        d.ayKaydir(+12);
        QCOMPARE(d.sorgu(), (AzSorgu{{"ay", "1"}, {"yil", "2027"}}));
        d.siparisNo = QStringLiteral("  7001 ");
        QCOMPARE(d.sorgu().back(), (std::pair<QString, QString>{"siparis_no", "7001"}));
        d.sifirla();
        QCOMPARE(d.sorgu(), (AzSorgu{{"ay", "1"}, {"yil", "2026"}}));
        QTRY_VERIFY(!d.yukleniyor());
        QCOMPARE(sunucu.istekler().back().sorguDegeri(QStringLiteral("ay")), QStringLiteral("1"));
    }

    // Three quick shifts: only the last reply counts, whatever order they arrive in; its own
    // month wins; the selected day is the reply's default, then a tap's.
    void sonOkuma() {
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        sunucu.yanitla("GET", kApi + kFinans,
                       QList<Yanit>{yanit(2, 2026, 500), yanit(3, 2026, 300), yanit(7, 2026),
                                    Yanit::zarf(422, false, QStringLiteral("Ay geçersiz"))});
        IdefixFinansDenetleyici d(auth.kapsayici, kBugun);
        d.ayKaydir(1);
        d.ayKaydir(1);
        d.ayKaydir(1);
        QTRY_VERIFY(!d.yukleniyor());
        QTest::qWait(600);
        QCOMPARE(d.ay(), 7);
        QCOMPARE(d.seciliGun(), QStringLiteral("2026-01-02"));
        d.dokun(10, 300);
        QCOMPARE(d.seciliGun(), QStringLiteral("2026-01-01"));
        d.dokun(299, 300);
        QCOMPARE(d.seciliGun(), QStringLiteral("2026-01-02"));
        QVERIFY(bekle(d.yukle()));
        QCOMPARE(d.hata().value_or(QString()), QStringLiteral("Ay geçersiz"));
        QVERIFY(d.rapor());
    }

    void gunEtiketi_data() {
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("etiket");
        QTest::newRow("ocak") << "2025-01-05"
                              << "5 Oca 2025";
        QTest::newRow("aralık") << "2025-12-31"
                                << "31 Ara 2025";
        QTest::newRow("parçasız") << "2025/01/05"
                                  << "2025/01/05";
        QTest::newRow("boş") << ""
                             << "";
        QTest::newRow("ay sayı değil") << "2025-xx-07"
                                       << "7 Oca 2025";
    }
    void gunEtiketi() {
        QFETCH(QString, gun);
        QFETCH(QString, etiket);
        QCOMPARE(idfGunEtiketi(gun), etiket);
    }

    // The cards: VAT sign, the estimated commission mark, the margin on no sales, the daily
    // average over at least one day, the payout line only when it covers orders.
    void kartlar() {
        const Json r{{"aktif_gun", 0},
                     {"ozet",
                      {{"orders", 3},
                       {"komisyon_api_siparis", 2},
                       {"vat", -12.5},
                       {"net_sales", 0},
                       {"net_profit", 30},
                       {"hakedis_siparis", 0}}}};
        const QList<IdfFinansKarti> k = idfFinansKartlari(r);
        QCOMPARE(k.size(), 8);
        QCOMPARE(k[2].baslik, QStringLiteral("Devreden KDV"));
        QCOMPARE(k[2].deger, QStringLiteral("+12,50 ₺"));
        QVERIFY(k[3].satirlar[0].startsWith(QStringLiteral("Komisyon ~ ")));
        QCOMPARE(k[5].baslik, QStringLiteral("Net Kâr (%0,0 marj)"));
        QCOMPARE(k[5].satirlar.size(), 2);
        QCOMPARE(k[5].satirlar[1], QStringLiteral("Günlük ort. 30,00 ₺ (1 gün)"));
        QCOMPARE(idfKdv(0), (std::pair<QString, QString>{"Ödenecek KDV", "0,00 ₺"}));
        QCOMPARE(idfTire(0.004, true), QStringLiteral("—"));
        QCOMPARE(idfTire(0.005, true), QStringLiteral("-0,01 ₺"));
        QCOMPARE(idfTire(-7, false), QStringLiteral("7,00 ₺"));
    }

    // The cards' expenses keep their minus whatever sign the server gave them; one that rounds
    // to nothing shows none (a month without discounts is "0,00 ₺ indirim", not "-0,00 ₺").
    void kartGiderleri_data() {
        QTest::addColumn<Json>("ozet");
        QTest::addColumn<QStringList>("metinler");
        QTest::newRow("gidersiz ay") << Json{{"orders", 1}, {"komisyon_api_siparis", 1}}
                                     << QStringList{
                                            "0,00 ₺ indirim", "0,00 ₺",          "Stopaj ayrıca: 0,00 ₺",
                                            "0,00 ₺",         "Komisyon 0,00 ₺", "Kargo ~ 0,00 ₺",
                                            "0,00 ₺"};
        QTest::newRow("kuruşun altı")
            << Json{{"discount", 0.004}, {"vat", 0.001},
                    {"stopaj", -0.004},  {"commission", 0.001},
                    {"cargo", 0.002},    {"product_cost", -0.001},
                    {"orders", 1},       {"komisyon_api_siparis", 1}}
            << QStringList{"0,00 ₺ indirim", "0,00 ₺", "Stopaj ayrıca: 0,00 ₺", "0,00 ₺", "Komisyon 0,00 ₺",
                           "Kargo ~ 0,00 ₺", "0,00 ₺"};
        QTest::newRow("giderli")
            << Json{{"discount", 5}, {"vat", 3},           {"stopaj", 1.25}, {"commission", 10},
                    {"cargo", 2.5},  {"product_cost", 40}, {"orders", 1},    {"komisyon_api_siparis", 1}}
            << QStringList{"-5,00 ₺ indirim", "-3,00 ₺",           "Stopaj ayrıca: -1,25 ₺",
                           "-12,50 ₺",        "Komisyon -10,00 ₺", "Kargo ~ -2,50 ₺",
                           "-40,00 ₺"};
        QTest::newRow("eksi gelen gider")
            << Json{{"discount", -5},  {"vat", 0},
                    {"stopaj", -1.25}, {"commission", -10},
                    {"cargo", 0},      {"product_cost", -40},
                    {"orders", 1},     {"komisyon_api_siparis", 1}}
            << QStringList{
                   "-5,00 ₺ indirim", "0,00 ₺",  "Stopaj ayrıca: -1,25 ₺", "-10,00 ₺", "Komisyon -10,00 ₺",
                   "Kargo ~ 0,00 ₺",  "-40,00 ₺"};
    }
    void kartGiderleri() {
        QFETCH(Json, ozet);
        QFETCH(QStringList, metinler);
        const QList<IdfFinansKarti> k = idfFinansKartlari(Json{{"aktif_gun", 1}, {"ozet", ozet}});
        QCOMPARE(k.size(), 8);
        QCOMPARE((QStringList{k[1].satirlar[1], k[2].deger, k[2].satirlar[0], k[3].deger, k[3].satirlar[0],
                              k[3].satirlar[1], k[4].deger}),
                 metinler);
    }

    // On the tab a day with orders but no discount or cargo, and the month's totals, show those
    // as 0,00 ₺ in the day's panel and the table's footer; the real expenses keep their minus.
    void sekmedeSifirGider() {
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        const Json gun{{"gun", "2026-01-02"}, {"orders", 2},      {"products", 2},
                       {"gross_sales", 100},  {"net_sales", 100}, {"commission", 12.5},
                       {"product_cost", 40},  {"vat", 0},         {"net_profit", 47.5}};
        Json ozet = gun;
        ozet.erase("gun");
        const Json r{{"ay", 1},
                     {"yil", 2026},
                     {"ay_baslik", "Ocak 2026"},
                     {"aktif_gun", 1},
                     {"varsayilan_gun", "2026-01-02"},
                     {"ozet", ozet},
                     {"gunler", Json::array({gun})}};
        sunucu.yanitla("GET", kApi + kFinans, Yanit::json(200, Json{{"success", true}, {"data", r}}));
        IdefixFinansSekmesi sekme(auth.kapsayici, {}, nullptr, kBugun);
        sekme.resize(1184, 900);
        sekme.show();
        QTRY_VERIFY(!sekme.denetleyici().yukleniyor());
        QStringList metinler;
        for (QLabel *l : sekme.findChildren<QLabel *>())
            if (l->isVisibleTo(&sekme))
                metinler << l->text();
        auto *tablo = sekme.findChild<DpxTablo *>(QStringLiteral("idf-fn-tablo"));
        QVERIFY(tablo);
        const DpxTabloModeli &m = *tablo->tabloModeli();
        QVERIFY(m.altVar());
        QStringList alt;
        for (int c = 0; c < m.columnCount(); ++c)
            alt << m.data(m.index(m.rowCount() - 1, c)).toString();
        const QString hepsi = (metinler + alt).join(u'|');
        QVERIFY2(!hepsi.contains(QLatin1String("-0,00")), qPrintable(hepsi));
        QVERIFY2(metinler.contains(QStringLiteral("-12,50 ₺")) && metinler.contains(QStringLiteral("0,00 ₺")),
                 qPrintable(hepsi));
        QVERIFY2(alt.contains(QStringLiteral("-12,50 ₺")) && alt.contains(QStringLiteral("0,00 ₺")),
                 qPrintable(hepsi));
    }

    // The chart's series: income with both lines, orders and products as bars only; the
    // selected day's slot.
    void seriler() {
        const Json r = rapor(1, 2026);
        const IdfGrafikSerileri g =
            idfGrafikSerileri(r, QStringLiteral("gelir"), QStringLiteral("2026-01-02"));
        QCOMPARE(g.cubuklar, (QList<double>{100, 50}));
        QCOMPARE(g.cizgi, (QList<double>{20, -5}));
        QCOMPARE(g.kesikli, (QList<double>{10, 0}));
        QCOMPARE(g.vurgu, 1);
        const IdfGrafikSerileri u = idfGrafikSerileri(r, QStringLiteral("urun"), QStringLiteral("yok"));
        QCOMPARE(u.cubuklar, (QList<double>{0, 4}));
        QVERIFY(u.cizgi.isEmpty() && u.kesikli.isEmpty());
        QCOMPARE(u.vurgu, -1);
    }
};

} // namespace tst_idefix_finans

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_idefix_finans::TstIdefixFinans)
#include "tst_idefix_finans.moc"
