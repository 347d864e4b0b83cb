// The till's lock in the main shell, over the stand-in: whoever locks the till (the owner at the
// sale screen, or a back-office page that finds the till locked), the lock takes the whole window.
// The menu, the bars, the palette and its keys, the panels, a route asked for and a box or bell
// from another module reach nothing until the PIN opens it, or a sign-out ends the session.
#include "app/ekranlar/kasa/cekirdek/kasa_oturum.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_modul_sayfasi.h"
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_istemci.h"
#include "app/ekranlar/kasa/kilit/kasa_kilit_katmani.h"
#include "app/ekranlar/cikis_yap.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/pencere_kilidi.h"
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"
#include "app/kabuk/alt_cubuk.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/kabuk/arama_alani.h"
#include "app/kabuk/kenar_cubugu.h"
#include "app/kabuk/ust_cubuk.h"
#include "app/kit/dpx_diyalog.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_kabuk_kilidi {

namespace {

const QString kPin = QStringLiteral("135790");

// Who locks the till, and how the lock ends.
enum class Kilitleyen { satisEkrani, bostaPaletAcik, gecmisSayfasi };
enum class Bitis { pin, cikis };

struct Ortam : GirisliKapi<KabukOrtami> {
    bool kur() { return GirisliKapi::kur(1, {kasaKaydi(), takvimKaydi()}); }

    // A key as the window system delivers it: to the active pop-up or the focus widget, shortcuts
    // first.
    void tus(Qt::Key tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier) {
        QTest::keyClick(pencere.windowHandle(), tus, degistirici);
    }

    QString rota() { return oturum->al<SeciliRota>().deger(); }

    // The till's cover on show in the shell's content, whoever put it there.
    KasaKilitKatmani *kapak() {
        QWidget *icerik = kabuk() ? kabuk()->icerik() : nullptr;
        if (!icerik)
            return nullptr;
        auto *k = icerik->findChild<KasaKilitKatmani *>();
        return k && k->isVisible() ? k : nullptr;
    }

    // The owner's own PIN, so the till locks without asking for one first.
    bool pinTanimla() { return bekle(KasaKilitIstemci(kasaAktarimProvider(*oturum)).pinTanimla(kPin)); }
};

} // namespace

} // namespace tst_kasa_kabuk_kilidi

Q_DECLARE_METATYPE(tst_kasa_kabuk_kilidi::Kilitleyen)
Q_DECLARE_METATYPE(tst_kasa_kabuk_kilidi::Bitis)

namespace tst_kasa_kabuk_kilidi {

class TstKasaKabukKilidi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kilitPencereyiKaplar_data() {
        QTest::addColumn<Kilitleyen>("kilitleyen");
        QTest::addColumn<Bitis>("bitis");
        QTest::newRow("satış ekranında Ctrl+L, PIN ile açılır") << Kilitleyen::satisEkrani << Bitis::pin;
        QTest::newRow("satış ekranında Ctrl+L, kilitten oturumu kapat")
            << Kilitleyen::satisEkrani << Bitis::cikis;
        QTest::newRow("palet açıkken boşta kilit, PIN ile açılır")
            << Kilitleyen::bostaPaletAcik << Bitis::pin;
        QTest::newRow("kilitli kasada geçmiş sayfası, PIN ile açılır")
            << Kilitleyen::gecmisSayfasi << Bitis::pin;
    }

    void kilitPencereyiKaplar() {
        QFETCH(Kilitleyen, kilitleyen);
        QFETCH(Bitis, bitis);
        Ortam o;
        QVERIFY(o.kur());
        AnaKabuk *kabuk = o.kabuk();
        QVERIFY(kabuk);
        QVERIFY(o.pinTanimla());
        PencereKilidi &kilit = pencereKilidiProvider(*o.oturum);

        QString kilitliRota;
        if (kilitleyen != Kilitleyen::gecmisSayfasi) {
            kilitliRota = QStringLiteral("/kasa-satis");
            ekranaGit(*o.oturum, kilitliRota);
            KasaSatisEkrani *ekran = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((ekran = qobject_cast<KasaSatisEkrani *>(kabuk->icerik())) &&
                                         ekran->denetleyici()->oturumYuklendi() &&
                                         ekran->denetleyici()->onbellek()->baslangic(),
                                     10000);
            QTRY_VERIFY(ekran->seritt()->alan()->hasFocus());
            if (kilitleyen == Kilitleyen::satisEkrani) {
                o.tus(Qt::Key_L, Qt::ControlModifier);
            } else {
                // The user left the palette open on a query and walked away: the idle lock.
                o.tus(Qt::Key_K, Qt::ControlModifier);
                QTest::keyClicks(kabuk->ustCubuk()->arama()->girdi(), QStringLiteral("satis"));
                QTRY_VERIFY(kabuk->ustCubuk()->arama()->liste());
                ekran->denetleyici()->bostaKilitle();
            }
            QVERIFY(ekran->denetleyici()->kilitli());
        } else {
            // The till was locked at the sale screen earlier (the flag lives in the cashier's file).
            const KasaOturum &kasiyer = kasaOturumProvider(*o.oturum).deger();
            KasaOturumVerisi kilitli;
            kilitli.kilitli = true;
            QVERIFY(bekle(kasaYerelProvider(*o.oturum).oturumYaz(kasiyer.firma, kasiyer.kullanici, kilitli)));
            kilitliRota = QStringLiteral("/kasa-satis/history");
            ekranaGit(*o.oturum, kilitliRota);
            QTRY_VERIFY(qobject_cast<KasaModulSayfasi *>(kabuk->icerik()) &&
                        qobject_cast<KasaModulSayfasi *>(kabuk->icerik())->durum() ==
                            KasaModulSayfasi::Durum::kilitli);
        }
        QTRY_VERIFY(o.kapak());
        KasaKilitKatmani *kapak = o.kapak();
        QWidget *kilitliEkran = kabuk->icerik();

        // Nothing of the shell shows: the cover takes the whole window.
        for (QWidget *parca :
             QList<QWidget *>{kabuk->kenar(), kabuk->ustCubuk(), kabuk->altCubuk(), kabuk->sagPanel()})
            QVERIFY2(!parca->isVisible(), parca->metaObject()->className());
        QCOMPARE(QRect(kapak->mapTo(&o.pencere, QPoint()), kapak->size()), o.pencere.rect());
        const QList<QPoint> yerler{{40, 400},
                                   {o.pencere.width() / 2, 20},
                                   {o.pencere.width() - 30, 400},
                                   {o.pencere.width() / 2, o.pencere.height() - 10}};
        for (const QPoint &p : yerler) {
            QWidget *ustteki = o.pencere.childAt(p);
            QVERIFY2(ustteki == kapak || kapak->isAncestorOf(ustteki),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        QTRY_VERIFY(kapak->pinAlani()->hasFocus());
        QVERIFY(kilit.kilitli());

        // The palette, the panels, the sidebar's keys and Esc do nothing; a click where the menu
        // stood reaches the cover.
        auto &panel = o.oturum->al<SagPanelDurumu>();
        QLineEdit *arama = kabuk->ustCubuk()->arama()->girdi();
        for (const auto &[tus, degistirici] :
             QList<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_K, Qt::ControlModifier},
                                                              {Qt::Key_J, Qt::ControlModifier},
                                                              {Qt::Key_T, Qt::ControlModifier},
                                                              {Qt::Key_B, Qt::ControlModifier},
                                                              {Qt::Key_Escape, Qt::NoModifier}}) {
            o.tus(tus, degistirici);
            QApplication::processEvents();
            QVERIFY(!arama->hasFocus());
            QVERIFY(!kabuk->ustCubuk()->arama()->liste());
            QCOMPARE(panel.deger(), SagPanel::yok);
            QVERIFY(!kabuk->kenar()->isVisible());
        }
        QTest::mouseClick(&o.pencere, Qt::LeftButton, {}, QPoint(40, 300));
        QTest::mouseClick(&o.pencere, Qt::LeftButton, {}, QPoint(o.pencere.width() / 2, 20));

        // A move asked for by anyone (a menu entry, an alert, a link) goes nowhere; another
        // module's box and the bell's pop-over do not open over the lock.
        for (const QString &r : {QStringLiteral("/dashboard"), QStringLiteral("/takvim")})
            ekranaGit(*o.oturum, r);
        QApplication::processEvents();
        QTest::qWait(50);
        QCOMPARE(o.rota(), kilitliRota);
        QCOMPARE(kabuk->icerik(), kilitliEkran);
        const QVariant kutu =
            bekle(dpxDiyalogAc(kabuk->ustCubuk(), new QLabel(QStringLiteral("başka ekran"))));
        QVERIFY(!kutu.isValid());
        QVERIFY(!DpxDiyalogKatmani::enUstteki(&o.pencere));
        auto *zil = kabuk->ustCubuk()->findChild<HatirlatmaZili *>();
        QVERIFY(zil);
        zil->ac();
        QVERIFY(!zil->acilir());
        QVERIFY(o.kapak());

        if (bitis == Bitis::cikis) {
            auto *cikis = kapak->findChild<QPushButton *>(QStringLiteral("kasa-kilit-cikis"));
            QVERIFY(cikis);
            cikis->click();
            QTRY_COMPARE(o.kapi->gosterilen(), KapiSayfasi::giris);
            QTRY_VERIFY(!o.oturum);
            QCOMPARE(o.surec->kapsayici.al<SeciliRota>().deger(), QStringLiteral("/dashboard"));
            return;
        }

        // The PIN, on the cover's keys (typed this fast it would pass for a scanner's), opens the
        // till and the window together.
        for (const QChar c : kPin + QStringLiteral("✓"))
            kapak->tus(QString(c))->click();
        QTRY_VERIFY2_WITH_TIMEOUT(!kilit.kilitli(), qPrintable(kapak->hata()), 5000);
        QVERIFY(!o.kapak());
        for (QWidget *parca :
             QList<QWidget *>{kabuk->kenar(), kabuk->ustCubuk(), kabuk->altCubuk(), kabuk->sagPanel()})
            QVERIFY2(parca->isVisible(), parca->metaObject()->className());
        o.tus(Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(arama->hasFocus());
        o.tus(Qt::Key_Escape);
        QTRY_VERIFY(!arama->hasFocus());
        o.tus(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(panel.deger(), SagPanel::asistan);
        o.tus(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(panel.deger(), SagPanel::yok);
        ekranaGit(*o.oturum, QStringLiteral("/dashboard"));
        QCOMPARE(o.rota(), QStringLiteral("/dashboard"));
        QTRY_VERIFY(kabuk->icerik() != kilitliEkran);
    }

    // The till locked when the program last ran: the next start opens on the locked till, and
    // nothing else shows until the PIN. The flag is this computer's, in the cashier's file.
    void kilitYenidenAcilistaSurer() {
        Ortam o;
        QVERIFY(o.kur());
        QVERIFY(o.pinTanimla());
        const KasaOturum kasiyer = kasaOturumProvider(*o.oturum).deger();
        KasaOturumVerisi kilitli;
        kilitli.kilitli = true;
        QVERIFY(bekle(kasaYerelProvider(*o.oturum).oturumYaz(kasiyer.firma, kasiyer.kullanici, kilitli)));
        ekranaGit(*o.oturum, QStringLiteral("/dashboard"));
        QVERIFY(bekle(cikisYap(*o.oturum)));
        QTRY_COMPARE(o.kapi->gosterilen(), KapiSayfasi::giris);

        // Signed in again, as after a restart: the shell's first frame already shows nothing but
        // a cover, and then the till's own lock.
        bool ilkKaredeOrtulu = false;
        connect(o.kapi, &OturumKapisi::sayfaDegisti, this, [&] {
            AnaKabuk *k = o.kabuk();
            auto *perde = k ? k->findChild<QWidget *>(QStringLiteral("kasaAcilisPerdesi")) : nullptr;
            ilkKaredeOrtulu = perde && perde->isVisible() && perde->parentWidget() == k;
            // and nothing of the shell stands above it
            const QObjectList &cocuklar = k ? k->children() : QObjectList();
            for (qsizetype i = cocuklar.indexOf(perde) + 1; ilkKaredeOrtulu && i < cocuklar.size(); ++i)
                if (auto *w = qobject_cast<QWidget *>(cocuklar.at(i)); w && w->isVisible())
                    ilkKaredeOrtulu = false;
        });
        bekle(o.surec->kapsayici.al<AuthNotifier>().login(QStringLiteral("demo@tarvix.local"),
                                                          QStringLiteral("Demo1234!")));
        QTRY_VERIFY(o.kabuk());
        QVERIFY(ilkKaredeOrtulu);
        QTRY_VERIFY_WITH_TIMEOUT(o.kapak(), 10000);
        QCOMPARE(o.rota(), QStringLiteral("/kasa-satis"));
        QTRY_VERIFY(!o.kabuk()->findChild<QWidget *>(QStringLiteral("kasaAcilisPerdesi")));
        PencereKilidi &kilit = pencereKilidiProvider(*o.oturum);
        QVERIFY(kilit.kilitli());
        for (QWidget *parca : QList<QWidget *>{o.kabuk()->kenar(), o.kabuk()->ustCubuk()})
            QVERIFY(!parca->isVisible());
        ekranaGit(*o.oturum, QStringLiteral("/dashboard"));
        QCOMPARE(o.rota(), QStringLiteral("/kasa-satis"));

        for (const QChar c : kPin + QStringLiteral("✓"))
            o.kapak()->tus(QString(c))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!kilit.kilitli(), 5000);
        QVERIFY(o.kabuk()->kenar()->isVisible());
        // Opened, it stays open at the next start.
        QTRY_VERIFY(!bekle(kasaYerelProvider(*o.oturum).oturumOku(kasiyer.firma, kasiyer.kullanici)).kilitli);
    }

    // The cover's "Oturumu kapat" ends the lock: signing in again asks for the password, and it is
    // what the cover advises a user without a PIN, who was otherwise locked out for good.
    void kapaktanCikisKilidiBirakir() {
        Ortam o;
        QVERIFY(o.kur());
        const KasaOturum kasiyer = kasaOturumProvider(*o.oturum).deger();
        KasaOturumVerisi kilitli;
        kilitli.kilitli = true;
        QVERIFY(bekle(kasaYerelProvider(*o.oturum).oturumYaz(kasiyer.firma, kasiyer.kullanici, kilitli)));
        ekranaGit(*o.oturum, QStringLiteral("/kasa-satis"));
        QTRY_VERIFY_WITH_TIMEOUT(o.kapak(), 10000);
        KasaYerel &yerel = kasaYerelProvider(*o.oturum);
        auto *cikis = o.kapak()->findChild<QPushButton *>(QStringLiteral("kasa-kilit-cikis"));
        QVERIFY(cikis);
        cikis->click();
        QTRY_COMPARE(o.kapi->gosterilen(), KapiSayfasi::giris);
        QVERIFY(!bekle(yerel.oturumOku(kasiyer.firma, kasiyer.kullanici)).kilitli);
        bekle(o.surec->kapsayici.al<AuthNotifier>().login(QStringLiteral("demo@tarvix.local"),
                                                          QStringLiteral("Demo1234!")));
        QTRY_VERIFY(o.kabuk());
        QTRY_VERIFY(o.kabuk()->kenar()->isVisible());
        QVERIFY(!pencereKilidiProvider(*o.oturum).kilitli());
    }
};

} // namespace tst_kasa_kabuk_kilidi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_kabuk_kilidi::TstKasaKabukKilidi)
#include "tst_kasa_kabuk_kilidi.moc"
