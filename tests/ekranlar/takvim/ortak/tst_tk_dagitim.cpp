/*
 * Checks the calendar functions that turn dates, events and stored colours into texts, pills,
 * palettes and lists per day, without opening a window. The tables give one input per row with its
 * fixed result. The tests of the day lists build events from JSON, spread them over the shown days
 * with takvimGunlereDagit and look at which event stands where. That map holds pointers to the
 * events, so a test keeps its list alive and unchanged while it reads the map. The time zone is
 * set once, before the tests, since the day arithmetic has to survive a clock change.
 */
#include "app/ekranlar/ortak/gun_basligi.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_dagitim.h"
#include "tests/destek/meta_tipleri.h"

#include <nlohmann/json.hpp>

#include <QtTest>

#include <ctime>

// Lets the data tables carry events in a column. It has to stand outside the namespaces and ahead
// of the first addColumn<TkEtkinlik>.
Q_DECLARE_METATYPE(tarvix::TkEtkinlik)

using namespace tarvix;

namespace tst_tk_dagitim {

namespace {

// Empty arguments leave their key out of the JSON, so a test can build an event with no end or no
// time at all, which is another case than an empty text. all_day is written each time, false
// unless asked for.
TkEtkinlik olay(const QString &baslik, const QString &bas, const QString &basSaat, const QString &son = {},
                const QString &sonSaat = {}, bool tumGun = false) {
    Json j{{"title", baslik.toStdString()}, {"start_date", bas.toStdString()}, {"all_day", tumGun}};
    if (!basSaat.isEmpty())
        j["start_time"] = basSaat.toStdString();
    if (!son.isEmpty())
        j["end_date"] = son.toStdString();
    if (!sonSaat.isEmpty())
        j["end_time"] = sonSaat.toStdString();
    return TkEtkinlik(std::move(j));
}

// adet counts calendar days before the weekends are dropped: 14 days from Monday 10 June 2024
// without weekends give 10 entries.
QList<QDate> gunler(const QDate &bas, int adet, bool haftasonuYok = false) {
    QList<QDate> liste;
    for (int i = 0; i < adet; ++i) {
        const QDate g = bas.addDays(i);
        if (!haftasonuYok || g.dayOfWeek() < 6)
            liste << g;
    }
    return liste;
}

// The keys of the days where an event is listed, joined by ",".
QString yerler(const TkGunEtkinlikleri &dagilim, const QString &baslik) {
    // Keys look like 2024-06-14, and the last two characters are the day. The walk follows the
    // full keys, so a span over a month's end reads 30,31,01, and an event listed twice on one day
    // would show that day twice.
    QStringList sonuc;
    for (auto it = dagilim.cbegin(); it != dagilim.cend(); ++it)
        for (const TkEtkinlik *e : it.value())
            if (e->baslik() == baslik)
                sonuc << it.key().right(2);
    return sonuc.join(QLatin1Char(','));
}

} // namespace

class TstTkDagitim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // Days are counted on the calendar: a zone with a daylight-saving change on 2024-03-31 and
        // 2024-10-27 would show a day counted in seconds slipping.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library take up the new TZ; QtTest runs this function ahead of the tests, so
        // the local times they build use it.
        tzset();
    }

    void tarihMetinleri_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("tarihSaat");
        QTest::newRow("gün") << "2024-06-05"
                             << "05.06.2024"
                             << "05.06.2024";
        QTest::newRow("gün ve saat") << "2024-06-05 14:30:00"
                                     << "05.06.2024"
                                     << "05.06.2024 14:30";
        // Whether a time is shown depends on the text having one, not on its value: midnight given
        // in full stays 00:00, while the bare day in the first row gets no time.
        QTest::newRow("gece yarısı") << "2024-06-05T00:00:00"
                                     << "05.06.2024"
                                     << "05.06.2024 00:00";
        // Month 0 and day 0 make no date, so the text comes back as it was, like the word in the
        // last row.
        QTest::newRow("sıfır yıl") << "0000-00-00"
                                   << "0000-00-00"
                                   << "0000-00-00";
        // Blank text counts as missing and gives a dash instead of the spaces.
        QTest::newRow("boş") << "  "
                             << "—"
                             << "—";
        QTest::newRow("tarih değil") << "yarın"
                                     << "yarın"
                                     << "yarın";
    }
    void tarihMetinleri() {
        QFETCH(QString, metin);
        QFETCH(QString, tarih);
        QFETCH(QString, tarihSaat);
        QCOMPARE(tkTarih(metin), tarih);
        QCOMPARE(tkTarihSaat(metin), tarihSaat);
    }

    void kisaMetinler() {
        const QDateTime an(QDate(2024, 6, 5), QTime(9, 7));
        QCOMPARE(tkSaat(an), QStringLiteral("09:07"));
        QCOMPARE(tkKisaTarih(an), QStringLiteral("5 Haz"));
        QCOMPARE(tkAyBasligi(an), QStringLiteral("Haziran 2024"));
        // A QDateTime carries a time in any case, so midnight is written out here, unlike for a
        // text with the day alone.
        QCOMPARE(tkTarihSaat(QDateTime(QDate(2024, 6, 5), QTime(0, 0))), QStringLiteral("05.06.2024 00:00"));
        QCOMPARE(tkKalanMetni(0), QStringLiteral("Bugün"));
        // Days already past read as today. The second argument, for something under way, wins over
        // the number: 12 with true no longer mentions the 12 days.
        QCOMPARE(tkKalanMetni(-3), QStringLiteral("Bugün"));
        QCOMPARE(tkKalanMetni(1), QStringLiteral("Yarın"));
        QCOMPARE(tkKalanMetni(12), QStringLiteral("12 gün sonra"));
        QCOMPARE(tkKalanMetni(12, true), QStringLiteral("Devam ediyor"));
        QCOMPARE(gunBasligi(QDate(2025, 3, 5)), QStringLiteral("5 Mart 2025, Çarşamba"));
        QCOMPARE(gunBasligi(QDate(2024, 12, 29)), QStringLiteral("29 Aralık 2024, Pazar"));
        QCOMPARE(gunBasligi(QDate()), QStringLiteral("—"));
    }

    // (day, first weekday) → the week's first day and the month grid's first day; the grid is
    // always 42 calendar days, also across a daylight-saving change.
    void haftaVeAyIzgarasi_data() {
        QTest::addColumn<QDate>("gun");
        QTest::addColumn<int>("ilk");
        QTest::addColumn<QDate>("hafta");
        QTest::addColumn<QDate>("izgara");
        // 9 June 2024 is a Sunday. With weeks from Monday (1) it closes the week of 3 June, with
        // weeks from Sunday (0) it opens its own. June begins on a Saturday, so the grid goes back
        // 5 days to 27 May or 6 days to 26 May.
        QTest::newRow("pazar, pazartesi başlar")
            << QDate(2024, 6, 9) << 1 << QDate(2024, 6, 3) << QDate(2024, 5, 27);
        QTest::newRow("pazar, pazar başlar")
            << QDate(2024, 6, 9) << 0 << QDate(2024, 6, 9) << QDate(2024, 5, 26);
        QTest::newRow("5 pazartesi sayılır")
            << QDate(2024, 6, 9) << 5 << QDate(2024, 6, 3) << QDate(2024, 5, 27);
        // 1 March 2024 is a Friday, so the grid runs from 26 February up to 8 April. Adding 42
        // times 24 hours would end at 01:00 instead of midnight, as 31 March has only 23 hours.
        QTest::newRow("yaz saati geçişi")
            << QDate(2024, 3, 31) << 1 << QDate(2024, 3, 25) << QDate(2024, 2, 26);
        QTest::newRow("ayın biri pazartesi")
            << QDate(2024, 1, 1) << 1 << QDate(2024, 1, 1) << QDate(2024, 1, 1);
    }
    void haftaVeAyIzgarasi() {
        QFETCH(QDate, gun);
        QFETCH(int, ilk);
        QFETCH(QDate, hafta);
        QFETCH(QDate, izgara);
        // The afternoon hour must leave no trace: the results are midnights.
        const QDateTime an(gun, QTime(15, 0));
        QCOMPARE(tkHaftaBasi(an, ilk), QDateTime(hafta, QTime(0, 0)));
        const auto [bas, son] = tkAyIzgarasi(an, ilk);
        QCOMPARE(bas, QDateTime(izgara, QTime(0, 0)));
        // The end is the midnight after the last day of the grid, so it is exclusive.
        QCOMPARE(son, QDateTime(izgara.addDays(42), QTime(0, 0)));
    }

    void etkinlikMetinleri_data() {
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("tarih");
        QTest::addColumn<QString>("saat");
        // The start carries its year only when the end lies in another one; the next row writes
        // 2024 once, after the end.
        QTest::newRow("yıl aşan") << Json{{"start_date", "2024-12-30"},
                                          {"end_date", "2025-01-02"},
                                          {"all_day", true}}
                                  << "30 Aralık 2024 – 2 Ocak 2025"
                                  << "Tüm gün";
        QTest::newRow("aynı yıl") << Json{{"start_date", "2024-06-03"},
                                          {"end_date", "2024-06-05"},
                                          {"all_day", true}}
                                  << "3 Haziran – 5 Haziran 2024"
                                  << "Tüm gün";
        // An event within one day gets its weekday in front, and without an end the start time
        // stands alone.
        QTest::newRow("tek gün, bitişsiz")
            << Json{{"start_date", "2024-06-03"}, {"start_time", "09:30"}} << "Pazartesi, 3 Haziran 2024"
            << "09:30";
        // The all_day flag beats the stored times, which are not shown.
        QTest::newRow("saatli tüm gün") << Json{{"start_date", "2024-06-03"},
                                                {"start_time", "09:30"},
                                                {"end_time", "10:00"},
                                                {"all_day", true}}
                                        << "Pazartesi, 3 Haziran 2024"
                                        << "Tüm gün";
        QTest::newRow("aralık") << Json{{"start_date", "2024-06-03"},
                                        {"start_time", "09:30"},
                                        {"end_time", "10:00"}}
                                << "Pazartesi, 3 Haziran 2024"
                                << "09:30 – 10:00";
        // A missing start time counts as all day, even though all_day is not given.
        QTest::newRow("başlangıçsız") << Json::object() << "—"
                                      << "Tüm gün";
    }
    void etkinlikMetinleri() {
        QFETCH(Json, json);
        QFETCH(QString, tarih);
        QFETCH(QString, saat);
        const TkEtkinlik e(json);
        QCOMPARE(tkEtkinlikTarihMetni(e), tarih);
        QCOMPARE(tkEtkinlikSaatMetni(e), saat);
    }

    void piller() {
        const DpxPill::Veri kuyruk = tkBildirimDurumPili(QStringLiteral("queued"));
        const DpxPill::Veri iptal = tkBildirimDurumPili(QStringLiteral("cancelled"));
        // A status with no label of its own is shown as it came, in the colours of a cancelled
        // one, so an unexpected value stays readable.
        QCOMPARE(kuyruk.metin, QStringLiteral("queued"));
        QCOMPARE(kuyruk.arka, iptal.arka);
        QCOMPARE(kuyruk.yazi, iptal.yazi);
        QCOMPARE(tkBildirimDurumPili(QString()).metin, QStringLiteral("—"));
        QCOMPARE(tkBildirimDurumPili(QStringLiteral("sent")).metin, QStringLiteral("Gönderildi"));
        QCOMPARE(tkBildirimDurumRengi(QStringLiteral("failed")), QRgb(0xFFEF4444));
        QCOMPARE(tkKanalPili(QStringLiteral("email")).metin, QStringLiteral("E-posta"));
        QCOMPARE(tkKanalPili(QStringLiteral("faks")).metin, QStringLiteral("faks"));
        QCOMPARE(tkOncelikPili(QStringLiteral("critical")).yazi.rgba(), QRgb(0xFFDC2626));
        // The ground is the text colour with alpha 0x1A, which is 26 of 255 or about a tenth.
        QCOMPARE(tkOncelikPili(QStringLiteral("critical")).arka.rgba(), QRgb(0x1ADC2626));
        QCOMPARE(tkOncelikPili(QStringLiteral("acil")).metin, QStringLiteral("acil"));
        QCOMPARE(tkEtkinlikDurumPili(QStringLiteral("draft")).metin, QStringLiteral("Taslak"));
        QCOMPARE(tkKaynakPili(QStringLiteral("api_cache")).metin, QStringLiteral("API"));
        // An unknown source is not shown raw, unlike an unknown channel or priority: it gets a
        // fixed label.
        QCOMPARE(tkKaynakPili(QStringLiteral("x")).metin, QStringLiteral("Manuel"));
        QCOMPARE(tkTatilTurPili(QStringLiteral("workday")).yazi.rgba(), QRgb(0xFF10B981));
        QCOMPARE(tkTatilTurPili(QStringLiteral("bilinmez")).metin, QStringLiteral("bilinmez"));
        // An unknown kind keeps its own word as the label but still needs a colour, and gets the
        // same red as a holiday stored without a kind.
        QCOMPARE(tkTatilTurRengi(QStringLiteral("bilinmez")), QRgb(0xFFEF4444));
        QVERIFY(!tkTurPili(QStringLiteral("meeting")).ikon.bos());
        QCOMPARE(tkTurPili(QStringLiteral("meeting")).metin, QStringLiteral("Toplantı"));
    }

    // (colour text, type) → accent: seven bases map to fixed triples, another base is its own accent.
    void palet_data() {
        QTest::addColumn<QString>("renk");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<quint32>("vurgu");
        QTest::addColumn<quint32>("zemin");
        // The event's own colour decides and the type is passed over: meeting alone would give the
        // accent 475569, as the last row shows.
        QTest::newRow("sarı koyulaşır") << "#EAB308"
                                        << "meeting" << 0xFFD97706u << 0xFFFEFCE8u;
        QTest::newRow("renksiz ödeme türünün") << ""
                                               << "payment" << 0xFF10B981u << 0xFFECFDF5u;
        QTest::newRow("başka renk kendisi") << "#123456"
                                            << "task" << 0xFF123456u << 0xFFF1F5F9u;
        // Text that cannot be read as a colour counts as no colour, so the accent and the ground
        // of the type are used.
        QTest::newRow("bozuk renk türün") << "#zz"
                                          << "meeting" << 0xFF475569u << 0xFFF8FAFCu;
    }
    void palet() {
        QFETCH(QString, renk);
        QFETCH(QString, tur);
        QFETCH(quint32, vurgu);
        QFETCH(quint32, zemin);
        const TkEtkinlikPaleti p = tkEtkinlikPaleti(renk, tur);
        QCOMPARE(p.vurgu, QRgb(vurgu));
        QCOMPARE(p.zemin, QRgb(zemin));
    }

    // Events over the shown days: clipped to the range, skipping hidden weekends, nothing for an
    // unreadable start, one list per shown day even when empty.
    void dagitim_data() {
        QTest::addColumn<QList<QDate>>("gosterilen");
        QTest::addColumn<TkEtkinlik>("etkinlik");
        QTest::addColumn<QString>("gunler");
        QTest::addColumn<int>("anahtar");
        const TkEtkinlik uzun = olay(QStringLiteral("e"), QStringLiteral("2024-06-03"), {},
                                     QStringLiteral("2024-06-20"), {}, true);
        // The event runs from 3 to 20 June, beyond the shown days on both sides; days outside them
        // must not add keys.
        QTest::newRow("aralığa kırpılır")
            << gunler(QDate(2024, 6, 10), 7) << uzun << "10,11,12,13,14,15,16" << 7;
        // 2024-06-14 is a Friday.
        const TkEtkinlik cumaPazartesi = olay(QStringLiteral("e"), QStringLiteral("2024-06-14"), {},
                                              QStringLiteral("2024-06-17"), {}, true);
        // 14 calendar days without their two weekends leave 10 keys, and the event's Saturday and
        // Sunday have no list to go to.
        QTest::newRow("hafta sonu gizli")
            << gunler(QDate(2024, 6, 10), 14, true) << cumaPazartesi << "14,17" << 10;
        // A start written day first is not read, so the event is listed nowhere, while the seven
        // days keep their empty lists.
        QTest::newRow("okunmaz başlangıç")
            << gunler(QDate(2024, 6, 10), 7) << olay(QStringLiteral("e"), QStringLiteral("14.06.2024"), {})
            << "" << 7;
        QTest::newRow("gün yok") << QList<QDate>() << uzun << "" << 0;
        const TkEtkinlik gece =
            olay(QStringLiteral("e"), QStringLiteral("2024-06-14"), QStringLiteral("22:00"),
                 QStringLiteral("2024-06-15"), QStringLiteral("02:00"));
        QTest::newRow("gece yarısını aşan") << gunler(QDate(2024, 6, 10), 7) << gece << "14,15" << 7;
        const TkEtkinlik geceYarisinaKadar =
            olay(QStringLiteral("e"), QStringLiteral("2024-06-14"), QStringLiteral("22:00"),
                 QStringLiteral("2024-06-15"), QStringLiteral("00:00"));
        // An end at exactly 00:00 touches the next day without taking any of it, so the 15th stays
        // empty; with 02:00, in the row above, it counts.
        QTest::newRow("gece yarısında biten")
            << gunler(QDate(2024, 6, 10), 7) << geceYarisinaKadar << "14" << 7;
        const TkEtkinlik yazSaati = olay(QStringLiteral("e"), QStringLiteral("2024-03-30"), {},
                                         QStringLiteral("2024-04-01"), {}, true);
        QTest::newRow("yaz saati geçişi") << gunler(QDate(2024, 3, 29), 5) << yazSaati << "30,31,01" << 5;
    }
    void dagitim() {
        QFETCH(QList<QDate>, gosterilen);
        QFETCH(TkEtkinlik, etkinlik);
        QFETCH(QString, gunler);
        QFETCH(int, anahtar);
        // A named list and not a temporary: d points into it, and yerler() reads the titles
        // through those pointers.
        const QList<TkEtkinlik> liste{etkinlik};
        const TkGunEtkinlikleri d = takvimGunlereDagit(liste, gosterilen);
        QCOMPARE(d.size(), anahtar);
        QCOMPARE(yerler(d, QStringLiteral("e")), gunler);
    }

    // One day's order: the longer span, all-day before timed, the earlier time, then the title by
    // character code (so "Z" before "a").
    void gununSirasi() {
        // Given in exactly the reverse of the expected order, so a list left as it came cannot
        // pass.
        const QList<TkEtkinlik> liste{
            olay(QStringLiteral("a 09:30"), QStringLiteral("2024-06-10"), QStringLiteral("09:30")),
            olay(QStringLiteral("Z 09:30"), QStringLiteral("2024-06-10"), QStringLiteral("09:30")),
            olay(QStringLiteral("08:00"), QStringLiteral("2024-06-10"), QStringLiteral("08:00")),
            olay(QStringLiteral("tüm gün"), QStringLiteral("2024-06-10"), {}, {}, {}, true),
            olay(QStringLiteral("iki gün"), QStringLiteral("2024-06-10"), {}, QStringLiteral("2024-06-11"),
                 {}, true),
            olay(QStringLiteral("dünden"), QStringLiteral("2024-06-09"), {}, QStringLiteral("2024-06-10"), {},
                 true),
        };
        const TkGunEtkinlikleri d = takvimGunlereDagit(liste, {QDate(2024, 6, 10)});
        QStringList sira;
        for (const TkEtkinlik *e : d.value(QStringLiteral("2024-06-10")))
            sira << e->baslik();
        QCOMPARE(sira, (QStringList{QStringLiteral("dünden"), QStringLiteral("iki gün"),
                                    QStringLiteral("tüm gün"), QStringLiteral("08:00"),
                                    QStringLiteral("Z 09:30"), QStringLiteral("a 09:30")}));
    }

    // A busy week with hidden weekend days, spans from before the first shown day, ties in every
    // key and titles given twice: each day holds exactly its events, in the order a stable sort of
    // that day's own events gives, the ties in the order they came.
    void cokGunluSira() {
        const QDate ilk(2024, 6, 10);
        // Begins on Saturday 8 June, so with the weekends dropped the first shown day is Monday
        // the 10th, and ten days remain up to the 21st.
        const QList<QDate> gosterilen = gunler(ilk.addDays(-2), 14, true);
        const QStringList saatler{QString(), QStringLiteral("09:00"), QStringLiteral("13:30"),
                                  QStringLiteral("09:00")};
        QList<TkEtkinlik> liste;
        // The remainders mix the keys. i = 12 starts on 9 June without a time, ends on the 11th
        // and is all-day; i = 13 starts on the 10th at 09:00 and ends on the 13th at 18:00; i = 4
        // has no time either, but its all_day is false.
        for (int i = 0; i < 120; ++i) {
            const QDate bas = ilk.addDays(i % 9 - 4);
            const QString saat = saatler.at(i % 4);
            liste << olay(QStringLiteral("olay %1").arg(i % 7), tkGunMetni(bas), saat,
                          tkGunMetni(bas.addDays(i % 5)),
                          saat.isEmpty() ? QString() : QStringLiteral("18:00"), saat.isEmpty() && i % 3 == 0);
        }
        const TkGunEtkinlikleri d = takvimGunlereDagit(liste, gosterilen);
        QCOMPARE(d.size(), gosterilen.size());
        for (const QDate &gun : gosterilen) {
            QList<const TkEtkinlik *> beklenen;
            // Taken by reference because the addresses of the list's own items are collected. The
            // comparison below is one of pointers, which tells apart events with the same title.
            for (const TkEtkinlik &e : liste)
                if (const auto bas = e.baslangicGunu(), son = e.sonGun();
                    bas && son && bas->date() <= gun && gun <= son->date())
                    beklenen << &e;
            std::stable_sort(beklenen.begin(), beklenen.end(), [](const TkEtkinlik *a, const TkEtkinlik *b) {
                // A result of 0 puts neither event before the other, which leaves the pair to the
                // stable sort and so to the order of the list.
                return takvimSirala(*a, *b) < 0;
            });
            QCOMPARE(d.value(tkGunMetni(gun)), beklenen);
        }
    }

    // (start, end) → the day part on the start day and on the next day, and the effective end.
    void gunParcasi_data() {
        QTest::addColumn<TkEtkinlik>("etkinlik");
        QTest::addColumn<QString>("ilkGun");
        QTest::addColumn<QString>("ikinciGun");
        QTest::addColumn<QString>("bitis");
        const auto e = [](const QString &bs, const QString &sg, const QString &ss) {
            return olay(QStringLiteral("e"), QStringLiteral("2024-06-10"), bs, sg, ss);
        };
        // Parts are minutes from midnight: 22:00 is 22 × 60 = 1320, the first day ends at 1440,
        // and 02:00 gives 120 on the second.
        QTest::newRow("gece yarısını aşan")
            << e(QStringLiteral("22:00"), QStringLiteral("2024-06-11"), QStringLiteral("02:00"))
            << "1320-1440"
            << "0-120"
            << "2024-06-11 02:00";
        // An event without an end lasts one hour: 1410 + 60 = 1470, which is 30 minutes past the
        // end of the day, so the next day gets 0-30.
        QTest::newRow("bitişsiz 23:30") << e(QStringLiteral("23:30"), {}, {}) << "1410-1440"
                                        << "0-30"
                                        << "2024-06-11 00:30";
        QTest::newRow("bitişsiz 10:00") << e(QStringLiteral("10:00"), {}, {}) << "600-660"
                                        << "yok"
                                        << "2024-06-10 11:00";
        // An end before the start is passed over, and the event gets the same hour as one without
        // an end.
        QTest::newRow("başlangıçtan önce biten")
            << e(QStringLiteral("10:00"), QStringLiteral("2024-06-10"), QStringLiteral("09:00")) << "600-660"
            << "yok"
            << "2024-06-10 11:00";
        // Without a start time the event begins at midnight and also gets the one hour, so its
        // part is 0-60 and not the whole day.
        QTest::newRow("tüm gün") << olay(QStringLiteral("e"), QStringLiteral("2024-06-10"), {}, {}, {}, true)
                                 << "0-60"
                                 << "yok"
                                 << "2024-06-10 01:00";
    }
    void gunParcasi() {
        QFETCH(TkEtkinlik, etkinlik);
        QFETCH(QString, ilkGun);
        QFETCH(QString, ikinciGun);
        QFETCH(QString, bitis);
        const auto metin = [&](const QDate &g) {
            // An empty result means that the event has no part on that day.
            const auto p = takvimGunParcasi(etkinlik, g);
            return p ? QStringLiteral("%1-%2").arg(p->first).arg(p->second) : QStringLiteral("yok");
        };
        QCOMPARE(metin(QDate(2024, 6, 10)), ilkGun);
        QCOMPARE(metin(QDate(2024, 6, 11)), ikinciGun);
        // The end is dereferenced, so a row needs an event whose end can be worked out.
        QCOMPARE(takvimBitisAni(etkinlik)->toString(QStringLiteral("yyyy-MM-dd HH:mm")), bitis);
        // 1440 is written as the end of the day and does not wrap round to 00:00.
        QCOMPARE(takvimDakikaMetni(1440), QStringLiteral("24:00"));
        QCOMPARE(takvimDakikaMetni(65), QStringLiteral("01:05"));
    }

    void tumGunVeMesai() {
        // A word in all_day counts as yes here, even beside a start time; the 0 further down
        // counts as no.
        QVERIFY(takvimTumGunMu(TkEtkinlik(Json{{"all_day", "evet"}, {"start_time", "09:00"}})));
        // An hour without its leading zero is not read as a time, and an event without a readable
        // time is all-day.
        QVERIFY(takvimTumGunMu(TkEtkinlik(Json{{"start_time", "9:00"}})));
        QVERIFY(!takvimTumGunMu(TkEtkinlik(Json{{"all_day", 0}, {"start_time", "09:00"}})));
        const QDate pazar(2024, 6, 9);
        // The list numbers Sunday 0, where Qt's dayOfWeek() gives 7. Monday to Friday therefore
        // leaves this day out, and the list that holds 0 takes it in.
        QVERIFY(!takvimMesaiGunu(pazar, {1, 2, 3, 4, 5}));
        QVERIFY(takvimMesaiGunu(pazar, {0, 1, 2, 3, 4, 5, 6}));
        QVERIFY(takvimMesaiGunu(pazar.addDays(1), {1, 2, 3, 4, 5}));
    }

    void kategoriVeRenkler() {
        const auto kategori = [](const Json &j) {
            return takvimEtkinlikKategorisi(TkEtkinlik(j)).anahtar;
        };
        // A known category wins over the type. An unknown one falls back to the type, so yok with
        // task gives gorev in the next check.
        QCOMPARE(kategori(Json{{"category", "kampanya"}, {"event_type", "other"}}),
                 QStringLiteral("kampanya"));
        QCOMPARE(kategori(Json{{"category", "yok"}, {"event_type", "task"}}), QStringLiteral("gorev"));
        QCOMPARE(kategori(Json{{"event_type", "holiday"}}), QStringLiteral("toplanti"));

        // A stored colour equal to the built-in default is no custom colour.
        const TkOzelRenkler ozel = takvimOzelRenkler({{QStringLiteral("meeting"), 0xFF2ECC71},
                                                      {QStringLiteral("task"), 0xFF112233},
                                                      {QStringLiteral("x"), 1}});
        // meeting holds its default and x is dropped as well, so task alone is left of the three.
        QCOMPARE(ozel.keys(), QStringList{QStringLiteral("task")});
        const TkKategori gorev = *tkKategoriBul(QStringLiteral("gorev"));
        // Custom colours are looked up by the event type, task, and not by the category's own key,
        // gorev.
        QCOMPARE(takvimKategoriRengi(gorev, ozel), QRgb(0xFF112233));
        QCOMPARE(takvimKategoriYazisi(gorev, ozel), QRgb(0xFF112233));
        QCOMPARE(takvimKategoriZemini(gorev, ozel), QRgb(0x1A112233));
        QCOMPARE(takvimKategoriZemini(gorev, {}), gorev.acikRenk);
        const TkKategori odeme = *tkKategoriBul(QStringLiteral("odeme"));
        // A custom colour stored for payment does not reach odeme, which keeps its built-in one.
        QCOMPARE(takvimKategoriRengi(odeme, {{QStringLiteral("payment"), 0xFF000001}}), odeme.renk);

        QCOMPARE(takvimHex(0xFF0000FF), QStringLiteral("#0000ff"));
        // Alpha is dropped, so half transparent and opaque blue give the same text.
        QCOMPARE(takvimHex(0x800000FF), QStringLiteral("#0000ff"));
        // The custom colour of the type wins over the event's own.
        const TkEtkinlik gorevOlayi(Json{{"event_type", "task"}, {"color", "#10B981"}});
        QCOMPARE(takvimEtkinlikPaleti(gorevOlayi, {}).vurgu, QRgb(0xFF10B981));
        QCOMPARE(takvimEtkinlikPaleti(gorevOlayi, {{QStringLiteral("task"), 0xFF3B82F6}}).vurgu,
                 QRgb(0xFF3B82F6));

        const TkTatil ulusal(Json{{"date", "2024-10-29"}, {"title", "Cumhuriyet Bayramı"}});
        const TkTatil dini(Json{{"date", "2024-06-16"}, {"type", "religious"}, {"color", "bozuk"}});
        const TkOzelRenkler tatil{{QStringLiteral("holiday"), 0xFF222222}};
        // A holiday without a type follows the custom holiday colour. A religious one does not,
        // and as its own colour cannot be read, it gets the one of its type.
        QCOMPARE(takvimTatilRengi(ulusal, tatil), QRgb(0xFF222222));
        QCOMPARE(takvimTatilRengi(ulusal, {}), QRgb(0xFFEF4444));
        QCOMPARE(takvimTatilRengi(dini, tatil), QRgb(0xFFF59E0B));
        QCOMPARE(ulusal.turAdi(), QStringLiteral("Resmî Tatil"));

        // The entry with an unreadable date is left out and the time part of the last one is
        // ignored. Two of the four thus share the key of 29 October, in the order they came, and
        // 16 June is the second key.
        const TkGunTatilleri gunler =
            takvimTatilleriDagit({ulusal, dini, TkTatil(Json{{"date", "yok"}}),
                                  TkTatil(Json{{"date", "2024-10-29 00:00:00"}, {"title", "b"}})});
        QCOMPARE(gunler.size(), 2);
        QCOMPARE(gunler.value(QStringLiteral("2024-10-29")).size(), 2);
        QCOMPARE(gunler.value(QStringLiteral("2024-10-29")).at(1).baslik(), QStringLiteral("b"));
    }

    void kucukHarf() {
        QCOMPARE(takvimKucukHarf(QStringLiteral("İSTANBUL")), QStringLiteral("istanbul"));
        QCOMPARE(takvimKucukHarf(QStringLiteral("IŞIK")), QStringLiteral("ışık"));
    }
};

} // namespace tst_tk_dagitim

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_tk_dagitim::TstTkDagitim)
#include "tst_tk_dagitim.moc"
