// The calendar settings' logic against the stand-in: only the changed keys go, the server's field
// errors land on their sections, an open outcome reads the settings again and keeps the user's
// values only where they still differ, and a user without the settings right sends nothing.

#include "app/ekranlar/takvim/ayarlar/takvim_ayar_denetleyici.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/tarvix_shared/core/api/http_istek.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_ayar_denetleyici {

namespace {

void demoAyari(DemoOturumu &d, Json govde) {
    HttpIstek istek{.yontem = "POST",
                    .yol = d.sunucu.adres().toString() + QStringLiteral("/_demo/ayar"),
                    .govde = std::move(govde)};
    bekle(d.auth->client->gonder(std::move(istek)));
}

int kayitSayisi(const DemoOturumu &d) {
    return int(d.istekler.count(QStringLiteral("POST /api/mobile/calendar/settings/save")));
}

Json sunucuda(DemoOturumu &d) {
    return bekle(takvimIstemciProvider(*d.oturum).ayarlar()).formDegerleri();
}

} // namespace

class TstTakvimAyarDenetleyici : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A key the server changed meanwhile is not sent back: only the user's changes go.
    void yalnizDegisenler() {
        DemoOturumu d;
        QVERIFY(d.kur());
        TakvimAyarDenetleyici a(*d.oturum);
        QTRY_VERIFY(a.yuklendi());
        QVERIFY(a.duzenleyebilir());
        Json baska{{"default_view", "timeGridWeek"}};
        bekle(takvimIstemciProvider(*d.oturum).ayarKaydet(baska, QStringLiteral("tk-ayar-baska")));
        a.degistir(QStringLiteral("business_hours_end"), Json("17:30"));
        a.renkYazildi(QStringLiteral("color_meeting"), QStringLiteral("#ABC"));
        QCOMPARE(QString::fromStdString(a.degisenler().dump()),
                 QStringLiteral("{\"business_hours_end\":\"17:30\",\"color_meeting\":\"#aabbcc\"}"));
        QCOMPARE(a.onaySatirlari({}), (QStringList{QStringLiteral("Çalışma bitişi: 18:00 → 17:30"),
                                                   QStringLiteral("Toplantılar rengi: #2ECC71 → #AABBCC")}));
        QVERIFY(a.rozetler().value(QStringLiteral("calisma")).degisti);
        QVERIFY(!a.rozetler().value(QStringLiteral("gorunum")).degisti);
        const TkAyarKaydi k = bekle(a.kaydet());
        QCOMPARE(k.tur, TkAyarKaydi::Tur::kaydedildi);
        QVERIFY(!a.kirli());
        const Json s = sunucuda(d);
        QCOMPARE(s["business_hours_end"], Json("17:30"));
        QCOMPARE(s["color_meeting"], Json("#aabbcc"));
        QCOMPARE(s["default_view"], Json("timeGridWeek"));
    }

    // (change) → refused before sending, or by the server with its field's section marked.
    void reddedilenler_data() {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("bolum");
        QTest::addColumn<int>("gonderilen");
        QTest::newRow("ayni saatte biter")
            << "business_hours_end"
            << "\"09:00\"" << int(TkAyarKaydi::Tur::istemciHatasi) << "calisma" << 0;
        QTest::newRow("renk degil") << "color_task"
                                    << "renk" << int(TkAyarKaydi::Tur::istemciHatasi) << "renk" << 0;
        QTest::newRow("sunucu sikligi reddeder")
            << "polling_interval_sec"
            << "5" << int(TkAyarKaydi::Tur::alanHatasi) << "bildirim" << 1;
    }
    void reddedilenler() {
        QFETCH(QString, anahtar);
        QFETCH(QString, deger);
        DemoOturumu d;
        QVERIFY(d.kur());
        TakvimAyarDenetleyici a(*d.oturum);
        QTRY_VERIFY(a.yuklendi());
        if (anahtar.startsWith(u"color_"))
            a.renkYazildi(anahtar, deger);
        else
            a.degistir(anahtar, Json::parse(deger.toStdString()));
        const TkAyarKaydi k = bekle(a.kaydet());
        QTEST(int(k.tur), "tur");
        QTEST(k.bolum, "bolum");
        QTEST(kayitSayisi(d), "gonderilen");
        QFETCH(QString, bolum);
        QVERIFY(a.rozetler().value(bolum).hatali);
        QVERIFY(a.hatalar().contains(anahtar));
        if (k.tur == TkAyarKaydi::Tur::alanHatasi) {
            // Typing in the field takes its error away.
            a.degistir(anahtar, Json(60));
            QVERIFY(!a.hatalar().contains(anahtar));
        }
    }

    // An open outcome: the settings are read again; a stored save leaves nothing to send, one that
    // was not stored keeps the user's values and goes again only by the user, under the same id.
    void belirsizKayit_data() {
        QTest::addColumn<QString>("ariza");
        QTest::addColumn<bool>("kaydedilmis");
        QTest::newRow("yazip dusur") << "yaz_ve_dusur" << true;
        QTest::newRow("503") << "hata_durumu" << false;
    }
    void belirsizKayit() {
        QFETCH(QString, ariza);
        QFETCH(bool, kaydedilmis);
        DemoOturumu d;
        QVERIFY(d.kur());
        TakvimAyarDenetleyici a(*d.oturum);
        QTRY_VERIFY(a.yuklendi());
        a.degistir(QStringLiteral("default_reminder_minutes"), Json(60));
        a.degistir(QStringLiteral("show_weekends"), Json(false));
        const std::string anahtar = ariza.toStdString();
        demoAyari(d, Json{{anahtar, Json{{"deger", ariza == u"hata_durumu" ? Json(503) : Json(true)},
                                         {"yol_oneki", "/calendar/settings/save"},
                                         {"kalan", 1}}}});
        const TkAyarKaydi k = bekle(a.kaydet());
        QCOMPARE(k.tur, TkAyarKaydi::Tur::belirsiz);
        const QString kimlik = a.acikKimlik();
        QVERIFY(!kimlik.isEmpty());
        // The settings read again arrive and are merged.
        QTRY_COMPARE(int(d.istekler.count(QStringLiteral("GET /api/mobile/calendar/settings"))), 2);
        QTRY_COMPARE(a.kirli(), !kaydedilmis);
        QCOMPARE(kayitSayisi(d), 1);
        QCOMPARE(a.guncel()["default_reminder_minutes"], Json(60));
        if (kaydedilmis)
            return;
        QCOMPARE(QString::fromStdString(a.degisenler().dump()),
                 QStringLiteral("{\"show_weekends\":false,\"default_reminder_minutes\":60}"));
        QCOMPARE(a.acikKimlik(), kimlik);
        QCOMPARE(bekle(a.kaydet()).tur, TkAyarKaydi::Tur::kaydedildi);
        QCOMPARE(kayitSayisi(d), 2);
        QVERIFY(a.acikKimlik().isEmpty());
        QCOMPARE(sunucuda(d)["default_reminder_minutes"], Json(60));
    }

    // A user without the settings right: nothing is editable and a save sends nothing.
    void saltOkunur() {
        DemoOturumu d;
        QVERIFY(d.kur(159));
        TakvimAyarDenetleyici a(*d.oturum);
        QTRY_VERIFY(a.yuklendi());
        QVERIFY(!a.duzenleyebilir());
        a.degistir(QStringLiteral("default_reminder_minutes"), Json(60));
        QVERIFY(!a.rozetler().value(QStringLiteral("bildirim")).degisti);
        QCOMPARE(bekle(a.kaydet()).tur, TkAyarKaydi::Tur::yetkiYok);
        QCOMPARE(kayitSayisi(d), 0);
        // The stand-in refuses it as well.
        Json g{{"default_reminder_minutes", 60}};
        QVERIFY(bekle(hatasi(takvimIstemciProvider(*d.oturum).ayarKaydet(g, QStringLiteral("tk-159")))));
        QCOMPARE(sunucuda(d)["default_reminder_minutes"], Json(30));
    }
};

} // namespace tst_takvim_ayar_denetleyici

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_ayar_denetleyici::TstTakvimAyarDenetleyici)
#include "tst_takvim_ayar_denetleyici.moc"
