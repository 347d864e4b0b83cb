/*
 * Checks the service that polls for due reminders, shows new ones as cards, reports them as shown
 * and carries out what is clicked on a card. Its environment joins a test server, the inbox, the
 * notification centre and the set of shown keys with a timer driven by hand, so no case waits for
 * a real poll interval. A poll's items pass the key set, which holds back known ones; the rest go
 * to the centre, and those displayed are reported to the server. A case sets its answers, starts
 * the service and then runs the planned polls one by one. Running requests must end before the
 * environment is taken down.
 */
#include "app/ekranlar/takvim/gosterim_kumesi.h"
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "tests/destek/bekle.h"
#include "tests/ekranlar/takvim/hatirlatma_ortami.h"
#include "tests/destek/meta_tipleri.h"

#include <QDir>
#include <QWidget>
#include <QtTest>

#include <qcoro/qcorotimer.h>

using namespace tarvix;
using namespace tarvix::test;
using namespace std::chrono_literals;

namespace tst_hatirlatma_servisi {

namespace {

const QString kVade = takvimYolu("/calendar/reminders/due");
const QString kYakin = takvimYolu("/calendar/reminders/recent");
const QString kGosterildi = takvimYolu("/calendar/reminders/displayed");
const QString kErtele = takvimYolu("/calendar/reminders/snooze");

// Acts as the event dialog: one counter holds how many are open now, the other how many were ever
// opened. The first is written again after the 300 ms pause, so both must outlive the coroutine.
QCoro::Task<> detayBekle(int *acik, int *acilan) {
    ++*acik;
    ++*acilan;
    co_await QCoro::sleepFor(300ms);
    --*acik;
}

// A negative unread count leaves the field out of the answer, which is the default. A null
// interval is sent as null.
Yanit vade(const Json &items, const Json &aralik = 5, qint64 okunmamis = -1) {
    Json veri{{"items", items}, {"poll_after_seconds", aralik}};
    if (okunmamis >= 0)
        veri["unread_count"] = okunmamis;
    return Yanit::zarf(200, true, QString(), veri);
}

// The service is declared last and so destroyed first, before the inbox, the key set and the
// counters that its callbacks use.
struct Ortam : TakvimOrtami {
    ElZamani zaman;
    QStringList rotalar;
    int zilAcildi = 0;
    int oneGetirildi = 0;
    int acikDetay = 0;
    int acilanDetay = 0;
    QWidget baglam;
    // Held by pointer so that a second kur can replace it with a fresh set that reads the same
    // file, as after a restart.
    std::unique_ptr<GosterimKumesi> kume;
    HatirlatmaKutusu kutu{istemci, merkez.get(), &yenile};
    std::unique_ptr<HatirlatmaServisi> servis;

    Ortam() {
        kutu.kullaniciDegisti(1);
        // Default answers for the requests that follow a poll or a click. A case may set the same
        // address again to replace them.
        sunucu.zarfYanitla("GET", kYakin, 200, true, QString(), Json{{"unread", Json::array()}});
        sunucu.zarfYanitla("POST", kGosterildi, 200, true, QString());
        sunucu.zarfYanitla("POST", kErtele, 200, true, QStringLiteral("Ertelendi"));
    }

    // A reload that an action started may still be on its way: let it end before the client goes,
    // or its waiting frames are never resumed.
    ~Ortam() {
        (void)QTest::qWaitFor([this] { return !kutu.durum().yukleniyor && (!servis || !servis->mesgul()); },
                              3000);
        // Stopping takes the cards away: the window's answer comes on the next turns of the loop.
        servis.reset();
        QTest::qWait(20);
    }

    // The path stays the same for the life of the environment; the restart check depends on it.
    QString kumeYolu() const {
        return QDir(gecici.veriKlasoru()).filePath(QStringLiteral("hatirlatma_gosterilen.json"));
    }

    // Builds the set before the service that is given it. Before a second call the old service
    // must be reset, as hatirlatma42 does, or the set would be replaced while that service is
    // still there.
    void kur() {
        kume = std::make_unique<GosterimKumesi>(kumeYolu());
        servis = std::make_unique<HatirlatmaServisi>(HatirlatmaServisiBaglami{
            .istemci = istemci,
            .kutu = kutu,
            .merkez = *merkez,
            .kume = *kume,
            .ses = []() -> std::optional<QString> { return QStringLiteral("zil"); },
            .oneGetir = [this]() -> QCoro::Task<> {
                // The lambda returns another coroutine's task instead of being a coroutine itself,
                // so its capture need not survive a suspension.
                ++oneGetirildi;
                return QCoro::sleepFor(0ms);
            },
            .rotaGit = [this](const QString &r) { rotalar << r; },
            .baglam = [this] { return &baglam; },
            .zilAc = [this] { ++zilAcildi; },
            .detayAc = [this](QWidget *, qint64) { return detayBekle(&acikDetay, &acilanDetay); },
            .zamanlayici = std::make_unique<ElZamanlayicisi>(zaman)});
        // Starting only plans the first poll, with no delay, in the hand-driven timer; nothing is
        // requested until yokla runs it.
        servis->baslat();
    }

    // Runs the planned poll and waits for it to end.
    bool yokla() {
        // False when no poll is planned, so two successful calls in a row also prove that the
        // first poll planned the next.
        if (!zaman.bekleyen)
            return false;
        // The slot is emptied before the call because the poll plans its successor into the same
        // slot; clearing it afterwards could erase that plan.
        auto is = std::move(zaman.bekleyen);
        zaman.bekleyen = nullptr;
        is();
        return QTest::qWaitFor([this] { return !servis->mesgul(); }, 5000);
    }

    // Watches the inbox alone. The reload it waits for can go on after the service has finished
    // its poll.
    bool sakin() {
        return QTest::qWaitFor([this] { return !kutu.durum().yukleniyor; }, 5000);
    }
};

// Due five minutes before the given moment, recent enough for a persistent card. The time follows
// the real clock because the service is given no fixed one.
Json kayit42(const QDateTime &simdi) {
    const QString bes = simdi.addSecs(-300).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return Json{{"id", 42},
                {"title", "Müşteri toplantısı"},
                {"start", bes.toStdString()},
                {"scheduled_at", bes.toStdString()},
                {"location", "Ofis"},
                {"reminder_minutes_before", 0},
                {"event_id", 7},
                {"actions", "read,snooze,complete"}};
}

} // namespace

class TstHatirlatmaServisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Zero, null and negative intervals become 60 seconds; positive ones are held between 10 and
    // 300, so 5 is raised to 10 and 900 lowered to 300.
    void aralik_data() {
        QTest::addColumn<Json>("aralik");
        QTest::addColumn<int>("saniye");
        QTest::newRow("0") << Json(0) << 60;
        QTest::newRow("eksik") << Json() << 60;
        QTest::newRow("negatif") << Json(-5) << 60;
        QTest::newRow("5") << Json(5) << 10;
        QTest::newRow("45") << Json(45) << 45;
        QTest::newRow("900") << Json(900) << 300;
    }
    void aralik() {
        QFETCH(Json, aralik);
        QFETCH(int, saniye);
        Ortam o;
        o.sunucu.yanitla("GET", kVade, vade(Json::array(), aralik));
        o.kur();
        // Before any poll there is just the immediate plan made at the start.
        QCOMPARE(o.zaman.planlar, QList<std::chrono::milliseconds>{0ms});
        QVERIFY(o.yokla());
        QCOMPARE(o.zaman.planlar.last(), std::chrono::milliseconds(std::chrono::seconds(saniye)));
    }

    void geriCekilme_data() {
        QTest::addColumn<QList<int>>("durumlar");
        QTest::addColumn<QList<int>>("saniyeler");
        // The wait doubles with each failure in a row: 60, 120, 240, and then 300 because 480 is
        // over the limit.
        QTest::newRow("art arda") << QList<int>{500, 500, 500, 500, 500}
                                  << QList<int>{60, 120, 240, 300, 300};
        // A 404 goes straight to the longest wait, even as the first failure.
        QTest::newRow("ilk 404") << QList<int>{404} << QList<int>{300};
        // The success plans its own interval of 10 seconds, and the next failure starts again at
        // 60 instead of going on to 240.
        QTest::newRow("başarı sayacı sıfırlar")
            << QList<int>{500, 500, 200, 503} << QList<int>{60, 120, 10, 60};
        QTest::newRow("yalnız başarı") << QList<int>{200} << QList<int>{10};
    }
    void geriCekilme() {
        QFETCH(QList<int>, durumlar);
        QFETCH(QList<int>, saniyeler);
        Ortam o;
        QList<Yanit> sira;
        for (int d : durumlar)
            sira << (d == 200 ? vade(Json::array(), 10) : Yanit::zarf(d, false, QString()));
        o.sunucu.yanitla("GET", kVade, sira);
        o.kur();
        // The message is announced only for rows with a failure, because Qt Test fails a case
        // whose expected message never comes.
        if (std::any_of(durumlar.cbegin(), durumlar.cend(), [](int d) { return d != 200; }))
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QStringLiteral("^\\[hatirlatma\\] yoklama başarısız")));
        for (int i = 0; i < durumlar.size(); ++i)
            QVERIFY(o.yokla());
        QList<std::chrono::milliseconds> beklenen{0ms};
        for (int s : saniyeler)
            beklenen << std::chrono::seconds(s);
        // The whole list is compared, so a poll that planned twice or not at all would fail as
        // well.
        QCOMPARE(o.zaman.planlar, beklenen);
    }

    // Reminder 42, from its card to its snooze, and after a restart.
    void hatirlatma42() {
        Ortam o;
        const QDateTime simdi = QDateTime::currentDateTime();
        // The due answer stays the same for all polls of this case, so that later ones bring
        // reminder 42 again.
        o.sunucu.yanitla("GET", kVade, vade(Json::array({kayit42(simdi)}), 5, 1));
        o.sunucu.zarfYanitla("GET", kYakin, 200, true, QString(),
                             Json{{"unread", Json::array({kayit42(simdi)})}});
        o.kur();
        QVERIFY(o.yokla());

        QCOMPARE(o.kartlar(), QStringList{"takvim:42"});
        const ZelpaBildirim kart = o.merkez->yigin().hepsi().first();
        QVERIFY(kart.kalici);
        QCOMPARE(kart.baslik, QStringLiteral("Müşteri toplantısı"));
        QCOMPARE(kart.gorunenUstEtiket(), QStringLiteral("Takvim hatırlatması"));
        // The card names the start's day as the service saw it, at a moment between the two
        // readings of the clock: shortly after midnight the start five minutes ago is yesterday's.
        const QDateTime baslangic = simdi.addSecs(-300);
        const auto govde = [&baslangic](const QDate &bugun) {
            return QStringLiteral("Başlangıç saatinde · ") +
                   (baslangic.date() == bugun ? QStringLiteral("Bugün ") : QStringLiteral("Dün ")) +
                   baslangic.toString(QStringLiteral("HH:mm"));
        };
        QVERIFY2(kart.govde == govde(simdi.date()) || kart.govde == govde(QDate::currentDate()),
                 qPrintable(kart.govde));
        QCOMPARE(kart.alt, QStringLiteral("Konum: Ofis"));
        QStringList etiketler;
        for (const BildirimEylemi &e : kart.eylemler)
            etiketler << e.etiket;
        QCOMPARE(etiketler, (QStringList{"Ertele", "Okundu", "Tamamla"}));
        QCOMPARE(o.sesler->calinanlar(), QStringList{"zil"});
        QCOMPARE(o.sunucu.istekler("POST", kGosterildi).size(), 1);
        QCOMPARE(o.sunucu.istekler("POST", kGosterildi).first().json(), (Json{{"id", 42}}));
        // The answer asks for 5 seconds, which the lower limit raises to 10.
        QCOMPARE(o.zaman.planlar.last(), std::chrono::milliseconds(10s));
        // The new card also makes the inbox reload; its lists and count are settled once that has
        // ended.
        QVERIFY(o.sakin());
        QCOMPARE(o.kutu.durum().okunmamis, 1);
        QCOMPARE(o.kutu.durum().yeniSayaci, 1);

        // The next poll brings the same reminder: nothing new.
        QVERIFY(o.yokla());
        QCOMPARE(o.sunucu.istekSayisi("POST", kGosterildi), 1);
        QCOMPARE(o.kutu.durum().yeniSayaci, 1);

        // "er" with 30 minutes: snoozed, the card goes, the count drops, the inbox reloads.
        const int yakinOnce = o.sunucu.istekSayisi("GET", kYakin);
        // The server now lists nothing unread, in line with the snooze; the earlier answer would
        // bring 42 back into the inbox.
        o.sunucu.zarfYanitla("GET", kYakin, 200, true, QString(), Json{{"unread", Json::array()}});
        QVERIFY(
            bekle(o.merkez->eylemIsle(QStringLiteral("takvim:42"), QStringLiteral("er"), Json{{"dk", 30}})));
        QVERIFY(o.sunucu.istekBekle(1));
        // The reload may start after the click itself has been handled, so it is waited for.
        QVERIFY(QTest::qWaitFor([&] { return o.sunucu.istekSayisi("GET", kYakin) > yakinOnce; }, 3000));
        QCOMPARE(o.sunucu.istekler("POST", kErtele).first().json(), (Json{{"id", 42}, {"minutes", 30}}));
        QVERIFY(o.kartlar().isEmpty());
        QVERIFY(o.sakin());
        QCOMPARE(o.kutu.durum().okunmamis, 0);

        // After a restart the file remembers it.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(o.kumeYolu()); }, 3000));
        // The old service goes first, then kur builds a new set and service over the same file.
        // The server still sends 42, yet no card appears and the report count stays at 1.
        o.servis.reset();
        o.kur();
        QVERIFY(o.yokla());
        QVERIFY(o.kartlar().isEmpty());
        QCOMPARE(o.sunucu.istekSayisi("POST", kGosterildi), 1);
    }

    void yeniOlanlar() {
        Ortam o;
        // Ids that are zero, negative or not numeric are dropped, which leaves 5 and 6.
        const Json liste = Json::array({{{"id", 0}},
                                        {{"id", -3}},
                                        {{"id", "abc"}},
                                        {{"id", 5}, {"scheduled_at", "a"}},
                                        {{"id", 6}, {"scheduled_at", "a"}}});
        o.sunucu.yanitla("GET", kVade,
                         QList<Yanit>{vade(liste), vade(Json::array({{{"id", 5}, {"scheduled_at", "b"}}}))});
        o.kur();
        QVERIFY(o.yokla());
        // Reverse order: the answer's first is shown last and stands newest.
        QCOMPARE(o.kartlar(), (QStringList{"takvim:6", "takvim:5"}));
        QVERIFY(o.yokla());
        // The key joins id and scheduled time, so 5 with time "b" is new again: two reports from
        // the first poll and one from the second.
        QCOMPARE(o.sunucu.istekSayisi("POST", kGosterildi), 3);
    }

    // A card the centre could not show is still counted shown here, and not reported.
    void gosterilemeyen() {
        Ortam o;
        // The window refuses cards from here on, so the centre cannot show the reminder.
        o.pencere.alir = false;
        o.sunucu.yanitla("GET", kVade, vade(Json::array({{{"id", 8}}})));
        o.kur();
        QVERIFY(o.yokla());
        // The second poll brings the same reminder and must not try it again, as its key is
        // already in the set.
        QVERIFY(o.yokla());
        QCOMPARE(o.sunucu.istekSayisi("POST", kGosterildi), 0);
        // Without a scheduled time the part after the bar is empty.
        QVERIFY(o.kume->iceriyor(QStringLiteral("8|")));
    }

    void pollOrtasindaKapanis() {
        Ortam o;
        o.sunucu.yanitla("GET", kVade, vade(Json::array({{{"id", 9}}}), 5, 4).gecikmeli(200));
        o.kur();
        // The planned poll is run by hand because yokla would wait for its end, and the service
        // has to go while the request is open.
        auto is = std::move(o.zaman.bekleyen);
        o.zaman.bekleyen = nullptr;
        is();
        QVERIFY(o.sunucu.istekBekle(1));
        o.servis.reset();
        // Outlasts the 200 ms answer. After it there must be no card, report, new plan or reload,
        // and the 4 unread of the answer must not reach the inbox.
        QTest::qWait(400);
        QVERIFY(o.kartlar().isEmpty());
        QCOMPARE(o.sunucu.istekSayisi("POST", kGosterildi), 0);
        QCOMPARE(o.zaman.planlar, QList<std::chrono::milliseconds>{0ms});
        QVERIFY(!o.zaman.bekleyen);
        QCOMPARE(o.kutu.durum().okunmamis, 0);
        QCOMPARE(o.sunucu.istekSayisi("GET", kYakin), 0);
    }

    // Missing minutes, or minutes outside 1 to 1440, fall back to 10, the default snooze of the
    // card.
    void erteleDakikasi_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<int>("dakika");
        QTest::newRow("dk yok") << Json::object() << 10;
        QTest::newRow("sınır dışı") << Json{{"dk", 2000}} << 10;
        QTest::newRow("15") << Json{{"dk", 15}} << 15;
    }
    void erteleDakikasi() {
        QFETCH(Json, veri);
        QFETCH(int, dakika);
        Ortam o;
        o.sunucu.yanitla("GET", kVade, vade(Json::array({{{"id", 3}, {"actions", "snooze"}}})));
        o.kur();
        QVERIFY(o.yokla());
        QVERIFY(bekle(o.merkez->eylemIsle(QStringLiteral("takvim:3"), QStringLiteral("er"), veri)));
        QVERIFY(QTest::qWaitFor([&] { return o.sunucu.istekSayisi("POST", kErtele) == 1; }, 3000));
        QCOMPARE(o.sunucu.istekler("POST", kErtele).first().json(), (Json{{"id", 3}, {"minutes", dakika}}));
    }

    void etkinligiAc_data() {
        QTest::addColumn<qint64>("ev");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("rota");
        QTest::addColumn<int>("detay");
        // Event number 0 means there is no event: the route opens on the day but no dialog
        // follows.
        QTest::newRow("etkinliksiz") << qint64(0) << "2025-03-10"
                                     << "/takvim?tarih=2025-03-10" << 0;
        // The day must have two-digit months and days. Otherwise the route loses its date, while
        // the dialog of the event still opens.
        QTest::newRow("bozuk gün") << qint64(7) << "2025-3-10"
                                   << "/takvim" << 1;
        QTest::newRow("etkinlikli") << qint64(7) << "2025-03-10"
                                    << "/takvim?tarih=2025-03-10" << 1;
    }
    void etkinligiAc() {
        QFETCH(qint64, ev);
        QFETCH(QString, gun);
        QFETCH(QString, rota);
        QFETCH(int, detay);
        Ortam o;
        o.sunucu.yanitla("GET", kVade, vade(Json::array()));
        o.kur();
        o.servis->etkinligiAc(ev, gun);
        QTRY_COMPARE(o.rotalar, QStringList{rota});
        QTRY_COMPARE(o.acilanDetay, detay);
        // A second click while the dialog shows switches the route only.
        o.servis->etkinligiAc(ev, gun);
        QTRY_COMPARE(o.rotalar.size(), 2);
        // Gives a wrongly opened second dialog time to be counted, yet stays well under the 300 ms
        // for which the first one is open.
        QTest::qWait(50);
        QCOMPARE(o.acilanDetay, detay);
        // The window is brought forward on both clicks, even when no new dialog opens.
        QCOMPARE(o.oneGetirildi, 2);
        // The dialog's coroutine writes to counters inside the environment when it wakes, so it
        // must end before the environment is destroyed.
        QTRY_COMPARE(o.acikDetay, 0);
    }

    void hepsiniGoster() {
        Ortam o;
        o.sunucu.yanitla("GET", kVade, vade(Json::array()));
        o.kur();
        QTRY_COMPARE(o.zilAcildi, 0);
        // A plan is still waiting after this call, and yokla runs it.
        o.servis->hemenYokla();
        QVERIFY(o.yokla());
        // A payload without an id is ignored.
        ZelpaBildirim bos;
        bos.id = QStringLiteral("takvim:0");
        bos.kaynak = QStringLiteral("takvim");
        QVERIFY(bekle(o.merkez->goster(bos)));
        // The click counts as handled although the card has no payload; only the route change is
        // left out.
        QVERIFY(bekle(o.merkez->eylemIsle(bos.id, QStringLiteral("ac"), Json::object())));
        QTest::qWait(50);
        QVERIFY(o.rotalar.isEmpty());
        // Stopping drops the handlers and the cards of the source.
        QVERIFY(bekle(HatirlatmaBildirimi::goster(*o.merkez, TkBildirim(Json{{"id", 4}}), std::nullopt)));
        o.servis->durdur();
        // The cards go away over the next turns of the event loop, not within the stop call.
        QTest::qWait(20);
        QVERIFY(o.kartlar().isEmpty());
        QVERIFY(!o.zaman.bekleyen);
    }
};

} // namespace tst_hatirlatma_servisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_hatirlatma_servisi::TstHatirlatmaServisi)
#include "tst_hatirlatma_servisi.moc"
