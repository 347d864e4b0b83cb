/*
 * Checks two text helpers: one makes a name from outside fit to show, the other puts text in
 * capitals by the rules of a language. The capitals are tested first with the language passed in,
 * then with it taken from the local settings, which are shared by the whole process and so are set
 * back to Turkish at the end.
 */
#include "app/core/duz_metin.h"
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
    // What a name from outside looks like on screen: nothing turns its direction, it stays one
    // line, and markup stays characters.
    void gorunenAd_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("yalın") << QStringLiteral("fatura.pdf") << QStringLiteral("fatura.pdf");
        // The direction controls are removed, not obeyed, and the letters keep their stored order,
        // so the real ending stays in view.
        QTest::newRow("sağdan sola çevirme")
            << QStringLiteral("\u202Eteser\u202Cgnp.exe.png") << QStringLiteral("tesergnp.exe.png");
        // One control stands between each pair of letters, covering isolates, marks, embeddings
        // and the left-to-right override. All must vanish without leaving a space.
        QTest::newRow("yalıtımlar ve işaretler")
            << QStringLiteral("a\u2067b\u2069c\u200Fd\u200Ee\u061Cf\u202Ag\u202Bh\u202D.txt")
            << QStringLiteral("abcdefgh.txt");
        // Line break and tab each become one space, so words stay apart.
        QTest::newRow("satır sonu ve sekme")
            << QStringLiteral("rapor\n2026\t.pdf") << QStringLiteral("rapor 2026 .pdf");
        // Markup is neither removed nor escaped, so whatever shows the name has to treat it as
        // plain text.
        QTest::newRow("biçim") << QStringLiteral("<b>kalın</b> & <img src=x>.png")
                               << QStringLiteral("<b>kalın</b> & <img src=x>.png");
        QTest::newRow("Türkçe") << QStringLiteral("İşçi_ŞUBAT_ğüç.xlsx")
                                << QStringLiteral("İşçi_ŞUBAT_ğüç.xlsx");
    }
    void gorunenAd() {
        QFETCH(QString, ad);
        QFETCH(QString, gorunen);
        // The namespace is needed because the slot of the same name hides the function inside the
        // class.
        QCOMPARE(tarvix::gorunenAd(ad), gorunen);
    }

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
        // Capitals can be longer than the input, here seven letters from six, so positions in the
        // two texts need not match.
        QTest::newRow("ß") << "straße"
                           << "tr"
                           << "STRASSE";
        QTest::newRow("boş") << ""
                             << "tr"
                             << "";
        QTest::newRow("bilinmeyen dil Türkçe") << "kdv"
                                               << "de"
                                               << "KDV";
        // The row that tells the rules apart: kdv has no i and would look the same in any
        // language, while FİŞ proves that an unknown language follows the Turkish rule.
        QTest::newRow("bilinmeyen dil Türkçe i") << "fiş"
                                                 << "de"
                                                 << "FİŞ";
    }
    void buyukHarf() {
        QFETCH(QString, metin);
        QFETCH(QString, dil);
        // QTEST fetches the expected column itself, so there is no QFETCH for it.
        QTEST(tarvix::buyukHarf(metin, dil), "beklenen");
    }

    void dilAyarinaUyar() {
        // Has to exist before the settings are loaded, so that loading and saving use the
        // temporary folder.
        GeciciVeriKlasoru gecici;
        YerelAyar &ayar = YerelAyar::instance();
        ayar.yukle();
        QCOMPARE(tarvix::buyukHarf(QStringLiteral("fiş")), QStringLiteral("FİŞ"));
        QVERIFY(bekle(ayar.dilAyarla(QStringLiteral("en"))));
        // The call without a language reads the setting anew each time, so the switch takes effect
        // at once.
        QCOMPARE(tarvix::buyukHarf(QStringLiteral("fiş")), QStringLiteral("FIŞ"));
        QVERIFY(bekle(ayar.dilAyarla(QStringLiteral("tr"))));
        QCOMPARE(tarvix::buyukHarf(QStringLiteral("fiş")), QStringLiteral("FİŞ"));
    }
};

} // namespace tst_metin

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_metin::TstMetin)
#include "tst_metin.moc"
