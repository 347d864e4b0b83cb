// The mini calendar's grid, month data spread, badge text and quick-add body.
#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"

#include <QtTest>

using namespace tarvix;

namespace tst_mini_takvim_hesap {

using Gunler = QList<EtkinlikGunleri>;
using Harita = QMap<QString, QList<int>>;

} // namespace tst_mini_takvim_hesap

// The macro specialises a Qt template and has to stand at global scope, which is why the test
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(EtkinlikGunleri)

namespace tst_mini_takvim_hesap {

namespace {

// A null pointer gives nullopt, meaning no date at all, while text that is not an ISO date gives
// an optional that holds an invalid QDate. The spread tests treat these as two separate cases.
std::optional<QDate> gun(const char *metin) {
    if (!metin)
        return std::nullopt;
    return QDate::fromString(QString::fromLatin1(metin), Qt::ISODate);
}

// With only a first day given, the event has no end and is not cancelled. The designated
// initialisers must stay in the order in which EtkinlikGunleri declares its fields.
EtkinlikGunleri olay(const char *ilk, const char *son = nullptr, bool iptal = false) {
    return {.iptal = iptal, .ilk = gun(ilk), .son = gun(son)};
}

} // namespace

class TstMiniTakvimHesap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The month is passed as a day inside it, such as 17 September or 30 June, so the rows also
    // show that the day of the month has no effect on the grid.
    void izgara_data() {
        QTest::addColumn<QDate>("ay");
        QTest::addColumn<QDate>("ilk");
        QTest::addColumn<QDate>("son");
        // Begins on a Monday: the grid starts on its own first day.
        QTest::newRow("Eylül 2025") << QDate(2025, 9, 17) << QDate(2025, 9, 1) << QDate(2025, 10, 12);
        // Begins on a Saturday.
        QTest::newRow("Mart 2025") << QDate(2025, 3, 1) << QDate(2025, 2, 24) << QDate(2025, 4, 6);
        // Begins on a Sunday: six leading days.
        QTest::newRow("Haziran 2025") << QDate(2025, 6, 30) << QDate(2025, 5, 26) << QDate(2025, 7, 6);
        // February 2027 has 28 days and begins on a Monday, so it fills four rows exactly. The
        // grid still has 42 cells and runs 14 days into March.
        QTest::newRow("Şubat 2027") << QDate(2027, 2, 10) << QDate(2027, 2, 1) << QDate(2027, 3, 14);
    }

    void izgara() {
        QFETCH(QDate, ay);
        QFETCH(QDate, ilk);
        QFETCH(QDate, son);
        QCOMPARE(ilkHucre(ay), ilk);
        // Qt numbers Monday as 1, so the first cell is a Monday whatever day the month begins on.
        QCOMPARE(ilkHucre(ay).dayOfWeek(), 1);
        // Six weeks of seven days make 42 cells, so the last cell lies 41 days after the first.
        QCOMPARE(ilkHucre(ay).addDays(41), son);
    }

    void ayKaydirma_data() {
        QTest::addColumn<QDate>("ay");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QDate>("beklenen");
        QTest::addColumn<QString>("baslik");
        QTest::newRow("Ocak 2026 geri") << QDate(2026, 1, 1) << -1 << QDate(2025, 12, 1) << "Aralık 2025";
        QTest::newRow("Aralık 2025 ileri") << QDate(2025, 12, 1) << 1 << QDate(2026, 1, 1) << "Ocak 2026";
        // The result is the first day of the target month. Keeping the day, as QDate::addMonths
        // does, would turn 31 January into 28 February.
        QTest::newRow("ay sonundan") << QDate(2025, 1, 31) << 1 << QDate(2025, 2, 1) << "Şubat 2025";
        QTest::newRow("Mart") << QDate(2025, 2, 1) << 1 << QDate(2025, 3, 1) << "Mart 2025";
    }

    void ayKaydirma() {
        QFETCH(QDate, ay);
        QFETCH(int, delta);
        QFETCH(QDate, beklenen);
        QFETCH(QString, baslik);
        QCOMPARE(ayKaydir(ay, delta), beklenen);
        QCOMPARE(ayBasligi(ayKaydir(ay, delta)), baslik);
    }

    void anahtarVeMetinler() {
        QCOMPARE(gunAnahtari(QDate(2025, 3, 5)), QStringLiteral("2025-03-05"));
        // The year is padded to four digits. With every part at a fixed width, keys sorted as text
        // are also in date order, which the firstKey and lastKey checks below rely on.
        QCOMPARE(gunAnahtari(QDate(987, 1, 2)), QStringLiteral("0987-01-02"));
        QCOMPARE(gunVeAy(QDate(2025, 3, 5)), QStringLiteral("5 Mart"));
        QCOMPARE(haftaGunleri().first(), QStringLiteral("Pt"));
        QCOMPARE(haftaGunleri().last(), QStringLiteral("Pz"));
    }

    void rozet_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("metin");
        QTest::newRow("yok") << 0 << QString();
        QTest::newRow("bir") << 1 << "1";
        QTest::newRow("dokuz") << 9 << "9";
        // Nine is the last count shown exactly; from ten on the text stays the same.
        QTest::newRow("on") << 10 << "9+";
        QTest::newRow("yüz") << 100 << "9+";
    }

    void rozet() {
        QFETCH(int, adet);
        QFETCH(QString, metin);
        QCOMPARE(miniTakvimRozetMetni(adet), metin);
    }

    // The events given, spread over the grid of March 2025 (2025-02-24 … 2025-04-06).
    void dagitim_data() {
        QTest::addColumn<Gunler>("olaylar");
        // The map goes from a day key to the positions of that day's events in the input list. A
        // day without events has no key, not an empty list.
        QTest::addColumn<Harita>("beklenen");
        const auto tek = [](const char *anahtar, QList<int> liste) {
            return Harita{{QString::fromLatin1(anahtar), liste}};
        };
        QTest::newRow("tek gün") << Gunler{olay("2025-03-05")} << tek("2025-03-05", {0});
        QTest::newRow("iptal") << Gunler{olay("2025-03-05", nullptr, true)} << Harita{};
        QTest::newRow("başlangıçsız") << Gunler{EtkinlikGunleri{}} << Harita{};
        // An end before the start is dropped and the event counts for its first day only.
        QTest::newRow("bitiş önce") << Gunler{olay("2025-03-05", "2025-03-01")} << tek("2025-03-05", {0});
        // Here the optional holds a value but the date in it is invalid. The result must match
        // that of an event with no end.
        QTest::newRow("bitiş geçersiz")
            << Gunler{EtkinlikGunleri{.ilk = QDate(2025, 3, 5), .son = QDate()}} << tek("2025-03-05", {0});
        QTest::newRow("üç gün") << Gunler{olay("2025-03-30", "2025-04-01")}
                                << Harita{{"2025-03-30", {0}}, {"2025-03-31", {0}}, {"2025-04-01", {0}}};
        QTest::newRow("pencere dışı") << Gunler{olay("2025-02-23"), olay("2025-04-07")} << Harita{};
        // Events are clipped to the grid. Of 20 to 24 February only the 24th is inside, and of 6
        // to 30 April only the 6th.
        QTest::newRow("pencere kenarı")
            << Gunler{olay("2025-02-20", "2025-02-24"), olay("2025-04-06", "2025-04-30")}
            << Harita{{"2025-02-24", {0}}, {"2025-04-06", {1}}};
        // The cancelled event at position 2 is skipped but keeps its number, so 5 March gets 0, 1
        // and 3. The order is that of the input, although event 1 starts earlier than event 0.
        QTest::newRow("sıra korunur") << Gunler{olay("2025-03-05"), olay("2025-03-01", "2025-03-09"),
                                                olay("2025-03-05", nullptr, true), olay("2025-03-05")}
                                      << [] {
                                             Harita h;
                                             for (int d = 1; d <= 9; ++d)
                                                 h[gunAnahtari(QDate(2025, 3, d))] = {1};
                                             h["2025-03-05"] = {0, 1, 3};
                                             return h;
                                         }();
    }

    void dagitim() {
        QFETCH(Gunler, olaylar);
        QFETCH(Harita, beklenen);
        QCOMPARE(gunlereDagit(olaylar, ilkHucre(QDate(2025, 3, 1))), beklenen);
    }

    void uzunEtkinlikHerGunu() {
        // The event runs past both ends of the grid, so each of the 42 cells gets a key and no day
        // outside it does.
        const Harita h = gunlereDagit({olay("2024-01-01", "2026-01-01")}, ilkHucre(QDate(2025, 9, 1)));
        QCOMPARE(h.size(), 42);
        QCOMPARE(h.firstKey(), QStringLiteral("2025-09-01"));
        QCOMPARE(h.lastKey(), QStringLiteral("2025-10-12"));
    }

    void govde_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("saat");
        // The body is compared as text, so the order of the keys counts too. start_time stands
        // between color and all_day, and only when a time was given.
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("tüm gün")
            << "reminder" << QString()
            << QByteArray("{\"title\":\"Kira\",\"start_date\":\"2025-03-05\",\"event_type\":\"reminder\","
                          "\"color\":\"#eab308\",\"all_day\":1}");
        QTest::newRow("15:00")
            << "meeting"
            << "15:00"
            << QByteArray("{\"title\":\"Kira\",\"start_date\":\"2025-03-05\",\"event_type\":\"meeting\","
                          "\"color\":\"#334155\",\"start_time\":\"15:00\",\"all_day\":0}");
        QTest::newRow("ödeme")
            << "payment" << QString()
            << QByteArray("{\"title\":\"Kira\",\"start_date\":\"2025-03-05\",\"event_type\":\"payment\","
                          "\"color\":\"#10b981\",\"all_day\":1}");
        QTest::newRow("görev")
            << "task"
            << "09:00"
            << QByteArray("{\"title\":\"Kira\",\"start_date\":\"2025-03-05\",\"event_type\":\"task\","
                          "\"color\":\"#f59e0b\",\"start_time\":\"09:00\",\"all_day\":0}");
    }

    void govde() {
        QFETCH(QString, tur);
        QFETCH(QString, saat);
        QFETCH(QByteArray, json);
        const Json g = hizliEkleGovdesi(QStringLiteral("Kira"), QDate(2025, 3, 5), tur, saat);
        // all_day must be written as the number 0 or 1; a boolean would dump as true or false and
        // fail here.
        QCOMPARE(QByteArray::fromStdString(g.dump()), json);
    }

    void renkler() {
        // The top byte of the colour is left out, so 0xFFEAB308 gives six digits and not eight.
        QCOMPARE(renkHex(0xFFEAB308), QStringLiteral("#eab308"));
        // Leading zeros are kept: 0x00000A0B must not shrink to "#a0b".
        QCOMPARE(renkHex(0x00000A0B), QStringLiteral("#000a0b"));
        QCOMPARE(hizliTurler().size(), 5);
        QCOMPARE(hizliSaatler().size(), 5);
        // The first choice carries no time, which is the value that makes hizliEkleGovdesi build
        // an all-day event.
        QVERIFY(hizliSaatler().first().isEmpty());
    }
};

} // namespace tst_mini_takvim_hesap

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_mini_takvim_hesap::TstMiniTakvimHesap)
#include "tst_mini_takvim_hesap.moc"
