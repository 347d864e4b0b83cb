// The orders tab offscreen on the scripted server: the keys reach the controller from the list
// and from the open order standing in the list's place on a narrow tab; Ctrl+F goes to the search;
// the list is as high as the visible area and the wheel over it brings it there.
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sekme.h"
#include "app/ekranlar/pazaryeri/pzm_sip_sutun.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/test_kaydi.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pazaryeri_sip_sekme {

namespace {

const QString kApi = QStringLiteral("/api/mobile");

Json sayfa() {
    Json items = Json::array();
    for (int i = 0; i < 5; ++i)
        items.push_back(Json{{"siparis_no", QStringLiteral("x-%1").arg(i).toStdString()}, {"durum", "yeni"}});
    return Json{{"success", true},
                {"data", {{"items", items}, {"total", 5}, {"page", 1}, {"has_more", false}}}};
}

struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(kApi)};
    YetkiReddi &ret = auth.kapsayici.koy(std::make_unique<YetkiReddi>());
    PzmYetenekTazeleme &yetenek = auth.kapsayici.koy(std::make_unique<PzmYetenekTazeleme>());
    Ortam() {
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/pazaryeri/trendyol/siparisler"), 200, sayfa());
        sunucu.jsonYanitla("GET", kApi + QStringLiteral("/pazaryeri/trendyol/siparis-ozeti"), 200,
                           Json{{"success", true}, {"data", Json::object()}});
    }
    std::unique_ptr<PzmSiparislerSekmesi> sekme(int genislik, int yukseklik = 700) {
        PzmSiparislerAyari a;
        a.bugun = [] {
            return QDate(2025, 3, 14);
        };
        a.depo = std::make_shared<PzmSutunDosyaDeposu>(gecici.yol() + QStringLiteral("/sutunlar.json"));
        auto s =
            std::make_unique<PzmSiparislerSekmesi>(auth.kapsayici, pzmYedekKanal(QStringLiteral("trendyol")),
                                                   PzmIzinler{}, PzmSiparisSorgusu{}, QString(), a);
        s->resize(genislik, yukseklik);
        s->show();
        return s;
    }
};

} // namespace

class TstPazaryeriSipSekme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Narrow: a clicked order stands in the list's place and takes the focus; Esc closes it and
    // the list takes the focus back. Wide: the order opens beside the list.
    void darEsc_data() {
        QTest::addColumn<int>("genislik");
        QTest::newRow("dar") << 1000;
        QTest::newRow("geniş") << 1400;
    }
    void darEsc() {
        QFETCH(int, genislik);
        Ortam o;
        auto s = o.sekme(genislik);
        PzmSiparislerDenetleyici &d = s->denetleyici();
        QVERIFY(QTest::qWaitFor([&] { return d.satirlar().size() == 5; }, 5000));
        QCOMPARE(d.dar(), genislik < PzmSiparislerDenetleyici::kDarSinir);
        d.ac(QStringLiteral("x-1"));
        QVERIFY(s->detayYeri()->isVisible());
        QCOMPARE(s->listeBolumu()->isVisible(), !d.dar());
        QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }, 1000));
        QWidget *odak = QApplication::focusWidget();
        QTest::keyClick(odak, Qt::Key_Escape);
        if (d.dar()) {
            QVERIFY(!d.acik());
            QVERIFY(s->listeBolumu()->isVisible());
        } else {
            QVERIFY(d.acik()); // wide: Esc from the list does not close
        }
    }

    // The list block is as high as the page's visible area; with only a strip of it in view under
    // the summary, the wheel over the rows scrolls the page first until the block stands at the
    // top of the visible area, and only then would the rows move.
    void listeGorunurAlanKadar_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100x700") << QSize(1100, 700);
        QTest::newRow("1400x860") << QSize(1400, 860);
    }
    void listeGorunurAlanKadar() {
        QFETCH(QSize, boyut);
        Ortam o;
        auto s = o.sekme(boyut.width(), boyut.height());
        QVERIFY(QTest::qWaitFor([&] { return s->denetleyici().satirlar().size() == 5; }, 5000));
        auto *blok = s->findChild<QWidget *>(QStringLiteral("pzm-liste-blogu"));
        auto *tablo = s->findChild<QAbstractScrollArea *>(QStringLiteral("pzm-siparis-tablosu"));
        QVERIFY(blok && tablo);
        QScrollArea *sayfa = nullptr;
        for (QScrollArea *a : s->findChildren<QScrollArea *>())
            if (a->widget() && a->widget()->isAncestorOf(blok))
                sayfa = a;
        QVERIFY(sayfa);
        QTRY_VERIFY(blok->height() >= sayfa->viewport()->height() - 8);
        QScrollBar *cubuk = sayfa->verticalScrollBar();
        cubuk->setValue(std::max(0, blok->y() - sayfa->viewport()->height() + 240));
        const int ilk = cubuk->value();
        QVERIFY2(cubuk->maximum() > ilk, "the block's strip must leave room to scroll");
        QWidget *hedef = tablo->viewport();
        const QPointF yer(hedef->width() / 2.0, 20.0);
        for (int i = 0; i < 40 && cubuk->value() < cubuk->maximum(); ++i) {
            QWheelEvent teker(yer, hedef->mapToGlobal(yer), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(hedef, &teker);
            QVERIFY(cubuk->value() > ilk);
        }
        QCOMPARE(cubuk->value(), cubuk->maximum());
        QVERIFY(blok->mapTo(sayfa->viewport(), QPoint(0, 0)).y() <= 8);
        QCOMPARE(tablo->verticalScrollBar()->value(), 0);
    }

    // Ctrl+F focuses the search field from the list; arrows typed there stay the field's.
    void ctrlF() {
        Ortam o;
        auto s = o.sekme(1400);
        PzmSiparislerDenetleyici &d = s->denetleyici();
        QVERIFY(QTest::qWaitFor([&] { return d.satirlar().size() == 5; }, 5000));
        QWidget *liste = s->findChild<QWidget *>(QStringLiteral("pzm-tablo"));
        QVERIFY(liste);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(d.imlec(), 0);
        QTest::keyClick(liste, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(QTest::qWaitFor(
            [&] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(d.imlec(), 0);
    }
};

} // namespace tst_pazaryeri_sip_sekme

QTEST_MAIN(tst_pazaryeri_sip_sekme::TstPazaryeriSipSekme)
#include "tst_pazaryeri_sip_sekme.moc"
