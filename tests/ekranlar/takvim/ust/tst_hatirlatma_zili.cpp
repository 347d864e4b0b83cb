// The reminder bell and its panel over the reminder inbox and the scripted server.
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"
#include "app/ekranlar/takvim/ust/hatirlatma_paneli.h"
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"
#include "app/kit/iki_satir_etiket.h"
#include "app/ekranlar/takvim/ust/zil_servisi.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_yazi.h"
#include "tests/ekranlar/takvim/hatirlatma_ortami.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_hatirlatma_zili {

namespace {

// The same paths script the answers and later look up the recorded requests.
const QString kYakin = takvimYolu("/calendar/reminders/recent");
const QString kErtele = takvimYolu("/calendar/reminders/snooze");

// The times hang on the current clock: the reminder fell due five minutes ago and its event starts
// in an hour, whenever the test runs. The allowed actions travel as one comma-separated text, not
// as a JSON array.
Json hatirlatma(int id, const char *eylemler, const char *baslik = "Müşteri toplantısı") {
    return {{"id", id},
            {"title", baslik},
            {"start", QDateTime::currentDateTime().addSecs(3600).toString(Qt::ISODate).toStdString()},
            {"scheduled_at", QDateTime::currentDateTime().addSecs(-300).toString(Qt::ISODate).toStdString()},
            {"location", "Ofis"},
            {"actions", eylemler}};
}

// Both sections come in one answer; a test that gives no read reminders gets an empty array for
// them, not a missing key.
Yanit yakin(Json okunmamis, Json okunan = Json::array()) {
    return Yanit::zarf(200, true, {}, Json{{"unread", okunmamis}, {"read", okunan}});
}

// Member order matters. The inbox is built from the environment, and the bell from the inbox and
// the service. The bell is a child of ust, which is destroyed before the members declared above
// it, so the bell goes while the things it was built over and the list its callback writes to
// still exist.
struct Zil {
    TakvimOrtami o;
    HatirlatmaKutusu kutu{o.istemci, o.merkez.get(), &o.yenile};
    ZilServisi servis;
    QStringList gidilen;
    QWidget ust;
    HatirlatmaZili *zil;

    Zil() {
        // The bell shows while the service is present, so the fixture starts with it present and a
        // test that wants it gone switches it off.
        servis.varAyarla(true);
        zil = new HatirlatmaZili(
            kutu, servis, [this](const QString &r) { gidilen << r; }, &ust);
    }
};

// Delivers the deletions queued by deleteLater for objects of this thread. Without this a search
// by name could still find a widget that has been replaced but not yet destroyed.
void sil() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives null for a null root, so a polling check can go on while there is no panel. Since it
// destroys queued widgets first, a pointer from an earlier call may no longer be valid; look the
// widget up again after a click or a wait.
template <typename T> T *bul(QWidget *kok, const QString &ad) {
    sil();
    return kok ? kok->findChild<T *>(ad) : nullptr;
}

} // namespace

class TstHatirlatmaZili : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ikiSatir_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("kesik");
        QTest::newRow("kısa") << QStringLiteral("Toplantı") << false;
        QTest::newRow("uzun") << QStringLiteral("Tedarikçi toplantısı ve yıl sonu sayımı için depo ekibiyle "
                                                "ön hazırlık, fiyat listesi güncellemesi ve sevkiyat planı")
                              << true;
    }
    // A row's title takes at most two lines; a longer one ends in "…" on the second.
    void ikiSatir() {
        QFETCH(QString, metin);
        QFETCH(bool, kesik);
        // Whether a title fits depends on the font and the width together, so both are fixed and
        // the same font measures the result below.
        const QFont yazi = dpxYazi(12.5, QFont::DemiBold);
        const int genislik = 220;
        const QString sigan = ikiSatiraSigdir(metin, yazi, genislik);
        QCOMPARE(sigan != metin, kesik);
        QCOMPARE(sigan.endsWith(u'…'), kesik);
        QFontMetrics olcu(yazi);
        // The 1000-pixel-high box lets the wrapped text grow freely, so the height that comes back
        // tells how many lines it takes.
        const QRect kutu = olcu.boundingRect(QRect(0, 0, genislik, 1000), Qt::TextWordWrap, sigan);
        QVERIFY2(kutu.height() < olcu.lineSpacing() * 3, qPrintable(sigan));
    }
    // The spinner turns while shown, and only then.
    void donenSimge() {
        DpxDonenSimge simge(11, 0xFF6B7280);
        // Creating the spinner must not start it; showing it does.
        QVERIFY(!simge.donuyor());
        simge.show();
        QVERIFY(QTest::qWaitForWindowExposed(&simge));
        QVERIFY(simge.donuyor());
        const qreal ilk = simge.aci();
        // The angle is polled because it moves with the event loop, not within the call that shows
        // the widget.
        QTRY_VERIFY(simge.aci() != ilk);
        simge.hide();
        QVERIFY(!simge.donuyor());
    }
    void rozet_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("rozet");
        QTest::addColumn<QString>("ipucu");
        QTest::newRow("yok") << 0 << QString() << "Hatırlatmalar";
        QTest::newRow("yedi") << 7 << "7"
                              << "Hatırlatmalar (7 okunmamış)";
        QTest::newRow("doksan dokuz") << 99 << "99"
                                      << "Hatırlatmalar (99 okunmamış)";
        // The badge is capped above 99 while the tooltip keeps the exact number: 99 reads "99",
        // 100 reads "99+" next to "100 okunmamış".
        QTest::newRow("yüz") << 100 << "99+"
                             << "Hatırlatmalar (100 okunmamış)";
    }

    void rozet() {
        QFETCH(int, adet);
        QFETCH(QString, rozet);
        QFETCH(QString, ipucu);
        Zil z;
        // The count is set by hand, so no server answer is scripted for this test.
        z.kutu.okunmamisAyarla(adet);
        QCOMPARE(z.zil->rozet(), rozet);
        QCOMPARE(z.zil->toolTip(), ipucu);
        QCOMPARE(z.zil->dolu(), adet > 0);
    }

    void servisYokkenZilYok() {
        Zil z;
        // Opening the panel reads the list, so an answer has to stand ready before ac().
        z.o.sunucu.yanitla("GET", kYakin, yakin(Json::array()));
        QVERIFY(z.zil->isVisibleTo(&z.ust));
        z.zil->ac();
        QVERIFY(z.zil->acilir());
        z.servis.varAyarla(false);
        QVERIFY(!z.zil->isVisibleTo(&z.ust));
        // The bell must be hidden at once, but the popup is given time to close through the event
        // loop.
        QTRY_VERIFY(!z.zil->acilir());
    }

    void sallanma() {
        Zil z;
        z.o.sunucu.yanitla("GET", kYakin, yakin(Json::array()));
        QCOMPARE(z.zil->aci(), 0.0);
        // Announces an arrival without any server traffic, which is enough to start the shake.
        z.kutu.yeniGeldi();
        QTest::qWait(60);
        QVERIFY(z.zil->aci() != 0.0);
        QTest::qWait(500);
        z.kutu.yeniGeldi(); // a second arrival starts the shake again
        // This sample is taken about 1160 ms after the first arrival but 600 ms after the second,
        // so the bell has to be still moving from the second one.
        QTest::qWait(600);
        QVERIFY(z.zil->aci() != 0.0);
        // The bell must come to rest at exactly zero, not at the angle of its last frame.
        QTRY_COMPARE(z.zil->aci(), 0.0);
    }

    // First load: a spinner, then the rows; a failed first load offers "Tekrar dene"; a later
    // failure keeps the lists under a warning band.
    void yuklemeDurumlari() {
        Zil z;
        // The answers are used up in order, one per read: opening the panel gets the failure,
        // "Tekrar dene" gets the row, and the refresh button gets the second failure. The 100 ms
        // delay on the first leaves the loading state up long enough to be seen.
        z.o.sunucu.yanitla("GET", kYakin,
                           QList<Yanit>{Yanit::zarf(500, false, {}).gecikmeli(100),
                                        yakin(Json::array({hatirlatma(42, "read,snooze,complete")})),
                                        Yanit::zarf(500, false, {})});
        z.zil->ac();
        auto *panel = z.zil->panel();
        QVERIFY(panel);
        QVERIFY(bul<QLabel>(panel, QStringLiteral("zil-ilk-yukleme")));
        // The panel is asked for anew on each poll, and the button inside it is found by name, so
        // a rebuilt content does no harm.
        QTRY_VERIFY(bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-tekrar")));
        QVERIFY(!bul<QLabel>(z.zil->panel(), QStringLiteral("zil-hata"))->text().isEmpty());
        bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-tekrar"))->click();
        // A row's name is built from its section and id: "o" for unread, "r" for read, so reminder
        // 42 in the unread list is "o42".
        QTRY_VERIFY(bul<QWidget>(z.zil->panel(), QStringLiteral("zil-satir-o42")));
        QCOMPARE(bul<QLabel>(z.zil->panel(), QStringLiteral("zil-satir-konum"))->text(),
                 QStringLiteral("Ofis"));
        QCOMPARE(bul<QLabel>(z.zil->panel(), QStringLiteral("zil-okunmamis"))->text(),
                 QStringLiteral("1 okunmamış"));
        bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-yenile"))->click();
        QTRY_VERIFY(bul<QLabel>(z.zil->panel(), QStringLiteral("zil-uyari")));
        QVERIFY(bul<QLabel>(z.zil->panel(), QStringLiteral("zil-uyari"))
                    ->text()
                    .startsWith(QStringLiteral("Liste yenilenemedi: ")));
        // The failed refresh must leave the row from the second answer in place.
        QVERIFY(bul<QWidget>(z.zil->panel(), QStringLiteral("zil-satir-o42")));
    }

    // Which buttons a row shows, by section and allowed actions.
    void satirDugmeleri_data() {
        QTest::addColumn<bool>("okunan");
        QTest::addColumn<QString>("eylemler");
        QTest::addColumn<QStringList>("dugmeler");
        QTest::newRow("okunmamış, hepsi")
            << false << "read,snooze,complete" << QStringList{"zil-okundu", "zil-ertele", "zil-tamamla"};
        QTest::newRow("okunmamış, yalnız okundu") << false << "read" << QStringList{"zil-okundu"};
        // Being allowed is not enough in the read section: read and snooze are dropped there, and
        // complete is what remains.
        QTest::newRow("okunan, hepsi") << true << "read,snooze,complete" << QStringList{"zil-tamamla"};
        QTest::newRow("okunan, tamamlanamaz") << true << "read,snooze" << QStringList{};
    }

    void satirDugmeleri() {
        QFETCH(bool, okunan);
        QFETCH(QString, eylemler);
        QFETCH(QStringList, dugmeler);
        Zil z;
        const Json h = Json::array({hatirlatma(7, eylemler.toUtf8().constData())});
        // The same reminder goes into one section or the other, so the section is the sole
        // difference between the rows compared.
        z.o.sunucu.yanitla("GET", kYakin, okunan ? yakin(Json::array(), h) : yakin(h));
        z.zil->ac();
        const QString ad = QStringLiteral("zil-satir-") + (okunan ? "r7" : "o7");
        QTRY_VERIFY(bul<QWidget>(z.zil->panel(), ad));
        QStringList gorulen;
        // Collects the buttons found in the row, so an extra one fails the comparison as surely as
        // a missing one, and so does a different order.
        for (QAbstractButton *d : bul<QWidget>(z.zil->panel(), ad)->findChildren<QAbstractButton *>())
            gorulen << d->objectName();
        QCOMPARE(gorulen, dugmeler);
    }

    // A snooze choice disables the row until the server answers, then the choices close.
    void erteleme() {
        Zil z;
        z.o.sunucu.yanitla("GET", kYakin, yakin(Json::array({hatirlatma(42, "read,snooze,complete")})));
        // The delay keeps the request open while the disabled row is examined.
        z.o.sunucu.yanitla("POST", kErtele, Yanit::zarf(200, true, {}, Json::object()).gecikmeli(150));
        z.zil->ac();
        QTRY_VERIFY(bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-ertele")));
        bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-ertele"))->click();
        QStringList secenekler;
        for (QAbstractButton *d :
             bul<QWidget>(z.zil->panel(), QStringLiteral("zil-satir-o42"))->findChildren<QAbstractButton *>())
            secenekler << d->text();
        // The choices take the place of the row's own buttons; the comparison would fail if read
        // or complete were still there.
        QCOMPARE(secenekler, (QStringList{"5 dk", "10 dk", "15 dk", "1 saat", "1 gün", "Vazgeç"}));
        // The number in the button's name is the minutes sent: this one must post 10 for reminder
        // 42.
        bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-ertele-10"))->click();
        // The busy state is keyed like the row's name, by section letter and id.
        QVERIFY(z.zil->panel()->mesgul(QStringLiteral("o42")));
        for (QAbstractButton *d :
             bul<QWidget>(z.zil->panel(), QStringLiteral("zil-satir-o42"))->findChildren<QAbstractButton *>())
            QVERIFY(!d->isEnabled());
        QVERIFY(bul<QLabel>(z.zil->panel(), QStringLiteral("zil-satir-mesgul")));
        QTRY_VERIFY(!z.zil->panel()->mesgul(QStringLiteral("o42")));
        QCOMPARE(z.o.sunucu.istekSayisi("POST", kErtele), 1);
        QCOMPARE(z.o.sunucu.istekler("POST", kErtele).first().json(), (Json{{"id", 42}, {"minutes", 10}}));
        QVERIFY(!bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-ertele-10")));
    }

    void tumunuOkuEtkinligi_data() {
        QTest::addColumn<int>("liste");
        QTest::addColumn<int>("sayi");
        QTest::addColumn<bool>("etkin");
        QTest::newRow("boş") << 0 << 0 << false;
        // Either source is enough to enable the button: one listed reminder with a count of 0, or
        // a count of 3 with an empty list. It is off when both are zero.
        QTest::newRow("sayı sıfır, liste dolu") << 1 << 0 << true;
        QTest::newRow("liste boş, sayı var") << 0 << 3 << true;
    }

    void tumunuOkuEtkinligi() {
        QFETCH(int, liste);
        QFETCH(int, sayi);
        QFETCH(bool, etkin);
        Zil z;
        Json okunmamis = Json::array();
        for (int i = 0; i < liste; ++i)
            okunmamis.push_back(hatirlatma(i + 1, "read"));
        z.o.sunucu.yanitla("GET", kYakin, yakin(okunmamis));
        z.zil->ac();
        // Wait for the load to end first; an answer arriving later could replace the count set by
        // hand below.
        QTRY_VERIFY(z.kutu.durum().yuklendi && !z.kutu.durum().yukleniyor);
        // The poll may report a count the lists do not show.
        z.kutu.okunmamisAyarla(sayi);
        QCOMPARE(z.kutu.durum().okunmamis, qint64(sayi));
        QCOMPARE(bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-tumunu-oku"))->isEnabled(), etkin);
    }

    void escapeVeGecmis() {
        Zil z;
        z.o.sunucu.yanitla("GET", kYakin, yakin(Json::array()));
        z.zil->ac();
        QVERIFY(z.zil->acilir());
        // The key goes to the popup itself, not to the bell.
        QTest::keyClick(z.zil->acilir(), Qt::Key_Escape);
        QVERIFY(!z.zil->acilir());
        z.zil->degistir();
        QVERIFY(z.zil->acilir());
        z.zil->degistir();
        QVERIFY(!z.zil->acilir());
        z.zil->ac();
        // Following the history link has to do two things: close the popup and hand the route to
        // the navigation callback.
        bul<QAbstractButton>(z.zil->panel(), QStringLiteral("zil-gecmis"))->click();
        QVERIFY(!z.zil->acilir());
        QCOMPARE(z.gidilen, QStringList{QStringLiteral("/takvim/bildirim-gecmisi")});
    }
};

} // namespace tst_hatirlatma_zili

#include "tests/destek/test_kaydi.h"
// Real widgets are shown and measured, so a full GUI application is needed.
QTEST_MAIN(tst_hatirlatma_zili::TstHatirlatmaZili)
#include "tst_hatirlatma_zili.moc"
