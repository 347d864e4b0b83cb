/*
 * Builds calendar list widgets in memory and checks their row order, times, heights, click results
 * and empty state, then the holiday badge and the day list dialog. Events come from small JSON
 * records set on one fixed Monday, are spread over the week by takvimGunlereDagit and reach the
 * view in a single TkListeGirdisi. Clicks are sent as plain release events, whose results can be
 * read on the next line. The day list is a coroutine that bekle() waits for, so the user's action
 * has to be queued before that wait begins.
 */
#include "app/ekranlar/takvim/takvim_liste_gorunumu.h"

#include "app/ekranlar/takvim/ortak/tk_cizim.h"
#include "app/ekranlar/takvim/ortak/tk_parcalar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "tests/destek/bekle.h"

#include <nlohmann/json.hpp>

#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

#include <ctime>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_liste_gorunumu {

namespace {

// 10 June 2024 is a Monday. The week in hafta() counts from it, and the holiday written as
// 2024-06-12 is its Wednesday, so the two must move together.
const QDate kPazartesi(2024, 6, 10);

// The end date is written only along with an end time, and sonGun is ignored without one. An event
// past midnight has to name its last day: 22:00 to 02:00 with sonGun on Tuesday gives start_date
// 2024-06-10 and end_date 2024-06-11; without sonGun it would end before it starts.
TkEtkinlik olay(const QString &baslik, const QString &bas, const QString &son = {}, const QDate &sonGun = {},
                bool tumGun = false) {
    Json j{{"title", baslik.toStdString()}, {"start_date", kPazartesi.toString(Qt::ISODate).toStdString()}};
    if (!bas.isEmpty())
        j["start_time"] = bas.toStdString();
    j["all_day"] = tumGun;
    if (!son.isEmpty()) {
        j["end_time"] = son.toStdString();
        j["end_date"] = (sonGun.isValid() ? sonGun : kPazartesi).toString(Qt::ISODate).toStdString();
    }
    return TkEtkinlik(std::move(j));
}

QList<QDate> hafta() {
    QList<QDate> g;
    for (int i = 0; i < 7; ++i)
        g << kPazartesi.addDays(i);
    return g;
}

// Sends a release with no press before it. sendEvent delivers it before returning and does not
// take ownership, so the event can live on the stack and callers can check the result at once.
void birak(QWidget *w, const QPointF &n) {
    QMouseEvent e(QEvent::MouseButtonRelease, n, w->mapToGlobal(n), Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstTakvimListeGorunumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The zone is fixed so that local times do not depend on the machine; tzset() makes the C
        // library read the changed variable.
        qputenv("TZ", "Europe/Istanbul");
        tzset();
    }

    // The days that have events, their rows in the day's order and each row's time on that day.
    void gunlerVeSatirlar() {
        // The events are deliberately out of order, so the expected rows prove that sorting took
        // place. The view hands its rows back as pointers, and the shared list stays alive through
        // the whole test and also goes into the input as sahip.
        auto liste = std::make_shared<QList<TkEtkinlik>>(QList<TkEtkinlik>{
            olay(QStringLiteral("14:00"), QStringLiteral("14:00"), QStringLiteral("15:00")),
            olay(QStringLiteral("gece"), QStringLiteral("22:00"), QStringLiteral("02:00"),
                 kPazartesi.addDays(1)),
            olay(QStringLiteral("09:00"), QStringLiteral("09:00")),
            olay(QStringLiteral("tüm"), {}, {}, {}, true),
        });
        TakvimListeGorunumu g;
        QStringList acilan;
        TkListeGirdisi girdi{
            .gunler = hafta(),
            .etkinlikler = takvimGunlereDagit(*liste, hafta()),
            .tatiller = takvimTatilleriDagit({TkTatil(Json{{"date", "2024-06-12"}, {"title", "T"}})}),
            .bugun = kPazartesi,
            .sahip = liste,
            .etkinlikEylemi = [&](const TkEtkinlik &e) {
                acilan << e.baslik();
            }};
        g.girdiAyarla(girdi);
        g.resize(900, 400);
        g.show();
        // Wednesday has a holiday but no event: not listed.
        QCOMPARE(g.gunler().size(), 2);
        QStringList pazartesi;
        for (const TkEtkinlik *e : g.gunler().at(0).satirlar)
            pazartesi << e->baslik() + u'=' + tkListeSaati(*e, kPazartesi);
        // All-day events lead, the rest follow by start time. Without an end only the start is
        // shown, and the night event is cut at 24:00 here and goes on from 00:00 on Tuesday.
        QCOMPARE(pazartesi,
                 (QStringList{QStringLiteral("tüm=Tüm gün"), QStringLiteral("09:00=09:00"),
                              QStringLiteral("14:00=14:00 – 15:00"), QStringLiteral("gece=22:00 – 24:00")}));
        QCOMPARE(g.gunler().at(1).gun, kPazartesi.addDays(1));
        QCOMPARE(tkListeSaati(*g.gunler().at(1).satirlar.first(), kPazartesi.addDays(1)),
                 QStringLiteral("00:00 – 02:00"));
        // Two day headings and five rows: four on Monday and one on Tuesday, as the night event is
        // drawn on both days.
        QCOMPARE(g.boya()->height(),
                 2 * TakvimListeGorunumu::kBaslikYuksekligi + 5 * TakvimListeGorunumu::kSatirYuksekligi + 2);
        // Day 1, row 0 is Tuesday's part of the night event; a click there opens the same event as
        // its Monday row would.
        birak(g.boya(), g.satirAlani(1, 0).center());
        QCOMPARE(acilan, QStringList{QStringLiteral("gece")});
        QVERIFY(!g.findChild<DpxBos *>()->isVisible());

        // A week with a holiday and no event shows the empty state.
        g.girdiAyarla({.gunler = hafta(),
                       .etkinlikler = takvimGunlereDagit(QList<TkEtkinlik>{}, hafta()),
                       .tatiller = girdi.tatiller});
        QVERIFY(g.bos());
        // isVisible() needs shown parents as well, so this relies on the g.show() above.
        QVERIFY(g.findChild<DpxBos *>()->isVisible());
    }

    // The badge: the first title with "+N", every holiday with its type in the tooltip text.
    void tatilRozeti() {
        const QList<TkTatil> uc{
            TkTatil(Json{{"title", " Cumhuriyet Bayramı "}}),
            TkTatil(Json{{"title", "Arife"}, {"type", "religious"}}),
            TkTatil(Json{{"title", "Şirket günü"}, {"type", "firma"}, {"color", "yanlış"}})};
        TakvimTatilRozeti r(uc, {});
        // The title is trimmed, and "+2" counts the holidays after the first; a single holiday
        // gets no suffix.
        QCOMPARE(r.metin(), QStringLiteral("Cumhuriyet Bayramı +2"));
        // A missing type reads as "Resmî Tatil", a known one gets its Turkish name, and an unknown
        // one such as "firma" is shown as it came.
        QCOMPARE(tkTatilRozetiIpucu(uc),
                 QStringLiteral("Cumhuriyet Bayramı (Resmî Tatil)\nArife (Dini Bayram)\n"
                                "Şirket günü (firma)"));
        // A colour that cannot be read falls back to this red instead of failing.
        QCOMPARE(uc.at(2).renk(), QRgb(0xFFEF4444));
        QCOMPARE(TakvimTatilRozeti(uc.mid(0, 1), {}).metin(), QStringLiteral("Cumhuriyet Bayramı"));
        QVERIFY(TakvimTatilRozeti({}, {}).isHidden());
    }

    // The day list: a chip closes it with that event, "Gün görünümünde aç" with the day view.
    void gunListesi_data() {
        QTest::addColumn<bool>("cip");
        QTest::newRow("çip") << true;
        QTest::newRow("gün görünümü") << false;
    }
    void gunListesi() {
        QFETCH(bool, cip);
        QWidget pencere;
        pencere.resize(900, 700);
        pencere.show();
        const QList<TkEtkinlik> olaylar{olay(QStringLiteral("a"), QStringLiteral("09:00")),
                                        olay(QStringLiteral("b"), QStringLiteral("10:00"))};
        // Has to be queued before bekle() starts: the dialog opens and closes within that wait,
        // and nothing after it runs until the dialog has given its result.
        QTimer::singleShot(0, &pencere, [&] {
            QWidget *kutu = DpxDiyalogKatmani::enUstteki(&pencere)->kutu();
            if (cip) {
                // The second chip is clicked, so that a dialog that just returned its first event
                // would fail the "b" check below.
                TakvimEtkinlikCipi *ikinci = kutu->findChildren<TakvimEtkinlikCipi *>().at(1);
                birak(ikinci, QPointF(ikinci->rect().center()));
                return;
            }
            for (DpxDugme *d : kutu->findChildren<DpxDugme *>())
                if (d->etiket() == u"Gün görünümünde aç")
                    d->click();
        });
        const TkGunListesiSonucu s =
            bekle(takvimGunListesiPenceresi(&pencere, olaylar, kPazartesi, {}, {}), 5000);
        // The result holds one of two answers: a chip fills etkinlik and leaves gunGorunumu false,
        // the button does the reverse.
        QCOMPARE(s.gunGorunumu, !cip);
        QCOMPARE(s.etkinlik.has_value(), cip);
        if (cip)
            QCOMPARE(s.etkinlik->baslik(), QStringLiteral("b"));
    }
};

} // namespace tst_takvim_liste_gorunumu

#include "tests/destek/test_kaydi.h"
// The class with Q_OBJECT is declared in a .cpp, so its generated .moc has to be included after
// it, or the meta object is missing at link time.
QTEST_MAIN(tst_takvim_liste_gorunumu::TstTakvimListeGorunumu)
#include "tst_takvim_liste_gorunumu.moc"
