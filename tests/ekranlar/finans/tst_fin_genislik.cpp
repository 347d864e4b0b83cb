// The finance lists in the room the shell leaves a 1100×700 window (and a 1400×860 one),
// offscreen against the stand-in: each table fits the width, so its rows' buttons stand in view
// instead of past a sideways scroll.
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_tablo.h"
#include "tests/destek/demo_oturumu.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_fin_genislik {

class TstFinGenislik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabloSigar_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<QSize>("boyut");
        for (const char *rota : {"/cek-senet", "/masraflar"}) {
            QTest::addRow("%s 1100×700", rota) << QString::fromLatin1(rota) << QSize(884, 596);
            QTest::addRow("%s 1400×860", rota) << QString::fromLatin1(rota) << QSize(1184, 756);
        }
    }
    void tabloSigar() {
        QFETCH(QString, rota);
        QFETCH(QSize, boyut);
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur(35, [](Kapsayici &k) { modulListesiniKoy(k, {finansKaydi()}); }));
        std::unique_ptr<QWidget> ekran(ekranUret(*d.oturum, rota));
        QVERIFY(ekran);
        ekran->resize(boyut);
        ekran->show();
        auto *kart = ekran->findChild<DpxListeKarti *>();
        QVERIFY(kart);
        QVERIFY(QTest::qWaitFor([&] { return kart->tablo() && kart->tablo()->tabloModeli()->rowCount() > 0; },
                                8000));
        QTest::qWait(50);
        QCOMPARE(ekran->width(), boyut.width());
        QVERIFY(!kart->tablo()->yanaKayar());
    }
};

} // namespace tst_fin_genislik

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_fin_genislik::TstFinGenislik)
#include "tst_fin_genislik.moc"
