/*
 * Checks the small state objects behind the shell: the selected route, the right-hand panel, the
 * narrow sidebar and the search request. Each test builds its own objects, so none relies on
 * another having run first. The state is driven by direct calls and read back through its value,
 * with signal spies where the number of changes matters. The panel tests install a closing guard
 * that holds back its continuation, so the answer can be given later or not at all. The sidebar
 * test also goes through a settings folder on disk, to see that the choice outlives the object
 * that made it.
 */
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
    // Qt Test pairs the slots by name: a slot ending in _data fills the table, and its partner
    // then runs once per row.
    void rotaGit_data();
    void rotaGit();
    void ayniRotaDegisiklikSaymaz();
    void ekranaGitVeSifirla();
    void sagPanel();
    void sagPanelBekcisi_data();
    void sagPanelBekcisi();
    void sagPanelBekcisiSinirlari();
    void kenarDarKalici();
    void aramaIstegi();
};

// Input is trimmed first, and only then is an empty string or a lone "#" ignored, so " # " leaves
// the route at its starting "/dashboard". Nothing else is altered or looked up: "depo" gains no
// slash, and a path without a screen is still accepted.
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

// Routes are compared after trimming. From "/dashboard", "/depo" is the first change, " /depo" is
// the same route and stays silent, and "/depo?x=1" is the second, hence two signals from three
// calls.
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
    // The helper and the test reach the same SeciliRota through the container, so a move made by
    // one is seen by the other.
    ekranaGit(kapsayici, QStringLiteral("/kasa-banka?hesap=3"));
    QCOMPARE(kapsayici.al<SeciliRota>().deger(), QStringLiteral("/kasa-banka?hesap=3"));
    kapsayici.al<SeciliRota>().sifirla();
    QCOMPARE(kapsayici.al<SeciliRota>().deger(), QStringLiteral("/dashboard"));
}

// degistir works as a toggle and returns the state it leaves: asking for the open panel closes it,
// asking for another one replaces it. Closing an already closed panel is harmless.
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

// How the user leaves the teams panel, what the guard answers, and where the panel ends up.
enum class Hamle { ctrlT, ctrlJ, esc, cikis };

// The enums travel as int, which spares registering them as meta types for the table columns.
void TstKabukDurumu::sagPanelBekcisi_data() {
    QTest::addColumn<int>("hamle");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<int>("sorular");
    QTest::addColumn<int>("sonuc");
    QTest::newRow("Ctrl+T, kalır") << int(Hamle::ctrlT) << false << 1 << int(SagPanel::teams);
    QTest::newRow("Ctrl+T, kapanır") << int(Hamle::ctrlT) << true << 1 << int(SagPanel::yok);
    QTest::newRow("asistana geçiş, kalır") << int(Hamle::ctrlJ) << false << 1 << int(SagPanel::teams);
    // A yes carries out the move that was asked for, not merely a close: the continuation ends on
    // the assistant, whereas after Ctrl+T or Esc it ends on no panel.
    QTest::newRow("asistana geçiş") << int(Hamle::ctrlJ) << true << 1 << int(SagPanel::asistan);
    QTest::newRow("Esc, kalır") << int(Hamle::esc) << false << 1 << int(SagPanel::teams);
    QTest::newRow("Esc, kapanır") << int(Hamle::esc) << true << 1 << int(SagPanel::yok);
    // Sign-out closes without a question.
    QTest::newRow("çıkış sormaz") << int(Hamle::cikis) << false << 0 << int(SagPanel::yok);
}

void TstKabukDurumu::sagPanelBekcisi() {
    QFETCH(int, hamle);
    QFETCH(bool, evet);
    QFETCH(int, sorular);
    QFETCH(int, sonuc);
    SagPanelDurumu panel;
    QObject sahip;
    int soruldu = 0;
    // Keeps the guard's continuation instead of running it, so the test can look at the panel
    // while the question is still open.
    std::function<void()> bekleyen;
    panel.kapanisBekcisiKur(SagPanel::teams, &sahip, [&](std::function<void()> devam) {
        ++soruldu;
        bekleyen = std::move(devam);
    });
    panel.degistir(SagPanel::teams);
    QCOMPARE(soruldu, 0); // opening never asks
    switch (Hamle(hamle)) {
    case Hamle::ctrlT:
        panel.degistir(SagPanel::teams);
        break;
    case Hamle::ctrlJ:
        panel.degistir(SagPanel::asistan);
        break;
    case Hamle::esc:
        panel.kullaniciKapat();
        break;
    case Hamle::cikis:
        panel.kapat();
        break;
    }
    // The guard is called within the move itself, so the count is final here without running an
    // event loop.
    QCOMPARE(soruldu, sorular);
    if (sorular > 0) {
        QCOMPARE(panel.deger(), SagPanel::teams); // waits for the answer
        // A no is given by never calling the continuation. When no question was asked it is empty,
        // and calling it would throw.
        if (evet)
            bekleyen();
    }
    QCOMPARE(int(panel.deger()), sonuc);
}

void TstKabukDurumu::sagPanelBekcisiSinirlari() {
    SagPanelDurumu panel;
    int soruldu = 0;
    std::function<void()> bekleyen;
    // Held by pointer so that the owner can be destroyed midway while the panel lives on.
    auto sahip = std::make_unique<QObject>();
    panel.kapanisBekcisiKur(SagPanel::teams, sahip.get(), [&](std::function<void()> devam) {
        ++soruldu;
        bekleyen = std::move(devam);
    });
    // Another panel than the guard's goes without a question.
    panel.degistir(SagPanel::asistan);
    panel.degistir(SagPanel::asistan);
    QCOMPARE(soruldu, 0);
    QCOMPARE(panel.deger(), SagPanel::yok);
    // A late yes does not close what was opened since the question.
    panel.degistir(SagPanel::teams);
    panel.kullaniciKapat();
    QCOMPARE(soruldu, 1);
    // Closes past the pending question, then another panel opens. The old continuation, run after
    // that, must leave the assistant in place.
    panel.kapat();
    panel.degistir(SagPanel::asistan);
    bekleyen();
    QCOMPARE(panel.deger(), SagPanel::asistan);
    // The guard goes with its owner.
    panel.degistir(SagPanel::teams);
    // With the owner gone the guard no longer answers: the count stays at 1 and the user's close
    // takes effect at once.
    sahip.reset();
    panel.kullaniciKapat();
    QCOMPARE(soruldu, 1);
    QCOMPARE(panel.deger(), SagPanel::yok);
}

void TstKabukDurumu::kenarDarKalici() {
    GeciciVeriKlasoru gecici;
    QVERIFY(gecici.gecerli());
    {
        // The inner scope destroys the first settings object, so the one built after it can know
        // the value only from the folder.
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
    // Loading again before the last check makes the new KenarDar start from the stored false, not
    // from the earlier true.
    ayar.yukle();
    QVERIFY(!KenarDar(ayar).deger());
}

// The request is a counter rather than a flag, so asking twice in a row gives 2 and signals both
// times.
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
// Runs on a core application without a GUI, which suffices because no widget is created here.
QTEST_GUILESS_MAIN(tst_kabuk_durumu::TstKabukDurumu)
#include "tst_kabuk_durumu.moc"
