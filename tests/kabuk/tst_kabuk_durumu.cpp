#include "app/core/yerel_ayar.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QSignalSpy>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kabuk_durumu {

class TstKabukDurumu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rotaGit_data();
    void rotaGit();
    void ayniRotaDegisiklikSaymaz();
    void ekranaGitVeSifirla();
    void sagPanel();
    void kenarDarKalici();
    void aramaIstegi();
};

void TstKabukDurumu::rotaGit_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("boşluklar kırpılır") << "  /depo \t"
                                        << "/depo";
    QTest::newRow("sorgu olduğu gibi") << "/musteriler?tip=musteri"
                                       << "/musteriler?tip=musteri";
    QTest::newRow("boş yok sayılır") << ""
                                     << "/dashboard";
    QTest::newRow("yalnız boşluk yok sayılır") << "   "
                                               << "/dashboard";
    QTest::newRow("diyez yok sayılır") << "#"
                                       << "/dashboard";
    QTest::newRow("boşluklu diyez de") << " # "
                                       << "/dashboard";
    QTest::newRow("eğik çizgisiz olduğu gibi") << "depo"
                                               << "depo";
    QTest::newRow("ekranı olmayan da") << "/yok/boyle-bir-yer"
                                       << "/yok/boyle-bir-yer";
}

void TstKabukDurumu::rotaGit() {
    QFETCH(QString, rota);
    QFETCH(QString, beklenen);
    SeciliRota secili;
    QCOMPARE(secili.deger(), QStringLiteral("/dashboard"));
    secili.git(rota);
    QCOMPARE(secili.deger(), beklenen);
}

void TstKabukDurumu::ayniRotaDegisiklikSaymaz() {
    SeciliRota secili;
    QSignalSpy degisim(&secili, &SeciliRota::degisti);
    secili.git(QStringLiteral("/depo"));
    secili.git(QStringLiteral(" /depo"));
    secili.git(QStringLiteral("/depo?x=1")); // another query is another screen
    QCOMPARE(degisim.size(), 2);
    QCOMPARE(degisim.at(1).at(0).toString(), QStringLiteral("/depo?x=1"));
}

void TstKabukDurumu::ekranaGitVeSifirla() {
    Kapsayici kapsayici;
    ekranaGit(kapsayici, QStringLiteral("/kasa-banka?hesap=3"));
    QCOMPARE(kapsayici.al<SeciliRota>().deger(), QStringLiteral("/kasa-banka?hesap=3"));
    kapsayici.al<SeciliRota>().sifirla();
    QCOMPARE(kapsayici.al<SeciliRota>().deger(), QStringLiteral("/dashboard"));
}

void TstKabukDurumu::sagPanel() {
    SagPanelDurumu panel;
    QCOMPARE(panel.deger(), SagPanel::yok);
    QCOMPARE(panel.degistir(SagPanel::asistan), SagPanel::asistan);
    QCOMPARE(panel.degistir(SagPanel::asistan), SagPanel::yok);
    QCOMPARE(panel.degistir(SagPanel::asistan), SagPanel::asistan);
    QCOMPARE(panel.degistir(SagPanel::teams), SagPanel::teams); // straight over
    QCOMPARE(panel.kapat(), SagPanel::yok);
    QCOMPARE(panel.kapat(), SagPanel::yok);
    QCOMPARE(sagPanelMetni(SagPanel::teams), QStringLiteral("SagPanel.teams"));
    QCOMPARE(sagPanelMetni(SagPanel::yok), QStringLiteral("SagPanel.yok"));
}

void TstKabukDurumu::kenarDarKalici() {
    GeciciVeriKlasoru gecici;
    QVERIFY(gecici.gecerli());
    {
        YerelAyar ayar(gecici.veriKlasoru());
        ayar.yukle();
        KenarDar kenar(ayar);
        QVERIFY(!kenar.deger());
        QSignalSpy degisim(&kenar, &KenarDar::degisti);
        kenar.degistir();
        QVERIFY(kenar.deger());
        QVERIFY(ayar.kenarDar());
        QCOMPARE(degisim.size(), 1);
        ayar.yukle(); // waits for the save
    }
    // As at the next start of the program.
    YerelAyar ayar(gecici.veriKlasoru());
    ayar.yukle();
    KenarDar kenar(ayar);
    QVERIFY(kenar.deger());
    kenar.ayarla(false);
    ayar.yukle();
    QVERIFY(!KenarDar(ayar).deger());
}

void TstKabukDurumu::aramaIstegi() {
    AramaIstegi istek;
    QSignalSpy degisim(&istek, &AramaIstegi::degisti);
    istek.iste();
    istek.iste();
    QCOMPARE(istek.deger(), 2);
    QCOMPARE(degisim.size(), 2);
}

} // namespace tst_kabuk_durumu

#include "tests/destek/test_kaydi.h"
QTEST_GUILESS_MAIN(tst_kabuk_durumu::TstKabukDurumu)
#include "tst_kabuk_durumu.moc"
