/*
 * Checks how calendar events, special days and their small JSON and date readers turn loosely
 * typed input into usable values. Data rows hand a JSON event to TkEtkinlik and compare its
 * getters with text from gun, so an absent instant is compared like any other. initTestCase sets
 * the time zone before the slots build their dates, and the daylight-saving rows depend on that
 * order. The test class has no fields: a slot works on input it builds itself.
 */
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

#include <ctime>

using namespace tarvix;

namespace tst_tk_etkinlik {

namespace {

// Gives "yok" for an absent instant, so a data row can state both cases as plain text. Seconds are
// not part of the text.
QString gun(const std::optional<QDateTime> &an) {
    return an ? an->toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("yok");
}

} // namespace

class TstTkEtkinlik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A zone with a daylight-saving change on 2024-03-31, so a day counted in seconds would slip.
        qputenv("TZ", "Europe/Berlin");
        // qputenv changes the environment alone; tzset makes the C library read TZ again, so it
        // does not go on with a zone it had loaded before.
        tzset();
    }

    // An unknown or empty key falls back to "Diğer" in tkTurBul, whereas tkTurAdi returns an
    // unknown key as its own label and a dash for an empty one.
    void turlerVeKategoriler() {
        QCOMPARE(tkTurBul(QStringLiteral("holiday")).ad, QStringLiteral("Tatil"));
        QCOMPARE(tkTurBul(QStringLiteral("yok")).ad, QStringLiteral("Diğer"));
        QCOMPARE(tkTurBul(QString()).ad, QStringLiteral("Diğer"));
        QCOMPARE(tkTurAdi(QStringLiteral("payment")), QStringLiteral("Ödeme"));
        QCOMPARE(tkTurAdi(QStringLiteral("seminer")), QStringLiteral("seminer"));
        QCOMPARE(tkTurAdi(QString()), QStringLiteral("—"));
        // Holiday is a type without a category of its own: it is filed under "toplanti", and
        // looking up "tatil" below must find nothing.
        QCOMPARE(tkKategoriAnahtari(QStringLiteral("holiday")), QStringLiteral("toplanti"));
        QCOMPARE(tkKategoriAnahtari(QStringLiteral("birthday")), QStringLiteral("ozel"));
        QCOMPARE(tkKategoriAnahtari(QStringLiteral("reminder")), QStringLiteral("hatirlatici"));
        QCOMPARE(tkTurler().size(), 8);
        QVERIFY(!tkTurler().last().listede);
        QCOMPARE(tkKategoriler().size(), 7);
        QCOMPARE(tkKategoriBul(QStringLiteral("ozel"))->turler,
                 (QStringList{QStringLiteral("birthday"), QStringLiteral("other")}));
        // The type attached to "egitim" is "meeting", so a category's key cannot stand in for its
        // event type.
        QCOMPARE(tkKategoriBul(QStringLiteral("egitim"))->etkinlikTuru, QStringLiteral("meeting"));
        QVERIFY(!tkKategoriBul(QStringLiteral("tatil")));
        const TkKategori kampanya = *tkKategoriBul(QStringLiteral("kampanya"));
        // The value is laid out as alpha, red, green, blue: 0xFFF43F5E is opaque, with red F4,
        // green 3F and blue 5E.
        QCOMPARE(kampanya.renk, quint32(0xFFF43F5E));
        QCOMPARE(kampanya.acikRenk, quint32(0xFFFFF1F2));
        QCOMPARE(kampanya.koyuRenk, quint32(0xFFBE123C));
    }

    void renk_data() {
        QTest::addColumn<QString>("metin");
        // A qint64 has room for -1 beside the full quint32 range, in which 0xFFFFFFFF is itself a
        // valid colour.
        QTest::addColumn<qint64>("renk"); // -1: none
        QTest::newRow("#abc") << "#abc" << qint64(0xFFAABBCC);
        // Alpha is last in the text and first in the value: the digits double to AA BB CC DD, then
        // DD moves to the front.
        QTest::newRow("#ABCD") << "#ABCD" << qint64(0xDDAABBCC);
        QTest::newRow("alfa sonda") << "AABBCC80" << qint64(0x80AABBCC);
        // Five digits fit no accepted length, so there is no colour, rather than a padded or
        // shortened one.
        QTest::newRow("beş hane") << "#12345" << qint64(-1);
        QTest::newRow("onaltılık değil") << "#GGHHII" << qint64(-1);
        QTest::newRow("boş") << "" << qint64(-1);
    }
    void renk() {
        QFETCH(QString, metin);
        QFETCH(qint64, renk);
        const std::optional<quint32> r = tkRenk(metin);
        QCOMPARE(r ? qint64(*r) : qint64(-1), renk);
    }

    // A bare event reads with every default.
    void varsayilanlar() {
        // The title is trimmed, and "mor", which is not a hex colour, gives way to an opaque
        // fallback colour.
        const TkEtkinlik e(Json{{"title", " Toplantı "}, {"color", "mor"}, {"event_type", "payment"}});
        QCOMPARE(e.baslik(), QStringLiteral("Toplantı"));
        QCOMPARE(e.renk(), quint32(0xFF10B981));
        QCOMPARE(e.kategori(), QStringLiteral("odeme"));
        // With no fields at all, the rights default to granted, while start and end stay absent
        // instead of being made up.
        const TkEtkinlik bos(Json::object());
        QCOMPARE(bos.tur(), QStringLiteral("reminder"));
        QCOMPARE(bos.kategori(), QStringLiteral("hatirlatici"));
        QCOMPARE(bos.gorunurluk(), QStringLiteral("company"));
        QCOMPARE(bos.durum(), QStringLiteral("active"));
        QCOMPARE(bos.tekrar(), QStringLiteral("none"));
        QCOMPARE(bos.oncelik(), QStringLiteral("normal"));
        QVERIFY(bos.duzenlenebilir());
        QVERIFY(bos.silinebilir());
        QVERIFY(!bos.bitisVar());
        QCOMPARE(gun(bos.baslangic()), QStringLiteral("yok"));
        // A right can arrive as text or as a boolean; "0" and false both take it away.
        const TkEtkinlik kilitli(Json{{"can_edit", "0"}, {"can_delete", false}, {"visibility", "private"}});
        QVERIFY(!kilitli.duzenlenebilir());
        QVERIFY(!kilitli.silinebilir());
        QVERIFY(kilitli.ozel());
    }

    // (start, end, end time, all day) → start day, last day, multi-day, end instant.
    void gunler_data() {
        QTest::addColumn<Json>("olay");
        QTest::addColumn<QString>("baslangic");
        QTest::addColumn<QString>("sonGun");
        QTest::addColumn<bool>("cokGunlu");
        QTest::addColumn<QString>("bitis");
        // The time stands in both fields and must count once: 10:00, not 20:00. Without an end the
        // last day is the start's own day, while the end itself stays absent.
        QTest::newRow("saatli başlangıç")
            << Json{{"start_date", "2024-05-01 10:00:00"}, {"start_time", "10:00:00"}} << "2024-05-01 10:00"
            << "2024-05-01 00:00" << false << "yok";
        QTest::newRow("tek haneli ay") << Json{{"start_date", "2024-5-1"}} << "yok"
                                       << "yok" << false << "yok";
        // The shape is right but there is no such calendar date, so it reads as absent.
        QTest::newRow("0000") << Json{{"start_date", "0000-00-00"}} << "yok"
                              << "yok" << false << "yok";
        // An end at exactly 00:00 does not occupy its day: the event stops as 3 May begins, so the
        // last day is 2 May. That is still after 1 May, hence multi-day.
        QTest::newRow("gece yarısı biter")
            << Json{{"start_date", "2024-05-01"}, {"end_date", "2024-05-03"}, {"end_time", "00:00"}}
            << "2024-05-01 00:00"
            << "2024-05-02 00:00" << true << "2024-05-03 00:00";
        // The same dates with all_day set: the end date now counts as a whole day, so the last day
        // is 3 May and not 2 May.
        QTest::newRow("tüm gün") << Json{{"start_date", "2024-05-01"},
                                         {"end_date", "2024-05-03"},
                                         {"end_time", "00:00"},
                                         {"all_day", 1}}
                                 << "2024-05-01 00:00"
                                 << "2024-05-03 00:00" << true << "2024-05-03 00:00";
        // The end is reported as read, but the last day is held at the start's day, so the range
        // of days does not run backwards.
        QTest::newRow("bitiş önce") << Json{{"start_date", "2024-05-05"}, {"end_date", "2024-05-03"}}
                                    << "2024-05-05 00:00"
                                    << "2024-05-05 00:00" << false << "2024-05-03 00:00";
        // Clocks jump from 02:00 to 03:00 this night. Midnight plus three and a half hours of
        // seconds would give 04:30, not 03:30.
        QTest::newRow("yaz saati geçişi") << Json{{"start_date", "2024-03-30"},
                                                  {"start_time", "22:00"},
                                                  {"end_date", "2024-03-31"},
                                                  {"end_time", "03:30"}}
                                          << "2024-03-30 22:00"
                                          << "2024-03-31 00:00" << true << "2024-03-31 03:30";
        // 02:30 does not exist that night: the moment after the skip, on its own day.
        QTest::newRow("saatin atladığı saat")
            << Json{{"start_date", "2024-03-31 02:30:00"}, {"start_time", "02:30"}, {"end_time", "02:45"}}
            << "2024-03-31 03:30"
            << "2024-03-31 00:00" << false << "2024-03-31 03:45";
    }
    // sonGun and bitis are compared apart because the last day can be earlier or later than the
    // day of the end instant, as the midnight and reversed rows show.
    void gunler() {
        QFETCH(Json, olay);
        QFETCH(QString, baslangic);
        QFETCH(QString, sonGun);
        QFETCH(bool, cokGunlu);
        QFETCH(QString, bitis);
        const TkEtkinlik e(olay);
        QCOMPARE(gun(e.baslangic()), baslangic);
        QCOMPARE(gun(e.sonGun()), sonGun);
        QCOMPARE(e.cokGunlu(), cokGunlu);
        QCOMPARE(gun(e.bitis()), bitis);
    }

    // An explicit has_end of false outweighs a given end date. Without the flag, an end date or an
    // end time alone is enough.
    void bitisVar() {
        QVERIFY(!TkEtkinlik(Json{{"has_end", false}, {"end_date", "2024-05-03"}}).bitisVar());
        QVERIFY(TkEtkinlik(Json{{"end_date", "2024-05-03"}}).bitisVar());
        QVERIFY(TkEtkinlik(Json{{"end_time", "10:00"}}).bitisVar());
    }

    void hatirlatmalar() {
        // The bare 7 is no object and is dropped, which leaves three. Taking out the system one
        // leaves two extras in their order, and the empty channel reads as "panel".
        const TkEtkinlik e(Json{{"reminders", Json::array({{{"channel", "email"}, {"minutes_before", "60"}},
                                                           {{"minutes_before", 15}, {"is_system", "1"}},
                                                           7,
                                                           {{"channel", ""}, {"minutes_before", 1440}}})}});
        QCOMPARE(e.hatirlatmalar().size(), 3);
        QCOMPARE(e.sistemHatirlatmasi()->dakikaOnce(), 15);
        QCOMPARE(e.ekHatirlatmalar().size(), 2);
        QCOMPARE(e.ekHatirlatmalar().at(0).kanal(), QStringLiteral("email"));
        QCOMPARE(e.ekHatirlatmalar().at(1).kanal(), QStringLiteral("panel"));
    }

    void okuyucular() {
        QCOMPARE(tkSayi(Json("12")), 12);
        // The fraction is cut, not rounded: "12,7" gives 12.
        QCOMPARE(tkSayi(Json("12,7")), 12);
        QCOMPARE(tkSayi(Json(1.5)), 1);
        QCOMPARE(tkSayi(Json(true)), 1);
        QCOMPARE(tkSayi(Json("kelime")), 0);
        QCOMPARE(tkSayi(Json()), 0);
        QCOMPARE(tkMetinler(Json("a, ,b")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(tkMetinler(Json::array({" x ", nullptr, "y"})),
                 (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
        QVERIFY(tkMetinler(Json(3)).isEmpty());
        // The default stands in for null and blank text. A word such as "hayır" is a real answer
        // and reads as false even when the default is true.
        QVERIFY(tkBayrak(Json(), true));
        QVERIFY(tkBayrak(Json(" "), true));
        QVERIFY(!tkBayrak(Json("hayır"), true));
        // An object is accepted where a list is expected; of its two values, 2 is no object and is
        // left out.
        QCOMPARE(tkL(Json{{"a", {{"id", 1}}}, {"b", 2}}).size(), 1);
        QCOMPARE(tkM(Json::array()), Json::object());
    }

    void tarihler() {
        const QDateTime an(QDate(2024, 3, 30), QTime(23, 15));
        QCOMPARE(tkGunEkle(an, 1), QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
        // Steps follow the calendar and land on midnight. Thirty days back from 30 March is 29
        // February, as 2024 is a leap year.
        QCOMPARE(tkGunEkle(an, -30), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
        QCOMPARE(tkGunMetni(QDate(987, 3, 4)), QStringLiteral("0987-03-04"));
        QCOMPARE(tkAnMetni(QDateTime(QDate(2024, 3, 4), QTime(9, 5, 7))),
                 QStringLiteral("2024-03-04 09:05:07"));
        QCOMPARE(tkSaatKes(QStringLiteral("2024-05-01T09:30:00")), QStringLiteral("09:30"));
        QCOMPARE(tkSaatKes(QStringLiteral("2024-05-01 09:30")), QStringLiteral("09:30"));
        QCOMPARE(tkSaatKes(QStringLiteral("09:30:15")), QStringLiteral("09:30"));
        QCOMPARE(tkSaatKes(QStringLiteral("9:30")), QString());
        // 14:05 is stuck to a letter and 9:30 has a one-digit hour, so neither is taken and the
        // result is 16:45.
        QCOMPARE(tkSaatKes(QStringLiteral("x14:05 ile 9:30 ya da 16:45")), QStringLiteral("16:45"));
        QCOMPARE(tkGunMetni(QStringLiteral(" 2024-05-01 09:30")), QStringLiteral("2024-05-01"));
        QCOMPARE(tkGunMetni(QStringLiteral("2024-5-01")), QString());
        QCOMPARE(tkHatirlatmaEtiketi(-5), QStringLiteral("Başlangıç saatinde"));
        // 2160 minutes are a day and a half, which is no whole number of days, so the label stays
        // in hours.
        QCOMPARE(tkHatirlatmaEtiketi(2160), QStringLiteral("36 saat önce"));
    }

    void ozelGun() {
        // The date loses its time part, the country is trimmed and put in capitals, and the blank
        // type as well as the missing source and flags take their defaults.
        const TkOzelGun g(Json{{"title", " Kurban Bayramı "},
                               {"holiday_date", "2026-05-27 00:00:00"},
                               {"end_date", "2026-05-30"},
                               {"country_code", " tr "},
                               {"holiday_type", ""},
                               {"devam_ediyor", "1"}});
        QCOMPARE(g.tarih(), QStringLiteral("2026-05-27"));
        QVERIFY(g.cokGunlu());
        QCOMPARE(gun(g.bitis()), QStringLiteral("2026-05-30 00:00"));
        QCOMPARE(g.ulke(), QStringLiteral("TR"));
        QCOMPARE(g.tur(), QStringLiteral("national"));
        QCOMPARE(g.kaynak(), QStringLiteral("manual"));
        QVERIFY(g.yillikTekrar());
        QVERIFY(g.aktif());
        QVERIFY(g.devamEdiyor());
        // An end equal to the start is kept as an end but does not make the day a multi-day one.
        const TkOzelGun tek(Json{{"holiday_date", "2026-04-23"}, {"end_date", "2026-04-23"}});
        QVERIFY(!tek.cokGunlu());
        QCOMPARE(gun(tek.bitis()), QStringLiteral("2026-04-23 00:00"));
    }
};

} // namespace tst_tk_etkinlik

#include "tests/destek/test_kaydi.h"
// Nothing here builds a widget, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(tst_tk_etkinlik::TstTkEtkinlik)
#include "tst_tk_etkinlik.moc"
