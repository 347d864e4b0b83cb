// The content calendar without a server, as tables: the month's rows by its first weekday and
// length, the day cells' chips, badges and link, drops by day and today, the day menu by rights,
// the dative after a spoken time, the move window's start time and two-minute rule, the post
// window's buttons by state, platform, actions block and rights, and the route's filter.
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/takvim/dijital_gonderi_penceresi.h"
#include "app/ekranlar/dijital/takvim/dijital_takvim_ekrani.h"
#include "app/ekranlar/dijital/takvim/dj_gonderi_akislari.h"
#include "app/ekranlar/dijital/takvim/dj_takvim_izgarasi.h"
#include "app/ekranlar/dijital/takvim/dj_tasima_penceresi.h"

#include <QtTest>

#include <nlohmann/json.hpp>

using namespace tarvix;

namespace tst_dijital_takvim {

namespace {

// A Wednesday, so the 12th is a Friday and the 13th a Saturday. The past, today and weekend
// expectations, the day offsets and the year used for an unreadable month all hang on this date.
const QDate kBugun(2027, 3, 10);

// A post gets a null "tarih", so its day has to come from "planlanan_zaman"; the other sources
// carry the day itself. The id is the same for each call, so callers that need to tell items apart
// overwrite it.
Json oge(const std::string &gun, const std::string &durum, const std::string &kaynak = "gonderi",
         const std::string &saat = "10:00:00") {
    return Json{{"id", 1},
                {"kaynak", kaynak},
                {"durum", durum},
                {"platform", "instagram"},
                {"metin", "Metin " + gun},
                {"planlanan_zaman", gun + " " + saat},
                {"tarih", kaynak == "gonderi" ? Json(nullptr) : Json(gun)}};
}

// Goes through the same JSON reading as a real answer, so the record's derived fields are those
// the screen would see.
DjTakvimOgesi ogeKaydi(const std::string &gun, const std::string &durum,
                       const std::string &kaynak = "gonderi") {
    return DjTakvimOgesi::json(oge(gun, durum, kaynak), QUrl());
}

// A set function stands for a right the user has and a null one for a missing right. The bodies
// are empty because the tests look at whether an action is there; a test takes one away by setting
// it to nullptr.
TakvimEylemleri tumEylemler() {
    TakvimEylemleri e;
    e.yeniGonderi = [](const QDate &) {
    };
    e.yeniPlan = [](const QDate &) {
    };
    e.yeniGorev = [](const QDate &) {
    };
    e.gunPenceresi = [](const QDate &) {
    };
    e.ogeAc = [](const DjTakvimOgesi &) {
    };
    e.sil = [](const DjTakvimOgesi &) {
    };
    e.tasi = [](const DjTakvimOgesi &, const QDate &) {
    };
    return e;
}

} // namespace

// The slots move from pure functions on dates and rights to real widgets. No slot leaves state for
// another, apart from the time zone set in initTestCase(), and "today" or "now" is passed in
// wherever a rule depends on it.
class TstDijitalTakvim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the other slots. The QDateTime values below are local times, so the zone
    // has to be set before the first of them is built, or results could vary with the machine.
    void initTestCase() { qputenv("TZ", "Europe/Istanbul"); }

    // Weekdays run from 1 for Monday to 7 for Sunday. The rows follow from the blanks before the
    // first day plus the month's length, divided by seven and rounded up.
    void ayDuzeni_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<int>("ilk");
        QTest::addColumn<int>("gunler");
        QTest::addColumn<int>("satirlar");
        QTest::newRow("28 days from a Monday: four rows") << "2027-02" << 1 << 28 << 4;
        // Five blanks and 31 days take 36 cells, one more than five rows hold, so a sixth row is
        // needed.
        QTest::newRow("31 days from a Saturday: six rows") << "2025-03" << 6 << 31 << 6;
        QTest::newRow("30 days from a Sunday: six rows") << "2025-06" << 7 << 30 << 6;
        QTest::newRow("leap February from a Thursday") << "2024-02" << 4 << 29 << 5;
        // The year is still readable, so it is kept and the month falls back to January: four
        // blanks and 31 days fill exactly 35 cells, five full rows.
        QTest::newRow("unreadable month: January of the year") << "2027-13" << 5 << 31 << 5;
        // Here the month is kept and the year comes from kBugun, giving March 2027, which starts
        // on a Monday.
        QTest::newRow("unreadable year: this year's month") << "abcd-03" << 1 << 31 << 5;
    }
    void ayDuzeni() {
        QFETCH(QString, ay);
        QFETCH(int, ilk);
        QFETCH(int, gunler);
        QFETCH(int, satirlar);
        const AyDuzeni d = AyDuzeni::oku(ay, kBugun);
        QCOMPARE(d.ilkHaftaGunu, ilk);
        QCOMPARE(d.gunSayisi, gunler);
        QCOMPARE(d.satirSayisi, satirlar);
        // The first day stands under its weekday, the last in the last row, blanks around them.
        QCOMPARE(d.gun(0, ilk - 1), 1);
        // A month that starts on a Monday has no cell before its first day, and ilk - 2 would be
        // column -1.
        if (ilk > 1)
            QCOMPARE(d.gun(0, ilk - 2), 0);
        // Blank cells give 0, so the largest number in the last row is the month's last day,
        // however many blanks follow it.
        int son = 0;
        for (int c = 0; c < 7; ++c)
            son = std::max(son, d.gun(satirlar - 1, c));
        QCOMPARE(son, gunler);
    }

    // The grid's cells: days in their cells with the flags, three chips at most in the answer's
    // order, the link for the rest, two badges of three special days, blanks around the month.
    void izgaraHucreleri() {
        Json items = Json::array();
        for (int i = 0; i < 4; ++i) {
            // Four items on the 12th, one more than a cell shows. The cancelled one stands second,
            // to check that it keeps its place and its chip.
            Json o = oge("2027-03-12", i == 1 ? "iptal" : "beklemede");
            o["id"] = 10 + i;
            o["metin"] = "Öge " + std::to_string(i);
            items.push_back(o);
        }
        // Exactly three items on the 13th, the most that fits without a link, so the limit is
        // checked from both sides.
        for (int i = 0; i < 3; ++i) {
            Json o = oge("2027-03-13", "yayinlandi");
            o["id"] = 20 + i;
            items.push_back(o);
        }
        // The inner braces become JSON objects because each holds pairs that begin with a string.
        // All three names fall on the same day, one more than the badges shown.
        Json ozel = Json::array({{{"tarih", "2027-03-13"}, {"ad", "Bir"}},
                                 {{"tarih", "2027-03-13"}, {"ad", "İki"}},
                                 {{"tarih", "2027-03-13"}, {"ad", "Üç"}}});
        const DjTakvimAy ay = DjTakvimAy::json(Json{{"items", items}, {"ozel_gunler", ozel}}, QUrl());
        QWidget kap;
        // The grid belongs to kap, a stack object, so it is also destroyed when a failed check
        // leaves the slot early.
        auto *izgara = new AyIzgarasi(&kap);
        izgara->ayarla(QStringLiteral("2027-03"), ay, std::make_shared<TakvimEylemleri>(tumEylemler()),
                       kBugun);
        // The size and show() come before the height checks, since the cells get their final
        // geometry from the layout of a visible window.
        kap.resize(1000, 900);
        kap.show();
        // March 2027 starts on a Monday: 31 days in five rows.
        QCOMPARE(izgara->satirSayisi(), 5);
        // Row and column count from 0, so this cell is 4 * 7 + 2 + 1 = day 31, and the one after
        // it is the first blank.
        QVERIFY(!izgara->hucre(4, 2)->bos());
        QVERIFY(izgara->hucre(4, 3)->bos());
        // gunHucresi() looks a cell up by day of the month, hucre() by row and column.
        GunHucresi *dort = izgara->gunHucresi(12);
        QVERIFY(dort);
        QCOMPARE(dort->cipSayisi(), 3);
        QVERIFY(dort->dahaVar());
        QCOMPARE(dort->ogeler().at(0).id, 10);
        // Ids 10, 11 and 12 fill the three chips in the order of the answer; 13 is left to the
        // link.
        QCOMPARE(dort->ogeler().at(2).id, 12);
        QVERIFY(!dort->gecmis());
        GunHucresi *uc = izgara->gunHucresi(13);
        QCOMPARE(uc->cipSayisi(), 3);
        QVERIFY(!uc->dahaVar());
        QCOMPARE(uc->rozetSayisi(), 2);
        // The cell keeps all three names although it draws two badges.
        QCOMPARE(uc->ozelGunler().size(), 3);
        QVERIFY(uc->haftaSonu());
        QVERIFY(izgara->gunHucresi(10)->bugun());
        // Today itself is not past; the day before is.
        QVERIFY(izgara->gunHucresi(9)->gecmis());
        QVERIFY(izgara->gunHucresi(1)->height() >= GunHucresi::kEnAzYukseklik);
        // A cell with badges and chips grows, and its row with it.
        QTRY_VERIFY(uc->height() >= uc->sizeHint().height());
        // Days 8 to 14 share a row, so the empty 11th has to be as tall as the full 13th. The
        // comparison holds only once the wait above has let the layout settle.
        QCOMPARE(izgara->gunHucresi(11)->height(), uc->height());
        // A cancelled post is struck through and has no state mark; a published one its check.
        QVERIFY(!durumSimgesi(dort->ogeler().at(1)));
        QVERIFY(durumSimgesi(uc->ogeler().at(0)));
        // A task in a failed state gets no mark, so the state alone does not decide; the source
        // counts too.
        QVERIFY(!durumSimgesi(ogeKaydi("2027-03-13", "hata", "gorev")));
        // The next month reuses the cells: six rows, no leftovers.
        izgara->ayarla(QStringLiteral("2025-03"), DjTakvimAy::bos(), std::make_shared<TakvimEylemleri>(),
                       kBugun);
        // Saturday start and 31 days, as in ayDuzeni_data(): the grid has to grow by a row while
        // it is already showing a month.
        QCOMPARE(izgara->satirSayisi(), 6);
        QCOMPARE(izgara->gunHucresi(31)->ogeler().size(), 0);
        // In March 2027 this cell held the 5th. Now the month starts one column further right, so
        // it has to turn blank and not keep its old day.
        QVERIFY(izgara->hucre(0, 4)->bos());
    }

    // Target days are offsets from kBugun, while the item stands on the 12th, so an offset of 2 is
    // its own day.
    void birakma_data() {
        QTest::addColumn<QString>("ogeGunu");
        QTest::addColumn<int>("hedef"); // days from today
        QTest::addColumn<bool>("tasiVar");
        QTest::addColumn<bool>("kabul");
        QTest::newRow("a future day") << "2027-03-12" << 5 << true << true;
        // Today is still allowed. The rule gets dates and no clock, so whether the hour has
        // already passed is left to the move window.
        QTest::newRow("today") << "2027-03-12" << 0 << true << true;
        // A drop on the day the item already has would change nothing and is refused.
        QTest::newRow("its own day") << "2027-03-12" << 2 << true << false;
        QTest::newRow("a past day") << "2027-03-12" << -1 << true << false;
        QTest::newRow("no move right") << "2027-03-12" << 5 << false << false;
    }
    void birakma() {
        QFETCH(QString, ogeGunu);
        QFETCH(int, hedef);
        QFETCH(bool, tasiVar);
        QFETCH(bool, kabul);
        TakvimEylemleri e = tumEylemler();
        if (!tasiVar)
            e.tasi = nullptr;
        const DjTakvimOgesi o = ogeKaydi(ogeGunu.toStdString(), "beklemede");
        QCOMPARE(djBirakilabilir(o, kBugun.addDays(hedef), kBugun, e), kabul);
    }

    // Only a post the server lets move can be dragged, and only with the move action.
    void surukleme() {
        const TakvimEylemleri e = tumEylemler();
        // The item carries no "eylemler" block, so its state has to be enough to make it movable.
        QVERIFY(djSuruklenebilir(ogeKaydi("2027-03-12", "beklemede"), e));
        QVERIFY(!djSuruklenebilir(ogeKaydi("2027-03-12", "yayinlandi"), e));
        QVERIFY(!djSuruklenebilir(ogeKaydi("2027-03-12", "beklemede", "gorev"), e));
        Json izinli = oge("2027-03-12", "beklemede", "plan");
        // A plan stays fixed even when the block explicitly allows the move: the source is checked
        // as well as the permission.
        izinli["eylemler"] = {{"tasi", true}};
        QVERIFY(!djSuruklenebilir(DjTakvimOgesi::json(izinli, QUrl()), e));
        TakvimEylemleri hakYok = e;
        hakYok.tasi = nullptr;
        QVERIFY(!djSuruklenebilir(ogeKaydi("2027-03-12", "beklemede"), hakYok));
        QVERIFY(djCipIpucu(ogeKaydi("2027-03-12", "beklemede"), true).endsWith(u"taşıyabilirsiniz"));
        // The tooltip joins its parts with " · "; the first one names the kind of item.
        QCOMPARE(djCipIpucu(ogeKaydi("2027-03-12", "yapilacak", "gorev"), false)
                     .section(QStringLiteral(" · "), 0, 0),
                 QStringLiteral("Görev"));
    }

    void gunMenusu_data() {
        QTest::addColumn<int>("gun");
        QTest::addColumn<bool>("olustur");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<int>("ogeler");
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<bool>("ilkEtkin");
        QTest::addColumn<QString>("neden");
        // The 2 in the last label is the item count that gunMenusu() passes in, so the rows that
        // use this list must have ogeler set to 2.
        const QStringList hepsi{"Bu güne paylaşım planla", "Bu güne içerik planı ekle", "Bu güne görev ekle",
                                "Günün öğelerini göster (2)"};
        QTest::newRow("a future day, every right") << 3 << true << true << 2 << hepsi << true << "";
        // The row stays in the menu but is disabled and gives its reason as second text. Plans and
        // tasks may still be added to a past day.
        QTest::newRow("a past day keeps the plan row")
            << -3 << true << true << 2 << hepsi << false << "Geçmiş güne paylaşım planlanamaz";
        // A missing create right also leaves the first row visible and disabled, with a different
        // reason.
        QTest::newRow("without create")
            << 3 << false << true << 2 << hepsi << false << "Bu işlem için yetkiniz yok";
        // Here the rows do vanish: plan and task need the edit right, and with no items there is
        // nothing to show for the day.
        QTest::newRow("without edit, an empty day")
            << 3 << true << false << 0 << QStringList{"Bu güne paylaşım planla"} << true << "";
    }
    void gunMenusu() {
        QFETCH(int, gun);
        QFETCH(bool, olustur);
        QFETCH(bool, duzenle);
        QFETCH(int, ogeler);
        QFETCH(QStringList, satirlar);
        QFETCH(bool, ilkEtkin);
        QFETCH(QString, neden);
        TakvimEylemleri e = tumEylemler();
        if (!olustur)
            e.yeniGonderi = nullptr;
        if (!duzenle) {
            e.yeniPlan = nullptr;
            e.yeniGorev = nullptr;
        }
        const QList<MenuSatiri> m = djGunMenusu(kBugun.addDays(gun), kBugun, ogeler, e);
        QStringList etiketler;
        for (const MenuSatiri &s : m)
            etiketler << s.etiket;
        QCOMPARE(etiketler, satirlar);
        // The paylaşım row has to stay first in each case, because its state and reason are read
        // from that position.
        QCOMPARE(m.first().etkin, ilkEtkin);
        QCOMPARE(m.first().ikinci, neden);
    }

    // The suffix follows the last word spoken: the minutes if there are any, otherwise the hour.
    // Its vowel matches that word's last vowel, and a word ending in a vowel takes a "y" in
    // between.
    void saatYonelmesi_data() {
        QTest::addColumn<int>("saat");
        QTest::addColumn<int>("dakika");
        QTest::addColumn<QString>("ek");
        QTest::newRow("14:30 otuz") << 14 << 30 << "'a";
        QTest::newRow("14:00 iki") << 14 << 0 << "'e";
        // "iki" ends in a front vowel, so both the "y" and the "e" are needed.
        QTest::newRow("12:00 iki") << 12 << 0 << "'ye";
        QTest::newRow("10:00 on") << 10 << 0 << "'a";
        QTest::newRow("20:00 yirmi") << 20 << 0 << "'ye";
        QTest::newRow("00:00 sıfır") << 0 << 0 << "'a";
        // The hour no longer matters once minutes are spoken: 9 alone gives 'a, as the last row
        // shows, but "beş" gives 'e.
        QTest::newRow("09:05 beş") << 9 << 5 << "'e";
        QTest::newRow("18:40 kırk") << 18 << 40 << "'a";
        QTest::newRow("23:50 elli") << 23 << 50 << "'ye";
        QTest::newRow("11:00 bir") << 11 << 0 << "'e";
        // "altı" ends in a back vowel: the "y" stays, and the vowel turns to "a".
        QTest::newRow("16:00 altı") << 16 << 0 << "'ya";
        QTest::newRow("13:00 üç") << 13 << 0 << "'e";
        QTest::newRow("09:00 dokuz") << 9 << 0 << "'a";
    }
    void saatYonelmesi() {
        QFETCH(int, saat);
        QFETCH(int, dakika);
        QFETCH(QString, ek);
        QCOMPARE(saatYonelme(saat, dakika), ek);
    }

    // "sabit" tells whether the day is fixed and so may not be replaced by today. "saatMetni" is
    // the time as text, empty when the post has none.
    void tasimaBaslangici_data() {
        QTest::addColumn<QDateTime>("mevcut");
        QTest::addColumn<bool>("sabit");
        QTest::addColumn<QString>("saatMetni");
        QTest::addColumn<QDateTime>("simdi");
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<int>("saat");
        QTest::addColumn<int>("dakika");
        const QDateTime sabah(kBugun, QTime(9, 0));
        // 14:37 is kept to the minute and not rounded to the selector's steps of five.
        QTest::newRow("a future post keeps its time") << QDateTime(kBugun.addDays(3), QTime(14, 37)) << false
                                                      << "14:37" << sabah << kBugun.addDays(3) << 14 << 37;
        // Without a time text the stored midnight is not taken as a real hour; the window starts
        // at noon.
        QTest::newRow("midnight: no time text, noon") << QDateTime(kBugun.addDays(3), QTime(0, 0)) << false
                                                      << "" << sabah << kBugun.addDays(3) << 12 << 0;
        // The day moves to today, where 08:15 is already behind 09:00, so the time goes on to the
        // next full hour, 10:00.
        QTest::newRow("a past day, not fixed: today, the time moved past now")
            << QDateTime(kBugun.addDays(-2), QTime(8, 15)) << false << "08:15" << sabah << kBugun << 10 << 0;
        // With a fixed day neither the date nor the time is adjusted, even though both lie in the
        // past.
        QTest::newRow("a past day, fixed: kept") << QDateTime(kBugun.addDays(-2), QTime(8, 15)) << true
                                                 << "08:15" << sabah << kBugun.addDays(-2) << 8 << 15;
        QTest::newRow("today at noon, now 11:59: the next full hour")
            << QDateTime(kBugun, QTime(0, 0)) << true << "" << QDateTime(kBugun, QTime(11, 59)) << kBugun
            << 12 << 0;
        // The noon default is half an hour behind, so the next full hour, 13:00, takes its place.
        QTest::newRow("today at noon, now 12:30") << QDateTime(kBugun, QTime(0, 0)) << true << ""
                                                  << QDateTime(kBugun, QTime(12, 30)) << kBugun << 13 << 0;
        // The next full hour would be 24, outside the day, so the old 09:00 stays. The window's
        // own check then refuses it, as in the "earlier today" row of tasimaPenceresi_data().
        QTest::newRow("23:40 with a past time keeps the hour")
            << QDateTime(kBugun, QTime(9, 0)) << true << "09:00" << QDateTime(kBugun, QTime(23, 40)) << kBugun
            << 9 << 0;
        // The text wins over the 09:00 in the date, and each part is clamped by itself: 27 becomes
        // 23 and 75 becomes 59.
        QTest::newRow("hours and minutes clamped") << QDateTime(kBugun.addDays(1), QTime(9, 0)) << false
                                                   << "27:75" << sabah << kBugun.addDays(1) << 23 << 59;
    }
    void tasimaBaslangici() {
        QFETCH(QDateTime, mevcut);
        QFETCH(bool, sabit);
        QFETCH(QString, saatMetni);
        QFETCH(QDateTime, simdi);
        QFETCH(QDate, gun);
        QFETCH(int, saat);
        QFETCH(int, dakika);
        const TasimaDegerleri d = TasimaDegerleri::baslangic(mevcut, sabit, saatMetni, simdi);
        // value_or() turns a missing day into an invalid date, so a failure shows up as an
        // ordinary mismatch instead of a read through an empty optional.
        QCOMPARE(d.gun.value_or(QDate()), gun);
        QCOMPARE(d.saat, saat);
        QCOMPARE(d.dakika, dakika);
    }

    // The window on a driven clock: its selectors, the two-minute rule, and the time it gives.
    void tasimaPenceresi_data() {
        QTest::addColumn<int>("saat");
        QTest::addColumn<int>("dakika");
        QTest::addColumn<QString>("hata");
        // Against a clock at 11:59 this is six minutes ahead, and the next row is one. Minutes
        // have to be multiples of five here, since the slot picks them by index.
        QTest::newRow("two minutes and a bit ahead") << 12 << 5 << "";
        QTest::newRow("one minute ahead") << 12 << 0 << TasimaPenceresi::kCokYakin;
        QTest::newRow("earlier today") << 9 << 0 << TasimaPenceresi::kCokYakin;
    }
    void tasimaPenceresi() {
        QFETCH(int, saat);
        QFETCH(int, dakika);
        QFETCH(QString, hata);
        const QDateTime simdi(kBugun, QTime(11, 59));
        // The clock is passed in as a function and frozen at 11:59, so the distance to the chosen
        // time cannot drift during the test.
        TasimaPenceresi p(QDateTime(kBugun, QTime(0, 0)), true, QString(), [simdi] { return simdi; });
        QCOMPARE(p.degerler().saat, 12);
        QCOMPARE(p.dakikaSecici()->count(), 12);
        // The selectors report only a user's pick; the values go in the same way.
        Q_EMIT p.saatSecici()->activated(saat);
        // The choices run 0, 5, 10 and so on, so minute 5 is index 1. This works because the
        // window opened on a full hour and has no extra minute in its list.
        Q_EMIT p.dakikaSecici()->activated(dakika / 5);
        QCOMPARE(p.degerler().saat, saat);
        QCOMPARE(p.degerler().dakika, dakika);
        // devam() gives the chosen time, or nothing together with a text in hata(); the two checks
        // below keep those in step.
        const std::optional<QDateTime> z = p.devam();
        QCOMPARE(p.hata(), hata);
        QCOMPARE(z.has_value(), hata.isEmpty());
        if (z) {
            QCOMPARE(*z, QDateTime(kBugun, QTime(saat, dakika)));
            // The text for the server has padded numbers and no seconds: "2027-03-10 12:05".
            QCOMPARE(zamanMetni(*z), QStringLiteral("2027-03-10 %1:%2")
                                         .arg(saat, 2, 10, QLatin1Char('0'))
                                         .arg(dakika, 2, 10, QLatin1Char('0')));
            // For 12:05 the last word is "beş", so the title reads "Paylaşım 10.03 12:05'e
            // taşınsın mı?".
            QCOMPARE(djTasimaBasligi(*z), QStringLiteral("Paylaşım 10.03 %1:%2")
                                                  .arg(saat, 2, 10, QLatin1Char('0'))
                                                  .arg(dakika, 2, 10, QLatin1Char('0')) +
                                              saatYonelme(saat, dakika) + QStringLiteral(" taşınsın mı?"));
        }
        // A start minute off the five-minute marks is offered too.
        TasimaPenceresi q(QDateTime(kBugun.addDays(1), QTime(9, 7)), false, QStringLiteral("09:07"),
                          [simdi] { return simdi; });
        // Twelve marks plus the odd minute 7. It is slotted in by value between 5 and 10, so the
        // list stays in order and the post's own time can be kept.
        QCOMPARE(q.dakikaSecici()->count(), 13);
        QCOMPARE(TasimaDegerleri::dakikalar(7).mid(1, 2), (QList<int>{5, 7}));
        // Without a current time there is no day to start from, and devam() asks for one before
        // any time rule applies.
        TasimaPenceresi bos(std::nullopt, false, QString(), [simdi] { return simdi; });
        QVERIFY(!bos.devam());
        QCOMPARE(bos.hata(), TasimaPenceresi::kGunSecin);
    }

    void detayDugmeleri_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("eylemler"); // keys set true; "-" for no block
        QTest::addColumn<QString>("platformId");
        QTest::addColumn<bool>("duzenle");
        QTest::addColumn<bool>("silme");
        QTest::addColumn<QStringList>("dugmeler");
        QTest::addColumn<QString>("yokMetni");
        const QString yayinlanmis = QStringLiteral("Yayınlanmış gönderi.");
        // A missing block and an empty one differ: with no block the state's usual actions are not
        // guessed, and a text of its own explains why.
        QTest::newRow("no block") << "beklemede"
                                  << "instagram"
                                  << "-"
                                  << "" << true << true << QStringList{}
                                  << "Bu gönderi için eylemler bu sunucu sürümünde kullanılamıyor.";
        QTest::newRow("published, nothing allowed") << "yayinlandi"
                                                    << "instagram"
                                                    << ""
                                                    << "" << true << true << QStringList{} << yayinlanmis;
        // The result follows the window's own button order. "gorsel_yenile" gives no button here;
        // its control is covered by onizlemeMedyasi().
        QTest::newRow("waiting, every action")
            << "beklemede"
            << "instagram"
            << "duzenle,tasi,iptal,sil,gorsel_yenile"
            << "" << true << true << QStringList{"duzenle", "tasi", "iptal", "sil"} << "";
        // When the block does not mention "tasi", the state decides: a failed post may still be
        // moved, while the cancelled one in the next row may not.
        QTest::newRow("a block without tasi: failed moves")
            << "hata"
            << "instagram"
            << "sil"
            << "" << true << true << QStringList{"tasi", "sil"} << "";
        QTest::newRow("a block without tasi: cancelled does not")
            << "iptal"
            << "instagram"
            << "sil"
            << "" << true << true << QStringList{"sil"} << "";
        // "platformdan_kaldir" gives the button "kaldir" only when the platform supports it and
        // the post has an id there; the rows below take away one condition at a time.
        QTest::newRow("Facebook with a platform id")
            << "yayinlandi"
            << "facebook"
            << "oku,platformdan_kaldir"
            << "123" << true << true << QStringList{"oku", "kaldir"} << "";
        // The platform name is compared without regard to case.
        QTest::newRow("LinkedIn in capitals") << "yayinlandi"
                                              << "LinkedIn"
                                              << "platformdan_kaldir"
                                              << "9" << true << true << QStringList{"kaldir"} << "";
        QTest::newRow("Facebook without a platform id") << "yayinlandi"
                                                        << "facebook"
                                                        << "platformdan_kaldir"
                                                        << "" << true << true << QStringList{} << yayinlanmis;
        QTest::newRow("Instagram never from the platform")
            << "yayinlandi"
            << "instagram"
            << "platformdan_kaldir"
            << "7" << true << true << QStringList{} << yayinlanmis;
        // The edit right covers more than editing: moving, marking as read and cancelling go with
        // it, and deleting alone remains.
        QTest::newRow("without edit") << "beklemede"
                                      << "instagram"
                                      << "duzenle,tasi,oku,iptal,sil"
                                      << "" << false << true << QStringList{"sil"} << "";
        // The delete right covers both deleting here and removing from the platform, so both go,
        // while "oku" stays.
        QTest::newRow("without delete") << "yayinlandi"
                                        << "facebook"
                                        << "oku,sil,platformdan_kaldir"
                                        << "5" << true << false << QStringList{"oku"} << "";
        QTest::newRow("nothing to do")
            << "reddedildi"
            << "instagram"
            << ""
            << "" << true << true << QStringList{} << "Bu gönderide yapılabilecek işlem yok.";
    }
    void detayDugmeleri() {
        QFETCH(QString, durum);
        QFETCH(QString, platform);
        QFETCH(QString, eylemler);
        QFETCH(QString, platformId);
        QFETCH(bool, duzenle);
        QFETCH(bool, silme);
        QFETCH(QStringList, dugmeler);
        QFETCH(QString, yokMetni);
        Json v{{"id", 5},
               {"durum", durum.toStdString()},
               {"platform", platform.toStdString()},
               {"provider_post_id", platformId.toStdString()}};
        if (eylemler != u"-") {
            // A default Json is null, so the empty object is made explicitly; otherwise a row with
            // no keys would send null instead of an empty block.
            Json e = Json::object();
            // Splitting an empty text would give one empty part and so a key without a name;
            // skipping empty parts keeps the block truly empty.
            for (const QString &a : eylemler.split(u',', Qt::SkipEmptyParts))
                e[a.toStdString()] = true;
            v["eylemler"] = e;
        }
        const DjGonderiDetay d = DjGonderiDetay::json(v, QUrl());
        QCOMPARE(djGonderiEylemDugmeleri(d, duzenle, silme), dugmeler);
        // The text explains why there are no buttons, so it is compared only when the list is
        // empty.
        if (dugmeler.isEmpty())
            QCOMPARE(djGonderiEylemYok(d), yokMetni);
    }

    // The preview's media after a regeneration, and where the regenerate control shows.
    void onizlemeMedyasi() {
        Json v{{"id", 5}, {"durum", "ai_onay_bekliyor"}, {"eylemler", {{"gorsel_yenile", true}}}};
        DjGonderiDetay d = DjGonderiDetay::json(v, QUrl());
        // The post has no media of its own, so the regenerated image becomes the whole preview.
        QCOMPARE(djOnizlemeMedyasi(d, QStringLiteral("http://h/y.png")).size(), 1);
        d.medya = {DjMedya{QStringLiteral("http://h/v.mp4"), {}, QStringLiteral("video")},
                   DjMedya{QStringLiteral("http://h/2.png"), {}, QStringLiteral("image")}};
        // A video in first place is not replaced by a regenerated still image.
        QCOMPARE(djOnizlemeMedyasi(d, QStringLiteral("http://h/y.png")).first().type,
                 QStringLiteral("video"));
        d.medya.first() = DjMedya{QStringLiteral("http://h/1.png"), {}, QStringLiteral("image")};
        // With an image in first place the new one takes over, so the preview does not go on
        // showing the old picture.
        QCOMPARE(djOnizlemeMedyasi(d, QStringLiteral("http://h/y.png")).first().url,
                 QStringLiteral("http://h/y.png"));
        QVERIFY(djGorselYenilenebilir(d, true));
        QVERIFY(!djGorselYenilenebilir(d, false));
        // The block still allows regeneration and the right is there, so it is the state alone
        // that hides the control now.
        d.durum = QStringLiteral("yayinlandi");
        QVERIFY(!djGorselYenilenebilir(d, true));
    }

    // The filter in force is January 2027, client 3, "beklemede". Expected values that repeat its
    // month show what is kept; 0 and an empty state show what is reset.
    void rotaFiltresi_data() {
        QTest::addColumn<QString>("ay");
        QTest::addColumn<qint64>("cari");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("onTarih"); // "-" for no prefill
        QTest::addColumn<bool>("var");
        QTest::addColumn<QString>("sonAy");
        QTest::addColumn<qint64>("sonCari");
        QTest::addColumn<QString>("sonDurum");
        QTest::newRow("nothing: the last filter stays") << "" << qint64(0) << ""
                                                        << "-" << false << "" << qint64(0) << "";
        QTest::newRow("a month only: every client and state") << "2026-05" << qint64(0) << ""
                                                              << "-" << true << "2026-05" << qint64(0) << "";
        // An unreadable month counts as no month, and with nothing else in the route the whole
        // filter stays, signalled by an empty result.
        QTest::newRow("month 13 alone changes nothing") << "2026-13" << qint64(0) << ""
                                                        << "-" << false << "" << qint64(0) << "";
        QTest::newRow("a one-digit month alone changes nothing") << "2026-5" << qint64(0) << ""
                                                                 << "-" << false << "" << qint64(0) << "";
        // The client makes the route count, so a filter is returned, but the bad month is replaced
        // by the one in force. The old state is dropped and not mixed with the new client.
        QTest::newRow("month 13 with a client: current month, the client")
            << "2026-13" << qint64(8) << ""
            << "-" << true << "2027-01" << qint64(8) << "";
        QTest::newRow("a client alone keeps the month, all states")
            << "" << qint64(8) << ""
            << "-" << true << "2027-01" << qint64(8) << "";
        QTest::newRow("a state among the choices") << "2026-05" << qint64(0) << "hata"
                                                   << "-" << true << "2026-05" << qint64(0) << "hata";
        // The month is still applied; only the unknown state falls away, leaving all states.
        QTest::newRow("an unknown state is ignored") << "2026-05" << qint64(0) << "silindi"
                                                     << "-" << true << "2026-05" << qint64(0) << "";
        QTest::newRow("the prefill's month") << "" << qint64(0) << ""
                                             << "2026-09-14" << true << "2026-09" << qint64(0) << "";
        // A prefill counts as a request even without a day, so this gives a reset filter on the
        // month in force, unlike the first row.
        QTest::newRow("a prefill without a day: current month") << "" << qint64(0) << ""
                                                                << "" << true << "2027-01" << qint64(0) << "";
    }
    void rotaFiltresi() {
        QFETCH(QString, ay);
        QFETCH(qint64, cari);
        QFETCH(QString, durum);
        QFETCH(QString, onTarih);
        QFETCH(bool, var);
        QFETCH(QString, sonAy);
        QFETCH(qint64, sonCari);
        QFETCH(QString, sonDurum);
        const TakvimFiltre mevcut{QStringLiteral("2027-01"), 3, QStringLiteral("beklemede")};
        std::optional<DjTopluOnDoldurma> on;
        // Sets the day alone; the other members keep their defaults, so the client and state in
        // the result cannot come from the prefill.
        if (onTarih != u"-")
            on = DjTopluOnDoldurma{.tarih = onTarih};
        const std::optional<TakvimFiltre> f = DijitalTakvimEkrani::rotaFiltresi(mevcut, ay, cari, durum, on);
        QCOMPARE(f.has_value(), var);
        // Has to follow the comparison above: an expected empty result ends the row here, before f
        // is read.
        if (!f)
            return;
        QCOMPARE(f->ay, sonAy);
        QCOMPARE(f->cariId, sonCari);
        QCOMPARE(f->durum, sonDurum);
    }

    // The composer's route from a day and the client; the client and state choices.
    void rotalarVeSecenekler() {
        // With neither a day nor a client the address has no query part, not even a bare question
        // mark.
        QCOMPARE(DijitalTakvimEkrani::gonderiRotasi(std::nullopt, 0),
                 QStringLiteral("/dijital-operasyonlar/gonderi-hazirla"));
        QCOMPARE(DijitalTakvimEkrani::gonderiRotasi(QDate(2027, 3, 4), 7),
                 QStringLiteral("/dijital-operasyonlar/gonderi-hazirla?tarih=2027-03-04&cari_id=7"));
        QCOMPARE(DijitalTakvimEkrani::durumSecenekleri().size(), 9);
        const QList<DjCariSecenek> l{{1, QStringLiteral("Anka")}, {2, QString()}};
        // Client 9 is not in the list, yet it is the one selected, so it gets an entry: one
        // leading choice, two clients and this one make 4.
        QList<DpxSecenek<qint64>> s = DijitalTakvimEkrani::cariSecenekleri(l, 9);
        QCOMPARE(s.size(), 4);
        // Index 2 is the second client, behind the leading choice; with no name it is shown by its
        // id.
        QCOMPARE(s.at(2).etiket, QStringLiteral("Müşteri #2"));
        QCOMPARE(s.last().etiket, QStringLiteral("Seçili müşteri"));
        // With no list yet and no client selected, the leading choice is all that remains.
        s = DijitalTakvimEkrani::cariSecenekleri(std::nullopt, 0);
        QCOMPARE(s.size(), 1);
        QCOMPARE(djTasimaNotu(QStringLiteral("yayinlandi")), QString());
        QCOMPARE(djSilmeMaddeleri(QStringLiteral("onay_bekliyor"), QStringLiteral("e")).size(), 2);
    }
};

} // namespace tst_dijital_takvim

#include "tests/destek/test_kaydi.h"
// The moc output has to follow the class, since its Q_OBJECT declaration is in this .cpp and not
// in a header.
QTEST_MAIN(tst_dijital_takvim::TstDijitalTakvim)
#include "tst_dijital_takvim.moc"
