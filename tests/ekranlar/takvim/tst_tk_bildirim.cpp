/*
 * Checks how a reminder notification is read from loosely typed JSON and turned into the texts,
 * colours and days that are shown. TkBildirim does the reading; free functions such as
 * hatirlatmaZamanMetni and hatirlatmaGunu take it and build on its fields, while others work on
 * plain text. The current day or time is passed in where a text depends on it, so expected values
 * can be fixed. The later tests cover the shared helpers for numbers, flags, times and dates, and
 * the event and special day records that need the same tolerance.
 */
#include "app/ekranlar/takvim/tk_bildirim.h"
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_tk_bildirim {

namespace {

// parse throws on malformed text, so a row with a typing error cannot pass for an empty record.
Json oku(const char *metin) {
    return Json::parse(metin);
}

} // namespace

class TstTkBildirim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okumalar() {
        const TkBildirim bos(Json::object());
        QCOMPARE(bos.id(), 0);
        QCOMPARE(bos.baslik(), QStringLiteral("Hatırlatma"));
        QCOMPARE(bos.etkinlikTuru(), QStringLiteral("reminder"));
        QCOMPARE(bos.renk(), 0xFFEAB308u);
        QCOMPARE(bos.etiket(), QStringLiteral("Başlangıç saatinde"));
        // The key is the id, a bar and the planned time; with neither given it is "0|".
        QCOMPARE(bos.gosterimAnahtari(), QStringLiteral("0|"));
        QVERIFY(bos.eylemler().isEmpty());
        QCOMPARE(bos.etkinlik().json(), Json::object());

        // Nearly every field has an awkward type or stray blanks: the id is text, the flag a word,
        // the event id a fraction and the actions one comma-separated string.
        const TkBildirim b(oku(R"({"id":"42","title":"  Müşteri toplantısı ","location":" Ofis ",
            "scheduled_at":"2025-03-10 09:25:00 ","event_type":"meeting","all_day":"evet",
            "event":{"start_date":"2025-03-11"},"event_id":7.9,"reminder_minutes_before":"120",
            "actions":" read, snooze ,,complete "})"));
        QCOMPARE(b.id(), 42);
        QCOMPARE(b.baslik(), QStringLiteral("Müşteri toplantısı"));
        QCOMPARE(b.konum(), QStringLiteral("Ofis"));
        // Unlike the title and the place, the planned time keeps its trailing blank, and so does
        // the key built from it.
        QCOMPARE(b.planlanan(), QStringLiteral("2025-03-10 09:25:00 "));
        QCOMPARE(b.gosterimAnahtari(), QStringLiteral("42|2025-03-10 09:25:00 "));
        QVERIFY(b.tumGun());
        // 7.9 is cut to 7, not rounded to 8.
        QCOMPARE(b.etkinlikId(), 7);
        QCOMPARE(b.etiket(), QStringLiteral("2 saat önce"));
        // The string is split at commas, each part is trimmed and the empty one between the two
        // commas is dropped.
        QCOMPARE(b.eylemler(), (QStringList{"read", "snooze", "complete"}));
        QVERIFY(b.okunabilir() && b.ertelenebilir() && b.tamamlanabilirEylem());
        QCOMPARE(b.renk(), 0xFF334155u);

        // A title of blanks counts as missing, null and blank actions are dropped, and an event
        // that is text reads as an empty object.
        const TkBildirim d(oku(R"({"title":"  ","actions":["read",null,"  "],"reminder_label":" Özel ",
            "event":"yok"})"));
        QCOMPARE(d.baslik(), QStringLiteral("Hatırlatma"));
        QCOMPARE(d.eylemler(), QStringList{"read"});
        QVERIFY(!d.ertelenebilir());
        QCOMPARE(d.etiket(), QStringLiteral("Özel"));
        QCOMPARE(d.etkinlik().json(), Json::object());
        // For an object the values are taken and the keys ignored; the number 1 becomes the text
        // "1". A bare number, as in the check after this, gives no actions.
        QVERIFY(TkBildirim(oku(R"({"actions":{"a":"complete","b":1}})")).eylemler() ==
                (QStringList{"complete", "1"}));
        QVERIFY(TkBildirim(oku(R"({"actions":5})")).eylemler().isEmpty());
    }

    void renk_data() {
        QTest::addColumn<QString>("renk");
        QTest::addColumn<QString>("tur");
        QTest::addColumn<quint32>("beklenen");
        // Each digit is doubled and full opacity put in front: a, b, c become AA, BB, CC.
        QTest::newRow("üç hane") << "#abc"
                                 << "" << 0xFFAABBCCu;
        // The # may be left out. The last digit is the alpha and moves to the front: 8 becomes 88
        // before AABBCC.
        QTest::newRow("dört hane, alfa sonda") << "abc8"
                                               << "" << 0x88AABBCCu;
        QTest::newRow("altı hane") << " #10b981 "
                                   << "" << 0xFF10B981u;
        // The same move with two digits: 80 stands last in the text and first in the ARGB value.
        QTest::newRow("sekiz hane") << "#11223380"
                                    << "" << 0x80112233u;
        // A text that is not hexadecimal, or has a length such as five, gives way to the colour of
        // the event type.
        QTest::newRow("onaltılık değil") << "#ggg"
                                         << "payment" << 0xFF10B981u;
        QTest::newRow("beş hane") << "#12345"
                                  << "holiday" << 0xFFEF4444u;
        // A type that is not known gets a colour of its own, different from the one used when no
        // type is given.
        QTest::newRow("boş, bilinmeyen tür") << ""
                                             << "toplanti" << 0xFF3B82F6u;
        QTest::newRow("boş, türsüz") << ""
                                     << "" << 0xFFEAB308u;
    }
    void renk() {
        QFETCH(QString, renk);
        QFETCH(QString, tur);
        QFETCH(quint32, beklenen);
        const TkBildirim b(Json{{"color", renk.toStdString()}, {"event_type", tur.toStdString()}});
        QCOMPARE(b.renk(), beklenen);
        // The method and the free function must agree, so the same row is put to both.
        QCOMPARE(tkRenkVeyaTur(renk, tur), beklenen);
    }

    void zamanMetni_data() {
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("beklenen");
        // Today is 10 March 2025 in all rows. That day and its two neighbours get words, other
        // days the date.
        QTest::newRow("bugün") << oku(R"({"start":"2025-03-10 09:30:00"})") << "Bugün 09:30";
        QTest::newRow("yarın T ile") << oku(R"({"start":"2025-03-11T14:05:00"})") << "Yarın 14:05";
        QTest::newRow("dün") << oku(R"({"start":"2025-03-09 23:59"})") << "Dün 23:59";
        QTest::newRow("başka gün") << oku(R"({"start":"2025-04-02 08:00:00"})") << "02.04.2025 08:00";
        QTest::newRow("tüm gün, başka gün")
            << oku(R"({"start":"2025-04-02 08:00:00","all_day":1})") << "02.04.2025 (tüm gün)";
        // Without a clock time the text says all day, even though all_day is false.
        QTest::newRow("saatsiz, tüm gün değil")
            << oku(R"({"start":"2025-03-10","all_day":false})") << "Bugün (tüm gün)";
        // A zero date counts as no date, and text that cannot be read gives nothing instead of
        // being shown raw.
        QTest::newRow("sıfır tarih") << oku(R"({"start":"0000-00-00 00:00:00"})") << "";
        QTest::newRow("boş") << oku(R"({"start":"  "})") << "";
        QTest::newRow("bozuk") << oku(R"({"start":"yarın"})") << "";
    }
    void zamanMetni() {
        QFETCH(Json, json);
        QFETCH(QString, beklenen);
        QCOMPARE(hatirlatmaZamanMetni(TkBildirim(json), QDate(2025, 3, 10)), beklenen);
    }

    void gunu_data() {
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("beklenen");
        // The event's own start day wins over the reminder's start, and its clock part is dropped.
        QTest::newRow("etkinlik önde")
            << oku(R"({"start":"2025-03-10 09:30","event":{"start_date":"2025-03-12 00:00"}})")
            << "2025-03-12";
        // A day-first event date cannot be read, so the reminder's start is used, with its leading
        // blank trimmed.
        QTest::newRow("etkinlik tarihi bozuk")
            << oku(R"({"start":" 2025-03-10 09:30","event":{"start_date":"12.03.2025"}})") << "2025-03-10";
        QTest::newRow("sıfır başlangıç") << oku(R"({"start":"0000-00-00 00:00:00"})") << "";
        // Month and day need two digits each; "2025-3-1" is not completed to a full date.
        QTest::newRow("kısa") << oku(R"({"start":"2025-3-1"})") << "";
    }
    void gunu() {
        QFETCH(Json, json);
        QFETCH(QString, beklenen);
        QCOMPARE(hatirlatmaGunu(TkBildirim(json)), beklenen);
    }

    void goreceli_data() {
        QTest::addColumn<int>("saniyeOnce");
        QTest::addColumn<QString>("beklenen");
        // A negative count lies in the future, which reads as now.
        QTest::newRow("gelecek") << -3600 << "şimdi";
        QTest::newRow("59 sn") << 59 << "şimdi";
        QTest::newRow("59 dk") << 59 * 60 << "59 dk önce";
        QTest::newRow("60 dk") << 3600 << "1 sa önce";
        // Units are cut, not rounded: one minute short of 24 hours is still 23 hours.
        QTest::newRow("23 sa 59 dk") << 24 * 3600 - 60 << "23 sa önce";
        QTest::newRow("6 gün 23 sa") << (6 * 24 + 23) * 3600 << "6 gün önce";
        // From seven full days on the date itself is shown: 10 March less seven days is 3 March.
        QTest::newRow("7 gün") << 7 * 24 * 3600 << "03.03.2025";
    }
    void goreceli() {
        QFETCH(int, saniyeOnce);
        QFETCH(QString, beklenen);
        const QDateTime simdi(QDate(2025, 3, 10), QTime(12, 0));
        // The function takes text, so the offset is turned into a timestamp before the fixed noon.
        const QString metin = simdi.addSecs(-saniyeOnce).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QCOMPARE(hatirlatmaGoreceliZaman(metin, simdi), beklenen);
        QCOMPARE(hatirlatmaGoreceliZaman(QStringLiteral("0000-00-00 00:00:00"), simdi), QString());
    }

    void ertelemeSecenekleri() {
        const QList<ErtelemeSecenegi> s = hatirlatmaErtelemeSecenekleri();
        QCOMPARE(s.size(), 5);
        // Options are checked by position, so a change in their order fails here too.
        QCOMPARE(s.at(3).dk, 60);
        QCOMPARE(s.at(3).etiket, QStringLiteral("1 saat"));
        QCOMPARE(s.at(4).dk, 1440);
        QCOMPARE(s.at(4).etiket, QStringLiteral("1 gün"));
    }

    void yardimcilar_data() {
        QTest::addColumn<QString>("islev");
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("saat baştan") << "saat"
                                     << "09:30"
                                     << "09:30";
        QTest::newRow("saat T sonrası") << "saat"
                                        << "2025-03-10T14:05:00"
                                        << "14:05";
        QTest::newRow("saat boşluk sonrası") << "saat"
                                             << "2025-03-10 08:15"
                                             << "08:15";
        QTest::newRow("saat yok") << "saat"
                                  << "2025-03-10"
                                  << "";
        // A time counts at the very start or after a T or a blank, not in the middle of a word.
        QTest::newRow("saat gömülü değil") << "saat"
                                           << "x12:30"
                                           << "";
        QTest::newRow("etiket 0") << "etiket"
                                  << "0"
                                  << "Başlangıç saatinde";
        // A negative lead is treated like zero.
        QTest::newRow("etiket -5") << "etiket"
                                   << "-5"
                                   << "Başlangıç saatinde";
        QTest::newRow("etiket 59") << "etiket"
                                   << "59"
                                   << "59 dk önce";
        QTest::newRow("etiket 60") << "etiket"
                                   << "60"
                                   << "1 saat önce";
        // Hours are used just when they divide evenly: 90 minutes stay minutes, 60 become one
        // hour.
        QTest::newRow("etiket 90") << "etiket"
                                   << "90"
                                   << "90 dk önce";
        QTest::newRow("etiket 1440") << "etiket"
                                     << "1440"
                                     << "1 gün önce";
        QTest::newRow("etiket 2880") << "etiket"
                                     << "2880"
                                     << "2 gün önce";
        // 1500 minutes are 25 whole hours but not whole days, so the label stays with hours, while
        // 2880 above makes two days.
        QTest::newRow("etiket 1500") << "etiket"
                                     << "1500"
                                     << "25 saat önce";
        QTest::newRow("tarih saatli") << "tarih"
                                      << "2025-09-01 10:00:00"
                                      << "01.09.2025";
        // Text that is no date is handed back unchanged; only a blank one becomes a dash.
        QTest::newRow("tarih okunmaz") << "tarih"
                                       << "sonra"
                                       << "sonra";
        QTest::newRow("tarih boş") << "tarih"
                                   << "  "
                                   << "—";
    }
    // islev picks the helper under test; a name other than the first two goes to tkTarih.
    void yardimcilar() {
        QFETCH(QString, islev);
        QFETCH(QString, girdi);
        QFETCH(QString, beklenen);
        if (islev == QLatin1String("saat"))
            QCOMPARE(tkSaatKes(girdi), beklenen);
        else if (islev == QLatin1String("etiket"))
            QCOMPARE(tkHatirlatmaEtiketi(girdi.toLongLong()), beklenen);
        else
            QCOMPARE(tkTarih(girdi), beklenen);
    }

    void sayiVeBayrak_data() {
        QTest::addColumn<Json>("deger");
        QTest::addColumn<qint64>("sayi");
        QTest::addColumn<bool>("bayrak");
        QTest::newRow("tam") << Json(7) << qint64(7) << true;
        // Cut towards zero, so -2.9 gives -2 and not -3. As a flag, a number other than zero is
        // true.
        QTest::newRow("ondalık") << Json(-2.9) << qint64(-2) << true;
        QTest::newRow("doğru") << Json(true) << qint64(1) << true;
        // Number and flag are read apart: the text " 12 " is the number 12 but not a true flag.
        QTest::newRow("metin tam") << Json(" 12 ") << qint64(12) << false;
        // A decimal comma is understood, and the fraction is then cut off.
        QTest::newRow("metin virgül") << Json("3,7") << qint64(3) << false;
        // Words for yes are matched after trimming and whatever their case, though as a number
        // they are 0.
        QTest::newRow("EVET") << Json(" EVET ") << qint64(0) << true;
        QTest::newRow("0") << Json("0") << qint64(0) << false;
        QTest::newRow("null") << Json() << qint64(0) << false;
        QTest::newRow("liste") << Json::array({1}) << qint64(0) << false;
    }
    void sayiVeBayrak() {
        QFETCH(Json, deger);
        QFETCH(qint64, sayi);
        QFETCH(bool, bayrak);
        QCOMPARE(tkSayi(deger), sayi);
        QCOMPARE(tkBayrak(deger), bayrak);
    }

    void etkinlik_data() {
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<bool>("iptal");
        QTest::addColumn<bool>("tamam");
        QTest::newRow("etkin") << oku(R"({"start_date":"2025-09-01 10:00:00","start_time":"10:00:00"})")
                               << "2025-09-01"
                               << "10:00" << false << false;
        // The status is trimmed before it is compared, so the blanks around cancelled do no harm.
        QTest::newRow("iptal") << oku(R"({"start_date":"2025-09-01","status":" cancelled "})") << "2025-09-01"
                               << "" << true << false;
        QTest::newRow("tamamlandı") << oku(R"({"start_date":"bozuk","status":"completed"})") << ""
                                    << "" << false << true;
        // A list in place of an object gives an event without fields instead of an error.
        QTest::newRow("nesne değil") << oku(R"([1,2])") << ""
                                     << "" << false << false;
    }
    void etkinlik() {
        QFETCH(Json, json);
        QFETCH(QString, gun);
        QFETCH(QString, saat);
        QFETCH(bool, iptal);
        QFETCH(bool, tamam);
        const TkEtkinlik e(json);
        QCOMPARE(e.baslangicTarihi(), gun);
        // The optional day and the day text must agree: one has a value exactly when the other is
        // not empty.
        QCOMPARE(e.baslangicGunu().has_value(), !gun.isEmpty());
        QCOMPARE(e.baslangicSaati(), saat);
        QCOMPARE(e.iptal(), iptal);
        QCOMPARE(e.tamamlandi(), tamam);
        // Holds for rows without a status too, so durum has to supply a default.
        QVERIFY(!e.durum().isEmpty());
    }

    void ozelGun() {
        // kalan follows the same number rules as above: "12,9" gives 12, and true gives 1.
        QCOMPARE(TkOzelGun(oku(R"({"title":" Bayram ","kalan":"12,9"})")).kalan(), 12);
        QCOMPARE(TkOzelGun(oku(R"({"title":" Bayram ","kalan":"12,9"})")).baslik(), QStringLiteral("Bayram"));
        QCOMPARE(TkOzelGun(oku(R"({"kalan":true})")).kalan(), 1);
    }
};

} // namespace tst_tk_bildirim

#include "tests/destek/test_kaydi.h"
// Reading records and building texts needs no window, so the guiless main suffices.
QTEST_GUILESS_MAIN(tst_tk_bildirim::TstTkBildirim)
#include "tst_tk_bildirim.moc"
