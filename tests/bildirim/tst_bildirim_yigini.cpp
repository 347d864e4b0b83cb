/*
 * Checks the card stack on its own, without a window: numbering, the limit of 30 cards, removal,
 * and the state handed to the window. ekle() gives each card the next number and returns the
 * numbered card, and the tests follow cards by id and by that number. The last test sends the
 * state through JSON text and reads it back as the window does.
 */
#include "app/bildirim/bildirim_penceresi_durumu.h"
#include "app/bildirim/bildirim_yigini.h"

#include <QtTest>

using namespace tarvix;

namespace tst_bildirim_yigini {

namespace {

// Sets neither sound nor extra data. Those do not survive the JSON form, so the equality check in
// durum() relies on their absence.
ZelpaBildirim kart(const QString &id, bool kalici = false, const QString &kaynak = QStringLiteral("takvim")) {
    ZelpaBildirim b;
    b.id = id;
    b.kaynak = kaynak;
    b.baslik = QStringLiteral("Başlık ") + id;
    b.kalici = kalici;
    return b;
}

QStringList idler(const QList<ZelpaBildirim> &kartlar) {
    QStringList sonuc;
    for (const ZelpaBildirim &k : kartlar)
        sonuc << k.id;
    return sonuc;
}

} // namespace

class TstBildirimYigini : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ayniIdEnYeniYereGecer() {
        BildirimYigini y;
        y.ekle(kart(QStringLiteral("a")));
        y.ekle(kart(QStringLiteral("b")));
        // The card arrives with number 55, but ekle() replaces it with its own: a got 1, b got 2,
        // and the second a gets 3. The old a is gone and the new one stands at the end.
        const ZelpaBildirim yeni = y.ekle(kart(QStringLiteral("a")).copyWith(55));
        QCOMPARE(idler(y.hepsi()), (QStringList{"b", "a"}));
        QCOMPARE(yeni.sira, 3);
        QCOMPARE(y.hepsi().last().sira, 3);
        QCOMPARE(y.sayac(), 3);
    }

    // Which card leaves when a card is added to a stack of 30: the rows give which of the 30 older
    // cards are persistent, and whether the new one is.
    void sinir_data() {
        QTest::addColumn<QList<int>>("kalicilar"); // indexes of the persistent older cards
        QTest::addColumn<bool>("yeniKalici");
        QTest::addColumn<QString>("giden");
        QList<int> hepsi;
        for (int i = 0; i < 30; ++i)
            hepsi << i;
        // The oldest card that is not persistent leaves, and the new card counts as the youngest
        // candidate. With 0 and 1 persistent that is k2.
        QTest::newRow("hic kalici yok") << QList<int>{} << false << "k0";
        QTest::newRow("en eski iki kalici") << QList<int>{0, 1} << false << "k2";
        // With no card to spare among all 31, persistence no longer protects and the oldest goes.
        QTest::newRow("otuz biri de kalici") << hepsi << true << "k0";
        // Here the new card is the only one that is not persistent, so it is dropped the moment it
        // is added.
        QTest::newRow("eskiler kalici, yeni degil") << hepsi << false << "yeni";
    }
    void sinir() {
        QFETCH(QList<int>, kalicilar);
        QFETCH(bool, yeniKalici);
        QFETCH(QString, giden);
        BildirimYigini y;
        QStringList beklenen;
        for (int i = 0; i < 30; ++i) {
            const QString id = QStringLiteral("k%1").arg(i);
            y.ekle(kart(id, kalicilar.contains(i)));
            beklenen << id;
        }
        QCOMPARE(y.hepsi().size(), 30);
        const ZelpaBildirim saklanan = y.ekle(kart(QStringLiteral("yeni"), yeniKalici));
        beklenen << QStringLiteral("yeni");
        beklenen.removeOne(giden);
        QCOMPARE(idler(y.hepsi()), beklenen);
        // The number is used up even when the new card itself was dropped, so ekle() returning a
        // card does not mean the stack holds it. iceriyor() tells the two cases apart.
        QCOMPARE(saklanan.sira, 31);
        QCOMPARE(y.iceriyor(QStringLiteral("yeni"), 31), giden != QLatin1String("yeni"));
    }

    void kaldirVeKaynak() {
        BildirimYigini y;
        y.ekle(kart(QStringLiteral("a"), false, QStringLiteral("takvim")));
        y.ekle(kart(QStringLiteral("b"), false, QStringLiteral("pazaryeri")));
        y.ekle(kart(QStringLiteral("c"), false, QStringLiteral("takvim")));
        // Differs from the others only in its capital letter. Sources are compared exactly, so
        // this card outlives the removal of takvim.
        y.ekle(kart(QStringLiteral("d"), false, QStringLiteral("Takvim")));
        QVERIFY(!y.kaldir(QStringLiteral("yok")));
        const std::optional<ZelpaBildirim> b = y.kaldir(QStringLiteral("b"));
        QVERIFY(b);
        // The removed card comes back with the number it got when added.
        QCOMPARE(b->sira, 2);
        QCOMPARE(idler(y.kaynaktanKaldir(QStringLiteral("takvim"))), (QStringList{"a", "c"}));
        QCOMPARE(idler(y.hepsi()), QStringList{"d"});
        QVERIFY(y.kaynaktanKaldir(QStringLiteral("etiket")).isEmpty());
    }

    void temizleSayaciSifirlamaz() {
        BildirimYigini y;
        y.ekle(kart(QStringLiteral("a")));
        y.ekle(kart(QStringLiteral("b")));
        QCOMPARE(idler(y.temizle()), (QStringList{"a", "b"}));
        QVERIFY(y.hepsi().isEmpty());
        QVERIFY(y.temizle().isEmpty());
        // The counter goes on after clearing: a and b took 1 and 2, so c gets 3. A number is thus
        // not given out twice within one stack, and an old one cannot match a newer card.
        QCOMPARE(y.ekle(kart(QStringLiteral("c"))).sira, 3);
    }

    void durum_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QStringList>("gorunen");
        QTest::addColumn<int>("fazla");
        QTest::newRow("bos") << 0 << QStringList{} << 0;
        QTest::newRow("iki") << 2 << QStringList{"k1", "k2"} << 0;
        QTest::newRow("uc") << 3 << QStringList{"k1", "k2", "k3"} << 0;
        // Past three they fold into the newest alone.
        QTest::newRow("dort") << 4 << QStringList{"k4"} << 3;
        // One card is shown, so the rest is 5 - 1 = 4, not 5 - 3.
        QTest::newRow("bes") << 5 << QStringList{"k5"} << 4;
    }
    void durum() {
        QFETCH(int, adet);
        QFETCH(QStringList, gorunen);
        QFETCH(int, fazla);
        BildirimYigini y;
        for (int i = 1; i <= adet; ++i)
            y.ekle(kart(QStringLiteral("k%1").arg(i)));
        QCOMPARE(idler(y.gorunenler()), gorunen);
        const Json d = y.durum();
        QCOMPARE(d["fazla"], Json(fazla));
        QCOMPARE(d["kartlar"].size(), std::size_t(gorunen.size()));
        // The window reads back what the stack wrote.
        const BildirimPenceresiDurumu geri = BildirimPenceresiDurumu::coz(Json::parse(d.dump()));
        QCOMPARE(idler(geri.kartlar), gorunen);
        QCOMPARE(geri.fazla, fazla);
        // Compares whole cards, not just ids, so a field lost on the way through the text would
        // show here.
        QVERIFY(geri.kartlar == y.gorunenler());
    }
};

} // namespace tst_bildirim_yigini

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_bildirim_yigini::TstBildirimYigini)
#include "tst_bildirim_yigini.moc"
