#include "app/core/renk_karisimi.h"
#include "app/core/tema.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;

namespace tst_tema {

namespace {

QImage ciz(QWidget &parca) {
    QImage resim(parca.size(), QImage::Format_ARGB32);
    resim.fill(Qt::red);
    parca.render(&resim);
    return resim;
}

// The colour at x on the middle row, where the rounded corners do not reach.
QRgb ortaSatir(const QImage &resim, int x) {
    return resim.pixel(x, resim.height() / 2) | 0xFF000000;
}

} // namespace

class TstTema : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { temayiUygula(*qApp); }

    // The fades step through one blend: the ends are the two colours, the opacity moves like the
    // channels, and the colour-word form keeps the words' opacity.
    void renkKarisimi_data() {
        QTest::addColumn<QRgb>("a");
        QTest::addColumn<QRgb>("b");
        QTest::addColumn<qreal>("t");
        QTest::addColumn<QRgb>("beklenen");
        QTest::newRow("başta a") << QRgb(0xFF2563EB) << QRgb(0xFF0F172A) << 0.0 << QRgb(0xFF2563EB);
        QTest::newRow("sonda b") << QRgb(0xFF2563EB) << QRgb(0xFF0F172A) << 1.0 << QRgb(0xFF0F172A);
        QTest::newRow("yarı yolda") << QRgb(0xFFFFFFFF) << QRgb(0xFF000000) << 0.5 << QRgb(0xFF808080);
        QTest::newRow("saydamlık da karışır")
            << QRgb(0x00FFFFFF) << QRgb(0xFFFFFFFF) << 0.5 << QRgb(0x80FFFFFF);
        QTest::newRow("çeyrek") << QRgb(0xFF000000) << QRgb(0xFFC80064) << 0.25 << QRgb(0xFF320019);
    }
    void renkKarisimi() {
        QFETCH(QRgb, a);
        QFETCH(QRgb, b);
        QFETCH(qreal, t);
        QFETCH(QRgb, beklenen);
        const auto yakin = [](QRgb x, QRgb y) {
            return std::abs(qRed(x) - qRed(y)) <= 1 && std::abs(qGreen(x) - qGreen(y)) <= 1 &&
                   std::abs(qBlue(x) - qBlue(y)) <= 1 && std::abs(qAlpha(x) - qAlpha(y)) <= 1;
        };
        const QRgb kelimeyle = tarvix::renkKarisimi(a, b, t).rgba();
        const QRgb renkle = tarvix::renkKarisimi(QColor::fromRgba(a), QColor::fromRgba(b), t).rgba();
        QVERIFY2(yakin(kelimeyle, beklenen), qPrintable(QString::number(kelimeyle, 16)));
        QVERIFY2(yakin(renkle, beklenen), qPrintable(QString::number(renkle, 16)));
    }

    void stilSayfasiOkunur() {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("parse"), QRegularExpression::CaseInsensitiveOption));
        QWidget pencere;
        auto *yerlesim = new QVBoxLayout(&pencere);
        yerlesim->addWidget(new QLineEdit(&pencere));
        yerlesim->addWidget(new QPlainTextEdit(&pencere));
        for (const char *tur : {"", "dolu", "metin"}) {
            auto *dugme = new QPushButton(QStringLiteral("Kaydet"), &pencere);
            dugme->setProperty(Tema::dugmeTuruOzelligi, QString::fromLatin1(tur));
            yerlesim->addWidget(dugme);
        }
        auto *alan = new QScrollArea(&pencere);
        alan->setWidget(new QLabel(QStringLiteral("uzun\n").repeated(100)));
        yerlesim->addWidget(alan);
        QMenu menu;
        menu.addAction(QStringLiteral("Aç"));
        menu.addSeparator();
        pencere.show();
        menu.popup(QPoint(10, 10));
        QToolTip::showText(QPoint(20, 20), QStringLiteral("ipucu"), &pencere);
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        QCoreApplication::processEvents();
        menu.close();
        QToolTip::hideText();

        // A widget that takes the theme on its own reads the same sheet.
        QWidget tek;
        temayiUygula(&tek);
        tek.ensurePolished();
        QCOMPARE(tek.palette().color(QPalette::Window), QColor::fromRgba(Tema::sayfaArkaPlani));
    }

    void paletVeYazi() {
        const MasaustuTemasi tema = masaustuTemasi();
        QCOMPARE(tema.palet.color(QPalette::Window), QColor::fromRgba(Tema::sayfaArkaPlani));
        QCOMPARE(tema.palet.color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(tema.palet.color(QPalette::Text), QColor::fromRgba(Tema::metin));
        QCOMPARE(tema.palet.color(QPalette::Highlight), QColor::fromRgba(Tema::birincil));
        if (QFontDatabase::hasFamily(QStringLiteral("Inter")))
            QCOMPARE(tema.yazi.family(), QStringLiteral("Inter"));
        else
            QVERIFY(!tema.yazi.family().isEmpty());
        QCOMPARE(QApplication::font().family(), tema.yazi.family());
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor::fromRgba(Tema::sayfaArkaPlani));
    }

    // The sheet is built from the palette by numbered arguments: none may be left over, and the
    // white of fields, buttons, menus and dialogs is the surface colour.
    void stilSayfasiRenkleri() {
        const QString sayfa = masaustuTemasi().stilSayfasi;
        QVERIFY(!sayfa.contains(QRegularExpression(QStringLiteral("%\\d"))));
        QVERIFY(!sayfa.contains(QStringLiteral("%T")));
        for (const char *parca :
             {"selection-color: #ffffff; }", "QPlainTextEdit { background: #ffffff;",
              "QPushButton { background: #ffffff; color: #1a1d23;",
              "[tur=\"dolu\"] { background: #2563eb; color: #ffffff;", "QMenu { background: #ffffff;",
              "QDialog { background: #ffffff; }", "QToolTip { background-color: #1d2130; color: #ffffff;"})
            QVERIFY2(sayfa.contains(QString::fromUtf8(parca)), parca);
    }

    // Grey and 1 wide without focus (also disabled), blue and 1.4 wide with it: the outline's
    // first column is full colour and, with focus only, the second is still partly blue.
    void odaktaMaviKalinCerceve() {
        QWidget pencere;
        auto *yerlesim = new QVBoxLayout(&pencere);
        auto *odakli = new QLineEdit(&pencere);
        auto *diger = new QLineEdit(&pencere);
        auto *kapali = new QLineEdit(&pencere);
        kapali->setEnabled(false);
        for (QLineEdit *e : {odakli, diger, kapali})
            yerlesim->addWidget(e);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
        odakli->setFocus();
        QTRY_VERIFY(odakli->hasFocus());

        const QImage a = ciz(*odakli);
        QCOMPARE(ortaSatir(a, 0), Tema::birincil);
        const QColor ikinci = QColor::fromRgb(ortaSatir(a, 1));
        QVERIFY2(ikinci.blue() > ikinci.red() + 40, qPrintable(ikinci.name()));
        QVERIFY(ortaSatir(a, 1) != Tema::birincil);

        for (QLineEdit *e : {diger, kapali}) {
            const QImage b = ciz(*e);
            QCOMPARE(ortaSatir(b, 0), Tema::ayirici);
            QCOMPARE(ortaSatir(b, 1), Tema::yuzey);
        }
    }

    void doluDugmeMavi() {
        QPushButton dugme(QStringLiteral("Kaydet"));
        dugme.setProperty(Tema::dugmeTuruOzelligi, QStringLiteral("dolu"));
        dugme.resize(dugme.sizeHint());
        QPushButton cizgili(QStringLiteral("Vazgeç"));
        cizgili.resize(cizgili.sizeHint());
        QCOMPARE(ortaSatir(ciz(dugme), 4), Tema::birincil);
        QCOMPARE(ortaSatir(ciz(cizgili), 0), Tema::ayirici);
        QCOMPARE(ortaSatir(ciz(cizgili), 4), Tema::yuzey);
        QCOMPARE(dugme.font().weight(), QFont::DemiBold);
    }
};

} // namespace tst_tema

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_tema::TstTema)
#include "tst_tema.moc"
