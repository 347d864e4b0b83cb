// The signed-in shell left alone, over the stand-in: once its first reads are in, nothing on it
// changes, so nothing is painted but the assistant's orb, which turns in its own square only.
#include "app/ekranlar/moduller.h"
#include "app/kabuk/ana_kabuk.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kabuk_bosta {

namespace {

// Every paint of the application's widgets: the orb's apart, with the region it painted.
struct BoyamaGozcusu : QObject {
    QStringList digerleri;
    int orbBoyamasi = 0;
    bool orbTasti = false;
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (olay->type() != QEvent::Paint || !nesne->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(nesne);
        if (w->inherits("tarvix::ZelpaOrb")) {
            ++orbBoyamasi;
            orbTasti =
                orbTasti || !w->rect().contains(static_cast<QPaintEvent *>(olay)->region().boundingRect());
        } else {
            const QString ad = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                         : w->objectName();
            if (!digerleri.contains(ad))
                digerleri << ad;
        }
        return false;
    }
};

} // namespace

class TstKabukBosta : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Over a stretch of the event loop run by hand the shell schedules no repaint but the orb's
    // frames: no badge, label or list is touched again with what it already shows.
    void bostaYalnizOrbBoyar() {
        GirisliKapi<KabukOrtami> o;
        QVERIFY(o.kur(1, {takvimKaydi()}));
        QVERIFY(o.kabuk());
        QTest::qWait(2500); // the menu, the badges and the summary come in and are drawn
        BoyamaGozcusu gozcu;
        qApp->installEventFilter(&gozcu);
        QElapsedTimer saat;
        saat.start();
        while (saat.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        qApp->removeEventFilter(&gozcu);
        QVERIFY2(gozcu.digerleri.isEmpty(), qPrintable(gozcu.digerleri.join(QStringLiteral(", "))));
        QVERIFY(gozcu.orbBoyamasi > 0);
        QVERIFY(!gozcu.orbTasti);
    }
};

} // namespace tst_kabuk_bosta

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kabuk_bosta::TstKabukBosta)
#include "tst_kabuk_bosta.moc"
