// The order-check screen's pieces offscreen: the application-wide key catch by focus owner and key,
// the scanner's burst against a hand clock, the sounds' images and the flash; then the screen over
// the stand-in: a label typed into the window without the field's focus, its verdict and sound,
// the late cancellation's flash, and the history written once after a burst and at once on close.
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/ekranlar/siparis_kontrol/siparis_kontrol_ekrani.h"
#include "app/ekranlar/siparis_kontrol/sk_flas.h"
#include "app/ekranlar/siparis_kontrol/sk_istasyon.h"
#include "app/ekranlar/siparis_kontrol/sk_ses.h"
#include "app/ekranlar/siparis_kontrol/sk_tus_yakalayici.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/demo_oturumu.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_sk_ekran {

namespace {

// A window with the scan field, a button and a second text field, watched by the key catcher.
// pencere comes first because the widgets are its children, and yakalayici comes last because it
// takes alan and callbacks that write to enter and degisimler. On destruction the catcher
// therefore goes before the window and its children.
struct TusOrtami {
    QWidget pencere;
    QLineEdit *alan = new QLineEdit(&pencere);
    QPushButton *dugme = new QPushButton(QStringLiteral("Bir düğme"), &pencere);
    QLineEdit *arama = new QLineEdit(&pencere);
    int enter = 0;
    QStringList degisimler;
    SkTusYakalayici yakalayici{alan, &pencere, [this] { ++enter; },
                               [this](const QString &m) {
                                   degisimler << m;
                               }};

    TusOrtami() {
        auto *v = new QVBoxLayout(&pencere);
        v->addWidget(alan);
        v->addWidget(dugme);
        v->addWidget(arama);
        // A button's default focus policy depends on the style, so it is set here to behave the
        // same on every platform.
        dugme->setFocusPolicy(Qt::StrongFocus);
        pencere.resize(400, 200);
        pencere.show();
        // QApplication::focusWidget() is null while no window is active, and the test sends its
        // keys by it.
        pencere.activateWindow();
    }
};

} // namespace

class TstSkEkran : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() before every test function and data row, so a TARVIX_SESSIZ set in the
    // surrounding environment cannot influence the result.
    void init() { qunsetenv("TARVIX_SESSIZ"); }

    void tusYakalama_data() {
        QTest::addColumn<QString>("odak");
        QTest::addColumn<int>("tus");
        QTest::addColumn<int>("degistirici");
        QTest::addColumn<QString>("alandaOnce");
        QTest::addColumn<bool>("yakalandi");
        const int yok = int(Qt::NoModifier);
        QTest::newRow("düğmede harf") << "dugme" << int(Qt::Key_A) << yok << "" << true;
        QTest::newRow("düğmede rakam, alan dolu") << "dugme" << int(Qt::Key_7) << yok << "TY" << true;
        QTest::newRow("düğmede Enter, alan dolu") << "dugme" << int(Qt::Key_Return) << yok << "TY1" << true;
        // Enter is caught only when the scan field holds something to submit. With an empty field
        // it stays with the focused button, where it may mean a press.
        QTest::newRow("düğmede Enter, alan boş") << "dugme" << int(Qt::Key_Return) << yok << "" << false;
        // Another text field keeps what is typed into it; otherwise the user could not search
        // while the catcher is active.
        QTest::newRow("arama alanında harf") << "arama" << int(Qt::Key_A) << yok << "" << false;
        QTest::newRow("odak yok, harf") << "yok" << int(Qt::Key_B) << yok << "" << true;
        // Keys with Ctrl, and keys that write no character such as Esc and F5, must stay free for
        // shortcuts.
        QTest::newRow("Ctrl+L") << "dugme" << int(Qt::Key_L) << int(Qt::ControlModifier) << "" << false;
        QTest::newRow("Esc") << "dugme" << int(Qt::Key_Escape) << yok << "" << false;
        QTest::newRow("F5") << "dugme" << int(Qt::Key_F5) << yok << "" << false;
        // Same key and same focused button as the first row, so the open dialog is the one thing
        // that stops the catch.
        QTest::newRow("diyalog açık") << "diyalog" << int(Qt::Key_A) << yok << "" << false;
    }
    void tusYakalama() {
        QFETCH(QString, odak);
        QFETCH(int, tus);
        QFETCH(int, degistirici);
        QFETCH(QString, alandaOnce);
        TusOrtami o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.pencere));
        o.alan->setText(alandaOnce);
        // Stays the window itself for the "yok" row, which further down means: clear the focus
        // instead of setting it.
        QWidget *hedef = &o.pencere;
        std::unique_ptr<QWidget> kutu;
        if (odak == u"dugme")
            hedef = o.dugme;
        else if (odak == u"arama")
            hedef = o.arama;
        else if (odak == u"diyalog") {
            // release() hands the box over to the dialog, so kutu is null afterwards and does not
            // delete it a second time.
            kutu = std::make_unique<QLabel>(QStringLiteral("kutu"));
            dpxDiyalogAc(&o.pencere, kutu.release());
            QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&o.pencere));
            hedef = o.dugme;
        }
        if (hedef != &o.pencere)
            hedef->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        // Sent to the focus owner as a real key would be, and to the window when nothing has the
        // focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : hedef, Qt::Key(tus),
                        Qt::KeyboardModifiers(degistirici));
        QFETCH(bool, yakalandi);
        const bool enter = tus == Qt::Key_Return;
        // Enter is judged by its callback, other keys by a change of the scan field. For "TY" and
        // the key 7 the text becomes "TY7", which differs, so the key counts as caught.
        QCOMPARE(enter ? o.enter == 1 : o.alan->text() != alandaOnce, yakalandi);
        // A caught character also moves the focus to the scan field, so the next ones arrive there
        // directly. The list must hold the final text alone: the setText() above is not reported,
        // and the key is reported once.
        if (yakalandi && !enter) {
            QVERIFY(o.alan->hasFocus());
            QCOMPARE(o.degisimler, QStringList{o.alan->text()});
        }
        // The letter must not get lost either: it lands in the search field, in lower case because
        // no Shift was pressed.
        if (odak == u"arama")
            QCOMPARE(o.arama->text(), QStringLiteral("a"));
        if (DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(&o.pencere))
            k->kapat({});
    }

    // The rows fix both limits of a burst: at 10 ms apart four characters are enough and three are
    // not, and at 200 ms apart even six count as typing by hand.
    void patlama_data() {
        QTest::addColumn<int>("aralikMs");
        QTest::addColumn<int>("adet");
        QTest::addColumn<bool>("otomatik");
        QTest::newRow("okuyucu, 6 karakter") << 10 << 6 << true;
        QTest::newRow("okuyucu, 4 karakter") << 10 << 4 << true;
        QTest::newRow("okuyucu, 3 karakter") << 10 << 3 << false;
        QTest::newRow("insan") << 200 << 6 << false;
    }
    void patlama() {
        QFETCH(int, aralikMs);
        QFETCH(int, adet);
        int gonderilen = 0;
        // The gaps are measured on this hand clock, not in real time. The loop moves it after each
        // character, so six characters at 10 ms are stamped 1000, 1010 and so on up to 1050,
        // however slow the machine is.
        qint64 saat = 1000;
        SkPatlamaBekcisi b([&] { ++gonderilen; });
        b.saatAyarla([&] { return saat; });
        QString metin;
        for (int i = 0; i < adet; ++i) {
            metin += QLatin1Char('A');
            b.degisti(metin);
            saat += aralikMs;
        }
        QFETCH(bool, otomatik);
        // After the last character a submission is pending for a burst, but has not happened yet.
        QCOMPARE(b.bekliyor(), otomatik);
        // The wait before the submission runs on a real timer, so here real time has to pass. A
        // burst submits once, the others not at all.
        QTest::qWait(400);
        QCOMPARE(gonderilen, otomatik ? 1 : 0);
        // An Enter within the wait submits once: the timer is stopped.
        if (otomatik) {
            // The clock already stands one gap past the last character, so for six characters the
            // B arrives at 1060 and continues at scanner speed.
            b.degisti(metin + QLatin1Char('B'));
            b.sifirla();
            QTest::qWait(300);
            QCOMPARE(gonderilen, 1);
        }
    }

    void sesler_data() {
        QTest::addColumn<int>("ses");
        QTest::addColumn<int>("sureMs");
        QTest::addColumn<QByteArray>("sha256");
        // The first 16 hex digits of the SHA-256 of the whole sound image. Any change to the
        // samples or the header fails the row, so a deliberate change needs new values here.
        QTest::newRow("ok") << int(SkSes::ok) << 120 << QByteArray("768bfe343c8bc6d7");
        QTest::newRow("bilgi") << int(SkSes::bilgi) << 260 << QByteArray("501cc8fb2595ac03");
        QTest::newRow("uyari") << int(SkSes::uyari) << 560 << QByteArray("048593cf3f9d9a4c");
        QTest::newRow("hata") << int(SkSes::hata) << 1000 << QByteArray("be1763c1eb52ef9d");
    }
    void sesler() {
        QFETCH(int, ses);
        const SkSes s = SkSes(ses);
        QTEST(SkSesCalar::sureMs(s), "sureMs");
        const QByteArray wav = SkSesCalar::wav(s);
        // A 44-byte WAV header, then 2 bytes per sample at 44,100 samples a second. For 120 ms:
        // 120 * 441 / 10 = 5292 samples, so 10,584 + 44 = 10,628 bytes. Multiplying before
        // dividing keeps the integer result exact.
        QCOMPARE(wav.size(), 44 + 2 * (SkSesCalar::sureMs(s) * 441 / 10));
        QTEST(QCryptographicHash::hash(wav, QCryptographicHash::Sha256).toHex().left(16), "sha256");

        // Played through the player; off: nothing, whatever the sound.
        KayitSesCalar calar;
        QStringList yedekler;
        // The callback collects fallback sounds. It must stay empty to the end: the player accepts
        // the sound, and a switched-off sound must not come out by the fallback either.
        SkSesCalar c(calar, [&](SkSes y) { yedekler << SkSesCalar::yedekKodu(y); });
        QVERIFY(c.cal(s));
        QCOMPARE(calar.calinanlar(), QStringList{SkSesCalar::kod(s)});
        c.acikAyarla(false);
        QVERIFY(!c.cal(s));
        QCOMPARE(calar.calinanlar().size(), 1);
        QVERIFY(yedekler.isEmpty());
    }

    void flas() {
        QCOMPARE(SkFlas::opaklik(0), 0.0);
        QCOMPARE(SkFlas::opaklik(0.12), 0.55);
        QCOMPARE(SkFlas::opaklik(0.34), 0.12);
        QCOMPARE(SkFlas::opaklik(0.48), 0.5);
        QCOMPARE(SkFlas::opaklik(1), 0.0);
        // Between the fixed points the curve is linear: 0.06 is halfway from 0 to 0.12, so the
        // opacity is half of 0.55, or 0.275. The tolerance allows for floating-point rounding.
        QVERIFY(qAbs(SkFlas::opaklik(0.06) - 0.275) < 1e-9);

        QWidget pencere;
        auto *dugme = new QPushButton(QStringLiteral("Altında"), &pencere);
        int tik = 0;
        connect(dugme, &QPushButton::clicked, [&] { ++tik; });
        pencere.resize(300, 200);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QElapsedTimer saat;
        // Started before the first flash, so the elapsed time is never shorter than that flash's
        // age.
        saat.start();
        // The first flash is transparent and the second red, so that their colours tell them apart
        // once one of them is gone.
        skFlas(dugme, QColor(0, 0, 0, 0));
        QTest::qWait(300);
        skFlas(dugme, QColor(Qt::red));
        // A new flash does not replace a running one: both lie over the window until their own
        // time is up.
        QCOMPARE(pencere.findChildren<SkFlas *>().size(), 2);
        for (SkFlas *f : pencere.findChildren<SkFlas *>()) {
            // The flash covers the whole window, although it was given the button, so it has to
            // let mouse events through. The click below proves it by reaching the button.
            QVERIFY(f->testAttribute(Qt::WA_TransparentForMouseEvents));
            QCOMPARE(f->geometry(), pencere.rect());
        }
        QTest::mouseClick(dugme, Qt::LeftButton);
        QCOMPARE(tik, 1);
        // Each ends at its own time: the first about 300 ms before the second.
        QTRY_COMPARE_WITH_TIMEOUT(pencere.findChildren<SkFlas *>().size(), 1, 3000);
        // Just a lower limit is checked, since timers on a busy machine may fire late but should
        // not fire early.
        QVERIFY(saat.elapsed() >= SkFlas::kSureMs);
        QCOMPARE(pencere.findChildren<SkFlas *>().front()->renk(), QColor(Qt::red));
        QTRY_COMPARE_WITH_TIMEOUT(pencere.findChildren<SkFlas *>().size(), 0, 3000);
        QVERIFY(saat.elapsed() >= SkFlas::kSureMs + 300);
    }

    void ekran() {
        DemoOturumu d(DemoOturumu::ogleAyarlari());
        QVERIFY(d.kur());
        GeciciVeriKlasoru gecici;
        // The session owns the sound object; ses is a reference into it. The static_cast further
        // down is valid because a KayitSesCalar is put in here.
        auto &ses = d.k().koy(std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>()));
        const QString yol = gecici.veriKlasoru() + QStringLiteral("/siparis_kontrol.json");
        // The screen's store and the one that reads the file back share this fixed time, so a
        // change of day between writing and reading cannot affect the test.
        const QDateTime bugun = QDateTime(DemoOturumu::testGunu(), QTime(12, 0));
        QWidget pencere;
        auto *v = new QVBoxLayout(&pencere);
        auto *e = new SiparisKontrolEkrani(d.k(), SkYerelDepo(yol, [bugun] { return bugun; }),
                                           SkYetki{.goruntule = true, .duzenle = true}, &pencere);
        v->addWidget(e);
        pencere.resize(1100, 700);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QTRY_VERIFY(e->taramaAlani()->hasFocus());

        // A label typed fast while a button has the focus lands in the scan field.
        auto *paketleme = e->findChild<QWidget *>(QStringLiteral("skPaketleme"));
        QVERIFY(paketleme);
        // Takes the focus away from the scan field. The first key is then caught and brings the
        // focus back, and the following keys go straight into the field, so a lost or doubled
        // first character would show in the text.
        paketleme->setFocus();
        // Each key goes where the focus is, as a scanner's would.
        for (const QChar c : QStringLiteral("N11YK208834551"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(e->taramaAlani()->text(), QStringLiteral("N11YK208834551"));
        QTest::keyClick(e->taramaAlani(), Qt::Key_Return);
        // The field is emptied on Enter, before the answer is there, so the next label can be
        // scanned at once.
        QCOMPARE(e->taramaAlani()->text(), QString());
        // The entry can be shown before its result has come, so both are waited for; the order of
        // the && keeps a missing entry from being dereferenced.
        QTRY_VERIFY(e->istasyon().gosterilen() && e->istasyon().gosterilen()->sonuc);
        QCOMPARE(e->istasyon().gosterilen()->sonuc->karar, SkKarar::iptal);
        auto *baslik = e->findChild<QLabel *>(QStringLiteral("skBaslik"));
        QVERIFY(baslik);
        QCOMPARE(baslik->text(), QStringLiteral("İPTAL EDİLDİ — KARGOYA VERMEYİN"));
        // One verdict gives one flash. The check has to come soon after the answer, because a
        // flash removes itself when its time is up.
        QCOMPARE(pencere.findChildren<SkFlas *>().size(), 1);
        const auto &calar = static_cast<KayitSesCalar &>(ses.calar());
        // value(0) gives an empty string when nothing was played, so the comparison fails instead
        // of reading past the end of the list.
        QCOMPARE(calar.calinanlar().value(0), SkSesCalar::kod(SkSes::hata));

        // Written once, 500 ms after the answer; and what a restart reads back.
        QVERIFY(!QFile::exists(yol));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(yol), 2000);
        // The key is the marketplace and the order number joined by "|", not the barcode that was
        // scanned. The mark is a new change that still has to be saved.
        e->istasyon().rafaDonduIsaretle(QStringLiteral("n11|N11-208834"));
        // Deleted by hand although pencere is its parent; Qt then takes it out of the parent's
        // children, so it is not deleted again. No wait comes between the mark and this line.
        delete e; // written at once when the screen goes
        // A fresh store on the same path has nothing in memory, so the mark and the verdict it
        // returns must have come from the file.
        const QList<SkGecmisKaydi> geri = SkYerelDepo(yol, [bugun] { return bugun; }).gecmisYukle(1, 1);
        QCOMPARE(geri.size(), 1);
        QVERIFY(geri.front().rafaDondu);
        QCOMPARE(geri.front().sonuc->karar, SkKarar::iptal);
    }
};

} // namespace tst_sk_ekran

#include "tests/destek/test_kaydi.h"
// Needs a full QApplication, because the tests show widgets and move the keyboard focus.
QTEST_MAIN(tst_sk_ekran::TstSkEkran)
#include "tst_sk_ekran.moc"
