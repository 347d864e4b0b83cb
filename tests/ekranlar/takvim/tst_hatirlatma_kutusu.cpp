/*
 * Checks the reminder inbox: its unread and read lists, the unread count and the actions that
 * read, snooze or complete reminders. A case gives the test server its answers, calls the inbox
 * and compares the state it publishes. A successful action changes the lists and cards locally and
 * a reload from the server follows, so several cases delay that answer to see the local change by
 * itself. Answers have to be set before the call that requests them, and a reload must have ended
 * before request counts or reloaded lists are final.
 */
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "tests/destek/bekle.h"
#include "tests/destek/yakalanan_hata.h"
#include "tests/ekranlar/takvim/hatirlatma_ortami.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_hatirlatma_kutusu {

namespace {

const QString kYakin = takvimYolu("/calendar/reminders/recent");

// Ids run upward from ilkId: two items from 100 are 100 "H100" and 101 "H101".
Json hatirlatmalar(int adet, int ilkId = 1) {
    Json liste = Json::array();
    for (int i = 0; i < adet; ++i)
        liste.push_back({{"id", ilkId + i}, {"title", "H" + std::to_string(ilkId + i)}});
    return liste;
}

// Unread ids start at 1 and read ids at 100, so the small lists used here never share an id. The
// delay is in milliseconds.
Yanit yakin(int okunmamis, int okunan = 0, int gecikme = 0) {
    return Yanit::zarf(200, true, QString(),
                       Json{{"unread", hatirlatmalar(okunmamis)}, {"read", hatirlatmalar(okunan, 100)}})
        .gecikmeli(gecikme);
}

struct Kutu : TakvimOrtami {
    // Built after the base, whose client, centre and refresh counter it is given, and destroyed
    // before them.
    HatirlatmaKutusu kutu{istemci, merkez.get(), &yenile};

    // Sets a user before the case begins. This sends no list request, so the request counts below
    // come from the cases' own calls.
    Kutu() { kutu.kullaniciDegisti(1); }

    // Returns at once when no reload is running, so call it after the reload has started; false
    // means the time ran out.
    bool sakin(int ms = 3000) {
        return QTest::qWaitFor([this] { return !kutu.durum().yukleniyor; }, ms);
    }
};

} // namespace

class TstHatirlatmaKutusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Reloads asked for while one is running fold into a single further one: four calls make two
    // requests.
    void katlanmisYenileme() {
        Kutu k;
        k.sunucu.yanitla("GET", kYakin, yakin(2, 1, 150));
        k.kutu.tazele();
        for (int i = 0; i < 3; ++i)
            k.kutu.tazele();
        QVERIFY(k.kutu.durum().yukleniyor);
        // Longer than two answers of 150 ms, so a surplus third request would have time to show up
        // in the count.
        QTest::qWait(500);
        QVERIFY(k.sakin());
        QCOMPARE(k.sunucu.istekSayisi("GET", kYakin), 2);
        QVERIFY(k.kutu.durum().yuklendi);
        QCOMPARE(k.kutu.durum().okunmamis, 2);
        QCOMPARE(k.kutu.durum().okunanlar.size(), 1);
    }

    // With 20 unread entries in the list, the larger of the polled count and the list length
    // holds; with fewer, the list length does. So 57 polled stays 57 beside 20 entries but becomes
    // 19 beside 19.
    void sayim_data() {
        QTest::addColumn<int>("yoklama");
        QTest::addColumn<int>("liste");
        QTest::addColumn<int>("beklenen");
        QTest::newRow("57, 20 okunmamış") << 57 << 20 << 57;
        QTest::newRow("57, 19 okunmamış") << 57 << 19 << 19;
        QTest::newRow("5, 20 okunmamış") << 5 << 20 << 20;
        QTest::newRow("0, 0") << 0 << 0 << 0;
    }
    void sayim() {
        QFETCH(int, yoklama);
        QFETCH(int, liste);
        QFETCH(int, beklenen);
        Kutu k;
        k.kutu.okunmamisAyarla(yoklama);
        // A negative count is ignored and leaves the earlier one standing.
        k.kutu.okunmamisAyarla(-1);
        QCOMPARE(k.kutu.durum().okunmamis, yoklama);
        k.sunucu.yanitla("GET", kYakin, yakin(liste));
        bekle(k.kutu.tazele());
        QCOMPARE(k.kutu.durum().okunmamis, beklenen);
    }

    void basarisizYenileme() {
        Kutu k;
        // The answers are served in turn: the first reload succeeds, the second fails. The failure
        // sets the server's message but keeps the three loaded items and the loaded flag.
        k.sunucu.yanitla("GET", kYakin,
                         QList<Yanit>{yakin(3), Yanit::zarf(500, false, QStringLiteral("Bakımda"))});
        bekle(k.kutu.tazele());
        bekle(k.kutu.tazele());
        const HatirlatmaKutusuDurumu d = k.kutu.durum();
        QCOMPARE(d.hata, QStringLiteral("Bakımda"));
        QCOMPARE(d.okunmamislar.size(), 3);
        QVERIFY(d.yuklendi);
        QVERIFY(!d.yukleniyor);
    }

    void kullaniciDegisince() {
        Kutu k;
        k.sunucu.yanitla("GET", kYakin, yakin(4, 0, 200));
        // Raises the counter of new reminders and also starts a reload, which is still waiting for
        // its answer when the user changes.
        k.kutu.yeniGeldi();
        QCOMPARE(k.kutu.durum().yeniSayaci, 1);
        k.kutu.kullaniciDegisti(2);
        QCOMPARE(k.kutu.durum(), HatirlatmaKutusuDurumu{});
        QVERIFY(k.sunucu.istekBekle(1));
        // Outlasts the 200 ms answer; had it been accepted, its four reminders would show in the
        // state.
        QTest::qWait(400);
        // The old user's answer came and was dropped.
        QCOMPARE(k.kutu.durum(), HatirlatmaKutusuDurumu{});
        // A reload of the new user is not blocked by the dropped one.
        k.sunucu.yanitla("GET", kYakin, yakin(1));
        bekle(k.kutu.tazele());
        QCOMPARE(k.kutu.durum().okunmamis, 1);
    }

    void eylemler_data() {
        QTest::addColumn<QString>("eylem");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("durum");
        QTest::addColumn<qint64>("kalanSayi");
        QTest::addColumn<int>("yenilemeSayaci");
        QTest::addColumn<bool>("kartKapandi");
        QTest::newRow("okundu") << "okundu" << qint64(2) << 200 << qint64(2) << 0 << true;
        // Id 9 is not among the loaded ids 1 to 3, so the count stays at 3, yet its card closes.
        QTest::newRow("listede olmayan okundu") << "okundu" << qint64(9) << 200 << qint64(3) << 0 << true;
        QTest::newRow("ertele") << "ertele" << qint64(1) << 200 << qint64(2) << 0 << true;
        // Completing is the one action here that raises the shared refresh counter.
        QTest::newRow("tamamla") << "tamamla" << qint64(3) << 200 << qint64(2) << 1 << true;
        // A refused action leaves the count and the card as they were.
        QTest::newRow("ertele başarısız") << "ertele" << qint64(1) << 409 << qint64(3) << 0 << false;
    }
    void eylemler() {
        QFETCH(QString, eylem);
        QFETCH(qint64, id);
        QFETCH(int, durum);
        QFETCH(qint64, kalanSayi);
        QFETCH(int, yenilemeSayaci);
        QFETCH(bool, kartKapandi);
        Kutu k;
        k.sunucu.yanitla("GET", kYakin, yakin(3));
        bekle(k.kutu.tazele());
        TkBildirim item(Json{{"id", id}, {"actions", "read"}});
        QVERIFY(bekle(HatirlatmaBildirimi::goster(*k.merkez, item, std::nullopt)));
        const QString yol = takvimYolu(eylem == QLatin1String("okundu")   ? "/calendar/reminders/read"
                                       : eylem == QLatin1String("ertele") ? "/calendar/reminders/snooze"
                                                                          : "/calendar/reminders/complete");
        k.sunucu.zarfYanitla("POST", yol, durum, durum == 200, QString());
        // The reload after the action answers late, so the local change shows on its own.
        k.sunucu.yanitla("GET", kYakin, yakin(3, 0, 300));
        YakalananHata hata;
        if (eylem == QLatin1String("okundu"))
            hata = bekle(hatasi(k.kutu.okundu(id)));
        else if (eylem == QLatin1String("ertele"))
            hata = bekle(hatasi(k.kutu.ertele(id, 15)));
        else
            hata = bekle(hatasi(k.kutu.tamamla(id)));
        QCOMPARE(bool(hata), durum != 200);
        // Has to be checked before the reload ends: the late answer lists three reminders again
        // and would hide the local change.
        QCOMPARE(k.kutu.durum().okunmamis, kalanSayi);
        QCOMPARE(k.kartlar().isEmpty(), kartKapandi);
        QCOMPARE(k.yenile.deger(), yenilemeSayaci);
        // Reloaded in every case.
        QVERIFY(k.kutu.durum().yukleniyor);
        QVERIFY(k.sakin());
        QCOMPARE(k.sunucu.istekSayisi("GET", kYakin), 2);
        if (eylem == QLatin1String("ertele"))
            QCOMPARE(k.sunucu.istekler("POST", yol).last().json(), (Json{{"id", id}, {"minutes", 15}}));
    }

    // Minutes outside 1 to 1440 fail before anything is posted, but each refused call still
    // reloads the inbox, hence two list requests for two calls.
    void erteleSiniri() {
        Kutu k;
        k.sunucu.yanitla("GET", kYakin, yakin(1));
        for (int dk : {0, 2000}) {
            const auto h = istisna<TkHata>(bekle(hatasi(k.kutu.ertele(1, dk))));
            QVERIFY(h);
            QCOMPARE(h->message(), QStringLiteral("Erteleme süresi 1–1440 dakika arasında olmalıdır."));
        }
        QCOMPARE(k.sunucu.istekSayisi("POST", takvimYolu("/calendar/reminders/snooze")), 0);
        QVERIFY(k.sakin());
        QCOMPARE(k.sunucu.istekSayisi("GET", kYakin), 2);
    }

    void tumunuOku() {
        Kutu k;
        k.sunucu.yanitla("GET", kYakin, yakin(3));
        bekle(k.kutu.tazele());
        for (qint64 id : {1, 2})
            QVERIFY(
                bekle(HatirlatmaBildirimi::goster(*k.merkez, TkBildirim(Json{{"id", id}}), std::nullopt)));
        // A card from another source shows that clearing goes by source and does not empty the
        // whole stack.
        ZelpaBildirim baska;
        baska.id = QStringLiteral("pazaryeri:1");
        baska.kaynak = QStringLiteral("pazaryeri");
        QVERIFY(bekle(k.merkez->goster(baska)));
        // The server's count comes as text and is returned as the number 3.
        k.sunucu.zarfYanitla("POST", takvimYolu("/calendar/reminders/mark-all-read"), 200, true, QString(),
                             Json{{"updated", "3"}});
        k.sunucu.yanitla("GET", kYakin, yakin(0, 3, 300));
        QCOMPARE(bekle(k.kutu.tumunuOku()), 3);
        // Already empty while the reload is on its way; the read list fills when that answer
        // arrives.
        QVERIFY(k.kutu.durum().okunmamislar.isEmpty());
        QCOMPARE(k.kutu.durum().okunmamis, 0);
        QCOMPARE(k.kartlar(), QStringList{"pazaryeri:1"});
        QVERIFY(k.sakin());
        QCOMPARE(k.kutu.durum().okunanlar.size(), 3);
    }
};

} // namespace tst_hatirlatma_kutusu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_hatirlatma_kutusu::TstHatirlatmaKutusu)
#include "tst_hatirlatma_kutusu.moc"
