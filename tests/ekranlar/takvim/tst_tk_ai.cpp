/*
 * Checks how two JSON records are read: TkAiOneri, a suggestion, and TkAiSonuc, the answer to
 * applying one. Both tests run from tables whose rows hold the raw JSON text, so missing keys,
 * nulls and wrong types are tried just as they would arrive. For a suggestion the rows fix the
 * names shown, the related day and whether a date must be asked for. For an answer the action name
 * decides which of four flags is set, and the accessors that belong to that action are then
 * checked too.
 */
#include "app/ekranlar/takvim/tk_kayitlar.h"

#include <nlohmann/json.hpp>

#include <QtTest>

using namespace tarvix;

namespace tst_tk_ai {

class TstTkAi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A suggestion's reading: type and priority names (unknown ones as they are), the related day
    // only when it reads strictly, and whether applying asks for a date.
    void oneri_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("turAdi");
        QTest::addColumn<QString>("oncelikAdi");
        QTest::addColumn<QDate>("tarih");
        QTest::addColumn<QString>("tarihMetni");
        QTest::addColumn<bool>("tarihSor");
        QTest::newRow("çakışma")
            << R"({"id":3,"suggestion_type":"conflict","priority":"critical","action_payload":{"date":"2025-03-05"}})"
            << "Çakışma"
            << "Kritik" << QDate(2025, 3, 5) << "2025-03-05" << false;
        // The keys type and payload stand in for suggestion_type and action_payload, and a missing
        // priority reads as Normal. The clock part is ignored for the day but kept in the text.
        // This is the one row here where applying asks for a date.
        QTest::newRow("eski anahtarlar, saatli tarih")
            << R"({"type":"overdue_task","payload":{"date":"2025-03-05T09:30:00"}})"
            << "Geciken Görev"
            << "Normal" << QDate(2025, 3, 5) << "2025-03-05T09:30:00" << true;
        // The text is handed on as it came, but a day-first date does not count as a day, so
        // ilgiliTarih stays without a value.
        QTest::newRow("gün önce yazılmış")
            << R"({"suggestion_type":"payment_due","priority":"high","action_payload":{"date":"05.03.2025"}})"
            << "Ödeme Vadesi"
            << "Yüksek" << QDate() << "05.03.2025" << false;
        QTest::newRow("tatil günü, bilinmeyenler")
            << R"({"suggestion_type":"weird","priority":"urgent","action_payload":{"holiday_date":"2025-04-23"}})"
            << "weird"
            << "urgent" << QDate(2025, 4, 23) << "2025-04-23" << false;
        // week_start is read when neither date nor holiday_date is there; a space before the clock
        // part works as well as a T.
        QTest::newRow("hafta başı, türsüz")
            << R"({"action_payload":{"week_start":"2025-04-21 00:00:00"}})"
            << "Öneri"
            << "Normal" << QDate(2025, 4, 21) << "2025-04-21 00:00:00" << false;
        // A date that is present as text ends the search, even though holiday_date could be read.
        // The next row has null in its place, which counts as missing and lets holiday_date
        // through.
        QTest::newRow("boş gün öbürlerine bakılmaz")
            << R"({"action_payload":{"date":"","holiday_date":"2025-04-23"}})"
            << "Öneri"
            << "Normal" << QDate() << "" << false;
        QTest::newRow("boş gün yerine tatil günü")
            << R"({"action_payload":{"date":null,"holiday_date":"2025-04-23"}})"
            << "Öneri"
            << "Normal" << QDate(2025, 4, 23) << "2025-04-23" << false;
        // The form is right, but February has no 30th day, so the text remains and the day does
        // not.
        QTest::newRow("geçersiz gün") << R"({"action_payload":{"date":"2025-02-30"}})"
                                      << "Öneri"
                                      << "Normal" << QDate() << "2025-02-30" << false;
        // A payload that is a list counts as having no fields instead of raising an error.
        QTest::newRow("yük nesne değil") << R"({"payload":[1,2]})"
                                         << "Öneri"
                                         << "Normal" << QDate() << "" << false;
    }
    void oneri() {
        QFETCH(QString, json);
        QFETCH(QString, turAdi);
        QFETCH(QString, oncelikAdi);
        QFETCH(QDate, tarih);
        QFETCH(QString, tarihMetni);
        QFETCH(bool, tarihSor);
        const TkAiOneri o(Json::parse(json.toStdString()));
        QCOMPARE(o.turAdi(), turAdi);
        QCOMPARE(o.oncelikAdi(), oncelikAdi);
        // A null QDate equals another null QDate, so QDate() in a row means that no day was found.
        QCOMPARE(o.ilgiliTarih().value_or(QDate()), tarih);
        QCOMPARE(o.ilgiliTarihMetni(), tarihMetni);
        QCOMPARE(o.tarihSecimiGerekir(), tarihSor);
    }

    // Each action of an apply's answer.
    void sonuc_data() {
        QTest::addColumn<QString>("veri");
        QTest::addColumn<bool>("tarihSec");
        QTest::addColumn<bool>("formAc");
        QTest::addColumn<bool>("cakisma");
        QTest::addColumn<bool>("degisti");
        QTest::newRow("tarih sor") << R"({"action":"open_reschedule_modal","event":{"id":4}})" << true
                                   << false << false << false;
        QTest::newRow("form") << R"({"action":"open_event_form","form":{"title":"Bayram"}})" << false << true
                              << false << false;
        // Three entries, one of them the bare number 2: entries that are not objects are skipped,
        // so cakisanlar is expected to hold two.
        QTest::newRow("çakışmalar") << R"({"action":"show_conflicts","events":[{"id":1},2,{"id":3}]})"
                                    << false << false << true << false;
        // This row and the next two are the actions that change the calendar; they set degisti and
        // none of the flags that open something.
        QTest::newRow("hatırlatıcı") << R"({"action":"reminder_added"})" << false << false << false << true;
        QTest::newRow("etkinlik") << R"({"action":"event_created","date":"2025-07-14 09:00:00"})" << false
                                  << false << false << true;
        QTest::newRow("görev") << R"({"action":"task_rescheduled","end_date":"2025-07-20"})" << false << false
                               << false << true;
        // Marking a suggestion as applied touches no event, so all four flags stay false.
        QTest::newRow("işaretlendi") << R"({"action":"marked_applied"})" << false << false << false << false;
    }
    void sonuc() {
        QFETCH(QString, veri);
        QFETCH(bool, tarihSec);
        QFETCH(bool, formAc);
        QFETCH(bool, cakisma);
        QFETCH(bool, degisti);
        const TkAiSonuc s{.mesaj = {}, .veri = Json::parse(veri.toStdString())};
        QCOMPARE(s.tarihSec(), tarihSec);
        QCOMPARE(s.formAc(), formAc);
        QCOMPARE(s.cakismalariGoster(), cakisma);
        QCOMPARE(s.takvimDegisti(), degisti);
        // The accessors from here on are checked just for the rows whose action carries their
        // data; the others prove the flags alone.
        if (cakisma)
            QCOMPARE(s.cakisanlar().size(), 2);
        if (formAc)
            QCOMPARE(s.form().value("title", std::string()), std::string("Bayram"));
        // The clock part is cut off: "2025-07-14 09:00:00" gives "2025-07-14".
        if (s.eylem() == u"event_created")
            QCOMPARE(s.tarih(), QStringLiteral("2025-07-14"));
        if (s.eylem() == u"task_rescheduled")
            QCOMPARE(s.bitisTarihi(), QStringLiteral("2025-07-20"));
        if (tarihSec)
            QVERIFY(s.etkinlik().has_value());
    }
};

} // namespace tst_tk_ai

#include "tests/destek/test_kaydi.h"
// The .moc include after this line brings in the meta-object code that the slots are found
// through.
QTEST_MAIN(tst_tk_ai::TstTkAi)
#include "tst_tk_ai.moc"
