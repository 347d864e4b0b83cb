// The staff frame: the header's ten tabs and where each leads, the status card by the kind of
// failure and the user's owner mark, and the shared colours and counts as tables.
#include "app/ekranlar/personel/personel_hata.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_istemci.h"
#include "app/ekranlar/personel/personel_ogeleri.h"
#include "app/ekranlar/personel/personel_ortak.h"
#include "app/ekranlar/personel/personel_parcalari.h"
#include "app/core/tema.h"
#include "app/kit/dpx_ad.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_sayfa_hesabi.h"
#include "tests/destek/bekle.h"
#include "app/ekranlar/personel/personel_tarih_alani.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_pill.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "tests/destek/meta_tipleri.h"
#include "tests/destek/tiklama.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace tarvix;

namespace tst_personel_ortak {

namespace {

// Packs a staff failure into the std::exception_ptr that personelDurumKarti takes. The copy is
// made with the static type PersonelHata, so PersonelHata::den can read the failure back out of
// the pointer.
std::exception_ptr hataOlarak(const PersonelHata &h) {
    return std::make_exception_ptr(h);
}

} // namespace

// Each private slot is one test, and a slot named with _data fills the table that its namesake
// reads row by row through QFETCH. Every test builds its own widgets and containers, so no state
// passes from one to the next and their order is free. Many expected values are exact Turkish
// texts and colour codes, so a change of wording or palette in the staff widgets has to be made
// here too.
class TstPersonelOrtak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Order counts in both comparisons, so moving a tab fails the test just as renaming one does.
    // For two tabs the route can't be derived from the key: "panel" leads to the bare "/personel",
    // and "cihazlar" to "/personel/cihaz-ayarlar".
    void sekmeler() {
        QStringList anahtarlar, rotalar;
        for (const DpxSekme &s : personelSekmeleri()) {
            anahtarlar << s.anahtar;
            rotalar << s.hedef;
        }
        QCOMPARE(anahtarlar, (QStringList{"panel", "personeller", "departmanlar", "pozisyonlar", "izin",
                                          "mesai", "avans", "zimmet", "performans", "cihazlar"}));
        QCOMPARE(rotalar,
                 (QStringList{"/personel", "/personel/personeller", "/personel/departmanlar",
                              "/personel/pozisyonlar", "/personel/izin", "/personel/mesai", "/personel/avans",
                              "/personel/zimmet", "/personel/performans", "/personel/cihaz-ayarlar"}));
    }

    // The highlighted tab leads nowhere; another opens its route.
    void sekmeGecisi() {
        // The container is declared before the header, so it is destroyed after it and outlives
        // every use the header makes of it.
        Kapsayici kapsayici;
        kapsayici.al<SeciliRota>().git(QStringLiteral("/personel/izin"));
        std::unique_ptr<DpxModulBaslik> b(personelBasligi(kapsayici, QStringLiteral("izin"), {}));
        b->resize(1200, 160);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.get()));
        QCOMPARE(b->seciliAnahtar(), QStringLiteral("izin"));
        QVERIFY(tiklandi(b->findChild<QWidget *>(QStringLiteral("sekme:izin"))));
        QCOMPARE(kapsayici.al<SeciliRota>().deger(), QStringLiteral("/personel/izin"));
        QVERIFY(tiklandi(b->findChild<QWidget *>(QStringLiteral("sekme:cihazlar"))));
        // The route is polled here, so the change may land in a later turn of the event loop.
        QTRY_COMPARE(kapsayici.al<SeciliRota>().deger(), QStringLiteral("/personel/cihaz-ayarlar"));
    }

    // F5 anywhere on a staff page reloads every staff read; the header names the page's tab.
    void iskelet() {
        Kapsayici kapsayici;
        PersonelIskelet sayfa(kapsayici, QStringLiteral("departmanlar"));
        auto *govde = new QLineEdit;
        sayfa.ustuneEkle(govde);
        sayfa.resize(1100, 700);
        sayfa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sayfa));
        QCOMPARE(sayfa.personelBasligi()->seciliAnahtar(), QStringLiteral("departmanlar"));
        // The key goes to a line edit inside the page and not to the page itself, which proves
        // that F5 still works while a field has the focus.
        govde->setFocus();
        QTest::keyClick(govde, Qt::Key_F5);
        // One key press must leave the counter at exactly 1; a shortcut handled twice would give
        // 2.
        QCOMPARE(personelTazelemeProvider(kapsayici).deger(), 1);
    }

    // An empty title in a row means that the card must have no title label at all, and the list of
    // actions gives the button texts in the order they are found.
    void durumKarti_data() {
        QTest::addColumn<int>("hata"); // 0 none, 1 no staff endpoints, 2 refused, 3 time-out
        QTest::addColumn<bool>("sahip");
        QTest::addColumn<bool>("tekrar");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("eylemler");
        QTest::newRow("yükleniyor") << 0 << false << true << QString() << QStringList();
        QTest::newRow("uçlar yok") << 1 << false << true << "Sunucuda henüz etkin değil"
                                   << QStringList{"Web'de aç", "Tekrar dene"};
        // The same failure without a retry function: the retry button disappears, while the link
        // to the web stays.
        QTest::newRow("uçlar yok, yenilemesiz")
            << 1 << false << false << "Sunucuda henüz etkin değil" << QStringList{"Web'de aç"};
        QTest::newRow("yetki yok") << 2 << false << true << "Bu bölüm için yetkiniz yok"
                                   << QStringList{"Tekrar dene"};
        // The same 403 as the row above, but for the owner: the "no permission" title must not
        // appear, because an owner can't be told to ask for a permission. The retry button
        // remains.
        QTest::newRow("sahibe yetki reddi") << 2 << true << true << QString() << QStringList{"Tekrar dene"};
        QTest::newRow("zaman aşımı") << 3 << false << true << QString() << QStringList{"Tekrar dene"};
    }
    void durumKarti() {
        QFETCH(int, hata);
        QFETCH(bool, sahip);
        QFETCH(bool, tekrar);
        QFETCH(QString, baslik);
        QFETCH(QStringList, eylemler);
        // Left null for case 0: a card given no failure shows the loading state.
        std::exception_ptr e;
        if (hata == 1)
            e = hataOlarak(PersonelHata::yanittan(404, Json("<html>"), false));
        else if (hata == 2)
            e = hataOlarak(PersonelHata::yanittan(
                403, Json{{"success", false}, {"message", "Erişim reddedildi."}}, false));
        else if (hata == 3)
            e = hataOlarak(PersonelHata::yanittan(504, Json::object(), false));
        int denendi = 0;
        // Stays empty when the row has no retry; an empty function is how the card learns to leave
        // the button out.
        std::function<void()> tekrarDene;
        if (tekrar)
            tekrarDene = [&denendi] {
                ++denendi;
            };
        std::unique_ptr<QWidget> k(personelDurumKarti(e, sahip, tekrarDene, QStringLiteral("/personel")));
        // The function returns one of two kinds of widget. The cast gives null for the information
        // card, which is recognised by its personelBilgiBasligi label instead, so both pointers
        // are tested before use below.
        const auto *durum = qobject_cast<DpxDurumKarti *>(k.get());
        const auto *bilgiBasligi = k->findChild<QLabel *>(QStringLiteral("personelBilgiBasligi"));
        QCOMPARE(durum && durum->yukleniyorMu(), hata == 0);
        // A missing label counts as an empty text, which lets one comparison cover the rows with a
        // title and those without.
        QCOMPARE(bilgiBasligi ? bilgiBasligi->text() : QString(), baslik);
        QStringList etiketler;
        for (const DpxDugme *d : k->findChildren<DpxDugme *>())
            etiketler << d->etiket();
        QCOMPARE(etiketler, eylemler);
        const auto *bilgiMetni = k->findChild<QLabel *>(QStringLiteral("personelBilgiMetni"));
        // The text is read from whichever kind of card was built: the information label first,
        // then the status card, otherwise nothing.
        const QString metin = bilgiMetni ? bilgiMetni->text() : durum ? durum->metin() : QString();
        if (hata == 2)
            QVERIFY(metin.startsWith(QStringLiteral("Erişim reddedildi.")));
        // Only a user who isn't the owner is told which permission to ask for, after the server's
        // own sentence.
        if (hata == 2 && !sahip)
            QVERIFY(metin.contains(QStringLiteral("Çalışanlar › Görüntüle")));
        if (hata == 3)
            QCOMPARE(metin, PersonelHata::den(e).message());
        // The loading row also passes a retry function but shows no button, so it is left out
        // here. For the others one click must run the function exactly once.
        if (tekrar && hata != 0) {
            QVERIFY(tiklandi(k->findChild<QWidget *>(QStringLiteral("dpx-tekrar-dene"))));
            QCOMPARE(denendi, 1);
        }
    }

    // The rows stand on both sides of two edges: 84.5 is blue and 85 green, 49 is red and 50
    // orange. A missing score is not a zero: it gets a dash and the neutral grey. The fraction is
    // written with a decimal comma.
    void renkler_data() {
        QTest::addColumn<std::optional<double>>("puan");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yazi");
        QTest::newRow("yok") << std::optional<double>() << "—"
                             << "#64748b";
        QTest::newRow("85 yeşil") << std::optional<double>(85) << "85"
                                  << "#15803d";
        QTest::newRow("84,5 mavi") << std::optional<double>(84.5) << "84,5"
                                   << "#1d4ed8";
        QTest::newRow("50 turuncu") << std::optional<double>(50) << "50"
                                    << "#c2410c";
        QTest::newRow("49 kırmızı") << std::optional<double>(49) << "49"
                                    << "#dc2626";
    }
    void renkler() {
        QFETCH(std::optional<double>, puan);
        QFETCH(QString, metin);
        QFETCH(QString, yazi);
        QCOMPARE(prPuanMetni(puan), metin);
        QCOMPARE(prPuanRengi(puan).yazi.name(), yazi);
    }

    // The status keys are matched exactly, so "Approved" with a capital falls to the same colour
    // as an empty key and not to the green of "approved".
    void durumRenkleri() {
        QCOMPARE(prDurumRengi(QStringLiteral("pending")).yazi.name(), QStringLiteral("#c2410c"));
        QCOMPARE(prDurumRengi(QStringLiteral("paid")).yazi.name(), QStringLiteral("#0f766e"));
        QCOMPARE(prDurumRengi(QStringLiteral("rejected")).yazi.name(), QStringLiteral("#dc2626"));
        QCOMPARE(prDurumRengi(QStringLiteral("approved")).yazi.name(), QStringLiteral("#15803d"));
        // Keys are compared as they stand.
        QCOMPARE(prDurumRengi(QStringLiteral("Approved")), prDurumRengi(QString()));
        // The avatar colour must depend on the name alone, so a person keeps the same colour from
        // one call to the next.
        QCOMPARE(prAvatarRengi(QStringLiteral("Ayşe Kaya")), prAvatarRengi(QStringLiteral("Ayşe Kaya")));
        QVERIFY(prAvatarRengi(QStringLiteral("a")) != prAvatarRengi(QStringLiteral("b")));
    }

    // The colour follows the status key and the text follows the label. With no label the raw key
    // is shown, so "pending" reads "pending" in orange; with neither, the pill shows a dash in
    // grey.
    void piller_data() {
        QTest::addColumn<QString>("durum");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("yazi");
        QTest::newRow("etiketsiz bekleyen") << "pending" << QString() << "pending"
                                            << "#c2410c";
        QTest::newRow("etiketli ödenmiş") << "paid"
                                          << "Ödendi"
                                          << "Ödendi"
                                          << "#0f766e";
        QTest::newRow("boş") << QString() << QString() << "—"
                             << "#64748b";
    }
    void piller() {
        QFETCH(QString, durum);
        QFETCH(QString, etiket);
        QFETCH(QString, metin);
        QFETCH(QString, yazi);
        std::unique_ptr<DpxPill> p(prDurumPili(durum, etiket, QStringLiteral("ipucu")));
        QCOMPARE(p->veri().metin, metin);
        QCOMPARE(p->veri().yazi.name(), yazi);
        QCOMPARE(p->toolTip(), QStringLiteral("ipucu"));
    }

    // The server's text in a tooltip reads as written: markup is shown, not obeyed; an ordinary
    // text is left as it is.
    void duzMetinIpucu_data() {
        // The second column says whether the text must come back altered. Ordinary text has to
        // pass through untouched, even with its colon, digits and full stops.
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("degisir");
        QTest::newRow("düz") << QStringLiteral(
                                    "Bağlı: 3 aktif personel, 1 pozisyon. Önce başka departmana taşıyın.")
                             << false;
        QTest::newRow("etiketli") << QStringLiteral("<b>Kilitli</b> <a href='x'>buraya</a>") << true;
        QTest::newRow("resim") << QStringLiteral("<img src='http://x/y.png'>") << true;
    }
    void duzMetinIpucu() {
        QFETCH(QString, metin);
        QFETCH(bool, degisir);
        const QString ipucu = prDuzMetinIpucu(metin);
        QCOMPARE(ipucu != metin, degisir);
        // What a tooltip shows of it: the original text, character for character.
        QTextDocument belge;
        // This makes the same choice a Qt tooltip makes between rich and plain text, so the
        // document holds what the user would read. If the tags went through unescaped, the
        // "etiketli" row would come out as "Kilitli buraya" and fail the comparison below.
        if (Qt::mightBeRichText(ipucu))
            belge.setHtml(ipucu);
        else
            belge.setPlainText(ipucu);
        QCOMPARE(belge.toPlainText().trimmed(), metin);
        // The pill must apply the same conversion to its tooltip by itself, so callers hand it the
        // raw text.
        std::unique_ptr<DpxPill> p(prDurumPili(QStringLiteral("pending"), QString(), metin));
        QCOMPARE(p->toolTip(), ipucu);
    }

    // A chip: its count in Turkish digits, the selected one blue, a click calling its action once
    // (also when the action rebuilds the strip it stands in).
    void filtreHapi() {
        QWidget kok;
        int tik = 0;
        // Declared before the chips because the action captures it by reference; it is filled in
        // once the strip exists, which is before any click.
        QWidget *seri = nullptr;
        auto *hap = new PrHap({.etiket = QStringLiteral("Aktif"), .sayi = 1234, .secili = true, .eylem = [&] {
                                   ++tik;
                                   // deleteLater puts the deletion off until the event loop runs,
                                   // so the chip is still alive while its own click handler is on
                                   // the stack. Deleting the strip directly would destroy the chip
                                   // in the middle of its event.
                                   seri->deleteLater();
                               }});
        // Only the label is given: no count, not selected and no action. Its count text must be
        // empty and a click on it must do nothing.
        auto *diger = new PrHap({.etiket = QStringLiteral("Pasif")});
        seri = prSuzgecSeridi({hap, diger}, &kok);
        kok.resize(600, 80);
        kok.show();
        QCOMPARE(hap->sayiMetni(), QStringLiteral("1.234"));
        QVERIFY(hap->secili());
        // QColor::name gives the "#rrggbb" form, so the style sheet has to spell the colour that
        // way for this search to find it.
        QVERIFY(hap->styleSheet().contains(QColor::fromRgba(Tema::Palet::mavi600).name()));
        QVERIFY(!diger->styleSheet().contains(QColor::fromRgba(Tema::Palet::mavi600).name()));
        QCOMPARE(diger->sayiMetni(), QString());
        QTest::mouseClick(diger, Qt::LeftButton);
        QCOMPARE(tik, 0);
        // This click comes last because it schedules the strip for deletion; after it the test
        // reads only the counter.
        QTest::mouseClick(hap, Qt::LeftButton);
        QCOMPARE(tik, 1);
    }

    // The tiles stand in equal columns, 12 px apart both ways: 7 tiles with room for 3 take 2
    // columns (no last row of one), and the grid's height holds every row and 14 px below.
    void kpiIzgarasi() {
        // Seven tiles in two columns make rows of 2, 2, 2 and 1. Each column is (612 - 12) / 2 =
        // 300 wide, so the second tile starts at x 312 and the third at y 60 + 12 = 72. The height
        // is 4 * 60 + 3 * 12 + 14 = 290.
        QList<QWidget *> kutular;
        for (int i = 0; i < 7; ++i) {
            auto *k = new QWidget;
            k->setFixedHeight(60);
            kutular << k;
        }
        PrKpiIzgarasi izgara(kutular, 200);
        // The height is asked for this very width first, as a layout would do, so that every row
        // fits when the tiles are placed.
        izgara.resize(612, izgara.heightForWidth(612));
        izgara.show();
        QCOMPARE(izgara.sutunSayisi(), 2);
        QCOMPARE(kutular.at(1)->geometry(), QRect(312, 0, 300, 60));
        QCOMPARE(kutular.at(2)->geometry(), QRect(0, 72, 300, 60));
        QCOMPARE(izgara.heightForWidth(612), 4 * 60 + 3 * 12 + 14);
    }

    // With 50 records a page, 5000 records make 100 pages and 12 make one. An empty list still
    // counts as one page, so the text never says "1 / 0". Thousands are grouped with a dot.
    void sayfaMetni_data() {
        QTest::addColumn<int>("sayfa");
        QTest::addColumn<qint64>("toplam");
        QTest::addColumn<QString>("metin");
        QTest::newRow("tek sayfa") << 1 << qint64(12) << "Toplam 12 kayıt · Sayfa 1 / 1";
        QTest::newRow("binlik") << 2 << qint64(5000) << "Toplam 5.000 kayıt · Sayfa 2 / 100";
        QTest::newRow("boş") << 1 << qint64(0) << "Toplam 0 kayıt · Sayfa 1 / 1";
    }
    void sayfaMetni() {
        QFETCH(int, sayfa);
        QFETCH(qint64, toplam);
        QFETCH(QString, metin);
        QCOMPARE(prSayfaMetni(DpxSayfaHesabi::hesapla(sayfa, toplam, 50)), metin);
        // A list view built from default settings must already carry a page text.
        QVERIFY(prListeGorunumu({}).sayfaMetni);
    }

    // The small texts: an empty field error shows nothing, the caption is upper-cased the Turkish
    // way, an empty name is "—", a button in a narrow cell cuts its text and keeps it whole in the
    // tooltip.
    void kucukParcalar() {
        QWidget kok;
        kok.resize(400, 300);
        // Two spaces count as no error: the label is created but stays hidden.
        QLabel *bosHata = prAlanHatasi(QStringLiteral("  "), &kok);
        QLabel *hata = prAlanHatasi(QStringLiteral("TC kimlik no 11 haneli olmalı."), &kok);
        // The caption starts in lower case to catch the Turkish rule: "i" must become "İ", where
        // the ordinary upper-casing would give a plain "I".
        QLabel *baslik = prBolumBasligi(QStringLiteral("kişisel bilgiler"), &kok);
        QWidget *iki = prIkiSatir(QString(), QStringLiteral("Satış · Kasiyer"), {}, &kok);
        auto *dugme = new QPushButton(QStringLiteral("Ayarlar'da aç ve hesabı bağla"));
        QWidget *sigan = prSigdir(dugme, &kok);
        // The cell is 90 px wide, too narrow for the button's full text, which forces the cut.
        sigan->setGeometry(0, 200, 90, 30);
        // isVisible is false for every child until its window is shown, so the visibility checks
        // below mean something only after this call.
        kok.show();
        QVERIFY(!bosHata->isVisible());
        QVERIFY(hata->isVisible());
        QCOMPARE(baslik->text(), QStringLiteral("KİŞİSEL BİLGİLER"));
        QCOMPARE(iki->findChild<DpxAd *>(QStringLiteral("prIkiSatirAd"))->metin(), QStringLiteral("—"));
        QCOMPARE(iki->findChild<DpxAd *>(QStringLiteral("prIkiSatirAlt"))->metin(),
                 QStringLiteral("Satış · Kasiyer"));
        // The cut is polled for, since the button may get its final width only in a later layout
        // pass.
        QTRY_VERIFY(dugme->text().endsWith(u'…'));
        QVERIFY(dugme->width() <= 90);
        QCOMPARE(dugme->toolTip(), QStringLiteral("Ayarlar'da aç ve hesabı bağla"));
    }

    // The title bar's cross closes the window it stands in with false.
    void pencereBasligiKapatir() {
        QWidget pencere;
        pencere.resize(800, 600);
        pencere.show();
        auto *kutu = new QWidget;
        auto *d = new QVBoxLayout(kutu);
        d->addWidget(pencereBasligi(QStringLiteral("Yeni Personel")));
        // The task is kept, not awaited, because it finishes only when the dialog closes and the
        // test has to click the cross first. Awaiting it here would block for good.
        QCoro::Task<QVariant> ac = dpxDiyalogAc(&pencere, kutu);
        // The cross is pressed only once the dialog layer is up over the window.
        QTRY_VERIFY(DpxDiyalogKatmani::enUstteki(&pencere));
        auto *kapat = kutu->findChild<QAbstractButton *>(QStringLiteral("pencereyiKapat"));
        QVERIFY(kapat);
        QCOMPARE(kapat->toolTip(), QStringLiteral("Kapat"));
        kapat->click();
        const QVariant sonuc = test::bekle(std::move(ac));
        // The result must be a real false and not an empty QVariant, so a caller can compare it
        // directly.
        QCOMPARE(sonuc, QVariant(false));
    }

    void rozetlerVeAvatar() {
        std::unique_ptr<DpxPill> aktif(prAktifPili(QStringLiteral("aktif")));
        std::unique_ptr<DpxPill> pasif(prAktifPili(QStringLiteral("pasif")));
        QCOMPARE(aktif->veri().metin, QStringLiteral("Aktif"));
        QCOMPARE(aktif->veri().yazi.name(), QStringLiteral("#15803d"));
        QCOMPARE(pasif->veri().metin, QStringLiteral("Pasif"));
        QCOMPARE(pasif->veri().yazi.name(), QStringLiteral("#64748b"));
        // The badge must give the same text and colour for 84.5 as the score table above.
        std::unique_ptr<DpxPill> puan(prPuanRozeti(84.5));
        QCOMPARE(puan->veri().metin, QStringLiteral("84,5"));
        QCOMPARE(puan->veri().yazi.name(), QStringLiteral("#1d4ed8"));
        // Extra spaces are skipped and the initials come from the first and last words: "ali" and
        // "yılmaz" give "AY", while the middle "veli" is left out.
        std::unique_ptr<QLabel> avatar(prAvatar(QStringLiteral("  ali veli  yılmaz "), 36));
        QCOMPARE(avatar->text(), QStringLiteral("AY"));
        QCOMPARE(avatar->size(), QSize(36, 36));
        // The style sheet must carry the colour prAvatarRengi gives for the very same string,
        // spaces included, so both have to treat the name alike.
        QVERIFY(avatar->styleSheet().contains(prAvatarRengi(QStringLiteral("  ali veli  yılmaz ")).name()));
    }

    // The room is the width divided by 200: 600 gives 3, and 7 tiles in 3 columns would leave one
    // alone, so it drops to 2. At 1200 there is room for 6, which again leaves one, so 5 are used.
    // Five tiles in 2 columns keep their single last tile, as the count isn't lowered from 2 to 1.
    // There are never more columns than tiles (2000 with 6 tiles gives 6) nor fewer than one (100
    // gives 1).
    void kpiSutunlari_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<int>("adet");
        QTest::addColumn<int>("sutun");
        QTest::newRow("7 kutu, 3 sütunluk yer") << 600 << 7 << 2;
        QTest::newRow("7 kutu, 6 sütunluk yer") << 1200 << 7 << 5;
        QTest::newRow("5 kutu, 2 sütunluk yer") << 400 << 5 << 2;
        QTest::newRow("6 kutu, 10 sütunluk yer") << 2000 << 6 << 6;
        QTest::newRow("dar") << 100 << 4 << 1;
    }
    void kpiSutunlari() {
        QFETCH(int, genislik);
        QFETCH(int, adet);
        QFETCH(int, sutun);
        QCOMPARE(prKpiSutunSayisi(genislik, 200, adet), sutun);
    }

    // The date field's text and cross by (value, clearable, read-only); a read-only one opens no
    // picker, another opens it sixty years back to five ahead of this year, and the cross hands none.
    void tarihAlani_data() {
        // The cross needs all three at once: a value, a clearable field and one that isn't
        // read-only. Each row without a cross breaks at least one of these.
        QTest::addColumn<bool>("degerli");
        QTest::addColumn<bool>("temizlenebilir");
        QTest::addColumn<bool>("saltOkunur");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("carpi");
        QTest::newRow("değer, temizlenebilir") << true << true << false << "05.03.2024" << true;
        QTest::newRow("değer, temizlenemez") << true << false << false << "05.03.2024" << false;
        QTest::newRow("değer, salt okunur") << true << true << true << "05.03.2024" << false;
        QTest::newRow("boş, temizlenebilir") << false << true << false << "Tarih seçin" << false;
        QTest::newRow("boş, salt okunur") << false << true << true << "Tarih seçin" << false;
    }
    void tarihAlani() {
        QFETCH(bool, degerli);
        QFETCH(bool, temizlenebilir);
        QFETCH(bool, saltOkunur);
        QFETCH(QString, metin);
        QFETCH(bool, carpi);
        QWidget pencere;
        pencere.resize(600, 400);
        QList<std::optional<QDate>> verilen;
        const std::optional<QDate> deger = degerli ? std::optional(QDate(2024, 3, 5)) : std::nullopt;
        auto *alan = new PrTarihAlani(
            deger, QStringLiteral("Tarih seçin"), [&](std::optional<QDate> d) { verilen << d; },
            temizlenebilir, saltOkunur, &pencere);
        // Today is fixed at 15 June 2030, so the expected range and the preselected day don't
        // change with the date of the run. Sixty years back gives 1 January 1970 and five ahead
        // gives 31 December 2035.
        alan->bugunAyarla([] { return QDate(2030, 6, 15); });
        alan->setGeometry(20, 20, 240, 36);
        pencere.show();
        QCOMPARE(alan->metin(), metin);
        QCOMPARE(alan->temizleDugmesi()->isVisible(), carpi);

        QTest::mouseClick(alan, Qt::LeftButton, {}, QPoint(60, 18));
        auto *takvim = pencere.findChild<QCalendarWidget *>(QStringLiteral("dpx-takvim"));
        if (saltOkunur) {
            // The short wait gives a picker that opens late the time to appear, so its absence
            // afterwards means something.
            QTest::qWait(50);
            QVERIFY(!pencere.findChild<QCalendarWidget *>(QStringLiteral("dpx-takvim")));
            return;
        }
        // The pointer is assigned inside the polled condition, so the lines below use the calendar
        // that was finally found.
        QTRY_VERIFY((takvim = pencere.findChild<QCalendarWidget *>(QStringLiteral("dpx-takvim"))));
        QCOMPARE(takvim->minimumDate(), QDate(1970, 1, 1));
        QCOMPARE(takvim->maximumDate(), QDate(2035, 12, 31));
        // The picker opens on the field's value, or on the fixed today when the field is empty.
        QCOMPARE(takvim->selectedDate(), degerli ? QDate(2024, 3, 5) : QDate(2030, 6, 15));
        // The signal is emitted directly instead of clicking a day cell, which spares the test
        // from knowing the calendar's layout. The date lies inside the allowed range.
        Q_EMIT takvim->activated(QDate(2031, 1, 2));
        // The list must hold exactly one entry: opening the picker reports nothing, and a choice
        // is reported once.
        QTRY_COMPARE(verilen, (QList<std::optional<QDate>>{QDate(2031, 1, 2)}));
        // The field shows the new date by itself, without the caller handing the value back.
        QCOMPARE(alan->metin(), QStringLiteral("02.01.2031"));
        // This holds for the row that began empty as well, since a date has been picked by now and
        // the cross has appeared. Clearing reports an empty optional, brings the hint text back
        // and hides the cross again.
        if (temizlenebilir) {
            QVERIFY(tarvix::test::tiklandi(alan->temizleDugmesi()));
            QCOMPARE(verilen.last(), std::nullopt);
            QCOMPARE(alan->metin(), QStringLiteral("Tarih seçin"));
            QVERIFY(!alan->temizleDugmesi()->isVisible());
        }
    }
};

} // namespace tst_personel_ortak

#include "tests/destek/test_kaydi.h"
// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included after
// it, as the next line does; without it the slots and the meta-object would not link.
QTEST_MAIN(tst_personel_ortak::TstPersonelOrtak)
#include "tst_personel_ortak.moc"
