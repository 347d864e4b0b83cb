/*
 * Checks how calendar settings are read, who may change them and how their holder loads them.
 * TkAyarlar wraps the whole answer and yields the values of the settings form, while TkGorunum
 * reads the view part, which has key names of its own. In both, a value that is missing or not
 * accepted gives way to a default, so callers get something usable before or without an answer.
 * The last test runs the holder against a scripted local server and follows its state through a
 * first load and a reload.
 */
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/meta_tipleri.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_tk_ayarlar {

class TstTkAyarlar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One settings value → what the form starts from.
    void ayarlar_data() {
        QTest::addColumn<Json>("ayar");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<Json>("beklenen");
        // A view name that is not known falls back to the month grid.
        QTest::newRow("bilinmeyen görünüm")
            << Json{{"default_view", "yearGrid"}} << "default_view" << Json("dayGridMonth");
        QTest::newRow("hafta başı 0") << Json{{"first_day_of_week", 0}} << "first_day_of_week" << Json(0);
        // The number may come as text; "0" still means 0 and is not taken for a missing value.
        QTest::newRow("hafta başı metin 0")
            << Json{{"first_day_of_week", "0"}} << "first_day_of_week" << Json(0);
        // 6 is not accepted here and ends at 1, the same as a missing value.
        QTest::newRow("hafta başı 6") << Json{{"first_day_of_week", 6}} << "first_day_of_week" << Json(1);
        QTest::newRow("hafta başı yok") << Json::object() << "first_day_of_week" << Json(1);
        // Seconds are cut off, but the hour needs two digits: "8:30" in the next row is refused
        // and gives the default 09:00.
        QTest::newRow("mesai 08:30:00")
            << Json{{"business_hours_start", "08:30:00"}} << "business_hours_start" << Json("08:30");
        QTest::newRow("mesai tek hane")
            << Json{{"business_hours_start", "8:30"}} << "business_hours_start" << Json("09:00");
        // 20 minutes is not an accepted slot, so the default of 30 replaces it.
        QTest::newRow("yirmi dakika")
            << Json{{"slot_duration", "00:20:00"}} << "slot_duration" << Json("00:30:00");
        QTest::newRow("hatırlatma yok") << Json::object() << "default_reminder_minutes" << Json(30);
        // A null is not the same as a missing key: null reads as 0 minutes, a missing key as 30.
        QTest::newRow("hatırlatma null")
            << Json{{"default_reminder_minutes", nullptr}} << "default_reminder_minutes" << Json(0);
        QTest::newRow("ülke de") << Json{{"holiday_country", "de"}} << "holiday_country" << Json("DE");
        QTest::newRow("ülke boş") << Json{{"holiday_country", ""}} << "holiday_country" << Json("TR");
        QTest::newRow("renk boşluklu")
            << Json{{"color_task", " #ff0000 "}} << "color_task" << Json("#ff0000");
        QTest::newRow("renk yok") << Json::object() << "color_task" << Json("");
        QTest::newRow("e-posta yok") << Json::object() << "email_notifications" << Json(false);
        QTest::newRow("yoklama yok") << Json::object() << "polling_interval_sec" << Json(60);
    }
    void ayarlar() {
        QFETCH(Json, ayar);
        QFETCH(QString, anahtar);
        QFETCH(Json, beklenen);
        const Json f = TkAyarlar(Json{{"settings", ayar}}).formDegerleri();
        // The form has all 17 fields whatever came in, even from an empty object; adding a field
        // to it means changing this number.
        QCOMPARE(f.size(), std::size_t(17));
        // The parentheses matter: with braces the JSON library could wrap the value in an array.
        QCOMPARE(Json(f.at(anahtar.toStdString())), beklenen);
    }

    void gorunum() {
        const TkGorunum bos;
        QCOMPARE(bos.varsayilanGorunum(), QStringLiteral("dayGridMonth"));
        QCOMPARE(bos.gorunumKisa(), QStringLiteral("ay"));
        QVERIFY(bos.haftasonu());
        QCOMPARE(bos.ilkGun(), 1);
        QCOMPARE(bos.dilimSuresi(), std::chrono::minutes(30));
        QCOMPARE(bos.mesaiBaslangic(), QStringLiteral("09:00"));
        QCOMPARE(bos.mesaiBitis(), QStringLiteral("18:00"));
        QCOMPARE(bos.mesaiGunleri(), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(bos.tatilUlkesi(), QStringLiteral("TR"));
        QCOMPARE(bos.varsayilanHatirlatmaDk(), 30);
        // Colours are ARGB, and their order is fixed: reminder at 0, meeting at 1, task at 2, as
        // the checks below rely on.
        QCOMPARE(bos.renkler().at(0), (std::pair<QString, quint32>{QStringLiteral("reminder"), 0xFF5B4AF5}));

        // The keys differ from those of the form: first_day and slot here, first_day_of_week and
        // slot_duration there.
        const TkGorunum g(Json{{"default_view", "listWeek"},
                               {"first_day", "0"},
                               {"slot", "01:00:00"},
                               {"business_hours", Json::array({1, 2})},
                               {"colors", {{"task", "turuncu"}, {"meeting", "#123456"}}}});
        QCOMPARE(g.gorunumKisa(), QStringLiteral("liste"));
        QCOMPARE(g.ilkGun(), 0);
        QCOMPARE(g.dilimSuresi(), std::chrono::minutes(60));
        // Business hours sent as a list instead of an object: the defaults.
        QCOMPARE(g.mesaiGunleri(), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(g.mesaiBaslangic(), QStringLiteral("09:00"));
        QCOMPARE(g.renkler().at(1).second, quint32(0xFF123456));
        // "turuncu" is not a colour code, so task keeps its default, while "#123456" above gets
        // full opacity in front.
        QCOMPARE(g.renkler().at(2).second, quint32(0xFFF39C12));
        const TkGorunum mesai(
            Json{{"business_hours", {{"startTime", "07:45"}, {"daysOfWeek", Json::array({0, "6"})}}}});
        // Day numbers may be mixed with text: 0 and "6" both come through, in the order sent.
        QCOMPARE(mesai.mesaiBaslangic(), QStringLiteral("07:45"));
        QCOMPARE(mesai.mesaiGunleri(), (QList<int>{0, 6}));
    }

    // (right held, settings state) → whether the settings may be changed.
    void yonetebilir_data() {
        QTest::addColumn<bool>("hak");
        QTest::addColumn<int>("durum"); // 0 loading, 1 loaded, 2 failed
        QTest::addColumn<Json>("veri");
        QTest::addColumn<bool>("beklenen");
        // Without the user's own right the server's answer does not count.
        QTest::newRow("hak yok, sunucu izin verir") << false << 1 << Json{{"can_manage", true}} << false;
        // While nothing is loaded, and likewise after a failure, the right alone decides.
        QTest::newRow("hak var, yükleniyor") << true << 0 << Json() << true;
        QTest::newRow("hak var, yüklenemedi") << true << 2 << Json() << true;
        QTest::newRow("hak var, sunucu izin vermez") << true << 1 << Json{{"can_manage", false}} << false;
        // Only an explicit refusal takes the right away; a missing can_manage leaves it.
        QTest::newRow("hak var, can_manage yok") << true << 1 << Json::object() << true;
    }
    void yonetebilir() {
        QFETCH(bool, hak);
        QFETCH(int, durum);
        QFETCH(Json, veri);
        QFETCH(bool, beklenen);
        TkYetki y;
        y.manage_settings = hak;
        SaglayiciDurumu<TkAyarlar> d;
        d.yukleniyor = durum == 0;
        // In the other two states veri is not used, so their rows hold a null.
        if (durum == 1)
            d.deger = TkAyarlar(veri);
        if (durum == 2)
            d.hata = std::make_exception_ptr(std::runtime_error("x"));
        QCOMPARE(tkAyarYonetebilir(y, d), beklenen);
    }

    // The holder loads once per company while watched, keeps the old value on a reload, and its
    // view reads every default until the settings came.
    void saglayici() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        // Needs the server's address, so the server has to be built first; being declared later,
        // it is also destroyed before it.
        AuthOrtami auth(sunucu.url(QStringLiteral("/api/mobile")));
        auth.notifier();
        const QString yol = QStringLiteral("/api/mobile/calendar/settings");
        sunucu.zarfYanitla("GET", yol, 200, true, QString(),
                           Json{{"settings", {{"default_view", "timeGridWeek"}}},
                                {"gorunum", {{"default_view", "timeGridWeek"}}},
                                {"can_manage", false}});
        TakvimAyarSaglayici &s = takvimAyarProvider(auth.kapsayici);
        auto izleme = s.izle(7);
        // Nothing has run the event loop since izle, so no value is there yet and the view shows
        // the default month.
        QCOMPARE(takvimGorunumu(izleme.durum()).gorunumKisa(), QStringLiteral("ay"));
        QTRY_VERIFY(izleme.durum().deger.has_value());
        QCOMPARE(takvimGorunumu(izleme.durum()).gorunumKisa(), QStringLiteral("hafta"));
        QVERIFY(!izleme.durum().deger->yonetebilir());
        auto ikinci = s.izle(7);
        // The second watcher of company 7 shares the first one's load. The total of 2 at the end
        // confirms it, as the reload accounts for the other request.
        QCOMPARE(sunucu.istekSayisi("GET", yol), 1);
        // The new answer must be in place before yenile. Its delay of 200 ms keeps the reload open
        // long enough to see the loading flag and the old value side by side.
        sunucu.yanitla("GET", yol,
                       Yanit::zarf(200, true, QString(), Json{{"gorunum", Json::object()}}).gecikmeli(200));
        s.yenile(7);
        QVERIFY(izleme.durum().yukleniyor);
        QCOMPARE(izleme.durum().deger->gorunum().gorunumKisa(), QStringLiteral("hafta"));
        QTRY_VERIFY(!izleme.durum().yukleniyor);
        // The second answer has an empty view part, so the week view must give way to the default
        // and not linger from the first load.
        QCOMPARE(takvimGorunumu(izleme.durum()).gorunumKisa(), QStringLiteral("ay"));
        QCOMPARE(sunucu.istekSayisi("GET", yol), 2);
    }
};

} // namespace tst_tk_ayarlar

#include "tests/destek/test_kaydi.h"
// Nothing is drawn here, and the event loop of a QCoreApplication is enough for the requests.
QTEST_GUILESS_MAIN(tst_tk_ayarlar::TstTkAyarlar)
#include "tst_tk_ayarlar.moc"
