/*
 * Pins down the tray list: alerts are held newest first by id, without duplicates and at most 50
 * of them. New alerts are merged in, a fresh server read replaces the list except for entries a
 * predicate keeps, and ids can be dropped. Listeners redraw on degisti, so the tests also count
 * signals: one per real change, none when the ids stay the same.
 */
#include "app/bildirim/pazaryeri/py_kutu.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;

namespace tst_py_kutu {

namespace {

PyBildirim bildirim(qint64 id, const QString &tur = PyBildirim::kSiparis) {
    PyBildirim b;
    b.id = id;
    b.tur = tur;
    return b;
}

// The tests pass ids in ascending order, so the newest-first order they expect can only come from
// the box.
QList<PyBildirim> liste(std::initializer_list<qint64> idler) {
    QList<PyBildirim> sonuc;
    for (qint64 id : idler)
        sonuc << bildirim(id);
    return sonuc;
}

QList<qint64> kimlikler(const PyKutu &kutu) {
    QList<qint64> sonuc;
    for (const PyBildirim &b : kutu.bildirimler())
        sonuc << b.id;
    return sonuc;
}

} // namespace

class TstPyKutu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ekleYenileriOneKoyar() {
        PyKutu kutu;
        kutu.ekle(liste({3, 5}));
        // 5 is already in the box and must not appear twice.
        kutu.ekle(liste({5, 8, 9}));
        QCOMPARE(kimlikler(kutu), (QList<qint64>{9, 8, 5, 3}));
    }

    void elliyiAsanEnEskileriDuser() {
        PyKutu kutu;
        QList<PyBildirim> elli;
        for (qint64 id = 1; id <= 50; ++id)
            elli << bildirim(id);
        kutu.ekle(elli);
        // The spy starts after the filling, so it counts only the signal of the overflowing call.
        QSignalSpy degisti(&kutu, &PyKutu::degisti);
        kutu.ekle(liste({51, 52, 53}));
        QCOMPARE(degisti.size(), 1);
        QCOMPARE(kutu.bildirimler().size(), 50);
        QCOMPARE(kutu.bildirimler().first().id, 53);
        // 50 + 3 makes 53 entries; the cut removes the lowest ids 1, 2 and 3, leaving 4 as the
        // oldest.
        QCOMPARE(kutu.bildirimler().last().id, 4);
    }

    void esitle_data() {
        QTest::addColumn<QList<qint64>>("taze");
        QTest::addColumn<QList<qint64>>("tutulan"); // current entries tut keeps
        QTest::addColumn<QList<qint64>>("beklenen");
        QTest::addColumn<bool>("haber");
        QTest::newRow("aynı sıra, haber yok")
            << QList<qint64>{9, 5, 3} << QList<qint64>{} << QList<qint64>{9, 5, 3} << false;
        // The read lacks 3 but the predicate keeps it, so the result equals the old list and no
        // signal may go out.
        QTest::newRow("tutulanla aynı")
            << QList<qint64>{9, 5} << QList<qint64>{3} << QList<qint64>{9, 5, 3} << false;
        QTest::newRow("biri gitti") << QList<qint64>{9, 3} << QList<qint64>{} << QList<qint64>{9, 3} << true;
        // 3 is neither fresh nor kept and goes. The fresh 4, 12, 4 and the kept 5, 9 merge into
        // 12, 9, 5, 4.
        QTest::newRow("tazeler sıralanır, tekrar yok")
            << QList<qint64>{4, 12, 4} << QList<qint64>{5, 9} << QList<qint64>{12, 9, 5, 4} << true;
        QTest::newRow("boş") << QList<qint64>{} << QList<qint64>{} << QList<qint64>{} << true;
    }
    void esitle() {
        QFETCH(QList<qint64>, taze);
        QFETCH(QList<qint64>, tutulan);
        QFETCH(QList<qint64>, beklenen);
        QFETCH(bool, haber);
        PyKutu kutu;
        kutu.ekle(liste({3, 5, 9}));
        QSignalSpy degisti(&kutu, &PyKutu::degisti);
        QList<PyBildirim> tazeler;
        for (qint64 id : taze)
            tazeler << bildirim(id);
        kutu.esitle(tazeler, [&](const PyBildirim &b) { return tutulan.contains(b.id); });
        QCOMPARE(kimlikler(kutu), beklenen);
        QCOMPARE(degisti.size(), haber ? 1 : 0);
    }

    void esitleElliyeKeser() {
        PyKutu kutu;
        QList<PyBildirim> taze;
        for (qint64 id = 60; id >= 1; --id)
            taze << bildirim(id);
        // No predicate is given; the box is empty, so there is no old entry to ask about. Of 60 to
        // 1, the newest 50 end at 11.
        kutu.esitle(taze, {});
        QCOMPARE(kutu.bildirimler().size(), 50);
        QCOMPARE(kutu.bildirimler().last().id, 11);
    }

    void dusur() {
        PyKutu kutu;
        kutu.ekle(liste({3, 5, 9}));
        QSignalSpy degisti(&kutu, &PyKutu::degisti);
        // Ids that are not in the box change nothing, so no redraw is asked for.
        kutu.dusur({7, 8});
        QCOMPARE(degisti.size(), 0);
        kutu.dusur({5, 7, 3});
        QCOMPARE(kimlikler(kutu), QList<qint64>{9});
        QCOMPARE(degisti.size(), 1);
    }

    void kimlikDegisinceBosalir() {
        PyKutu kutu;
        kutu.kimlikDegisti(std::pair<qint64, qint64>{7, 3});
        kutu.ekle(liste({1, 2}));
        // Setting the same pair again must keep the list; only a different pair means other
        // people's alerts would show.
        kutu.kimlikDegisti(std::pair<qint64, qint64>{7, 3});
        QCOMPARE(kutu.bildirimler().size(), 2);
        QSignalSpy degisti(&kutu, &PyKutu::degisti);
        // One changed half of the pair is enough to empty the box.
        kutu.kimlikDegisti(std::pair<qint64, qint64>{7, 4});
        QVERIFY(kutu.bildirimler().isEmpty());
        QCOMPARE(degisti.size(), 1);
    }
};

} // namespace tst_py_kutu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_py_kutu::TstPyKutu)
#include "tst_py_kutu.moc"
