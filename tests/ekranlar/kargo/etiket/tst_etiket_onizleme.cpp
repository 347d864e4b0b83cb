// The label preview: rapid changes draw once after the delay, equal maps in new objects draw
// nothing, the renderer's message shows inside the box, the box follows the template.
#include "app/ekranlar/kargo/etiket/etiket_onizleme.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tarvix;

namespace tst_etiket_onizleme {

namespace {

Json etiket(const char *takip = "7330046120011") {
    return Json{{"siparis_no", "20458130011"}, {"takip_no", takip}, {"ad_soyad", "Ayşe Kaya"}};
}

Json sablon(int en = 100, int boy = 150) {
    return Json{{"en_mm", en}, {"boy_mm", boy}};
}

} // namespace

class TstEtiketOnizleme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hizliDegisiklikTekCizim() {
        EtiketOnizleme o({.veri = etiket(),
                          .sablon = sablon(),
                          .genislik = 200,
                          .dpi = 96,
                          .gecikme = std::chrono::milliseconds(120)});
        QVERIFY(QTest::qWaitFor([&o] { return !o.resim().isNull(); }, 5000));
        QCOMPARE(o.cizimSayisi(), 1);
        QElapsedTimer saat;
        saat.start();
        // Changes closer together than the delay: events run between them, but no sleep, so a
        // loaded machine (the sanitizer build beside other jobs) cannot stretch a gap past 120 ms.
        for (int i = 0; i < 25; ++i) {
            o.ayarla(etiket(), sablon(100, 100 + i), 96);
            QCoreApplication::processEvents();
        }
        const qint64 son = saat.elapsed();
        QCOMPARE(o.cizimSayisi(), 1);
        QVERIFY(QTest::qWaitFor([&o] { return o.cizimSayisi() == 2; }, 2000));
        QVERIFY(saat.elapsed() >= son + 100);
        QTest::qWait(200);
        QCOMPARE(o.cizimSayisi(), 2);
        QCOMPARE(o.height(), int(std::lround(200 / (100.0 / 124))));
    }

    void ayniIcerikCizmez() {
        EtiketOnizleme o({.veri = etiket(), .sablon = sablon(), .genislik = 150, .dpi = 96});
        QVERIFY(QTest::qWaitFor([&o] { return !o.resim().isNull(); }, 5000));
        Json veri = Json::parse(etiket().dump());
        Json s = Json::parse(sablon().dump());
        o.ayarla(std::move(veri), std::move(s), 96);
        QTest::qWait(30);
        QCOMPARE(o.cizimSayisi(), 1);
        o.ayarla(etiket(), sablon(), 203);
        QCOMPARE(o.cizimSayisi(), 2);
    }

    void cizimHatasiKutuda() {
        EtiketOnizleme o(
            {.veri = Json{{"siparis_no", "555"}}, .sablon = sablon(), .genislik = 150, .dpi = 96});
        QVERIFY(QTest::qWaitFor([&o] { return !o.hataMetni().isEmpty(); }, 5000));
        QCOMPARE(o.hataMetni(), QStringLiteral("555: kargo takip numarası yok, etiket basılamaz."));
        o.ayarla(etiket(), sablon(), 96);
        QVERIFY(QTest::qWaitFor([&o] { return o.hataMetni().isEmpty(); }, 5000));
        QVERIFY(!o.resim().isNull());
        QCOMPARE(EtiketOnizleme::imzaHesapla(etiket(), sablon(), 96),
                 QString::fromStdString(Json::array({etiket(), sablon(), 96}).dump()));
        EtiketOnizleme kare({.sablon = Json{{"en_mm", 80}, {"boy_mm", 80}}, .genislik = 120});
        QCOMPARE(kare.size(), QSize(120, 120));
    }
};

} // namespace tst_etiket_onizleme

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_etiket_onizleme::TstEtiketOnizleme)
#include "tst_etiket_onizleme.moc"
