/*
 * Runs data-driven Qt tests over the formatting helpers of the calendar settings: colour and time
 * parsing, the diff of changed keys, the checks that stop a save, and the texts shown for values.
 * Qt Test calls a slot ending in _data first to fill a table, then runs the slot of the same base
 * name once per row, where QFETCH reads the inputs and QTEST compares the result with an expected
 * column. The rows keep no state between them; the settings tests build their JSON afresh from
 * text.
 */
#include "app/ekranlar/takvim/ayarlar/takvim_ayar_bicim.h"
#include "app/ekranlar/takvim/tk_kayitlar.h"

#include <QColor>
#include <QtTest>

using namespace tarvix;

namespace tst_takvim_ayar_bicim {

namespace {

// Parses test text into JSON. Malformed text throws instead of giving an empty value, so a string
// in a row must carry its own JSON quotes, as in "\"#abc\"".
Json oku(const QString &metin) {
    return Json::parse(metin.toStdString());
}

// dump() without an indent writes no blanks, so the expected texts must be compact. Comparing text
// also makes the order of the keys part of the check.
QString yaz(const Json &j) {
    return QString::fromStdString(j.dump());
}

// Baseline settings for the diff test. color_task is deliberately present but empty, so a row can
// go from no colour to a colour.
const char *const kTaban = "{\"default_view\": \"dayGridMonth\", \"business_hours_start\": \"09:00\","
                           " \"business_hours_end\": \"18:00\", \"show_weekends\": true,"
                           " \"email_notifications\": false, \"color_meeting\": \"#2ecc71\","
                           " \"color_task\": \"\", \"default_reminder_minutes\": 30}";

} // namespace

class TstTakvimAyarBicim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three digits are doubled one by one (#ABC becomes #aabbcc), letters end up lower case, and a
    // missing # or outer blanks are accepted.
    void hexDuzelt_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("renk"); // empty: no colour
        QTest::newRow("kisa") << "#ABC"
                              << "#aabbcc";
        QTest::newRow("diyezsiz") << "abc123"
                                  << "#abc123";
        QTest::newRow("bosluklu") << "  #F0A  "
                                  << "#ff00aa";
        // Four digits fit neither the three-digit nor the six-digit form, so nothing is guessed
        // from them.
        QTest::newRow("dort hane") << "#abcd"
                                   << "";
        QTest::newRow("hex degil") << "#12345g"
                                   << "";
        QTest::newRow("bos") << ""
                             << "";
        // Just one leading # may be dropped; stripping them all would wrongly turn this into a
        // valid #aabbcc.
        QTest::newRow("iki diyez") << "##abc"
                                   << "";
    }
    void hexDuzelt() {
        QFETCH(QString, girdi);
        // A rejected input has no value; value_or maps that to the empty string the table uses for
        // it.
        QTEST(tkHexDuzelt(girdi).value_or(QString()), "renk");
    }

    // Each text goes through reading and writing, so the result is padded to HH:MM. Missing
    // minutes count as 0 and seconds are dropped.
    void saatOkuYaz_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("saat");
        QTest::newRow("kisa") << "7:5"
                              << "07:05";
        QTest::newRow("dakikasiz") << "9"
                                   << "09:00";
        // Hour and minute are clamped separately: 25 becomes 23 and 75 becomes 59, with no carry
        // into the next hour.
        QTest::newRow("sinir ustu") << "25:75"
                                    << "23:59";
        QTest::newRow("saniyeli") << "18:30:00"
                                  << "18:30";
        QTest::newRow("bos") << ""
                             << "00:00";
    }
    void saatOkuYaz() {
        QFETCH(QString, girdi);
        QTEST(tkSaatYaz(tkSaatOku(girdi)), "saat");
    }

    // The preview's darker tone keeps the hue and takes 62 % of the lightness.
    void koyuTon_data() {
        QTest::addColumn<QString>("renk");
        QTest::newRow("mor") << "#5b4af5";
        QTest::newRow("yesil") << "#2ecc71";
        QTest::newRow("gri") << "#64748b";
        QTest::newRow("beyaz") << "#ffffff";
    }
    void koyuTon() {
        QFETCH(QString, renk);
        const QColor once = QColor(renk).toHsl();
        const QColor sonra = QColor::fromRgba(tkKoyuTon(QColor(renk).rgba())).toHsl();
        // White goes from lightness 1.0 to about 0.62. The tolerance absorbs the rounding to 8-bit
        // channels on the way through QRgb.
        QVERIFY(qAbs(sonra.lightnessF() - once.lightnessF() * 0.62) < 0.01);
        // A colour without saturation has no meaningful hue, so white skips the hue check. The
        // greyish #64748b has a saturation of about 0.16 and is still checked.
        if (once.hslSaturationF() > 0.05)
            QVERIFY(qAbs(sonra.hslHueF() - once.hslHueF()) < 0.01);
    }

    // (baseline, current) → the keys to send; letter case and blanks are no change and the
    // e-mail switch is never sent.
    void degisenler_data() {
        QTest::addColumn<QString>("guncel");
        QTest::addColumn<QString>("degisen");
        QTest::newRow("ayni") << kTaban << "{}";
        QTest::newRow("buyuk harf ve bosluk")
            << "{\"default_view\": \" DAYGRIDMONTH \", \"color_meeting\": \"#2ECC71\"}"
            << "{}";
        QTest::newRow("saat ve renk") << "{\"business_hours_end\": \"17:00\", \"color_meeting\": \"#123456\"}"
                                      << "{\"business_hours_end\":\"17:00\",\"color_meeting\":\"#123456\"}";
        // An empty stored colour and an explicit one count as different, so the picked value is
        // sent.
        QTest::newRow("bos renge varsayilan") << "{\"color_task\": \"#f39c12\"}"
                                              << "{\"color_task\":\"#f39c12\"}";
        QTest::newRow("eposta gonderilmez") << "{\"email_notifications\": true}"
                                            << "{}";
        QTest::newRow("sayi") << "{\"default_reminder_minutes\": 45}"
                              << "{\"default_reminder_minutes\":45}";
        QTest::newRow("bayrak") << "{\"show_weekends\": false}"
                                << "{\"show_weekends\":false}";
    }
    void degisenler() {
        QFETCH(QString, guncel);
        Json g = oku(QString::fromLatin1(kTaban));
        // Rows list just the keys they alter; update() lays them over a full copy of the baseline,
        // so the other keys stay equal and must not show up in the diff.
        g.update(oku(guncel));
        QTEST(yaz(tkAyarDegisenler(oku(QString::fromLatin1(kTaban)), g)), "degisen");
        // With a null baseline there is nothing to compare against, and the diff must be empty
        // rather than hold every current key.
        QCOMPARE(yaz(tkAyarDegisenler(Json(), g)), QStringLiteral("{}"));
    }

    // (working hours, invalid colours) → the errors that stop a save.
    void istemciHatalari_data() {
        QTest::addColumn<QString>("bas");
        QTest::addColumn<QString>("son");
        QTest::addColumn<bool>("gecersizRenk");
        QTest::addColumn<QStringList>("anahtarlar");
        // An end equal to the start is refused too, and the error is filed under the end key, not
        // the start.
        QTest::newRow("ayni saat") << "09:00"
                                   << "09:00" << false << QStringList{QStringLiteral("business_hours_end")};
        QTest::newRow("once biter") << "10:00"
                                    << "08:30" << false << QStringList{QStringLiteral("business_hours_end")};
        QTest::newRow("gecerli") << "08:30"
                                 << "17:00" << false << QStringList{};
        // An empty end is no error here, although tkSaatOku reads empty text as 00:00, which would
        // lie before 08:30. The order check must therefore leave empty times out.
        QTest::newRow("bos bitis") << "08:30"
                                   << "" << false << QStringList{};
        QTest::newRow("gecersiz renk") << "08:30"
                                       << "17:00" << true << QStringList{QStringLiteral("color_task")};
    }
    void istemciHatalari() {
        QFETCH(QString, bas);
        QFETCH(QString, son);
        QFETCH(bool, gecersizRenk);
        const Json g{{"business_hours_start", bas.toStdString()}, {"business_hours_end", son.toStdString()}};
        QStringList anahtarlar;
        for (const auto &[k, m] :
             tkAyarIstemciHatalari(g, gecersizRenk ? QSet{QStringLiteral("color_task")} : QSet<QString>{}))
            anahtarlar << k;
        QTEST(anahtarlar, "anahtarlar");
        // Runs again with the colour marked invalid in every row that has errors. For the two hour
        // rows this gives two entries, and the colour's must come last, after the one for the
        // hours.
        if (!anahtarlar.isEmpty())
            QCOMPARE(tkAyarIstemciHatalari(g, {QStringLiteral("color_task")}).constLast().second,
                     QStringLiteral("Renk #RRGGBB biçiminde olmalı."));
    }

    // The save question's texts of a key and value.
    void degerMetni_data() {
        // The deger column is JSON text, so quotes decide the type: "\"TR\"" would be a string,
        // while 0 and false are a number and a boolean.
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("metin");
        QTest::newRow("renk") << "color_meeting"
                              << "\"#abc\""
                              << "#AABBCC";
        QTest::newRow("bos renk") << "color_meeting"
                                  << "\"\""
                                  << "varsayılan";
        QTest::newRow("gorunum") << "default_view"
                                 << "\"timeGridWeek\""
                                 << "Haftalık";
        QTest::newRow("hafta basi") << "first_day_of_week"
                                    << "0"
                                    << "Pazar";
        // 1440 minutes make exactly one day and get a day text; 45 in the next row has no entry of
        // its own and falls back to plain minutes.
        QTest::newRow("hatirlatma") << "default_reminder_minutes"
                                    << "1440"
                                    << "1 gün önce";
        QTest::newRow("listede yok hatirlatma") << "default_reminder_minutes"
                                                << "45"
                                                << "45 dk önce";
        QTest::newRow("siklik") << "polling_interval_sec"
                                << "45"
                                << "45 saniye";
        // The lower-case code still finds TR in the list. A code that is not listed, such as DE,
        // is shown as it is, and an empty one becomes a dash.
        QTest::newRow("ulke") << "holiday_country"
                              << "\"tr\""
                              << "TR — Türkiye";
        QTest::newRow("bilinmeyen ulke") << "holiday_country"
                                         << "\"DE\""
                                         << "DE";
        QTest::newRow("bos ulke") << "holiday_country"
                                  << "\"\""
                                  << "—";
        QTest::newRow("haftasonu") << "show_weekends"
                                   << "false"
                                   << "Gizle";
        QTest::newRow("panel") << "panel_notifications"
                               << "true"
                               << "Açık";
    }
    void degerMetni() {
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        // The list holds a single country, which leaves DE unknown on purpose.
        const QList<TkUlke> ulkeler{{QStringLiteral("TR"), QStringLiteral("Türkiye")}};
        QTEST(tkAyarDegerMetni(anahtar, oku(deger), ulkeler), "metin");
    }

    void bolumler() {
        QCOMPARE(tkAyarBolumleri().size(), 7);
        QCOMPARE(tkAyarBolumu(QStringLiteral("business_hours_end")), QStringLiteral("calisma"));
        QCOMPARE(tkAyarBolumu(QStringLiteral("color_task")), QStringLiteral("renk"));
        // An unknown key falls back to the gorunum section, whereas its field name falls back to
        // the key itself.
        QCOMPARE(tkAyarBolumu(QStringLiteral("bilinmeyen")), QStringLiteral("gorunum"));
        QCOMPARE(tkAyarAlanAdi(QStringLiteral("color_task")), QStringLiteral("Görevler rengi"));
        QCOMPARE(tkAyarAlanAdi(QStringLiteral("bilinmeyen")), QStringLiteral("bilinmeyen"));
        QCOMPARE(tkAyarRenkleri().first().varsayilan, QStringLiteral("#5b4af5"));
    }
};

} // namespace tst_takvim_ayar_bicim

#include "tests/destek/test_kaydi.h"
// Starts the tests with a QCoreApplication, so no display is needed; QColor works without a GUI
// application.
QTEST_GUILESS_MAIN(tst_takvim_ayar_bicim::TstTakvimAyarBicim)
#include "tst_takvim_ayar_bicim.moc"
