// The two order views offscreen: a group opens into its lines, the price cell stays pinned to the
// right edge while the middle scrolls, finance columns only with the right; the compact table's
// chooser, header box and cursor scrolling.
#include "app/ekranlar/pazaryeri/pzm_sip_tablo.h"
#include "app/ekranlar/pazaryeri/pzm_sip_web.h"
#include "tests/destek/test_kaydi.h"

#include <QScrollBar>
#include <QtTest>

using namespace tarvix;

namespace tst_pazaryeri_sip_gorunum {

namespace {

PzmSiparisSatiri siparis(const QString &no, int kalem) {
    Json kalemler = Json::array();
    for (int i = 0; i < kalem; ++i)
        kalemler.push_back(Json{{"baslik", QStringLiteral("Ürün %1").arg(i).toStdString()},
                                {"adet", 1},
                                {"fiyat", 10},
                                {"tutar", 10},
                                {"finans",
                                 {{"adet", 1},
                                  {"kar_adet", 1},
                                  {"siparis_fiyati", 10},
                                  {"komisyon", 2},
                                  {"net_kar", 3},
                                  {"ara_kar", 4},
                                  {"maliyet_kaynak", "stok"}}}});
    return PzmSiparisSatiri::json(Json{{"siparis_no", no.toStdString()},
                                       {"durum", "yeni"},
                                       {"tutar", 10 * kalem},
                                       {"kar", {{"net_kar", 3}, {"ara_kar", 4}}},
                                       {"kalemler", kalemler}});
}

QString metinleri(const DpxHucre &h) {
    return h.metinHali();
}

} // namespace

class TstPazaryeriSipGorunum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A group's header opens into one row per line and closes again; a click on a line opens the order.
    void grupAcilir() {
        QStringList acilan;
        PzmSiparisListesiWeb w({.onAc = [&](const QString &no) {
            acilan << no;
        }});
        w.resize(1300, 700);
        w.ayarla({.siparisler = {siparis(QStringLiteral("G"), 3), siparis(QStringLiteral("T"), 1)},
                  .karGor = true});
        w.show();
        QCOMPARE(w.gorselSatirlar().size(), 2);
        QVERIFY(w.gorselSatirlar()[0].grup);
        const auto tikla = [&](int satir) {
            QTest::mouseClick(w.viewport(), Qt::LeftButton, {},
                              QPoint(200, PzmSipIzgara::kBaslik + w.satirUstu(satir) + 20));
        };
        tikla(0);
        QCOMPARE(w.gorselSatirlar().size(), 5);
        QCOMPARE(w.gorselSatirlar()[3].kalem, 2);
        QVERIFY(metinleri(w.solHucre(1)).contains(QStringLiteral("Ürün 0")));
        QVERIFY(acilan.isEmpty());
        tikla(2);
        QCOMPARE(acilan, QStringList{QStringLiteral("G")});
        tikla(0);
        QCOMPARE(w.gorselSatirlar().size(), 2);
    }

    // The price cell stays at the right edge after a sideways scroll; the middle moves under it.
    void fiyatSagdaKalir() {
        PzmSiparisListesiWeb w({});
        w.resize(1000, 600);
        w.ayarla({.siparisler = {siparis(QStringLiteral("T"), 1)}, .karGor = true});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QScrollBar *y = w.horizontalScrollBar();
        QVERIFY(y->maximum() > 0);
        const QRect sag(w.sagX(), 0, PzmSiparisListesiWeb::kSag, w.viewport()->height());
        const QRect orta(PzmSiparisListesiWeb::kSol, 0, 200, w.viewport()->height());
        const QImage once = w.viewport()->grab().toImage();
        y->setValue(y->maximum());
        const QImage sonra = w.viewport()->grab().toImage();
        QCOMPARE(w.sagX(), w.viewport()->width() - PzmSiparisListesiWeb::kSag);
        const qreal o = w.viewport()->devicePixelRatioF();
        const auto parca = [o](const QImage &i, const QRect &r) {
            return i.copy(QRectF(QPointF(r.topLeft()) * o, QSizeF(r.size()) * o).toRect());
        };
        QCOMPARE(parca(sonra, sag), parca(once, sag));
        QVERIFY(parca(sonra, orta) != parca(once, orta));
    }

    // Finance columns and profit only with the right, whatever the server sent.
    void finansYetkisi_data() {
        QTest::addColumn<bool>("karGor");
        QTest::newRow("yetkili") << true;
        QTest::newRow("yetkisiz") << false;
    }
    void finansYetkisi() {
        QFETCH(bool, karGor);
        PzmSiparisListesiWeb w({});
        w.resize(1000, 600);
        w.ayarla({.siparisler = {siparis(QStringLiteral("T"), 1)}, .karGor = karGor});
        w.show();
        QCOMPARE(w.ortaGenislik() > 0, karGor);
        QCOMPARE(w.horizontalScrollBar()->maximum() > 0, karGor);
        QCOMPARE(metinleri(w.sagHucre(0)).contains(QStringLiteral("Ara kâr")), karGor);
        PzmSiparisTablosu t({});
        t.resize(1000, 600);
        t.ayarla(
            {.siparisler = {siparis(QStringLiteral("T"), 1)},
             .secilenSutunlar = {QStringLiteral("net_kar"), QStringLiteral("marj"), QStringLiteral("tarih")},
             .karGor = karGor});
        QCOMPARE(t.sutunGenislikleri().size(), karGor ? 3 : 1);
    }

    // The chooser: a chosen key goes, another is added last, the only one cannot be removed.
    void sutunSecici_data() {
        QTest::addColumn<QStringList>("secilen");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QStringList>("sonuc"); // empty: ignored
        QTest::newRow("sona eklenir") << QStringList{"durum"} << "tutar" << QStringList{"durum", "tutar"};
        QTest::newRow("çıkarılır") << QStringList{"durum", "tutar"} << "durum" << QStringList{"tutar"};
        QTest::newRow("tek kalan kalır") << QStringList{"durum"} << "durum" << QStringList{};
    }
    void sutunSecici() {
        QFETCH(QStringList, secilen);
        QFETCH(QString, anahtar);
        QFETCH(QStringList, sonuc);
        const auto l = PzmSutunSecici::degistir(secilen, anahtar);
        QCOMPARE(l.value_or(QStringList{}), sonuc);
    }

    // The header box selects all loaded rows, then none; the cursor below the view scrolls just
    // enough; the last column stretches on a wide table.
    void tablo() {
        QList<bool> hepsi;
        PzmSiparisTablosu t({.onTumunuSec = [&](bool h) {
            hepsi << h;
        }});
        QList<PzmSiparisSatiri> satirlar;
        for (int i = 0; i < 60; ++i)
            satirlar << siparis(QString::number(i), 1);
        t.resize(1600, 500);
        t.ayarla(
            {.siparisler = satirlar, .secilenSutunlar = {QStringLiteral("durum"), QStringLiteral("tutar")}});
        t.show();
        QCOMPARE(t.sutunGenislikleri().last(), t.viewport()->width() - PzmSiparisTablosu::kSol - 132);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(hepsi, QList<bool>{true});
        PzmSiparisTablosu::Girdiler g = t.girdiler();
        for (const PzmSiparisSatiri &s : satirlar)
            g.secili.insert(s.siparisNo);
        g.imlec = 20;
        t.ayarla(g);
        QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(hepsi, (QList<bool>{true, false}));
        QVERIFY(QTest::qWaitFor([&] { return t.verticalScrollBar()->value() > 0; }, 1000));
        const int gorunen = t.viewport()->height() - PzmSipIzgara::kBaslik;
        QCOMPARE(t.verticalScrollBar()->value(), 21 * PzmSiparisTablosu::kSatir - gorunen);
    }
};

} // namespace tst_pazaryeri_sip_gorunum

QTEST_MAIN(tst_pazaryeri_sip_gorunum::TstPazaryeriSipGorunum)
#include "tst_pazaryeri_sip_gorunum.moc"
