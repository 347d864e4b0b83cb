/*
 * Drives the calendar's time grid with synthetic mouse events and rendered pixels, and checks how
 * overlapping events are laid out in columns. A test fills the list in Ortam and then calls kur,
 * which spreads the events over the shown days and hands the view its input with three callbacks.
 * The callbacks write what they receive into olaylar as text, so clicks and drags are compared
 * with plain strings. Mouse positions come from the view's own width and scale, so kur has to run
 * before a point is asked for.
 */
#include "app/ekranlar/takvim/takvim_zaman_gorunumu.h"

#include "app/ekranlar/takvim/ortak/tk_zaman_yerlesimi.h"

#include <nlohmann/json.hpp>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <ctime>

using namespace tarvix;

namespace tst_takvim_zaman_gorunumu {

namespace {

// Monday 10 June 2024 and its week.
const QDate kPazartesi(2024, 6, 10);

// An empty son leaves out both end keys, so the event has no end at all. Without a valid sonGun
// the end falls on the starting day; an event that crosses midnight, such as 22:00 to 02:00, has
// to pass it.
TkEtkinlik olay(const QString &baslik, const QString &bas, const QString &son, const QDate &gun = kPazartesi,
                const QDate &sonGun = {}) {
    Json j{{"title", baslik.toStdString()},
           {"start_date", gun.toString(Qt::ISODate).toStdString()},
           {"start_time", bas.toStdString()}};
    if (!son.isEmpty()) {
        j["end_time"] = son.toStdString();
        j["end_date"] = (sonGun.isValid() ? sonGun : gun).toString(Qt::ISODate).toStdString();
    }
    return TkEtkinlik(std::move(j));
}

// The callbacks given to the view capture this, so an Ortam must stay where it was built for as
// long as its view can call back.
struct Ortam {
    std::shared_ptr<QList<TkEtkinlik>> liste = std::make_shared<QList<TkEtkinlik>>();
    TakvimZamanGorunumu gorunum;
    QStringList olaylar;

    // Can be called again on the same view to replace its input, as simdiCizgisi does; the widget
    // and its scroll position then carry over.
    void kur(int gunSayisi = 7, int dilim = 30, QDateTime simdi = QDateTime(kPazartesi, QTime(13, 30))) {
        TkZamanGirdisi g;
        for (int i = 0; i < gunSayisi; ++i)
            g.gunler << kPazartesi.addDays(i);
        // Takes the events as they stand now; one added to liste later does not reach the view
        // until the next kur.
        g.etkinlikler = takvimGunlereDagit(*liste, g.gunler);
        g.dilimDk = dilim;
        g.simdi = simdi;
        g.olusturabilir = true;
        g.sahip = liste;
        // An instant without a clock time gets a suffix, so an expected "2024-06-10 10:15" also
        // proves that saat was true.
        g.zamanEylemi = [this](const QDateTime &an, bool saat) {
            olaylar << an.toString(QStringLiteral("yyyy-MM-dd HH:mm")) +
                           (saat ? QString() : QStringLiteral(" gün"));
        };
        g.aralikEylemi = [this](const QDateTime &a, const QDateTime &b) {
            olaylar << a.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" → ") +
                           b.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        };
        g.etkinlikEylemi = [this](const TkEtkinlik &e) {
            olaylar << e.baslik();
        };
        gorunum.girdiAyarla(std::move(g));
        gorunum.resize(58 + 7 * 100 + 20, 700);
        gorunum.show();
        // Lets the pending show and resize work run, so that the grid has its width before nokta
        // divides it among the days.
        QCoreApplication::processEvents();
    }

    // The middle of a day's column, one pixel below the line of the given minute. The extra pixel
    // puts a point meant for 10:00 inside the slot that begins there instead of on its edge: at
    // 0.8 px per minute, minute 600 gives y = 481.
    QPointF nokta(int gun, int dakika) const {
        const QWidget *iz = gorunum.izgara();
        const qreal w = qreal(iz->width() - TakvimZamanGorunumu::kSaatSutunu) / gorunum.girdi().gunler.size();
        return {TakvimZamanGorunumu::kSaatSutunu + gun * w + w / 2, dakika * gorunum.olcek().pxDk + 1};
    }
    // basili is the set of buttons still down after the event, as Qt reports it: left on a press,
    // none on a release. sendEvent delivers at once, so olaylar can be read as soon as the call
    // returns.
    void gonder(QEvent::Type tur, const QPointF &n, Qt::MouseButtons basili) {
        QWidget *iz = gorunum.izgara();
        QMouseEvent e(tur, n, iz->mapToGlobal(n), Qt::LeftButton, basili, Qt::NoModifier);
        QApplication::sendEvent(iz, &e);
    }
    void tikla(const QPointF &n) {
        gonder(QEvent::MouseButtonPress, n, Qt::LeftButton);
        gonder(QEvent::MouseButtonRelease, n, Qt::NoButton);
    }
    // The first move goes one pixel past the platform's drag distance, so the gesture passes that
    // threshold even when b lies close to a, as in the drag from 10:00 to 10:05.
    void surukle(const QPointF &a, const QPointF &b) {
        gonder(QEvent::MouseButtonPress, a, Qt::LeftButton);
        gonder(QEvent::MouseMove, a + QPointF(0, QApplication::startDragDistance() + 1), Qt::LeftButton);
        gonder(QEvent::MouseMove, b, Qt::LeftButton);
        gonder(QEvent::MouseButtonRelease, b, Qt::NoButton);
    }
};

QString yerlesimMetni(const QList<TkZamanBlogu> &bloklar) {
    QStringList s;
    for (const TkZamanBlogu &b : bloklar)
        s << QStringLiteral("%1:%2/%3").arg(b.etkinlik->baslik()).arg(b.sutun).arg(b.sutunSayisi);
    return s.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the slots in the order they are declared, initTestCase before the others, and calls
// a test once for each row of the slot that has its name plus _data.
class TstTakvimZamanGorunumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The tests build local times, so a fixed zone keeps them alike on every machine. tzset
        // makes the C library take up the new value even if it had read the zone before.
        qputenv("TZ", "Europe/Istanbul");
        tzset();
    }

    // (events of one day, slot) → each block's column and its group's columns, in placed order.
    void yerlesim_data() {
        QTest::addColumn<QStringList>("olaylar"); // "title start end"
        QTest::addColumn<int>("dilim");
        QTest::addColumn<QString>("beklenen");
        // a and c do not touch, yet b overlaps both, so the three form one group. c starts at
        // 10:30, after a ended at 10:00, and takes column 0 again; the group needs two columns,
        // not three.
        QTest::newRow("üçü bir grup, iki sütun")
            << QStringList{"a 09:00 10:00", "b 09:30 11:00", "c 10:30 11:30"} << 30 << "a:0/2 b:1/2 c:0/2";
        QTest::newRow("uç uca") << QStringList{"a 10:00 11:00", "b 11:00 12:00"} << 30 << "a:0/1 b:0/1";
        // Overlap is judged by the drawn height. A five-minute block is 17 px high, which at 0.8
        // px per minute covers about 21 minutes, so a reaches past b's start at 10:10 but not to
        // c's at 10:30.
        QTest::newRow("kısa olay en kısa boyla")
            << QStringList{"a 10:00 10:05", "b 10:10 10:40", "c 10:30 11:00"} << 30 << "a:0/2 b:1/2 c:0/2";
        QTest::newRow("aynı başlangıç, uzun önce")
            << QStringList{"kisa 09:00 09:30", "uzun 09:00 12:00"} << 30 << "uzun:0/2 kisa:1/2";
        // With the 30-minute scale a ends, as drawn, shortly before 10:23, so b stands alone in
        // its own group.
        QTest::newRow("45 dakika 30 sayılır")
            << QStringList{"a 10:00 10:05", "b 10:23 10:40"} << 45 << "a:0/1 b:0/1";
    }
    void yerlesim() {
        QFETCH(QStringList, olaylar);
        QFETCH(int, dilim);
        QFETCH(QString, beklenen);
        QList<TkEtkinlik> liste;
        for (const QString &s : olaylar) {
            // The row text is split at spaces, so a title in these rows must be a single word.
            const QStringList p = s.split(u' ');
            liste << olay(p.at(0), p.at(1), p.at(2));
        }
        const TkGunEtkinlikleri d = takvimGunlereDagit(liste, {kPazartesi});
        QCOMPARE(
            yerlesimMetni(tkGununBloklari(d.value(tkGunMetni(kPazartesi)), kPazartesi, tkZamanOlcegi(dilim))),
            beklenen);
    }

    // Half-wide blocks of a two-column group, and a block of 5 minutes drawn 17 px high.
    void blokAlanlari() {
        Ortam o;
        *o.liste << olay(QStringLiteral("a"), QStringLiteral("09:00"), QStringLiteral("10:00"))
                 << olay(QStringLiteral("b"), QStringLiteral("09:30"), QStringLiteral("11:00"))
                 << olay(QStringLiteral("k"), QStringLiteral("14:00"), QStringLiteral("14:05"));
        o.kur();
        const QList<TkZamanBlogu> &b = o.gorunum.bloklar(0);
        QCOMPARE(b.size(), 3);
        const QRectF a = o.gorunum.blokAlani(0, b.at(0));
        const QRectF ikinci = o.gorunum.blokAlani(0, b.at(1));
        QCOMPARE(a.width(), ikinci.width());
        QVERIFY(ikinci.left() >= a.right());
        QCOMPARE(o.gorunum.blokAlani(0, b.at(2)).height(), 17.0);
        // The centre of b's area must lead to b itself, which ties the drawn rectangle to the hit
        // test.
        o.tikla(ikinci.center());
        QCOMPARE(o.olaylar, QStringList{QStringLiteral("b")});
    }

    // 22:00–02:00 stands on two days: to 24:00 on the first, from 00:00 on the second.
    void geceYarisi() {
        Ortam o;
        *o.liste << olay(QStringLiteral("gece"), QStringLiteral("22:00"), QStringLiteral("02:00"), kPazartesi,
                         kPazartesi.addDays(1));
        o.kur();
        QCOMPARE(o.gorunum.bloklar(0).size(), 1);
        QCOMPARE(o.gorunum.bloklar(1).size(), 1);
        const TkZamanBlogu &ilk = o.gorunum.bloklar(0).first();
        const TkZamanBlogu &ikinci = o.gorunum.bloklar(1).first();
        QCOMPARE(takvimDakikaMetni(ilk.bas) + QStringLiteral(" – ") + takvimDakikaMetni(ilk.son),
                 QStringLiteral("22:00 – 24:00"));
        QCOMPARE(takvimDakikaMetni(ikinci.bas) + QStringLiteral(" – ") + takvimDakikaMetni(ikinci.son),
                 QStringLiteral("00:00 – 02:00"));
        // The first part ends at minute 1440, not 0, so its block reaches the foot of the grid
        // less a gap of one pixel.
        QCOMPARE(o.gorunum.blokAlani(0, ilk).bottom(), 1440 * o.gorunum.olcek().pxDk - 1);
    }

    // Clicks and drags → the instant or range the owner gets; a click rounds down to its slot.
    void secim_data() {
        QTest::addColumn<int>("dilim");
        QTest::addColumn<int>("basGun");
        QTest::addColumn<int>("basDk");
        QTest::addColumn<int>("sonGun");
        QTest::addColumn<int>("sonDk");
        QTest::addColumn<bool>("surukle");
        QTest::addColumn<QString>("beklenen");
        // Minutes count from midnight: 617 is 10:17, and in slots of 15 it falls to 10:15.
        QTest::newRow("10:17 çeyrekte") << 15 << 0 << 617 << 0 << 617 << false << "2024-06-10 10:15";
        QTest::newRow("aynı hücrede biten sürükleme")
            << 30 << 0 << 600 << 0 << 605 << true << "2024-06-10 10:00";
        // A range ends where the last touched slot ends: 540 is 09:00 on the second day, and its
        // 30-minute slot closes at 09:30.
        QTest::newRow("günler arası")
            << 30 << 0 << 960 << 1 << 540 << true << "2024-06-10 16:00 → 2024-06-11 09:30";
        // Dragging upwards swaps the ends: 08:00 is the start of the upper slot, 11:00 the end of
        // the one at 10:00 where the drag began.
        QTest::newRow("yukarı doğru")
            << 60 << 2 << 600 << 2 << 480 << true << "2024-06-12 08:00 → 2024-06-12 11:00";
        QTest::newRow("son dilim gece yarısına")
            << 30 << 0 << 1400 << 0 << 1439 << true << "2024-06-10 23:00 → 2024-06-11 00:00";
    }
    void secim() {
        QFETCH(int, dilim);
        QFETCH(int, basGun);
        QFETCH(int, basDk);
        QFETCH(int, sonGun);
        QFETCH(int, sonDk);
        QFETCH(bool, surukle);
        QFETCH(QString, beklenen);
        Ortam o;
        o.kur(7, dilim);
        if (surukle)
            o.surukle(o.nokta(basGun, basDk), o.nokta(sonGun, sonDk));
        else
            o.tikla(o.nokta(basGun, basDk));
        // The whole list is compared, so a gesture that fired two callbacks, say a click besides
        // the range, would fail.
        QCOMPARE(o.olaylar, QStringList{beklenen});
    }

    // The now line follows the clock it is given, and stands only where today is shown.
    void simdiCizgisi() {
        Ortam o;
        o.kur(7, 30, QDateTime(kPazartesi.addDays(2), QTime(13, 30)));
        // Reads the pixel on the minute's line itself; nokta supplies the x alone, since its y
        // lies one pixel lower.
        const auto kirmizi = [&](int gun, int dk) {
            const QImage r = o.gorunum.izgara()->grab().toImage();
            const QPointF n = o.nokta(gun, dk);
            return r.pixelColor(QPoint(int(n.x()), int(dk * o.gorunum.olcek().pxDk))).red() > 200 &&
                   r.pixelColor(QPoint(int(n.x()), int(dk * o.gorunum.olcek().pxDk))).green() < 120;
        };
        QVERIFY(kirmizi(2, 810));
        QVERIFY(!kirmizi(1, 810));
        o.kur(7, 30, QDateTime(kPazartesi.addDays(2), QTime(15, 0)));
        QVERIFY(!kirmizi(2, 810));
        QVERIFY(kirmizi(2, 900));
        // Only Monday is shown while the clock says Wednesday, so no line may appear. The scroll
        // value checked below is 06:00 in pixels: 360 minutes times 0.8.
        o.kur(1, 30, QDateTime(kPazartesi.addDays(2), QTime(15, 0)));
        QVERIFY(!kirmizi(0, 900));
        // The grid starts with 06:00 at the top and keeps its place across rebuilds.
        QCOMPARE(o.gorunum.kaydirma()->verticalScrollBar()->value(), 288);
    }
};

} // namespace tst_takvim_zaman_gorunumu

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_zaman_gorunumu::TstTakvimZamanGorunumu)
#include "tst_takvim_zaman_gorunumu.moc"
