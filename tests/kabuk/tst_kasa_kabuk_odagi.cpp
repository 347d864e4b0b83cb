// The till's keys inside the shells, over the stand-in: the main shell showing the sale screen
// as a route, and the till-only shell of cashier-only staff. Whatever the shell lays over the
// screen and closes again (the palette, the assistant, the bell), the focus comes back to the
// screen, so its F2 and F10 work without a click.
#include "app/ekranlar/kasa/kasa_okuyucu_seridi.h"
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/moduller.h"
#include "app/ekranlar/takvim/ust/hatirlatma_zili.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/kabuk/arama_alani.h"
#include "app/kabuk/ust_cubuk.h"
#include "tests/destek/girisli_kapi.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_kabuk_odagi {

namespace {

const QString kEkmek = QStringLiteral("8693855907093");

// How the shell's layer over the sale screen is opened and closed.
enum class Kapanis { paletEsc, paletSecim, asistan, zilEsc, yok };

// The program's gate over the stand-in with the till and the calendar: the till's own shell for
// cashier-only staff, the main shell for everyone else.
struct Ortam : GirisliKapi<KabukOrtami> {
    bool kur(qint64 kullanici) { return GirisliKapi::kur(kullanici, {kasaKaydi(), takvimKaydi()}); }

    // The sale screen on show, once its session and products are in.
    KasaSatisEkrani *satisEkrani() {
        KasaSatisEkrani *e = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                e = kabuk() ? qobject_cast<KasaSatisEkrani *>(kabuk()->icerik())
                            : qobject_cast<KasaSatisEkrani *>(kapi->sayfa());
                return e && e->denetleyici()->oturumYuklendi() && e->denetleyici()->onbellek()->adet() > 100;
            },
            10000);
        return e;
    }

    // A key as the window system delivers it: to the active pop-up or the focus widget, shortcuts
    // first.
    void tus(Qt::Key tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier) {
        QTest::keyClick(pencere.windowHandle(), tus, degistirici);
    }
};

} // namespace

} // namespace tst_kasa_kabuk_odagi

Q_DECLARE_METATYPE(tst_kasa_kabuk_odagi::Kapanis)

namespace tst_kasa_kabuk_odagi {

class TstKasaKabukOdagi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tillTuslariKatmandanSonra_data() {
        QTest::addColumn<qint64>("kullanici");
        QTest::addColumn<Kapanis>("kapanis");
        QTest::newRow("ana kabuk: palet Esc ile") << qint64(1) << Kapanis::paletEsc;
        QTest::newRow("ana kabuk: paletten satış ekranı") << qint64(1) << Kapanis::paletSecim;
        QTest::newRow("ana kabuk: asistan açılıp kapanır") << qint64(1) << Kapanis::asistan;
        QTest::newRow("ana kabuk: zil Esc ile") << qint64(1) << Kapanis::zilEsc;
        QTest::newRow("kasa kabuğu: Ctrl+K ve Esc") << qint64(2) << Kapanis::yok;
    }

    // On the sale screen the shell's layer opens and closes; then F2 focuses the reader field,
    // a scan goes into the basket and F10 opens the payment, without a click.
    void tillTuslariKatmandanSonra() {
        QFETCH(qint64, kullanici);
        QFETCH(Kapanis, kapanis);
        Ortam o;
        QVERIFY(o.kur(kullanici));
        if (o.kabuk())
            o.surec->kapsayici.al<SeciliRota>().git(QStringLiteral("/kasa-satis"));
        KasaSatisEkrani *ekran = o.satisEkrani();
        QVERIFY(ekran);
        KasaSatisDenetleyici *d = ekran->denetleyici();
        QLineEdit *okuyucu = ekran->seritt()->alan();
        QTRY_VERIFY(okuyucu->hasFocus());

        switch (kapanis) {
        case Kapanis::paletEsc:
        case Kapanis::paletSecim: {
            QLineEdit *girdi = o.kabuk()->ustCubuk()->arama()->girdi();
            o.tus(Qt::Key_K, Qt::ControlModifier);
            QVERIFY(girdi->hasFocus());
            QTest::keyClicks(girdi, kapanis == Kapanis::paletEsc ? QStringLiteral("ay")
                                                                 : QStringLiteral("satis ekrani"));
            if (kapanis == Kapanis::paletEsc) {
                o.tus(Qt::Key_Escape);
            } else {
                Arama *arama = o.kabuk()->ustCubuk()->arama();
                QTRY_VERIFY(arama->liste() && arama->liste()->satirBasliklari().contains(u"Satış Ekranı"));
                arama->durum().vurguAyarla(int(arama->liste()->satirBasliklari().indexOf(u"Satış Ekranı")));
                o.tus(Qt::Key_Return);
            }
            QVERIFY(!girdi->hasFocus());
            break;
        }
        case Kapanis::asistan: {
            auto &panel = o.oturum->al<SagPanelDurumu>();
            o.tus(Qt::Key_J, Qt::ControlModifier);
            QCOMPARE(panel.deger(), SagPanel::asistan);
            QApplication::processEvents();
            o.tus(Qt::Key_J, Qt::ControlModifier);
            QCOMPARE(panel.deger(), SagPanel::yok);
            break;
        }
        case Kapanis::zilEsc: {
            auto *zil = o.kabuk()->ustCubuk()->findChild<HatirlatmaZili *>();
            QVERIFY(zil);
            QTRY_VERIFY(zil->isVisible());
            zil->ac();
            QTRY_VERIFY(zil->acilir());
            o.tus(Qt::Key_Escape);
            QTRY_VERIFY(!zil->acilir());
            // The offscreen platform makes a pop-up the active window and leaves none once it
            // closes; a desktop keeps the main window active throughout.
            if (!QApplication::activeWindow()) {
                o.pencere.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&o.pencere));
            }
            break;
        }
        case Kapanis::yok:
            o.tus(Qt::Key_K, Qt::ControlModifier);
            o.tus(Qt::Key_Escape);
            break;
        }

        QTRY_VERIFY2(
            QApplication::focusWidget() && ekran->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget()
                           ? QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()) +
                                 u' ' + QApplication::focusWidget()->objectName()
                           : QStringLiteral("odak yok")));
        okuyucu->clearFocus();
        ekran->setFocus();
        o.tus(Qt::Key_F2);
        QVERIFY(okuyucu->hasFocus());
        QTest::keyClicks(okuyucu, kEkmek);
        QTest::keyClick(okuyucu, Qt::Key_Return);
        QTRY_COMPARE(d->sepet().kalem(), 1);
        o.tus(Qt::Key_F10);
        QTRY_VERIFY(d->odemePenceresiAcik());
        o.tus(Qt::Key_Escape);
        QTRY_VERIFY(!d->odemePenceresiAcik());
    }
};

} // namespace tst_kasa_kabuk_odagi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_kabuk_odagi::TstKasaKabukOdagi)
#include "tst_kasa_kabuk_odagi.moc"
