/*
 * Drives the month view with mouse events and checks which of its callbacks run. A test puts
 * events into the shared list if it needs them, has the fixture build the view's input for the
 * weeks around June 2024 and show it, then clicks or drags at points taken from the view's own
 * geometry. The callbacks append a line to a log, and comparing that log whole also catches a call
 * that came twice or should not have come.
 */
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QMouseEvent>
#include <QtTest>

using namespace tarvix;

namespace tst_takvim_ay_gorunumu {

namespace {

// June 2024 as the calendar shows it from Monday: 27 May … 7 July.
QList<QDate> haziranGunleri(bool haftasonuYok = false) {
    QList<QDate> g;
    // 42 calendar days are walked in either case, so leaving out the weekends gives 6 × 5 = 30
    // days; Qt numbers Saturday 6 and Sunday 7.
    for (int i = 0; i < 42; ++i) {
        const QDate d = QDate(2024, 5, 27).addDays(i);
        if (!haftasonuYok || d.dayOfWeek() < 6)
            g << d;
    }
    return g;
}

TkEtkinlik olay(const QString &baslik, const QString &gun, const QString &saat = QStringLiteral("09:00")) {
    return TkEtkinlik(Json{{"title", baslik.toStdString()},
                           {"start_date", gun.toStdString()},
                           {"start_time", saat.toStdString()}});
}

struct Kayit {
    QStringList olaylar; // what the view called, in order
};

struct Ortam {
    std::shared_ptr<QList<TkEtkinlik>> liste = std::make_shared<QList<TkEtkinlik>>();
    TakvimAyGorunumu gorunum;
    Kayit kayit;

    // To be called after *liste is filled: the day map made here points at the items of that list,
    // and a later append could move them. The list itself goes along as sahip.
    void kur(bool olusturabilir, bool haftasonuYok = false) {
        TkAyGirdisi g;
        g.ay = 6;
        g.gunler = haziranGunleri(haftasonuYok);
        g.sutun = haftasonuYok ? 5 : 7;
        g.etkinlikler = takvimGunlereDagit(*liste, g.gunler);
        g.olusturabilir = olusturabilir;
        g.bugun = QDate(2024, 6, 12);
        g.sahip = liste;
        g.gunEylemi = [this](const QDate &d) {
            kayit.olaylar << QStringLiteral("gün ") + d.toString(Qt::ISODate);
        };
        g.aralikEylemi = [this](const QDate &a, const QDate &b) {
            kayit.olaylar << QStringLiteral("aralık ") + a.toString(Qt::ISODate) + u' ' +
                                 b.toString(Qt::ISODate);
        };
        g.etkinlikEylemi = [this](const TkEtkinlik &e) {
            kayit.olaylar << QStringLiteral("olay ") + e.baslik();
        };
        g.dahaEylemi = [this](const QDate &d) {
            kayit.olaylar << QStringLiteral("daha ") + d.toString(Qt::ISODate);
        };
        gorunum.girdiAyarla(std::move(g));
        gorunum.resize(700, gorunum.heightForWidth(700));
        gorunum.show();
    }

    // The day's place in gunler is also its cell number, so the day must be among those shown;
    // indexOf gives -1 for another.
    QPointF orta(const QDate &gun) const {
        const int i = int(gorunum.girdi().gunler.indexOf(gun));
        return gorunum.hucre(i).center() + QPointF(0, 40); // below the chips of an empty day
    }

    // basili is the state after the event, so a release passes no button. sendEvent delivers at
    // once, which lets the tests read the log right after the gesture.
    void gonder(QEvent::Type tur, const QPointF &n, Qt::MouseButtons basili) {
        QMouseEvent e(tur, n, gorunum.mapToGlobal(n), Qt::LeftButton, basili, Qt::NoModifier);
        QApplication::sendEvent(&gorunum, &e);
    }
    // The first move goes one pixel further than the drag distance, so the gesture counts as a
    // drag even when b lies near a, as in the row that ends 10 pixels away in the same cell.
    void surukle(const QPointF &a, const QPointF &b) {
        gonder(QEvent::MouseButtonPress, a, Qt::LeftButton);
        gonder(QEvent::MouseMove, a + QPointF(QApplication::startDragDistance() + 1, 0), Qt::LeftButton);
        gonder(QEvent::MouseMove, b, Qt::LeftButton);
        gonder(QEvent::MouseButtonRelease, b, Qt::NoButton);
    }
    void tikla(const QPointF &n) {
        gonder(QEvent::MouseButtonPress, n, Qt::LeftButton);
        gonder(QEvent::MouseButtonRelease, n, Qt::NoButton);
    }
};

} // namespace

class TstTakvimAyGorunumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // (events on a day) → chips shown and whether "+N daha" stands under them.
    void cipVeDaha_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("cip");
        QTest::addColumn<bool>("daha");
        QTest::newRow("üç") << 3 << 3 << false;
        // The fourth event gets no chip of its own: three chips stay and the link stands for the
        // rest.
        QTest::newRow("dört") << 4 << 3 << true;
        QTest::newRow("yok") << 0 << 0 << false;
    }
    void cipVeDaha() {
        QFETCH(int, adet);
        QFETCH(int, cip);
        QFETCH(bool, daha);
        Ortam o;
        // Equal times leave the order to the title, so chip 0 is o0 and chip 1 is o1.
        for (int i = 0; i < adet; ++i)
            *o.liste << olay(QStringLiteral("o%1").arg(i), QStringLiteral("2024-06-12"));
        o.kur(true);
        const int i = int(o.gorunum.girdi().gunler.indexOf(QDate(2024, 6, 12)));
        QCOMPARE(o.gorunum.cipler(i).size(), cip);
        QCOMPARE(!o.gorunum.dahaBaglantisi(i).isEmpty(), daha);
        if (daha) {
            o.tikla(o.gorunum.dahaBaglantisi(i).center());
            QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("daha 2024-06-12")});
        }
        if (cip) {
            // With four events the click on the link has already left a line in the log.
            o.kayit.olaylar.clear();
            // Takes the second chip where there are several: 1 % 3 = 1, so o1 must open. The
            // condition above keeps the remainder from dividing by zero.
            o.tikla(o.gorunum.cipler(i).at(1 % cip).center());
            QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("olay o%1").arg(1 % cip)});
        }
    }

    // Gestures as mouse events → what the owner hears.
    void secim_data() {
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QPointF>("sonKayma"); // added to the end day's middle
        QTest::addColumn<QDate>("son");
        QTest::addColumn<bool>("surukle");
        QTest::addColumn<QString>("beklenen");
        // Dragged from the 20th back to the 12th, yet the range must arrive with the earlier day
        // first.
        QTest::newRow("geriye sürükleme") << QDate(2024, 6, 20) << QPointF() << QDate(2024, 6, 12) << true
                                          << "aralık 2024-06-12 2024-06-20";
        // A drag that ends in its own cell is reported as a day, not as a range of one day.
        QTest::newRow("aynı hücrede sürükleme")
            << QDate(2024, 6, 12) << QPointF(10, 0) << QDate(2024, 6, 12) << true << "gün 2024-06-12";
        QTest::newRow("tık") << QDate(2024, 6, 12) << QPointF() << QDate(2024, 6, 12) << false
                             << "gün 2024-06-12";
        // Past the right and the bottom edge: the last column of the last row.
        QTest::newRow("ızgaradan taşan") << QDate(2024, 6, 30) << QPointF(2000, 2000) << QDate(2024, 6, 30)
                                         << true << "aralık 2024-06-30 2024-07-07";
    }
    void secim() {
        QFETCH(QDate, bas);
        QFETCH(QPointF, sonKayma);
        QFETCH(QDate, son);
        QFETCH(bool, surukle);
        QFETCH(QString, beklenen);
        Ortam o;
        o.kur(true);
        if (surukle)
            o.surukle(o.orta(bas), o.orta(son) + sonKayma);
        else
            o.tikla(o.orta(bas));
        QCOMPARE(o.kayit.olaylar, QStringList{beklenen});
    }

    // Without the create right empty space takes no click or drag; chips still open.
    void olusturmaKapali() {
        Ortam o;
        *o.liste << olay(QStringLiteral("a"), QStringLiteral("2024-06-12"));
        o.kur(false);
        // The 13th has no chip that could take the click, so an empty log speaks for the free
        // space itself.
        o.tikla(o.orta(QDate(2024, 6, 13)));
        o.surukle(o.orta(QDate(2024, 6, 13)), o.orta(QDate(2024, 6, 20)));
        QVERIFY(o.kayit.olaylar.isEmpty());
        const int i = int(o.gorunum.girdi().gunler.indexOf(QDate(2024, 6, 12)));
        o.tikla(o.gorunum.cipler(i).first().center());
        QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("olay a")});
    }

    // Weekends hidden: five columns of six rows, Friday's right neighbour is Monday.
    void haftasonuGizli() {
        Ortam o;
        o.kur(true, true);
        QCOMPARE(o.gorunum.girdi().gunler.size(), 30);
        QCOMPARE(o.gorunum.satirSayisi(), 6);
        QCOMPARE(o.gorunum.heightForWidth(700),
                 TakvimAyGorunumu::kBaslikYuksekligi + 6 * TakvimAyGorunumu::kSatirYuksekligi + 1);
        // Counted from 0, the 14th is cell 14 and the 17th cell 15, so the drag goes from the end
        // of one row to the start of the next. The range names the calendar days on both sides of
        // the hidden weekend.
        o.surukle(o.orta(QDate(2024, 6, 14)), o.orta(QDate(2024, 6, 17)));
        QCOMPARE(o.kayit.olaylar, QStringList{QStringLiteral("aralık 2024-06-14 2024-06-17")});
        // The grid is painted (a bare run over every cell, chips and headers).
        const QImage resim = o.gorunum.grab().toImage();
        // grab() gives device pixels, so 700 holds at a pixel ratio of 1.
        QCOMPARE(resim.width(), 700);
    }
};

} // namespace tst_takvim_ay_gorunumu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_ay_gorunumu::TstTakvimAyGorunumu)
#include "tst_takvim_ay_gorunumu.moc"
