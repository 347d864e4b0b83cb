#include "app/core/metin.h"
#include "app/core/yerel_ayar.h"

#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_metin {

class TstMetin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buyukHarf_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("dil");
        QTest::addColumn<QString>("beklenen");

        QTest::newRow("tr") << "fiyat listesi"
                            << "tr"
                            << "FİYAT LİSTESİ";
        QTest::newRow("en") << "fiyat listesi"
                            << "en"
                            << "FIYAT LISTESI";
        QTest::newRow("noktasız ı tr") << "ılık"
                                       << "tr"
                                       << "ILIK";
        QTest::newRow("noktasız ı en") << "ılık"
                                       << "en"
                                       << "ILIK";
        QTest::newRow("Türkçe harfler") << "çağrı güneş öğün"
                                        << "tr"
                                        << "ÇAĞRI GÜNEŞ ÖĞÜN";
        QTest::newRow("zaten büyük") << "İSTANBUL"
                                     << "tr"
                                     << "İSTANBUL";
        QTest::newRow("ß") << "straße"
                           << "tr"
                           << "STRASSE";
        QTest::newRow("boş") << ""
                             << "tr"
                             << "";
        QTest::newRow("bilinmeyen dil Türkçe") << "kdv"
                                               << "de"
                                               << "KDV";
        QTest::newRow("bilinmeyen dil Türkçe i") << "fiş"
                                                 << "de"
                                                 << "FİŞ";
    }
    void buyukHarf() {
        QFETCH(QString, metin);
        QFETCH(QString, dil);
        QTEST(tarvix::buyukHarf(metin, dil), "beklenen");
    }

    void dilAyarinaUyar() {
        GeciciVeriKlasoru gecici;
        YerelAyar &ayar = YerelAyar::instance();
        ayar.yukle();
        QCOMPARE(tarvix::buyukHarf(QStringLiteral("fiş")), QStringLiteral("FİŞ"));
        QVERIFY(bekle(ayar.dilAyarla(QStringLiteral("en"))));
        QCOMPARE(tarvix::buyukHarf(QStringLiteral("fiş")), QStringLiteral("FIŞ"));
        QVERIFY(bekle(ayar.dilAyarla(QStringLiteral("tr"))));
        QCOMPARE(tarvix::buyukHarf(QStringLiteral("fiş")), QStringLiteral("FİŞ"));
    }
};

} // namespace tst_metin

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_metin::TstMetin)
#include "tst_metin.moc"
