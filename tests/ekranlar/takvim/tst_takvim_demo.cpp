#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_baglantisi.h"
#include "app/ekranlar/takvim/tepsi_hatirlatmalari.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"
#include "tests/destek/yakalanan_hata.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_demo {

namespace {

// The calendar against the stand-in server.
struct Ortam : DemoOturumu {
    // Signed in with a notification centre that plays nothing.
    bool kur(qint64 kullanici) { return DemoOturumu::kur(kullanici, sessizBildirimMerkezi); }
    TakvimIstemci &istemci() { return takvimIstemciProvider(*oturum); }
    int sayi(const QString &istek) const { return int(istekler.count(istek)); }
};

} // namespace

class TstTakvimDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void servisKimeCalisir_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("servis");
        QTest::newRow("demo kullanıcısı") << qint64(1) << true;
        QTest::newRow("kasa personeli") << qint64(2) << false;
    }
    void servisKimeCalisir() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, servis);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        QVERIFY(!hatirlatmaServisiProvider(*o.oturum));
        auto kabuk = std::make_unique<QObject>();
        hatirlatmaServisiniTut(*o.oturum, kabuk.get());
        QCOMPARE(hatirlatmaServisiProvider(*o.oturum) != nullptr, servis);
        if (servis)
            QTRY_COMPARE(o.sayi(QStringLiteral("GET /api/mobile/calendar/reminders/due")), 1);
        kabuk.reset();
        QVERIFY(!hatirlatmaServisiProvider(*o.oturum));
    }

    // The tray's share follows the service and the inbox while the shell keeps them; a reminder
    // without a running service opens the calendar.
    void tepsiPayi_data() { servisKimeCalisir_data(); }
    void tepsiPayi() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, servis);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        auto kabuk = std::make_unique<QObject>();
        hatirlatmaServisiniTut(*o.oturum, kabuk.get());
        tepsiHatirlatmalariniBagla(*o.oturum, kabuk.get());
        const TepsiHatirlatmalari &tepsi = o.oturum->al<TepsiHatirlatmalari>();
        QCOMPARE(tepsi.durum().servisVar, servis);
        hatirlatmaKutusuProvider(*o.oturum).okunmamisAyarla(3);
        QCOMPARE(tepsi.durum().sayi, 3);
        if (!servis) {
            QVERIFY(bekle(tepsi.eylemler().ac(TepsiHatirlatmasi{.id = 1, .etkinlikId = 5})));
            QCOMPARE(o.oturum->al<SeciliRota>().deger(), QStringLiteral("/takvim"));
        }
    }

    void kasaPersoneliReddedilir() {
        Ortam o;
        QVERIFY(o.kur(2));
        const auto h = istisna<TkHata>(bekle(hatasi(o.istemci().vadesiGelenler())));
        QVERIFY(h && h->reddedildi());
        QVERIFY(!takvimYetkiProvider(*o.oturum).deger().view);
    }

    void demoVerisi() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QDate bugun = QDate::currentDate();
        const QDateTime bas(QDate(bugun.year(), bugun.month(), 1), QTime(0, 0));
        const QDateTime son = bas.addMonths(1).addSecs(-1);
        const QList<TkEtkinlik> ay = bekle(o.istemci().etkinlikler(bas, son));
        QVERIFY(ay.size() >= 7);
        QVERIFY(std::any_of(ay.cbegin(), ay.cend(), [](const TkEtkinlik &e) { return e.iptal(); }));
        QCOMPARE(bekle(o.istemci().ozelGunler()).size(), 6);
        QVERIFY(!bekle(o.istemci().yaklasan(5)).isEmpty());
        const TkYakinGecmis g = bekle(o.istemci().yakinGecmis());
        QVERIFY(g.okunmamis.isEmpty());

        Json yeni{{"title", "Hızlı eklenen"},
                  {"start_date", bugun.toString(Qt::ISODate).toStdString()},
                  {"start_time", "16:30"}};
        const TkKayit kayit = bekle(o.istemci().olustur(yeni));
        QCOMPARE(kayit.mesaj, QStringLiteral("Etkinlik oluşturuldu."));
        const QList<TkEtkinlik> sonra = bekle(o.istemci().etkinlikler(bas, son, {}, QStringLiteral("hızlı")));
        QCOMPARE(sonra.size(), 1);
        QCOMPARE(sonra.first().baslangicSaati(), QStringLiteral("16:30"));

        Json eksik{{"title", " "}};
        const auto h = istisna<TkHata>(bekle(hatasi(o.istemci().olustur(eksik))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(422));
        QCOMPARE(h->alanHatalari().value(QStringLiteral("title")), QStringLiteral("Başlık gerekli."));
    }

    // The switch "write then drop" on snooze: the server snoozed, the client cannot know.
    void erteleYazVeDusur() {
        Ortam o;
        QVERIFY(o.kur(1));
        o.sunucu.anahtarlar().yazVeDusur = demo::DemoAnahtari{
            .deger = 1, .yolOneki = QStringLiteral("/calendar/reminders/snooze"), .kalan = 1};
        const auto h = istisna<TkHata>(bekle(hatasi(o.istemci().ertele(1, 30))));
        QVERIFY(h);
        QVERIFY(h->belirsiz());
        QCOMPARE(
            h->message(),
            QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin."));
        QCOMPARE(o.sayi(QStringLiteral("POST /api/mobile/calendar/reminders/snooze")), 1);
        QCOMPARE(bekle(o.istemci().ertele(1, 30)).mesaj, QStringLiteral("Hatırlatma ertelendi."));
    }
};

} // namespace tst_takvim_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_takvim_demo::TstTakvimDemo)
#include "tst_takvim_demo.moc"
