// The automatic label printing screen on the stand-in, with the print service run by hand over a
// recording printer system: the printer computer reads its pending list from the service (no list
// request of its own) and "Yenile" asks the service to poll; elsewhere the list comes from the
// shared read, "Hepsini yazdır" is disabled and a skip goes through the client; the history's
// rows by state and right; the error kinds as strips; the ages; the this-computer card's role
// through its questions, start with the system in a temporary folder, and copies unchanged.
#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/kargo/etiket/ke_serit.h"
#include "app/ekranlar/kargo/ke_metinler.h"
#include "app/ekranlar/kargo/oto_baski_baglantisi.h"
#include "app/ekranlar/kargo/oto_etiket_denetleyici.h"
#include "app/ekranlar/kargo/otomatik_etiket_ekrani.h"
#include "app/ekranlar/oto_baslat_durumu.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/toast_yuvasi.h"
#include "app/yazdirma/oto/etiket_bildirilecek_deposu.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/bildirim/bildirim_test_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/tiklama.h"
#include "tests/destek/yakalanan_hata.h"
#include "app/yazdirma/oto/baski_hata.h"
#include "tests/ekranlar/kargo/kayitli_baglanti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_otomatik_etiket_ekrani {

namespace {

using ms = std::chrono::milliseconds;

const QString kYazici = QStringLiteral("Etiket");

// Finishes without suspending. It stands in for the service's waits and for bringing the window
// forward, so a poll never sleeps here.
QCoro::Task<> hemen() {
    co_return;
}

// The stand-in's session, this computer's print service run by hand, and the screen in a window.
struct Ortam {
    // Shared, because the application's printer system and the fixture both hold it; the fixture
    // registers the printer through its own handle.
    std::shared_ptr<KayitliYaziciSistemi> yazicilar = std::make_shared<KayitliYaziciSistemi>();
    DemoOturumu o;
    std::unique_ptr<BildirimSesi> ses = std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>());
    PencereUcu pencereUcu;
    std::unique_ptr<BildirimMerkezi> merkez;
    std::unique_ptr<EtiketBildirilecekDeposu> depo;
    // The hand-run clock: planlar records each planned delay and bekleyen the callback that waits.
    // Like merkez and depo it is declared before servis, which works on references to them.
    ElZamani zaman;
    std::unique_ptr<OtomatikBaskiServisi> servis;
    QWidget pencere;
    OtomatikEtiketEkrani *ekran = nullptr;

    // The printer system and the printer check are global hooks, so both are replaced before a
    // session or service is set up. The check reports 203 dpi and no problem, which lets the
    // service go on without a real printer.
    Ortam() {
        yaziciSisteminiAyarla(yazicilar);
        yazicilar->yaziciEkle(kYazici);
        yazicilar->varsayilaniAyarla(kYazici);
        OtomatikBaskiServisi::yaziciDenetimi = [](QString) -> QCoro::Task<YaziciDenetimSonucu> {
            co_return YaziciDenetimSonucu{.dpi = 203, .sorun = QString()};
        };
        pencere.resize(1400, 860);
    }
    // Takes things down from the outside in: the dialogs are closed while their screen still
    // exists, the screen goes before the service it reads from, and the event loop gets a short
    // turn for work still queued. Only then are the global hooks cleared, so that nothing of this
    // test reaches the next one.
    ~Ortam() {
        for (auto *k : pencere.findChildren<DpxDiyalogKatmani *>())
            k->kapat({});
        // The window owns the screen as a child, but would delete it only after the service is
        // gone. ekran is null when ac() was not called, and deleting null does nothing.
        delete ekran;
        servis.reset();
        QTest::qWait(20);
        OtomatikBaskiServisi::yaziciDenetimi = {};
        yaziciSisteminiAyarla(nullptr);
    }
    Kapsayici &oturum() { return *o.oturum; }

    // This computer becomes the printer computer and its service polls once.
    bool yaziciBilgisayar() {
        BaskiIstemci &istemci = baskiIstemciProvider(oturum());
        // The device is made the printer computer before the service is built, so that its first
        // poll already finds the role in place.
        bekle(istemci.cihazAta(cihazAnahtariProvider(oturum()), makineAdi()));
        merkez = std::make_unique<BildirimMerkezi>(*ses);
        merkez->haberciAta(pencereUcu.uygulama.get());
        depo = std::make_unique<EtiketBildirilecekDeposu>(
            QDir(o.gecici.yol()).filePath(QStringLiteral("b.json")));
        OtoBaskiOrtami ortam{.istemci = istemci,
                             .merkez = *merkez,
                             .bildirilecek = *depo,
                             .yerelAyar = yerelBaskiAyariProvider(oturum()),
                             .cihaz = cihazAnahtariProvider(oturum()),
                             .firmaId = 1,
                             .yetki = baskiYetkiProvider(oturum()),
                             .pencere = {},
                             .pencereyiOneGetir = [] { return hemen(); },
                             .rotaGit = {},
                             .saat = {},
                             .bekle =
                                 [](ms) {
                                     // The requested time is ignored, so pauses inside a round
                                     // pass at once.
                                     return hemen();
                                 }};
        servis = std::make_unique<OtomatikBaskiServisi>(std::move(ortam),
                                                        std::make_unique<ElZamanlayicisi>(zaman));
        // Starting only plans the first poll on the hand-run clock; tur() at the end is what runs
        // it.
        servis->baslat();
        // The link holds a plain pointer to the service, and the screen finds it through the
        // session, so it has to be put there before ac().
        oturum().koy<OtoBaskiBaglantisi>(std::make_unique<OtoBaskiBaglantisi>(servis.get()));
        return tur();
    }
    // Runs the waiting poll and lets the event loop turn until the round is over. The sign is a
    // new entry in planlar, the next poll, together with no round in progress. It returns false
    // when nothing was waiting or the round takes longer than 15 seconds.
    bool tur() {
        const qsizetype once = zaman.planlar.size();
        if (!zaman.calistir())
            return false;
        return QTest::qWaitFor(
            [&] { return zaman.planlar.size() > once && !OtomatikBaskiServisi::turSuruyor(); }, 15000);
    }
    // The test has to put its OtoBaskiBaglantisi into the session first: one with the service for
    // the printer computer, one with null for other computers.
    void ac() {
        ekran = new OtomatikEtiketEkrani(oturum(), &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        ekran->show();
    }
    // The screen reads its parts separately, so it counts as ready only when the settings, the
    // history and the pending list are all there and nothing is still loading.
    bool okundu() {
        return QTest::qWaitFor(
            [&] {
                const OtoEtiketDenetleyici *d = ekran->denetleyici();
                return d->ayarlar().deger && d->gecmis().deger && d->bekleyenler().listeVar &&
                       !d->yukleniyor();
            },
            8000);
    }
    int listeIstegi() const {
        return int(o.istekler.count(QStringLiteral("GET /api/mobile/etiket-baski/bekleyenler")));
    }
    // The current one: a part drawn again hides its old widgets until they are deleted (new ones
    // show at the next turn of the event loop).
    template <class T> T *gorunen(const char *ad) const {
        for (T *w : ekran->findChildren<T *>(QLatin1String(ad))) {
            bool gizli = false;
            // isHidden() alone is not enough, because a new child that has not been shown yet
            // reports hidden too. Only a widget or ancestor that was hidden explicitly rules the
            // candidate out. Null means that no current widget has the name, which the tests use
            // to check that a part is absent.
            for (QWidget *u = w; u && u != ekran; u = u->parentWidget())
                gizli = gizli || (u->isHidden() && u->testAttribute(Qt::WA_WState_ExplicitShowHide));
            if (!gizli)
                return w;
        }
        return nullptr;
    }
    DpxDugme *dugme(const char *ad) const { return gorunen<DpxDugme>(ad); }
    KeSerit *serit(const char *ad) const { return gorunen<KeSerit>(ad); }
    // The toasts belong to one shared instance and not to this fixture, so the last one is
    // compared with an exact text.
    QString sonToast() const {
        const auto &l = ToastYuvasi::ornek().liste();
        return l.isEmpty() ? QString() : l.last().mesaj;
    }
};

} // namespace

class TstOtomatikEtiketEkrani : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void yaziciBilgisayardaServistenOkur() {
        Ortam t;
        QVERIFY(t.o.kur());
        QVERIFY(t.yaziciBilgisayar());
        QVERIFY(t.servis->durum().sonYoklama);
        // Taken after the service's poll and before the screen opens, so any later difference
        // would come from the screen.
        const int once = t.listeIstegi();
        t.ac();
        QVERIFY(t.okundu());
        QVERIFY(t.ekran->denetleyici()->bekleyenler().servisten);
        QCOMPARE(t.listeIstegi(), once); // the service's list: no read of the screen's own
        // The backlog waits: its strip, and "Hepsini yazdır" open on the printer computer.
        QVERIFY(t.serit("birikmisSeridi"));
        QCOMPARE(t.serit("birikmisSeridi")->baslik(),
                 QStringLiteral("2 eski siparişin etiketi onayınızı bekliyor"));
        QVERIFY(t.dugme("hepsiniYazdirDugmesi"));
        QVERIFY(t.dugme("hepsiniYazdirDugmesi")->isEnabled());
        // The pending card's "Yenile" asks the service to poll at once.
        t.zaman.bekleyen = nullptr;
        // bekleyen was emptied just before, so a callback found there afterwards can only have
        // been planned by this refresh. The delay of 0 shows that it does not wait for the usual
        // interval, and the request count stays the same because the planned poll is not run here.
        t.ekran->denetleyici()->bekleyenleriYenile();
        QVERIFY(t.zaman.bekleyen);
        QCOMPARE(t.zaman.planlar.last(), ms(0));
        QCOMPARE(t.listeIstegi(), once);
    }

    void baskaBilgisayardaOkumadan() {
        Ortam t;
        QVERIFY(t.o.kur());
        // A link without a service is what makes this an ordinary computer for the screen.
        t.oturum().koy<OtoBaskiBaglantisi>(std::make_unique<OtoBaskiBaglantisi>(nullptr));
        t.ac();
        QVERIFY(t.okundu());
        QCOMPARE(t.listeIstegi(), 1);
        QVERIFY(!t.ekran->denetleyici()->bekleyenler().servisten);
        // The button stays visible but disabled, with the reason as its tooltip, and the strip
        // that asks for approval is missing altogether.
        DpxDugme *yazdir = t.dugme("hepsiniYazdirDugmesi");
        QVERIFY(yazdir);
        QVERIFY(!yazdir->isEnabled());
        QCOMPARE(yazdir->toolTip(), QStringLiteral("Birikmiş etiketler yalnız yazıcı bilgisayardan basılır"));
        QVERIFY(!t.serit("birikmisSeridi"));
        // A skip from here goes through the client; the list and the history are read again.
        QVERIFY(tiklandi(t.dugme("atlaDugmesi")));
        QVERIFY(QTest::qWaitFor([&] { return kutuDugmesi(&t.pencere, QStringLiteral("Atla")); }, 2000));
        // Pressing twice quickly runs one skip.
        QVERIFY(tiklandi(kutuDugmesi(&t.pencere, QStringLiteral("Atla"))));
        // Calls the skip directly while the confirmed one is still running. The single POST
        // counted below shows that the second call was dropped.
        t.ekran->birikmisAtla(t.ekran->denetleyici()->bekleyenler().birikmis);
        QVERIFY(QTest::qWaitFor([&] { return t.sonToast() == QStringLiteral("2 sipariş atlandı"); }, 5000));
        // The second list request is the reading again after the skip; the first came from opening
        // the screen.
        QVERIFY(QTest::qWaitFor([&] { return t.listeIstegi() == 2; }, 5000));
        QCOMPARE(int(t.o.istekler.count(QStringLiteral("POST /api/mobile/etiket-baski/atla"))), 1);
        QVERIFY(t.okundu());
        QVERIFY(t.ekran->denetleyici()->bekleyenler().birikmis.isEmpty());
    }

    // The right is checked on both sides: the screen disables its buttons, and the request itself
    // is refused with 403 when it is sent past them.
    void yalnizGorenAtlayamaz() {
        Ortam t;
        QVERIFY(t.o.kur(11)); // "orders.view" alone
        t.oturum().koy<OtoBaskiBaglantisi>(std::make_unique<OtoBaskiBaglantisi>(nullptr));
        t.ac();
        QVERIFY(t.okundu());
        QVERIFY(!t.dugme("atlaDugmesi")->isEnabled());
        QVERIFY(!t.dugme("rolDugmesi")->isEnabled());
        // The stand-in refuses the skip without the right as well.
        BaskiIstemci &istemci = baskiIstemciProvider(t.oturum());
        // bekle() runs the coroutine to its end, and the failure comes back as a value to inspect
        // instead of escaping from the test.
        const std::optional<BaskiHata> hata =
            istisna<BaskiHata>(bekle(hatasi(istemci.atla(t.ekran->denetleyici()->bekleyenler().birikmis))));
        QVERIFY(hata);
        QCOMPARE(hata->kod(), std::optional<int>(403));
    }

    // The lease matters only for "rezerve": while active the label is being printed, without it
    // the job was left half done. Printing again is offered for "hata" and "atlandi" only. An
    // unknown state is shown as it came, and an empty one as a dash.
    void gecmisSatirlari_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("kira");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<bool>("tekrar");
        QTest::newRow("basıldı") << "basildi" << false << "Basıldı" << false;
        QTest::newRow("basılıyor") << "rezerve" << true << "Basılıyor" << false;
        QTest::newRow("yarım kaldı") << "rezerve" << false << "Yarım kaldı" << false;
        QTest::newRow("hata") << "hata" << false << "Hata" << true;
        QTest::newRow("atlandı") << "atlandi" << false << "Atlandı" << true;
        QTest::newRow("başka") << "bekliyor" << false << "bekliyor" << false;
        QTest::newRow("boş") << "" << false << "—" << false;
    }

    void gecmisSatirlari() {
        QFETCH(QString, durum);
        QFETCH(bool, kira);
        QFETCH(QString, etiket);
        QFETCH(bool, tekrar);
        QCOMPARE(keDurumPili(durum, kira).metin, etiket);
        Ortam t;
        QVERIFY(t.o.kur(11));
        // A session that may only view gets no offer to print again in any row, whatever the
        // state; the "tekrar" column holds for the session with full rights below.
        OtoEtiketDenetleyici yalnizGoren(t.oturum());
        BaskiGecmisSatiri s;
        s.durum = durum;
        s.kiraAktif = kira;
        QVERIFY(!yalnizGoren.tekrarGosterilir(s));
        DemoOturumu tam;
        QVERIFY(tam.kur());
        OtoEtiketDenetleyici duzenleyen(*tam.oturum);
        QCOMPARE(duzenleyen.tekrarGosterilir(s), tekrar);
    }

    // Only a printer error can be answered from the strip, so the last column stands for two
    // things: the button, and the body's sentence about trying a single order each minute.
    void hataSeritleri_data() {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("dugme");
        QTest::newRow("yazıcı") << int(BaskiHataTuru::yazici)
                                << "Otomatik yazdırma yazıcı hatası nedeniyle bekliyor" << true;
        QTest::newRow("ağ") << int(BaskiHataTuru::ag) << "Otomatik yazdırma şu an çalışamıyor" << false;
        QTest::newRow("yetki") << int(BaskiHataTuru::yetki) << "Otomatik yazdırma şu an çalışamıyor" << false;
    }

    void hataSeritleri() {
        QFETCH(int, tur);
        QFETCH(QString, baslik);
        QFETCH(bool, dugme);
        Ortam t;
        QVERIFY(t.o.kur());
        // The session takes ownership a few lines below, while the plain pointer stays for reading
        // the recorded calls. It is valid as long as the session keeps the link.
        auto *k = new KayitliBaglanti;
        k->d = birikmisDurumu(0, 0);
        k->d.hataTuru = BaskiHataTuru(tur);
        k->d.sonHata = QStringLiteral("Etiket basılamadı: Yazıcı duraklatıldı (Etiket).");
        t.oturum().koy<OtoBaskiBaglantisi>(std::unique_ptr<OtoBaskiBaglantisi>(k));
        t.ac();
        QVERIFY(t.okundu());
        KeSerit *s = t.serit("hataSeridi");
        QVERIFY(s);
        QCOMPARE(s->baslik(), baslik);
        QCOMPARE(s->govde().contains(QStringLiteral("dakikada bir tek sipariş")), dugme);
        QCOMPARE(s->dugme() != nullptr, dugme);
        if (dugme) {
            // The click has to reach the link exactly once and cause no other call, since the
            // whole list is compared.
            QVERIFY(tiklandi(s->dugme()));
            QCOMPARE(k->cagrilar, QStringList{"yaziciyiYenidenDene"});
        }
    }

    // Ages are rounded down: 330 seconds are 5 minutes and 61 minutes are 1 hour. Below ten
    // seconds, or for a time in the future, the text is "just now". Past a day the full date and
    // time appear: 25 hours before noon is 11:00 on the previous day.
    void yaslar_data() {
        QTest::addColumn<int>("saniye");
        QTest::addColumn<QString>("metin");
        QTest::newRow("9 sn") << 9 << "az önce";
        QTest::newRow("gelecek") << -30 << "az önce";
        QTest::newRow("59 sn") << 59 << "59 sn önce";
        QTest::newRow("61 dk") << 61 * 60 << "1 sa önce";
        QTest::newRow("5 dk") << 5 * 60 + 30 << "5 dk önce";
        QTest::newRow("25 sa") << 25 * 3600 << "09.05.2026 11:00";
    }

    void yaslar() {
        QFETCH(int, saniye);
        QFETCH(QString, metin);
        // The present is passed in as a fixed time, so the expected texts do not depend on the
        // computer's clock.
        const QDateTime simdi(QDate(2026, 5, 10), QTime(12, 0));
        QCOMPARE(keGorece(simdi.addSecs(-saniye), simdi), metin);
        QCOMPARE(keGorece(std::nullopt, simdi), QStringLiteral("—"));
        // The count names the shown part only when it is smaller than the total: 50 of 120 gets
        // the note, 3 of 3 is a plain number.
        QCOMPARE(keSayiMetni(120, 50), QStringLiteral("120 (ilk 50 gösteriliyor)"));
        QCOMPARE(keSayiMetni(3, 3), QStringLiteral("3"));
    }

    // The role: made the printer computer and released again, each through its question.
    void rolAtanirVeBirakilir() {
        Ortam t;
        QVERIFY(t.o.kur());
        t.oturum().koy<OtoBaskiBaglantisi>(std::make_unique<OtoBaskiBaglantisi>(nullptr));
        t.ac();
        QVERIFY(t.okundu());
        // Starts with no printer computer at all, so the button offers to take the role rather
        // than to give it up.
        QVERIFY(!t.ekran->denetleyici()->ayarlar().deger->yaziciCihaz);
        QCOMPARE(t.dugme("rolDugmesi")->etiket(), QStringLiteral("Bu bilgisayarı yazıcı yap"));
        QVERIFY(tiklandi(t.dugme("rolDugmesi")));
        QVERIFY(QTest::qWaitFor(
            [&] { return kutuDugmesi(&t.pencere, QStringLiteral("Evet, bu bilgisayar bassın")); }, 2000));
        QVERIFY(tiklandi(kutuDugmesi(&t.pencere, QStringLiteral("Evet, bu bilgisayar bassın"))));
        // Waits for the settings to be read again and not just for the click: the role has to be
        // this device's and no reading may still be running.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto &a = t.ekran->denetleyici()->ayarlar();
                return a.deger && a.deger->buCihaz && !a.yukleniyor;
            },
            5000));
        // A wait of its own, because the button is drawn again after the settings change; dugme()
        // looks up the current one on each try.
        QVERIFY(QTest::qWaitFor(
            [&] { return t.dugme("rolDugmesi")->etiket() == QStringLiteral("Tanımı kaldır"); }, 2000));
        QCOMPARE(t.sonToast(), QStringLiteral("Bu bilgisayar yazıcı olarak tanımlandı"));
        QVERIFY(tiklandi(t.dugme("rolDugmesi")));
        QVERIFY(
            QTest::qWaitFor([&] { return kutuDugmesi(&t.pencere, QStringLiteral("Evet, kaldır")); }, 2000));
        QVERIFY(tiklandi(kutuDugmesi(&t.pencere, QStringLiteral("Evet, kaldır"))));
        // Releasing leaves no printer computer, so the device field itself has to be empty and not
        // merely a different one.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto &a = t.ekran->denetleyici()->ayarlar();
                return a.deger && !a.deger->yaziciCihaz && !a.yukleniyor;
            },
            5000));
        QCOMPARE(t.sonToast(), QStringLiteral("Yazıcı bilgisayar tanımı kaldırıldı"));
    }

    void otoBaslatVeKopya() {
        Ortam t;
        QVERIFY(t.o.kur());
        QTemporaryDir dizin;
        OtoBaslatDurumu &oto = otoBaslatDurumu(t.oturum());
        // Points the start entry at the temporary folder before the screen opens, so the test
        // neither reads nor changes the user's own start-up files.
        oto.otoAyarla(
            OtoBaslat(dizin.filePath(QStringLiteral("autostart")), QStringLiteral("/opt/tarvix/zelpa")));
        t.oturum().koy<OtoBaskiBaglantisi>(std::make_unique<OtoBaskiBaglantisi>(nullptr));
        t.ac();
        QVERIFY(t.okundu());
        QList<bool> bildirilen;
        connect(&oto, &OtoBaslatDurumu::degisti, &t.pencere, [&](bool a) { bildirilen << a; });
        auto *anahtar = t.gorunen<DpxAnahtar>("otoBaslatAnahtari");
        QVERIFY(anahtar && !anahtar->deger());
        QVERIFY(tiklandi(anahtar));
        // The state is checked on disk too, so the switch cannot pass by changing only its own
        // look.
        QVERIFY(QFile::exists(oto.oto().dosyaYolu()));
        QCOMPARE(bildirilen, QList<bool>{true}); // the tray follows the same state
        QVERIFY(t.gorunen<DpxAnahtar>("otoBaslatAnahtari")->deger());
        // Refused (the folder cannot be written): the switch shows the real state.
        QVERIFY(QFile::remove(oto.oto().dosyaYolu()));
        // rmdir() removes empty folders only, so the entry had to be deleted first. A plain file
        // then takes the folder's name, which keeps the folder from being created again and makes
        // the next write fail.
        QVERIFY(QDir(dizin.path()).rmdir(QStringLiteral("autostart")));
        QFile engel(dizin.filePath(QStringLiteral("autostart")));
        QVERIFY(engel.open(QIODevice::WriteOnly));
        engel.close();
        t.ekran->otoBaslatDegistir(true);
        QVERIFY(QTest::qWaitFor([&] { return kutuDugmesi(&t.pencere, QStringLiteral("Tamam")); }, 2000));
        // The failed attempt still sends a signal, with false, so whoever follows the state
        // returns to the real one together with the switch.
        QCOMPARE(bildirilen, (QList<bool>{true, false}));
        QVERIFY(!t.gorunen<DpxAnahtar>("otoBaslatAnahtari")->deger());
        QVERIFY(tiklandi(kutuDugmesi(&t.pencere, QStringLiteral("Tamam"))));

        // An unchanged copy count sends nothing: no write of the local setting.
        YerelBaskiAyariNotifier &yerel = yerelBaskiAyariProvider(t.oturum());
        int degisen = 0;
        connect(&yerel, &YerelBaskiAyariNotifier::degisti, &t.pencere, [&] { ++degisen; });
        t.ekran->kopyaSec(yerel.deger().kopya());
        // Lets the event loop turn once more, so that a write started late would still be counted.
        QTest::qWait(20);
        QCOMPARE(degisen, 0);
        QVERIFY(!t.ekran->denetleyici()->mesgulVar());
        // A count that differs from the stored one is written once: the wait ends when the value
        // has arrived and the busy state is over, and exactly one signal is expected.
        t.ekran->kopyaSec(2);
        QVERIFY(QTest::qWaitFor(
            [&] { return yerel.deger().kopya() == 2 && !t.ekran->denetleyici()->mesgulVar(); }, 3000));
        QCOMPARE(degisen, 1);
    }
};

} // namespace tst_otomatik_etiket_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_otomatik_etiket_ekrani::TstOtomatikEtiketEkrani)
#include "tst_otomatik_etiket_ekrani.moc"
