#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/ortak/asistana_sor.h"
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"
#include "app/ekranlar/takvim/asistan/takvim_ai_paneli.h"
#include "app/ekranlar/takvim/takvim_donem.h"
#include "app/ekranlar/takvim/takvim_ekrani.h"
#include "app/ekranlar/takvim/takvim_yan_sutun.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/ekranlar/ortak/sayfa_yeri.h"
#include "app/kit/dpx_dugme.h"
#include "demo_sunucu/demo_saat.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <ctime>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_takvim_ekrani {

namespace {

// The calendar screen against the stand-in: the stand-in's day is the screen's today.
struct Ortam : DemoOturumu {
    using DemoOturumu::DemoOturumu;
    std::unique_ptr<TakvimEkrani> ekran;

    bool kur(qint64 kullanici = 1) {
        if (!DemoOturumu::kur(kullanici, sessizBildirimMerkezi))
            return false;
        return true;
    }
    void ac(const QString &eventType = {}, std::optional<QDate> tarih = std::nullopt) {
        ekran = std::make_unique<TakvimEkrani>(*oturum, eventType, tarih, nullptr,
                                               [] { return QDateTime(demo::demoBugun(), QTime(13, 0)); });
        ekran->resize(1400, 860);
        ekran->show();
    }
    int sayi(const QString &onEk) const {
        return int(std::count_if(istekler.cbegin(), istekler.cend(),
                                 [&](const QString &i) { return i.startsWith(onEk); }));
    }
    bool yuklendi() {
        return QTest::qWaitFor([&] { return !ekran->yukleniyor(); }, 10000);
    }
};

const QString kOlaylar = QStringLiteral("GET /api/mobile/calendar/events");
const QString kTatiller = QStringLiteral("GET /api/mobile/calendar/holidays");

} // namespace

class TstTakvimEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        qputenv("TZ", "Europe/Istanbul");
        tzset();
    }

    // (view, focus, weekends shown, first weekday) → the range's first day, the shown days and the
    // focus after one step forward.
    void donem_data() {
        QTest::addColumn<QString>("gorunum");
        QTest::addColumn<QDate>("odak");
        QTest::addColumn<bool>("haftasonu");
        QTest::addColumn<int>("ilk");
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<int>("gun");
        QTest::addColumn<QDate>("ileri");
        QTest::newRow("ay") << "ay" << QDate(2025, 3, 14) << true << 1 << QDate(2025, 2, 24) << 42
                            << QDate(2025, 4, 1);
        QTest::newRow("ay, pazar başlar")
            << "ay" << QDate(2025, 3, 14) << true << 0 << QDate(2025, 2, 23) << 42 << QDate(2025, 4, 1);
        QTest::newRow("ay, hafta sonu gizli")
            << "ay" << QDate(2025, 12, 14) << false << 1 << QDate(2025, 12, 1) << 30 << QDate(2026, 1, 1);
        QTest::newRow("hafta, hafta sonu gizli")
            << "hafta" << QDate(2025, 3, 14) << false << 1 << QDate(2025, 3, 10) << 5 << QDate(2025, 3, 21);
        QTest::newRow("gün, cumartesi açılır")
            << "gun" << QDate(2025, 3, 15) << false << 1 << QDate(2025, 3, 17) << 1 << QDate(2025, 3, 18);
        QTest::newRow("gün, cumadan ileri")
            << "gun" << QDate(2025, 3, 14) << false << 1 << QDate(2025, 3, 14) << 1 << QDate(2025, 3, 17);
        QTest::newRow("liste, yaz saati")
            << "liste" << QDate(2025, 3, 30) << true << 1 << QDate(2025, 3, 24) << 7 << QDate(2025, 4, 6);
    }
    void donem() {
        QFETCH(QString, gorunum);
        QFETCH(QDate, odak);
        QFETCH(bool, haftasonu);
        QFETCH(int, ilk);
        QFETCH(QDate, bas);
        QFETCH(int, gun);
        QFETCH(QDate, ileri);
        const TkDonem d = tkDonem(gorunum, odak, ilk, haftasonu);
        QCOMPARE(d.bas, bas);
        QCOMPARE(d.gunler.size(), gun);
        QCOMPARE(tkKaydir(gorunum, odak, 1, haftasonu), ileri);
        if (gorunum == u"gun")
            QCOMPARE(tkKaydir(gorunum, QDate(2025, 3, 17), -1, haftasonu), QDate(2025, 3, 14));
    }

    void basliklarVeDakika() {
        const auto hafta = [](const QDate &a) {
            return tkDonemBasligi(QStringLiteral("hafta"), a,
                                  tkDonem(QStringLiteral("hafta"), a, 1, true).gunler);
        };
        QCOMPARE(hafta(QDate(2025, 12, 31)), QStringLiteral("29 Aralık 2025 – 4 Ocak 2026"));
        QCOMPARE(hafta(QDate(2025, 4, 30)), QStringLiteral("28 Nisan – 4 Mayıs 2025"));
        QCOMPARE(hafta(QDate(2025, 3, 5)), QStringLiteral("3 – 9 Mart 2025"));
        QCOMPARE(tkDonemBasligi(QStringLiteral("gun"), QDate(2025, 3, 5), {QDate(2025, 3, 5)}),
                 QStringLiteral("5 Mart 2025, Çarşamba"));
        QCOMPARE(tkDonemBasligi(QStringLiteral("ay"), QDate(2025, 3, 5), {QDate(2025, 3, 5)}),
                 QStringLiteral("Mart 2025"));
        QCOMPARE(tkDonemBasligi(QStringLiteral("hafta"), QDate(2025, 3, 5), {}), QStringLiteral("—"));
        QCOMPARE(tkDakika(QStringLiteral("08:30")), 510);
        QCOMPARE(tkDakika(QStringLiteral("25:00")), 1440);
        QCOMPARE(tkDakika(QStringLiteral("00:00")), 0);
        QCOMPARE(tkDakika(QStringLiteral("ab:15")), 15);
    }

    // The categories → the types loaded: all (none sent), all but training, a set without types.
    void turSuzgeci() {
        QSet<QString> hepsi = tkIlkKategoriler({});
        QCOMPARE(tkTurSuzgeci(hepsi), (std::pair<bool, QString>{false, QString()}));
        hepsi.remove(QStringLiteral("egitim"));
        QCOMPARE(tkTurSuzgeci(hepsi).second,
                 QStringLiteral("birthday,meeting,milestone,other,payment,reminder,task"));
        QCOMPARE(tkTurSuzgeci({QStringLiteral("kampanya"), QStringLiteral("egitim")}),
                 (std::pair<bool, QString>{true, QString()}));
        QCOMPARE(tkIlkKategoriler(QStringLiteral("meeting")), QSet<QString>{QStringLiteral("toplanti")});
        QCOMPARE(tkIlkKategoriler(QStringLiteral("payment")), QSet<QString>{QStringLiteral("odeme")});
        QCOMPARE(tkIlkKategoriler(QStringLiteral("webinar")).size(), 7);
    }

    // The route's readings: a strict day opens its period marked; anything else opens today.
    void rota_data() {
        QTest::addColumn<QString>("rota");
        QTest::addColumn<bool>("isaretli");
        QTest::addColumn<QString>("kategoriler");
        QTest::newRow("tarihli") << "/takvim?tarih=2025-03-14" << true << "7";
        QTest::newRow("noktalı tarih") << "/takvim?tarih=14.03.2025" << false << "7";
        QTest::newRow("toplantı") << "/takvim/etkinlikler?event_type=meeting" << false << "toplanti";
    }
    void rota() {
        QFETCH(QString, rota);
        QFETCH(bool, isaretli);
        QFETCH(QString, kategoriler);
        Ortam o;
        QVERIFY(o.kur());
        // Through the calendar's own row of the route table, as the shell resolves it.
        EkranTablosu tablo;
        takvimKaydi().rotalar(tablo);
        const EkranKurucu kurucu = tablo.coz(RotaParcalari::ayristir(rota));
        QVERIFY(kurucu);
        std::unique_ptr<QWidget> w(kurucu.kur(*o.oturum, nullptr));
        auto *ekran = qobject_cast<TakvimEkrani *>(w.get());
        QVERIFY(ekran);
        if (isaretli) {
            QCOMPARE(ekran->odak(), QDate(2025, 3, 14));
            QCOMPARE(ekran->vurgu(), std::optional<QDate>(QDate(2025, 3, 14)));
            QCOMPARE(ekran->donemBasligi(), QStringLiteral("Mart 2025"));
        } else {
            QCOMPARE(ekran->odak(), QDate::currentDate());
            QVERIFY(!ekran->vurgu());
        }
        const QSet<QString> k = ekran->kategoriler();
        QCOMPARE(k.size() == 7 ? QStringLiteral("7") : QStringList(k.cbegin(), k.cend()).join(u','),
                 kategoriler);
    }

    // The loads: the month of today with its holidays; a selection without types sends no event
    // request but still the holidays; the types of the chosen categories.
    void yuklemeler() {
        Ortam o;
        QVERIFY(o.kur());
        o.ac();
        QVERIFY(o.yuklendi());
        QCOMPARE(o.sayi(kOlaylar), 1);
        QCOMPARE(o.sayi(kTatiller), 1);
        QVERIFY(!o.ekran->gunEtkinlikleri().isEmpty());
        QVERIFY(o.ekran->yuklemeAnahtari().turler.isEmpty());

        for (const TkKategori &k : tkKategoriler())
            if (k.anahtar != u"egitim" && k.anahtar != u"kampanya")
                o.ekran->kategoriDegistir(k.anahtar);
        QVERIFY(o.yuklendi());
        QVERIFY(o.ekran->yuklemeAnahtari().bos);
        // Reloaded: the holidays again, no event request.
        const int olay = o.sayi(kOlaylar), tatil = o.sayi(kTatiller);
        o.ekran->tazele();
        QVERIFY(QTest::qWaitFor([&] { return o.sayi(kTatiller) == tatil + 1; }, 5000));
        QVERIFY(o.yuklendi());
        QCOMPARE(o.sayi(kOlaylar), olay);
        int dolu = 0;
        for (const auto &gun : o.ekran->gunEtkinlikleri())
            dolu += int(gun.size());
        QCOMPARE(dolu, 0);

        o.ekran->kategoriDegistir(QStringLiteral("odeme"));
        QVERIFY(o.yuklendi());
        QCOMPARE(o.ekran->yuklemeAnahtari().turler, QStringLiteral("payment"));
        QCOMPARE(o.sayi(kOlaylar), olay + 1);
        for (const auto &gun : o.ekran->gunEtkinlikleri())
            for (const TkEtkinlik *e : gun)
                QCOMPARE(e->tur(), QStringLiteral("payment"));
    }

    // A step keeps the old period's items on screen until the new ones arrive; F5 reloads the
    // period, both side lists and the settings.
    void adimVeTazele() {
        demo::DemoSunucuAyarlari a = DemoOturumu::sessizAyarlar();
        Ortam o(std::move(a));
        QVERIFY(o.kur());
        o.ac();
        QVERIFY(o.yuklendi());
        const QString eski = o.ekran->donemBasligi();
        o.sunucu.anahtarlar().gecikme =
            demo::DemoAnahtari{.deger = 400, .yolOneki = QStringLiteral("/calendar/events")};
        QTest::keyClick(o.ekran.get(), Qt::Key_PageDown);
        QVERIFY(o.ekran->donemBasligi() != eski);
        QVERIFY(o.ekran->yukleniyor());
        QVERIFY(!o.ekran->gunEtkinlikleri().isEmpty()); // the old items, spread over the new days
        QVERIFY(o.yuklendi());
        QTest::keyClick(o.ekran.get(), Qt::Key_PageUp);
        QCOMPARE(o.ekran->donemBasligi(), eski);
        QVERIFY(o.yuklendi());

        const int olay = o.sayi(kOlaylar),
                  yakin = o.sayi(QStringLiteral("GET /api/mobile/calendar/upcoming")),
                  ozel = o.sayi(QStringLiteral("GET /api/mobile/calendar/special-days")),
                  ayar = o.sayi(QStringLiteral("GET /api/mobile/calendar/settings"));
        QTest::keyClick(o.ekran.get(), Qt::Key_F5);
        QVERIFY(QTest::qWaitFor([&] { return o.sayi(kOlaylar) == olay + 1; }, 5000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return o.sayi(QStringLiteral("GET /api/mobile/calendar/upcoming")) == yakin + 1 &&
                       o.sayi(QStringLiteral("GET /api/mobile/calendar/special-days")) == ozel + 1 &&
                       o.sayi(QStringLiteral("GET /api/mobile/calendar/settings")) == ayar + 1;
            },
            5000));
    }

    // A failing reload keeps the items under a red line; a failing first load shows the card;
    // a failing holiday request shows the events with the grey line.
    void hatalar() {
        Ortam o;
        QVERIFY(o.kur());
        o.ac();
        QVERIFY(o.yuklendi());
        o.sunucu.anahtarlar().hata =
            demo::DemoAnahtari{.deger = 422, .yolOneki = QStringLiteral("/calendar/events")};
        o.ekran->tazele();
        QVERIFY(QTest::qWaitFor([&] { return !o.ekran->uyariMetni().isEmpty(); }, 5000));
        QVERIFY(o.ekran->uyariMetni().startsWith(QStringLiteral("Takvim tazelenemedi: ")));
        QVERIFY(!o.ekran->gunEtkinlikleri().isEmpty());

        Ortam t;
        QVERIFY(t.kur());
        t.sunucu.anahtarlar().hata =
            demo::DemoAnahtari{.deger = 422, .yolOneki = QStringLiteral("/calendar/holidays")};
        t.ac();
        QVERIFY(t.yuklendi());
        QCOMPARE(t.ekran->tatilUyarisi(), QStringLiteral("Resmî tatiller ve özel günler yüklenemedi."));
        QVERIFY(!t.ekran->gunEtkinlikleri().isEmpty());
    }

    // The search waits 280 ms and matches in Turkish case.
    void arama() {
        Ortam o;
        QVERIFY(o.kur());
        o.ac();
        QVERIFY(o.yuklendi());
        auto *kutu = o.ekran->findChildren<QLineEdit *>().first();
        kutu->setText(QStringLiteral("SAYIM"));
        o.ekran->aramaDegisti(kutu->text());
        int dolu = 0;
        for (const auto &gun : o.ekran->gunEtkinlikleri())
            dolu += int(gun.size());
        QVERIFY(dolu > 0); // not yet
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(o.ekran->gunEtkinlikleri().cbegin(), o.ekran->gunEtkinlikleri().cend(),
                        [](const QList<const TkEtkinlik *> &g) {
                            return std::all_of(g.cbegin(), g.cend(), [](const TkEtkinlik *e) {
                                return e->baslik().contains(QStringLiteral("sayım"));
                            });
                        }),
            2000);
    }

    // On a busy day "+N daha" opens the day list; "Gün görünümünde aç" shows that day alone.
    // A user with the create right gets "Yeni Etkinlik" and views that start an event.
    void gunListesi() {
        demo::DemoSunucuAyarlari kalabalik = DemoOturumu::sessizAyarlar();
        kalabalik.takvimEtkinlikSayisi = 20000;
        Ortam o(std::move(kalabalik));
        QVERIFY(o.kur());
        QVERIFY(takvimYetkiProvider(*o.oturum).deger().create);
        o.ac();
        QVERIFY(o.yuklendi());
        bool yeniVar = false;
        for (DpxDugme *d : o.ekran->findChildren<DpxDugme *>())
            yeniVar = yeniVar || (d->etiket() == u"Yeni Etkinlik" && d->isVisibleTo(o.ekran.get()));
        QVERIFY(yeniVar);
        auto *ay = o.ekran->findChild<TakvimAyGorunumu *>();
        QVERIFY(ay && ay->girdi().olusturabilir);
        int gun = -1;
        for (int i = 0; i < ay->girdi().gunler.size() && gun < 0; ++i)
            if (!ay->dahaBaglantisi(i).isEmpty())
                gun = i;
        QVERIFY(gun >= 0);
        const QDate secilen = ay->girdi().gunler.at(gun);
        QTimer::singleShot(0, o.ekran.get(), [&] {
            for (DpxDugme *d : o.ekran->findChildren<DpxDugme *>())
                if (d->etiket() == u"Gün görünümünde aç")
                    d->click();
        });
        const QPointF n = ay->dahaBaglantisi(gun).center();
        QMouseEvent bas(QEvent::MouseButtonPress, n, ay->mapToGlobal(n), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
        QMouseEvent birak(QEvent::MouseButtonRelease, n, ay->mapToGlobal(n), Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(ay, &bas);
        QApplication::sendEvent(ay, &birak);
        QTRY_COMPARE_WITH_TIMEOUT(o.ekran->etkinGorunum(), QStringLiteral("gun"), 5000);
        QCOMPARE(o.ekran->odak(), secilen);
        QVERIFY(!o.ekran->vurgu());
    }

    // "Asistana Sor" only with an assistant in the session.
    // Scrolled to (or near) the end, the side column getting shorter (the assistant at its foot
    // losing a card) leaves what stands under a point of the view where it was; scrolling up
    // gives the room it kept back without a jump.
    void kisalanYanSutunKaydirmaz_data() {
        QTest::addColumn<int>("sondan");
        QTest::newRow("sonunda") << 0;
        QTest::newRow("sona yakın") << 60;
    }
    void kisalanYanSutunKaydirmaz() {
        QFETCH(int, sondan);
        Ortam o;
        QVERIFY(o.kur());
        o.ac();
        o.ekran->resize(1400, 640);
        QVERIFY(o.yuklendi());
        auto *sayfa = o.ekran->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(sayfa);
        QWidget *panel = o.ekran->findChild<TakvimYanSutun *>()->aiPaneli();
        // The column the tallest part of the page, as with a long list of suggestions.
        panel->setFixedHeight(900);
        QScrollBar *cubuk = sayfa->verticalScrollBar();
        QTRY_VERIFY(cubuk->maximum() > 600);
        // As the user scrolls.
        cubuk->triggerAction(QAbstractSlider::SliderToMaximum);
        cubuk->setSliderPosition(cubuk->maximum() - sondan);
        cubuk->triggerAction(QAbstractSlider::SliderMove);
        QCOMPARE(cubuk->value(), cubuk->maximum() - sondan);
        QApplication::processEvents();
        const QPoint nokta(o.ekran->width() / 3, o.ekran->height() / 2);
        QWidget *altinda = o.ekran->childAt(nokta);
        QVERIFY(altinda);
        const int y = altinda->mapToGlobal(QPoint()).y();
        panel->setFixedHeight(700);
        // The page takes two layout passes: the shorter page first, then the room the holder
        // adds at its foot. On a loaded machine each can come later than a fixed wait.
        auto *tutucu = cubuk->findChild<SayfaYeriTutucu *>();
        QTRY_VERIFY_WITH_TIMEOUT(tutucu->ayrilanBosluk() > 0, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(altinda->mapToGlobal(QPoint()).y() - y) <= 1, 2000);
        QTest::qWait(50);
        QVERIFY(std::abs(altinda->mapToGlobal(QPoint()).y() - y) <= 1);
        QCOMPARE(o.ekran->childAt(nokta), altinda);
        // Up by a view's height: the room below goes, the page moves only by the scroll.
        const int deger = cubuk->value();
        cubuk->triggerAction(QAbstractSlider::SliderPageStepSub);
        QApplication::processEvents();
        const int adim = deger - cubuk->value();
        QVERIFY(adim > 200);
        QTest::qWait(50);
        QCOMPARE(cubuk->value(), deger - adim);
        QVERIFY(std::abs(altinda->mapToGlobal(QPoint()).y() - (y + adim)) <= 1);
        QCOMPARE(cubuk->findChild<SayfaYeriTutucu *>()->ayrilanBosluk(), 0);
        // Held again at the end, the room goes when the user asks for another month.
        cubuk->triggerAction(QAbstractSlider::SliderToMaximum);
        panel->setFixedHeight(500);
        QTRY_VERIFY(cubuk->findChild<SayfaYeriTutucu *>()->ayrilanBosluk() > 0);
        o.ekran->kaydir(1);
        QTRY_COMPARE(cubuk->findChild<SayfaYeriTutucu *>()->ayrilanBosluk(), 0);
        QTest::qWait(50);
        QCOMPARE(cubuk->findChild<SayfaYeriTutucu *>()->ayrilanBosluk(), 0);
    }
    void asistan_data() {
        QTest::addColumn<bool>("var");
        QTest::newRow("yok") << false;
        QTest::newRow("kayıtlı") << true;
    }
    void asistan() {
        QFETCH(bool, var);
        Ortam o;
        QVERIFY(o.kur());
        if (var)
            asistanaSor(*o.oturum) = AsistanaSor([](const QString &) { return true; });
        o.ac();
        bool gorunur = false;
        for (DpxDugme *d : o.ekran->findChildren<DpxDugme *>())
            if (d->etiket() == u"Asistana Sor")
                gorunur = gorunur || (!d->isHidden() && d->isVisibleTo(o.ekran.get()));
        QCOMPARE(gorunur, var);
    }
};

} // namespace tst_takvim_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_takvim_ekrani::TstTakvimEkrani)
#include "tst_takvim_ekrani.moc"
