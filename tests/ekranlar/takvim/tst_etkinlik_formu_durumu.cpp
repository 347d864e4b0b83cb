/*
 * Exercises the state behind a calendar event form without any GUI: filling it for a new event,
 * from a prefill map, from a loaded event or from an earlier create body, then validating it and
 * building the JSON to send. Most tests take one loaded event, make a single edit and compare the
 * result with an expected text or message. The state keeps the values it was filled with as a
 * baseline, and the update body holds the differences from it, so filling has to come before
 * editing. Two free functions are covered as well: one matches a sent body against the event
 * returned, the other maps an error message to a form field.
 */
#include "app/ekranlar/takvim/etkinlik_formu_durumu.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;

namespace tst_etkinlik_formu_durumu {

namespace {

// Passed in as today's date, so no expectation depends on the clock. It lies two days before the
// start of the sample event.
const QDate kBugun(2025, 2, 10);

Json oku(const char *metin) {
    return Json::parse(metin);
}
// Bodies are compared as this text, so key order counts too: the expected create body starts with
// title and start_date, which is not alphabetical.
QString yaz(const Json &j) {
    return QString::fromStdString(j.dump());
}

// A timed event of one hour with a system reminder, an e-mail and an SMS reminder.
const char *const kEtkinlik =
    "{\"id\": 7, \"title\": \"Bütçe\", \"event_type\": \"meeting\", \"start_date\": \"2025-02-12\","
    " \"start_time\": \"10:00:00\", \"end_date\": \"2025-02-12\", \"end_time\": \"11:00:00\","
    " \"location\": \"Oda 1\", \"visibility\": \"company\", \"recurrence_type\": \"weekly\","
    " \"recurrence_end\": \"2025-03-01\", \"reminders\": [{\"channel\": \"panel\", \"minutes_before\": 15,"
    " \"is_system\": true}, {\"channel\": \"email\", \"minutes_before\": 60}, {\"channel\": \"sms\","
    " \"minutes_before\": 1440}]}";

// The id is set by hand before filling and stays 7 whatever the JSON says. It is what makes the
// state an edit: kilitNedeni answers about creating when no id is set.
EtkinlikFormuDurumu duzenlenen(const char *json = kEtkinlik) {
    EtkinlikFormuDurumu d;
    d.id = 7;
    d.detaydanDoldur(TkEtkinlik(oku(json)), kBugun);
    return d;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// QFETCH and QTEST look columns up by name and type at run time, so a renamed column must be
// changed in both slots. Every row builds its own state, so rows don't affect each other.
class TstEtkinlikFormuDurumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before the first test and its rows, so the local QDateTime values in the
    // tables are built under the same zone on every machine.
    void initTestCase() { qputenv("TZ", "Europe/Istanbul"); }

    // (proposed start, end, whether they carry a time) → start time, has-end, end day and time.
    void yeniDoldur_data() {
        QTest::addColumn<QDateTime>("tarih");
        QTest::addColumn<QDateTime>("bitis");
        QTest::addColumn<int>("saatVar"); // -1 unset
        QTest::addColumn<QString>("basSaat");
        QTest::addColumn<bool>("bitisVar");
        QTest::addColumn<QString>("bitisSaat");
        const QDate g(2025, 2, 14);
        // Midnight with no flag reads as a day without a time, so the start falls back to 09:00.
        // The end time is 10:00 even while the end is switched off.
        QTest::newRow("gece yarisi") << QDateTime(g, QTime(0, 0)) << QDateTime() << -1 << "09:00" << false
                                     << "10:00";
        QTest::newRow("saatli") << QDateTime(g, QTime(14, 30)) << QDateTime() << -1 << "14:30" << false
                                << "10:00";
        // The flag outranks the value: 14:30 is ignored once the caller says there is no time.
        QTest::newRow("saat yok denmis")
            << QDateTime(g, QTime(14, 30)) << QDateTime() << 0 << "09:00" << false << "10:00";
        // A proposed end switches the end on and supplies its time, 11:30 instead of the default
        // 10:00.
        QTest::newRow("surukleme") << QDateTime(g, QTime(10, 0)) << QDateTime(g, QTime(11, 30)) << 1
                                   << "10:00" << true << "11:30";
        QTest::newRow("hic") << QDateTime() << QDateTime() << -1 << "09:00" << false << "10:00";
    }
    void yeniDoldur() {
        QFETCH(QDateTime, tarih);
        QFETCH(QDateTime, bitis);
        QFETCH(int, saatVar);
        EtkinlikFormuDurumu d;
        // The table can't hold an empty optional, so an invalid QDateTime and -1 stand for one.
        // That leaves 0 as an explicit false and 1 as an explicit true.
        d.yeniDoldur(kBugun, tarih.isValid() ? std::optional(tarih) : std::nullopt,
                     bitis.isValid() ? std::optional(bitis) : std::nullopt,
                     saatVar < 0 ? std::nullopt : std::optional<bool>(saatVar == 1));
        QCOMPARE(d.baslangic, tarih.isValid() ? tarih.date() : kBugun);
        QTEST(d.baslangicSaati, "basSaat");
        QTEST(d.bitisVar, "bitisVar");
        QTEST(d.bitisSaati, "bitisSaat");
        // Without a proposed end the end day stays unset, although the end time already has its
        // default.
        QCOMPARE(d.bitis, bitis.isValid() ? std::optional(bitis.date()) : std::nullopt);
        // The proposed values belong to the baseline, so a form that has just been filled counts
        // as unchanged.
        QVERIFY(d.degisenler({}).empty());
    }

    // A prefill map → the category chip, the reminder offset, whether it counts as chosen, the colour.
    void hazirDoldur_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("kategori");
        QTest::addColumn<qint64>("dk");
        QTest::addColumn<bool>("secildi");
        QTest::addColumn<QString>("renk");
        QTest::newRow("bos") << "{}"
                             << "toplanti" << qint64(30) << false << "";
        // 20000 is cut to 10080 minutes, which is 7 x 24 x 60, and still counts as chosen.
        QTest::newRow("ust sinir") << "{\"panel_reminder_minutes\": 20000}"
                                   << "toplanti" << qint64(10080) << true << "";
        // An offset within the limit is kept as it is, not rounded to a nearby value.
        QTest::newRow("listede olmayan") << "{\"panel_reminder_minutes\": 45}"
                                         << "toplanti" << qint64(45) << true << "";
        // An unknown category is skipped and the event type decides instead: payment gives odeme.
        // In the next row the category is known, so it wins over the same type.
        QTest::newRow("tur kategoriyi secer") << "{\"category\": \"yok\", \"event_type\": \"payment\"}"
                                              << "odeme" << qint64(30) << false << "";
        QTest::newRow("kategori kazanir") << "{\"category\": \"gorev\", \"event_type\": \"payment\"}"
                                          << "gorev" << qint64(30) << false << "";
        // Five digits don't make a colour, so the value is dropped. The six-digit one below is
        // kept with its mixed case.
        QTest::newRow("bes haneli renk") << "{\"color\": \"#12345\"}"
                                         << "toplanti" << qint64(30) << false << "";
        QTest::newRow("alti haneli renk") << "{\"color\": \"#A1b2C3\"}"
                                          << "toplanti" << qint64(30) << false << "#A1b2C3";
    }
    void hazirDoldur() {
        QFETCH(QString, json);
        EtkinlikFormuDurumu d;
        d.yeniDoldur(kBugun, std::nullopt, std::nullopt, std::nullopt, Json::parse(json.toStdString()));
        QTEST(d.kategori, "kategori");
        QTEST(d.sistemDk, "dk");
        QTEST(d.sistemSecildi, "secildi");
        // An unset colour is folded into an empty string, so an empty cell in the table means that
        // no prefilled colour was taken.
        QTEST(d.hazirRenk.value_or(QString()), "renk");
    }

    // The stored 10:00:00 becomes 10:00 in the form. Of the three stored reminders the one marked
    // is_system goes to sistemDk, which leaves two in ekler, in their stored order: e-mail, then
    // SMS.
    void detaydanDoldur() {
        const EtkinlikFormuDurumu d = duzenlenen();
        QCOMPARE(d.baslangic, QDate(2025, 2, 12));
        QCOMPARE(d.baslangicSaati, QStringLiteral("10:00"));
        QCOMPARE(d.bitisSaati, QStringLiteral("11:00"));
        QCOMPARE(d.sistemDk, 15);
        QCOMPARE(d.tekrarBitis, std::optional(QDate(2025, 3, 1)));
        // The SMS reminder keeps its channel and cannot be edited in the form.
        QCOMPARE(d.ekler.size(), 2);
        QCOMPARE(d.ekler[1].kanal, QStringLiteral("sms"));
        QVERIFY(!d.ekler[1].duzenlenebilir());
        QVERIFY(d.ekler[0].duzenlenebilir());
        QCOMPARE(d.kilitNedeni(true, true), QString());
        // The event's own can_edit locks the form even when both permission flags are true.
        QCOMPARE(duzenlenen("{\"id\": 7, \"can_edit\": false}").kilitNedeni(true, true),
                 QStringLiteral("Bu etkinliği düzenleme yetkiniz yok."));
        QCOMPARE(d.kilitNedeni(true, false),
                 QStringLiteral("Etkinlikleri düzenleme yetkiniz yok; yalnız görüntüleyebilirsiniz."));
        // An id without loaded details is an event still on its way: no lock reason is given yet,
        // even with both permissions missing.
        EtkinlikFormuDurumu yukleniyor;
        yukleniyor.id = 7;
        QCOMPARE(yukleniyor.kilitNedeni(false, false), QString());
        // With no id the first flag decides and the message is about creating. For the loaded
        // event above, the second flag did.
        QCOMPARE(EtkinlikFormuDurumu().kilitNedeni(false, true),
                 QStringLiteral("Etkinlik oluşturma yetkiniz yok."));
    }

    // Switching the end off and on again does not bring back the loaded 11:00: the end restarts at
    // the start's own day and time, 12 February 10:00. Moving the start to 20 February then takes
    // the end day along, so the end doesn't fall before the start.
    void bitisAcKapa() {
        EtkinlikFormuDurumu d = duzenlenen();
        d.bitisAc(false);
        d.bitisAc(true);
        QCOMPARE(d.bitisSaati, QStringLiteral("10:00"));
        QCOMPARE(d.bitis, std::optional(d.baslangic));
        d.baslangicSec(QDate(2025, 2, 20));
        QCOMPARE(d.bitis, std::optional(QDate(2025, 2, 20)));
    }

    // An edit of the loaded event → the local messages.
    void dogrula_data() {
        // The first column names the edit made in dogrula, where an empty name leaves the event as
        // loaded. An empty field name means that no message is expected.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("gecerli") << ""
                                 << ""
                                 << "";
        QTest::newRow("bos baslik") << "baslik"
                                    << "title"
                                    << "Başlık zorunludur.";
        // An end equal to the start is valid. The next row moves it one minute back, from 10:00 to
        // 09:59, and that is the first value refused.
        QTest::newRow("esit bitis") << "esit"
                                    << ""
                                    << "";
        QTest::newRow("bir dakika once") << "dakikaOnce"
                                         << "end"
                                         << "Bitiş, başlangıçtan önce olamaz.";
        QTest::newRow("tum gun ayni gun") << "tumGun"
                                          << ""
                                          << "";
        // The end is still switched on but has no day, which is an error of its own and not the
        // same as having no end.
        QTest::newRow("bitis gunu yok") << "bitisYok"
                                        << "end"
                                        << "Bitiş tarihini seçin ya da \"Bitiş ekle\"yi kapatın.";
        // The recurrence ends on 11 February, one day before the event starts on the 12th.
        QTest::newRow("tekrar bitisi once") << "tekrarOnce"
                                            << "recurrence"
                                            << "Tekrar bitişi başlangıç tarihinden önce olamaz.";
        QTest::newRow("21 ek") << "yirmiBir"
                               << "reminders"
                               << "En fazla 20 ek bildirim eklenebilir.";
    }
    void dogrula() {
        QFETCH(QString, islem);
        EtkinlikFormuDurumu d = duzenlenen();
        // Three spaces count as an empty title.
        if (islem == u"baslik")
            d.baslik = QStringLiteral("   ");
        else if (islem == u"esit")
            d.bitisSaati = d.baslangicSaati;
        else if (islem == u"dakikaOnce")
            d.bitisSaati = QStringLiteral("09:59");
        else if (islem == u"tumGun")
            d.tumGun = true;
        else if (islem == u"bitisYok")
            d.bitis.reset();
        else if (islem == u"tekrarOnce")
            d.tekrarBitis = QDate(2025, 2, 11);
        else if (islem == u"yirmiBir")
            d.ekler = QList<TkEkSatir>(21);
        // The size check makes sure an edit raises its own message and no other. The 21 default
        // reminder rows, for example, must give one error together, not one per row.
        const auto h = d.dogrula();
        QFETCH(QString, alan);
        QCOMPARE(h.size(), alan.isEmpty() ? 0 : 1);
        if (!alan.isEmpty())
            QTEST(h.value(alan), "mesaj");
    }

    // An edit of the loaded event → exactly the update body.
    void degisenler_data() {
        // The expected body is the exact text, so a field sent without need fails the row just as
        // a missing one does.
        QTest::addColumn<QString>("islem");
        QTest::addColumn<QString>("govde");
        QTest::newRow("degisiklik yok") << ""
                                        << "{}";
        QTest::newRow("konum") << "konum"
                               << "{\"location\":\"Oda 2\"}";
        // The date and time fields travel as a group: moving the start to 10:30 also sends the
        // unchanged days, the end time and all_day.
        QTest::newRow("baslangic saati")
            << "saat"
            << "{\"start_date\":\"2025-02-12\",\"start_time\":\"10:30\",\"end_date\":\"2025-02-12\","
               "\"end_time\":\"11:00\",\"all_day\":false}";
        // An all-day event sends null for both times, which clears the stored 10:00 and 11:00,
        // while both days stay.
        QTest::newRow("tum gun")
            << "tumGun"
            << "{\"start_date\":\"2025-02-12\",\"start_time\":null,\"end_date\":\"2025-02-12\","
               "\"end_time\":null,\"all_day\":true}";
        // Removing the recurrence also sends a null end date, although the form still holds 1
        // March in tekrarBitis.
        QTest::newRow("tekrar kalkti") << "tekrarYok"
                                       << "{\"recurrence_type\":\"none\",\"recurrence_end\":null}";
        // Changes are judged by value: going to another category and back leaves nothing to send.
        QTest::newRow("kategori geri") << "kategoriGeri"
                                       << "{}";
        QTest::newRow("kategori") << "kategori"
                                  << "{\"event_type\":\"task\",\"color\":\"KATEGORI\"}";
        // Extra reminders are sent as a whole list, so the SMS one that the form can't edit goes
        // along unchanged. The system reminder stays out of it and has its own field, as the next
        // row shows.
        QTest::newRow("sms yaninda ek degisti")
            << "ekDegisti"
            << "{\"reminders\":[{\"channel\":\"email\",\"minutes_before\":120},"
               "{\"channel\":\"sms\",\"minutes_before\":1440}]}";
        QTest::newRow("sistem hatirlatmasi") << "sistem"
                                             << "{\"panel_reminder_minutes\":60}";
    }
    void degisenler() {
        QFETCH(QString, islem);
        EtkinlikFormuDurumu d = duzenlenen();
        if (islem == u"konum")
            d.konum = QStringLiteral("Oda 2");
        else if (islem == u"saat")
            d.baslangicSaati = QStringLiteral("10:30");
        else if (islem == u"tumGun")
            d.tumGun = true;
        else if (islem == u"tekrarYok")
            d.tekrar = QStringLiteral("none");
        else if (islem == u"kategoriGeri") {
            d.kategori = QStringLiteral("gorev");
            d.kategori = d.ilkKategori;
        } else if (islem == u"kategori")
            d.kategori = QStringLiteral("gorev");
        else if (islem == u"ekDegisti") {
            // Writing into the row does not set the touched flag by itself, so the test sets both.
            d.ekler[0].dakika = 120;
            d.eklerDokunuldu = true;
        } else if (islem == u"sistem")
            d.sistemDk = 60;
        QFETCH(QString, govde);
        // The colour is asked for after the edit, so it is that of the newly chosen category, and
        // the table need not repeat the palette. In rows without the placeholder this changes
        // nothing.
        govde.replace(QStringLiteral("KATEGORI"), d.kategoriRengiHex({}));
        QCOMPARE(yaz(d.degisenler({})), govde);
    }

    // The title is trimmed, and empty texts and an empty reminder list are still sent. End fields
    // and recurrence_end are left out because the event has neither an end nor a recurrence.
    void yeniGovde() {
        EtkinlikFormuDurumu bos;
        bos.yeniDoldur(kBugun, std::nullopt, std::nullopt, std::nullopt);
        bos.baslik = QStringLiteral(" Toplantı ");
        QCOMPARE(yaz(bos.yeniGovde({})),
                 QStringLiteral(
                     "{\"title\":\"Toplantı\",\"start_date\":\"2025-02-10\",\"start_time\":\"09:00\","
                     "\"all_day\":false,\"location\":\"\",\"description\":\"\",\"event_type\":\"meeting\","
                     "\"color\":\"%1\",\"priority\":\"normal\",\"visibility\":\"company\","
                     "\"recurrence_type\":\"none\",\"panel_reminder_minutes\":30,\"reminders\":[]}")
                     .arg(bos.kategoriRengiHex({})));

        // A prefilled type, colour and priority go into the body unchanged as long as the category
        // is left alone, even though birthday is not the type that the default category sends.
        EtkinlikFormuDurumu dogum;
        dogum.yeniDoldur(
            kBugun, std::nullopt, std::nullopt, std::nullopt,
            oku("{\"event_type\": \"birthday\", \"color\": \"#aa00cc\", \"priority\": \"high\"}"));
        const QString hazirKategori = dogum.kategori;
        Json g = dogum.yeniGovde({});
        QCOMPARE(g["event_type"], Json("birthday"));
        QCOMPARE(g["color"], Json("#aa00cc"));
        QCOMPARE(g["priority"], Json("high"));
        QVERIFY(!g.contains("category"));
        // Picks a category that surely differs from the prefilled one, without assuming which one
        // birthday leads to. After that the type and the colour come from the category and no
        // longer from the prefill.
        dogum.kategori = hazirKategori == u"odeme" ? QStringLiteral("gorev") : QStringLiteral("odeme");
        g = dogum.yeniGovde({});
        QCOMPARE(g["event_type"], Json(tkKategoriTuru(dogum.kategori).toStdString()));
        QCOMPARE(g["color"], Json(dogum.kategoriRengiHex({}).toStdString()));
    }

    // The company's default reminder → a new event's offset, and whether the form then counts as
    // changed; a chosen offset and an edited event keep theirs.
    void varsayilanHatirlatma_data() {
        // The first column says how the form was opened, and the last one which offset must win:
        // the company's 60 only for an untouched new event, otherwise the prefilled 45, the user's
        // 120 or the stored 15.
        QTest::addColumn<QString>("acilis");
        QTest::addColumn<qint64>("varsayilan");
        QTest::addColumn<qint64>("dk");
        QTest::newRow("yeni") << "yeni" << qint64(60) << qint64(60);
        // The company's value is held to the same limit as a prefilled one: 20000 becomes 10080.
        QTest::newRow("ust sinir") << "yeni" << qint64(20000) << qint64(10080);
        QTest::newRow("hazir secmis") << "hazir" << qint64(60) << qint64(45);
        QTest::newRow("kullanici secmis") << "secmis" << qint64(60) << qint64(120);
        QTest::newRow("duzenleme") << "duzenleme" << qint64(60) << qint64(15);
    }
    void varsayilanHatirlatma() {
        QFETCH(QString, acilis);
        QFETCH(qint64, varsayilan);
        EtkinlikFormuDurumu d;
        if (acilis == u"duzenleme")
            d = duzenlenen();
        else
            d.yeniDoldur(kBugun, std::nullopt, std::nullopt, std::nullopt,
                         acilis == u"hazir" ? oku("{\"panel_reminder_minutes\": 45}") : Json());
        // Plays a user's choice, which consists of the value and the flag that marks it as chosen.
        // The baseline keeps its 30.
        if (acilis == u"secmis") {
            d.sistemDk = 120;
            d.sistemSecildi = true;
        }
        // Copied before the call, to show that the baseline stays as it was when the default is
        // not taken.
        const Json once = d.ilkDegerler;
        d.varsayilanHatirlatmaUygula(varsayilan);
        // A second value of the settings (a reload) changes nothing more.
        d.varsayilanHatirlatmaUygula(varsayilan);
        QTEST(d.sistemDk, "dk");
        // Where the default is taken, the baseline has to move with it. Otherwise a new form would
        // count as changed as soon as the settings arrive.
        if (acilis == u"yeni")
            QCOMPARE(d.ilkDegerler["panel_reminder_minutes"], Json(d.sistemDk));
        else
            QCOMPARE(d.ilkDegerler, once);
        // The default is no change of the user's: nothing to send.
        QCOMPARE(d.ilkDegerler == d.degerler(), acilis != u"secmis");
    }

    // (stored visibility, is_owner, chosen visibility) → the help line.
    void gorunurlukYardimi_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("secilen");
        QTest::addColumn<bool>("yardim");
        // The line needs an explicit is_owner of false, a choice of private and a stored
        // visibility that isn't private yet. Each later row takes away one of these, and the line
        // disappears.
        QTest::newRow("sahibi degil") << "{\"id\": 7, \"is_owner\": false}"
                                      << "private" << true;
        QTest::newRow("sahibi") << "{\"id\": 7, \"is_owner\": true}"
                                << "private" << false;
        QTest::newRow("bilgi yok") << "{\"id\": 7}"
                                   << "private" << false;
        QTest::newRow("zaten ozel") << "{\"id\": 7, \"is_owner\": false, \"visibility\": \"private\"}"
                                    << "private" << false;
        QTest::newRow("sirket secili") << "{\"id\": 7, \"is_owner\": false}"
                                       << "company" << false;
    }
    void gorunurlukYardimi() {
        QFETCH(QString, json);
        QFETCH(QString, secilen);
        // The temporary UTF-8 buffer lives until the end of this statement, which covers the
        // parsing inside duzenlenen.
        EtkinlikFormuDurumu d = duzenlenen(json.toUtf8().constData());
        d.gorunurluk = secilen;
        QFETCH(bool, yardim);
        QCOMPARE(d.gorunurlukYardimi(),
                 yardim ? QStringLiteral("Etkinliği yalnız sahibi özel yapabilir.") : QString());
        // A new event has no stored owner to ask about, so the line stays empty for either choice.
        EtkinlikFormuDurumu yeni;
        yeni.gorunurluk = secilen;
        QCOMPARE(yeni.gorunurlukYardimi(), QString());
    }

    // A create body whose outcome stayed open → the form filled again from it sends the same body,
    // so it can go again under its id.
    void govdedenDoldur_data() {
        QTest::addColumn<QString>("hazir");
        QTest::newRow("duz") << "{\"title\": \"Plan\"}";
        QTest::newRow("bitisli ve ekli")
            << "{\"title\": \"Plan\", \"start_time\": \"14:15\", \"end_date\": \"2025-02-12\","
               " \"end_time\": \"16:00\", \"panel_reminder_minutes\": 60, \"location\": \"Oda\","
               " \"recurrence_type\": \"weekly\", \"recurrence_end\": \"2025-04-01\"}";
        QTest::newRow("tum gun dogum gunu")
            << "{\"title\": \"Doğum günü\", \"all_day\": true, \"event_type\": \"birthday\","
               " \"color\": \"#aa00cc\", \"priority\": \"high\", \"visibility\": \"private\"}";
    }
    void govdedenDoldur() {
        QFETCH(QString, hazir);
        EtkinlikFormuDurumu d;
        d.yeniDoldur(kBugun, std::nullopt, std::nullopt, std::nullopt, Json::parse(hazir.toStdString()));
        // Adds one reminder with its own values and one left at its defaults, so the round trip
        // covers both.
        d.ekler = {TkEkSatir{.kanal = QStringLiteral("email"), .dakika = 1440}, TkEkSatir{}};
        // A custom colour for meeting must survive the trip too. Both bodies are built with the
        // same map, so a difference between them can only come from the refilled state.
        const TkOzelRenkler ozel{{QStringLiteral("meeting"), 0xff123456}};
        const Json govde = d.yeniGovde(ozel);
        EtkinlikFormuDurumu geri;
        // The second form opens five days later, on 15 February, so its start day matches only if
        // it really comes from the body.
        geri.yeniDoldur(kBugun.addDays(5), std::nullopt, std::nullopt, std::nullopt);
        geri.govdedenDoldur(govde);
        QCOMPARE(yaz(geri.yeniGovde(ozel)), yaz(govde));
    }

    // A write's body against the event the server gives back → whether it holds what was sent.
    void govdeUygulandi_data() {
        QTest::addColumn<QString>("govde");
        QTest::addColumn<bool>("uygulandi");
        // Only fields present in the body are compared: the event's title, times and reminders
        // don't matter here.
        QTest::newRow("ayni konum") << "{\"location\": \"Oda 1\", \"id\": 7}" << true;
        QTest::newRow("baska konum") << "{\"location\": \"Oda 2\"}" << false;
        // Times are compared by meaning, not as text: the sent 10:00 matches the stored 10:00:00.
        QTest::newRow("saat bicimi") << "{\"start_date\": \"2025-02-12\", \"start_time\": \"10:00\","
                                        " \"end_date\": \"2025-02-12\", \"end_time\": \"11:00\","
                                        " \"all_day\": false}"
                                     << true;
        // A null asks for the field to be cleared, so an event that still has its end does not
        // hold what was sent.
        QTest::newRow("bitis kalkmadi") << "{\"end_date\": null, \"end_time\": null}" << false;
        // The body's single number is checked against the reminder marked is_system, which is 15
        // minutes in the sample.
        QTest::newRow("sistem hatirlatmasi") << "{\"panel_reminder_minutes\": 15}" << true;
        QTest::newRow("sistem farkli") << "{\"panel_reminder_minutes\": 30}" << false;
        // The order of the extra reminders doesn't matter, and the system one is not counted among
        // them. Their number does: in the next row the event has an SMS reminder that the body
        // lacks, so the answer is false.
        QTest::newRow("ekler baska sirada")
            << "{\"reminders\": [{\"channel\": \"sms\", \"minutes_before\": 1440},"
               " {\"channel\": \"email\", \"minutes_before\": 60}]}"
            << true;
        QTest::newRow("ek eksik") << "{\"reminders\": [{\"channel\": \"email\", \"minutes_before\": 60}]}"
                                  << false;
        QTest::newRow("tekrar bitisi")
            << "{\"recurrence_type\": \"weekly\", \"recurrence_end\": \"2025-03-01\"}" << true;
        QTest::newRow("tekrar kalkmadi")
            << "{\"recurrence_type\": \"none\", \"recurrence_end\": null}" << false;
        QTest::newRow("renk buyuk harf") << "{\"color\": \"#AABBCC\"}" << true;
    }
    void govdeUygulandi() {
        QFETCH(QString, govde);
        Json e = oku(kEtkinlik);
        // The sample event has no colour, so one is added in lower case for the row that sends the
        // same colour in capitals.
        e["color"] = "#aabbcc";
        QTEST(tkGovdeUygulandi(Json::parse(govde.toStdString()), TkEtkinlik(e)), "uygulandi");
    }

    void hataAlani_data() {
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QString>("alan");
        QTest::newRow("buyuk harf") << "Başlık alanı zorunludur."
                                    << "title";
        // The default Unicode lower case of the dotted capital İ is an i followed by a combining
        // dot, so plain lower-casing would not give bitiş. The lookup has to cope with that to
        // find the end field.
        QTest::newRow("noktali buyuk I") << "BİTİŞ tarihi hatalı"
                                         << "end";
        QTest::newRow("baslangic") << "Başlangıç geçersiz"
                                   << "start";
        QTest::newRow("ozel yap") << "Etkinliği yalnız sahibi özel yapabilir."
                                  << "visibility";
        QTest::newRow("hatirlatma") << "Hatırlatma sayısı fazla"
                                    << "reminders";
        // A message that names no known field gives an empty name instead of a guess.
        QTest::newRow("bilinmeyen") << "Sunucu hatası"
                                    << "";
    }
    void hataAlani() {
        QFETCH(QString, mesaj);
        QTEST(tkHataAlani(mesaj), "alan");
    }
};

} // namespace tst_etkinlik_formu_durumu

#include "tests/destek/test_kaydi.h"
// The guiless main creates a QCoreApplication, so the tests run without a display. As the Q_OBJECT
// class is defined in a .cpp, the generated .moc has to be included after it.
QTEST_GUILESS_MAIN(tst_etkinlik_formu_durumu::TstEtkinlikFormuDurumu)
#include "tst_etkinlik_formu_durumu.moc"
