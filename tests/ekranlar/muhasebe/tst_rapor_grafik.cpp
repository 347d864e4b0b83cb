// The report charts' layout maths without pixels: the value axis, the slots and bars, the lines'
// points and dots, the label thinning, the legend, the tooltips, the empty state and the ring.
#include "app/ekranlar/muhasebe/raporlar/grafikler/rp_grafik_hesap.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace tarvix;

namespace tst_rapor_grafik {

namespace {

constexpr double kYok = std::numeric_limits<double>::quiet_NaN();

RpSeri seri(QList<double> d, QColor renk = Qt::red, QString ad = QStringLiteral("S")) {
    return RpSeri{.ad = std::move(ad), .renk = renk, .degerler = std::move(d)};
}

} // namespace

class TstRaporGrafik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void olcek_data() {
        QTest::addColumn<double>("enKucuk");
        QTest::addColumn<double>("enBuyuk");
        QTest::addColumn<double>("adim");
        QTest::addColumn<double>("alt");
        QTest::addColumn<double>("ust");
        QTest::newRow("0-1234") << 0.0 << 1234.0 << 500.0 << 0.0 << 1500.0;
        QTest::newRow("negatif") << -300.0 << 900.0 << 500.0 << -500.0 << 1000.0;
        QTest::newRow("sifir aralik") << 0.0 << 0.0 << 0.25 << 0.0 << 1.0;
        QTest::newRow("yalniz negatif") << -40.0 << -10.0 << 10.0 << -40.0 << 0.0;
        QTest::newRow("buyuk") << 0.0 << 8.7e9 << 2.5e9 << 0.0 << 1e10;
        QTest::newRow("kucuk") << 0.0 << 0.03 << 0.01 << 0.0 << 0.03;
        QTest::newRow("sonsuz") << 0.0 << qInf() << 0.25 << 0.0 << 1.0;
        QTest::newRow("nan") << kYok << 5.0 << 0.25 << 0.0 << 1.0;
    }
    void olcek() {
        QFETCH(double, enKucuk);
        QFETCH(double, enBuyuk);
        QFETCH(double, adim);
        QFETCH(double, alt);
        QFETCH(double, ust);
        const RpOlcekDegeri o = rpOlcek(enKucuk, enBuyuk);
        QCOMPARE(o.adim, adim);
        QCOMPARE(o.alt, alt);
        QCOMPARE(o.ust, ust);
    }

    // All values zero or missing: 0 … 1 in quarters, the grid's labels exactly those values,
    // nothing drawn and the empty overlay on.
    void bosGrafik() {
        const QList<RpSeri> sutun{seri({0, kYok, 0})};
        const RpOlcekDegeri o = rpSeriOlcegi(sutun, {});
        QCOMPARE(rpIzgaraDegerleri(o), (QList<double>{0, 0.25, 0.5, 0.75, 1}));
        const RpYerlesim y{.genislik = 400, .yukseklik = 220, .n = 3};
        for (int i = 0; i < 3; ++i)
            QVERIFY(!rpCubuk(y, o, i, 0, 1, sutun[0].degerler.value(i, kYok)));
        QVERIFY(rpGrafikBos(sutun, {}));
        QVERIFY(!rpGrafikBos(sutun, {seri({0, -0.005})}));
        // A grid value within a thousandth of a step of 0 is 0.
        QCOMPARE(rpIzgaraDegerleri({.adim = 0.1, .alt = -0.3, .ust = 0.1}).at(3), 0.0);
    }

    void cizimAlani_data() {
        QTest::addColumn<double>("genislik");
        QTest::addColumn<double>("yukseklik");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("cizilir");
        QTest::newRow("normal") << 400.0 << 220.0 << 3 << true;
        QTest::newRow("68 genis") << 68.0 << 220.0 << 3 << false;
        QTest::newRow("34 yuksek") << 400.0 << 34.0 << 3 << false;
        QTest::newRow("etiketsiz") << 400.0 << 220.0 << 0 << false;
    }
    void cizimAlani() {
        QFETCH(double, genislik);
        QFETCH(double, yukseklik);
        QFETCH(int, n);
        QFETCH(bool, cizilir);
        QCOMPARE((RpYerlesim{.genislik = genislik, .yukseklik = yukseklik, .n = n}).cizilir(), cizilir);
    }

    // (slot width, series) → bar width and where the first bar starts in its slot.
    void cubukGenisligi_data() {
        QTest::addColumn<double>("slot");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("genislik");
        QTest::newRow("40 px tek") << 40.0 << 1 << 18.0;
        QTest::newRow("10 px uc") << 10.0 << 3 << 1.5;
        QTest::newRow("40 px iki") << 40.0 << 2 << 13.4;
    }
    void cubukGenisligi() {
        QFETCH(double, slot);
        QFETCH(int, k);
        QFETCH(double, genislik);
        QCOMPARE(rpCubukGenisligi(slot, k), genislik);
    }

    void cubuklar() {
        // W 464: four 100 px slots... use 40 px slots: W = 64 + 40·n.
        const RpYerlesim y{.genislik = 64 + 40 * 3, .yukseklik = 230, .n = 3};
        const RpOlcekDegeri o = rpOlcek(-100, 100); // step 50, -100 … 100; P = 200
        const auto bar = rpCubuk(y, o, 1, 0, 1, 100);
        QVERIFY(bar);
        // One bar in a 40 px slot: 18 px wide, 11 px into the slot; from the zero line (y 108)
        // up to y(100) = 8.
        QCOMPARE(bar->left(), 56 + 40 + 11.0);
        QCOMPARE(bar->width(), 18.0);
        QCOMPARE(bar->top(), 8.0);
        QCOMPARE(bar->bottom(), 108.0);
        // A negative value hangs down from the zero line.
        const auto alt = rpCubuk(y, o, 0, 0, 1, -50);
        QVERIFY(alt);
        QCOMPARE(alt->top(), 108.0);
        QCOMPARE(alt->bottom(), 158.0);
        // Below 1e-9 nothing; a value under a pixel still 1 px tall.
        QVERIFY(!rpCubuk(y, o, 0, 0, 1, 1e-10));
        const auto ince = rpCubuk(y, o, 0, 0, 1, 0.01);
        QVERIFY(ince);
        QCOMPARE(ince->height(), 1.0);
        QCOMPARE(ince->bottom(), 108.0);
        // The second of two bars stands 2 px after the first.
        QCOMPARE(rpCubuk(y, o, 0, 1, 2, 10)->left() - rpCubuk(y, o, 0, 0, 2, 10)->left(), 13.4 + 2);
    }

    void cizgiler() {
        const RpYerlesim y{.genislik = 64 + 40 * 4, .yukseklik = 230, .n = 4};
        const RpOlcekDegeri o = rpOlcek(0, 100);
        // A missing middle value is bridged; a value past the labels is not drawn.
        const QList<QPointF> p = rpCizgiNoktalari(seri({0, kYok, 100, 50, 70}), y, o);
        QCOMPARE(p.size(), 3);
        QCOMPARE(p.at(0), QPointF(76, 208));
        QCOMPARE(p.at(1), QPointF(156, 8));
        QCOMPARE(rpCizgiNoktalari(seri({kYok, 5}), y, o).size(), 1);
        QVERIFY(rpNoktaliMi(24));
        QVERIFY(!rpNoktaliMi(25));
    }

    void etiketSeyreltme_data() {
        QTest::addColumn<double>("genislik");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("gosterilen");
        // A plot 440 px wide (W 504) with 24 labels: every third.
        QTest::newRow("440 px 24") << 504.0 << 24 << QList<int>{0, 3, 6, 9, 12, 15, 18, 21};
        QTest::newRow("genis") << 1000.0 << 4 << QList<int>{0, 1, 2, 3};
        QTest::newRow("dar") << 80.0 << 3 << QList<int>{0};
    }
    void etiketSeyreltme() {
        QFETCH(double, genislik);
        QFETCH(int, n);
        QFETCH(QList<int>, gosterilen);
        QCOMPARE(rpGosterilenEtiketler(genislik, n), gosterilen);
    }

    void lejantVeIpucu() {
        QVERIFY(rpLejantlar({seri({1})}, {}).isEmpty());
        RpSeri beklenen = seri({1}, Qt::blue, QStringLiteral("Beklenen"));
        beklenen.beklenen = true;
        const QList<RpLejant> l = rpLejantlar({beklenen}, {seri({1}, Qt::green, QStringLiteral("Fark"))});
        QCOMPARE(l.size(), 2);
        QCOMPARE(l.at(0).ad, QStringLiteral("Beklenen"));
        QVERIFY(!l.at(0).cizgi);
        QCOMPARE(l.at(0).renk.alphaF(), 0.45f);
        QVERIFY(l.at(1).cizgi);
        const QString ipucu = rpGrafikIpucu(1, {QStringLiteral("Oca"), QStringLiteral("Şub")},
                                            {seri({1, 1234.56}, Qt::red, QStringLiteral("Gelir")), seri({1})},
                                            {seri({0, kYok}, Qt::red, QStringLiteral("Fark"))});
        QCOMPARE(ipucu, QStringLiteral("Şub\nGelir: 1.234,56 ₺"));
        QCOMPARE(rpGrafikIpucu(5, {}, {}, {}), QString());
    }

    void halka_data() {
        QTest::addColumn<QList<double>>("dilimler");
        QTest::addColumn<QList<double>>("yaylar"); // start, sweep …
        QTest::newRow("sifir ve negatif") << QList<double>{30, 0, -5, 70} << QList<double>{0, 108, 108, 252};
        QTest::newRow("hepsi sifir") << QList<double>{0, 0} << QList<double>{};
        QTest::newRow("kucuk toplam") << QList<double>{0.003} << QList<double>{};
        QTest::newRow("nan atlanir") << QList<double>{kYok, 1} << QList<double>{0, 360};
    }
    void halka() {
        QFETCH(QList<double>, dilimler);
        QFETCH(QList<double>, yaylar);
        QList<RpDilim> l;
        for (const double d : dilimler)
            l.append({.deger = d, .etiket = {}, .renk = Qt::red});
        QList<double> sonuc;
        for (const RpYay &y : rpHalkaYaylari(l))
            sonuc << std::round(y.baslangic * 1000) / 1000 << std::round(y.aci * 1000) / 1000;
        QCOMPARE(sonuc, yaylar);
    }
};

} // namespace tst_rapor_grafik

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_rapor_grafik::TstRaporGrafik)
#include "tst_rapor_grafik.moc"
