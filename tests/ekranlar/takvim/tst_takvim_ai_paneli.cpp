#include "app/ekranlar/ortak/bekleyen_yazmalar.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/takvim/asistan/takvim_ai_paneli.h"
#include "app/ekranlar/takvim/asistan/tk_ai_parcalari.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/kit/toast_yeri.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_ai_paneli {

namespace {

// Base address of the scripted client; the scripted answers are looked up by full path, so the
// constants below repeat this prefix.
const QString kApi = QStringLiteral("/api/mobile");
const QString kOneriler = QStringLiteral("/api/mobile/calendar/ai/suggestions");
const QString kGecmis = QStringLiteral("/api/mobile/calendar/ai/history");
const QString kUret = QStringLiteral("/api/mobile/calendar/ai/generate");
const QString kUygula = QStringLiteral("/api/mobile/calendar/ai/apply");
const QString kYoksay = QStringLiteral("/api/mobile/calendar/ai/dismiss");

// The smallest suggestion the tests need. The payload is an empty object unless given, and callers
// add further keys, such as is_dismissed, to the returned JSON.
Json oneri(qint64 id, const char *tur, const char *baslik, Json yuk = Json::object()) {
    return Json{{"id", id},
                {"suggestion_type", tur},
                {"title", baslik},
                {"priority", "normal"},
                {"action_payload", std::move(yuk)}};
}

// What the panel opened, in order, and what the recorded boxes answer.
struct Kayit {
    // Each entry reads kind, colon, title, bar, detail, as in "onay:Öneri uygulansın mı?|Kira".
    // Tests compare the whole list, so an unexpected box fails them too.
    QStringList olaylar;
    bool onay = true;
    // The day the date window gives back; no value stands for a cancelled window.
    std::optional<QDate> tarih;
    bool formKaydedildi = false;
};

// These helpers return finished tasks, so a recorded box answers without an event loop turn or a
// user. The value is taken by copy, which puts it in the coroutine's own frame.
QCoro::Task<bool> hazir(bool v) {
    co_return v;
}
QCoro::Task<> bos() {
    co_return;
}
QCoro::Task<std::optional<QDate>> hazirTarih(std::optional<QDate> g) {
    co_return g;
}

// The lambdas keep the bare pointer, so the record has to outlive the panel that calls them.
TakvimAiPencereleri kaydeden(Kayit *k) {
    TakvimAiPencereleri p;
    // The confirmation's text comes from its settings and carries the suggestion's title; the
    // answer is read from the record when the box opens, so a test can still change it after the
    // panel is built.
    p.onay = [k](QWidget *, QString baslik, QString, DpxOnayAyari ayar) {
        k->olaylar << QStringLiteral("onay:") + baslik + QLatin1Char('|') + ayar.metin;
        return hazir(k->onay);
    };
    p.hata = [k](QWidget *, QString baslik, QString detay) {
        k->olaylar << QStringLiteral("hata:") + baslik + QLatin1Char('|') + detay;
        return bos();
    };
    p.bildirim = [k](QWidget *, QString baslik, QString alt, bool) {
        k->olaylar << QStringLiteral("bildirim:") + baslik + QLatin1Char('|') + alt;
    };
    // Logs the name, the current end and the earliest day allowed, the last in ISO form so that
    // rows can be written as plain strings.
    p.yeniTarih = [k](QWidget *, QString ad, QString mevcut, QDate enErken) {
        k->olaylar << QStringLiteral("tarih:") + ad + QLatin1Char('|') + mevcut + QLatin1Char('|') +
                          enErken.toString(Qt::ISODate);
        return hazirTarih(k->tarih);
    };
    // Only the number of events is logged, which is enough to see whether unreadable entries were
    // dropped.
    p.cakismalar = [k](QWidget *, QList<TkEtkinlik> l) {
        k->olaylar << QStringLiteral("cakisma:") + QString::number(l.size());
        return bos();
    };
    p.etkinlikFormu = [k](QWidget *, Json form) {
        k->olaylar << QStringLiteral("form:") + QString::fromStdString(form.value("title", std::string()));
        return hazir(k->formKaydedildi);
    };
    // A fixed today: the earliest day offered for an overdue task depends on it.
    p.bugun = [] {
        return QDate(2026, 3, 10);
    };
    return p;
}

// A session of the stand-in (for the user and the rights) whose calendar client talks to the
// scripted server.
struct Ortam {
    Kayit kayit; // first: the panel's coroutines write here while it goes
    DemoOturumu demo{DemoOturumu::ogleAyarlari()};
    BetikliSunucu sunucu;
    std::unique_ptr<AuthOrtami> betik;
    // The window owns the panel as its child. Declared after the server and the session, it is
    // destroyed before them, and the panel with it.
    std::unique_ptr<QWidget> pencere;
    // Does not own the panel; it turns null when the window deletes it.
    QPointer<TakvimAiPaneli> panel;

    // False means the demo session could not be set up, and the tests stop there. With betikli
    // false the session keeps its own calendar client and the scripted server is not used.
    bool kur(qint64 kullanici = 1, bool betikli = true) {
        if (!demo.kur(kullanici))
            return false;
        if (betikli) {
            betik = std::make_unique<AuthOrtami>(sunucu.url(kApi));
            // The client has to be replaced before the panel is built. It shares the session's
            // record of refused rights, so a refusal is known to both.
            demo.oturum->koy(std::make_unique<TakvimIstemci>(*betik->client, &demo.oturum->al<YetkiReddi>()));
        }
        return true;
    }
    // Call after kur and after scripting the first answers, as the panel reads its suggestions
    // without being asked.
    void ac() {
        pencere = std::make_unique<QWidget>();
        pencere->resize(360, 700);
        panel = new TakvimAiPaneli(*demo.oturum, {}, 440, kaydeden(&kayit), pencere.get());
        panel->resize(340, 680);
        pencere->show();
    }
    int okumalar() const { return sunucu.istekSayisi("GET", kOneriler); }
    // Hidden cards are passed over, so one that is still a child of the panel but no longer shown
    // does not count. Null means no such card, which the tests poll for.
    TkAiOneriKarti *kart(qint64 id) const {
        for (auto *k : panel->findChildren<TkAiOneriKarti *>())
            if (k->isVisible() && k->oneri().id() == id)
                return k;
        return nullptr;
    }
    // Null when either the card or the named child is missing, so it can be polled while the panel
    // redraws.
    QWidget *kartDugmesi(qint64 id, const char *ad) const {
        TkAiOneriKarti *k = kart(id);
        return k ? k->findChild<QWidget *>(QLatin1String(ad)) : nullptr;
    }
    // Text of the visible empty state, or an empty string when cards are shown instead.
    QString durumMetni() const {
        for (auto *d : panel->findChildren<TkAiBosDurum *>())
            if (d->isVisible())
                return d->metin();
        return {};
    }
    // The session's calendar refresh counter. Tests compare it with an earlier value, as only the
    // difference tells whether the calendar was asked to reload.
    int yenileme() { return takvimYenileProvider(*demo.oturum).deger(); }
};

} // namespace

// Each test builds its own Ortam, so request counts and the log start afresh every time.
class TstTakvimAiPaneli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each answer of an apply: what the panel opens, the toast, and what it reads again (the
    // suggestions once, the calendar once when it changed).
    void sonuc_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<Json>("veri");
        QTest::addColumn<QStringList>("olaylar");
        QTest::addColumn<int>("takvimYenileme");
        QTest::newRow("hatırlatıcı")
            << "payment_due" << Json{{"action", "reminder_added"}}
            << QStringList{"onay:Öneri uygulansın mı?|Kira",
                           "bildirim:Hatırlatıcı eklendi|Ödeme için panel hatırlatıcısı "
                           "oluşturuldu."}
            << 1;
        // The date in the answer is turned round for the toast: 2025-07-14 becomes 14.07.2025.
        QTest::newRow("odak tarihli")
            << "focus_time" << Json{{"action", "event_created"}, {"date", "2025-07-14"}}
            << QStringList{"onay:Öneri uygulansın mı?|Kira",
                           "bildirim:Odak zamanı eklendi|14.07.2025 tarihine eklendi."}
            << 1;
        // Without a date the toast falls back to a general sentence; the calendar is refreshed all
        // the same, since an event was made.
        QTest::newRow("odak tarihsiz")
            << "free_time" << Json{{"action", "event_created"}}
            << QStringList{"onay:Öneri uygulansın mı?|Kira",
                           "bildirim:Odak zamanı eklendi|Etkinlik takviminize eklendi."}
            << 1;
        // The recorded form answers "not saved", so there is no toast and the calendar stays as it
        // is.
        QTest::newRow("form, kaydedilmeden")
            << "holiday_prepare"
            << Json{{"action", "open_event_form"}, {"form", {{"title", "Bayram hazırlığı"}}}}
            << QStringList{"onay:Öneri uygulansın mı?|Kira", "form:Bayram hazırlığı"} << 0;
        // The bare 5 among the events is not an object and is skipped, so one event of the two
        // entries reaches the window.
        QTest::newRow("çakışmalar") << "conflict"
                                    << Json{{"action", "show_conflicts"},
                                            {"events", Json::array({Json{{"id", 4}, {"title", "A"}}, 5})}}
                                    << QStringList{"onay:Öneri uygulansın mı?|Kira", "cakisma:1"} << 0;
        // Nothing follows the bar: this toast has a title and no second line. Marking alone leaves
        // the calendar unchanged.
        QTest::newRow("işaretlendi") << "busy_day" << Json{{"action", "marked_applied"}}
                                     << QStringList{"onay:Öneri uygulansın mı?|Kira",
                                                    "bildirim:Öneri uygulandı|"}
                                     << 0;
    }
    void sonuc() {
        QFETCH(QString, tur);
        QFETCH(Json, veri);
        QFETCH(QStringList, olaylar);
        QFETCH(int, takvimYenileme);
        Ortam o;
        QVERIFY(o.kur());
        // The list keeps returning the same suggestion, so the reload after the apply gets an
        // answer too.
        o.sunucu.zarfYanitla(
            "GET", kOneriler, 200, true, {},
            Json{{"suggestions", Json::array({oneri(7, tur.toUtf8().constData(), "Kira")})}});
        o.sunucu.zarfYanitla("POST", kUygula, 200, true, {}, veri);
        o.ac();
        QTRY_VERIFY(o.kartDugmesi(7, "aiUygula"));
        // Both counts are taken once the card is there, which keeps the opening read out of the
        // differences below.
        const int okuma = o.okumalar();
        const int yenileme = o.yenileme();
        QVERIFY(tiklandi(o.kartDugmesi(7, "aiUygula")));
        QTRY_COMPARE(o.kayit.olaylar, olaylar);
        QTRY_COMPARE(o.okumalar(), okuma + 1);
        // The check above passes at the first extra read; this pause gives a surplus one time to
        // arrive before the count is taken again.
        QTest::qWait(150);
        QCOMPARE(o.okumalar(), okuma + 1); // once, not twice
        QCOMPARE(o.yenileme(), yenileme + takvimYenileme);
        const AlinanIstek istek = o.sunucu.istekler("POST", kUygula).value(0);
        // The body is the id and nothing more; the operation's own id travels in a header.
        QCOMPARE(istek.json(), Json({{"id", 7}}));
        QVERIFY(!istek.baslik("X-Istek-Kimligi").isEmpty());
    }

    // A card's "Uygula" and "Yoksay" are buttons to what keeps clear of the window's buttons (the
    // toasts, the notification cards over the calendar's side column).
    void altDugmelerTiklanirAlan() {
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {},
                             Json{{"suggestions", Json::array({oneri(7, "busy_day", "Kira")})}});
        o.ac();
        QTRY_VERIFY(o.kartDugmesi(7, "aiUygula"));
        // The areas are in window coordinates, so each button's corner is mapped to the window
        // first. The match is on the exact rectangle, not on an overlap.
        const QList<QRect> alanlar = toastTiklanirAlanlar(o.pencere.get(), o.pencere.get());
        for (const char *ad : {"aiUygula", "aiYoksay"}) {
            QWidget *d = o.kartDugmesi(7, ad);
            QVERIFY(d);
            QVERIFY2(alanlar.contains(QRect(d->mapTo(o.pencere.get(), QPoint()), d->size())), ad);
        }
    }

    // A dismissal while it is on its way marks its card and a second one sends nothing; taken,
    // the card goes and, another being left, nothing is read again; refused, the box says so and
    // the suggestions are read again with the card kept.
    void yoksayma_data() {
        QTest::addColumn<int>("durum");
        QTest::newRow("yoksayıldı") << 200;
        QTest::newRow("bulunamadı") << 404;
    }
    void yoksayma() {
        QFETCH(int, durum);
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {},
                             Json{{"suggestions", Json::array({oneri(7, "busy_day", "Kira"),
                                                               oneri(8, "free_time", "Boş saat")})}});
        const bool alindi = durum == 200;
        // The 150 ms delay keeps the first dismissal open long enough to see its mark and to try a
        // second one.
        o.sunucu.yanitla("POST", kYoksay,
                         Yanit::zarf(durum, alindi, alindi ? QString() : QStringLiteral("Öneri bulunamadı."),
                                     Json::object())
                             .gecikmeli(150));
        o.ac();
        QTRY_VERIFY(o.kart(7));
        const int okuma = o.okumalar();
        // A copy, because the card it comes from may be gone by the time it is used again.
        const TkAiOneri ilk = o.kart(7)->oneri();
        o.panel->yoksay(ilk);
        QVERIFY(o.panel->isleniyor(7));
        o.panel->yoksay(ilk);
        QTRY_VERIFY(!o.panel->isleniyor(7));
        // Counted only after the mark has cleared, when a second request would have been sent as
        // well.
        QCOMPARE(o.sunucu.istekSayisi("POST", kYoksay), 1);
        QCOMPARE(o.sunucu.istekler("POST", kYoksay).value(0).json(), Json({{"id", 7}}));
        if (alindi) {
            QTRY_VERIFY(!o.kart(7));
            QVERIFY(o.kart(8));
            // Time for an unwanted reload to show itself; card 8 is still there, so none is due.
            QTest::qWait(150);
            QCOMPARE(o.okumalar(), okuma);
            QVERIFY(o.kayit.olaylar.isEmpty());
        } else {
            QTRY_COMPARE(o.kayit.olaylar.size(), 1);
            // Only the title is fixed here; the detail after the bar is left open.
            QVERIFY2(o.kayit.olaylar.first().startsWith(QStringLiteral("hata:Öneri yoksayılamadı|")),
                     qPrintable(o.kayit.olaylar.first()));
            QTRY_COMPARE(o.okumalar(), okuma + 1);
            QTRY_VERIFY(o.kart(7));
        }
    }

    // A redraw keeps the card under the pointer where it stood: the same cards read again, one gone
    // above or below it, a new one at the top; the card itself gone (read again without it, or
    // dismissed), the one after it takes its place and those above stay.
    void kartYerinde_data() {
        // The action taken, the ids the server lists afterwards, and the card that must then stand
        // where card 4 stood.
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<QList<qint64>>("sonra");
        QTest::addColumn<qint64>("bakilan");
        QTest::newRow("aynı kartlar") << "oku" << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8} << qint64(4);
        QTest::newRow("üstteki gitti") << "oku" << QList<qint64>{1, 3, 4, 5, 6, 7, 8} << qint64(4);
        QTest::newRow("alttaki gitti") << "oku" << QList<qint64>{1, 2, 3, 4, 6, 7, 8} << qint64(4);
        // Card 9 pushes everything below it down, so the scroll position has to grow by the same
        // amount for card 4 to stay put.
        QTest::newRow("yeni kart") << "oku" << QList<qint64>{9, 1, 2, 3, 4, 5, 6, 7, 8} << qint64(4);
        // Card 4 is gone, so card 5 has to move up into exactly its place.
        QTest::newRow("kendisi gitti") << "oku" << QList<qint64>{1, 2, 3, 5, 6, 7, 8} << qint64(5);
        // The id list plays no part in this row: with seven cards left, a dismissal reads nothing
        // again.
        QTest::newRow("yoksayıldı") << "yoksay" << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8} << qint64(5);
        // The server took the apply and lost its answer: the list drops the suggestion, whose card
        // stays, marked, where it was.
        QTest::newRow("uygulama belirsiz") << "uygula" << QList<qint64>{1, 2, 3, 5, 6, 7, 8} << qint64(4);
    }
    void kartYerinde() {
        QFETCH(QString, eylem);
        QFETCH(QList<qint64>, sonra);
        QFETCH(qint64, bakilan);
        // The long description makes the cards tall enough for eight of them to overflow the
        // panel; without scrolling there would be no position to keep.
        const auto liste = [](const QList<qint64> &idler) {
            Json l = Json::array();
            for (qint64 id : idler) {
                Json o = oneri(id, "busy_day", "Yoğun gün");
                o["description"] =
                    "Bu gün dört toplantı üst üste geliyor; birini başka bir güne almayı düşünün.";
                l.push_back(std::move(o));
            }
            return Json{{"suggestions", l}};
        };
        Ortam o;
        QVERIFY(o.kur());
        o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {}, liste({1, 2, 3, 4, 5, 6, 7, 8}));
        o.sunucu.zarfYanitla("POST", kYoksay, 200, true, {}, Json::object());
        // The apply gets no answer at all, which is what makes its outcome uncertain.
        o.sunucu.yanitla("POST", kUygula, Yanit::dusur());
        o.ac();
        QTRY_VERIFY(o.kart(8));
        auto *govde = o.panel->findChild<QAbstractScrollArea *>(QStringLiteral("aiGovde"));
        QVERIFY(govde);
        // Lets the layout settle, as the positions are measured from here on.
        QTest::qWait(50);
        // Top of a card within the visible area, so scrolling changes it. A missing card gives a
        // value no real position can equal.
        const auto y = [&](qint64 id) {
            TkAiOneriKarti *k = o.kart(id);
            return k ? k->mapTo(govde->viewport(), QPoint(0, 0)).y() : -100000;
        };
        // The fourth card's top a little below the view's top, the pointer on it.
        govde->verticalScrollBar()->setValue(govde->verticalScrollBar()->value() + y(4) - 30);
        QVERIFY(govde->verticalScrollBar()->value() > 0);
        const int once = y(4);
        // With the bar at 0 and card 4 at 430, the bar moves to 400 and the card to 30. If the
        // content were too short to scroll that far, the test would stop here.
        QCOMPARE(once, 30);
        // Card 3 is above the pointer and must not move either, in any of the rows.
        const int ustteki = y(3);
        // The pointer is placed after scrolling, so that it lies on card 4 when the redraw picks
        // the card to hold.
        QCursor::setPos(o.kart(4)->mapToGlobal(QPoint(20, 20)));
        const int okuma = o.okumalar();
        if (eylem == u"yoksay") {
            o.panel->yoksay(o.kart(4)->oneri());
            QTRY_VERIFY(!o.kart(4));
        } else if (eylem == u"uygula") {
            // The new list is scripted before the apply, since the reload follows the lost answer
            // without a further call.
            o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {}, liste(sonra));
            o.panel->uygula(o.kart(4)->oneri());
            QTRY_VERIFY(o.panel->belirsiz(4));
            QTRY_COMPARE(o.okumalar(), okuma + 1);
            // The card is looked up again because the redraw may have replaced its widget.
            QTRY_VERIFY(o.kart(4) && o.kart(4)->findChild<QWidget *>(QStringLiteral("aiBelirsiz")));
            // Seven suggestions from the server and the uncertain one kept beside them make eight.
            QCOMPARE(o.panel->gosterilenler().size(), sonra.size() + 1);
        } else {
            o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {}, liste(sonra));
            o.panel->yukle();
            // The read being counted does not mean its cards are drawn, and with the same cards
            // the size alone already matches before the read. The three waits together cover every
            // row.
            QTRY_COMPARE(o.okumalar(), okuma + 1);
            QTRY_COMPARE(bool(o.kart(sonra.first())), true);
            QTRY_COMPARE(o.panel->gosterilenler().size(), sonra.size());
        }
        QTest::qWait(50);
        QCOMPARE(y(bakilan), once);
        QCOMPARE(y(3), ustteki);
    }

    // An overdue task asks no confirmation: the server asks for a date, the window opens with
    // today (or the task's later start) as the earliest day, and the chosen day goes in a second
    // apply; cancelled, nothing more is sent.
    void gecikenGorev_data() {
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<bool>("secildi");
        QTest::addColumn<QString>("enErken");
        // The task began on 5 January, before the fixed today, so today, 10 March, is the earliest
        // day.
        QTest::newRow("bugün") << "2026-01-05 09:00:00" << true << "2026-03-10";
        // A start on 2 April lies after today and becomes the limit itself.
        QTest::newRow("sonraki başlangıç") << "2026-04-02 09:00:00" << true << "2026-04-02";
        QTest::newRow("vazgeçildi") << "2026-01-05 09:00:00" << false << "2026-03-10";
    }
    void gecikenGorev() {
        QFETCH(QString, baslangic);
        QFETCH(bool, secildi);
        QFETCH(QString, enErken);
        Ortam o;
        QVERIFY(o.kur());
        // The day chosen, 20 April, is allowed by both limits.
        o.kayit.tarih = secildi ? std::optional<QDate>(QDate(2026, 4, 20)) : std::nullopt;
        o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {},
                             Json{{"suggestions", Json::array({oneri(9, "overdue_task", "Rapor gecikti")})}});
        // The end carries a time, but the window is given the day alone, as the expected log entry
        // shows.
        const Json etkinlik{{"id", 31},
                            {"title", "Rapor"},
                            {"start_date", baslangic.toStdString()},
                            {"end_date", "2026-01-10 18:00:00"}};
        // The answers are given in turn: the first apply is told to ask for a date, the second,
        // which carries it, reports the new end.
        o.sunucu.yanitla(
            "POST", kUygula,
            QList<Yanit>{
                Yanit::zarf(200, true, {}, Json{{"action", "open_reschedule_modal"}, {"event", etkinlik}}),
                Yanit::zarf(200, true, {},
                            Json{{"action", "task_rescheduled"}, {"end_date", "2026-04-20"}})});
        o.ac();
        QTRY_VERIFY(o.kartDugmesi(9, "aiUygula"));
        const int yenileme = o.yenileme();
        QVERIFY(tiklandi(o.kartDugmesi(9, "aiUygula")));
        // The whole log is compared, so a confirmation box before the date window would fail the
        // test.
        const QString tarih = QStringLiteral("tarih:Rapor|2026-01-10|") + enErken;
        if (!secildi) {
            QTRY_COMPARE(o.kayit.olaylar, QStringList{tarih});
            // Leaves time for a second apply that should not come.
            QTest::qWait(100);
            QCOMPARE(o.sunucu.istekSayisi("POST", kUygula), 1);
            // Cancelling also has to release the card, or it would stay marked as busy.
            QVERIFY(!o.panel->isleniyor(9));
            QCOMPARE(o.yenileme(), yenileme);
            return;
        }
        QTRY_COMPARE(
            o.kayit.olaylar,
            (QStringList{tarih, QStringLiteral("bildirim:Tarih güncellendi|Yeni bitiş: 20.04.2026")}));
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", kUygula);
        QCOMPARE(istekler.size(), 2);
        // The second body adds the chosen day to the id, in ISO form.
        QCOMPARE(istekler[1].json(), Json({{"id", 9}, {"yeni_tarih", "2026-04-20"}}));
        // Two writes of two bodies: each its own id.
        QVERIFY(istekler[0].baslik("X-Istek-Kimligi") != istekler[1].baslik("X-Istek-Kimligi"));
        QCOMPARE(o.yenileme(), yenileme + 1);
    }

    // An apply whose answer was lost is shown as uncertain, never sent again by itself; the card
    // stays (marked) even when the reload no longer lists it, the pending file holds it, and a
    // second press sends the same body under the same id.
    void belirsizUygulama() {
        Ortam o;
        QVERIFY(o.kur());
        // The first read lists the suggestion and later reads do not, so the card can stay only
        // because the panel itself keeps it.
        o.sunucu.yanitla(
            "GET", kOneriler,
            QList<Yanit>{Yanit::zarf(200, true, {},
                                     Json{{"suggestions", Json::array({oneri(7, "focus_time", "Odak")})}}),
                         Yanit::zarf(200, true, {}, Json{{"suggestions", Json::array()}})});
        // The second answer carries the tekrar flag, and it is shown with the same toast as a
        // first success.
        o.sunucu.yanitla("POST", kUygula,
                         QList<Yanit>{Yanit::dusur(), Yanit::zarf(200, true, {},
                                                                  Json{{"action", "event_created"},
                                                                       {"date", "2026-03-11"},
                                                                       {"tekrar", true}})});
        o.ac();
        QTRY_VERIFY(o.kartDugmesi(7, "aiUygula"));
        QVERIFY(tiklandi(o.kartDugmesi(7, "aiUygula")));
        // Entry 0 is the confirmation, entry 1 the box about the uncertain outcome.
        QTRY_VERIFY(o.kayit.olaylar.size() >= 2);
        QVERIFY(o.kayit.olaylar[1].startsWith(QStringLiteral("hata:İşlem durumu belirsiz|")));
        QTRY_VERIFY(o.panel->belirsiz(7));
        QTest::qWait(150);
        QCOMPARE(o.sunucu.istekSayisi("POST", kUygula), 1); // never again by itself
        QTRY_VERIFY(o.kart(7) && o.kart(7)->findChild<QWidget *>(QStringLiteral("aiBelirsiz")));
        const QString id = o.panel->islemKimligi(7);
        QVERIFY(!id.isEmpty());
        const QString anahtar = QStringLiteral("ai:7");
        // A second handle on the pending file, opened by the test to see what the panel has stored
        // under "ai:" and the suggestion's id.
        BekleyenYazmalar dosya(QStringLiteral("takvim"), 1, 1);
        // A missing entry would give an empty id here, and the check above has made sure that the
        // panel's is not empty.
        QCOMPARE(dosya.al(anahtar).value_or(BekleyenYazma{}).kimlik, id);

        QTRY_VERIFY(o.kartDugmesi(7, "aiUygula"));
        QVERIFY(tiklandi(o.kartDugmesi(7, "aiUygula")));
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kUygula), 2);
        QTRY_VERIFY(o.kayit.olaylar.last().startsWith(QStringLiteral("bildirim:Odak zamanı eklendi")));
        const QList<AlinanIstek> istekler = o.sunucu.istekler("POST", kUygula);
        // The same id and the same body let the server recognise the second press as the first
        // operation; a new id would make it a separate write.
        QCOMPARE(istekler[0].baslik("X-Istek-Kimligi"), id.toUtf8());
        QCOMPARE(istekler[1].baslik("X-Istek-Kimligi"), id.toUtf8());
        QCOMPARE(istekler[1].json(), istekler[0].json());
        // Once the outcome is known, the stored entry goes, and with it the reason to keep the
        // card.
        QTRY_VERIFY(!dosya.al(anahtar));
        QTRY_VERIFY(!o.kart(7));
    }

    // An apply left open by an earlier visit (the pending file holds it) is read back once the
    // list has come: in the history as applied, it is settled without a send; still active, its
    // card is marked and a press sends it under the stored id.
    void oncekiZiyaret_data() {
        QTest::addColumn<bool>("uygulanmis");
        QTest::newRow("sunucuda kayıtlı") << true;
        QTest::newRow("uygulanmamış") << false;
    }
    void oncekiZiyaret() {
        QFETCH(bool, uygulanmis);
        Ortam o;
        QVERIFY(o.kur());
        // Chosen by the test, so finding it in the request header shows that the stored id was
        // used and not a fresh one.
        const QString id = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
        const Json kayitli = oneri(7, "focus_time", "Odak");
        BekleyenYazmalar dosya(QStringLiteral("takvim"), 1, 1);
        // Written before the panel opens, as an earlier visit would have left it. The suggestion
        // is stored along with the body.
        QVERIFY(dosya.koy(QStringLiteral("ai:7"), BekleyenYazma{.kimlik = id,
                                                                .govde = Json{{"id", 7}},
                                                                .zaman = QDateTime::currentDateTime(),
                                                                .ek = Json{{"oneri", kayitli}}}));
        // Not dismissed, which is how the history tells an applied suggestion from an ignored one.
        Json gecmis = kayitli;
        gecmis["is_dismissed"] = false;
        // The suggestion is listed in one place only: in the history when applied, among the
        // active ones when not.
        o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {},
                             Json{{"suggestions", uygulanmis ? Json::array() : Json::array({kayitli})}});
        o.sunucu.zarfYanitla("GET", kGecmis, 200, true, {},
                             Json{{"history", uygulanmis ? Json::array({gecmis}) : Json::array()}});
        o.sunucu.zarfYanitla("POST", kUygula, 200, true, {}, Json{{"action", "event_created"}});
        o.ac();
        if (uygulanmis) {
            QTRY_VERIFY(o.kayit.olaylar.contains(QStringLiteral(
                "bildirim:Önceki öneri uygulanmış|Sonucu belirsiz kalan uygulama sunucuda bulundu.")));
            QTRY_VERIFY(!dosya.al(QStringLiteral("ai:7")));
            QTRY_VERIFY(!o.kart(7));
            // The history alone settles it; sending again would be a needless second write.
            QCOMPARE(o.sunucu.istekSayisi("POST", kUygula), 0);
            return;
        }
        QTRY_VERIFY(o.kart(7) && o.kart(7)->findChild<QWidget *>(QStringLiteral("aiBelirsiz")));
        // Known to the panel before any press, so it was read from the file.
        QCOMPARE(o.panel->islemKimligi(7), id);
        QVERIFY(tiklandi(o.kartDugmesi(7, "aiUygula")));
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kUygula), 1);
        QCOMPARE(o.sunucu.istekler("POST", kUygula).value(0).baslik("X-Istek-Kimligi"), id.toUtf8());
        QTRY_VERIFY(!dosya.al(QStringLiteral("ai:7")));
    }

    // Analysis: an empty answer is the all-clear with its toast line; a lost answer reads the list
    // again and says "Analiz yapılamadı"; a list of ids 0 only is no card.
    void analiz() {
        Ortam o;
        QVERIFY(o.kur());
        // A suggestion with id 0 could not be named in an apply or a dismissal, so the list counts
        // as empty and shows the text for no active suggestions.
        o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {},
                             Json{{"suggestions", Json::array({oneri(0, "busy_day", "Kimliksiz")})}});
        // The first analysis finds nothing, the second ends in a gateway timeout, after which it
        // is unknown whether the server did the work.
        o.sunucu.yanitla("POST", kUret,
                         QList<Yanit>{Yanit::zarf(200, true, {}, Json{{"suggestions", Json::array()}}),
                                      Yanit::zarf(504, false, QStringLiteral("Ağ geçidi"))});
        o.ac();
        QTRY_COMPARE(o.durumMetni(),
                     QStringLiteral("Aktif öneri yok. Takviminizi taratmak için «Analiz et»e basın."));
        QVERIFY(!o.kart(0));
        QWidget *dugme = o.panel->findChild<QWidget *>(QStringLiteral("aiAnalizEt"));
        QVERIFY(tiklandi(dugme));
        // Differs from the text shown on opening: only a finished analysis may say that the
        // calendar has no problems.
        QTRY_COMPARE(o.durumMetni(), QStringLiteral("Harika! Takviminizde sorun yok."));
        QCOMPARE(o.kayit.olaylar, QStringList{"bildirim:Analiz tamamlandı|Takviminizde sorun bulunmadı."});
        const int okuma = o.okumalar();
        // Looked up afresh, since the panel may have redrawn its header after the first analysis.
        QVERIFY(tiklandi(o.panel->findChild<QWidget *>(QStringLiteral("aiAnalizEt"))));
        QTRY_COMPARE(o.kayit.olaylar.size(), 2);
        QVERIFY(o.kayit.olaylar[1].startsWith(QStringLiteral("hata:Analiz yapılamadı|")));
        // The analysis may have produced suggestions whose answer was lost, so the list is read
        // once more.
        QTRY_COMPARE(o.okumalar(), okuma + 1);
        QVERIFY(!o.panel->analizEdiliyor());
    }

    // The latest load wins: an older answer that comes after a newer one changes nothing.
    void gecYanit() {
        Ortam o;
        QVERIFY(o.kur());
        // The first answer is held back 400 ms and the second comes at once, so they arrive in
        // reverse order.
        o.sunucu.yanitla(
            "GET", kOneriler,
            QList<Yanit>{
                Yanit::zarf(200, true, {}, Json{{"suggestions", Json::array({oneri(1, "busy_day", "Eski")})}})
                    .gecikmeli(400),
                Yanit::zarf(200, true, {},
                            Json{{"suggestions", Json::array({oneri(2, "busy_day", "Yeni")})}})});
        o.ac();
        // The first request has to reach the server before the second is made; otherwise the
        // delayed answer could go to the wrong read.
        QTRY_COMPARE(o.okumalar(), 1);
        o.panel->yukle();
        QTRY_VERIFY(o.kart(2));
        // Longer than the 400 ms delay, so the old answer has arrived and been passed over by the
        // time of the checks.
        QTest::qWait(600);
        QVERIFY(o.kart(2));
        QVERIFY(!o.kart(1));
    }

    // On both lists an answer overtaken comes late and changes nothing: a suggestions read by a
    // newer read or by the analysis's answer, a history read by a newer history read.
    void gecYanitlar_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<QString>("nasil"); // what overtakes the first read
        QTest::newRow("öneriler, yeni okuma") << kOneriler << "okuma";
        QTest::newRow("öneriler, analiz") << kOneriler << "analiz";
        QTest::newRow("geçmiş, yeni okuma") << kGecmis << "gecmis";
    }
    void gecYanitlar() {
        QFETCH(QString, yol);
        QFETCH(QString, nasil);
        Ortam o;
        QVERIFY(o.kur());
        // Selects the path, the JSON key and the panel's list together, so that one body serves
        // both lists.
        const bool gecmis = yol == kGecmis;
        const char *anahtar = gecmis ? "history" : "suggestions";
        const auto liste = [anahtar](qint64 id, const char *baslik) {
            return Yanit::zarf(200, true, {}, Json{{anahtar, Json::array({oneri(id, "busy_day", baslik)})}});
        };
        // The panel still reads its suggestions on opening, so these need an answer even when the
        // history is under test.
        if (gecmis)
            o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {}, Json{{"suggestions", Json::array()}});
        o.sunucu.yanitla("GET", yol, QList<Yanit>{liste(1, "Eski").gecikmeli(400), liste(2, "Yeni")});
        // The analysis returns card 2 as well, so every row ends with the same expected list.
        o.sunucu.zarfYanitla("POST", kUret, 200, true, {},
                             Json{{"suggestions", Json::array({oneri(2, "busy_day", "Yeni")})}});
        o.ac();
        // The history is not read on opening; switching to it starts the read.
        if (gecmis)
            o.panel->gecmisDegistir();
        QTRY_COMPARE(o.sunucu.istekSayisi("GET", yol), 1);
        if (nasil == QLatin1String("analiz"))
            o.panel->analizEt();
        else if (gecmis)
            o.panel->gecmisYukle();
        else
            o.panel->yukle();
        // Reads the panel's data rather than its widgets. A list not loaded yet gives no ids, so
        // the wait goes on until card 2 is in.
        const auto kimlikler = [&o, gecmis] {
            QList<qint64> l;
            const std::optional<QList<TkAiOneri>> &g = gecmis ? o.panel->gecmis() : o.panel->oneriler();
            if (g)
                for (const TkAiOneri &x : *g)
                    l << x.id();
            return l;
        };
        QTRY_COMPARE(kimlikler(), QList<qint64>{2});
        QTest::qWait(600);
        QCOMPARE(kimlikler(), QList<qint64>{2});
    }

    // Without the edit right (a viewer, or a right the server refused since sign-in) the
    // suggestions and the history show, but nothing that writes.
    void haklar_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("reddedildi");
        QTest::addColumn<bool>("yazar");
        QTest::newRow("sahip") << qint64(1) << false << true;
        QTest::newRow("izleyici") << qint64(160) << false << false;
        // The same user as in the first row, but the refusal recorded in the session outweighs the
        // right held at sign-in.
        QTest::newRow("reddedilen hak") << qint64(1) << true << false;
    }
    void haklar() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, reddedildi);
        QFETCH(bool, yazar);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        // Recorded before the panel opens, so it is built without the right.
        if (reddedildi)
            o.demo.oturum->al<YetkiReddi>().ekle(QStringLiteral("calendar.edit"));
        o.sunucu.zarfYanitla("GET", kOneriler, 200, true, {},
                             Json{{"suggestions", Json::array({oneri(7, "busy_day", "Yoğun")})}});
        // A dismissed entry is the kind that offers "aiGeriAl" to a user who may edit.
        Json gecmis = oneri(8, "conflict", "Eski çakışma");
        gecmis["is_dismissed"] = true;
        o.sunucu.zarfYanitla("GET", kGecmis, 200, true, {}, Json{{"history", Json::array({gecmis})}});
        o.ac();
        QTRY_VERIFY(o.kart(7));
        o.panel->gecmisDegistir();
        QTRY_VERIFY(o.panel->gecmis().has_value());
        // The data may be in before the rows are drawn, so both are waited for.
        QTRY_VERIFY(!o.panel->findChildren<TkAiGecmisSatiri *>().isEmpty());
        // The analysis button exists either way and is only hidden, while the card's lower bar and
        // the undo button are not created at all.
        QCOMPARE(o.panel->findChild<QWidget *>(QStringLiteral("aiAnalizEt"))->isVisibleTo(o.panel), yazar);
        QCOMPARE(o.kartDugmesi(7, "aiAltCubuk") != nullptr, yazar);
        QCOMPARE(o.panel->findChild<QWidget *>(QStringLiteral("aiGeriAl")) != nullptr, yazar);
        // Even called directly, the operations do nothing without the right.
        const TkAiOneri hedef = o.kart(7)->oneri();
        o.panel->uygula(hedef);
        o.panel->analizEt();
        // With the right, one analysis and one apply make two requests; the recorded confirmation
        // answers yes, so the apply goes straight on.
        QTRY_COMPARE(o.sunucu.istekSayisi("POST", kUret) + o.sunucu.istekSayisi("POST", kUygula),
                     yazar ? 2 : 0);
    }

    // Against the stand-in: an apply dropped after the server carried it out, pressed again, makes
    // one focus event, under one id.
    void demoDusenUygulama() {
        Ortam o;
        QVERIFY(o.kur(1, false));
        o.ac();
        QTRY_VERIFY(o.panel->oneriler().has_value());
        qint64 id = 0;
        for (const TkAiOneri &x : *o.panel->oneriler())
            if (x.tur() == u"focus_time")
                id = x.id();
        QVERIFY(id > 0);
        demo::DemoAnahtarlari &a = o.demo.sunucu.anahtarlar();
        // The write is carried out and its answer dropped, for paths with this prefix and one time
        // only, so the second press gets through.
        a.yazVeDusur =
            demo::DemoAnahtari{.deger = 1, .yolOneki = QStringLiteral("/calendar/ai/apply"), .kalan = 1};
        QTRY_VERIFY(o.kartDugmesi(id, "aiUygula"));
        QVERIFY(tiklandi(o.kartDugmesi(id, "aiUygula")));
        QTRY_VERIFY(o.panel->belirsiz(id));
        // The second press has to wait until the first run is over and the button is back.
        QTRY_VERIFY(o.kartDugmesi(id, "aiUygula") && !o.panel->isleniyor(id));
        QVERIFY(tiklandi(o.kartDugmesi(id, "aiUygula")));
        QTRY_VERIFY(o.kayit.olaylar.last().startsWith(QStringLiteral("bildirim:Odak zamanı eklendi")));
        // Read through the session's calendar client, so the count comes from the server and not
        // from what the panel believes.
        TakvimIstemci istemci = takvimIstemciProvider(*o.demo.oturum);
        const QDate bugun = demo::demoBugun();
        const QList<TkEtkinlik> liste = bekle(
            istemci.etkinlikler(QDateTime(bugun, QTime(0, 0)), QDateTime(bugun.addDays(10), QTime(0, 0))));
        // Two would mean that the second press was carried out as a new operation; none, that the
        // dropped one was not carried out.
        QCOMPARE(std::count_if(liste.cbegin(), liste.cend(),
                               [](const TkEtkinlik &e) { return e.baslik() == u"Odak Zamanı"; }),
                 1);
        QTRY_VERIFY(!o.kart(id));
    }
};

} // namespace tst_takvim_ai_paneli

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_ai_paneli::TstTakvimAiPaneli)
#include "tst_takvim_ai_paneli.moc"
