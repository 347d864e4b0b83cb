// The reservation book as its users see it: the header tiles around the 15-minute line, the card
// bar at three widths, the day chart's lanes and range, the form's own checks and table area, and
// the screen on the stand-in (a later failed load, one write per double tap, the table handed to
// the point of sale once).
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_rez_acilan_masa.h"
#include "app/ekranlar/kafe/kafe_rez_formu.h"
#include "app/ekranlar/kafe/kafe_rez_gorunum.h"
#include "app/ekranlar/kafe/kafe_rez_istemci.h"
#include "app/ekranlar/kafe/kafe_rez_liste.h"
#include "app/ekranlar/kafe/kafe_rez_metin.h"
#include "app/ekranlar/kafe/kafe_rezervasyon_ekrani.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kafe_rez_ekrani {

namespace {

// Used both as the base address given to the client and as the prefix of the scripted routes. The
// two must agree, or requests miss the scripted answers.
const QString kApi = QStringLiteral("/api/mobile");

// A reservation for two on 2030-05-01. A masa of 0 leaves it without a table. The bugun flag and
// the allowed transitions are not set here; tests that depend on them fill them in.
KafeRezervasyon rez(qint64 id, const char *saat, qint64 masa = 0, KafeRezDurum d = KafeRezDurum::onaylandi) {
    KafeRezervasyon r;
    r.id = id;
    r.ad = QStringLiteral("Ayşe Yılmaz");
    r.saat = QString::fromLatin1(saat);
    r.kisi = 2;
    r.durum = d;
    r.tarih = QStringLiteral("2030-05-01");
    // Waiting and confirmed count as active. A reservation made with geldi is therefore inactive,
    // as in the arrived-guest case of kartCubugu.
    r.aktif = d == KafeRezDurum::bekliyor || d == KafeRezDurum::onaylandi;
    if (masa > 0)
        r.masa = KafeRezMasa{masa, QStringLiteral("Masa %1").arg(masa)};
    return r;
}

// A hall whose tables each seat four and carry the hall's id. Table names follow the same "Masa n"
// pattern as in rez.
KafeSalon salon(qint64 id, QList<qint64> masalar) {
    KafeSalon s;
    s.id = id;
    s.ad = QStringLiteral("Salon %1").arg(id);
    for (qint64 m : masalar) {
        KafeMasa t;
        t.id = m;
        t.salonId = id;
        t.ad = QStringLiteral("Masa %1").arg(m);
        t.kapasite = 4;
        s.masalar << t;
    }
    return s;
}

// Says yes to a confirmation at once, so the screen tests run on without a dialog. The parameters
// are there to match the onay hook.
QCoro::Task<bool> evet(QWidget *, QString, QString, QString, bool) {
    co_return true;
}

// The hooks below are plain lambdas that return this task. The answer is a by-value parameter and
// so lives in the coroutine's own frame; captures of a coroutine lambda would live in the lambda
// object and could be gone on resumption.
QCoro::Task<bool> cevap(bool e) {
    co_return e;
}

} // namespace

class TstKafeRezEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 19:00 today, still open: late after 15 minutes, next in line until then.
    void kpiler_data() {
        // Times are minutes since midnight: 19 * 60 + 15 is 1155, exactly 15 minutes after the
        // reservation at 19:00. That minute still counts as next in line; the following one moves
        // it to "Geciken".
        QTest::addColumn<int>("simdi");
        QTest::addColumn<QStringList>("etiketler");
        QTest::newRow("19:15") << 19 * 60 + 15 << QStringList{"Bekleyen", "Gelen", "Misafir", "Sıradaki"};
        QTest::newRow("19:16") << 19 * 60 + 16 << QStringList{"Bekleyen", "Geciken", "Gelen", "Misafir"};
    }
    void kpiler() {
        QFETCH(int, simdi);
        QFETCH(QStringList, etiketler);
        KafeRezListe l;
        l.rezervasyonlar << rez(1, "19:00");
        // The counters are a separate field of the list and do not follow from the rows, so a list
        // built in memory has to fill them itself.
        l.sayac[KafeRezDurum::onaylandi] = 1;
        QStringList g;
        QString siradaki;
        for (const KafeKpi &k : kafeRezKpiler(l, QStringLiteral("2030-05-01"), simdi)) {
            g << k.etiket;
            if (k.etiket == u"Sıradaki")
                siradaki = k.deger;
        }
        // Comparing whole lists checks the tiles' order as well as their presence.
        QCOMPARE(g, etiketler);
        // At 19:16 there is no next reservation and nothing to compare. At 19:15 the tile shows
        // the time and the first name, shortened from "Ayşe Yılmaz".
        if (!siradaki.isEmpty())
            QCOMPARE(siradaki, QStringLiteral("19:00 Ayşe"));
    }

    // A waiting reservation of today: the later candidates go first, then cancel and edit; the
    // first action turns into its icon only when even it does not fit.
    void kartCubugu_data() {
        // At 400 everything fits. At 260 the second action and cancel are gone while edit stays.
        // At 150 the remaining action also shrinks to its icon, and edit is still there.
        QTest::addColumn<qreal>("genislik");
        QTest::addColumn<int>("eylem");
        QTest::addColumn<bool>("kompakt");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<bool>("iptal");
        QTest::newRow("geniş") << qreal(400) << 2 << false << true << true;
        QTest::newRow("orta") << qreal(260) << 1 << false << true << false;
        QTest::newRow("dar") << qreal(150) << 1 << true << true << false;
    }
    void kartCubugu() {
        QFETCH(qreal, genislik);
        QFETCH(int, eylem);
        QFETCH(bool, kompakt);
        QFETCH(bool, duzenle);
        QFETCH(bool, iptal);
        KafeRezervasyon r = rez(1, "19:00", 3, KafeRezDurum::bekliyor);
        r.bugun = true;
        // These transitions feed the bar: onaylandi allows "onayla", geldi together with the table
        // and today's date allows opening the table, and iptal belongs to the cancel button, so it
        // is not among the candidates.
        r.gecisler = {KafeRezDurum::onaylandi, KafeRezDurum::geldi, KafeRezDurum::iptal};
        QCOMPARE(kafeRezKartAdaylari(r),
                 (QList<KafeRezKartEylemi>{KafeRezKartEylemi::masaAc, KafeRezKartEylemi::onayla}));
        const KafeRezKartCubugu c = kafeRezKartCubugu(r, genislik);
        QCOMPARE(c.eylemler.size(), eylem);
        // The candidates are in order of priority, so opening the table has to survive at each of
        // the three widths.
        QCOMPARE(c.eylemler.first(), KafeRezKartEylemi::masaAc);
        QCOMPARE(c.ilkKompakt, kompakt);
        QCOMPARE(c.duzenle, duzenle);
        QCOMPARE(c.iptal, iptal);
        // An arrived guest: the badge and "Geri al", never "Masayı aç".
        KafeRezervasyon g = rez(2, "19:00", 3, KafeRezDurum::geldi);
        // Table and day are the same as for the waiting reservation, so it is the state and its
        // transitions that remove the table action here.
        g.bugun = true;
        g.gecisler = {KafeRezDurum::bekliyor};
        QCOMPARE(kafeRezKartAdaylari(g),
                 (QList<KafeRezKartEylemi>{KafeRezKartEylemi::geriAl, KafeRezKartEylemi::misafirGeldi}));
    }

    // The argument is minutes past the reserved time, negative while it lies ahead. 15 still reads
    // as now, the same limit as the header tiles use. At 90 minutes ahead, or with no known
    // difference, there is no text at all, so the result must be tested before use.
    void zamanlama() {
        QCOMPARE(kafeRezZamanlama(20)->metin, QStringLiteral("20 dk gecikti"));
        QVERIFY(kafeRezZamanlama(20)->gecikti);
        QCOMPARE(kafeRezZamanlama(15)->metin, QStringLiteral("Şimdi"));
        QCOMPARE(kafeRezZamanlama(-40)->metin, QStringLiteral("40 dk sonra"));
        QVERIFY(!kafeRezZamanlama(-90));
        QVERIFY(!kafeRezZamanlama(std::nullopt));
    }

    void seritler_data() {
        QTest::addColumn<QStringList>("saatler");
        QTest::addColumn<QList<int>>("seritler");
        // A reservation occupies its table for 120 minutes, so two starts 90 minutes apart overlap
        // and need two lanes. The result follows the input order while lanes are given out by
        // time: 19:00 gets lane 0 although it is listed second.
        QTest::newRow("90 dk arayla") << QStringList{"20:30", "19:00"} << QList<int>{1, 0};
        // The first ends at 21:00 just as the second starts. Touching is not overlapping, so one
        // lane is enough.
        QTest::newRow("120 dk arayla") << QStringList{"19:00", "21:00"} << QList<int>{0, 0};
        // At 21:00 lane 0 is free again, while the 19:30 block holds lane 1 until 21:30. A freed
        // lane is reused before a third is opened.
        QTest::newRow("üçü") << QStringList{"19:00", "19:30", "21:00"} << QList<int>{0, 1, 0};
    }
    void seritler() {
        QFETCH(QStringList, saatler);
        QFETCH(QList<int>, seritler);
        QList<KafeRezervasyon> l;
        for (const QString &s : saatler)
            l << rez(l.size() + 1, s.toLatin1().constData(), 1);
        QCOMPARE(kafeRezSeritler(l), seritler);
    }

    void cizelgeAraligi_data() {
        QTest::addColumn<QStringList>("saatler");
        QTest::addColumn<int>("bas");
        QTest::addColumn<int>("bit");
        // Minutes since midnight: with no reservations the chart runs from 10:00 (600) to 24:00
        // (1440).
        QTest::newRow("boş") << QStringList{} << 600 << 1440;
        // 23:30 is minute 1410. Its block ends at 1530, and rounding up to the full hour gives
        // 1560, two hours past midnight.
        QTest::newRow("23:30") << QStringList{"23:30"} << 600 << 1560;
        // 08:15 is minute 495 and rounds down to 480. The end keeps its default, since the 19:00
        // block is over by 21:00.
        QTest::newRow("08:15") << QStringList{"08:15", "19:00"} << 480 << 1440;
        // A time that cannot be read counts as minute 0 and pulls the start back to midnight, so
        // the reservation keeps a place on the chart.
        QTest::newRow("okunmayan saat") << QStringList{"?"} << 0 << 1440;
    }
    void cizelgeAraligi() {
        QFETCH(QStringList, saatler);
        QFETCH(int, bas);
        QFETCH(int, bit);
        QList<KafeRezervasyon> l;
        for (const QString &s : saatler)
            l << rez(l.size() + 1, s.toLatin1().constData(), 1);
        const KafeRezCizelgeAraligi a = kafeRezCizelgeAraligi(l);
        QCOMPARE(a.bas, bas);
        QCOMPARE(a.bit, bit);
    }

    // Rows: the hall band, its tables, then the unassigned row for a table no hall has; the row
    // of two lanes is twice as high and its second block sits one lane lower.
    void cizelge() {
        // The first two are 90 minutes apart at table 1 and need two lanes. Table 99 belongs to no
        // hall, so the third must land in the unassigned row.
        QList<KafeRezervasyon> l{rez(1, "19:00", 1), rez(2, "20:30", 1), rez(3, "20:00", 99)};
        kafe::Cizelge c({salon(1, {1, 2})}, l, 19 * 60, {});
        // The chart covers 10:00 to 24:00, 14 hours, beside a label column of 168. Here (800 -
        // 168) / 14 is about 45, below the smallest hour width of 84, so 84 is used and the chart
        // becomes wider than its view.
        c.genislikAyarla(800);
        const QList<kafe::Cizelge::Satir> &s = c.satirlar();
        QCOMPARE(s.size(), 4);
        QCOMPARE(s.at(0).tur, kafe::Cizelge::Satir::salon);
        QCOMPARE(s.at(0).ad, QStringLiteral("SALON 1"));
        // Two lanes of 56 each.
        QCOMPARE(s.at(1).yukseklik, 112);
        QCOMPARE(s.at(2).yukseklik, 56);
        QCOMPARE(s.at(3).ad, QStringLiteral("Masa atanmamış"));
        QCOMPARE(s.at(3).alt, QStringLiteral("1 rezervasyon"));
        QCOMPARE(c.saatGenisligi(), qreal(84));
        // blokAlani takes the reservation's id, not its position in the list.
        QCOMPARE(c.blokAlani(2).top() - c.blokAlani(1).top(), qreal(56));
        // Two hours at 84 make 168, less a gap of 4 between neighbouring blocks.
        QCOMPARE(c.blokAlani(1).width(), 2 * 84.0 - 4);
        // Minute 600 is the left edge of the range, so it sits right after the label column.
        QCOMPARE(c.x(600), qreal(168));
        // With room for 100 per hour the hours stretch to fill the width.
        c.genislikAyarla(168 + 14 * 100);
        QCOMPARE(c.saatGenisligi(), qreal(100));
    }

    // The form, on a day whose list the scripted server gives: the quick times at 19:10, the
    // phone and time checks, a hall pill that keeps another hall's table, and the edited
    // reservation never counted on its own table.
    void form() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KafeRezervasyonIstemci istemci(*auth.client);
        Json liste = Json::array();
        // Both reservations stand at table 1. Number 7 is the one being edited below, number 8
        // somebody else's.
        for (const auto &[id, saat] : {std::pair{7, "19:00"}, std::pair{8, "20:30"}})
            liste.push_back(Json{{"id", id},
                                 {"ad", "Misafir"},
                                 {"saat", saat},
                                 {"tarih", "2030-05-01"},
                                 {"masa", {{"id", 1}, {"ad", "Masa 1"}}},
                                 {"durum", "onaylandi"}});
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/kafe/rezervasyonlar"), 200, true, {},
                           Json{{"rezervasyonlar", liste}});
        KafeRezervasyon mevcut = rez(7, "19:00", 1);
        // The form reads its day's list by itself once built, which is why the route is scripted
        // first.
        KafeRezervasyonFormu f(istemci, {.bugun = QStringLiteral("2030-05-01"),
                                         .salonlar = {salon(1, {1, 2}), salon(2, {3})},
                                         .simdi = QDateTime(QDate(2030, 5, 1), QTime(19, 10)),
                                         .tarih = QStringLiteral("2030-05-01"),
                                         .mevcut = mevcut});
        QVERIFY(QTest::qWaitFor([&] { return sunucu.istekSayisi() == 1; }, 5000));
        QCOMPARE(sunucu.sonIstek().sorgu.toString(), QStringLiteral("tarih=2030-05-01&durum=aktif"));
        // Two rows came back for table 1, but number 7 is the edited reservation itself. Counting
        // it would make the form report a conflict with its own booking.
        QVERIFY(QTest::qWaitFor([&] { return f.masadakiler(1).size() == 1; }, 5000));
        QCOMPARE(f.masadakiler(1).first().id, qint64(8));
        // The clock says 19:10. The slot that began ten minutes ago is still offered; the one
        // before it, 40 minutes old, is not.
        QCOMPARE(f.hizliSaatler().first(), QStringLiteral("19:00"));
        QVERIFY(!f.hizliSaatler().contains(QStringLiteral("18:30")));
        // 20:59 is 119 minutes after 19:00 and still inside the 120-minute stay. One minute later
        // the table counts as free.
        f.saatAlani()->metinAyarla(QStringLiteral("20:59"));
        QVERIFY(f.cakisir(rez(1, "19:00")));
        f.saatAlani()->metinAyarla(QStringLiteral("21:00"));
        QVERIFY(!f.cakisir(rez(1, "19:00")));
        // Both fields are wrong at once. yerelDogrula returns the phone's text, while alanHatalari
        // holds the time's error as well, so each field can show its own.
        f.telefonAlani()->metinAyarla(QStringLiteral("05"));
        f.saatAlani()->metinAyarla(QStringLiteral("25:00"));
        QCOMPARE(f.yerelDogrula(),
                 std::optional(QStringLiteral("Telefon yalnız rakam, boşluk ve + ( ) - içerebilir.")));
        QCOMPARE(f.alanHatalari().value(QStringLiteral("saat")), QStringLiteral("Saat girin (ör. 19:30)."));
        // An empty phone passes, so the number is optional, and "1930" is taken as a time without
        // its colon.
        f.telefonAlani()->metinAyarla({});
        f.saatAlani()->metinAyarla(QStringLiteral("1930"));
        QCOMPARE(f.yerelDogrula(), std::nullopt);
        // The hall was not given; it follows from the edited reservation's table 1.
        QCOMPARE(f.salonId(), qint64(1));
        // Switching the hall changes which tables are shown, not the choice: table 1 stays
        // selected although it is not in hall 2.
        f.salonSec(2);
        QCOMPARE(f.masaId(), qint64(1));
    }

    void formKapanisi_data() {
        // Two closing routes, each with and without a typed name. "esc" stands for the key; the
        // other value is the object name of the button to click.
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("yol");
        QTest::newRow("dokunulmamış, Esc") << QString() << QStringLiteral("esc");
        QTest::newRow("dokunulmamış, Vazgeç") << QString() << QStringLiteral("rez-form-vazgec");
        QTest::newRow("ad yazılmış, Esc") << QStringLiteral("Ali Veli") << QStringLiteral("esc");
        QTest::newRow("ad yazılmış, Vazgeç")
            << QStringLiteral("Ali Veli") << QStringLiteral("rez-form-vazgec");
    }
    // The form's window: untouched, Esc or "Vazgeç" closes it at once; with a typed name either
    // asks first and keeps the name until the user agrees. Nothing is written.
    void formKapanisi() {
        QFETCH(QString, ad);
        QFETCH(QString, yol);
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KafeRezervasyonIstemci istemci(*auth.client);
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/kafe/rezervasyonlar"), 200, true, {},
                           Json{{"rezervasyonlar", Json::array()}});
        QWidget ev;
        ev.resize(1400, 860);
        ev.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ev));
        // The outer optional tells whether the form's window has closed, the inner one what it
        // returned. Closed without saving is therefore an outer value holding an empty inner one.
        std::optional<std::optional<KafeRezYazmaSonucu>> sonuc;
        // The coroutine takes what it needs as parameters, which are copied into its frame. The
        // pointers still refer to this test's locals, so the window has to be closed before they
        // go out of scope.
        auto ac = [](QWidget *b, KafeRezervasyonIstemci *i,
                     std::optional<std::optional<KafeRezYazmaSonucu>> *c) -> QCoro::Task<> {
            KafeRezervasyonFormu::Girdi girdi{.bugun = QStringLiteral("2030-05-01"),
                                              .salonlar = {salon(1, {1, 2})},
                                              .simdi = QDateTime(QDate(2030, 5, 1), QTime(19, 10)),
                                              .tarih = QStringLiteral("2030-05-01")};
            *c = co_await kafeRezervasyonFormuAc(b, *i, std::move(girdi));
        };
        // Not awaited: the task ends when the window closes, and that is what the steps below
        // bring about.
        ac(&ev, &istemci, &sonuc);
        KafeRezervasyonFormu *f = nullptr;
        // The window may take a few turns of the event loop to appear, so the lookup is repeated
        // inside the condition and f is set by the try that succeeds.
        QTRY_VERIFY((f = ev.findChild<KafeRezervasyonFormu *>()) && f->isVisible());
        QLineEdit *adAlani = f->adAlani()->findChild<QLineEdit *>();
        QVERIFY(adAlani);
        // QVERIFY inside a lambda returns from the lambda alone: a failed click is recorded, but
        // the test body goes on.
        const auto kapat = [&] {
            if (yol == u"esc")
                QTest::keyClick(adAlani, Qt::Key_Escape);
            else
                QVERIFY(tiklandi(ev.findChild<QWidget *>(yol)));
        };
        if (ad.isEmpty()) {
            kapat();
            QTRY_VERIFY(sonuc.has_value());
            // Closed with no result and no question on screen, since nothing had been entered.
            QVERIFY(!*sonuc && !gorunenSoru(&ev));
            return;
        }
        QTest::keyClicks(adAlani, ad);
        // The helper gets the closing step and two conditions: the form still open with the name
        // kept, and the form closed. It returns an empty text on success, otherwise what went
        // wrong.
        const QString hata = ayrilmaSorusunuDene(
            &ev, kapat, [&] { return !sonuc && f->isVisible() && adAlani->text() == ad; },
            [&] { return sonuc.has_value(); });
        QVERIFY2(hata.isEmpty(), qPrintable(hata));
        QVERIFY(!*sonuc);
        QCOMPARE(sunucu.istekSayisi("POST", kApi + QStringLiteral("/kafe/rezervasyonlar")), 0);
    }

    // After "Listeyi yenile" the form stays open with the uncertain text, reads its day again, and
    // saving the unchanged form goes under the same id; a changed one under a new id.
    void formBelirsiz() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KafeRezervasyonIstemci istemci(*auth.client);
        const QString liste = kApi + QStringLiteral("/kafe/rezervasyonlar");
        const QString yaz = kApi + QStringLiteral("/kafe/rezervasyon");
        sunucu.zarfYanitla("GET", liste, 200, true, {}, Json{{"rezervasyonlar", Json::array()}});
        // The connection is dropped on the write, so the form cannot tell whether the reservation
        // was stored.
        sunucu.yanitla("POST", yaz, QList<Yanit>{Yanit::dusur()});
        KafeRezervasyonFormu f(istemci, {.bugun = QStringLiteral("2030-05-01"),
                                         .salonlar = {salon(1, {1})},
                                         .simdi = QDateTime(QDate(2030, 5, 1), QTime(12, 0)),
                                         .tarih = QStringLiteral("2030-05-01")});
        // No pause before the automatic retry, which keeps the three saves within their time
        // limits.
        KafeRezYazAyari ayar{.gecikme = std::chrono::milliseconds(0)};
        // The answer false stands for "Listeyi yenile".
        ayar.belirsizSor = [](QWidget *) {
            return cevap(false);
        };
        f.yazAyariAyarla(ayar);
        // The first read must be over before saving, so that a count of two later can be put down
        // to the uncertain outcome.
        QVERIFY(QTest::qWaitFor([&] { return sunucu.istekSayisi("GET", liste) == 1; }, 5000));
        f.adAlani()->metinAyarla(QStringLiteral("Ali Veli"));
        f.saatAlani()->metinAyarla(QStringLiteral("19:00"));
        QVERIFY(sinirliBekle(f.kaydet(), 8000));
        QCOMPARE(f.genelHata(), KafeHata::kBelirsiz);
        // An unknown outcome is not a result, so the form must not report itself as finished.
        QVERIFY(!f.sonuc()->has_value());
        QVERIFY(QTest::qWaitFor([&] { return sunucu.istekSayisi("GET", liste) == 2; }, 5000));
        QVERIFY(sinirliBekle(f.kaydet(), 8000));
        // Changed content is a different request. Under the old id, a server that had stored the
        // first one could take it for a repeat and lose the change.
        f.adAlani()->metinAyarla(QStringLiteral("Ayşe Y."));
        QVERIFY(sinirliBekle(f.kaydet(), 8000));
        const QList<AlinanIstek> l = sunucu.istekler("POST", yaz);
        QCOMPARE(l.size(), 6); // each save: the send and its one automatic retry
        // Entries 0 and 1 belong to the first save, 2 and 3 to the unchanged second, 4 and 5 to
        // the changed third. Comparing the first send of each save is enough to tell the ids
        // apart.
        QCOMPARE(l.at(2).baslik("X-Istek-Kimligi"), l.at(0).baslik("X-Istek-Kimligi"));
        QVERIFY(l.at(4).baslik("X-Istek-Kimligi") != l.at(0).baslik("X-Istek-Kimligi"));
    }

    // Ctrl+S saves, as the leave question says; a refusal's field errors (a list's first text
    // too) stand under their fields, and the line under the form does not repeat the refusal.
    void formKisayolVeAlanReddi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KafeRezervasyonIstemci istemci(*auth.client);
        const QString liste = kApi + QStringLiteral("/kafe/rezervasyonlar");
        const QString yaz = kApi + QStringLiteral("/kafe/rezervasyon");
        sunucu.zarfYanitla("GET", liste, 200, true, {}, Json{{"rezervasyonlar", Json::array()}});
        sunucu.yanitla(
            "POST", yaz,
            Yanit::zarf(422, false, QStringLiteral("Bilgileri kontrol edin."),
                        Json{{"errors", {{"telefon", Json::array({"", "Telefon numarası geçersiz."})}}}}));
        KafeRezervasyonFormu f(istemci, {.bugun = QStringLiteral("2030-05-01"),
                                         .salonlar = {salon(1, {1})},
                                         .simdi = QDateTime(QDate(2030, 5, 1), QTime(12, 0)),
                                         .tarih = QStringLiteral("2030-05-01")});
        f.resize(900, 600);
        f.show();
        // Key shortcuts are matched in the active window, so the key press would do nothing before
        // activation.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(QTest::qWaitFor([&] { return sunucu.istekSayisi("GET", liste) == 1; }, 5000));
        f.adAlani()->metinAyarla(QStringLiteral("Ali Veli"));
        f.saatAlani()->metinAyarla(QStringLiteral("19:00"));
        // The focus is put in a text field to show that the shortcut works while the user is
        // typing.
        QWidget *odak = f.adAlani()->satirAlani();
        odak->setFocus();
        QTest::keyClick(odak, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(sunucu.istekSayisi("POST", yaz), 1);
        auto *telefon = f.findChild<QWidget *>(QStringLiteral("rez-form-hata-telefon"));
        QVERIFY(telefon);
        // The label exists from the start and becomes visible when the refusal arrives, hence the
        // wait here but not above.
        QTRY_VERIFY(telefon->isVisible());
        QVERIFY(!f.findChild<QWidget *>(QStringLiteral("rez-form-hata"))->isVisible());
        QVERIFY(f.genelHata().isEmpty());
    }

    // In its window the form's Ctrl+S is the window's (one shortcut, or neither would fire): it
    // sends once, and the refusal's field error stands under its field with the window open.
    void formPenceresindeKisayol() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(kApi)};
        KafeRezervasyonIstemci istemci(*auth.client);
        const QString yaz = kApi + QStringLiteral("/kafe/rezervasyon");
        sunucu.zarfYanitla("GET", kApi + QStringLiteral("/kafe/rezervasyonlar"), 200, true, {},
                           Json{{"rezervasyonlar", Json::array()}});
        sunucu.yanitla(
            "POST", yaz,
            Yanit::zarf(422, false, QStringLiteral("Bilgileri kontrol edin."),
                        Json{{"errors", {{"telefon", Json::array({"Telefon numarası geçersiz."})}}}}));
        // Unlike the test before, the form is opened through kafeRezervasyonFormuAc on a parent
        // window, so the shortcut has to work in that surrounding window.
        QWidget ev;
        ev.resize(1100, 700);
        ev.show();
        ev.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ev));
        std::optional<std::optional<KafeRezYazmaSonucu>> sonuc;
        auto ac = [](QWidget *b, KafeRezervasyonIstemci *i,
                     std::optional<std::optional<KafeRezYazmaSonucu>> *c) -> QCoro::Task<> {
            KafeRezervasyonFormu::Girdi girdi{.bugun = QStringLiteral("2030-05-01"),
                                              .salonlar = {salon(1, {1})},
                                              .simdi = QDateTime(QDate(2030, 5, 1), QTime(12, 0)),
                                              .tarih = QStringLiteral("2030-05-01")};
            *c = co_await kafeRezervasyonFormuAc(b, *i, std::move(girdi));
        };
        // Left running as in formKapanisi; sonuc stays empty for as long as the window is open.
        ac(&ev, &istemci, &sonuc);
        KafeRezervasyonFormu *f = nullptr;
        QTRY_VERIFY((f = ev.findChild<KafeRezervasyonFormu *>()) && f->isVisible());
        f->adAlani()->metinAyarla(QStringLiteral("Ali Veli"));
        f->saatAlani()->metinAyarla(QStringLiteral("19:00"));
        QWidget *odak = f->adAlani()->satirAlani();
        odak->setFocus();
        QTest::keyClick(odak, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(sunucu.istekSayisi("POST", yaz), 1);
        auto *telefon = f->findChild<QWidget *>(QStringLiteral("rez-form-hata-telefon"));
        QVERIFY(telefon);
        QTRY_VERIFY(telefon->isVisible());
        // A refused save must not end the dialog, or the typed values would be lost along with the
        // field's error.
        QVERIFY(!sonuc && f->isVisible());
    }

    // The stand-in's own rights: no reservation write without the waiter right, in its own
    // words, and no hall write without the manage right.
    void sunucuYetkisi() {
        // User 23 may sign in but has no waiter right, and user 21 further down is the waiter
        // without the manage right.
        DemoOturumu mutfak;
        QVERIFY(mutfak.kur(23));
        KafeRezervasyonIstemci istemci(*mutfak.auth->client);
        KafeRezGovde g;
        g.ad = QStringLiteral("Ali Veli");
        g.tarih = kfRezGun(QDate::currentDate().addDays(1));
        g.saat = QStringLiteral("19:00");
        // Starts empty and is filled in the catch block. If the write went through, the text would
        // stay empty and the check below would fail.
        QString metin;
        try {
            bekle(istemci.olustur(g, ksIslemIdUret(), false));
        } catch (const KafeHata &h) {
            QCOMPARE(h.kod(), std::optional(403));
            metin = kfRezHataMetni(h);
        }
        QVERIFY(metin.startsWith(
            QStringLiteral("Rezervasyon kaydetmek ve durumunu değiştirmek için garson yetkisi")));
        // A range reads at most 62 days.
        const QDate bugun = QDate::currentDate();
        // Both ends count: today plus 61 days is 62 days and is accepted; plus 62 is 63 days and
        // is refused.
        QCOMPARE(bekle(istemci.liste(kfRezGun(bugun), kfRezGun(bugun.addDays(61)))).bitis,
                 kfRezGun(bugun.addDays(61)));
        QString aralik;
        try {
            bekle(istemci.liste(kfRezGun(bugun), kfRezGun(bugun.addDays(62))));
        } catch (const KafeHata &h) {
            aralik = kfRezHataMetni(h);
        }
        QCOMPARE(aralik, QStringLiteral("Tarih aralığı en çok 62 gün olabilir."));
        DemoOturumu garson;
        QVERIFY(garson.kur(21));
        KafeIstemci kafe(*garson.auth->client);
        // Stays empty if the hall is saved after all, which then fails the comparison with 403.
        std::optional<int> durum;
        try {
            bekle(kafe.salonKaydet({}, QStringLiteral("Yeni"), std::nullopt, ksIslemIdUret(), 9));
        } catch (const KafeHata &h) {
            durum = h.kod();
        }
        QCOMPARE(durum, std::optional(403));
    }

    // A state change whose answer is lost twice (the send and its automatic retry, both stored by
    // the server): "Aynı işlemle tekrar dene" goes once more and settles as stored, with no
    // band; "Listeyi yenile" names the open outcome in the band and reads the list, which shows the
    // change made once. Either way the card is free again.
    void durumBelirsiz_data() {
        QTest::addColumn<bool>("tekrar");
        QTest::newRow("aynı işlemle tekrar") << true;
        QTest::newRow("listeyi yenile") << false;
    }
    void durumBelirsiz() {
        QFETCH(bool, tekrar);
        DemoOturumu o;
        QVERIFY(o.kur(21));
        // Starting from the default hooks leaves the rest of the screen's behaviour as it is; the
        // confirmation, the retry delay and the uncertain question are replaced.
        KafeRezervasyonEkrani::Kancalar k = KafeRezervasyonEkrani::varsayilanKancalar();
        k.onay = evet;
        k.yazAyari.gecikme = std::chrono::milliseconds(0);
        // Declared before the screen because the hook keeps a reference to it and must not outlive
        // it.
        int soruldu = 0;
        k.yazAyari.belirsizSor = [&soruldu, tekrar](QWidget *) {
            ++soruldu;
            return cevap(tekrar);
        };
        KafeRezervasyonEkrani e(*o.oturum, k);
        e.resize(1400, 860);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.liste().has_value(); }, 8000));
        KafeRezervasyon bekleyen;
        // Takes the first waiting reservation that may be confirmed. An id of 0 means none found
        // yet, which the check after the loop rules out.
        for (const KafeRezervasyon &r : e.liste()->rezervasyonlar)
            if (r.durum == KafeRezDurum::bekliyor && r.gecebilir(KafeRezDurum::onaylandi) && bekleyen.id == 0)
                bekleyen = r;
        QVERIFY(bekleyen.id > 0);
        const QString yol = QStringLiteral("/kafe/rezervasyon/%1/durum").arg(bekleyen.id);
        HttpIstek ayar{.yontem = QByteArrayLiteral("POST"),
                       .yol = o.sunucu.adres().toString() + QStringLiteral("/_demo/ayar"),
                       .govde = Json{{"yaz_ve_dusur", true}, {"yol_oneki", yol.toStdString()}, {"kalan", 2}}};
        QVERIFY(sinirliBekle(o.auth->client->gonder(std::move(ayar)), 5000));
        // Counted before the change, so that a later read of the list can be told from the earlier
        // ones.
        const qsizetype okumalar = o.istekler.count(QStringLiteral("GET /api/mobile/kafe/rezervasyonlar"));
        QVERIFY(sinirliBekle(e.durumDegistir(bekleyen, KafeRezDurum::onaylandi), 8000));
        QCOMPARE(soruldu, 1);
        // Send and automatic retry make two requests; repeating the same operation adds a third.
        QCOMPARE(o.istekler.count(QStringLiteral("POST /api/mobile") + yol), tekrar ? 3 : 2);
        // A card left marked as busy would block further actions on that reservation.
        QVERIFY(e.mesgul().isEmpty());
        if (tekrar)
            QVERIFY2(e.bant().isEmpty(), qPrintable(e.bant()));
        else
            QCOMPARE(e.bant(), KafeHata::kBelirsiz);
        // Waits for a read newer than the count taken above. The list held from before could still
        // show the old state.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return o.istekler.count(QStringLiteral("GET /api/mobile/kafe/rezervasyonlar")) > okumalar &&
                       !e.liste()->rezervasyonlar.isEmpty();
            },
            8000));
        // Looks the reservation up by id in the list as it is now; bekleyen is a copy from before
        // the change.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const KafeRezervasyon &r : e.liste()->rezervasyonlar)
                    if (r.id == bekleyen.id)
                        return r.durum == KafeRezDurum::onaylandi;
                return false;
            },
            8000));
    }

    // The screen on the stand-in as the waiter: a later failed load keeps the list and says so,
    // a double tap sends one status change, and an opened table reaches the point of sale once.
    void ekran() {
        DemoOturumu o;
        QVERIFY(o.kur(21));
        KafeRezervasyonEkrani::Kancalar k = KafeRezervasyonEkrani::varsayilanKancalar();
        k.onay = evet;
        k.yazAyari.gecikme = std::chrono::milliseconds(0);
        KafeRezervasyonEkrani e(*o.oturum, k);
        e.resize(1400, 860);
        e.show();
        QVERIFY(QTest::qWaitFor([&] { return e.liste().has_value(); }, 8000));
        QVERIFY(e.yazabilir());
        // "Bugün · " is eight characters long; the date after it depends on the day of the run and
        // is left out.
        QCOMPARE(e.baslikTarihi().left(8), QStringLiteral("Bugün · "));
        // Kept to compare with after the failed load. More than five rows make sure that
        // comparison is not between two empty lists.
        const int satirSayisi = int(e.liste()->rezervasyonlar.size());
        QVERIFY(satirSayisi > 5);

        // The search field keeps its keys: each key redraws the list under it, and "532" typed
        // after one click lands whole, the cursor at its end.
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        auto *arama = e.findChild<QWidget *>(QStringLiteral("rez-arama"));
        QVERIFY(arama);
        QLineEdit *aramaSatiri = arama->findChild<QLineEdit *>();
        QVERIFY(aramaSatiri);
        aramaSatiri->setFocus();
        QTest::keyClicks(aramaSatiri, QStringLiteral("53"));
        // Sent to whatever has the focus now, not to the field directly. If the redraw after "53"
        // had taken the focus away, the "2" would land elsewhere.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QCOMPARE(aramaSatiri->text(), QStringLiteral("532"));
        QCOMPARE(QApplication::focusWidget(), aramaSatiri);
        QCOMPARE(aramaSatiri->cursorPosition(), 3);
        // Typing at the start shows that a redraw leaves the cursor where the user put it: "0"
        // before "532" gives "0532", where a cursor pushed to the end would give "5320".
        QTest::keyClick(aramaSatiri, Qt::Key_Home);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        QCOMPARE(aramaSatiri->text(), QStringLiteral("0532"));
        // The filter has to go before the steps below, which count and pick from the list.
        aramaSatiri->clear();
        QTRY_VERIFY(e.liste().has_value() && e.findChild<QWidget *>(QStringLiteral("rez-arama")));

        // A poll whose change marker is the list's own reads no list.
        const QString listeYolu = QStringLiteral("GET /api/mobile/kafe/rezervasyonlar");
        // The search and the first load have already made requests, so the poll is measured
        // against this count.
        const qsizetype okumalar = o.istekler.count(listeYolu);
        QVERIFY(sinirliBekle(e.yokla(), 8000));
        QCOMPARE(o.istekler.count(listeYolu), okumalar);

        // A later load that fails keeps the list and names the failure in the band.
        HttpIstek ayar{.yontem = QByteArrayLiteral("POST"),
                       .yol = o.sunucu.adres().toString() + QStringLiteral("/_demo/ayar"),
                       .govde =
                           Json{{"hata_durumu", 500}, {"yol_oneki", "/kafe/rezervasyonlar"}, {"kalan", 1}}};
        // One failure is set up for the list's path, so the load right after it uses it up and
        // later reads work again.
        QVERIFY(sinirliBekle(o.auth->client->gonder(std::move(ayar)), 5000));
        QVERIFY(sinirliBekle(e.yukle(), 8000));
        QVERIFY(e.bant().startsWith(QStringLiteral("Liste yenilenemedi: ")));
        QCOMPARE(int(e.liste()->rezervasyonlar.size()), satirSayisi);

        // Two taps on "Onayla" of a waiting reservation: one request.
        KafeRezervasyon bekleyen;
        KafeRezervasyon masali;
        // One pass finds both reservations needed below: the first waiting one that may be
        // confirmed, and the first active one of today at table 8.
        for (const KafeRezervasyon &r : e.liste()->rezervasyonlar) {
            if (r.durum == KafeRezDurum::bekliyor && r.gecebilir(KafeRezDurum::onaylandi) && bekleyen.id == 0)
                bekleyen = r;
            if (r.aktif && r.bugun && r.masa && masali.id == 0 && r.masa->id == 8)
                masali = r;
        }
        QVERIFY(bekleyen.id > 0);
        const QString yol = QStringLiteral("POST /api/mobile/kafe/rezervasyon/%1/durum").arg(bekleyen.id);
        // Neither call is awaited and the event loop does not run in between, so the second
        // arrives while the first is still under way. That is the double tap.
        e.durumDegistir(bekleyen, KafeRezDurum::onaylandi);
        e.durumDegistir(bekleyen, KafeRezDurum::onaylandi);
        QVERIFY(QTest::qWaitFor([&] { return e.mesgul().isEmpty(); }, 8000));
        QCOMPARE(o.istekler.count(yol), 1);

        // The late guest at Masa 8 arrives: the table opens once and the point of sale takes it once.
        QVERIFY(masali.id > 0);
        // Also not awaited; the wait below watches for the table to be handed over, which is the
        // result that matters here.
        e.masaAc(masali);
        QVERIFY(
            QTest::qWaitFor([&] { return kafeRezAcilanMasaProvider(*o.oturum).deger().has_value(); }, 8000));
        QCOMPARE(
            o.istekler.count(QStringLiteral("POST /api/mobile/kafe/rezervasyon/%1/masa-ac").arg(masali.id)),
            1);
        // Taking the value clears it: the first call gives table 8, the second nothing. Otherwise
        // the point of sale would open the same table again on its next look.
        QCOMPARE(kafeRezAcilanMasaProvider(*o.oturum).tuket(), std::optional<qint64>(8));
        QCOMPARE(kafeRezAcilanMasaProvider(*o.oturum).tuket(), std::nullopt);
        // Handing the table over also moves the user to the waiter's screen, where it is taken up.
        QCOMPARE(o.oturum->al<SeciliRota>().deger(), QStringLiteral("/zelpa-kafem/garson"));
    }
};

} // namespace tst_kafe_rez_ekrani

#include "tests/destek/test_kaydi.h"
// The class name is qualified because this stands outside its namespace, and the .moc file below
// has to follow the class it describes.
QTEST_MAIN(tst_kafe_rez_ekrani::TstKafeRezEkrani)
#include "tst_kafe_rez_ekrani.moc"
