#include "app/asistan/asistan_paneli.h"
#include "app/asistan/asistan_paneli_acici.h"
#include "app/bildirim/py_yerli_rota.h"
#include "app/ekranlar/ekran_coz.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/ekranlar/moduller.h"
#include "app/kabuk/ana_kabuk.h"
#include "app/kabuk/alt_cubuk.h"
#include "app/kabuk/arama_alani.h"
#include "app/kabuk/kenar_acilir_panel.h" // kenar_cubugu.h inlines a pointer to it
#include "app/kabuk/kenar_cubugu.h"
#include "app/kabuk/ust_cubuk.h"
#include "app/kabuk/ust_cubuk_duzeni.h"
#include "app/kabuk/ust_cubuk_rozetleri.h"
#include "app/kit/dpx_acilir_dugme.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/teams/teams_genis.h"
#include "tests/kabuk/kabuk_ust_ortami.h"
#include "motor/bildirim_kosesi.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_ana_kabuk {

namespace {

// The shell's environment with the calendar's records in the module list: its top-bar buttons and
// its reminders, as in the program.
struct AnaKabukOrtami : KabukOrtami {
    AnaKabukOrtami() { modulListesiniKoy(kapsayici, {takvimKaydi(), teamsKaydi()}); }
};

// Signs the user in as a session restore would: a stored token and GET "/auth/me".
bool oturumAc(KabukOrtami &o, const char *ad) {
    if (!bekle(o.depo->yaz(TokenStorage::kTokenAnahtari, QStringLiteral("tok-1"))).isEmpty())
        return false;
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/auth/me"), 200, true, QString(),
                         {{"user", {{"id", 5}, {"company_id", 2}, {"email", "a@b.example"}, {"name", ad}}}});
    AuthNotifier &auth = o.kapsayici.al<AuthNotifier>();
    return QTest::qWaitFor([&] { return auth.state().status == AuthStatus::authenticated; }, 5000);
}

// A summary with all three rates, each with its change, and invoices waiting.
Json ucKurluOzet() {
    const auto kur = [](double satis, double yuzde) {
        return Json{{"satis", satis}, {"yuzde", yuzde}};
    };
    return {{"kur",
             {{"tarih", "2025-03-07"},
              {"kurlar",
               {{"USD", kur(36.5212, 0.12)}, {"EUR", kur(39.8841, -0.42)}, {"GBP", kur(47.1093, 1.05)}}}}},
            {"fatura_onay", 12}};
}

QString ad(const QWidget *w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// What a user would see wrong in the bar: a piece sticking out of it, two pieces on top of each
// other, a title whose text is wider than its label, a piece given less than it draws.
QStringList ustCubukKusurlari(UstCubuk *cubuk) {
    QStringList kusurlar;
    QList<QWidget *> parcalar;
    for (QWidget *w : cubuk->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && w->width() > 0 && w->height() > 0)
            parcalar << w;
    for (QWidget *w : parcalar)
        if (!cubuk->rect().contains(w->geometry()))
            kusurlar << ad(w) + QStringLiteral(" taşıyor");
    for (int i = 0; i < parcalar.size(); ++i)
        for (int j = i + 1; j < parcalar.size(); ++j)
            if (parcalar[i]->geometry().intersects(parcalar[j]->geometry()))
                kusurlar << ad(parcalar[i]) + QStringLiteral(" ile ") + ad(parcalar[j]) +
                                QStringLiteral(" üst üste");
    BaslikEtiketi *baslik = cubuk->baslikEtiketi();
    // A title on two lines draws each of them within the label.
    const QRect cizilen = baslik->fontMetrics().boundingRect(
        QRect(0, 0, baslik->width(), 1000), baslik->wordWrap() ? int(Qt::TextWordWrap) : 0, baslik->text());
    if (cizilen.width() > baslik->width() || cizilen.height() > baslik->height())
        kusurlar << QStringLiteral("başlık kesik: ") + baslik->text();
    for (QWidget *w : parcalar)
        if (w != baslik && w != cubuk->arama() && w != cubuk->kurRozeti() &&
            w->width() < w->sizeHint().width())
            kusurlar << ad(w) + QStringLiteral(" sıkışmış");
    if (KurRozeti *kur = cubuk->kurRozeti(); kur->isVisible() && kur->width() > 0) {
        const int adet = kur->gosterilenHucre();
        if (adet == 0 || kur->width() != kur->genislikler().at(adet - 1))
            kusurlar << QStringLiteral("kur rozetinde yarım hücre");
    }
    return kusurlar;
}

// A screen that counts the Esc presses reaching it, with a button to hold the focus.
class EscSayanEkran : public QWidget {
public:
    explicit EscSayanEkran(QWidget *ust)
        : QWidget(ust), dugme(new QPushButton(QStringLiteral("Tamam"), this)) {
        dugme->setObjectName(QStringLiteral("esc-dugme"));
    }
    int esc = 0;
    QPushButton *dugme;

protected:
    void keyPressEvent(QKeyEvent *olay) override {
        if (olay->key() == Qt::Key_Escape) {
            ++esc;
            olay->accept();
            return;
        }
        QWidget::keyPressEvent(olay);
    }
};

// A screen with enabled buttons placed from its lower right corner, wherever its size puts that.
class DugmeliEkran : public QWidget {
public:
    DugmeliEkran(const QList<QRect> &yerler, QWidget *ust) : QWidget(ust), yerler_(yerler) {
        for (int i = 0; i < int(yerler.size()); ++i)
            dugmeler << new QPushButton(QStringLiteral("Düğme"), this);
    }
    QList<QPushButton *> dugmeler;

protected:
    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        for (int i = 0; i < int(dugmeler.size()); ++i)
            dugmeler.at(i)->setGeometry(yerler_.at(i).translated(width(), height()));
    }

private:
    QList<QRect> yerler_;
};

} // namespace

class TstAnaKabuk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pencereBasligi_data();
    void pencereBasligi();
    void ayniRotaEkraniKorur();
    void geriAlinanRotaEkraniBozmaz();
    void basligiMenuVeRotaIzler();
    void kisayollar();
    void escEkranaUlasir_data();
    void escEkranaUlasir();
    void sagPanelGenislikleri();
    void bildirimKosesi();
    void bildirimKosesiDugmelereBakmaz_data();
    void bildirimKosesiDugmelereBakmaz();
    void yerliRotaTestiniKaydeder();
    void ustCubukSigar_data();
    void ustCubukSigar();
    void baslikDegisinceAramaYerindeKalir();
    void takvimDugmeleriTeamsIleProfilArasinda();
    void ustCubukIlkKaredeYerinde();
    void ustCubukAcilirlari_data();
    void ustCubukAcilirlari();
    void odakKabugaDoner();
    void asistanIstegiPaneliAcar();
    void modalAcikkenRotaBekler_data();
    void modalAcikkenRotaBekler();
    void kenaraKonanKabukBasligaDokunmaz();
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
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    QCOMPARE(AnaKabuk::pencereBasligi(o.menu->agac(), rota), beklenen);
}

// The whole route text is the key: the same text keeps the screen (and what is typed in it),
// another query builds a fresh one.
void TstAnaKabuk::ayniRotaEkraniKorur() {
    AnaKabukOrtami o;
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
    AnaKabukOrtami o;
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
    AnaKabukOrtami o;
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
    AnaKabukOrtami o;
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
void TstAnaKabuk::escEkranaUlasir_data() {
    QTest::addColumn<QString>("odak"); // where the focus is when Esc is pressed
    QTest::addColumn<bool>("panelAcik");
    QTest::addColumn<int>("esc");
    QTest::newRow("kenar çubuğunda") << "kenar" << false << 1;
    QTest::newRow("kabuğun kendisinde") << "kabuk" << false << 1;
    QTest::newRow("ekranın düğmesinde") << "ekran" << false << 1;
    QTest::newRow("sağ panel açıkken önce o kapanır") << "kenar" << true << 0;
}

// With no right panel to close, Esc belongs to the shown screen wherever the focus is in the shell
// (the sidebar, the shell itself, the screen's own controls): its "Seçimi temizle (Esc)" and the
// like work without first clicking into the screen.
void TstAnaKabuk::escEkranaUlasir() {
    QFETCH(QString, odak);
    QFETCH(bool, panelAcik);
    QFETCH(int, esc);
    KabukOrtami o;
    QVERIFY(o.menuKur());
    EscSayanEkran *ekran = nullptr;
    modulListesiniKoy(
        o.kapsayici,
        {ModulKaydi{.ad = QStringLiteral("deneme"), .rotaFabrikasi = [&ekran](const RotaParcalari &r) {
                        if (r.yol != QStringLiteral("/deneme/esc"))
                            return EkranKurucu{};
                        return EkranKurucu{[&ekran](Kapsayici &, QWidget *ust) -> QWidget * {
                            ekran = new EscSayanEkran(ust);
                            return ekran;
                        }};
                    }}});
    ekranaGit(o.kapsayici, "/deneme/esc");
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowActive(&kabuk));
    QVERIFY(ekran);
    auto &panel = o.kapsayici.al<SagPanelDurumu>();
    if (panelAcik)
        panel.degistir(SagPanel::asistan);
    QWidget *hedef = &kabuk;
    if (odak == QStringLiteral("kenar")) {
        hedef = nullptr;
        for (QWidget *w : kabuk.kenar()->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible()) {
                hedef = w;
                break;
            }
        QVERIFY2(hedef, "kenar çubuğunda odak alan bir parça yok");
    } else if (odak == QStringLiteral("ekran")) {
        hedef = ekran->dugme;
    }
    hedef->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), hedef);
    QTest::keyClick(hedef, Qt::Key_Escape);
    QCOMPARE(ekran->esc, esc);
    QCOMPARE(panel.deger(), SagPanel::yok);
}

void TstAnaKabuk::sagPanelGenislikleri() {
    AnaKabukOrtami o;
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

// The free corner the shell gives the notification cards: the shown screen's area above the
// action bar its right part holds, never the top or bottom bar nor an open right-hand panel; it
// follows the bar and the panel.
void TstAnaKabuk::bildirimKosesi() {
    KabukOrtami o;
    QVERIFY(o.menuKur());
    QWidget *cubuk = nullptr;
    modulListesiniKoy(
        o.kapsayici,
        {ModulKaydi{.ad = QStringLiteral("deneme"), .rotaFabrikasi = [&cubuk](const RotaParcalari &r) {
                        if (r.yol != QStringLiteral("/deneme/kose"))
                            return EkranKurucu{};
                        return EkranKurucu{[&cubuk](Kapsayici &, QWidget *ust) -> QWidget * {
                            auto *ekran = new QWidget(ust);
                            auto *d = new QVBoxLayout(ekran);
                            d->addStretch(1);
                            cubuk = new QWidget(ekran);
                            cubuk->setFixedHeight(64);
                            dpxEylemCubuguIsaretle(cubuk);
                            d->addWidget(cubuk);
                            return ekran;
                        }};
                    }}});
    ekranaGit(o.kapsayici, "/deneme/kose");
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1100, 700);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kabuk));
    QTRY_VERIFY(cubuk && cubuk->isVisible());
    const auto kose = [&] {
        return kabuk.property(kBildirimKosesiOzelligi).toRect();
    };
    const auto alan = [&](QWidget *w) {
        return QRect(w->mapTo(&kabuk, QPoint(0, 0)), w->size());
    };
    QTRY_COMPARE(kose().bottom(), alan(cubuk).top() - 1);
    QCOMPARE(kose().top(), alan(kabuk.ustCubuk()).bottom() + 1);
    QVERIFY(!kose().intersects(alan(kabuk.altCubuk())));
    QVERIFY(!kose().intersects(alan(kabuk.kenar())));
    QCOMPARE(kose().right(), kabuk.width() - 1);
    auto &panel = o.kapsayici.al<SagPanelDurumu>();
    panel.degistir(SagPanel::asistan);
    QTRY_COMPARE(kabuk.sagPanel()->width(), 418);
    QTRY_COMPARE(kose().right(), alan(kabuk.sagPanel()).left() - 1);
    cubuk->hide();
    QTRY_COMPARE(kose().bottom(), alan(kabuk.altCubuk()).top() - 1);
    // The shell put aside: no corner any more.
    kabuk.hide();
    QTRY_VERIFY(kose().isEmpty());
}

// The corner does not follow what the screen shows inside it: with enabled buttons in the
// screen's lower right (the home page's side column, a list's foot) it is still the whole area
// between the bars, so the popup stands at its bottom-right for the first card as for the later
// ones, whatever the screen has laid out by then.
void TstAnaKabuk::bildirimKosesiDugmelereBakmaz_data() {
    QTest::addColumn<QList<QRect>>("dugmeler"); // from the screen's lower right corner
    QTest::addColumn<QSize>("pencere");
    const QList<QRect> sutun{QRect(-320, -150, 300, 36), QRect(-320, -104, 300, 36),
                             QRect(-320, -58, 300, 36)};
    const QList<QRect> altSatir{QRect(-800, -56, 120, 32), QRect(-140, -56, 120, 32)};
    const QList<QRect> tek{QRect(-110, -44, 96, 32)};
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        const QByteArray ad = QByteArray::number(boyut.width()) + "x" + QByteArray::number(boyut.height());
        QTest::newRow(QByteArray(ad + ", yan sütunun düğmeleri").constData()) << sutun << boyut;
        QTest::newRow(QByteArray(ad + ", listenin alt satırı").constData()) << altSatir << boyut;
        QTest::newRow(QByteArray(ad + ", köşede tek düğme").constData()) << tek << boyut;
    }
}

void TstAnaKabuk::bildirimKosesiDugmelereBakmaz() {
    QFETCH(QList<QRect>, dugmeler);
    QFETCH(QSize, pencere);
    KabukOrtami o;
    QVERIFY(o.menuKur());
    QList<QPushButton *> konanlar;
    modulListesiniKoy(
        o.kapsayici,
        {ModulKaydi{.ad = QStringLiteral("deneme"), .rotaFabrikasi = [&](const RotaParcalari &r) {
                        if (r.yol != QStringLiteral("/deneme/dugmeler"))
                            return EkranKurucu{};
                        return EkranKurucu{[&](Kapsayici &, QWidget *ust) -> QWidget * {
                            auto *ekran = new DugmeliEkran(dugmeler, ust);
                            konanlar = ekran->dugmeler;
                            return ekran;
                        }};
                    }}});
    ekranaGit(o.kapsayici, "/deneme/dugmeler");
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(pencere);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kabuk));
    QTRY_VERIFY(!konanlar.isEmpty() && konanlar.constFirst()->isVisible());
    const auto alan = [&](QWidget *w) {
        return QRect(w->mapTo(&kabuk, QPoint(0, 0)), w->size());
    };
    QWidget *icerik = kabuk.findChild<QWidget *>(QStringLiteral("kabukIcerigi"));
    QVERIFY(icerik);
    const auto kose = [&] {
        return kabuk.property(kBildirimKosesiOzelligi).toRect();
    };
    QTRY_COMPARE(kose(), alan(icerik));
    QCOMPARE(kose().right(), kabuk.width() - 1);
    QCOMPARE(kose().bottom(), alan(kabuk.altCubuk()).top() - 1);
    // The buttons stand in the corner's lower right: the corner is not cut for them.
    for (QPushButton *b : std::as_const(konanlar))
        QVERIFY(kose().contains(alan(b)));
    // A button that comes or goes later moves nothing either.
    konanlar.constLast()->hide();
    QTest::qWait(50);
    QCOMPARE(kose(), alan(icerik));
}

void TstAnaKabuk::yerliRotaTestiniKaydeder() {
    AnaKabukOrtami o;
    QVERIFY(!pyYerliRota(o.kapsayici, QStringLiteral("/musteriler")));
    AnaKabuk kabuk(o.kapsayici);
    // The shell's test is the resolver's: whatever has a screen of its own here, not a placeholder.
    for (const char *rota : {"/musteriler", "/dashboard", "/depo", "/boyle-bir-ekran-yok"})
        QCOMPARE(pyYerliRota(o.kapsayici, QString::fromLatin1(rota)),
                 masaustuEkraniVar(o.kapsayici, QString::fromLatin1(rota)));
    QVERIFY(!pyYerliRota(o.kapsayici, QStringLiteral("/boyle-bir-ekran-yok")));
}

void TstAnaKabuk::ustCubukSigar_data() {
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<bool>("dar");
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<int>("enAzKur");   // rate cells that fit at least
    QTest::addColumn<int>("enAzArama"); // the search field's least width
    const QString ayse = QStringLiteral("Ayşe Yılmaz");
    // With the calendar button and the bell, the smallest window with the wide sidebar leaves the
    // search field what the title on one line leaves: its icon and the start of its hint; a name at
    // its longest takes some more, down to the icon.
    QTest::newRow("1100×700") << QSize(1100, 700) << false << ayse << 0 << 104;
    QTest::newRow("1100×700 uzun ad")
        << QSize(1100, 700) << false << QStringLiteral("Muhammed Mustafa Çağlayangil Küçükçekmece") << 0
        << 60;
    QTest::newRow("1100×700 dar kenar") << QSize(1100, 700) << true << ayse << 0 << 180;
    QTest::newRow("1400×860") << QSize(1400, 860) << false << ayse << 1 << 180;
    QTest::newRow("1400×860 dar kenar") << QSize(1400, 860) << true << ayse << 2 << 180;
    QTest::newRow("1600×1000") << QSize(1600, 1000) << false << ayse << 2 << 180;
}

// Every piece of the bar is whole at the window's smallest and default sizes: the rates give way
// first, a whole cell at a time, and the name and buttons are never cut.
void TstAnaKabuk::ustCubukSigar() {
    QFETCH(QSize, boyut);
    QFETCH(bool, dar);
    QFETCH(QString, kullanici);
    QFETCH(int, enAzKur);
    QFETCH(int, enAzArama);
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/ust-cubuk"), 200, true, QString(), ucKurluOzet());
    QVERIFY(oturumAc(o, kullanici.toUtf8().constData()));
    o.kapsayici.al<KenarDar>().ayarla(dar);
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(boyut);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kabuk));
    UstCubuk *cubuk = kabuk.ustCubuk();
    QTRY_VERIFY(cubuk->kurRozeti()->isVisible());
    QTRY_COMPARE(kabuk.kenar()->width(), dar ? KenarCubugu::kRayGenisligi : KenarCubugu::kGenislik);
    QTRY_COMPARE(cubuk->width(), boyut.width() - kabuk.kenar()->width());

    // A long caption, cut to its slot.
    o.kapsayici.al<SeciliRota>().git(QStringLiteral("/depo/transfer"));
    QApplication::processEvents();
    QCOMPARE(cubuk->baslikEtiketi()->tamMetin(), QStringLiteral("Şube Transferi"));
    // Whole, on one line: the search field gives way before the title is cut.
    QVERIFY2(cubuk->baslikEtiketi()->tamGorunuyor(), qPrintable(cubuk->baslikEtiketi()->text()));
    QVERIFY(!cubuk->baslikEtiketi()->wordWrap());
    QVERIFY2(cubuk->baslikEtiketi()->height() < 2 * cubuk->baslikEtiketi()->fontMetrics().height(),
             qPrintable(QString::number(cubuk->baslikEtiketi()->height())));
    const QStringList kusurlar = ustCubukKusurlari(cubuk);
    QVERIFY2(kusurlar.isEmpty(), qPrintable(kusurlar.join(u'\n')));
    QCOMPARE(cubuk->profil()->ad(), kullanici);
    // The search field keeps room for part of its hint, even beside a long name in the smallest
    // window with the wide sidebar.
    QVERIFY2(cubuk->arama()->width() >= enAzArama, qPrintable(QString::number(cubuk->arama()->width())));
    QVERIFY2(cubuk->arama()->girdi()->width() >= enAzArama - 40,
             qPrintable(QString::number(cubuk->arama()->girdi()->width())));
    QVERIFY(cubuk->kurRozeti()->gosterilenHucre() >= enAzKur);
    // The title's slot gives way only once the rates have gone.
    if (cubuk->kurRozeti()->gosterilenHucre() > 0)
        QCOMPARE(cubuk->baslikEtiketi()->width(), UstCubukDuzeni::kBaslikYeri);
}

// The search field sits after a slot of fixed width: moving between screens does not shift it.
void TstAnaKabuk::baslikDegisinceAramaYerindeKalir() {
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kabuk));
    UstCubuk *cubuk = kabuk.ustCubuk();
    QApplication::processEvents();
    const QRect once = cubuk->arama()->geometry();
    for (const char *rota : {"/musteriler", "/depo/transfer", "/yok"}) {
        o.kapsayici.al<SeciliRota>().git(QString::fromLatin1(rota));
        QApplication::processEvents();
        QCOMPARE(cubuk->arama()->geometry(), once);
    }
    QCOMPARE(cubuk->baslik(), QStringLiteral("Tarvix"));
}

// Esc in the search field and running an entry give the focus back to the shell: its shortcuts
// work at once, without a click.
void TstAnaKabuk::odakKabugaDoner() {
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowActive(&kabuk));
    QTRY_COMPARE(QApplication::focusWidget(), &kabuk);
    QLineEdit *girdi = kabuk.ustCubuk()->arama()->girdi();
    auto &panel = o.kapsayici.al<SagPanelDurumu>();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(girdi->hasFocus());
    QTest::keyClick(girdi, Qt::Key_Escape);
    QVERIFY(!girdi->hasFocus());
    QTRY_COMPARE(QApplication::focusWidget(), &kabuk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::ControlModifier);
    QCOMPARE(panel.deger(), SagPanel::asistan);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(panel.deger(), SagPanel::yok);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(girdi->hasFocus());
    QTest::keyClicks(girdi, QStringLiteral("musteri"));
    QTest::keyClick(girdi, Qt::Key_Return);
    QCOMPARE(o.kapsayici.al<SeciliRota>().deger(), QStringLiteral("/musteriler"));
    QTRY_COMPARE(QApplication::focusWidget(), &kabuk);
    QTRY_COMPARE(kabuk.icerikRotasi(), QStringLiteral("/musteriler"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(panel.deger(), SagPanel::teams);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(girdi->hasFocus());
}

// A question another module hands the assistant opens its panel, and keeps it open when it is.
void TstAnaKabuk::asistanIstegiPaneliAcar() {
    AnaKabukOrtami o;
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1100, 700);
    kabuk.show();
    auto &panel = o.kapsayici.al<SagPanelDurumu>();
    for (int i = 0; i < 2; ++i) {
        o.kapsayici.al<AsistanPaneliAcici>().ac();
        QCOMPARE(panel.deger(), SagPanel::asistan);
    }
    QTRY_VERIFY(kabuk.findChild<AsistanPaneli *>());
}

void TstAnaKabuk::modalAcikkenRotaBekler_data() {
    QTest::addColumn<int>("tur");
    QTest::newRow("kutu") << 0;
    QTest::newRow("yan çekmece") << 1;
    QTest::newRow("diyalog penceresi") << 2;
}

// A move of the route asked for while a modal box is open (a reminder clicked over a dialog)
// waits for it: the screen behind it stays, and the route moves once the box closes. The box
// closes after the widget that had the focus went away: the focus comes back to the shell and
// its keys work without a click.
void TstAnaKabuk::modalAcikkenRotaBekler() {
    QFETCH(int, tur);
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowActive(&kabuk));
    auto &rota = o.kapsayici.al<SeciliRota>();
    rota.git(QStringLiteral("/musteriler"));
    QTRY_COMPARE(kabuk.icerikRotasi(), QStringLiteral("/musteriler"));
    auto *gecici = new QLineEdit(kabuk.icerik());
    gecici->show();
    gecici->setFocus();
    QCOMPARE(QApplication::focusWidget(), gecici);

    std::optional<QCoro::Task<QVariant>> gorev;
    QDialog pencere(&kabuk);
    QWidget *kutu = nullptr;
    if (tur < 2) {
        kutu = new QWidget;
        kutu->setFixedSize(320, 200);
        gorev.emplace(dpxDiyalogAc(&kabuk, kutu, {.sagCekmece = tur == 1}));
    } else {
        pencere.setModal(true);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowActive(&pencere));
    }
    rota.git(QStringLiteral("/takvim"));
    QCOMPARE(rota.deger(), QStringLiteral("/musteriler"));
    QTest::qWait(50);
    QCOMPARE(kabuk.icerikRotasi(), QStringLiteral("/musteriler"));
    delete gecici;
    if (kutu)
        dpxDiyalogKapat(kutu);
    else {
        pencere.hide();
        // What the window manager does when a dialog window closes.
        kabuk.activateWindow();
    }
    QTRY_COMPARE(rota.deger(), QStringLiteral("/takvim"));
    QTRY_COMPARE(kabuk.icerikRotasi(), QStringLiteral("/takvim"));
    QTRY_VERIFY((QApplication::focusWidget() && kabuk.isAncestorOf(QApplication::focusWidget())) ||
                QApplication::focusWidget() == &kabuk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(kabuk.ustCubuk()->arama()->girdi()->hasFocus());
}

// Once the session gate has put the shell aside (sign-out), the reset of the route must not put
// the last screen's caption back on the window.
void TstAnaKabuk::kenaraKonanKabukBasligaDokunmaz() {
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    QWidget pencere;
    auto *kabuk = new AnaKabuk(o.kapsayici, &pencere);
    pencere.resize(1400, 860);
    pencere.show();
    o.kapsayici.al<SeciliRota>().git(QStringLiteral("/musteriler"));
    QTRY_COMPARE(pencere.windowTitle(), QStringLiteral("Müşteriler — Tarvix"));
    kabuk->hide();
    pencere.setWindowTitle(QStringLiteral("Tarvix"));
    o.kapsayici.al<SeciliRota>().git(QStringLiteral("/depo/giris"));
    QVERIFY(o.menuKur());
    QApplication::processEvents();
    QCOMPARE(pencere.windowTitle(), QStringLiteral("Tarvix"));
}

// The shell keeps no timer of its own: it starts the menu's, which refreshes at once and every
// 300 s, and which ends with the shell. A new shell (the next sign-in) takes it over, and the old
// one going away late does not stop it.
void TstAnaKabuk::menuYalnizKendiZamanlayicisiyla() {
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    auto istekler = [&o] {
        return o.sunucu.istekSayisi("GET", KabukOrtami::api("/menu"));
    };
    QCOMPARE(istekler(), 1);
    QVERIFY(!o.menu->zamanlayiciCalisiyor());

    auto ilk = std::make_unique<AnaKabuk>(o.kapsayici);
    QTRY_VERIFY(o.menu->zamanlayiciCalisiyor());
    QTRY_COMPARE(istekler(), 2);
    // The second shell's refresh may join one still under way, so it asks once more at most.
    auto ikinci = std::make_unique<AnaKabuk>(o.kapsayici);
    QTest::qWait(100);
    const int sonra = istekler();
    QVERIFY(sonra == 2 || sonra == 3);
    ilk.reset();
    QVERIFY(o.menu->zamanlayiciCalisiyor());
    ikinci.reset();
    QVERIFY(!o.menu->zamanlayiciCalisiyor());
    QTest::qWait(50);
    QCOMPARE(istekler(), sonra);
}

// The calendar's two buttons come from its module and stand between the team pill and the profile.
void TstAnaKabuk::takvimDugmeleriTeamsIleProfilArasinda() {
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/ust-cubuk"), 200, true, QString(), ucKurluOzet());
    QVERIFY(oturumAc(o, "Ayşe Yılmaz"));
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1600, 1000);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kabuk));
    UstCubuk *cubuk = kabuk.ustCubuk();
    auto *takvim = cubuk->findChild<QWidget *>(QStringLiteral("mini-takvim-dugme"));
    auto *zil = cubuk->findChild<QWidget *>(QStringLiteral("hatirlatma-zili"));
    QVERIFY(takvim && zil);
    QTRY_VERIFY(takvim->isVisible() && zil->isVisible());
    QTRY_VERIFY(cubuk->teamsDugmesi()->geometry().right() < takvim->x());
    QVERIFY(takvim->geometry().right() < zil->x());
    QVERIFY(zil->geometry().right() < cubuk->profil()->x());
}

// The services the top bar shows (the reminder bell's) run before the shell's first frame, so the
// bar is drawn at once as it stays; the other modules' services start only after that frame, and
// do start.
void TstAnaKabuk::ustCubukIlkKaredeYerinde() {
    KabukOrtami o;
    bool boyandi = false;
    bool ilkKaredenOnceCalisti = false;
    int calisma = 0;
    ModulKaydi arka{.ad = QStringLiteral("arka"), .kabukHizmetleri = [&](Kapsayici &, QObject *) {
                        ++calisma;
                        ilkKaredenOnceCalisti = !boyandi;
                    }};
    modulListesiniKoy(o.kapsayici, {takvimKaydi(), teamsKaydi(), arka});
    QVERIFY(o.menuKur());
    o.sunucu.zarfYanitla("GET", KabukOrtami::api("/ust-cubuk"), 200, true, QString(), ucKurluOzet());
    QVERIFY(oturumAc(o, "Ayşe Yılmaz"));
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1600, 1000);
    UstCubuk *cubuk = kabuk.ustCubuk();
    auto *zil = cubuk->findChild<QWidget *>(QStringLiteral("hatirlatma-zili"));
    QVERIFY(zil);
    QRect ilkZil;
    bool ilkteGorunur = false;
    struct Izleyici : QObject {
        std::function<void()> boyama;
        bool eventFilter(QObject *, QEvent *olay) override {
            if (olay->type() == QEvent::Paint && boyama)
                std::exchange(boyama, {})();
            return false;
        }
    } izleyici;
    izleyici.boyama = [&] {
        boyandi = true;
        ilkteGorunur = zil->isVisible();
        ilkZil = zil->geometry();
    };
    cubuk->installEventFilter(&izleyici);
    QCOMPARE(calisma, 0);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kabuk));
    QTRY_VERIFY(boyandi);
    QVERIFY(ilkteGorunur);
    QTRY_COMPARE(calisma, 1);
    QVERIFY(!ilkKaredenOnceCalisti);
    QTest::qWait(50);
    QCOMPARE(zil->geometry(), ilkZil);
    QCOMPARE(calisma, 1);
}

void TstAnaKabuk::ustCubukAcilirlari_data() {
    QTest::addColumn<QString>("acilan");  // the button whose pop-up is open
    QTest::addColumn<QString>("sonraki"); // the button clicked next; empty: Esc is pressed
    QTest::newRow("zil, Esc") << "hatirlatma-zili"
                              << "";
    QTest::newRow("takvim, Esc") << "mini-takvim-dugme"
                                 << "";
    QTest::newRow("zilden takvime") << "hatirlatma-zili"
                                    << "mini-takvim-dugme";
    QTest::newRow("takvimden zile") << "mini-takvim-dugme"
                                    << "hatirlatma-zili";
    QTest::newRow("takvimden Teams'e") << "mini-takvim-dugme"
                                       << "teams";
}

// Esc closes the bell's and the calendar's pop-ups; a click on another button of the bar closes
// the open one and still does what that button does. After an Esc, the next click is not lost.
void TstAnaKabuk::ustCubukAcilirlari() {
    QFETCH(QString, acilan);
    QFETCH(QString, sonraki);
    AnaKabukOrtami o;
    QVERIFY(o.menuKur());
    QVERIFY(oturumAc(o, "Ayşe Yılmaz"));
    AnaKabuk kabuk(o.kapsayici);
    kabuk.resize(1400, 860);
    kabuk.show();
    QVERIFY(QTest::qWaitForWindowActive(&kabuk));
    UstCubuk *cubuk = kabuk.ustCubuk();
    const auto dugme = [cubuk](const QString &ad) -> QWidget * {
        return ad == u"teams" ? cubuk->teamsDugmesi() : cubuk->findChild<QWidget *>(ad);
    };
    auto *ilk = qobject_cast<DpxAcilirDugme *>(dugme(acilan));
    QVERIFY(ilk);
    QTRY_VERIFY(ilk->isVisible());
    // Clicks and keys as the window system delivers them: to the open pop-up first.
    const auto tikla = [&kabuk](QWidget *w) {
        QTest::mouseClick(kabuk.windowHandle(), Qt::LeftButton, {}, w->mapTo(&kabuk, w->rect().center()));
    };
    tikla(ilk);
    QTRY_VERIFY(ilk->acilir());

    if (sonraki.isEmpty()) {
        QTest::keyClick(kabuk.windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!ilk->acilir());
        QTest::qWait(20);
        // The next click on the other calendar button opens its pop-up at once.
        auto *diger = qobject_cast<DpxAcilirDugme *>(dugme(acilan == u"hatirlatma-zili"
                                                               ? QStringLiteral("mini-takvim-dugme")
                                                               : QStringLiteral("hatirlatma-zili")));
        tikla(diger);
        QTRY_VERIFY(diger->acilir());
        return;
    }
    QWidget *hedef = dugme(sonraki);
    QVERIFY(hedef && hedef->isVisible());
    tikla(hedef);
    QTRY_VERIFY(!ilk->acilir());
    if (auto *acilir = qobject_cast<DpxAcilirDugme *>(hedef))
        QTRY_VERIFY(acilir->acilir());
    else
        QTRY_COMPARE(o.kapsayici.al<SagPanelDurumu>().deger(), SagPanel::teams);
}

} // namespace tst_ana_kabuk

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ana_kabuk::TstAnaKabuk)
#include "tst_ana_kabuk.moc"
