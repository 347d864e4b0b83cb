// The day-end window offscreen against the stand-in, printing to the recording printer system:
// what it shows to whom, the days, and a close whose replies are lost, found again when the window
// opens anew and printed without anyone asking.
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_gorunumu.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/ks_durum_karti.h"
#include "app/kit/dpx_dugme.h"
#include "platform/kayitli_yazici_sistemi.h"
#include "tests/ekranlar/kasa/gun_sonu_ortami.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_gun_sonu_penceresi {

namespace {

// The day-end view in a host widget. kutu stays for the whole test while gorunum is made by ac and
// deleted by kapat, so a test can close and reopen the window over the same server and local
// store. gorunum is null outside that span, so bul, gorunur and sayfada need an open window.
struct Pencere {
    QWidget kutu;
    KasaGunSonuGorunumu *gorunum = nullptr;

    void ac(GunSonuOrtami &o) {
        // Made once only: ac runs again after kapat on the same kutu, and a QWidget takes one
        // layout.
        if (!kutu.layout())
            new QVBoxLayout(&kutu);
        kutu.resize(820, 640);
        gorunum = new KasaGunSonuGorunumu(o.k(), 1, QStringLiteral("Merkez Kasa"), &kutu);
        // The confirmation is answered with yes in code, so a click on the close button goes on
        // without a dialog. Each ac makes a new controller, so the answer has to be set again each
        // time.
        gorunum->denetleyici()->sorular().onay = [](const KasaKapanisOnayi &) {
            return hazirCevap(true);
        };
        gorunum->denetleyici()->akis()->beklemeAyarla(&hemen);
        kutu.layout()->addWidget(gorunum);
        kutu.show();
    }
    void kapat() {
        // A direct delete also takes the view out of kutu and its layout, and the old controller
        // is gone before a following ac builds the next one.
        delete gorunum;
        gorunum = nullptr;
    }
    template <class T = QWidget> T *bul(const char *ad) const {
        return gorunum->findChild<T *>(QString::fromLatin1(ad));
    }
    // isVisibleTo leaves the state of the outer window out and still counts a hidden parent inside
    // the view. A name that is not found gives false too, so a negated check also passes when the
    // widget does not exist.
    bool gorunur(const char *ad) const {
        QWidget *w = bul(ad);
        return w && w->isVisibleTo(gorunum);
    }
    // Waits until the view has settled: the page mode alone is not enough, as figures may still be
    // loading or the flow may still be asking about a pending close. Gives false after 5 seconds,
    // so callers put it in QVERIFY.
    bool sayfada() const {
        return QTest::qWaitFor(
            [this] {
                const KasaGunSonuDenetleyici *d = gorunum->denetleyici();
                return gorunum->kip() == KasaGunSonuGorunumu::Kip::sayfa && !d->yukleniyor() &&
                       !d->akis()->sorguluyor();
            },
            5000);
    }
};

} // namespace

class TstKasaGunSonuPenceresi : public QObject {
    Q_OBJECT

    std::shared_ptr<KayitliYaziciSistemi> sistem_;

    // Raw and page jobs are added up, so the checks hold whichever way the report is printed.
    qsizetype isSayisi() const { return sistem_->hamIsler().size() + sistem_->sayfaIsleri().size(); }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so the job count starts at 0
    // every time.
    void init() {
        sistem_ = std::make_shared<KayitliYaziciSistemi>();
        sistem_->yaziciEkle(QStringLiteral("Fis"));
        sistem_->varsayilaniAyarla(QStringLiteral("Fis"));
        yaziciSisteminiAyarla(sistem_);
    }
    // Runs after a failed row as well, so no recorder is carried into the next one.
    void cleanup() { yaziciSisteminiAyarla(nullptr); }

    // Who sees what: nothing without any till right that reads figures, the own share without
    // the day-close right, and the close card only where a period can be closed.
    void yetkiler_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<bool>("sayfa");
        QTest::addColumn<bool>("kendi");
        QTest::addColumn<bool>("kapatKarti");
        QTest::newRow("sahip") << qint64(1) << true << false << true;
        QTest::newRow("yalnız kasiyer") << qint64(2) << true << true << false;
        // For this row only the page column is read: yetkiler returns once the refusal card is
        // found.
        QTest::newRow("izleyici") << qint64(3) << false << false << false;
    }
    void yetkiler() {
        QFETCH(qint64, kullanici);
        QFETCH(bool, sayfa);
        QFETCH(bool, kendi);
        QFETCH(bool, kapatKarti);
        GunSonuOrtami o;
        QVERIFY(o.kur(kullanici));
        if (kullanici == 1)
            QVERIFY(o.satisYap());
        Pencere p;
        p.ac(o);
        if (!sayfa) {
            QVERIFY(QTest::qWaitFor([&] { return p.gorunum->kip() == KasaGunSonuGorunumu::Kip::yetkiYok; },
                                    3000));
            auto *kart = p.gorunum->findChild<DpxDurumKarti *>();
            QVERIFY(kart);
            QCOMPARE(kart->baslik(), QStringLiteral("Yetkiniz yok"));
            return;
        }
        QVERIFY(p.sayfada());
        QCOMPARE(p.gorunur("kasa-gunsonu-kendi"), kendi);
        QCOMPARE(p.gorunur("kasa-gunsonu-kapat-karti"), kapatKarti);
        // Not a column, because it follows the user: row two expects the own share but no list of
        // users.
        QCOMPARE(p.gorunur("kasa-gunsonu-kullanicilar"), kullanici == 1);
        QVERIFY(p.bul<QLabel>("kasa-gunsonu-baslik")->text().startsWith(QStringLiteral("Bugün · ")));
        QVERIFY(p.bul<QLabel>("kasa-gunsonu-baslik")->text().endsWith(QStringLiteral(" · Merkez Kasa")));
    }

    // A past day only reports; stepping forward onto today brings the close card back.
    void gunler() {
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        Pencere p;
        p.ac(o);
        QVERIFY(p.sayfada());
        // Both button pointers are kept across the day changes below, so the view must keep these
        // widgets and not build new ones per day.
        auto *onceki = p.bul<DpxDugme>("kasa-gunsonu-onceki");
        auto *sonraki = p.bul<DpxDugme>("kasa-gunsonu-sonraki");
        // Today is the last day that can be shown, so there is no step forward from it.
        QVERIFY(!sonraki->isEnabled());
        QVERIFY(p.gorunur("kasa-gunsonu-kapat-karti"));
        QTest::mouseClick(onceki, Qt::LeftButton);
        QVERIFY(p.sayfada());
        QCOMPARE(p.bul<QLabel>("kasa-gunsonu-alt-baslik")->text(),
                 QStringLiteral("Geçmiş gün raporu (kapanış yapılamaz)"));
        QVERIFY(!p.gorunur("kasa-gunsonu-kapat-karti"));
        QVERIFY(!p.gorunur("kasa-gunsonu-bos"));
        QVERIFY(sonraki->isEnabled());
        QTest::mouseClick(sonraki, Qt::LeftButton);
        QVERIFY(p.sayfada());
        QVERIFY(!sonraki->isEnabled());
        QVERIFY(p.gorunur("kasa-gunsonu-kapat-karti"));
        QVERIFY(p.bul<QLabel>("kasa-gunsonu-alt-baslik")->text().startsWith(QStringLiteral("Açık dönem: ")));
    }

    // Both replies of a close are lost: the window says the close is uncertain and offers only
    // the same close again or asking. Opened anew, it finds the close on the server and prints
    // its Z report with no action; the server holds one close.
    void belirsizKapanisYenidenAcilinca() {
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        QString hata;
        // The server records the close and drops the reply, twice: once for the first send and
        // once for the automatic repeat. With a count of 1 the repeat would be answered and the
        // close would never become uncertain.
        QVERIFY2(o.sunucu.anahtarlar().guncelle(
                     Json{{"yaz_ve_dusur", true}, {"yol_oneki", "/kasa/day-end/kapat"}, {"kalan", 2}}, &hata),
                 qPrintable(hata));
        Pencere p;
        p.ac(o);
        QVERIFY(p.sayfada());
        // Real key events, in Turkish notation: the dot groups thousands and the comma starts the
        // decimals, so this is 1250.50.
        QTest::keyClicks(p.bul<QLineEdit>("kasa-gunsonu-sayilan"), QStringLiteral("1.250,50"));
        QVERIFY(p.gorunur("kasa-gunsonu-onizleme"));
        QTest::mouseClick(p.bul<DpxDugme>("kasa-gunsonu-kapat"), Qt::LeftButton);
        KsIslemAkisi<KasaKapanisSonucu> *akis = p.gorunum->denetleyici()->akis();
        // The send count is checked with the state, which proves that the automatic repeat was
        // used up before the flow gave up.
        QVERIFY(QTest::qWaitFor(
            [&] { return akis->asama() == KsAkisAsamasi::belirsiz && akis->gonderimSayisi() == 2; }, 8000));
        QVERIFY(p.gorunur("kasa-gunsonu-belirsiz"));
        QCOMPARE(p.bul<QLabel>("kasa-gunsonu-belirsiz")->text(),
                 QStringLiteral(
                     "Kapanışın sonucu belirsiz (sayılan nakit 1.250,50 ₺). Aynı işlemle tekrar deneyin — "
                     "çift kapanış oluşmaz — ya da sunucuya sorup bırakın."));
        QVERIFY(akis->hata()->mesaj().contains(QStringLiteral("kapanış")));
        QVERIFY(p.gorunur("kasa-gunsonu-birak"));
        QVERIFY(p.gorunur("kasa-gunsonu-tekrar"));
        QVERIFY(!p.gorunur("kasa-gunsonu-kapat"));
        // The amount is locked while the close is uncertain, because a repeat has to carry the
        // same figures under the same operation id.
        QVERIFY(!p.bul<QLineEdit>("kasa-gunsonu-sayilan")->isEnabled());
        QVERIFY(!p.gorunur("kasa-gunsonu-onizleme"));
        // No Z report may come out before the close is known to be recorded.
        QCOMPARE(isSayisi(), 0);
        // The id is copied out because the flow that holds it is deleted with the window; after
        // that only the pending record in the local store carries it over.
        const QString id = *akis->islemId();
        QVERIFY(
            bekle(kasaYerelProvider(o.k()).bekleyenOku(KasaBekleyenTur::kapanis, o.firma(), o.kullanici())));

        // The new controller and flow start empty, so whatever they know about the close comes
        // from the local record and the server.
        p.kapat();
        p.ac(o);
        QVERIFY(QTest::qWaitFor([&] { return p.gorunur("kasa-gunsonu-kapandi"); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return isSayisi() == 1; }, 5000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                return p.gorunur("kasa-gunsonu-baski") &&
                       p.bul<QLabel>("kasa-gunsonu-baski")->text() == u"Z raporu yazıcıya gönderildi.";
            },
            5000));
        // The same id shows that the old close was taken up and no new one was started.
        QCOMPARE(*p.gorunum->denetleyici()->akis()->islemId(), id);
        QVERIFY(!p.gorunur("kasa-gunsonu-kapat-karti"));
        const Json kapanislar = o.sunucu.veri().belge(QStringLiteral("kasa/kapanislar"));
        // Two sends under one id left one entry. QCOMPARE wants the same type on both sides, hence
        // the size_t.
        QCOMPARE(kapanislar.size(), size_t(1));
        QCOMPARE(ksS(kapanislar[0]["islem_id"]), id);
        const QString zNo = ksS(kapanislar[0]["z_no"]);
        // The Z number is taken from the server's document and looked for in the labels, so the
        // window must show the number recorded there.
        const auto basliklar = p.gorunum->findChildren<QLabel *>();
        QVERIFY(std::any_of(basliklar.begin(), basliklar.end(), [&](QLabel *l) {
            return l->text() == QStringLiteral("Gün sonu kapatıldı · ") + zNo;
        }));
        // The pending record must be gone, or the next opening would take the finished close up
        // again.
        QVERIFY(
            !bekle(kasaYerelProvider(o.k()).bekleyenOku(KasaBekleyenTur::kapanis, o.firma(), o.kullanici())));

        // The reprint button prints the same report again.
        QTest::mouseClick(p.bul<DpxDugme>("kasa-gunsonu-yeniden-yazdir"), Qt::LeftButton);
        // Two in total: the automatic print and this one.
        QVERIFY(QTest::qWaitFor([&] { return isSayisi() == 2; }, 5000));
    }

    // Releasing an uncertain close asks the server first: unreachable keeps it, unknown drops it.
    void birak() {
        GunSonuOrtami o;
        QVERIFY(o.kur());
        QVERIFY(o.satisYap());
        QString hata;
        // Refused before the write, both times: nothing is recorded.
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"hata_durumu", 503}, {"yol_oneki", "/kasa/day-end/kapat"}, {"kalan", 2}}, &hata));
        Pencere p;
        p.ac(o);
        QVERIFY(p.sayfada());
        QTest::keyClicks(p.bul<QLineEdit>("kasa-gunsonu-sayilan"), QStringLiteral("300"));
        QTest::mouseClick(p.bul<DpxDugme>("kasa-gunsonu-kapat"), Qt::LeftButton);
        KasaGunSonuDenetleyici *d = p.gorunum->denetleyici();
        // A 503 also ends as uncertain, since the till cannot tell from it that nothing was
        // written.
        QVERIFY(QTest::qWaitFor([&] { return d->akis()->asama() == KsAkisAsamasi::belirsiz; }, 8000));

        // Only the next question about the operation fails, so the first birak below finds the
        // server unreachable and the second gets an answer.
        QVERIFY(o.sunucu.anahtarlar().guncelle(
            Json{{"hata_durumu", 503}, {"yol_oneki", "/kasa/islem"}, {"kalan", 1}}, &hata));
        // Called on the controller and not by a click, so the test can wait for the end of the
        // call before it checks the state.
        QVERIFY(bekle(d->birak()));
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::belirsiz);
        QVERIFY(p.gorunur("kasa-gunsonu-birakma-uyarisi"));
        QCOMPARE(p.bul<QLabel>("kasa-gunsonu-birakma-uyarisi")->text(),
                 KasaGunSonuDenetleyici::kBirakmaUyarisi);

        // This time the server answers that it does not know the id, which makes it certain that
        // dropping the close loses nothing.
        QVERIFY(bekle(d->birak()));
        QCOMPARE(d->akis()->asama(), KsAkisAsamasi::bos);
        QVERIFY(!d->bekleyenGovde());
        QVERIFY(p.sayfada());
        QVERIFY(!p.gorunur("kasa-gunsonu-birakma-uyarisi"));
        QVERIFY(p.gorunur("kasa-gunsonu-kapat"));
        QVERIFY(p.bul<QLineEdit>("kasa-gunsonu-sayilan")->isEnabled());
        QVERIFY(
            !bekle(kasaYerelProvider(o.k()).bekleyenOku(KasaBekleyenTur::kapanis, o.firma(), o.kullanici())));
        // Both sends were refused before the write, so the release left no close behind on the
        // server.
        QCOMPARE(o.sunucu.veri().belge(QStringLiteral("kasa/kapanislar")).size(), size_t(0));
    }
};

} // namespace tst_kasa_gun_sonu_penceresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_gun_sonu_penceresi::TstKasaGunSonuPenceresi)
#include "tst_kasa_gun_sonu_penceresi.moc"
