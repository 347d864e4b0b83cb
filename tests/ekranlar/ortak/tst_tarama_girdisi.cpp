// A station's scan input on a hand clock: what Enter takes of the text with the default and with
// another cleaner, the second Enter of a reader's CR LF, and a reader that sends no Enter.
#include "app/ekranlar/ortak/tarama_girdisi.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;

namespace tst_tarama_girdisi {

namespace {

// The input with its clock in hand and what it gave recorded.
struct Ortam {
    qint64 saat = 1000;
    TaramaGirdisi girdi;
    QStringList okunanlar;
    int bosEnter = 0;

    Ortam() {
        girdi.saatAyarla([this] { return saat; });
        QObject::connect(&girdi, &TaramaGirdisi::okundu, [this](const QString &kod) {
            okunanlar << kod;
            // As a station does: the field is emptied once a code is taken.
            girdi.metinAyarla(QString());
        });
        QObject::connect(&girdi, &TaramaGirdisi::bosEnter, [this] { ++bosEnter; });
    }

    // Types the text key by key, ms apart.
    void yaz(const QString &metin, int ms) {
        QString alan = girdi.metin();
        for (const QChar c : metin) {
            saat += ms;
            alan += c;
            girdi.degisti(alan);
        }
    }
};

QString satirSonlariylaKirp(const QString &metin) {
    return metin.trimmed();
}

} // namespace

class TstTaramaGirdisi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row: the text typed at a person's pace, Enter, then a second Enter so many ms later.
    void enter_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("satirSonlari"); // the cleaner that also takes CR and LF
        QTest::addColumn<int>("ikinciEnter");   // ms after the first; -1: none
        QTest::addColumn<QStringList>("okunanlar");
        QTest::addColumn<int>("bosEnter");
        QTest::newRow("boşluk ve sekme kesilir, iç boşluk ve CR kalır")
            << " \t86 90\r " << false << -1 << QStringList{QStringLiteral("86 90\r")} << 0;
        QTest::newRow("yalnız boşluk: boş Enter") << " \t " << false << -1 << QStringList() << 1;
        QTest::newRow("CR LF'nin ikinci Enter'ı sayılmaz")
            << "8690" << false << 15 << QStringList{QStringLiteral("8690")} << 0;
        QTest::newRow("40 ms sonraki Enter kullanıcının")
            << "8690" << false << 40 << QStringList{QStringLiteral("8690")} << 1;
        QTest::newRow("başka temizleyici CR LF'yi de keser") << "\r\n" << true << -1 << QStringList() << 1;
    }
    void enter() {
        QFETCH(QString, metin);
        QFETCH(bool, satirSonlari);
        QFETCH(int, ikinciEnter);
        Ortam o;
        if (satirSonlari)
            o.girdi.temizleyiciAyarla(satirSonlariylaKirp);
        o.yaz(metin, 120);
        QVERIFY(!o.girdi.otoOkumaBekliyor());
        o.girdi.enter();
        if (ikinciEnter >= 0) {
            o.saat += ikinciEnter;
            o.girdi.enter();
        }
        QTEST(o.okunanlar, "okunanlar");
        QTEST(o.bosEnter, "bosEnter");
    }

    // A reader without Enter is read once, as typed, 250 ms after its last key; with Enter the
    // waiting read gives way to it.
    void otoOkuma() {
        Ortam o;
        o.yaz(QStringLiteral("869 "), 10);
        QVERIFY(o.girdi.otoOkumaBekliyor());
        QSignalSpy okundu(&o.girdi, &TaramaGirdisi::okundu);
        QVERIFY(okundu.wait(1000));
        QCOMPARE(o.okunanlar, QStringList{QStringLiteral("869 ")});

        o.yaz(QStringLiteral("8691"), 10);
        QVERIFY(o.girdi.otoOkumaBekliyor());
        o.girdi.enter();
        QVERIFY(!o.girdi.otoOkumaBekliyor());
        QTest::qWait(300);
        QCOMPARE(o.okunanlar, (QStringList{QStringLiteral("869 "), QStringLiteral("8691")}));
    }
};

} // namespace tst_tarama_girdisi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_tarama_girdisi::TstTaramaGirdisi)
#include "tst_tarama_girdisi.moc"
