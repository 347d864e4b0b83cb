/*
 * Checks how a calendar reminder becomes a notification card and where that card is shown. The
 * first cases build cards from JSON against a fixed clock, compare their texts, actions and flags,
 * and read the payload back out of a card. The later ones fill a container with a notification
 * centre and a test window manager, then show cards as in-app toasts or through a messenger. Those
 * parts find one another through the container, so the centre and the window manager have to be in
 * it before a card is sent.
 */
#include "app/bildirim/ana_pencere_baglantisi.h"
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"
#include "app/ekranlar/takvim/hatirlatma_servisi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/bekle.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/test_pencere_yonetimi.h"
#include "tests/ekranlar/takvim/hatirlatma_ortami.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_hatirlatma_bildirimi {

namespace {

// A fixed moment keeps the age limit and the word "Bugün" independent of the day the test runs.
const QDateTime kSimdi(QDate(2025, 3, 10), QTime(12, 0));

// A negative count gives a future time: 5 is 11:55 and -60 is 13:00.
std::string dakikaOnce(int dk) {
    return kSimdi.addSecs(-dk * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

// Joins the action ids in card order and stars the primary one, as in "er,ok,tm*"; a card without
// actions gives an empty string.
QString eylemler(const ZelpaBildirim &k) {
    QStringList l;
    for (const BildirimEylemi &e : k.eylemler)
        l << e.id + (e.birincil ? QStringLiteral("*") : QString());
    return l.join(QLatin1Char(','));
}

} // namespace

class TstHatirlatmaBildirimi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kart_data() {
        QTest::addColumn<Json>("json");
        QTest::addColumn<QString>("eylemler");
        QTest::addColumn<bool>("ertelemeVar");
        QTest::addColumn<bool>("kalici");
        QTest::newRow("okundu ve tamamla")
            << Json{{"actions", "read,complete"}, {"scheduled_at", dakikaOnce(5)}} << "ok,tm*" << false
            << true;
        // Actions may come as an array as well as a comma-separated text. At 29 minutes of age the
        // card is still persistent; without a complete action, read becomes the primary one.
        QTest::newRow("yalnız okundu")
            << Json{{"actions", Json::array({"read"})}, {"scheduled_at", dakikaOnce(29)}} << "ok*" << false
            << true;
        // Exactly 30 minutes is already too old for a persistent card.
        QTest::newRow("hepsi, 30 dk önce")
            << Json{{"actions", "snooze,read,complete"}, {"scheduled_at", dakikaOnce(30)}} << "er,ok,tm*"
            << true << false;
        QTest::newRow("hiçbiri, gelecekte") << Json{{"scheduled_at", dakikaOnce(-60)}} << "" << false << true;
        // An unreadable time makes the card non-persistent, and snooze is not made primary even
        // when it stands alone.
        QTest::newRow("zamansız") << Json{{"actions", "snooze"}, {"scheduled_at", "bozuk"}} << "er" << true
                                  << false;
    }
    void kart() {
        QFETCH(Json, json);
        QFETCH(QString, eylemler);
        QFETCH(bool, ertelemeVar);
        QFETCH(bool, kalici);
        json["id"] = 7;
        const ZelpaBildirim k = HatirlatmaBildirimi::kart(TkBildirim(json), QStringLiteral("zil"), kSimdi);
        QCOMPARE(k.id, QStringLiteral("takvim:7"));
        QCOMPARE(k.kaynak, QStringLiteral("takvim"));
        QCOMPARE(k.tur, BildirimTuru::hatirlatma);
        // The fetched variable hides the helper of the same name, hence the qualified call.
        QCOMPARE(tst_hatirlatma_bildirimi::eylemler(k), eylemler);
        QCOMPARE(k.ertelemeSecenekleri.size(), ertelemeVar ? 5 : 0);
        // The default snooze is set even on cards that offer no snooze choices.
        QCOMPARE(k.varsayilanErteleme, 10);
        QCOMPARE(k.kalici, kalici);
        QCOMPARE(k.sure, std::chrono::milliseconds(8000));
        QCOMPARE(k.ses, std::optional<QString>(QStringLiteral("zil")));
    }

    void metinler() {
        const QString uzun(200, QLatin1Char('a'));
        const QString tam(160, QLatin1Char('b'));
        ZelpaBildirim k = HatirlatmaBildirimi::kart(
            TkBildirim(Json{{"id", 1},
                            {"title", uzun.toStdString()},
                            {"location", QString(170, QLatin1Char('c')).toStdString()},
                            {"start", "2025-03-10 14:00:00"},
                            {"reminder_minutes_before", 60},
                            {"event_id", "12"},
                            {"event", {{"start_date", "2025-03-11"}}}}),
            std::nullopt, kSimdi);
        // Texts are held to 160 characters with the ellipsis included: 200 become 159 plus "…",
        // while the title of exactly 160 further down stays whole.
        QCOMPARE(k.baslik, QString(159, QLatin1Char('a')) + QStringLiteral("…"));
        // The prefix counts towards the limit: 7 characters of "Konum: " and 170 of text are cut
        // to 160.
        QCOMPARE(k.alt.size(), 160);
        QVERIFY(k.alt.startsWith(QStringLiteral("Konum: ccc")) && k.alt.endsWith(QStringLiteral("…")));
        QCOMPARE(k.govde, QStringLiteral("1 saat önce · Bugün 14:00"));
        QVERIFY(!k.renk);
        // The text "12" becomes a number, and the day is taken from the event's own start_date,
        // not from the reminder's start a day earlier.
        QCOMPARE(k.veri, (Json{{"id", 1}, {"ev", 12}, {"g", "2025-03-11"}}));
        QCOMPARE(HatirlatmaBildirimi::yuk(k),
                 (HatirlatmaYuku{.ev = 12, .g = QStringLiteral("2025-03-11"), .id = 1}));

        // A location of blanks counts as none, and without a start the body carries no day or
        // time.
        k = HatirlatmaBildirimi::kart(
            TkBildirim(Json{{"id", 2}, {"title", tam.toStdString()}, {"location", "  "}, {"color", "#abc"}}),
            std::nullopt, kSimdi);
        QCOMPARE(k.baslik, tam);
        QCOMPARE(k.alt, QString());
        QCOMPARE(k.govde, QStringLiteral("Başlangıç saatinde"));
        // The short form doubles each digit, #abc to AABBCC, and gets full opacity in the top
        // byte.
        QCOMPARE(k.renk, std::optional<quint32>(0xFFAABBCCu));
    }

    // The id decides whether there is a payload: zero or missing gives none, while a numeric text
    // is accepted. An event number alone is not enough.
    void yuk_data() {
        QTest::addColumn<Json>("veri");
        QTest::addColumn<bool>("var");
        QTest::newRow("id 0") << Json{{"id", 0}, {"ev", 3}} << false;
        QTest::newRow("id yok") << Json{{"ev", 3}} << false;
        QTest::newRow("id metin") << Json{{"id", "5"}} << true;
        QTest::newRow("veri yok") << Json::object() << false;
    }
    void yuk() {
        QFETCH(Json, veri);
        QFETCH(bool, var);
        ZelpaBildirim k;
        k.veri = veri;
        QCOMPARE(HatirlatmaBildirimi::yuk(k).has_value(), var);
    }

    // Cards the window could not take show as a toast only over a visible, not minimised window
    // with a bell mounted.
    void uygulamaIci() {
        QWidget pencere;
        TestPencereYonetimi yonetim(&pencere);
        Kapsayici kapsayici;
        BildirimSesi ses(std::make_unique<KayitSesCalar>());
        BildirimMerkezi &merkez = kapsayici.koy(std::make_unique<BildirimMerkezi>(ses));
        kapsayici.al<AnaPencereBaglantisi>().ata(&yonetim);
        HatirlatmaBaglami &baglam = kapsayici.al<HatirlatmaBaglami>();
        ZelpaBildirim kart;
        kart.id = QStringLiteral("takvim:1");
        kart.kaynak = QStringLiteral("takvim");
        kart.baslik = QStringLiteral("Toplantı");

        // No bell yet: the centre has no in-app display and shows nothing.
        QVERIFY(!bekle(merkez.goster(kart)));
        // Allocated on the heap because it is deleted by hand below; deleting it also takes it out
        // of the window's children, so it is not freed twice.
        auto *zil = new QWidget(&pencere);
        hatirlatmaBaglamiKaydet(kapsayici, zil);
        QCOMPARE(baglam.baglam(), zil);

        yonetim.gorunurYaniti = false;
        QVERIFY(!bekle(baglam.uygulamaIciBildirim(kart)));
        // Visibility stays true for the next check, so that refusal can come from the minimised
        // state alone.
        yonetim.gorunurYaniti = true;
        yonetim.kucultulmusYaniti = true;
        QVERIFY(!bekle(baglam.uygulamaIciBildirim(kart)));
        yonetim.kucultulmusYaniti = false;
        QVERIFY(bekle(baglam.uygulamaIciBildirim(kart)));
        QVERIFY(bekle(merkez.goster(kart)));

        // Another bell's release leaves the slot; the own one empties it.
        QWidget baska;
        hatirlatmaBaglamiBirak(kapsayici, &baska);
        QCOMPARE(baglam.baglam(), zil);
        // The bell dies without a release call. The window still answers visible and not
        // minimised, so the refusal that follows comes from the lost bell.
        delete zil;
        QVERIFY(!bekle(baglam.uygulamaIciBildirim(kart)));
    }

    // The plain information card of the tray, and its click that brings the window back.
    void bilgiKarti() {
        QWidget pencere;
        TestPencereYonetimi yonetim(&pencere);
        Kapsayici kapsayici;
        BildirimSesi ses(std::make_unique<KayitSesCalar>());
        PencereUcu uc;
        BildirimMerkezi &merkez = kapsayici.koy(std::make_unique<BildirimMerkezi>(ses));
        // With a messenger assigned, the centre can show cards although no bell is mounted in this
        // case.
        merkez.haberciAta(uc.uygulama.get());
        kapsayici.al<AnaPencereBaglantisi>().ata(&yonetim);
        QVERIFY(bekle(
            masaustuBilgiBildirimi(kapsayici, QStringLiteral("Güncel"), QStringLiteral("Sürüm 0.8.3"))));
        // A copy, because its id is still used after the card has been closed.
        const ZelpaBildirim k = merkez.yigin().hepsi().first();
        QCOMPARE(k.id, QStringLiteral("tepsi:bilgi"));
        QCOMPARE(k.kaynak, QStringLiteral("tepsi"));
        QCOMPARE(k.tur, BildirimTuru::bilgi);
        QCOMPARE(k.govde, QStringLiteral("Sürüm 0.8.3"));
        QVERIFY(!k.kalici && k.eylemler.isEmpty() && k.zaman);
        QCOMPARE(k.ses, std::optional<QString>(QStringLiteral("nazik")));

        // Minimised first, so that the restore at the end is a real change of state.
        pencere.showMinimized();
        // Closing the card must not bring the window forward.
        QVERIFY(bekle(merkez.eylemIsle(k.id, QStringLiteral("kapat"), Json::object())));
        QCOMPARE(yonetim.oneGetirmeler, 0);
        // The second card carries the same fixed id, so the id kept from the first still addresses
        // it.
        QVERIFY(bekle(masaustuBilgiBildirimi(kapsayici, QStringLiteral("a"), QString())));
        QVERIFY(bekle(merkez.eylemIsle(k.id, QStringLiteral("ac"), Json::object())));
        QCOMPARE(yonetim.oneGetirmeler, 1);
        QVERIFY(pencere.isVisible());
        QVERIFY(!pencere.isMinimized());
    }
};

} // namespace tst_hatirlatma_bildirimi

#include "tests/destek/test_kaydi.h"
// The cases create widgets, which need a full QApplication rather than the guiless main.
QTEST_MAIN(tst_hatirlatma_bildirimi::TstHatirlatmaBildirimi)
#include "tst_hatirlatma_bildirimi.moc"
