/*
 * Runs the calendar client against the demo server and checks the answers together with the
 * session state they leave behind. Each test builds its own Ortam, signs in with a user id and
 * waits for the client's asynchronous calls with bekle; an expected failure goes through hatasi
 * and istisna, which yield the TkHata to inspect. Sign-in comes before any use of the client,
 * because client, rights and reminder service are all reached through the session. Writes are
 * mostly proven by reading the event back rather than by the answer alone. Switches on the server
 * bring about lost answers and a server without a calendar.
 */
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/takvim/etkinlik_formu_durumu.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/ortak/tk_dagitim.h"
#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tepsi_hatirlatma_baglantisi.h"
#include "app/ekranlar/takvim/tepsi_hatirlatmalari.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/saat_dilimi.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"
#include "tests/destek/yakalanan_hata.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_demo {

namespace {

// The calendar against the stand-in server.
struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    // Signed in with a notification centre that plays nothing.
    bool kur(qint64 kullanici) { return DemoOturumu::kur(kullanici, sessizBildirimMerkezi); }
    TakvimIstemci &istemci() { return takvimIstemciProvider(*oturum); }
    // Counts log entries equal to the whole text, method and path together; a shared beginning is
    // not a match.
    int sayi(const QString &istek) const { return int(istekler.count(istek)); }
};

} // namespace

class TstTakvimDemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // tepsiPayi reuses these rows, so a change here alters both tests. User 2 is the one
    // kasaPersoneliReddedilir shows to have no view right, hence no service.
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
        // Signing in alone starts nothing; the service exists only once hatirlatmaServisiniTut
        // ties it to an owner object.
        QVERIFY(!hatirlatmaServisiProvider(*o.oturum));
        auto kabuk = std::make_unique<QObject>();
        hatirlatmaServisiniTut(*o.oturum, kabuk.get());
        QCOMPARE(hatirlatmaServisiProvider(*o.oturum) != nullptr, servis);
        // The first request leaves asynchronously, so the count is polled until it reaches 1. User
        // 2 has no service and therefore nothing to wait for.
        if (servis)
            QTRY_COMPARE(o.sayi(QStringLiteral("GET /api/mobile/calendar/reminders/due")), 1);
        // Destroying the owner must release the service while the session lives on. For user 2 the
        // check below simply confirms that there is still none.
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
        // The tray is bound after the service is held, under the same owner, so both connections
        // end with kabuk.
        tepsiHatirlatmalariniBagla(*o.oturum, kabuk.get());
        const TepsiHatirlatmalari &tepsi = o.oturum->al<TepsiHatirlatmalari>();
        QCOMPARE(tepsi.durum().servisVar, servis);
        // The unread count comes from the inbox, not from the service, so the tray must show 3 for
        // both users, including the one whose servisVar is false.
        hatirlatmaKutusuProvider(*o.oturum).okunmamisAyarla(3);
        QCOMPARE(tepsi.durum().sayi, 3);
        if (!servis) {
            // The reminder names event 5, yet the selected route is the plain calendar.
            QVERIFY(bekle(tepsi.eylemler().ac(TepsiHatirlatmasi{.id = 1, .etkinlikId = 5})));
            QCOMPARE(o.oturum->al<SeciliRota>().deger(), QStringLiteral("/takvim"));
        }
    }

    void kasaPersoneliReddedilir() {
        Ortam o;
        QVERIFY(o.kur(2));
        // The call is expected to fail; reddedildi() sets a refused right apart from other
        // failures such as a missing event or a lost answer.
        const auto h = istisna<TkHata>(bekle(hatasi(o.istemci().vadesiGelenler())));
        QVERIFY(h && h->reddedildi());
        QVERIFY(!takvimYetkiProvider(*o.oturum).deger().view);
    }

    void demoVerisi() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QDate bugun = QDate::currentDate();
        const QDateTime bas(QDate(bugun.year(), bugun.month(), 1), QTime(0, 0));
        // One second before the next month begins: for March the range runs from 1 March 00:00:00
        // to 31 March 23:59:59, so nothing of 1 April is asked for.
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
        // The new event is dated bugun, from which bas and son were also taken, so the same range
        // must return it.
        const TkKayit kayit = bekle(o.istemci().olustur(yeni));
        QCOMPARE(kayit.mesaj, QStringLiteral("Etkinlik oluşturuldu."));
        // The search text is lower case while the stored title begins with a capital, so the match
        // must ignore case. Exactly one hit also shows that no other event of the month contains
        // the text.
        const QList<TkEtkinlik> sonra = bekle(o.istemci().etkinlikler(bas, son, {}, QStringLiteral("hızlı")));
        QCOMPARE(sonra.size(), 1);
        QCOMPARE(sonra.first().baslangicSaati(), QStringLiteral("16:30"));

        // A title of a single blank counts as missing. The refusal is a 422 whose message is filed
        // under the field name "title", which lets a form place it beside that field.
        Json eksik{{"title", " "}};
        const auto h = istisna<TkHata>(bekle(hatasi(o.istemci().olustur(eksik))));
        QVERIFY(h);
        QCOMPARE(h->kod(), std::optional<int>(422));
        QCOMPARE(h->alanHatalari().value(QStringLiteral("title")), QStringLiteral("Başlık gerekli."));
    }

    // A new event whose answer was lost, sent again under the same id, is made once.
    void etkinlikYazVeDusur() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QDate bugun = demo::demoBugun();
        const QDateTime bas(bugun, QTime(0, 0));
        const QDateTime son(bugun, QTime(23, 59, 59));
        // The prefix limits the switch to event writes, and kalan = 1 lets it act once: the first
        // olustur is stored but loses its answer, the second one is answered normally.
        o.sunucu.anahtarlar().yazVeDusur =
            demo::DemoAnahtari{.deger = 1, .yolOneki = QStringLiteral("/calendar/events"), .kalan = 1};
        const Json yeni{{"title", "Tek kayıt"}, {"start_date", bugun.toString(Qt::ISODate).toStdString()}};
        const QString kimlik = QStringLiteral("2b7e7c1e-6a64-4d8e-9a3c-1f1f3c0b9d21");
        const auto h = istisna<TkHata>(bekle(hatasi(o.istemci().olustur(yeni, kimlik))));
        // belirsiz() means the outcome is unknown, which is why the repeat must carry the same
        // kimlik. A fresh one would not tell the server that both calls are the same write.
        QVERIFY(h && h->belirsiz());
        const TkKayit k = bekle(o.istemci().olustur(yeni, kimlik));
        QCOMPARE(k.mesaj, QStringLiteral("Etkinlik oluşturuldu."));
        // The repeat gets the same success message as a first write; only the "tekrar" flag tells
        // them apart. The search below then proves that a single event was stored.
        QVERIFY(tkBayrak(azAlan(k.veri, "tekrar")));
        QCOMPARE(bekle(o.istemci().etkinlikler(bas, son, {}, QStringLiteral("Tek kayıt"))).size(), 1);
        // Another event under the used id is refused.
        const Json baska{{"title", "Başka"}, {"start_date", bugun.toString(Qt::ISODate).toStdString()}};
        const auto c = istisna<TkHata>(bekle(hatasi(o.istemci().olustur(baska, kimlik))));
        QVERIFY(c);
        // Only the title differs from the stored write, and that is enough: an id is bound to the
        // content it was first used with, so reuse gives 409 and not the earlier event.
        QCOMPARE(c->kod(), std::optional<int>(409));
    }

    // An event set in the hour the clock skips at the change to summer time stays on its day, at
    // the moment after the skip: the stand-in keeps it, the week's read brings it with its start,
    // and the day's list holds it (a time it could not name was written empty: the event fell off
    // the week and stood under today).
    void yazSaatiAtlayisi() {
        // Declared before Ortam, so the zone is in place before the server and client are built
        // and lasts until both are gone.
        const SaatDilimi bolge("Europe/Berlin");
        Ortam o;
        QVERIFY(o.kur(1));
        // The last Sunday of March 2027, when Berlin clocks jump from 02:00 to 03:00. The 02:30
        // sent below does not exist that day; counted with the winter offset it is 01:30 UTC,
        // which reads 03:30 in summer time. The end at 04:00 is still after it.
        const QDate gun(2027, 3, 28);
        const Json yeni{{"title", "Gece bakımı"},
                        {"start_date", "2027-03-28"},
                        {"start_time", "02:30"},
                        {"end_date", "2027-03-28"},
                        {"end_time", "04:00"}};
        QCOMPARE(bekle(o.istemci().olustur(yeni)).mesaj, QStringLiteral("Etkinlik oluşturuldu."));
        const QList<TkEtkinlik> hafta = bekle(o.istemci().etkinlikler(QDateTime(gun.addDays(-6), QTime(0, 0)),
                                                                      QDateTime(gun, QTime(23, 59, 59)), {},
                                                                      QStringLiteral("Gece bakımı")));
        QCOMPARE(hafta.size(), 1);
        const TkEtkinlik &e = hafta.first();
        // A missing start falls back to an invalid QDateTime, whose date cannot equal gun, so an
        // event without a start fails here instead of throwing.
        QCOMPARE(e.baslangicGunu().value_or(QDateTime()).date(), gun);
        QCOMPARE(e.baslangicSaati(), QStringLiteral("03:30"));
        QCOMPARE(e.baslangic().value_or(QDateTime()).time(), QTime(3, 30));
        // The day before is asked for as well, to show that the shifted start puts the event under
        // its own day and nowhere earlier.
        const TkGunEtkinlikleri gunler = takvimGunlereDagit(hafta, {gun.addDays(-1), gun});
        QCOMPARE(gunler.value(tkGunMetni(gun)).size(), 1);
        QVERIFY(gunler.value(tkGunMetni(gun.addDays(-1))).isEmpty());
    }

    // The company calendar: about 400 events around today in every type, holidays, settings; an
    // event read, changed and deleted.
    void sirketTakvimi() {
        Ortam o;
        QVERIFY(o.kur(1));
        const QDate bugun = demo::demoBugun();
        const QList<TkEtkinlik> yil = bekle(o.istemci().etkinlikler(
            QDateTime(bugun.addDays(-200), QTime(0, 0)), QDateTime(bugun.addDays(200), QTime(0, 0))));
        QVERIFY(yil.size() >= 400);
        QSet<QString> turler;
        // Each flag stays true once one event has shown the trait, so the data must hold at least
        // one event of each sort, though not all in the same event.
        bool cokGunlu = false, tekrarli = false, kilitli = false, ozel = false, sms = false;
        for (const TkEtkinlik &e : yil) {
            turler << e.tur();
            cokGunlu = cokGunlu || e.cokGunlu();
            tekrarli = tekrarli || e.tekrar() != u"none";
            kilitli = kilitli || !e.duzenlenebilir() || !e.silinebilir();
            ozel = ozel || e.ozel();
            for (const TkHatirlatma &r : e.hatirlatmalar())
                sms = sms || r.kanal() == u"sms";
        }
        QCOMPARE(turler.size(), 7);
        QVERIFY(cokGunlu && tekrarli && kilitli && ozel && sms);

        const QList<TkTatil> tatiller =
            bekle(o.istemci().tatiller(QDate(bugun.year(), 1, 1), QDate(bugun.year(), 12, 31)));
        QVERIFY(std::any_of(tatiller.cbegin(), tatiller.cend(),
                            [](const TkTatil &t) { return t.baslik() == u"Cumhuriyet Bayramı"; }));
        QVERIFY(std::any_of(tatiller.cbegin(), tatiller.cend(),
                            [](const TkTatil &t) { return t.tur() == u"religious"; }));
        QCOMPARE(bekle(o.istemci().ulkeler()).first().kod, QStringLiteral("TR"));
        const TkAyarlar ayar = bekle(o.istemci().ayarlar());
        QVERIFY(ayar.yonetebilir());
        QCOMPARE(ayar.gorunum().mesaiGunleri(), (QList<int>{1, 2, 3, 4, 5}));

        const TkEtkinlik ilk = *std::find_if(yil.cbegin(), yil.cend(), [](const TkEtkinlik &e) {
            return e.duzenlenebilir() && e.silinebilir();
        });
        // Picked by the edit flag alone, because the write below is an update; the kilitli flag
        // above would also accept an event that merely cannot be deleted.
        const TkEtkinlik kilitliOlay =
            *std::find_if(yil.cbegin(), yil.cend(), [](const TkEtkinlik &e) { return !e.duzenlenebilir(); });
        const auto ret = istisna<TkHata>(bekle(
            hatasi(o.istemci().guncelle(kilitliOlay.id(), Json{{"title", "x"}}, QStringLiteral("k-x")))));
        // This refusal concerns one event, not the user's right to edit. reddedildi() must stay
        // false, or the session would lose a right that the update of ilk further down still
        // needs.
        QVERIFY(ret && !ret->reddedildi());
        QCOMPARE(ret->message(), QStringLiteral("Bu etkinliği düzenleyemezsiniz."));
        QCOMPARE(bekle(o.istemci().detay(ilk.id())).baslik(), ilk.baslik());
        const TkKayit g =
            bekle(o.istemci().guncelle(ilk.id(), Json{{"title", "Yeni ad"}}, QStringLiteral("k-g")));
        QCOMPARE(g.mesaj, QStringLiteral("Etkinlik güncellendi."));
        QCOMPARE(bekle(o.istemci().detay(ilk.id())).baslik(), QStringLiteral("Yeni ad"));
        bekle(o.istemci().sil(ilk.id(), QStringLiteral("k-s")));
        // The detail is read again after the delete: a notFound proves the event is gone, where
        // the delete call by itself only shows that no error came back.
        const auto yok = istisna<TkHata>(bekle(hatasi(o.istemci().detay(ilk.id()))));
        QVERIFY(yok && yok->kind() == ApiErrorKind::notFound);
    }

    // (user, write of an event) → the answer, and for a stored one the event holding every key sent.
    void etkinlikGovdeleri_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("hedef"); // "yeni", "acik" (anyone's to edit), "kurul" (the owner's alone)
        QTest::addColumn<QString>("govde");
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("tam olusturma")
            << qint64(1) << "yeni"
            << "{\"title\": \"Bayi günü\", \"start_date\": \"GUN\", \"start_time\": \"10:00\","
               " \"end_date\": \"GUN\", \"end_time\": \"12:30\", \"all_day\": false,"
               " \"location\": \"Salon\", \"description\": \"Sunum\", \"event_type\": \"task\","
               " \"color\": \"#aa00cc\", \"priority\": \"high\", \"visibility\": \"company\","
               " \"recurrence_type\": \"weekly\", \"recurrence_end\": \"2099-01-01\","
               " \"panel_reminder_minutes\": 45, \"reminders\": [{\"channel\": \"sms\", \"minutes_before\": "
               "60},"
               " {\"channel\": \"email\", \"minutes_before\": 1440}]}"
            << 201 << "";
        QTest::newRow("bitissiz olusturma") << qint64(159) << "yeni"
                                            << "{\"title\": \"Tek an\", \"start_date\": \"GUN\", "
                                               "\"start_time\": \"09:00\", \"all_day\": false}"
                                            << 201 << "";
        // The end is one minute before the start on the same day, the narrowest case that must be
        // refused.
        QTest::newRow("bitis once olusturma")
            << qint64(1) << "yeni"
            << "{\"title\": \"Ters\", \"start_date\": \"GUN\", \"start_time\": \"10:00\","
               " \"end_date\": \"GUN\", \"end_time\": \"09:59\", \"all_day\": false}"
            << 422 << "Bitiş, başlangıçtan önce olamaz.";
        QTest::newRow("basliksiz olusturma")
            << qint64(1) << "yeni"
            << "{\"title\": \" \", \"start_date\": \"GUN\"}" << 422 << "Başlık gerekli.";
        QTest::newRow("bitis once guncelleme")
            << qint64(1) << "acik"
            << "{\"start_date\": \"GUN\", \"start_time\": \"15:00\", \"end_date\": \"GUN\","
               " \"end_time\": \"14:00\", \"all_day\": false}"
            << 422 << "Bitiş, başlangıçtan önce olamaz.";
        // An explicit null removes the end, while a body that leaves end_date out keeps it, as in
        // the next row.
        QTest::newRow("bitis kalkar")
            << qint64(1) << "acik"
            << "{\"start_date\": \"GUN\", \"start_time\": \"15:00\", \"end_date\": null, \"end_time\": null,"
               " \"all_day\": false}"
            << 200 << "";
        QTest::newRow("ekler yenilenir") << qint64(159) << "acik"
                                         << "{\"reminders\": [{\"channel\": \"sms\", \"minutes_before\": "
                                            "30}], \"panel_reminder_minutes\": 0}"
                                         << 200 << "";
        QTest::newRow("kurul sahibinin") << qint64(1) << "kurul"
                                         << "{\"location\": \"Toplantı salonu\"}" << 200 << "";
        QTest::newRow("kurul baskasinin")
            << qint64(159) << "kurul"
            << "{\"location\": \"Toplantı salonu\"}" << 403 << "Bu etkinliği düzenleyemezsiniz.";
        // User 159 may edit this event, as the row "ekler yenilenir" shows, yet may not make it
        // private: that change belongs to the owner, and the answer is 422 rather than 403.
        QTest::newRow("baskasinin etkinligini ozel yapamaz")
            << qint64(159) << "acik"
            << "{\"visibility\": \"private\"}" << 422 << "Etkinliği yalnız sahibi özel yapabilir.";
    }
    void etkinlikGovdeleri() {
        QFETCH(qint64, kullanici);
        QFETCH(QString, hedef);
        QFETCH(QString, govde);
        QFETCH(int, durum);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        const QDate bugun = demo::demoBugun();
        govde.replace(QStringLiteral("GUN"), bugun.toString(Qt::ISODate));
        const Json g = Json::parse(govde.toStdString());
        const QList<TkEtkinlik> ay = bekle(o.istemci().etkinlikler(
            QDateTime(bugun.addDays(-40), QTime(0, 0)), QDateTime(bugun.addDays(40), QTime(0, 0))));
        qint64 id = 0;
        // The two comparisons must agree: for "kurul" only the board meeting passes, for the other
        // targets only events that are not it. "acik" also skips all-day events. The loop does not
        // stop at a hit, so the last match wins; for "yeni" the id found here is replaced after
        // the create.
        for (const TkEtkinlik &e : ay)
            if ((hedef == u"kurul") == (e.baslik() == u"Yönetim kurulu toplantısı") && e.duzenlenebilir() &&
                e.gorunurluk() == u"company" && (hedef != u"acik" || !e.tumGun()))
                id = e.id();
        if (hedef == u"kurul")
            // The list tells the other users that they may not change it.
            QCOMPARE(id != 0, kullanici == 1);
        // User 159 finds no editable board meeting, so it is looked up again by title alone. The
        // write is then sent despite the list's flag, to show that the server itself refuses it.
        if (hedef == u"kurul" && !id)
            id = std::find_if(ay.cbegin(), ay.cend(), [](const TkEtkinlik &e) {
                     return e.baslik() == u"Yönetim kurulu toplantısı";
                 })->id();
        QVERIFY(hedef == u"yeni" || id > 0);
        // Built from the row name, so each row writes under its own id, such as "tk-govde-bitis
        // kalkar".
        const QString kimlik = QStringLiteral("tk-govde-") + QString::fromLatin1(QTest::currentDataTag());
        YakalananHata h;
        std::optional<TkKayit> k;
        if (hedef == u"yeni")
            h = bekle(hatasi(o.istemci().olustur(g, kimlik)));
        else
            h = bekle(hatasi(o.istemci().guncelle(id, g, kimlik)));
        // A refused row ends in this block, so everything below may assume that the write was
        // stored.
        if (durum >= 400) {
            const auto tk = istisna<TkHata>(h);
            QVERIFY(tk);
            QCOMPARE(tk->kod(), std::optional<int>(durum));
            QTEST(tk->message(), "mesaj");
            return;
        }
        QVERIFY(!h);
        if (hedef == u"yeni") {
            // hatasi hands back only the error, not the created record, so the new event's id is
            // found by searching today for its title. Exactly one hit is needed for that id to be
            // certain.
            const QList<TkEtkinlik> gun = bekle(o.istemci().etkinlikler(
                QDateTime(bugun, QTime(0, 0)), QDateTime(bugun, QTime(23, 59, 59)), {}, tkMetin(g["title"])));
            QCOMPARE(gun.size(), 1);
            id = gun.first().id();
        }
        const TkEtkinlik e = bekle(o.istemci().detay(id));
        QVERIFY(tkGovdeUygulandi(g, e));
        // An end is expected if one was sent, or if an update did not mention it. "bitis kalkar"
        // sends null, so both halves are false and no end may remain; "ekler yenilenir" has no
        // end_date and is an update, so the old end must still be there; "bitissiz olusturma" has
        // no end_date but is new, so none is expected.
        QCOMPARE(e.bitisVar(), (g.contains("end_date") && !g["end_date"].is_null()) ||
                                   (!g.contains("end_date") && hedef != u"yeni"));
    }

    // (user, write) → refused with the server's refusal text, which then hides that right.
    void yazmaHaklari_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<QString>("yazma");
        QTest::addColumn<QString>("reddedilen"); // empty: allowed
        QTest::newRow("izleyici oluşturamaz") << qint64(160) << "olustur"
                                              << "calendar.create";
        QTest::newRow("izleyici düzenleyemez") << qint64(160) << "guncelle"
                                               << "calendar.edit";
        QTest::newRow("takvim düzenler") << qint64(159) << "guncelle"
                                         << "";
        QTest::newRow("takvim silemez") << qint64(159) << "sil"
                                        << "calendar.delete";
    }
    void yazmaHaklari() {
        QFETCH(qint64, kullanici);
        QFETCH(QString, yazma);
        QFETCH(QString, reddedilen);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        QVERIFY(takvimYetkiProvider(*o.oturum).deger().view);
        const QDate bugun = demo::demoBugun();
        const QList<TkEtkinlik> liste = bekle(o.istemci().etkinlikler(
            QDateTime(bugun.addDays(-200), QTime(0, 0)), QDateTime(bugun.addDays(200), QTime(0, 0))));
        // The event's own flags allow both writes, so a refusal further down can only come from
        // the user's rights and not from a locked event.
        const auto acik = std::find_if(liste.cbegin(), liste.cend(), [](const TkEtkinlik &e) {
            return e.duzenlenebilir() && e.silinebilir();
        });
        QVERIFY(acik != liste.cend());
        const Json govde{{"title", "Deneme"}, {"start_date", bugun.toString(Qt::ISODate).toStdString()}};
        YakalananHata h;
        if (yazma == u"olustur")
            h = bekle(hatasi(o.istemci().olustur(govde, QStringLiteral("k1"))));
        else if (yazma == u"guncelle")
            h = bekle(
                hatasi(o.istemci().guncelle(acik->id(), Json{{"title", "Deneme"}}, QStringLiteral("k2"))));
        else
            h = bekle(hatasi(o.istemci().sil(acik->id(), QStringLiteral("k3"))));
        // An allowed row is done once no error came back; the checks below apply to refusals only.
        if (reddedilen.isEmpty()) {
            QVERIFY(!h);
            return;
        }
        const auto tk = istisna<TkHata>(h);
        QVERIFY(tk && tk->reddedildi());
        QCOMPARE(tk->message(), QStringLiteral("Bu işlem için yetkiniz yok."));
        // The refusal must also reach the session: the right named in the row is gone from the
        // rights read after the call, without a new sign-in.
        QVERIFY(!takvimYetkiProvider(*o.oturum).deger().izin(reddedilen));
    }

    // A server without the calendar answers every calendar path with an HTML 404.
    void eskiSunucu() {
        Ortam o;
        QVERIFY(o.kur(1));
        QNetworkAccessManager ag;
        // The switch is set by a plain request past the calendar client, after sign-in, so the
        // server changes its behaviour in the middle of a session. The leading slash makes
        // resolved() replace the whole path of the server's address.
        QNetworkRequest istek(o.sunucu.adres().resolved(QUrl(QStringLiteral("/api/mobile/_demo/takvim"))));
        istek.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        std::unique_ptr<QNetworkReply> cevap(ag.post(istek, QByteArrayLiteral(R"({"eski_sunucu":true})")));
        // The reply only finishes while the event loop runs, which qWaitFor keeps going for up to
        // five seconds. The calendar calls below depend on the switch being set by then.
        QVERIFY(QTest::qWaitFor([&] { return cevap->isFinished(); }, 5000));
        // One read and one write, since both must recognise the answer. A deleted event also gives
        // notFound, so it is the message that tells a missing feature from a missing event.
        for (int i = 0; i < 2; ++i) {
            const auto h = istisna<TkHata>(i == 0 ? bekle(hatasi(o.istemci().ayarlar()))
                                                  : bekle(hatasi(o.istemci().sil(1, QStringLiteral("k")))));
            QVERIFY(h);
            QCOMPARE(h->message(), QStringLiteral("Bu özellik sunucuda henüz etkin değil."));
            QCOMPARE(h->kind(), ApiErrorKind::notFound);
        }
    }

    // The start switches: a busy calendar of 20,000 events all around today, and a server that
    // answers as one without the calendar from its first request.
    void baslangicAnahtarlari() {
        // These settings are handed to the constructor because they must hold from the server's
        // first request, unlike the switch that eskiSunucu sets later.
        demo::DemoSunucuAyarlari kalabalik = DemoOturumu::sessizAyarlar();
        kalabalik.takvimEtkinlikSayisi = 20000;
        Ortam o(std::move(kalabalik));
        QVERIFY(o.kur(1));
        const QDate bugun = demo::demoBugun();
        const QList<TkEtkinlik> yil = bekle(o.istemci().etkinlikler(
            QDateTime(bugun.addDays(-200), QTime(0, 0)), QDateTime(bugun.addDays(200), QTime(0, 0))));
        QVERIFY(yil.size() >= 20000);
        const QList<TkEtkinlik> hafta = bekle(
            o.istemci().etkinlikler(QDateTime(bugun, QTime(0, 0)), QDateTime(bugun.addDays(7), QTime(0, 0))));
        // Spread evenly over the 400 days read above, 20,000 events make 50 a day and 350 in seven
        // days. The bound of 300 leaves room for an uneven spread but fails if the days near today
        // are thin. The actual count is printed on failure.
        QVERIFY2(hafta.size() > 300, qPrintable(QString::number(hafta.size())));

        demo::DemoSunucuAyarlari eski = DemoOturumu::sessizAyarlar();
        eski.takvimEskiSunucu = true;
        // A second environment with its own server and session, so the busy calendar above does
        // not affect it. Signing in must still work although the calendar is absent.
        Ortam e(std::move(eski));
        QVERIFY(e.kur(1));
        const auto h = istisna<TkHata>(bekle(hatasi(e.istemci().yaklasan(15))));
        QVERIFY(h);
        QCOMPARE(h->kind(), ApiErrorKind::notFound);
    }

    // The switch "write then drop" on snooze: the server snoozed, the client cannot know.
    void erteleYazVeDusur() {
        Ortam o;
        QVERIFY(o.kur(1));
        // The prefix covers snoozing only, and kalan = 1 spends the switch on the first call, so
        // the repeat at the end gets its answer.
        o.sunucu.anahtarlar().yazVeDusur = demo::DemoAnahtari{
            .deger = 1, .yolOneki = QStringLiteral("/calendar/reminders/snooze"), .kalan = 1};
        const auto h = istisna<TkHata>(bekle(hatasi(o.istemci().ertele(1, 30))));
        QVERIFY(h);
        QVERIFY(h->belirsiz());
        QCOMPARE(
            h->message(),
            QStringLiteral("Sunucudan yanıt alınamadı; işlemin kaydedilip kaydedilmediğini kontrol edin."));
        // The client must not repeat a write by itself when the answer is lost: a single logged
        // request shows that the decision is left to the caller, who was told to check the
        // outcome.
        QCOMPARE(o.sayi(QStringLiteral("POST /api/mobile/calendar/reminders/snooze")), 1);
        QCOMPARE(bekle(o.istemci().ertele(1, 30)).mesaj, QStringLiteral("Hatırlatma ertelendi."));
    }
};

} // namespace tst_takvim_demo

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_takvim_demo::TstTakvimDemo)
#include "tst_takvim_demo.moc"
