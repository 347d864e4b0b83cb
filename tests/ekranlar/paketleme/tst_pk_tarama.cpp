// The reader detector over key presses with a hand clock, the trap over an open dialog, the
// cleaning of scanned text, the Turkish Q turn-back and the keyboard layout's name.
#include "app/ekranlar/ortak/tarama_girdisi.h"
#include "app/ekranlar/paketleme/pk_tarama.h"
#include "platform/klavye_duzeni.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;

namespace tst_pk_tarama {

// The detectors take their time as numbers from the test, so the gaps between keys are exact and
// do not depend on the machine's speed.
class TstPkTarama : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void algilayici_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QList<int>>("araliklar"); // before each character, then before Enter
        QTest::addColumn<QString>("kod");
        // Gaps of 120 ms are a person's typing, so Enter gives no code.
        QTest::newRow("insan") << "1234" << QList<int>{0, 120, 120, 120, 120} << "";
        QTest::newRow("okuyucu") << "ABCD1234" << QList<int>{0, 10, 10, 10, 10, 10, 10, 10, 30} << "ABCD1234";
        // The same fast characters as above, but Enter comes after 250 ms instead of 30 and no
        // longer belongs to them.
        QTest::newRow("geç enter") << "ABCD1234" << QList<int>{0, 10, 10, 10, 10, 10, 10, 10, 250} << "";
        QTest::newRow("üç karakter") << "ABC" << QList<int>{0, 10, 10, 10} << "";
        // The long gap before Z throws away "XY", and the code begins again with Z.
        QTest::newRow("500 ms ara yeniden başlatır")
            << "XYZ12345" << QList<int>{0, 10, 500, 10, 10, 10, 10, 10, 10} << "Z12345";
        // The text is kept over a 100 ms gap, but the count of fast gaps starts again. The three
        // after it, before 2, 3 and 4, are enough.
        QTest::newRow("100 ms ara hızı sıfırlar")
            << "AB1234" << QList<int>{0, 10, 100, 10, 10, 10, 10} << "AB1234";
        // Three fast gaps in all, but only the one before 3 comes after the slow gap, so the
        // earlier two must not be carried over.
        QTest::newRow("100 ms ara, az hızlı") << "AB123" << QList<int>{0, 10, 10, 100, 10, 10} << "";
    }
    void algilayici() {
        QFETCH(QString, metin);
        QFETCH(QList<int>, araliklar);
        TaramaAlgilayici a;
        qint64 an = 1000;
        for (int i = 0; i < metin.size(); ++i)
            a.karakter(metin[i], an += araliklar[i]);
        // The list has one entry more than the text; the last is the gap before Enter.
        const std::optional<QString> kod = a.enter(an += araliklar.last());
        QTEST(kod.value_or(QString()), "kod");
        // Enter empties the detector whatever the outcome, so a second Enter cannot deliver the
        // same code twice.
        QVERIFY(!a.enter(an + 1));
    }

    void alanHizi() {
        OkuyucuHizi h;
        qint64 an = 0;
        QVERIFY(!h.degisti(QStringLiteral("1"), an));
        QVERIFY(!h.degisti(QStringLiteral("12"), an += 10));
        QVERIFY(!h.degisti(QStringLiteral("123"), an += 10));
        // The third fast change in a row, at 10, 20 and 30 ms, is what makes it a reader.
        QVERIFY(h.degisti(QStringLiteral("1234"), an += 10));
        // A single 60 ms gap takes the verdict back, although the text kept growing.
        QVERIFY(!h.degisti(QStringLiteral("12345"), an += 60));
    }

    void temizle() {
        // Only the ends are cleaned; the space inside belongs to the code.
        QCOMPARE(barkodTemizle(QStringLiteral("\t AB 12 \r\n")), QStringLiteral("AB 12"));
        QCOMPARE(barkodTemizle(QStringLiteral(" \r\n")), QString());
    }

    // Text is turned back only when it holds a character that gives the wrong layout away, such as
    // * or ş. A dot or a hyphen alone does not, as both occur in proper codes.
    void trQ_data() {
        QTest::addColumn<QString>("girdi");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("yıldız") << "ABC*123"
                                << "ABC-123";
        QTest::newRow("yalnız nokta") << "AB.12"
                                      << "AB.12";
        QTest::newRow("şğü") << "şğü"
                             << ";[]";
        QTest::newRow("i tetikleyiciyle") << "iş"
                                          << "';";
        QTest::newRow("büyük I kalır") << "I*9"
                                       << "I-9";
        // The hyphen made from * must not be turned again into =, so each character is replaced
        // once.
        QTest::newRow("tek geçiş") << "*-"
                                   << "-=";
        QTest::newRow("tetikleyicisiz") << "abc-1"
                                        << "abc-1";
    }
    void trQ() {
        QFETCH(QString, girdi);
        QTEST(trQDuzelt(girdi), "beklenen");
    }

    // Groups are counted from 0 in the argument but from 1 in the symbols, so "tr:2" is group 1. A
    // group with no layout gives bilinmiyor.
    void klavye_data() {
        QTest::addColumn<QString>("semboller");
        QTest::addColumn<int>("grup");
        QTest::addColumn<int>("duzen");
        QTest::newRow("tr Q") << "pc+tr+inet(evdev)" << 0 << int(KlavyeDuzeni::turkceQ);
        QTest::newRow("tr F") << "pc+tr(f)+inet(evdev)" << 0 << int(KlavyeDuzeni::turkceDiger);
        QTest::newRow("us, ikinci grup tr")
            << "pc+us+tr:2+inet(evdev)+group(alt_shift_toggle)" << 1 << int(KlavyeDuzeni::turkceQ);
        QTest::newRow("us") << "pc+us+tr:2+inet(evdev)" << 0 << int(KlavyeDuzeni::diger);
        QTest::newRow("grup yok") << "pc+us" << 3 << int(KlavyeDuzeni::bilinmiyor);
    }
    void klavye() {
        QFETCH(QString, semboller);
        QFETCH(int, grup);
        QTEST(int(xkbDuzeni(semboller, grup)), "duzen");
    }

    void klavyeEkransiz() {
        // The tests run on the offscreen platform: no X11 display to read.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QCOMPARE(klavyeDuzeni(), KlavyeDuzeni::bilinmiyor);
    }

    // A dialog keeps a person's Enter and loses a reader's.
    void kapan() {
        QDialog pencere;
        auto *alan = new QLineEdit(&pencere);
        auto *tamam = new QPushButton(QStringLiteral("Tamam"), &pencere);
        // As the default button it is pressed by Enter in the field, so a reader's Enter would
        // accept the dialog if the trap let it through.
        tamam->setDefault(true);
        auto *yerlesim = new QVBoxLayout(&pencere);
        yerlesim->addWidget(alan);
        yerlesim->addWidget(tamam);
        connect(tamam, &QPushButton::clicked, &pencere, &QDialog::accept);
        QStringList okunan;
        int bip = 0;
        auto *kapan = new TaramaKapani(
            &pencere, [&](const QString &k) { okunan << k; }, [&] { ++bip; });
        qint64 an = 5000;
        // The trap reads this clock, which moves only when the test adds to it before a key.
        kapan->saatAyarla([&an] { return an; });
        pencere.show();
        // Key focus needs an active window, so this comes before the focus is set.
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        alan->setFocus();
        QTRY_VERIFY(alan->hasFocus());

        for (QChar c : QStringLiteral("TYE73300")) {
            an += 10;
            QTest::keyClick(alan, c.toLatin1());
        }
        an += 30;
        QTest::keyClick(alan, Qt::Key_Return);
        QCOMPARE(okunan, QStringList{"TYE73300"});
        QVERIFY(pencere.isVisible());
        QCOMPARE(pencere.result(), int(QDialog::Rejected));
        // The characters still reached the field.
        QCOMPARE(alan->text(), QStringLiteral("TYE73300"));

        // The same dialog with a person's 120 ms gaps: Enter now goes through and accepts it. The
        // keypad's Enter is used this time, so both keys are covered.
        for (QChar c : QStringLiteral("1234")) {
            an += 120;
            QTest::keyClick(alan, c.toLatin1());
        }
        an += 120;
        QTest::keyClick(alan, Qt::Key_Enter);
        QCOMPARE(okunan.size(), 1);
        QCOMPARE(pencere.result(), int(QDialog::Accepted));
        // With a handler for the code, the beep is not called.
        QCOMPARE(bip, 0);
    }

    void kapanIsleyicisizBipler() {
        QDialog pencere;
        auto *alan = new QLineEdit(&pencere);
        (void)alan;
        int bip = 0;
        // No handler for the code is given, so a caught scan can only be answered with the beep.
        auto *kapan = new TaramaKapani(&pencere, {}, [&] { ++bip; });
        qint64 an = 0;
        kapan->saatAyarla([&an] { return an; });
        pencere.show();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        alan->setFocus();
        for (QChar c : QStringLiteral("ABCDEF")) {
            an += 5;
            QTest::keyClick(alan, c.toLatin1());
        }
        an += 5;
        QTest::keyClick(alan, Qt::Key_Return);
        // One beep for the whole scan, not one for each character.
        QCOMPARE(bip, 1);
        QVERIFY(pencere.isVisible());
        pencere.hide();
        // Hidden, the trap takes nothing.
        QTest::keyClick(alan, Qt::Key_Return);
        QCOMPARE(bip, 1);
    }
};

} // namespace tst_pk_tarama

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_pk_tarama::TstPkTarama)
#include "tst_pk_tarama.moc"
