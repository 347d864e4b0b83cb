// Qt's own texts in the interface language: the standard buttons of a dialog's button box and
// a file dialog's labels, in Turkish for "tr", in Qt's English for "en", switching both ways.
#include "app/core/qt_cevirisi.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tarvix;

namespace tst_qt_cevirisi {

class TstQtCevirisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void standartDugmeler_data() {
        QTest::addColumn<QString>("dil");
        QTest::addColumn<QString>("kaydet");
        QTest::addColumn<QString>("iptal");
        QTest::newRow("tr") << "tr"
                            << "Kaydet"
                            << "İptal";
        QTest::newRow("en") << "en"
                            << "Save"
                            << "Cancel";
        QTest::newRow("yine tr") << "tr"
                                 << "Kaydet"
                                 << "İptal";
    }
    void standartDugmeler() {
        QFETCH(QString, dil);
        QFETCH(QString, kaydet);
        QFETCH(QString, iptal);
        qtDiliniUygula(dil);
        QDialogButtonBox kutu(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(kutu.button(QDialogButtonBox::Save)->text().remove(u'&'), kaydet);
        QCOMPARE(kutu.button(QDialogButtonBox::Cancel)->text().remove(u'&'), iptal);
    }

    // The save dialog the CSV export opens: its labels are not Qt's English.
    void dosyaDiyalogu() {
        qtDiliniUygula(QStringLiteral("tr"));
        QFileDialog d(nullptr, QStringLiteral("CSV kaydet"));
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        QStringList yazilar;
        for (const QLabel *l : d.findChildren<QLabel *>())
            yazilar << l->text().remove(u'&');
        QVERIFY2(!yazilar.contains(QStringLiteral("Look in:")) &&
                     !yazilar.contains(QStringLiteral("File name:")),
                 qPrintable(yazilar.join(u'|')));
    }
};

} // namespace tst_qt_cevirisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_qt_cevirisi::TstQtCevirisi)
#include "tst_qt_cevirisi.moc"
