/*
 * Drives the notification panel controller without a window or real waiting. A test builds a
 * Duzenek, feeds the controller a payload text made by kart and yuk, then moves the fake clock,
 * which runs the controller's timers as they fall due. Actions the controller reports are
 * collected with the clock time at which they came, so tests can check both what was sent and
 * when. A showing is named by card id and sequence number, as in "a#1", and that key is what the
 * countdown and closing queries take.
 */
#include "app/bildirim/pencere/bildirim_paneli_denetleyici.h"
#include "tests/bildirim/pencere/sahte_saat.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
namespace tst_bildirim_paneli_denetleyici {

using test::SahteSaat;

namespace {

ZelpaBildirim kart(const QString &id, qint64 sira, bool kalici = false, int sureMs = 8000) {
    ZelpaBildirim b;
    b.id = id;
    b.kaynak = QStringLiteral("takvim");
    b.baslik = QStringLiteral("Toplantı ") + id;
    b.kalici = kalici;
    b.sure = std::chrono::milliseconds(sureMs);
    b.sira = sira;
    return b;
}

// Goes through text, as a real payload would, so the tests also run the controller's parsing;
// fazla is the number of hidden cards, which are not in the list.
QString yuk(const QList<ZelpaBildirim> &kartlar, int fazla = 0) {
    Json liste = Json::array();
    for (const ZelpaBildirim &k : kartlar)
        liste.push_back(k.json());
    return QString::fromStdString(Json{{"kartlar", liste}, {"fazla", fazla}}.dump());
}

struct Gonderilen {
    qint64 an; // ms on the test clock
    QString id;
    QString eylem;
    Json veri;
};

// The controller on a clock the test moves, with every action it reports.
struct Duzenek {
    // The controller owns the clock; this plain pointer stays usable as long as d lives. It is
    // declared before d because d's initialiser reads it.
    SahteSaat *saat = new SahteSaat;
    BildirimPaneliDenetleyici d{std::unique_ptr<PanelSaati>(saat)};
    QList<Gonderilen> gonderilenler;

    Duzenek() {
        QObject::connect(&d, &BildirimPaneliDenetleyici::eylemHazir, &d,
                         [this](const QString &id, const QString &eylem, const Json &veri) {
                             // The fake clock sets itself to a timer's due time before running it,
                             // so the stored time is the moment of the report, not the end of the
                             // step.
                             gonderilenler.append({saat->gecen(), id, eylem, veri});
                         });
    }
    // Moves the clock on in small steps, so the test sees the first report as it would come.
    void ilerle(qint64 ms) {
        // The last step is cut to what is left, so 169 moves sixteen times 10 and once 9, never
        // past the asked time.
        for (qint64 i = 0; i < ms; i += 10)
            saat->ilerle(std::min<qint64>(10, ms - i));
    }
    // Time of the first report that a countdown ran out; empty when none came, so callers check it
    // before reading.
    std::optional<qint64> ilkZaman() const {
        for (const Gonderilen &g : gonderilenler) {
            if (g.eylem == QLatin1String("zaman"))
                return g.an;
        }
        return std::nullopt;
    }
};

} // namespace

class TstBildirimPaneliDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sureDolunca170msSonraZamanGider() {
        Duzenek d;
        d.d.durumAl(yuk({kart("a", 1)}));
        QVERIFY(d.d.zamanlayiciCalisiyor());
        d.ilerle(9000);
        QCOMPARE(d.gonderilenler.size(), 1);
        const Gonderilen &g = d.gonderilenler.first();
        QCOMPARE(g.id, QStringLiteral("a"));
        QCOMPARE(g.eylem, QStringLiteral("zaman"));
        QVERIFY(g.veri.empty());
        // 8000 ms of countdown plus 170 ms of leaving make 8170; the other 250 ms allow for the
        // tick that notices the end.
        QVERIFY2(g.an >= 8170 && g.an <= 8420, qPrintable(QString::number(g.an)));
    }

    void kaliciKartHicKapanmaz() {
        Duzenek d;
        d.d.durumAl(yuk({kart("a", 1, true)}));
        QVERIFY(!d.d.sayac(QStringLiteral("a#1")));
        d.ilerle(120000);
        QVERIFY(d.gonderilenler.isEmpty());
    }

    // The pointer comes in at giris ms of an 8 s countdown and leaves kalis ms later; the card
    // then starts to leave beklenen ms after the pointer left (within one tick).
    void fareSayaciDurdurur_data() {
        QTest::addColumn<int>("giris");
        QTest::addColumn<int>("kalis");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("5 s'de girer, 3 s kalır") << 5000 << 20000 << 3000;
        // 500 ms were left at 7500, but a card gets at least 2000 after the pointer leaves.
        QTest::newRow("7,5 s'de girer, en az 2 s") << 7500 << 20000 << 2000;
        QTest::newRow("kısa kalış da 2 s bırakır") << 7900 << 50 << 2000;
        QTest::newRow("1 s'de girer, 7 s kalır") << 1000 << 4000 << 7000;
    }
    void fareSayaciDurdurur() {
        QFETCH(int, giris);
        QFETCH(int, kalis);
        QFETCH(int, beklenen);
        Duzenek d;
        d.d.durumAl(yuk({kart("a", 1)}));
        d.ilerle(giris);
        d.d.fare(true);
        d.ilerle(kalis);
        QVERIFY(d.gonderilenler.isEmpty());
        d.d.fare(false);
        const qint64 cikis = d.saat->gecen();
        // The extra 2000 ms cover the tick and the 170 ms of leaving, so the expected report falls
        // inside the run.
        d.ilerle(beklenen + 2000);
        const auto zaman = d.ilkZaman();
        QVERIFY(zaman);
        // The action goes 170 ms after the leave starts; the leave starts at the first tick.
        const qint64 ayrilis = *zaman - BildirimPaneliDenetleyici::kAyrilmaMs - cikis;
        QVERIFY2(ayrilis >= beklenen && ayrilis <= beklenen + BildirimPaneliDenetleyici::kTikMs,
                 qPrintable(QString::number(ayrilis)));
    }

    void faredeykenGelenKartBekler() {
        Duzenek d;
        d.d.fare(true);
        d.d.durumAl(yuk({kart("a", 1)}));
        d.ilerle(30000);
        QVERIFY(d.gonderilenler.isEmpty());
        d.d.fare(false);
        d.ilerle(8500);
        QVERIFY(d.ilkZaman());
        // The whole 8000 must still be ahead when the pointer leaves; a countdown cut to the 2000
        // minimum would report near 32170.
        QVERIFY(*d.ilkZaman() >= 30000 + 8000);
    }

    // The same card again 5 s later: with the same sequence number it is the same showing and
    // keeps its countdown; with a new one it starts over.
    void ayniGosterimSayaciKorur_data() {
        QTest::addColumn<qint64>("yeniSira");
        QTest::addColumn<qint64>("enErken");
        QTest::addColumn<qint64>("enGec");
        QTest::newRow("aynı sıra") << qint64(1) << qint64(8170) << qint64(8420);
        // Restarted at 5000, so the earliest report is 5000 + 8000 + 170 = 13170.
        QTest::newRow("yeni sıra") << qint64(2) << qint64(13170) << qint64(13420);
    }
    void ayniGosterimSayaciKorur() {
        QFETCH(qint64, yeniSira);
        QFETCH(qint64, enErken);
        QFETCH(qint64, enGec);
        Duzenek d;
        d.d.durumAl(yuk({kart("a", 1)}));
        d.ilerle(5000);
        d.d.durumAl(yuk({kart("a", yeniSira)}));
        d.ilerle(10000);
        // The run ends at 15000, past both windows, so a second countdown left over from the first
        // state would show as an extra report.
        QCOMPARE(d.gonderilenler.size(), 1);
        QVERIFY2(d.gonderilenler.first().an >= enErken && d.gonderilenler.first().an <= enGec,
                 qPrintable(QString::number(d.gonderilenler.first().an)));
    }

    void ikiHizliTiklamaTekEylem() {
        Duzenek d;
        const ZelpaBildirim a = kart("a", 1);
        d.d.durumAl(yuk({a}));
        d.d.kapat(a, QStringLiteral("ac"));
        QVERIFY(d.d.kapaniyor(QStringLiteral("a#1")));
        d.ilerle(50);
        d.d.kapat(a, QStringLiteral("ac"));
        d.d.kapat(a, QStringLiteral("kapat"));
        // 50 + 119 brings the clock to 169, one short of the end: the delay counts from the first
        // click, and later clicks neither restart it nor replace its action.
        d.ilerle(169 - 50);
        QVERIFY(d.gonderilenler.isEmpty());
        d.ilerle(1);
        QCOMPARE(d.gonderilenler.size(), 1);
        QCOMPARE(d.gonderilenler.first().eylem, QStringLiteral("ac"));
        // Closing stops its countdown from sending "zaman" as well.
        d.ilerle(10000);
        QCOMPARE(d.gonderilenler.size(), 1);
    }

    void erteleVerisiyleGider() {
        Duzenek d;
        const ZelpaBildirim a = kart("a", 1);
        d.d.durumAl(yuk({a}));
        d.d.kapat(a, QStringLiteral("er"), Json{{"dk", 30}});
        d.ilerle(200);
        QCOMPARE(d.gonderilenler.size(), 1);
        QCOMPARE(d.gonderilenler.first().veri.dump(), std::string(R"({"dk":30})"));
    }

    void tumunuKapatTekEylem() {
        Duzenek d;
        d.d.durumAl(yuk({kart("a", 1), kart("b", 2), kart("c", 3)}, 2));
        // The cards leave as a group, with one action at 170 under an empty id instead of one per
        // card.
        d.d.tumunuKapat();
        d.d.tumunuKapat();
        for (const char *k : {"a#1", "b#2", "c#3"})
            QVERIFY(d.d.kapaniyor(QString::fromLatin1(k)));
        d.ilerle(169);
        QVERIFY(d.gonderilenler.isEmpty());
        d.ilerle(1);
        QCOMPARE(d.gonderilenler.size(), 1);
        QCOMPARE(d.gonderilenler.first().id, QString());
        QCOMPARE(d.gonderilenler.first().eylem, QStringLiteral("tumunu_kapat"));
        d.ilerle(20000);
        QCOMPARE(d.gonderilenler.size(), 1);
    }

    void hepsiHemenGider() {
        Duzenek d;
        d.d.durumAl(yuk({kart("a", 1)}, 4));
        d.d.hepsiniGoster();
        // Checked with the clock unmoved: the action goes out inside the call, with no leaving
        // delay, and the card stays.
        QCOMPARE(d.gonderilenler.size(), 1);
        QCOMPARE(d.gonderilenler.first().eylem, QStringLiteral("hepsi"));
        QCOMPARE(d.gonderilenler.first().id, QString());
        QVERIFY(!d.d.kapaniyor(QStringLiteral("a#1")));
    }

    void gidenGosterimIzleriSilinir() {
        Duzenek d;
        const ZelpaBildirim a = kart("a", 1);
        d.d.durumAl(yuk({a, kart("b", 2)}));
        d.d.kapat(a, QStringLiteral("kapat"));
        // The new state drops the card while it is still leaving; its countdown and closing mark
        // must go with it, while those of the remaining card are kept.
        d.d.durumAl(yuk({kart("b", 2)}));
        QVERIFY(!d.d.sayac(QStringLiteral("a#1")));
        QVERIFY(!d.d.kapaniyor(QStringLiteral("a#1")));
        QVERIFY(d.d.sayac(QStringLiteral("b#2")));
    }

    // Texts that do not read as a payload leave the panel empty and the timer stopped.
    void bozukDurumBosSayilir_data() {
        QTest::addColumn<QString>("metin");
        QTest::newRow("JSON değil") << QStringLiteral("{kartlar");
        QTest::newRow("liste") << QStringLiteral("[1,2]");
        QTest::newRow("kartlar liste değil") << QStringLiteral(R"({"kartlar":{"id":"a"},"fazla":3})");
        QTest::newRow("boş metin") << QString();
    }
    void bozukDurumBosSayilir() {
        QFETCH(QString, metin);
        Duzenek d;
        // A good state goes in first, so the test shows that a bad text clears cards and
        // countdowns instead of being ignored.
        d.d.durumAl(yuk({kart("a", 1)}));
        QVERIFY(d.d.zamanlayiciCalisiyor());
        d.d.durumAl(metin);
        QVERIFY(d.d.durum().kartlar.isEmpty());
        QVERIFY(!d.d.zamanlayiciCalisiyor());
        QVERIFY(!d.d.sayac(QStringLiteral("a#1")));
        d.ilerle(10000);
        QVERIFY(d.gonderilenler.isEmpty());
    }

    void boyutYalnizcaDegisinceGider() {
        Duzenek d;
        QSignalSpy boyutlar(&d.d, &BildirimPaneliDenetleyici::boyutHazir);
        d.d.durumAl(yuk({kart("a", 1)}));
        d.d.boyut(QSizeF(372, 120));
        d.d.boyut(QSizeF(372, 120));
        d.d.durumAl(yuk({}));
        // With no card the height is 0 whatever the content measured.
        d.d.boyut(QSizeF(372, 33));
        // 33 was already taken as 0 for the empty panel, so this is the same size again; four
        // measurements end in two signals.
        d.d.boyut(QSizeF(372, 0));
        QCOMPARE(boyutlar.size(), 2);
        QCOMPARE(boyutlar.at(0).at(1).toDouble(), 120.0);
        QCOMPARE(boyutlar.at(1).at(0).toDouble(), 372.0);
        QCOMPARE(boyutlar.at(1).at(1).toDouble(), 0.0);
    }

    void goreliZamanOtuzSaniyedeTazelenir() {
        Duzenek d;
        d.d.durumAl(yuk({kart("a", 1, true)}));
        const QDateTime ilk = d.d.simdi();
        QSignalSpy degisti(&d.d, &BildirimPaneliDenetleyici::degisti);
        d.ilerle(29900);
        QCOMPARE(d.d.simdi(), ilk);
        d.ilerle(200);
        // simdi() is a held value that jumps by 30000, though the clock itself stands at 30100 by
        // now.
        QCOMPARE(ilk.msecsTo(d.d.simdi()), 30000);
        QCOMPARE(degisti.size(), 1);
    }
};

} // namespace tst_bildirim_paneli_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_bildirim_paneli_denetleyici::TstBildirimPaneliDenetleyici)
#include "tst_bildirim_paneli_denetleyici.moc"
