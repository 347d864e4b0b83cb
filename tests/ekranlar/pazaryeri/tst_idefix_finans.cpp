// The idefix finance month without a window, on the scripted server: the query, the month shift
// across year ends and the reset to the caller's month, the latest read only, the selected day
// after a read and by a tap; and the texts derived from the report: cards, VAT sign, dash rule,
// day label and the chart's series per mode.
#include "app/ekranlar/pazaryeri/kanal/idefix_finans.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"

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
        QVERIFY(k[3].satirlar[0].startsWith(QStringLiteral("Komisyon ~ -")));
        QCOMPARE(k[5].baslik, QStringLiteral("Net Kâr (%0,0 marj)"));
        QCOMPARE(k[5].satirlar.size(), 2);
        QCOMPARE(k[5].satirlar[1], QStringLiteral("Günlük ort. 30,00 ₺ (1 gün)"));
        QCOMPARE(idfKdv(0), (std::pair<QString, QString>{"Ödenecek KDV", "-0,00 ₺"}));
        QCOMPARE(idfTire(0.004, true), QStringLiteral("—"));
        QCOMPARE(idfTire(0.005, true), QStringLiteral("-0,01 ₺"));
        QCOMPARE(idfTire(-7, false), QStringLiteral("7,00 ₺"));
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
