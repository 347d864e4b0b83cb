// The mini calendar's button, month data and popup panel over a scripted calendar source.
#include "app/ekranlar/takvim/ust/mini_takvim_aylari.h"
#include "app/ekranlar/takvim/ust/mini_takvim_dugmesi.h"
#include "app/ekranlar/takvim/ust/mini_takvim_hesap.h"
#include "app/ekranlar/takvim/ust/mini_takvim_kaynagi.h"
#include "app/ekranlar/takvim/ust/mini_takvim_paneli.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <qcoro/qcorotimer.h>

#include <stdexcept>

using namespace tarvix;
using namespace std::chrono_literals;

namespace tst_mini_takvim {

namespace {

// One recorded read of events. The end is the day after the last one covered: a start plus 42 days
// spans six full weeks, offsets 0 to 41.
struct Istek {
    QDate bas;
    QDate son;
};

// A calendar source whose answers the test sets; it records what it was asked.
struct Sahne {
    // The callbacks set in the constructor capture this object's address, so it must stay where it
    // is and outlive whatever uses the source. Tests declare it before the months, the button and
    // the panel for that reason.
    MiniTakvimKaynagi kaynak;
    QList<MiniOlay> olaylar;
    QList<MiniOlay> yaklasanlar;
    QList<MiniOzelGun> ozelGunler;
    int hatalar = 0; // the next this many event reads fail
    bool olusturHatasi = false;
    std::chrono::milliseconds gecikme{0};
    QList<Istek> istekler;
    QList<Json> govdeler;

    // The failure flag and the list are taken by value, so an answer keeps what was set when it
    // was asked for, even if the test changes the lists while it waits. With no delay it does not
    // suspend at all: the result is ready when the call returns, and several tests read the panel
    // straight after building it because of that.
    static QCoro::Task<QList<MiniOlay>> olayCevabi(Sahne *s, bool hata, QList<MiniOlay> liste) {
        if (s->gecikme.count())
            co_await QCoro::sleepFor(s->gecikme);
        if (hata)
            throw std::runtime_error("bağlantı yok");
        co_return liste;
    }
    static QCoro::Task<QList<MiniOzelGun>> gunCevabi(QList<MiniOzelGun> liste) { co_return liste; }
    // Unlike the event answers, this one goes through the timer even with a zero delay, so a send
    // is still running when the call that started it returns.
    static QCoro::Task<void> olusturCevabi(Sahne *s, bool hata) {
        co_await QCoro::sleepFor(s->gecikme);
        if (hata)
            throw std::runtime_error("422");
    }

    Sahne() {
        kaynak.etkinlikler = [this](QDate bas, QDate son) {
            // Recorded before the outcome is known, so failed reads count as requests too.
            istekler.append({bas, son});
            // The failure is settled when the read is asked for, not when it answers. With hatalar
            // at 2, the first two reads fail and the third succeeds.
            const bool hata = hatalar > 0;
            if (hata)
                --hatalar;
            return olayCevabi(this, hata, olaylar);
        };
        kaynak.yaklasan = [this] {
            return olayCevabi(this, false, yaklasanlar);
        };
        kaynak.ozelGunler = [this] {
            return gunCevabi(ozelGunler);
        };
        kaynak.olustur_ = [this](Json govde) {
            // Kept even when the send is going to fail, so the list shows what was sent, not what
            // was accepted.
            govdeler.append(govde);
            return olusturCevabi(this, olusturHatasi);
        };
        // Ignores the exception and gives one fixed text, so a test can tell that the message
        // shown came through this callback.
        kaynak.hataMetni = [](std::exception_ptr) {
            return QStringLiteral("Girilen bilgiler geçersiz.");
        };
        // Both rights are granted by default. The first flag alone brings the button back in
        // yetkisizDugmeYok.
        kaynak.yetkiAyarla(true, true);
    }
};

// The day is stored twice, as a date and as its key text; a test that wants an undated event has
// to clear both. The fixed "10:30" is what the list tests expect on the right of a row.
MiniOlay olay(const QDate &gun, const QString &baslik = QStringLiteral("Toplantı"),
              const QString &durum = {}) {
    MiniOlay o;
    o.baslik = baslik;
    o.gun = gun;
    o.baslangicTarihi = gunAnahtari(gun);
    o.saat = QStringLiteral("10:30");
    o.iptal = durum == QLatin1String("cancelled");
    o.tamamlandi = durum == QLatin1String("completed");
    o.renk = 0xFF334155;
    return o;
}

// Widgets dropped with deleteLater stay findable until this event is delivered, so the lookups
// below run it first.
void bekleyenleriSil() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The root must not be null. Look a widget up again after each change, because the panel may have
// rebuilt it under the same name.
template <typename T> T *bul(QWidget *kok, const QString &ad) {
    bekleyenleriSil();
    return kok->findChild<T *>(ad);
}

// Several labels share one name, such as the section headings, so their texts are gathered for a
// test to search or compare as a list.
QStringList metinler(QWidget *kok, const QString &ad) {
    bekleyenleriSil();
    QStringList liste;
    for (QLabel *e : kok->findChildren<QLabel *>(ad))
        liste << e->text();
    return liste;
}

} // namespace

class TstMiniTakvim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Today's events as the badge counts them: cancelled ones do not count, completed ones do.
    void rozet_data() {
        QTest::addColumn<int>("adet");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("metin");
        QTest::newRow("yok") << 0 << QString() << QString();
        QTest::newRow("bir") << 1 << QString() << "1";
        QTest::newRow("dokuz") << 9 << QString() << "9";
        // Nine is the last number shown as it is; ten already reads "9+".
        QTest::newRow("on") << 10 << QString() << "9+";
        QTest::newRow("iptal sayılmaz") << 3 << "cancelled" << QString();
        QTest::newRow("tamamlanan sayılır") << 2 << "completed"
                                            << "2";
    }

    void rozet() {
        QFETCH(int, adet);
        QFETCH(QString, durum);
        QFETCH(QString, metin);
        Sahne s;
        // The events must be in place before the months and the button are created, since an
        // answer copies the list at the time of the request.
        for (int i = 0; i < adet; ++i)
            s.olaylar << olay(QDate::currentDate(), QStringLiteral("E%1").arg(i), durum);
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimDugmesi dugme(aylar, s.kaynak, {});
        // The button starts the load by itself; no panel is open in this test.
        QTRY_COMPARE(s.istekler.size(), 1);
        const QDate ilk = ilkHucre(QDate::currentDate());
        QCOMPARE(s.istekler.first().bas, ilk);
        QCOMPARE(s.istekler.first().son, ilk.addDays(42));
        // With nothing to count the badge must be absent, not merely empty, so the pointer is
        // compared with whether a text is expected.
        QTRY_COMPARE(dugme.rozet() != nullptr, !metin.isEmpty());
        if (!metin.isEmpty()) {
            QCOMPARE(dugme.rozet()->text(), metin);
            // The badge lies over the button and has to let clicks through to it.
            QVERIFY(dugme.rozet()->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(dugme.rozet()->objectName(), QStringLiteral("mini-takvim-rozet"));
        }
    }

    void yetkisizDugmeYok() {
        Sahne s;
        s.kaynak.yetkiAyarla(false, false);
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        QWidget ust;
        // The parent is never shown; isVisibleTo tells whether the button would appear if it were.
        auto *dugme = new MiniTakvimDugmesi(aylar, s.kaynak, {}, &ust);
        QVERIFY(!dugme->isVisibleTo(&ust));
        // Without the right, nothing may be asked of the source either.
        QVERIFY(s.istekler.isEmpty());
        s.kaynak.yetkiAyarla(true, false);
        QVERIFY(dugme->isVisibleTo(&ust));
        // Gaining the right is what sets off the first load.
        QTRY_COMPARE(s.istekler.size(), 1);
        // A refused read withdraws the right: the button goes and closes its popup.
        dugme->degistir();
        QVERIFY(dugme->acilir());
        s.kaynak.yetkiAyarla(false, false);
        QVERIFY(!dugme->isVisibleTo(&ust));
        QVERIFY(!dugme->acilir());
    }

    // One request per shown month; the button's month is shared with the panel.
    void aylarVeIstekler() {
        Sahne s;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimDugmesi dugme(aylar, s.kaynak, {});
        QTRY_COMPARE(s.istekler.size(), 1);
        dugme.degistir();
        MiniTakvimPaneli *panel = dugme.panel();
        QVERIFY(panel);
        // Opening the popup adds no request, because the panel shows the month the button has
        // already loaded.
        QCOMPARE(s.istekler.size(), 1);
        // A shift of zero months brings a date to the first day of its own month, the form in
        // which the panel reports its month.
        const QDate buAy = ayKaydir(QDate::currentDate(), 0);
        QCOMPARE(panel->ay(), buAy);
        QCOMPARE(panel->secili(), QDate::currentDate());
        QCOMPARE(bul<QLabel>(panel, QStringLiteral("mini-takvim-ay"))->text(), ayBasligi(buAy));

        bul<QAbstractButton>(panel, QStringLiteral("mini-takvim-sonraki"))->click();
        QCOMPARE(panel->ay(), ayKaydir(buAy, 1));
        QTRY_COMPARE(s.istekler.size(), 2);
        QCOMPARE(s.istekler.last().bas, ilkHucre(ayKaydir(buAy, 1)));
        QCOMPARE(panel->secili(), QDate::currentDate()); // paging keeps the selection
        bul<QAbstractButton>(panel, QStringLiteral("mini-takvim-onceki"))->click();
        // Two steps back from next month pass through the current one, which is still loaded, so
        // just the month before it is read: three requests in total, not four.
        bul<QAbstractButton>(panel, QStringLiteral("mini-takvim-onceki"))->click();
        QTRY_COMPARE(s.istekler.size(), 3);
        // The panel has moved on, but the button still watches the current month for its badge,
        // which keeps the data alive.
        QVERIFY(aylar.izleniyor(buAy));
        QVERIFY(!aylar.izleniyor(ayKaydir(buAy, 1))); // discarded once nothing watches it
        bul<QAbstractButton>(panel, QStringLiteral("mini-takvim-bugun"))->click();
        QCOMPARE(panel->ay(), buAy);
        QCOMPARE(s.istekler.size(), 3); // the current month was loaded all along

        dugme.degistir();
        QVERIFY(!dugme.acilir());
        // The closed panel lets go of its month when it is destroyed, and that waits for the
        // queued deletion. Without this step the previous month would still count as watched.
        bekleyenleriSil();
        QVERIFY(!aylar.izleniyor(ayKaydir(buAy, -1)));
    }

    void yenidenDenemeBeklemesi_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ms");
        QTest::newRow("1") << 1 << 200;
        QTest::newRow("2") << 2 << 400;
        QTest::newRow("5") << 5 << 3200;
        QTest::newRow("6") << 6 << 6400;
        // The wait doubles from 200 ms and stops growing at the sixth try: 200 × 2⁵ = 6400.
        // Uncapped, the tenth would be 102400 ms.
        QTest::newRow("10") << 10 << 6400;
    }

    void yenidenDenemeBeklemesi() {
        QFETCH(int, n);
        QFETCH(int, ms);
        QCOMPARE(MiniTakvimAylari::beklemeMs(n), ms);
    }

    // A failed load shows "Takvim alınamadı" under the grid and is tried again by itself.
    void basarisizYuklemeTekrarlanir() {
        Sahne s;
        // Two failures make two retries, which is enough to see the wait grow.
        s.hatalar = 2;
        s.olaylar << olay(QDate::currentDate());
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        QElapsedTimer sure;
        // Started before the panel, since building the panel already sends the first read; a later
        // start would measure too little.
        sure.start();
        MiniTakvimPaneli panel(aylar, s.kaynak, true, {}, {});
        // With no delay set the failure is already recorded when the constructor returns, so this
        // needs no polling.
        QVERIFY(aylar.durum(QDate::currentDate()).hata);
        QVERIFY(bul<QLabel>(&panel, QStringLiteral("mini-takvim-hata")));
        QTRY_COMPARE(s.istekler.size(), 3);
        QVERIFY(sure.elapsed() >= 600); // 200 ms, then 400 ms
        QTRY_VERIFY(!bul<QLabel>(&panel, QStringLiteral("mini-takvim-hata")));
        // One dot on today shows that the third answer's event reached the grid, not just that the
        // error label went away.
        QCOMPARE(bul<QAbstractButton>(&panel,
                                      QStringLiteral("mini-takvim-gun-") + gunAnahtari(QDate::currentDate()))
                     ->property("nokta")
                     .toInt(),
                 1);
    }

    // A click on a day of the next month selects it, pages there and, with the right, opens the
    // quick-add box for it.
    void sonrakiAyinGunu_data() {
        QTest::addColumn<bool>("ekleyebilir");
        QTest::newRow("ekleme yetkisi") << true;
        QTest::newRow("yetkisiz") << false;
    }

    void sonrakiAyinGunu() {
        QFETCH(bool, ekleyebilir);
        Sahne s;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        // The right to add is handed to the panel directly, while the source grants both rights in
        // either row, so this argument alone decides about the box.
        MiniTakvimPaneli panel(aylar, s.kaynak, ekleyebilir, {}, {});
        const QDate buAy = ayKaydir(QDate::currentDate(), 0);
        const QDate sonAyinIlki = ayKaydir(buAy, 1);
        // The first day of next month stands in the grid's last row at the latest.
        auto *hucre =
            bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-gun-") + gunAnahtari(sonAyinIlki));
        QVERIFY(hucre);
        // The grid shows days of the neighbouring month too, and marks them as outside the shown
        // one.
        QVERIFY(!hucre->property("ayda").toBool());
        hucre->click();
        QCOMPARE(panel.secili(), sonAyinIlki);
        QCOMPARE(panel.ay(), sonAyinIlki);
        QCOMPARE(panel.ekleKutusuAcik(), ekleyebilir);
        QCOMPARE(bul<QFrame>(&panel, QStringLiteral("mini-takvim-ekle")) != nullptr, ekleyebilir);
        // Looked up again because paging may have rebuilt the grid. The same day now belongs to
        // the shown month, so its mark has changed.
        auto *secili =
            bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-gun-") + gunAnahtari(sonAyinIlki));
        QVERIFY(secili->property("secili").toBool());
        QVERIFY(secili->property("ayda").toBool());
    }

    void seciliGununListesi() {
        Sahne s;
        const QDate bugun = QDate::currentDate();
        // Twelve events exceed both limits checked below: eight rows in the list and three dots in
        // the grid. The first is completed, to get a struck-through row.
        for (int i = 0; i < 12; ++i)
            s.olaylar << olay(bugun, QStringLiteral("E%1").arg(i),
                              i == 0 ? QStringLiteral("completed") : QString());
        // An event with an empty title, which must still get a readable row.
        s.olaylar[1].baslik.clear();
        QString gidilen;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimPaneli panel(aylar, s.kaynak, true, {}, [&](const QString &r) { gidilen = r; });
        QVERIFY(metinler(&panel, QStringLiteral("mini-takvim-bolum")).contains(gunVeAy(bugun)));
        // The heading counts all twelve events even though the list stops at eight.
        QVERIFY(metinler(&panel, QStringLiteral("mini-takvim-bolum-sag"))
                    .contains(QStringLiteral("12 etkinlik")));
        // The search is narrowed to this section, since the upcoming list uses the same name for
        // its rows.
        auto *bolum = bul<QWidget>(&panel, QStringLiteral("mini-takvim-secili-gun"));
        const QList<QAbstractButton *> satirlar =
            bolum->findChildren<QAbstractButton *>(QStringLiteral("mini-takvim-etkinlik"));
        QCOMPARE(satirlar.size(), 8);
        QVERIFY(satirlar.at(0)->property("ustuCizili").toBool());
        QCOMPARE(satirlar.at(1)->property("baslik").toString(), QStringLiteral("(başlıksız)"));
        QCOMPARE(satirlar.at(2)->property("sag").toString(), QStringLiteral("10:30"));
        // Three dots at most.
        QCOMPARE(bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-gun-") + gunAnahtari(bugun))
                     ->property("nokta")
                     .toInt(),
                 3);
        // A row leads to its day in the calendar, not to the event itself.
        satirlar.at(3)->click();
        QCOMPARE(gidilen, QStringLiteral("/takvim?tarih=") + gunAnahtari(bugun));

        // Paged far enough, the selected day lies outside the shown month's data.
        panel.ayKaydir(3);
        // Paging leaves the selection alone, even when the grid no longer contains it.
        QCOMPARE(panel.secili(), bugun);
        // The source answers the new month with the same twelve events, yet the selected day must
        // read as empty, because it lies outside the grid now shown.
        QTRY_VERIFY(
            metinler(&panel, QStringLiteral("mini-takvim-bos")).contains(QStringLiteral("Bu gün boş")));
        QVERIFY(metinler(&panel, QStringLiteral("mini-takvim-bolum")).contains(gunVeAy(bugun)));
    }

    void yaklasanVeOzelGunler() {
        Sahne s;
        MiniOlay tarihsiz = olay(QDate::currentDate(), QStringLiteral("Tarihsiz"));
        // Clears the date and its text together, so the row has no day to show or to link to.
        tarihsiz.gun.reset();
        tarihsiz.baslangicTarihi.clear();
        // A date long past is still listed: the panel shows what the source calls upcoming and
        // does not filter by date itself.
        MiniOlay tumGun = olay(QDate(2025, 3, 5), QStringLiteral("Kira"));
        tumGun.tumGun = true;
        s.yaklasanlar = {tarihsiz, tumGun};
        // Six special days with 0, -2, 3, 3, 3 and 3 days left. Four are shown, and a negative
        // number reads "bugün" just as zero does.
        for (int i = 0; i < 6; ++i)
            s.ozelGunler << MiniOzelGun{QStringLiteral("Gün %1").arg(i), i == 0 ? 0 : (i == 1 ? -2 : 3)};
        QString gidilen;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimPaneli panel(aylar, s.kaynak, true, {}, [&](const QString &r) { gidilen = r; });
        auto *bolum = bul<QWidget>(&panel, QStringLiteral("mini-takvim-yaklasan"));
        // The section is looked up on each poll, because the answer may replace it as it arrives;
        // it is fetched once more below before its rows are used.
        QTRY_COMPARE(bul<QWidget>(&panel, QStringLiteral("mini-takvim-yaklasan"))
                         ->findChildren<QAbstractButton *>(QStringLiteral("mini-takvim-etkinlik"))
                         .size(),
                     2);
        bolum = bul<QWidget>(&panel, QStringLiteral("mini-takvim-yaklasan"));
        const auto satirlar = bolum->findChildren<QAbstractButton *>(QStringLiteral("mini-takvim-etkinlik"));
        // With no date the right side falls back to the time alone; the dated row puts its day
        // first, as in "5 Mart · Tüm gün".
        QCOMPARE(satirlar.at(0)->property("sag").toString(), QStringLiteral("10:30"));
        QCOMPARE(satirlar.at(1)->property("sag").toString(), QStringLiteral("5 Mart · Tüm gün"));
        satirlar.at(0)->click();
        // The click still navigates, with the date parameter left empty.
        QCOMPARE(gidilen, QStringLiteral("/takvim?tarih="));

        QCOMPARE(metinler(&panel, QStringLiteral("mini-takvim-ozel-kalan")),
                 (QStringList{"bugün", "bugün", "3 gün", "3 gün"}));
        bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-ozel-gunler"))->click();
        QCOMPARE(gidilen, QStringLiteral("/takvim/ozel-gunler"));
    }

    void bosListeler() {
        Sahne s;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimPaneli panel(aylar, s.kaynak, true, {}, {});
        // This heading-level text shares its name with the empty text of the selected day, so the
        // check searches the gathered texts for the right one.
        QTRY_VERIFY(metinler(&panel, QStringLiteral("mini-takvim-bos"))
                        .contains(QStringLiteral("Yaklaşan etkinlik yok")));
        QVERIFY(bul<QLabel>(&panel, QStringLiteral("mini-takvim-ozel-bos")));
    }

    // What the quick add sends for the chosen kind and time.
    void hizliEkle_data() {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("saat");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("gider");
        QTest::newRow("tüm gün") << "reminder"
                                 << "tum"
                                 << "Kira öde" << true;
        // The title has blanks on both ends, which must be gone from the body sent and from the
        // message.
        QTest::newRow("15:00 görev") << "task"
                                     << "15:00"
                                     << "  Sayım  " << true;
        QTest::newRow("ödeme") << "payment"
                               << "tum"
                               << "Fatura" << true;
        // Nothing is left of this title after trimming, so no send may start.
        QTest::newRow("yalnız boşluk") << "meeting"
                                       << "09:00"
                                       << "   " << false;
    }

    void hizliEkle() {
        QFETCH(QString, tur);
        QFETCH(QString, saat);
        QFETCH(QString, baslik);
        QFETCH(bool, gider);
        Sahne s;
        // Long enough to look at the sending state before the answer. The same delay applies to
        // the event reads, but those are counted when asked for, not when answered.
        s.gecikme = 30ms;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimPaneli panel(aylar, s.kaynak, true, {}, {});
        QTRY_COMPARE(s.istekler.size(), 1);
        // A day ten after the first cell falls inside the shown month, so selecting it does not
        // page and adds no request to the count checked at the end.
        const QDate gun = ilkHucre(panel.ay()).addDays(10);
        panel.gunSec(gun);
        bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-tur-") + tur)->click();
        bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-saat-") + saat)->click();
        QVERIFY(bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-saat-") + saat)
                    ->property("secili")
                    .toBool());
        auto *alan = bul<QLineEdit>(&panel, QStringLiteral("mini-takvim-baslik"));
        // The hint in the title field follows the chosen kind.
        QCOMPARE(alan->placeholderText(), hizliTur(tur).ipucu);
        QCOMPARE(alan->maxLength(), 255);
        alan->setText(baslik);
        bul<QPushButton>(&panel, QStringLiteral("mini-takvim-kaydet"))->click();
        if (!gider) {
            // Refused silently: neither a running send nor a message. The wait below outlasts the
            // 30 ms delay, so a send started by mistake would show up.
            QVERIFY(!panel.gonderiliyor());
            QVERIFY(panel.mesaj().isEmpty());
            QTest::qWait(50);
            QVERIFY(s.govdeler.isEmpty());
            return;
        }
        QVERIFY(panel.gonderiliyor());
        // The button is looked up again, as starting the send may have rebuilt the box.
        auto *kaydet = bul<QPushButton>(&panel, QStringLiteral("mini-takvim-kaydet"));
        QCOMPARE(kaydet->text(), QStringLiteral("Ekleniyor…"));
        QVERIFY(!kaydet->isEnabled());
        panel.ekle(); // a second send while one runs does nothing
        QTRY_VERIFY(!panel.gonderiliyor());
        QCOMPARE(s.govdeler.size(), 1);
        // "tum" is a choice on screen, not a time: it is sent as no time, while "15:00" goes
        // through unchanged.
        QCOMPARE(s.govdeler.first(), hizliEkleGovdesi(baslik.trimmed(), gun, tur,
                                                      saat == QLatin1String("tum") ? QString() : saat));
        QCOMPARE(panel.mesaj(), QStringLiteral("✓ Eklendi: ") + baslik.trimmed());
        // The field is emptied after a success, ready for the next entry.
        QVERIFY(bul<QLineEdit>(&panel, QStringLiteral("mini-takvim-baslik"))->text().isEmpty());
        // The months reload; the box stays open with the same choices.
        QTRY_COMPARE(s.istekler.size(), 2);
        QVERIFY(panel.ekleKutusuAcik());
        QVERIFY(bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-tur-") + tur)
                    ->property("secili")
                    .toBool());
    }

    void hizliEkleHatasi() {
        Sahne s;
        s.olusturHatasi = true;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimPaneli panel(aylar, s.kaynak, true, {}, {});
        QTRY_COMPARE(s.istekler.size(), 1);
        panel.gunSec(QDate::currentDate());
        auto *alan = bul<QLineEdit>(&panel, QStringLiteral("mini-takvim-baslik"));
        alan->setText(QStringLiteral("Kira"));
        // Return in the title field has to send just as the save button does.
        QTest::keyClick(alan, Qt::Key_Return);
        // Even without a delay the failure arrives through the event loop, so the end of the send
        // is polled.
        QTRY_VERIFY(!panel.gonderiliyor());
        QCOMPARE(panel.mesaj(), QStringLiteral("Girilen bilgiler geçersiz."));
        QCOMPARE(bul<QLabel>(&panel, QStringLiteral("mini-takvim-mesaj"))->text(), panel.mesaj());
        // The typed title survives the failure, so it can be sent again without retyping.
        QCOMPARE(bul<QLineEdit>(&panel, QStringLiteral("mini-takvim-baslik"))->text(),
                 QStringLiteral("Kira"));
        // Gives an unwanted reload time to show itself before the count is checked.
        QTest::qWait(20);
        QCOMPARE(s.istekler.size(), 1); // nothing reloads after a failure
        // Another day clears the message; "×" closes the box and keeps the title.
        panel.gunSec(QDate::currentDate().addDays(1));
        QVERIFY(panel.mesaj().isEmpty());
        bul<QAbstractButton>(&panel, QStringLiteral("mini-takvim-ekle-kapat"))->click();
        QVERIFY(!panel.ekleKutusuAcik());
        QVERIFY(!bul<QFrame>(&panel, QStringLiteral("mini-takvim-ekle")));
    }

    // A send finishes on the server even when the popup closed meanwhile; nothing is touched then.
    void kapaninceGonderimSurer() {
        Sahne s;
        s.gecikme = 30ms;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        // Created on the heap so that the test can destroy it in the middle of a send.
        auto *panel = new MiniTakvimPaneli(aylar, s.kaynak, true, {}, {});
        QTRY_COMPARE(s.istekler.size(), 1);
        panel->gunSec(QDate::currentDate());
        bul<QLineEdit>(panel, QStringLiteral("mini-takvim-baslik"))->setText(QStringLiteral("Kira"));
        panel->ekle();
        // The answer is still 30 ms away here, so it comes back to a panel that no longer exists.
        delete panel;
        // Runs the event loop well past the delay, so the late answer is delivered within this
        // test.
        QTest::qWait(80);
        QCOMPARE(s.govdeler.size(), 1);
        // A finished send would normally reload the months; with the panel gone the count stays at
        // the first load.
        QCOMPARE(s.istekler.size(), 1);
    }

    void takvimiAcKapatir() {
        Sahne s;
        // Declared before the button, whose callback writes to it by reference.
        QString gidilen;
        MiniTakvimAylari aylar(s.kaynak, nullptr);
        MiniTakvimDugmesi dugme(aylar, s.kaynak, [&](const QString &r) { gidilen = r; });
        dugme.degistir();
        QVERIFY(dugme.panel());
        // Leads to the full calendar and must close the popup as well.
        bul<QAbstractButton>(dugme.panel(), QStringLiteral("mini-takvim-ac"))->click();
        QCOMPARE(gidilen, QStringLiteral("/takvim"));
        QVERIFY(!dugme.acilir());
        // Each opening starts afresh.
        dugme.degistir();
        // The second opening shows today with the box closed, so nothing of the earlier popup may
        // carry over.
        QCOMPARE(dugme.panel()->secili(), QDate::currentDate());
        QVERIFY(!dugme.panel()->ekleKutusuAcik());
    }
};

} // namespace tst_mini_takvim

#include "tests/destek/test_kaydi.h"
// The popup and its fields are real widgets, which need a GUI application.
QTEST_MAIN(tst_mini_takvim::TstMiniTakvim)
#include "tst_mini_takvim.moc"
