#include "app/bildirim/py_yerli_rota.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/teams/teams_genis.h"
#include "tests/kabuk/kabuk_ust_ortami.h"

#include <QLineEdit>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

class TstAnaKabuk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pencereBasligi_data();
    void pencereBasligi();
    void ayniRotaEkraniKorur();
    void geriAlinanRotaEkraniBozmaz();
    void basligiMenuVeRotaIzler();
    void kisayollar();
    void sagPanelGenislikleri();
    void yerliRotaTestiniKaydeder();
    void menuYalnizKendiZamanlayicisiyla();
};

void TstAnaKabuk::pencereBasligi_data() {
    QTest::addColumn<QString>("rota");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("menüde var") << "/musteriler" << QStringLiteral("Müşteriler — Tarvix");
    QTest::newRow("alt öğe") << "/depo/giris" << QStringLiteral("Stok Girişi — Tarvix");
    QTest::newRow("menüde yok") << "/yok" << QStringLiteral("Tarvix");
}

void TstAnaKabuk::pencereBasligi() {
    QFETCH(QString, rota);
    QFETCH(QString, beklenen);
    KabukOrtami o;
    QVERIFY(o.menuKur());
    QCOMPARE(AnaKabuk::pencereBasligi(o.menu->agac(), rota), beklenen);
}

// The whole route text is the key: the same text keeps the screen (and what is typed in it),
// another query builds a fresh one.
void TstAnaKabuk::ayniRotaEkraniKorur() {
    KabukOrtami o;
    AnaKabuk kabuk(o.kapsayici);
    auto &rota = o.kapsayici.al<SeciliRota>();
    rota.git(QStringLiteral("/musteriler"));
    QTRY_COMPARE(kabuk.icerikRotasi(), QStringLiteral("/musteriler"));
    QPointer<QWidget> ilk = kabuk.icerik();
    rota.git(QStringLiteral("/musteriler"));
    QTest::qWait(10);
    QCOMPARE(kabuk.icerik(), ilk.data());
    rota.git(QStringLiteral("/musteriler?tip=tedarikci"));
    QTRY_COMPARE(kabuk.icerikRotasi(), QStringLiteral("/musteriler?tip=tedarikci"));
    QVERIFY(kabuk.icerik() != ilk.data());
    QTRY_VERIFY(!ilk);
}

// A screen with unsaved edits puts the route back within the same turn: it is not rebuilt.
void TstAnaKabuk::geriAlinanRotaEkraniBozmaz() {
    KabukOrtami o;
    AnaKabuk kabuk(o.kapsayici);
    auto &rota = o.kapsayici.al<SeciliRota>();
    rota.git(QStringLiteral("/musteriler"));
    QTRY_COMPARE(kabuk.icerikRotasi(), QStringLiteral("/musteriler"));
    QPointer<QWidget> ekran = kabuk.icerik();
    rota.git(QStringLiteral("/depo"));
    rota.git(QStringLiteral("/musteriler"));
    QTest::qWait(20);
    QCOMPARE(kabuk.icerik(), ekran.data());
}

void TstAnaKabuk::basligiMenuVeRotaIzler() {
    KabukOrtami o;
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    o.kapsayici.al<SeciliRota>().git(QStringLiteral("/depo/transfer"));
    QCOMPARE(kabuk.windowTitle(), AnaKabuk::pencereBasligi(o.menu->agac(), QStringLiteral("/depo/transfer")));
    // A refreshed menu brings the caption without any navigation.
    QVERIFY(o.menuKur());
    QCOMPARE(kabuk.windowTitle(), QStringLiteral("Şube Transferi — Tarvix"));
    o.kapsayici.al<SeciliRota>().git(QStringLiteral("/depo/cikis"));
    QCOMPARE(kabuk.windowTitle(), QStringLiteral("Stok Çıkışı — Tarvix"));
}

void TstAnaKabuk::kisayollar() {
    KabukOrtami o;
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowActive(&kabuk));
    kabuk.setFocus();
    auto &panel = o.kapsayici.al<SagPanelDurumu>();
    auto &dar = o.kapsayici.al<KenarDar>();
    auto &arama = o.kapsayici.al<AramaIstegi>();

    QTest::keyClick(&kabuk, Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(panel.deger(), SagPanel::asistan);
    QTest::keyClick(&kabuk, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(panel.deger(), SagPanel::teams);
    QTest::keyClick(&kabuk, Qt::Key_Escape);
    QCOMPARE(panel.deger(), SagPanel::yok);
    // Only Ctrl: Ctrl+Shift+J is not the shortcut.
    QTest::keyClick(&kabuk, Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(panel.deger(), SagPanel::yok);

    const bool darMi = dar.deger();
    QTest::keyClick(&kabuk, Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(dar.deger(), !darMi);
    const int istek = arama.deger();
    QTest::keyClick(&kabuk, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(arama.deger(), istek + 1);
}

// Assistant then team panel: the region moves from 418 to 438 without closing; the wide mode
// makes it 778; closing keeps the panel visible until the slide ends.
void TstAnaKabuk::sagPanelGenislikleri() {
    KabukOrtami o;
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    SagPanelBolgesi *bolge = kabuk.sagPanel();
    auto &panel = o.kapsayici.al<SagPanelDurumu>();

    panel.degistir(SagPanel::asistan);
    QTRY_COMPARE(bolge->width(), 418);
    panel.degistir(SagPanel::teams);
    QVERIFY(bolge->width() >= 418);
    QCOMPARE(bolge->hedef(), 438);
    QTRY_COMPARE(bolge->width(), 438);
    QCOMPARE(bolge->icerik()->objectName(), QStringLiteral("TeamsPaneli"));

    teamsGenisProvider(o.kapsayici).ayarla(true);
    QTRY_COMPARE(bolge->width(), 778);

    panel.kapat();
    QVERIFY(bolge->icerik());
    QCOMPARE(bolge->gosterilen(), SagPanel::teams);
    QTRY_COMPARE(bolge->width(), 0);
    QTRY_VERIFY(!bolge->icerik());
    QCOMPARE(bolge->gosterilen(), SagPanel::yok);
}

void TstAnaKabuk::yerliRotaTestiniKaydeder() {
    KabukOrtami o;
    QVERIFY(!pyYerliRota(o.kapsayici, QStringLiteral("/musteriler")));
    AnaKabuk kabuk(o.kapsayici);
    // The shell's test is the resolver's: whatever has a screen of its own here, not a placeholder.
    for (const char *rota : {"/musteriler", "/dashboard", "/depo", "/boyle-bir-ekran-yok"})
        QCOMPARE(pyYerliRota(o.kapsayici, QString::fromLatin1(rota)), masaustuEkraniVar(QString::fromLatin1(rota)));
    QVERIFY(!pyYerliRota(o.kapsayici, QStringLiteral("/boyle-bir-ekran-yok")));
}

// The shell keeps no timer of its own: it starts the menu's, which refreshes at once and every
// 300 s, and which ends with the shell. A new shell (the next sign-in) takes it over, and the old
// one going away late does not stop it.
void TstAnaKabuk::menuYalnizKendiZamanlayicisiyla() {
    KabukOrtami o;
    QVERIFY(o.menuKur());
    auto istekler = [&o] { return o.sunucu.istekSayisi("GET", KabukOrtami::api("/menu")); };
    QCOMPARE(istekler(), 1);
    QVERIFY(!o.menu->zamanlayiciCalisiyor());

    auto ilk = std::make_unique<AnaKabuk>(o.kapsayici);
    QTRY_VERIFY(o.menu->zamanlayiciCalisiyor());
    QTRY_COMPARE(istekler(), 2);
    auto ikinci = std::make_unique<AnaKabuk>(o.kapsayici);
    QTRY_COMPARE(istekler(), 3);
    ilk.reset();
    QVERIFY(o.menu->zamanlayiciCalisiyor());
    ikinci.reset();
    QVERIFY(!o.menu->zamanlayiciCalisiyor());
    QTest::qWait(50);
    QCOMPARE(istekler(), 3);
}

QTEST_MAIN(TstAnaKabuk)
#include "tst_ana_kabuk.moc"
