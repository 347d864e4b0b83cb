// The settings dialog's logic and window (the rights, the checks, nothing changed sends nothing,
// the quality tiles) and the upload queue's window (each state's row and buttons, the note, the
// empty queue, retry all).
#include "app/ekranlar/paketleme/ayar_denetleyici.h"
#include "app/ekranlar/paketleme/ayar_penceresi.h"
#include "app/ekranlar/paketleme/istasyon_ayari.h"
#include "app/ekranlar/paketleme/kuyruk_penceresi.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_pill.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/ayrilma_sorusu.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/tiklama.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <stdexcept>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_pk_pencereler {

namespace {

// The same string is the map key of the stored measurement and the entry in the camera list, so
// the two must match for the 720 limit to be found. The part in angle brackets is left out of the
// combo box's text, which pencereYetkisiz checks.
const QString kKamera = QStringLiteral("HD Kamera <usb-1>");

// Stands in for the server and the station file: both callbacks append to the lists here, so a
// test can count what left the controller. The callbacks hold a raw pointer to this object, so it
// has to be declared before the controller it makes and outlive it.
struct Ayarlar {
    QList<PaketlemeAyarDegisimi> gonderilen;
    QList<IstasyonAyari> kaydedilen;
    // Read on each send, so a test can fail the first save and let the second through with the
    // same controller.
    bool sunucuHatasi = false;

    std::unique_ptr<PaketlemeAyarDenetleyici> denetleyici(bool yazabilir, QStringList kameralar = {kKamera}) {
        IstasyonAyari s;
        // The camera starts as already measured at 1280x720. The quality stays at its default,
        // which the unchanged row of yetkiler shows to be p720.
        s.kameralar.insert(kKamera, {1280, 720, false});
        return std::make_unique<PaketlemeAyarDenetleyici>(
            kameralar, PaketlemeOzet{}, s, yazabilir,
            [this](PaketlemeAyarDegisimi d) -> QCoro::Task<PaketlemeAyarlari> {
                // The lambda only starts the coroutine. The pointer and the change go in as
                // parameters, which live in the coroutine's frame; a coroutine lambda would reach
                // its captures through the lambda object, which may be gone after a suspension.
                return kaydet(this, std::move(d));
            },
            [this](const IstasyonAyari &a) { kaydedilen << a; });
    }
    static QCoro::Task<PaketlemeAyarlari> kaydet(Ayarlar *a, PaketlemeAyarDegisimi d) {
        // Recorded before the failure is raised, so gonderilen counts attempts and not successes.
        a->gonderilen << d;
        // The exception is stored in the task and comes out where the controller awaits it, the
        // way a failed request would.
        if (a->sunucuHatasi)
            throw std::runtime_error("sunucu kapalı");
        PaketlemeAyarlari s;
        // The answer carries back only this one field; the others keep their defaults, so tests
        // read the sent change and not the answer to learn what was asked for.
        s.kameraKayit = d.kameraKayit.value_or(false);
        co_return s;
    }
};

// A half-way part for the row tests: 500000 of 2000000 bytes sent, and part number 2, so that the
// title shows its part suffix. The state alone decides whether there is an error text.
KuyrukOgesi oge(KuyrukDurumu d, qint64 firma = 1) {
    KuyrukOgesi o;
    o.id = QStringLiteral("pk_1_2_x");
    o.firmaId = firma;
    o.durum = d;
    o.siparisNo = QStringLiteral("S-9");
    o.alici = QStringLiteral("Ali Veli");
    o.sira = 2;
    o.boyut = 2000000;
    o.gonderilen = 500000;
    o.sureSn = 65;
    o.cozunurluk = QStringLiteral("1280x720");
    o.olusturma = QDateTime(QDate(2026, 12, 27), QTime(9, 30));
    // Only the two failed states carry an error. kuyrukSatiri relies on this when it expects the
    // error label for exactly these two.
    if (d == KuyrukDurumu::hata || d == KuyrukDurumu::kalici)
        o.sonHata = QStringLiteral("Bağlantı koptu");
    return o;
}

} // namespace

// Holds no state of its own: each slot builds its own objects, so rows and tests do not depend on
// their order.
class TstPkPencereler : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With the write right the changed company fields are sent, and only they; without it only
    // the sound reaches the station file and nothing is sent.
    void yetkiler_data() {
        QTest::addColumn<bool>("yazabilir");
        QTest::addColumn<bool>("degistir");
        QTest::addColumn<int>("istek");
        QTest::addColumn<bool>("sonucVar");
        QTest::newRow("yetkili, değişiklik") << true << true << 1 << true;
        QTest::newRow("yetkili, değişiklik yok") << true << false << 0 << false;
        // Every edit is still tried here without the right, so the row shows the controller
        // dropping them, not a test that never made them.
        QTest::newRow("yetkisiz") << false << true << 0 << false;
    }
    void yetkiler() {
        QFETCH(bool, yazabilir);
        QFETCH(bool, degistir);
        Ayarlar a;
        auto d = a.denetleyici(yazabilir);
        if (degistir) {
            // The edit starts from the controller's current values, so the fields left alone stay
            // equal to the starting ones. That is what lets the later check expect a single filled
            // field in the request.
            PaketlemeAyarlari f = d->firma();
            f.kameraKayit = true;
            d->firmaAyarla(f);
            IstasyonAyari s = d->istasyon();
            // Three station values change at once: the sound may be changed by anyone, while the
            // camera switch and the quality need the write right.
            s.ses = false;
            s.kameraKullan = false;
            s.kalite = VideoKalitesi::p480;
            d->istasyonAyarla(s);
        }
        DpxFormDurumu durum;
        const std::optional<PaketlemeAyarlari> sonuc = bekle(d->kaydet(durum));
        // Having nothing to send also counts as success; the empty result then tells the caller
        // that the company settings did not change.
        QVERIFY(d->basarili());
        QTEST(int(a.gonderilen.size()), "istek");
        QTEST(sonuc.has_value(), "sonucVar");
        if (!a.gonderilen.isEmpty()) {
            // Reached only by the first row. An empty optional means the field is not part of the
            // request, so the server keeps its value.
            const PaketlemeAyarDegisimi g = a.gonderilen[0];
            QCOMPARE(g.kameraKayit, std::optional(true));
            QVERIFY(!g.urunDogrulama && !g.kotaGb && !g.videoSaklamaGun && !g.otoIslemeAl &&
                    !g.tekrarMusteri);
        }
        // The station file is written once in every row, even with no change and no right.
        QCOMPARE(a.kaydedilen.size(), 1);
        // Sound and camera start as on and the quality as p720. In the row without the right, the
        // sound ends off, but the camera stays on and the quality stays p720.
        QCOMPARE(a.kaydedilen[0].ses, !degistir);
        QCOMPARE(a.kaydedilen[0].kameraKullan, !(degistir && yazabilir));
        QCOMPARE(a.kaydedilen[0].kalite, degistir && yazabilir ? VideoKalitesi::p480 : VideoKalitesi::p720);
    }

    void denetim_data() {
        QTest::addColumn<QString>("gun");
        QTest::addColumn<QString>("kota");
        QTest::addColumn<QString>("hata");
        // The rows stand one step outside each limit, 2 and 366 days, 0 and 501 GB, plus the empty
        // inputs.
        const QString g = QStringLiteral("Video saklama süresi 3 ile 365 gün arasında olmalı.");
        const QString k = QStringLiteral("Firma video kotası 1 ile 500 GB arasında olmalı.");
        QTest::newRow("gün boş") << ""
                                 << "50" << g;
        QTest::newRow("gün 2") << "2"
                               << "0" << g; // only the first failing check shows
        QTest::newRow("gün 366") << "366"
                                 << "50" << g;
        QTest::newRow("kota 0") << "30"
                                << "0" << k;
        QTest::newRow("kota 501") << "30"
                                  << "501" << k;
        // The days pass in spite of the spaces around them, so the message shown is the quota's.
        QTest::newRow("kota boş") << " 30 "
                                  << "" << k;
        QTest::newRow("geçerli") << " 45 "
                                 << "100"
                                 << "";
    }
    void denetim() {
        QFETCH(QString, gun);
        QFETCH(QString, kota);
        QFETCH(QString, hata);
        Ayarlar a;
        // The write right is needed here, because days and quota are company fields.
        auto d = a.denetleyici(true);
        // Days and quota go in as typed text, spaces included; the numbers come out in the sent
        // change, " 45 " as 45.
        d->gunAyarla(gun);
        d->kotaAyarla(kota);
        DpxFormDurumu durum;
        bekle(d->kaydet(durum));
        QCOMPARE(d->hata(), hata);
        QCOMPARE(d->basarili(), hata.isEmpty());
        // A failed check stops the save before both targets: no request goes out and the station
        // file is not written either.
        QCOMPARE(a.kaydedilen.size(), hata.isEmpty() ? 1 : 0);
        if (hata.isEmpty()) {
            QCOMPARE(a.gonderilen.size(), 1);
            QCOMPARE(a.gonderilen[0].videoSaklamaGun, std::optional<qint64>(45));
            QCOMPARE(a.gonderilen[0].kotaGb, std::optional<qint64>(100));
        } else {
            QVERIFY(a.gonderilen.isEmpty());
        }
    }

    // A failed company save keeps the station's changes unsaved too, and Kaydet may be pressed again.
    void kayitHatasi() {
        Ayarlar a;
        a.sunucuHatasi = true;
        auto d = a.denetleyici(true);
        PaketlemeAyarlari f = d->firma();
        f.urunDogrulama = true;
        d->firmaAyarla(f);
        DpxFormDurumu durum;
        // The server's exception must not leave kaydet; it turns into an empty result and the
        // error text.
        QCOMPARE(bekle(d->kaydet(durum)), std::nullopt);
        QVERIFY(!d->basarili());
        // The busy flag has to fall on the failing path too, or the window would stay as if a save
        // were running.
        QVERIFY(!d->mesgul());
        QVERIFY(!d->hata().isEmpty());
        // Shows the order of the two saves: the company's comes first, and the station's follows
        // only when it went through.
        QVERIFY(a.kaydedilen.isEmpty());
        a.sunucuHatasi = false;
        // The edit is still held by the controller after the failure, so the second press has
        // something to send and returns a value.
        QVERIFY(bekle(d->kaydet(durum)).has_value());
        QVERIFY(d->hata().isEmpty());
    }

    // A maxY of 0 means no measurement. Entry i of destek belongs to VideoKalitesi(i), so the
    // enum's values must stay 0 to 3 in the order of rising quality.
    void kaliteler_data() {
        QTest::addColumn<int>("kalite");
        QTest::addColumn<int>("maxY");
        QTest::addColumn<QList<bool>>("destek");
        QTest::addColumn<QString>("satir");
        QTest::addColumn<bool>("uyari");
        // Without a measurement nothing is ruled out: all four qualities are offered, and even
        // 1080 brings no warning.
        QTest::newRow("ölçüm yok") << int(VideoKalitesi::p1080) << 0 << QList<bool>{true, true, true, true}
                                   << "Kameranın desteklediği en yüksek çözünürlük ilk açılışta ölçülür."
                                   << false;
        // The choice is above the camera's limit: 1080 against 720 falls back to 720p, and the
        // line becomes a warning. The next row picks exactly 720, which still fits.
        QTest::newRow("720 kamerada 1080")
            << int(VideoKalitesi::p1080) << 720 << QList<bool>{true, true, false, false}
            << "Kameranız en fazla 720p destekliyor; 720p kullanılacak." << true;
        QTest::newRow("720 kamerada 720")
            << int(VideoKalitesi::p720) << 720 << QList<bool>{true, true, false, false}
            << "Kameranın en yüksek çözünürlüğü: 1280×720." << false;
    }
    void kaliteler() {
        QFETCH(int, kalite);
        QFETCH(int, maxY);
        QFETCH(QList<bool>, destek);
        // Turns the table's 0 into an empty optional, the form in which both functions take a
        // missing measurement.
        const std::optional<qint64> y = maxY > 0 ? std::optional<qint64>(maxY) : std::nullopt;
        for (int i = 0; i < 4; ++i)
            QCOMPARE(kaliteDestekli(VideoKalitesi(i), y), destek[i]);
        const std::optional<KameraBilgisi> olcum =
            maxY > 0 ? std::optional(KameraBilgisi{1280, maxY, false}) : std::nullopt;
        const auto [satir, uyari] = olcumSatiri(VideoKalitesi(kalite), olcum);
        QTEST(satir, "satir");
        QTEST(uyari, "uyari");
    }

    // The window without the right: every company and camera control is locked; the sound and
    // the rescan work.
    void pencereYetkisiz_data() {
        QTest::addColumn<bool>("yazabilir");
        QTest::newRow("yetkili") << true;
        QTest::newRow("yetkisiz") << false;
    }
    void pencereYetkisiz() {
        QFETCH(bool, yazabilir);
        Ayarlar a;
        auto d = a.denetleyici(yazabilir);
        int tarama = 0;
        // The rights in girdi are left alone in both rows, so what gets locked follows from the
        // controller's right.
        PaketlemeAyarGirdisi girdi;
        girdi.kameralar = {kKamera};
        girdi.yenidenTara = [&tarama] {
            ++tarama;
        };
        // The controller and the counter are declared before the window's body, so they are
        // destroyed after it and its references stay valid.
        PaketlemeAyarGovdesi g(*d, girdi);
        for (const char *ad :
             {"urunDogrulama", "kameraKayit", "otoIslemeAl", "tekrarMusteri", "kameraKullan"})
            QCOMPARE(g.findChild<DpxAnahtar *>(ad)->etkin(), yazabilir);
        QVERIFY(g.findChild<DpxAnahtar *>("ses")->etkin());
        QCOMPARE(g.findChild<QLineEdit *>("gun")->isEnabled(), yazabilir);
        QCOMPARE(g.findChild<QLineEdit *>("kota")->isEnabled(), yazabilir);
        QCOMPARE(g.findChild<QComboBox *>("kamera")->isEnabled(), yazabilir);
        QCOMPARE(g.findChild<QWidget *>("yenidenOlc")->isEnabled(), yazabilir);
        // Runs in both rows, so one click gives one rescan with the right and without it.
        g.findChild<DpxDugme *>("yenidenTara")->click();
        QCOMPARE(tarama, 1);
        // Entry 0 is the automatic choice. It names the camera it would take, without the
        // "<usb-1>" part of the description.
        QCOMPARE(g.findChild<QComboBox *>("kamera")->itemText(0), QStringLiteral("Otomatik (HD Kamera)"));
        // Comes from the 1280x720 measurement put in by denetleyici; with the quality at p720
        // there is no warning.
        QCOMPARE(g.findChild<QLabel *>("olcum")->text(),
                 QStringLiteral("Kameranın en yüksek çözünürlüğü: 1280×720."));
    }

    void kuyrukSatiri_data() {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("aktif");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<bool>("cikar");
        QTest::newRow("kayıtta") << int(KuyrukDurumu::kayitta) << false << "Kaydediliyor" << false << false;
        QTest::newRow("sırada") << int(KuyrukDurumu::bekliyor) << false << "Sırada" << false << true;
        // A part being uploaded can be neither retried nor removed.
        QTest::newRow("yükleniyor") << int(KuyrukDurumu::yukleniyor) << true << "Yükleniyor" << false
                                    << false;
        QTest::newRow("hata") << int(KuyrukDurumu::hata) << false << "Hata — yeniden denenecek" << true
                              << true;
        QTest::newRow("kalıcı") << int(KuyrukDurumu::kalici) << false << "Hata — elle deneyin" << true
                                << true;
        // The active flag wins over the state for the buttons, so both are gone, while the pill
        // still shows the stored state.
        QTest::newRow("kalıcı ama etkin")
            << int(KuyrukDurumu::kalici) << true << "Hata — elle deneyin" << false << false;
    }
    void kuyrukSatiri() {
        QFETCH(int, durum);
        QFETCH(bool, aktif);
        int tekrarlar = 0;
        // The two flags are whether the part is being worked on now and whether it belongs to
        // another company. The first callback is the retry, counted here.
        KuyrukSatiri s(
            oge(KuyrukDurumu(durum)), aktif, false, [&] { ++tekrarlar; }, [] {});
        QTEST(s.findChild<DpxPill *>("durum")->veri().metin, "metin");
        QCOMPARE(s.findChild<QLabel *>("baslik")->text(), QStringLiteral("#S-9 · Ali Veli · parça 2"));
        QFETCH(bool, tekrar);
        QFETCH(bool, cikar);
        // A button that does not apply is not built at all, rather than disabled, so its presence
        // is the thing to test.
        QCOMPARE(s.findChild<DpxDugme *>("tekrar") != nullptr, tekrar);
        QCOMPARE(s.findChild<DpxDugme *>("cikar") != nullptr, cikar);
        QCOMPARE(s.findChild<QLabel *>("sonHata") != nullptr,
                 KuyrukDurumu(durum) == KuyrukDurumu::hata || KuyrukDurumu(durum) == KuyrukDurumu::kalici);
        if (tekrar) {
            s.findChild<DpxDugme *>("tekrar")->click();
            QCOMPARE(tekrarlar, 1);
        }
    }

    void kuyrukAyrintisi() {
        KuyrukOgesi o = oge(KuyrukDurumu::hata, 7);
        o.yarim = true;
        o.sonrakiDeneme = o.olusturma.addSecs(60);
        // The flag says that the part is another company's; the function is told this and is not
        // given the current company to compare with.
        const QString a = kuyrukSatirAyrintisi(o, true);
        QVERIFY(a.contains(QStringLiteral("1280x720")));
        QVERIFY(a.contains(QStringLiteral("yarım kayıt")));
        QVERIFY(a.contains(QStringLiteral("başka firma — o firmanın oturumunda yüklenir")));
        QVERIFY(a.contains(QStringLiteral("sonraki deneme ")));
        KuyrukOgesi ilk = oge(KuyrukDurumu::bekliyor);
        // The first part gets no part number in the title, and an empty recipient leaves no stray
        // separator, so only "#S-9" remains.
        ilk.sira = 1;
        ilk.alici.clear();
        QCOMPARE(kuyrukSatirBasligi(ilk), QStringLiteral("#S-9"));
        // An override in the recipient's name cannot turn the line's "parça" around.
        KuyrukOgesi ters = oge(KuyrukDurumu::bekliyor);
        // The string begins with the right-to-left override U+202E. The expected title lacks that
        // character but keeps the dotless ı, so Turkish letters must survive the cleaning.
        ters.alici = QStringLiteral("\u202EAyd\u0131n");
        ters.sira = 2;
        QCOMPARE(kuyrukSatirBasligi(ters), QStringLiteral("#S-9 · Aydın · parça 2"));
        // With no order number, recipient or later part the title is empty, not a lone "#".
        ilk.siparisNo.clear();
        QCOMPARE(kuyrukSatirBasligi(ilk), QString());
        // Empty callbacks are accepted when the row is built; none is called here.
        KuyrukSatiri baska(o, false, true, {}, {});
        QVERIFY(baska.baskaFirma());
    }

    // Each row checks the end of the note, because the pause reason or the count follows the fixed
    // text. A count of 0 adds no sentence.
    void kuyrukNotlari_data() {
        QTest::addColumn<QString>("duraklatma");
        QTest::addColumn<qint64>("yuklenen");
        QTest::addColumn<QString>("son");
        QTest::newRow("sade") << "" << qint64(0) << "silinir.";
        QTest::newRow("oturum") << "oturum" << qint64(0) << "Oturum kapalı: yeniden giriş yapılınca sürer.";
        QTest::newRow("güncelleme") << "guncelleme" << qint64(0)
                                    << "Uygulama güncellenmeden yükleme yapılamıyor.";
        QTest::newRow("yüklenen") << "" << qint64(2) << "Bu açılışta yüklenen: 2.";
    }
    void kuyrukNotlari() {
        QFETCH(QString, duraklatma);
        QFETCH(qint64, yuklenen);
        QFETCH(QString, son);
        KuyrukGorunumu g;
        g.duraklatma = duraklatma;
        g.yuklenen = yuklenen;
        const QString n = kuyrukNotu(g);
        QVERIFY2(n.endsWith(son), qPrintable(n));
    }

    // The settings window never closes while its save runs: Esc then does nothing, and the saved
    // settings reach the caller once the server answered. A changed setting makes Esc ask first.
    void ayarPenceresiKaydederkenKalir() {
        // The folder, server, session, client and notifier are declared before the parent window,
        // so they outlive it and the coroutine that uses them through pointers.
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        PaketlemeIstemci istemci{*auth.client};
        IstasyonAyariNotifier istasyon(gecici.yol() + QStringLiteral("/istasyon.json"));
        // The 400 ms delay keeps the save running long enough to press Esc in the middle of it.
        // The 1 in the answer has to be read as true at the end.
        sunucu.yanitla("POST", QStringLiteral("/api/mobile/paketleme/ayarlar"),
                       Yanit::zarf(200, true, {}, Json{{"urun_dogrulama", 1}}).gecikmeli(400));
        QWidget ana;
        ana.resize(1000, 760);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        PaketlemeAyarGirdisi girdi;
        girdi.kameralar = {kKamera};
        // Here the write right reaches the window through girdi, as the window builds its own
        // controller.
        girdi.yetki.ayarYaz = true;
        // Two levels: the outer one is empty while the window is open, the inner one is empty if
        // it closed without saved settings.
        std::optional<std::optional<PaketlemeAyarlari>> sonuc;
        // A coroutine without captures: all it needs comes as parameters and is kept in its frame,
        // so it can go on after this statement. The result's address must stay valid until the
        // window closes.
        auto ac = [](QWidget *b, PaketlemeAyarGirdisi g, PaketlemeIstemci *i, IstasyonAyariNotifier *n,
                     std::optional<std::optional<PaketlemeAyarlari>> *s) -> QCoro::Task<> {
            const std::optional<PaketlemeAyarlari> a =
                co_await paketlemeAyarlariniAc(b, std::move(g), *i, *n);
            *s = a;
        };
        // The task is dropped on purpose: a QCoro task starts at the call and runs on without its
        // returned object.
        ac(&ana, girdi, &istemci, &istasyon, &sonuc);
        PaketlemeAyarGovdesi *govde = nullptr;
        // The assignment sits inside the macro because the expression is evaluated again on each
        // try, until the body exists and is shown.
        QTRY_VERIFY((govde = ana.findChild<PaketlemeAyarGovdesi *>()) && govde->isVisible());
        auto *dogrulama = govde->findChild<DpxAnahtar *>("urunDogrulama");
        // Without a change Esc would have nothing to ask about, and the save nothing to send.
        QTest::mouseClick(dogrulama, Qt::LeftButton, {}, dogrulama->rect().center());
        QTest::keyClick(govde, Qt::Key_Escape);
        QTRY_VERIFY(gorunenSoru(&ana));
        // Giving up on leaving keeps the window and the changed switch, which the save below
        // needs.
        QVERIFY(soruyaBas(&ana, "vazgec"));
        QTRY_VERIFY(!gorunenSoru(&ana));
        QWidget *kaydet = ana.findChild<QWidget *>(QStringLiteral("birincil"));
        QVERIFY(tiklandi(kaydet));
        // Waits until the request has reached the server; an earlier Esc could arrive before the
        // save began.
        QTRY_COMPARE(sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/paketleme/ayarlar")), 1);
        QTest::keyClick(govde, Qt::Key_Escape);
        // Well inside the 400 ms, yet long enough for a wrongly opened question or a closing
        // window to show.
        QTest::qWait(50);
        QVERIFY(!sonuc && !gorunenSoru(&ana) && govde->isVisible());
        QTRY_VERIFY(sonuc.has_value());
        QVERIFY(sonuc->has_value() && (*sonuc)->urunDogrulama);
    }

    // A refusal naming a figure's key stands under that field; what no field takes stays on the
    // window's line instead of the bare refusal, and the window stays with the input.
    void ayarPenceresiAlanReddi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        PaketlemeIstemci istemci{*auth.client};
        IstasyonAyariNotifier istasyon(gecici.yol() + QStringLiteral("/istasyon.json"));
        // The two errors come in both shapes, an array of texts and a bare text, and both must be
        // read.
        sunucu.yanitla("POST", QStringLiteral("/api/mobile/paketleme/ayarlar"),
                       Yanit::zarf(422, false, QStringLiteral("Sunucu alanları reddetti."),
                                   Json{{"errors",
                                         {{"kota_gb", Json::array({"Kota paketinizin sınırını aşıyor."})},
                                          {"kamera_kayit", "Kamera kaydı bu pakette yok."}}}}));
        QWidget ana;
        ana.resize(1000, 760);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        PaketlemeAyarGirdisi girdi;
        girdi.kameralar = {kKamera};
        girdi.yetki.ayarYaz = true;
        std::optional<std::optional<PaketlemeAyarlari>> sonuc;
        auto ac = [](QWidget *b, PaketlemeAyarGirdisi g, PaketlemeIstemci *i, IstasyonAyariNotifier *n,
                     std::optional<std::optional<PaketlemeAyarlari>> *s) -> QCoro::Task<> {
            const std::optional<PaketlemeAyarlari> a =
                co_await paketlemeAyarlariniAc(b, std::move(g), *i, *n);
            *s = a;
        };
        ac(&ana, girdi, &istemci, &istasyon, &sonuc);
        PaketlemeAyarGovdesi *govde = nullptr;
        QTRY_VERIFY((govde = ana.findChild<PaketlemeAyarGovdesi *>()) && govde->isVisible());
        auto *dogrulama = govde->findChild<DpxAnahtar *>("urunDogrulama");
        // One change is needed so that a request goes out at all; the refusal does not concern
        // this switch.
        QTest::mouseClick(dogrulama, Qt::LeftButton, {}, dogrulama->rect().center());
        QVERIFY(tiklandi(ana.findChild<QWidget *>(QStringLiteral("birincil"))));
        auto *kota = govde->findChild<QLabel *>(QStringLiteral("hata-kota"));
        auto *gun = govde->findChild<QLabel *>(QStringLiteral("hata-gun"));
        auto *genel = govde->findChild<QLabel *>(QStringLiteral("hata"));
        // Checked before use, so a renamed label fails the test instead of crashing it.
        QVERIFY(kota && gun && genel);
        QTRY_VERIFY(kota->isVisible());
        QCOMPARE(kota->text(), QStringLiteral("Kota paketinizin sınırını aşıyor."));
        QVERIFY(!gun->isVisible());
        // The camera switch has no error line of its own, so its text goes to the general line and
        // takes the place of the refusal's own message.
        QCOMPARE(genel->text(), QStringLiteral("Kamera kaydı bu pakette yok."));
        QTest::qWait(50);
        QVERIFY(!sonuc && govde->isVisible());
        // One request in all: the refused save is not repeated by itself.
        QCOMPARE(sunucu.istekSayisi("POST", QStringLiteral("/api/mobile/paketleme/ayarlar")), 1);
    }

    // The window over a real queue: empty, then one part that failed for good, retried.
    void kuyrukPenceresi() {
        GeciciVeriKlasoru gecici;
        BetikliSunucu sunucu;
        AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
        PaketlemeIstemci istemci{*auth.client};
        VideoYukleyici y(istemci, varsayilanVideoKlasoru());
        // The queue is loaded before the window is built, so the window begins with the loaded,
        // empty list.
        bekle(y.yukle());
        KuyrukPenceresi p(y);
        QVERIFY(p.findChild<DpxBos *>("bos"));
        QVERIFY(!p.findChild<DpxDugme *>("tumunuTekrar")->isEnabled());
        QCOMPARE(p.findChild<DpxDugme *>("klasor")->toolTip(), y.klasor());

        // This only gives a path; nothing writes a file there, and the later failure depends on
        // that.
        const QString yol = y.yeniDosyaYolu(1, 5, 1);
        const KuyrukOgesi o = bekle(y.kayitBasladi(QStringLiteral("Ayşe"), {}, yol, 1,
                                                   QStringLiteral("Kamera"), 5, 3, QStringLiteral("S1"), 1));
        bekle(y.kayitBitti(o.id, {}, 4, std::nullopt)); // no file: failed for good
        // Nothing was called on the window since the queue changed, so it must follow the queue by
        // itself.
        QVERIFY(!p.findChild<DpxBos *>("bos"));
        auto *satir = p.findChild<KuyrukSatiri *>(QStringLiteral("satir_") + o.id);
        QVERIFY(satir);
        QCOMPARE(satir->findChild<DpxPill *>("durum")->veri().metin, QStringLiteral("Hata — elle deneyin"));
        QCOMPARE(satir->findChild<QLabel *>("sonHata")->text(),
                 QStringLiteral("Kamera video dosyası üretmedi."));
        auto *tumu = p.findChild<DpxDugme *>("tumunuTekrar");
        QVERIFY(tumu->isEnabled());
        tumu->click();
        // Looks the row up again at each call, since a queue change may replace the row and leave
        // the earlier pointer dangling. A missing row gives an empty text, which lets the polling
        // go on.
        auto durum = [&p, &o] {
            auto *s = p.findChild<KuyrukSatiri *>(QStringLiteral("satir_") + o.id);
            return s ? s->findChild<DpxPill *>("durum")->veri().metin : QString();
        };
        // The retry does not have to be finished when click returns, so the state is polled.
        QTRY_COMPARE(durum(), QStringLiteral("Sırada"));
        QCOMPARE(y.ogeler().value(0).durum, KuyrukDurumu::bekliyor);
        // The part now waits and no longer counts as failed, so there is nothing left to retry.
        QVERIFY(!p.findChild<DpxDugme *>("tumunuTekrar")->isEnabled());
    }
};

} // namespace tst_pk_pencereler

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pk_pencereler::TstPkPencereler)
#include "tst_pk_pencereler.moc"
