// The station panel and the packing screen offscreen: the scan field's focus after scans and
// dialogs (never from a dialog), reader bursts and typing, the layout threshold, the package card
// and the side column; the screen's bodies by rights and its tear-down that stops the film.
#include "app/bildirim/bildirim_sesi.h"
#include "app/ekranlar/oturum_kimligi.h"
#include "app/ekranlar/paketleme/aktif_paket_karti.h"
#include "app/ekranlar/paketleme/arsiv_denetleyici.h"
#include "app/ekranlar/paketleme/arsiv_paneli.h"
#include "app/ekranlar/paketleme/istasyon_paneli.h"
#include "app/ekranlar/paketleme/paketleme_ekrani.h"
#include "app/ekranlar/paketleme/pk_paketlenecekler.h"
#include "app/ekranlar/paketleme/video_kuyrugu.h"
#include "app/ekranlar/ortak/tekrar_musteri.h"
#include "app/kit/dpx_diyalog.h"
#include "tests/destek/sessiz_bildirim_merkezi.h"
#include "tests/destek/tiklama.h"
#include "tests/ekranlar/paketleme/istasyon_ortami.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_paketleme_ekrani {

using namespace istasyon_ortami;

namespace {

// The panel over the controller's bench, in a window of its own.
struct PanelOrtami : Ortam {
    // The window is a member of the derived struct, so it goes before the Ortam base does: the
    // panel, its child, is taken down while the container and the controller it was built on still
    // exist.
    QWidget pencere;
    // The side column's input. The panel gets it through a callback that returns a copy, so a test
    // changes this field and then calls the panel's yenile() to have the change shown.
    SagSutunGirdisi yan{.firmaKaydi = true, .istasyonKamerasi = true};
    IstasyonPaneli *panel = nullptr;

    // The default width of 1300 lies above the 980 at which the panel goes side by side. A test
    // that needs the other layout passes its own width.
    explicit PanelOrtami(bool dogrulama = false, int genislik = 1300) : Ortam(dogrulama) {
        auto *d = new QVBoxLayout(&pencere);
        // Without margins the panel is exactly as wide as the window, which the layout test relies
        // on: a window of 979 must give a panel of 979.
        d->setContentsMargins(0, 0, 0, 0);
        // The keyboard layout is fixed, so the machine's own does not count, and the queue
        // callback does nothing. The clock callback reads the bench's time at each call, not once
        // at construction.
        panel = new IstasyonPaneli(auth.kapsayici, *denetci, kamera, kayit,
                                   {.klavye = [] { return KlavyeDuzeni::turkceQ; },
                                    .kuyruk = [] {},
                                    .ayarlar = {},
                                    .yanGirdisi = [this] { return yan; },
                                    .saat =
                                        [this] {
                                            return an;
                                        }},
                                   &pencere);
        d->addWidget(panel);
        pencere.resize(genislik, 800);
        pencere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pencere));
        // Qt gives the focus to a widget of the active window only, so without this the scan field
        // would never report it. Activation may come late, which is why the tests wait for
        // odakta() before they type.
        pencere.activateWindow();
    }
    QLineEdit *alan() const { return panel->taramaAlani(); }
    bool odakta() const { return alan()->hasFocus(); }
};

} // namespace

// The tests up to sagSutun() put the panel alone over a bench; from ekranGovdesi() on they build
// the whole screen, which reads its summary from the scripted server. Each run of a test, and so
// each data row, makes its own bench, and no server count or open package carries over.
class TstPaketlemeEkrani : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A combo box's list then opens at once instead of sliding in, so no test has to wait for an
    // animation.
    void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false); }

    // The pause between keys tells a reader from a person: the same text without Enter asks once
    // at 0 ms and not at all at 60 ms. With Enter the speed no longer matters.
    void okutma_data() {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("aralikMs");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("istek");
        QTest::newRow("Enter ile") << "TRK-100" << 0 << true << 1;
        QTest::newRow("okuyucu, Enter yok") << "TRK-100" << 0 << false << 1;
        QTest::newRow("elle yazılan, Enter yok") << "TRK-100" << 60 << false << 0;
        QTest::newRow("elle yazılan, Enter") << "TRK-100" << 60 << true << 1;
        // Blanks alone ask for nothing even with Enter, yet the field must still be emptied; the
        // check for that stands apart from the one on requests.
        QTest::newRow("yalnız boşluk") << " \t " << 0 << true << 0;
    }
    void okutma() {
        QFETCH(QString, metin);
        QFETCH(int, aralikMs);
        QFETCH(bool, enter);
        PanelOrtami o;
        QTRY_VERIFY(o.odakta());
        QTest::keyClicks(o.alan(), metin, Qt::NoModifier, aralikMs);
        if (enter)
            QTest::keyClick(o.alan(), Qt::Key_Return);
        // A fixed wait, as two rows expect no request: a check that polls would find the count at
        // zero at once and pass before the pause had run out.
        QTest::qWait(400); // past the reader's 250 ms pause
        QTEST(o.istek("POST", "siparis-bul"), "istek");
        QFETCH(int, istek);
        // QTEST reads the expected column by itself; the value is fetched here as well because the
        // checks on the sent barcode only make sense when a request went out.
        if (istek) {
            QTRY_VERIFY(o.denetci->aktif());
            QCOMPARE(o.sunucu.istekler("POST", yol("siparis-bul")).last().json()["barkod"], "TRK-100");
            QVERIFY(o.alan()->text().isEmpty());
        }
        // Enter empties the field whether or not it led to a request. The slow row without Enter
        // is left out, since its text is still being typed.
        if (enter)
            QVERIFY(o.alan()->text().isEmpty());
        QTRY_VERIFY(o.odakta());
    }

    // A to-be-packed row opens its order through the controller as its label would; while that
    // package is open a second click is no scan (it would finish it). The open package carries the
    // repeat badge, read once.
    void paketlenecekSatiri() {
        PanelOrtami o;
        // One row with the order number 100. The answer has to be in place before the yukle()
        // below, which is the load that brings this row.
        o.sunucu.yanitla(
            "GET", yol("paketlenecekler"),
            Yanit::zarf(
                200, true, {},
                Json{{"toplam", 1},
                     {"ogeler", Json::array({Json{{"pazaryeri", "trendyol"}, {"siparis_no", "100"}}})}}));
        // The total of 3 is what the badge is compared with further down.
        o.sunucu.yanitla("GET", yol("musteri-gecmisi"),
                         Yanit::zarf(200, true, {}, Json{{"acik", true}, {"toplam", 3}}));
        PaketleneceklerKarti *kart = o.panel->sagSutun()->paketlenecekler();
        QVERIFY(kart);
        // The load of the panel's first showing went before the route was there.
        QTRY_VERIFY(!kart->yukleniyor());
        // Called only after the first load has ended, so the row that is waited for next can come
        // from this second answer alone.
        kart->yukle();
        QTRY_VERIFY(kart->findChild<QWidget *>(QStringLiteral("pkPaketlenecek")));
        QVERIFY(tiklandi(kart->findChild<QWidget *>(QStringLiteral("pkPaketlenecek"))));
        QTRY_VERIFY(o.denetci->aktif());
        // The row sends its order number as the barcode, "100", where the scans of the other tests
        // send the label's "TRK-100". Both take the same request.
        QCOMPARE(o.sunucu.istekler("POST", yol("siparis-bul")).last().json()["barkod"], "100");
        // The second click must fall while the card knows of the open package. Clicking earlier
        // would test the moment before that state instead.
        QTRY_VERIFY(kart->mesgul());
        QVERIFY(tiklandi(kart->findChild<QWidget *>(QStringLiteral("pkPaketlenecek"))));
        // Time for a wrong request to reach the server. The counts then show that the click led
        // neither to a second lookup nor to a finish.
        QTest::qWait(50);
        QCOMPARE(o.istek("POST", "siparis-bul"), 1);
        QCOMPARE(o.istek("POST", "bitir"), 0);
        // The badge's widget may be there before the history has been answered, so both are waited
        // for; the first half also keeps the second from using a null pointer.
        QTRY_VERIFY(o.panel->findChild<OkutulanTekrarRozeti *>() &&
                    o.panel->findChild<OkutulanTekrarRozeti *>()->rozetVar());
        QCOMPARE(o.panel->findChild<TekrarMusteriRozeti *>()->metin(), TekrarMusteriRozeti::metin(3));
        QTRY_VERIFY(o.odakta());
        // A refresh with the same package open must not ask for the customer's history again, so
        // the count stays at 1.
        o.panel->yenile();
        QCOMPARE(o.istek("GET", "musteri-gecmisi"), 1);
    }

    // A dialog over the station keeps its focus when a scan ends under it.
    void diyalogOdagi() {
        PanelOrtami o;
        // The answer takes 150 ms, which leaves time to open the dialog while the scan is still
        // under way. With an instant answer the scan could end before there was a dialog to take
        // the focus from.
        o.sunucu.isle("POST", yol("siparis-bul"), [](const AlinanIstek &) {
            return Yanit::zarf(200, true, {}, siparis(QStringLiteral("100"))).gecikmeli(150);
        });
        QTRY_VERIFY(o.odakta());
        QTest::keyClicks(o.alan(), QStringLiteral("TRK-100"));
        QTest::keyClick(o.alan(), Qt::Key_Return);
        auto *kutu = new QLineEdit;
        kutu->setObjectName(QStringLiteral("diyalogAlani"));
        // The task is kept and not awaited here, as it ends only when the dialog closes; the test
        // has to go on while it is open.
        QCoro::Task<QVariant> diyalog = dpxDiyalogAc(&o.pencere, kutu);
        kutu->setFocus();
        QTRY_VERIFY(o.denetci->aktif());
        // The package is open by now. The short wait leaves room for a focus change that comes
        // late, after the controller's state has turned.
        QTest::qWait(50);
        QVERIFY(kutu->hasFocus());
        QVERIFY(!o.odakta());
        // Even a direct call must leave the focus where it is while a dialog is open, so a caller
        // of odakla() need not check for one first.
        o.panel->odakla();
        QVERIFY(kutu->hasFocus());
        QVERIFY(pkDiyalogAcik(o.panel));
        // Escape ends the dialog, and waiting for its task makes sure that it is really gone. Only
        // then does the same odakla() call reach the scan field.
        QTest::keyClick(kutu, Qt::Key_Escape);
        bekle(std::move(diyalog));
        QVERIFY(!pkDiyalogAcik(o.panel));
        o.panel->odakla();
        QVERIFY(o.odakta());
    }

    // The two rows lie one pixel apart on either side of the threshold: 980 itself already counts
    // as wide enough.
    void yerlesim_data() {
        QTest::addColumn<int>("genislik");
        QTest::addColumn<bool>("yanYana");
        QTest::newRow("979") << 979 << false;
        QTest::newRow("980") << 980 << true;
    }
    void yerlesim() {
        QFETCH(int, genislik);
        PanelOrtami o(false, genislik);
        // The resize reaches the panel through the window's layout, so its width is waited for
        // before the arrangement is read.
        QTRY_COMPARE(o.panel->width(), genislik);
        QTEST(o.panel->yanYana(), "yanYana");
    }

    // The card's lines by verification: bare quantities without it, counts and green with it.
    void kalemler_data() {
        QTest::addColumn<bool>("dogrulama");
        QTest::addColumn<QStringList>("adetler");
        QTest::addColumn<bool>("okutulanKutusu");
        QTest::newRow("doğrulama kapalı") << false << QStringList{"2", "1"} << false;
        QTest::newRow("doğrulama açık") << true << QStringList{"2/2", "0/1"} << true;
    }
    void kalemler() {
        QFETCH(bool, dogrulama);
        PanelOrtami o(dogrulama);
        // The start answer brings a count of 2 for the barcode 869001. With verification the first
        // line is therefore full at 2/2 with no product scanned, and the second stands at 0/1.
        // Without it the same answer must leave the bare quantities 2 and 1.
        o.sunucu.yanitla("POST", yol("baslat"),
                         Yanit::zarf(200, true, {}, Json{{"kayit_id", 77}, {"sayac", {{"869001", 2}}}}));
        QVERIFY(o.okut(QStringLiteral("TRK-100")));
        QTRY_VERIFY(o.panel->findChild<AktifPaketKarti *>());
        QList<KalemKarti *> kartlar = o.panel->findChildren<KalemKarti *>();
        QCOMPARE(kartlar.size(), 2);
        QStringList adetler;
        for (KalemKarti *k : kartlar)
            adetler << k->adetMetni();
        QTEST(adetler, "adetler");
        QCOMPARE(kartlar[0]->tamam(), dogrulama);
        // The line of two pieces is amber without verification and green once its count is full.
        // The line of one piece stays white in both rows.
        QCOMPARE(kartlar[0]->zemin(), dogrulama ? Tema::Palet::yesil50 : Tema::Palet::amber50);
        QCOMPARE(kartlar[1]->zemin(), QRgb(0xFFFFFFFF));
        QTEST(bool(o.panel->findChild<QLabel *>(QStringLiteral("pkOkutulan"))), "okutulanKutusu");
        // The finish button runs the controller's finish and gives the field its focus back.
        QPushButton *bitir = o.panel->findChild<QPushButton *>(QStringLiteral("pkBitir"));
        // The answer is laid ready before the click, so that a question asked during the finish
        // finds it. With verification on, the package is finished here while its second line is
        // still at 0/1.
        o.sahip.onayCevaplari = {true};
        QVERIFY(tiklandi(bitir));
        QTRY_VERIFY(!o.denetci->aktif());
        // The card goes after the controller has let go of the package, so the two are waited for
        // one after the other, and the focus last.
        QTRY_VERIFY(!o.panel->findChild<AktifPaketKarti *>());
        QTRY_VERIFY(o.odakta());
    }

    void sagSutun_data() {
        QTest::addColumn<bool>("firmaKaydi");
        QTest::addColumn<bool>("paketAc");
        QTest::addColumn<QString>("durum");
        QTest::addColumn<bool>("rozet");
        QTest::newRow("firmada kapalı") << false << false << "FİRMADA KAPALI" << false;
        QTest::newRow("hazır") << true << false << "HAZIR" << false;
        QTest::newRow("kayıtta") << true << true << "● KAYIT" << true;
    }
    void sagSutun() {
        QFETCH(bool, firmaKaydi);
        QFETCH(bool, paketAc);
        PanelOrtami o;
        // The panel has already drawn itself with the default input. This change and the ones
        // below show only after yenile() has asked the callback again.
        o.yan.firmaKaydi = firmaKaydi;
        // Seven records are given and five rows expected below, so the column cuts the list and
        // does not merely show what it gets.
        for (int i = 0; i < 7; ++i)
            o.yan.sonKayitlar << PaketlemeKaydi::fromJson(Json{
                {"id", 10 + i}, {"pazaryeri", "trendyol"}, {"siparis_no", "S"}, {"durum", "tamamlandi"}});
        // One failed item is enough for both numbers of the queue's line: it counts among the
        // waiting videos and again among the failed ones, hence "1 video" and "1 hatalı".
        o.yan.kuyruk.ogeler << KuyrukOgesi{.id = "a", .durum = KuyrukDurumu::hata, .siparisNo = "100"};
        if (paketAc)
            QVERIFY(o.okut(QStringLiteral("TRK-100")));
        // Called after the package is open, so that the column takes in the input and the
        // recording state together.
        o.panel->yenile();
        SagSutun *yan = o.panel->sagSutun();
        QTEST(yan->kameraDurumu(), "durum");
        QTEST(bool(yan->findChild<QLabel *>(QStringLiteral("pkKayitRozeti"))), "rozet");
        QCOMPARE(yan->findChildren<QWidget *>(QStringLiteral("pkSonPaket")).size(), 5);
        QVERIFY(yan->kuyrukGorunur());
        QCOMPARE(yan->findChild<QLabel *>(QStringLiteral("pkKuyrukMetni"))->text(),
                 QStringLiteral("1 video yükleme sırasında · 1 hatalı"));
    }

    // An empty text stands for the station panel being there. Any other text must be shown by a
    // label, and the panel must then be missing.
    void ekranGovdesi_data() {
        QTest::addColumn<QList<Yanit>>("ozet");
        QTest::addColumn<QString>("govde");
        QTest::addColumn<QString>("metin");
        // For a refusal the screen's own constant is expected, whereas the server error in the
        // next row shows the sentence the server sent.
        QTest::newRow("403") << QList<Yanit>{Yanit::zarf(403, false, "Yetkiniz yok.")} << "yetkisiz"
                             << PaketlemeEkrani::kYetkiYok;
        QTest::newRow("sunucu hatası")
            << QList<Yanit>{Yanit::zarf(500, false, "Sunucu yanıt vermedi.")} << "hata"
            << "Sunucu yanıt vermedi.";
        // The summary loads well and the body is the station's, but without the packing right a
        // text takes the panel's place. The right to watch videos does not make up for it.
        Json yetkisiz = ozetVerisi(false);
        yetkisiz["yetki"] = {{"paketle", false}, {"video_izle", true}};
        QTest::newRow("paketleme izni yok") << QList<Yanit>{Yanit::zarf(200, true, {}, yetkisiz)}
                                            << "istasyon" << PaketlemeEkrani::kPaketlemeYetkisiYok;
        QTest::newRow("paketçi") << QList<Yanit>{Yanit::zarf(200, true, {}, ozetYetkili(ozetVerisi(false)))}
                                 << "istasyon"
                                 << "";
    }
    void ekranGovdesi() {
        QFETCH(QList<Yanit>, ozet);
        QFETCH(QString, metin);
        Ortam o;
        sessizBildirimMerkezi(o.auth.kapsayici);
        // Scripted before the screen exists, because the screen asks for its summary by itself;
        // the test calls no load.
        o.sunucu.yanitla("GET", yol("ozet"), ozet);
        PaketlemeEkrani ekran(o.auth.kapsayici, o.surucu);
        ekran.resize(1100, 700);
        ekran.show();
        // Waits for the end of loading whatever the outcome is, so a wrong body is reported by the
        // comparison below with its name and not as a timeout.
        QTRY_COMPARE(ekran.govdeDurumu() == u"yukleniyor", false);
        QTEST(ekran.govdeDurumu(), "govde");
        QCOMPARE(bool(ekran.istasyonPaneli()), metin.isEmpty());
        if (!metin.isEmpty()) {
            bool bulundu = false;
            // The search also finds labels of pages that are not showing; isVisibleTo() leaves
            // those out without needing the window itself to be on the screen.
            for (QLabel *l : ekran.findChildren<QLabel *>())
                bulundu = bulundu || (l->isVisibleTo(&ekran) && l->text() == metin);
            QVERIFY2(bulundu, qPrintable(metin));
        }
    }

    // The archive tab takes the focus away from the scan field and loads; the station tab gives
    // it back after the frame. Without the video right the detail offers no protection.
    void sekmeler() {
        Ortam o;
        sessizBildirimMerkezi(o.auth.kapsayici);
        Json ozet = ozetYetkili(ozetVerisi(false));
        // The record below does have a video. The missing protection button can therefore only
        // come from this right, not from a lack of videos.
        ozet["yetki"]["video_izle"] = false;
        o.sunucu.yanitla("GET", yol("ozet"), Yanit::zarf(200, true, {}, ozet));
        o.sunucu.yanitla("GET", yol("kayit"),
                         Yanit::zarf(200, true, {},
                                     Json{{"kayit",
                                           {{"id", 41},
                                            {"alici", "Ayşe Yılmaz"},
                                            {"durum", "tamamlandi"},
                                            {"videolar", Json::array({Json{{"id", 5}, {"sira", 1}}})}}}}));
        PaketlemeEkrani ekran(o.auth.kapsayici, o.surucu);
        ekran.resize(1400, 860);
        ekran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ekran));
        ekran.activateWindow();
        QTRY_VERIFY(ekran.istasyonPaneli());
        QTRY_VERIFY(ekran.istasyonPaneli()->taramaAlani()->hasFocus());
        // The station may have read the same route for its side column, so the archive's load is
        // counted from here and must add exactly one.
        const int once = o.istek("GET", "kayitlar");
        ekran.sekmeSec(1);
        QCOMPARE(ekran.govdeDurumu(), QStringLiteral("arsiv"));
        // Checked without waiting: the focus has to leave the field within the switch itself, or a
        // scan right after it would still land there.
        QVERIFY(!ekran.istasyonPaneli()->taramaAlani()->hasFocus());
        QTRY_COMPARE(o.istek("GET", "kayitlar"), once + 1);
        QTableWidget *tablo = ekran.arsivPaneli()->tablo();
        QTRY_COMPARE(tablo->rowCount(), 1);
        QCOMPARE(tablo->horizontalHeaderItem(2)->text(), QStringLiteral("SIPARIŞ"));
        // A table takes the mouse on its viewport, and visualRect() gives its cells in the
        // viewport's coordinates. Clicking the table itself would miss by the size of its header.
        QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {},
                          tablo->visualRect(tablo->model()->index(0, 2)).center());
        QTRY_VERIFY(ekran.arsivPaneli()->detayPaneli()->isVisible());
        // The button is missing while the detail loads, too. Looking for it only after the load
        // gives its absence a meaning.
        QTRY_VERIFY(!ekran.arsivPaneli()->denetleyici().detayYukleniyor());
        QVERIFY(!ekran.arsivPaneli()->findChild<QWidget *>(QStringLiteral("pkKoru")));
        ekran.sekmeSec(0);
        QTRY_VERIFY(ekran.istasyonPaneli()->taramaAlani()->hasFocus());
    }

    // A direction override inside a recipient's, a packer's or an order's text never reaches the
    // archive's lines: it would turn the rest of the line around ("… nıdyA").
    void arsivYonIsaretleriDusulur() {
        Ortam o;
        sessizBildirimMerkezi(o.auth.kapsayici);
        o.sunucu.yanitla("GET", yol("ozet"), Yanit::zarf(200, true, {}, ozetYetkili(ozetVerisi(false))));
        // Each field carries a different kind of mark: an override with its closing sign, an
        // isolate and a right-to-left mark. Only the marks may go and the letters around them
        // stay, so "S-1", the override and "7" must come out as "S-17".
        o.sunucu.yanitla("GET", yol("kayit"),
                         Yanit::zarf(200, true, {},
                                     Json{{"kayit",
                                           {{"id", 41},
                                            {"alici", "\u202EAyd\u0131n\u202C Kaya"},
                                            {"kullanici", "Ali\u2067 Usta"},
                                            {"siparis_no", "S-1\u202E7"},
                                            {"kargo_firma", "Hızlı\u200F Kargo"},
                                            {"durum", "tamamlandi"}}}}));
        PaketlemeEkrani ekran(o.auth.kapsayici, o.surucu);
        ekran.resize(1400, 860);
        ekran.show();
        QTRY_VERIFY(ekran.istasyonPaneli());
        ekran.sekmeSec(1);
        QTableWidget *tablo = ekran.arsivPaneli()->tablo();
        QTRY_COMPARE(tablo->rowCount(), 1);
        QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {},
                          tablo->visualRect(tablo->model()->index(0, 2)).center());
        QTRY_VERIFY(ekran.arsivPaneli()->detayPaneli()->isVisible());
        QTRY_VERIFY(!ekran.arsivPaneli()->denetleyici().detayYukleniyor());
        // The class covers the Arabic letter mark, the left-to-right and right-to-left marks, the
        // embeddings and overrides with their closing sign, and the isolates with theirs.
        const QRegularExpression yon(
            QStringLiteral("[\\x{061C}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
        QStringList metinler;
        for (const QLabel *l : ekran.arsivPaneli()->detayPaneli()->findChildren<QLabel *>())
            metinler << l->text();
        // The row's cells are checked along with the detail's labels. A cell may have no item, for
        // which item() returns null.
        for (int c = 0; c < tablo->columnCount(); ++c)
            if (const QTableWidgetItem *h = tablo->item(0, c))
                metinler << h->text();
        // The cleaned texts are looked for first. Without that the loop at the end would also pass
        // on an empty list or on fields that were dropped whole.
        QVERIFY(metinler.contains(QStringLiteral("Aydın Kaya")));
        QVERIFY(metinler.contains(QStringLiteral("Ali Usta")));
        QVERIFY(metinler.contains(QStringLiteral("Hızlı Kargo")));
        QVERIFY(std::any_of(metinler.cbegin(), metinler.cend(),
                            [](const QString &m) { return m.endsWith(QStringLiteral(" · #S-17")); }));
        for (const QString &m : std::as_const(metinler))
            QVERIFY2(!m.contains(yon), qPrintable(m));
    }

    // In the room the shell leaves a 1100×700 window (and a 1400×860 one), with a record's detail
    // open beside the table, every column's caption of the archive reads whole.
    void arsivBasliklariSigar_data() {
        // Both sizes are the window less 216 in width and 104 in height: 1100 − 216 = 884 and 700
        // − 104 = 596.
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("1100×700") << QSize(884, 596);
        QTest::newRow("1400×860") << QSize(1184, 756);
    }
    void arsivBasliklariSigar() {
        QFETCH(QSize, boyut);
        Ortam o;
        sessizBildirimMerkezi(o.auth.kapsayici);
        o.sunucu.yanitla("GET", yol("ozet"), Yanit::zarf(200, true, {}, ozetYetkili(ozetVerisi(false))));
        o.sunucu.yanitla(
            "GET", yol("kayit"),
            Yanit::zarf(200, true, {},
                        Json{{"kayit", {{"id", 41}, {"alici", "Ayşe Yılmaz"}, {"durum", "tamamlandi"}}}}));
        PaketlemeEkrani ekran(o.auth.kapsayici, o.surucu);
        ekran.resize(boyut);
        ekran.show();
        QTRY_VERIFY(ekran.istasyonPaneli());
        ekran.sekmeSec(1);
        QTableWidget *tablo = ekran.arsivPaneli()->tablo();
        QTRY_COMPARE(tablo->rowCount(), 1);
        QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {},
                          tablo->visualRect(tablo->model()->index(0, 2)).center());
        QTRY_VERIFY(ekran.arsivPaneli()->detayPaneli()->isVisible());
        // Opening the detail narrows the table. The wait lets the layout settle, so the widths
        // measured below are those beside the open panel.
        QTest::qWait(50);
        // With the variable set, a picture is saved under the width, such as arsiv_884.png. It
        // serves the eye only: the result of saving is not checked, and without the variable
        // nothing is written.
        if (const QByteArray yer = qgetenv("PK_RESIM_KLASORU"); !yer.isEmpty())
            ekran.grab().save(QString::fromLocal8Bit(yer) +
                              QStringLiteral("/arsiv_%1.png").arg(boyut.width()));
        QHeaderView *h = tablo->horizontalHeader();
        const QFontMetrics olcu(h->font());
        // The style leaves its header margin on both sides of a caption, so the text needs its own
        // width plus twice that margin. Measuring with the header's font matters, since it may
        // differ from the table's.
        const int pay = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < tablo->columnCount(); ++c) {
            const QString baslik = tablo->horizontalHeaderItem(c)->text();
            QVERIFY2(h->sectionSize(c) >= olcu.horizontalAdvance(baslik) + pay,
                     qPrintable(baslik + QStringLiteral(" %1").arg(h->sectionSize(c))));
        }
    }

    // The screen goes while a package is filmed: the part is handed to the queue before the
    // camera closes, and nothing of the screen is asked afterwards.
    void kapanis() {
        Ortam o;
        sessizBildirimMerkezi(o.auth.kapsayici);
        o.auth.kapsayici.koy(std::make_unique<OturumKimligi>(OturumKimligi{.kullaniciId = 5, .firmaId = 3}));
        Json ozet = ozetYetkili(ozetVerisi(false));
        // Recording by camera is switched on in the firm's settings, as the test needs a part that
        // is being filmed.
        ozet["ayarlar"]["kamera_kayit"] = true;
        o.sunucu.yanitla("GET", yol("ozet"), Yanit::zarf(200, true, {}, ozet));
        const int benimki = o.surucu->acikKameraSayisi(); // the bench's own manager holds one
        // Held by a pointer so that the test can choose the moment at which the screen is
        // destroyed.
        auto ekran = std::make_unique<PaketlemeEkrani>(o.auth.kapsayici, o.surucu);
        ekran->resize(1400, 860);
        ekran->show();
        QTRY_VERIFY(ekran->istasyonPaneli());
        // The scan waits for the camera to be ready, so that the package it opens can be filmed.
        QTRY_VERIFY(ekran->kamera().durum() == KameraDurumu::hazir);
        QVERIFY(bekle(ekran->denetci().okut(QStringLiteral("TRK-100"))));
        QTRY_VERIFY(ekran->kamera().kayitta());
        QCOMPARE(o.surucu->acikKameraSayisi(), benimki + 1);
        // The uploader is taken from the container and not from the screen, so this reference is
        // still good after the screen has gone. The queue has to outlive the screen to finish its
        // part.
        VideoYukleyici &yukleyici = videoKuyruguProvider(o.auth.kapsayici).yukleyici();
        QTRY_COMPARE(yukleyici.ogeler().size(), 1);
        QCOMPARE(yukleyici.ogeler()[0].durum, KuyrukDurumu::kayitta);
        // A QPointer turns null when its object is destroyed. It shows the manager's end below
        // without touching a dead object.
        QPointer<KameraYoneticisi> kamera(&ekran->kamera());
        // The screen is destroyed with no stop or finish called before, so its tear-down alone has
        // to end the recording.
        ekran.reset();
        // These ends are waited for because they may come after the destructor has returned. The
        // item stays in the queue in another state, the manager is deleted, and the driver's count
        // of open cameras falls back to the bench's own.
        QTRY_VERIFY(yukleyici.ogeler()[0].durum != KuyrukDurumu::kayitta);
        QTRY_VERIFY(!kamera);
        QTRY_COMPARE(o.surucu->acikKameraSayisi(), benimki);
    }
};

} // namespace tst_paketleme_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_paketleme_ekrani::TstPaketlemeEkrani)
#include "tst_paketleme_ekrani.moc"
