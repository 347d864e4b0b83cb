// What the screen pieces gained when their copies were merged: a tab strip reports only a tab
// other than the selected one, the two-column split places, sizes, hides or stacks its side, and
// the labelled pager keeps its arrows in place; a bare layout and its emptying.
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_dosya_adi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_gorunur_tut.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_iki_sutun.h"
#include "app/kit/dpx_karo_duzeni.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace tarvix;

Q_DECLARE_METATYPE(tarvix::DpxListeKarti::Hal)

namespace tst_dpx_ekran_parcalari {

class TstDpxEkranParcalari : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A status card's text (a refused right's long sentence) takes the card's width and wraps in
    // it, every line shown: not squeezed into its own narrow hint and cut off.
    void durumKartiMetni_data() {
        QTest::addColumn<int>("cerceve"); // DpxDurumKarti::Cerceve
        QTest::newRow("kart") << int(DpxDurumKarti::Cerceve::kart);
        QTest::newRow("çerçevesiz") << int(DpxDurumKarti::Cerceve::yok);
    }
    void durumKartiMetni() {
        QFETCH(int, cerceve);
        QWidget ekran;
        auto *d = new QVBoxLayout(&ekran);
        const QString metin = QStringLiteral(
            "Bu sayfayı görüntüleme yetkiniz yok. Cari hesapları görmek için yöneticinizden "
            "\"Cariler\" modülünde görüntüleme yetkisi isteyin; yetki verildikten sonra sayfayı yenileyin.");
        auto *kart = DpxDurumKarti::hata(
            metin, [] {}, DpxDurumKarti::Cerceve(cerceve));
        d->addWidget(kart);
        d->addStretch(1);
        ekran.resize(900, 600);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        const QLabel *yazi = kart->findChild<QLabel *>(QStringLiteral("dpx-durum-metni"));
        QVERIFY(yazi);
        QVERIFY2(yazi->width() > 600, qPrintable(QString::number(yazi->width())));
        QVERIFY2(yazi->height() >= yazi->heightForWidth(yazi->width()),
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(yazi->height()).arg(yazi->heightForWidth(yazi->width()))));
    }

    // A status card draws its icon and title in every frame: the refused right's lock and "Bu
    // bölüm için yetkiniz yok" over the sentence, as the user sees them (a label showing the
    // title above the sentence, the icon's tone painted above them).
    void durumKartiBasligi_data() {
        QTest::addColumn<int>("cerceve"); // DpxDurumKarti::Cerceve
        QTest::addColumn<QString>("baslik");
        QTest::newRow("kart, başlıklı")
            << int(DpxDurumKarti::Cerceve::kart) << QStringLiteral("Bu bölüm için yetkiniz yok");
        QTest::newRow("çerçevesiz, başlıklı")
            << int(DpxDurumKarti::Cerceve::yok) << QStringLiteral("Yetki yok");
        QTest::newRow("ortalı, başlıklı")
            << int(DpxDurumKarti::Cerceve::ortali) << QStringLiteral("Yetki yok");
        QTest::newRow("kart, başlıksız") << int(DpxDurumKarti::Cerceve::kart) << QString();
    }
    void durumKartiBasligi() {
        QFETCH(int, cerceve);
        QFETCH(QString, baslik);
        const QRgb ton = qRgb(0x2b, 0x6c, 0xb0);
        const QString metin = QStringLiteral("Bu sayfayı görmek için yöneticinizden yetki isteyin.");
        QWidget ekran;
        auto *d = new QVBoxLayout(&ekran);
        auto *kart = new DpxDurumKarti({.simge = Ikon{0xf023},
                                        .baslik = baslik,
                                        .metin = metin,
                                        .ton = ton,
                                        .cerceve = DpxDurumKarti::Cerceve(cerceve)});
        d->addWidget(kart);
        ekran.resize(800, 500);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        const auto gorunen = [&](const QString &t) -> QLabel * {
            for (QLabel *l : kart->findChildren<QLabel *>())
                if (l->text() == t && l->isVisibleTo(&ekran) && l->width() > 0 && l->height() > 0)
                    return l;
            return nullptr;
        };
        QLabel *yazi = gorunen(metin);
        QVERIFY(yazi);
        int ust = yazi->mapTo(kart, QPoint(0, 0)).y();
        if (!baslik.isEmpty()) {
            QLabel *b = gorunen(baslik);
            QVERIFY2(b, "başlık görünmüyor");
            QVERIFY(b->mapTo(kart, QPoint(0, b->height())).y() <= ust);
            QVERIFY(b->font().bold());
            ust = b->mapTo(kart, QPoint(0, 0)).y();
        }
        // The icon: its glyph in the tone, above the texts.
        const QImage resim = kart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int boyali = 0;
        for (int y = 0; y < ust; ++y)
            for (int x = 0; x < resim.width(); ++x)
                boyali += resim.pixel(x, y) == ton;
        QVERIFY2(boyali > 20, qPrintable(QString::number(boyali)));
    }

    // A list the server refused shows its refused card alone: the header's actions (a create
    // button) and the card's filter bar go while it lasts, and come back with the rows; a header
    // put up while the list is refused comes without them. The other states keep everything.
    void reddedilenListeBirSeySunmaz_data() {
        QTest::addColumn<DpxListeKarti::Hal>("hal");
        QTest::addColumn<bool>("sunar");
        QTest::newRow("yetki yok") << DpxListeKarti::Hal::yetkiYok << false;
        QTest::newRow("hata") << DpxListeKarti::Hal::hata << true;
        QTest::newRow("boş") << DpxListeKarti::Hal::bos << true;
        QTest::newRow("yükleniyor") << DpxListeKarti::Hal::yukleniyor << true;
    }
    void reddedilenListeBirSeySunmaz() {
        QFETCH(DpxListeKarti::Hal, hal);
        QFETCH(bool, sunar);
        const auto baslik = [](QWidget *eylem) {
            return new DpxModulBaslik({.baslik = QStringLiteral("Kullanıcılar"), .eylemler = {eylem}});
        };
        DpxListeEkrani ekran;
        auto *yeni = new DpxDugme({.etiket = QStringLiteral("Yeni Kullanıcı")});
        ekran.baslikKoy(baslik(yeni));
        auto *kart = new DpxListeKarti({DpxSutun(QStringLiteral("Ad"))}, 0);
        auto *suzgec = new QLineEdit;
        kart->ustKoy(suzgec);
        ekran.kartKoy(kart);
        ekran.resize(1100, 700);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        kart->ayarla({.hal = DpxListeKarti::Hal::liste});
        QVERIFY(yeni->isVisible() && suzgec->isVisible());

        kart->ayarla({.hal = hal, .metin = QStringLiteral("Bu bölüm için yetkiniz yok.")});
        QCOMPARE(yeni->isVisible(), sunar);
        QCOMPARE(suzgec->isVisible(), sunar);
        QVERIFY(kart->govde()->isVisible());
        // The tabs' and title's header stays.
        QVERIFY(ekran.baslik()->isVisible());

        auto *ikinci = new DpxDugme({.etiket = QStringLiteral("Dışa aktar")});
        ekran.baslikKoy(baslik(ikinci));
        // A widget added to a shown page shows once its layout comes to it.
        QTRY_VERIFY(ekran.baslik()->isVisible());
        QCOMPARE(ikinci->isVisible(), sunar);

        kart->ayarla({.hal = DpxListeKarti::Hal::liste});
        QVERIFY(ikinci->isVisible());
        QVERIFY(suzgec->isVisible());
    }

    // Asked to, under a table that something follows in the card (the total, the pager), the
    // table paints the card's white itself, the card drawn exactly as with the card's own white
    // beneath; a table that ends the card paints none, so the card's rounded corners stay its
    // frame's; unasked, none.
    void kartTablosununZemini_data() {
        QTest::addColumn<bool>("istenen");
        QTest::addColumn<bool>("toplam");
        QTest::addColumn<bool>("sayfalar");
        QTest::addColumn<bool>("kendiZemini");
        QTest::newRow("pager") << true << false << true << true;
        QTest::newRow("total") << true << true << false << true;
        QTest::newRow("the table ends the card") << true << false << false << false;
        QTest::newRow("not asked for") << false << true << true << false;
    }
    void kartTablosununZemini() {
        QFETCH(bool, istenen);
        QFETCH(bool, toplam);
        QFETCH(bool, sayfalar);
        QFETCH(bool, kendiZemini);
        DpxListeEkrani ekran;
        auto *kart = new DpxListeKarti(
            {DpxSutun(QStringLiteral("Ad")), DpxSutun::sabit(QStringLiteral("Tutar"), 90, true)}, 0);
        kart->ustKoy(new QLineEdit);
        kart->tabloZemininiBoyasin(istenen);
        ekran.kartKoy(kart);
        ekran.resize(900, 600);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        DpxListeKarti::Gorunum g{.hal = DpxListeKarti::Hal::liste};
        if (toplam)
            g.altToplam = QStringLiteral("Toplam: 1.250 ₺");
        if (sayfalar)
            g.sayfalama = DpxSayfalama::Ayar::hesaptan(DpxSayfaHesabi::hesapla(2, 60, 25), [](int) {});
        kart->ayarla(std::move(g));
        QList<DpxSatir> satirlar;
        for (int i = 0; i < 4; ++i)
            satirlar << DpxSatir{DpxHucre::metin(QStringLiteral("Satır %1").arg(i)),
                                 DpxHucre::metin(QStringLiteral("%1 ₺").arg(i * 250))};
        kart->tablo()->satirlariAyarla(std::move(satirlar));
        QWidget *gorunum = kart->tablo()->viewport();
        // Laid out: the table as tall as its rows, with what follows it in the card under it.
        DpxTablo *t = kart->tablo();
        QTRY_VERIFY(t->isVisible() && t->height() >= t->toplamYukseklik() &&
                    (!kendiZemini || t->geometry().bottom() + 1 < t->parentWidget()->height()));
        QCOMPARE(gorunum->autoFillBackground(), kendiZemini);
        const QImage cizilen = kart->grab().toImage();
        kart->tablo()->zeminAyarla(QColor());
        QVERIFY(!gorunum->autoFillBackground());
        QCOMPARE(kart->grab().toImage(), cizilen);
        // A page with nothing under it hands the corners back to the frame.
        kart->ayarla({.hal = DpxListeKarti::Hal::liste});
        QVERIFY(!gorunum->autoFillBackground());
    }

    void sekmeSecimi_data() {
        QTest::addColumn<int>("secili");
        QTest::addColumn<int>("tiklanan");
        QTest::addColumn<int>("bildirilen");
        QTest::newRow("başka sekme") << 1 << 2 << 2;
        QTest::newRow("seçili sekme") << 1 << 1 << -1;
    }
    void sekmeSecimi() {
        QFETCH(int, secili);
        QFETCH(int, tiklanan);
        QFETCH(int, bildirilen);
        int bildirim = -1;
        DpxSekmeSeridi serit({{.etiket = QStringLiteral("Özet")},
                              {.etiket = QStringLiteral("Ekstre"), .rozet = QStringLiteral("12")},
                              {.etiket = QStringLiteral("Bilgiler"), .hataSayisi = 2}},
                             secili, [&bildirim](int i) { bildirim = i; });
        QCOMPARE(serit.dugmeler().size(), 3);
        serit.dugmeler().at(tiklanan)->click();
        QCOMPARE(bildirim, bildirilen);
        QCOMPARE(serit.secili(), secili); // the owner decides
    }

    // New counts for the same tabs keep the buttons, which take the new pills (their width
    // follows) and still report their index; other tabs make new buttons.
    void sekmeSayilari_data() {
        QTest::addColumn<QString>("ikinciEtiket");
        QTest::addColumn<bool>("ayniDugmeler");
        QTest::newRow("yalnız sayılar") << QStringLiteral("Ekstre") << true;
        QTest::newRow("başka sekme") << QStringLiteral("Hareketler") << false;
    }
    void sekmeSayilari() {
        QFETCH(QString, ikinciEtiket);
        QFETCH(bool, ayniDugmeler);
        int bildirim = -1;
        DpxSekmeSeridi serit({{.etiket = QStringLiteral("Özet"), .anahtar = QStringLiteral("ozet")},
                              {.etiket = QStringLiteral("Ekstre"),
                               .rozet = QStringLiteral("1"),
                               .anahtar = QStringLiteral("ekstre")}},
                             0, [&bildirim](int i) { bildirim = i; });
        serit.resize(600, 60);
        serit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&serit));
        const QList<QAbstractButton *> once = serit.dugmeler();
        const int genislik = once.at(1)->sizeHint().width();
        serit.sekmeleriAyarla({{.etiket = QStringLiteral("Özet"), .anahtar = QStringLiteral("ozet")},
                               {.etiket = ikinciEtiket,
                                .rozet = QStringLiteral("12345"),
                                .hataSayisi = 3,
                                .anahtar = QStringLiteral("ekstre")}});
        QCOMPARE(serit.dugmeler() == once, ayniDugmeler);
        QCOMPARE(serit.sekmeler().at(1).rozet, std::optional<QString>(QStringLiteral("12345")));
        QCOMPARE(serit.sekmeler().at(1).hataSayisi, 3);
        QVERIFY(serit.dugmeler().at(1)->sizeHint().width() > genislik);
        QTRY_VERIFY(serit.dugmeler().at(1)->width() >= serit.dugmeler().at(1)->sizeHint().width());
        serit.dugmeler().at(1)->click();
        QCOMPARE(bildirim, 1);
    }

    // The labelled pager: "Sayfa X / N" or the owner's text; both arrows with more than one page,
    // one that leads nowhere disabled (none moves), both while a page loads; an arrow goes one
    // page on from the page shown when it is pressed, also after new settings came in place.
    void etiketliSayfalama_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("oklar"); // "" hidden, else each arrow + (leads on) or - (disabled)
        QTest::newRow("tek sayfa") << 1 << qint64(20) << false << "Sayfa 1 / 1"
                                   << "";
        QTest::newRow("ilk") << 1 << qint64(120) << false << "Sayfa 1 / 3"
                             << "-+";
        QTest::newRow("orta") << 2 << qint64(120) << false << "Sayfa 2 / 3"
                              << "++";
        QTest::newRow("son") << 3 << qint64(120) << false << "Sayfa 3 / 3"
                             << "+-";
        QTest::newRow("yükleniyor") << 2 << qint64(120) << true << "Sayfa 2 / 3"
                                    << "--";
    }
    void etiketliSayfalama() {
        QFETCH(int, sayfa);
        QFETCH(qint64, toplam);
        QFETCH(bool, mesgul);
        QList<int> istenen;
        const auto git = [&istenen](int n) {
            istenen << n;
        };
        DpxSayfalama p(DpxSayfalama::Ayar::etiketliHesaptan(DpxSayfaHesabi::hesapla(1, 120, 50), git));
        DpxDugme *onceki = p.onceki();
        DpxDugme *sonraki = p.sonraki();
        p.ayarla(
            DpxSayfalama::Ayar::etiketliHesaptan(DpxSayfaHesabi::hesapla(sayfa, toplam, 50), git, mesgul));
        QCOMPARE(p.onceki(), onceki);
        QCOMPARE(p.sonraki(), sonraki);
        QTEST(p.sayimMetni(), "metin");
        QTEST(p.sayimEtiketi()->text(), "metin");
        QString oklar;
        for (DpxDugme *d : {onceki, sonraki})
            if (!d->isHidden())
                oklar += d->isEnabled() ? u'+' : u'-';
        QTEST(oklar, "oklar");
        QCOMPARE(p.gidilenOnceki() != nullptr, oklar.startsWith(u'+'));
        QCOMPARE(p.gidilenSonraki() != nullptr, oklar.endsWith(u'+'));
        if (DpxDugme *d = p.gidilenSonraki())
            d->click();
        if (DpxDugme *d = p.gidilenOnceki())
            d->click();
        QList<int> beklenen;
        if (p.gidilenSonraki())
            beklenen << sayfa + 1;
        if (p.gidilenOnceki())
            beklenen << sayfa - 1;
        QCOMPARE(istenen, beklenen);

        auto yazili = DpxSayfalama::Ayar::etiketliHesaptan(DpxSayfaHesabi::hesapla(sayfa, toplam, 50), git);
        yazili.sayim = QStringLiteral("51–100 / 120");
        p.ayarla(yazili);
        QCOMPARE(p.sayimEtiketi()->text(), QStringLiteral("51–100 / 120"));
    }

    // The numbered pager over new settings (a page turn, a search, a list without more pages,
    // the size choice dropped): the count, the buttons and the size choice follow each, the
    // choice kept while it is offered, and a press reaches the latest handlers.
    void numaraliSayfalamaYeniAyarlarla() {
        QList<QString> olaylar;
        const auto ayar = [&olaylar](int sayfa, qint64 toplam, const QString &ad, bool boyutlu) {
            DpxSayfalama::Ayar a = DpxSayfalama::Ayar::hesapla(sayfa, toplam, 25, [&olaylar, ad](int n) {
                olaylar << ad + QStringLiteral(" sayfa ") + QString::number(n);
            });
            if (boyutlu) {
                a.boyut = 25;
                a.boyutDegisti = [&olaylar, ad](int b) {
                    olaylar << ad + QStringLiteral(" boyut ") + QString::number(b);
                };
            }
            return a;
        };
        QWidget pencere;
        auto *duzen = new QVBoxLayout(&pencere);
        auto *p = new DpxSayfalama(ayar(1, 300, QStringLiteral("ilk"), true));
        duzen->addWidget(p);
        pencere.resize(900, 200);
        pencere.show();
        QWidget *secici = p->boyutSecici();
        QVERIFY(secici);
        const auto sayfaDugmesi = [&](const QString &metin) -> QAbstractButton * {
            for (QAbstractButton *d : p->dugmeler())
                if (d->text() == metin && d->isEnabled())
                    return d;
            return nullptr;
        };
        p->ayarla(ayar(3, 300, QStringLiteral("ikinci"), true));
        QCOMPARE(p->boyutSecici(), secici);
        QCOMPARE(p->sayimMetni(), QStringLiteral("Toplam 300 kayıt · 51–75 arası"));
        QCOMPARE(p->findChild<QLabel *>(QStringLiteral("dpx-sayfa-sayimi"))->text(),
                 QStringLiteral("Toplam <b>300</b> kayıt · 51–75 arası"));
        QVERIFY(sayfaDugmesi(QStringLiteral("4")));
        sayfaDugmesi(QStringLiteral("4"))->click();
        auto *secim = qobject_cast<QComboBox *>(secici);
        QVERIFY(secim);
        secim->setCurrentIndex(3);
        Q_EMIT secim->activated(3);
        QCOMPARE(olaylar,
                 (QList<QString>{QStringLiteral("ikinci sayfa 4"), QStringLiteral("ikinci boyut 100")}));
        // From one middle page to the next the buttons are the same ones, numbered and wired anew.
        p->ayarla(ayar(5, 300, QStringLiteral("beşinci"), true));
        const QList<QAbstractButton *> ortadaki = p->dugmeler();
        p->ayarla(ayar(6, 300, QStringLiteral("altıncı"), true));
        QCOMPARE(p->dugmeler(), ortadaki);
        olaylar.clear();
        // The page shown, now selected, leads nowhere.
        sayfaDugmesi(QStringLiteral("6"))->click();
        sayfaDugmesi(QStringLiteral("7"))->click();
        QCOMPARE(olaylar, QList<QString>{QStringLiteral("altıncı sayfa 7")});
        // A search with a single page: no buttons, the old ones gone once the loop turns.
        p->ayarla(ayar(1, 12, QStringLiteral("arama"), true));
        QCOMPARE(p->boyutSecici(), secici);
        QVERIFY(p->dugmeler().isEmpty());
        QTRY_COMPARE(p->findChildren<QAbstractButton *>().size(), 0);
        // Pages again, then without the size choice: it goes, the count stays alone.
        p->ayarla(ayar(2, 300, QStringLiteral("geri"), true));
        QVERIFY(sayfaDugmesi(QStringLiteral("1")));
        p->ayarla(ayar(2, 300, QStringLiteral("boyutsuz"), false));
        QVERIFY(!p->boyutSecici());
        QTRY_VERIFY(!p->findChild<QComboBox *>());
        QCOMPARE(p->findChildren<QLabel *>(QStringLiteral("dpx-sayfa-sayimi")).size(), 1);
        olaylar.clear();
        sayfaDugmesi(QStringLiteral("1"))->click();
        QCOMPARE(olaylar, QList<QString>{QStringLiteral("boyutsuz sayfa 1")});
    }

    // Without a total, the pages known so far: this one and, when more follow, one more.
    void dahaVarHesabi() {
        const DpxSayfaHesabi h = DpxSayfaHesabi::dahaVarIle(3, 20, 20, true);
        QCOMPARE(h.sayfaSayisi, 4);
        QCOMPARE(h.bas, qint64(41));
        QCOMPARE(h.bit, qint64(60));
        QVERIFY(h.oncekiVar() && h.sonrakiVar());
        const DpxSayfaHesabi son = DpxSayfaHesabi::dahaVarIle(3, 7, 20, false);
        QCOMPARE(son.sayfaSayisi, 3);
        QCOMPARE(son.bit, qint64(47));
        QVERIFY(!son.sonrakiVar());
        QCOMPARE(DpxSayfaHesabi::dahaVarIle(1, 0, 20, false).bas, qint64(0));
    }

    void ikiSutun_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("dar"); // DpxIkiSutun::Dar
        QTest::addColumn<bool>("yanYana");
        QTest::addColumn<bool>("yanGorunur");
        QTest::addColumn<int>("yanGenisligi"); // beside: the share within its bounds
        const int gizle = int(DpxIkiSutun::Dar::gizle), alta = int(DpxIkiSutun::Dar::alta);
        QTest::newRow("eşikte") << 900 << gizle << true << true << 360;
        QTest::newRow("üst sınır") << 1400 << gizle << true << true << 460;
        QTest::newRow("eşiğin altı, gizli") << 899 << gizle << false << false << -1;
        QTest::newRow("eşiğin altı, altta") << 899 << alta << false << true << 899;
    }
    void ikiSutun() {
        QFETCH(int, genislik);
        QFETCH(int, dar);
        QFETCH(bool, yanYana);
        QFETCH(bool, yanGorunur);
        QFETCH(int, yanGenisligi);
        auto *ana = new QWidget;
        auto *yan = new QWidget;
        DpxIkiSutun iki({.ana = ana,
                         .yan = yan,
                         .esik = 900,
                         .yanPayi = 0.4,
                         .yanEnAz = 340,
                         .yanEnCok = 460,
                         .dar = DpxIkiSutun::Dar(dar),
                         .ayracRengi = 0xFF000000});
        iki.resize(genislik, 400);
        iki.show();
        QVERIFY(QTest::qWaitForWindowExposed(&iki));
        QCOMPARE(iki.yanYana(), yanYana);
        QCOMPARE(yan->isVisible(), yanGorunur);
        if (yanGorunur)
            QCOMPARE(yan->width(), yanGenisligi);
        auto *ayrac = iki.findChild<QWidget *>(QStringLiteral("dpx-iki-sutun-ayrac"));
        QCOMPARE(ayrac->isVisible(), yanGorunur);
        if (yanYana) {
            QCOMPARE(yan->x(), genislik - yanGenisligi);
            QCOMPARE(ana->width(), genislik - yanGenisligi - 1);
        } else if (yanGorunur) {
            QVERIFY(yan->y() > ana->geometry().bottom()); // under the main part, the rule between
            QCOMPARE(ayrac->height(), 1);
        }
    }

    // Six tiles over a list in a window of a given size: the window keeps that size (the tiles
    // hold no more height than the lines they stand in at its width), the tiles go in as many
    // lines as that width needs and none reaches down into the list, which takes what is left.
    void karoDuzeni_data() {
        QTest::addColumn<QSize>("boyut");
        QTest::addColumn<int>("satir");
        QTest::newRow("geniş, bir satır") << QSize(900, 300) << 1;
        QTest::newRow("dar, iki satır") << QSize(350, 300) << 2;
        QTest::newRow("çok dar, üç satır") << QSize(240, 400) << 3;
    }
    void karoDuzeni() {
        QFETCH(QSize, boyut);
        QFETCH(int, satir);
        QWidget w;
        auto *d = dpxDikeyDuzen(&w, 8);
        auto *karolar = new QWidget;
        auto *kd = new DpxKaroDuzeni(100, 8, karolar);
        QList<QLabel *> karo;
        for (int i = 0; i < 6; ++i) {
            karo << new QLabel(QStringLiteral("Karo %1").arg(i));
            karo.back()->setFixedHeight(60);
            kd->addWidget(karo.back());
        }
        d->addWidget(karolar);
        auto *liste = new QScrollArea;
        d->addWidget(liste, 1);
        w.resize(boyut);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.size(), boyut);
        QSet<int> satirlar;
        for (QLabel *k : std::as_const(karo)) {
            satirlar.insert(k->mapTo(&w, QPoint()).y());
            QVERIFY2(k->mapTo(&w, QPoint(0, k->height())).y() <= liste->y(), qPrintable(k->text()));
        }
        QCOMPARE(satirlar.size(), satir);
        QCOMPARE(liste->geometry().bottom(), boyut.height() - 1);
        QVERIFY(liste->height() >= boyut.height() - satir * 68 - 8);
    }

    // A kit layout has the margins asked for, none unless given; its spacing is the one asked for,
    // else the style's. Emptied, it deletes its widgets at once and drops its spacers, so it is
    // filled again from nothing.
    void yalinDuzen_data() {
        QTest::addColumn<bool>("dikey");
        QTest::addColumn<int>("aralik");
        QTest::addColumn<QMargins>("kenar");
        QTest::newRow("sütun, 8 px") << true << 8 << QMargins();
        QTest::newRow("sütun, sıfır, kenarlı") << true << 0 << QMargins(24, 18, 24, 0);
        QTest::newRow("satır, stilin aralığı") << false << -1 << QMargins();
    }
    void yalinDuzen() {
        QFETCH(bool, dikey);
        QFETCH(int, aralik);
        QFETCH(QMargins, kenar);
        QWidget w;
        QBoxLayout *d = dikey ? static_cast<QBoxLayout *>(dpxDikeyDuzen(&w, aralik, kenar))
                              : dpxYatayDuzen(&w, aralik, kenar);
        QCOMPARE(w.layout(), d);
        QCOMPARE(d->direction(), dikey ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        QCOMPARE(d->contentsMargins(), kenar);
        QWidget baska;
        const auto *stilinki = new QBoxLayout(d->direction(), &baska);
        QCOMPARE(d->spacing(), aralik >= 0 ? aralik : stilinki->spacing());
        QPointer<QLabel> etiket = new QLabel(QStringLiteral("bir"));
        d->addWidget(etiket);
        d->addStretch(1);
        dpxDuzeniBosalt(d);
        QCOMPARE(d->count(), 0);
        QVERIFY(etiket.isNull());
    }

    // A band that appears below the fold of a scrolling page brings itself into view (inside a
    // scroll area that scrolls within another too); one shown again after the user scrolled
    // away comes back; a band never shown moves nothing.
    void gorunurKaydir_data() {
        QTest::addColumn<bool>("icIce");
        QTest::addColumn<bool>("gosterilir");
        QTest::newRow("sayfanın dibinde") << false << true;
        QTest::newRow("iç içe kaydırmada") << true << true;
        QTest::newRow("gösterilmeyen") << false << false;
    }
    void gorunurKaydir() {
        QFETCH(bool, icIce);
        QFETCH(bool, gosterilir);
        QScrollArea dis;
        dis.setWidgetResizable(true);
        auto *sayfa = new QWidget;
        auto *d = new QVBoxLayout(sayfa);
        auto *ust = new QWidget;
        ust->setFixedHeight(900);
        d->addWidget(ust);
        QScrollArea *ic = nullptr;
        QWidget *kap = sayfa;
        QVBoxLayout *kd = d;
        if (icIce) {
            ic = new QScrollArea;
            ic->setWidgetResizable(true);
            ic->setFixedHeight(300);
            kap = new QWidget;
            kd = new QVBoxLayout(kap);
            auto *dolgu = new QWidget;
            dolgu->setFixedHeight(700);
            kd->addWidget(dolgu);
            ic->setWidget(kap);
            d->addWidget(ic);
        }
        auto *bant = new QLabel(QStringLiteral("Sonuç belirsiz"));
        bant->setFixedHeight(40);
        bant->hide();
        dpxGosterilinceGoruneKaydir(bant);
        dpxGosterilinceGoruneKaydir(bant); // once is enough, however often asked
        kd->addWidget(bant);
        dis.setWidget(sayfa);
        dis.resize(400, 300);
        dis.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dis));
        const auto gorunuyor = [&] {
            const QRect r(bant->mapTo(dis.viewport(), QPoint(0, 0)), bant->size());
            return bant->isVisible() && dis.viewport()->rect().contains(r);
        };
        if (!gosterilir) {
            QTest::qWait(20);
            QCOMPARE(dis.verticalScrollBar()->value(), 0);
            return;
        }
        QVERIFY(!gorunuyor());
        bant->show();
        QTRY_VERIFY(gorunuyor());
        // Scrolled away, then shown anew: back in view.
        bant->hide();
        dis.verticalScrollBar()->setValue(0);
        if (ic)
            ic->verticalScrollBar()->setValue(0);
        QVERIFY(!gorunuyor());
        bant->show();
        QTRY_VERIFY(gorunuyor());
        // Asked for while shown (its text changed): in view again.
        dis.verticalScrollBar()->setValue(0);
        dpxGoruneKaydir(bant);
        QTRY_VERIFY(gorunuyor());
    }

    // A file's name from outside as a row shows it: no turned direction, one line, markup as
    // characters, a long one cut in its middle with its extension in sight and giving way to the
    // row's button; the tooltip is the whole shown name.
    void dosyaAdi_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("gorunen");
        QTest::newRow("uzun") << QString(160, u'a') + QStringLiteral(".pdf")
                              << QString(160, u'a') + QStringLiteral(".pdf");
        QTest::newRow("sağdan sola") << QStringLiteral("\u202Eteser\u202Cgnp.exe.png")
                                     << QStringLiteral("tesergnp.exe.png");
        QTest::newRow("biçim") << QStringLiteral("<b>kalın</b> & <img src=x>.png")
                               << QStringLiteral("<b>kalın</b> & <img src=x>.png");
        QTest::newRow("satır sonu") << QStringLiteral("rapor\n2026.pdf") << QStringLiteral("rapor 2026.pdf");
    }
    void dosyaAdi() {
        QFETCH(QString, ad);
        QFETCH(QString, gorunen);
        QWidget satir;
        auto *d = dpxYatayDuzen(&satir, 8);
        auto *etiket = new DpxDosyaAdi(ad);
        d->addWidget(etiket, 1);
        auto *dugme = new DpxDugme({.etiket = QStringLiteral("Kaldır")});
        d->addWidget(dugme);
        satir.resize(320, 40);
        satir.show();
        QVERIFY(QTest::qWaitForWindowExposed(&satir));
        QCOMPARE(etiket->textFormat(), Qt::PlainText);
        QCOMPARE(etiket->tamMetin(), gorunen);
        QCOMPARE(etiket->toolTip(), gorunen);
        QVERIFY(dugme->geometry().right() < satir.width());
        const QString cizilen = etiket->text();
        if (etiket->fontMetrics().horizontalAdvance(gorunen) <= etiket->width()) {
            QCOMPARE(cizilen, gorunen);
        } else {
            QVERIFY2(cizilen.contains(QStringLiteral("…")) && cizilen.startsWith(gorunen.left(3)) &&
                         cizilen.endsWith(gorunen.right(4)),
                     qPrintable(cizilen));
            QVERIFY(etiket->fontMetrics().horizontalAdvance(cizilen) <= etiket->width());
        }
        // The painted rows' cut, the same.
        QCOMPARE(dpxDosyaAdiKes(etiket->fontMetrics(), ad, etiket->width()), cizilen);
    }

    // An icon lets the pointer through to what it stands on; given a cursor or a tooltip of its
    // own it takes the press itself (a grip, a hint), and gives it back when both go. A press it
    // does not use still reaches its parent. Pressed through the window, as a pointer would.
    void ikonFaresi_data() {
        QTest::addColumn<QString>("ne");
        QTest::addColumn<bool>("alir");
        QTest::newRow("yalın") << QString() << false;
        QTest::newRow("imleçli") << QStringLiteral("imlec") << true;
        QTest::newRow("ipuçlu") << QStringLiteral("ipucu") << true;
        QTest::newRow("imleci geri alınmış") << QStringLiteral("geri") << false;
    }
    void ikonFaresi() {
        QFETCH(QString, ne);
        QFETCH(bool, alir);
        struct Sayan : QWidget {
            int basilan = 0;
            void mousePressEvent(QMouseEvent *) override { ++basilan; }
        } ust;
        auto *ikon = new IkonEtiketi(Ikon{0xf58e}, 16, Qt::black, &ust);
        ikon->move(20, 20);
        if (ne == u"imlec" || ne == u"geri")
            ikon->setCursor(Qt::OpenHandCursor);
        if (ne == u"ipucu")
            ikon->setToolTip(QStringLiteral("Sürükleyerek taşıyın"));
        if (ne == u"geri")
            ikon->unsetCursor();
        int ikonaGelen = 0;
        struct Suzgec : QObject {
            int *sayi;
            explicit Suzgec(int *s) : sayi(s) {}
            bool eventFilter(QObject *, QEvent *olay) override {
                *sayi += olay->type() == QEvent::MouseButtonPress;
                return false;
            }
        } suzgec(&ikonaGelen);
        ikon->installEventFilter(&suzgec);
        ust.resize(100, 100);
        ust.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ust));
        const QPoint orta = ikon->geometry().center();
        QTest::mouseClick(ust.windowHandle(), Qt::LeftButton, {}, orta);
        QCOMPARE(ikonaGelen, alir ? 1 : 0);
        QCOMPARE(ust.basilan, 1);
    }
};

} // namespace tst_dpx_ekran_parcalari

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dpx_ekran_parcalari::TstDpxEkranParcalari)
#include "tst_dpx_ekran_parcalari.moc"
