// The payment window end to end: a few rows of the controller's rules driven through its keys,
// fields and buttons, and what only the window does (focus, keys, closing, the box's height).
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/ks_bekliyor.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_parcalari.h"
#include "app/ekranlar/kasa/odeme/kasa_odeme_penceresi.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_girdi.h"
#include "tests/destek/bekle.h"
#include "tests/ekranlar/kasa/odeme_ortami.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_kasa_odeme_penceresi {

namespace {

// A missing part or one that is not a label reads as an empty text, so a comparison fails instead
// of crashing.
QString metin(QWidget *w) {
    if (auto *e = qobject_cast<QLabel *>(w))
        return e->text();
    return {};
}

} // namespace

// Drives the payment through a real window over pencere_, an empty host window, while o_ plays the
// sale screen as in the controller's tests. ac() opens the payment and returns the task that ends
// with it; yaz(), tus() and tikla() act as keyboard and mouse, and odeme() and parca() find the
// window and its parts by object name at the moment of asking. The rows are named picks from the
// shared tables, since the rules themselves are covered without a window.
class TstKasaOdemePenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void hizliTutarlar_data();
    void hizliTutarlar();
    void nakit_data();
    void nakit();
    void yuksekTutarOnayi();
    void parcali_data();
    void parcali();
    void okutma_data();
    void okutma();
    void posUyarisi_data();
    void posUyarisi();
    void posNotuAcilista_data();
    void posNotuAcilista();
    void sonuc_data();
    void sonuc();
    void baskiDurumu();
    void gonderirkenKapanmaz();
    void belirsiz();
    void belirsizAcilis();

private:
    KsAnSaati saat() {
        return [this] {
            return simdi_;
        };
    }
    // Opens the window over the test's window; the task ends when it closes.
    QCoro::Task<std::optional<QString>> ac(double toplam) {
        // The window is open when the call returns: tests look for its parts straight away. The
        // task's result is the text typed to close it, for the next sale, or nothing.
        return KasaOdemePenceresi::ac(pencere_.get(), new KasaOdemePenceresi(o_->baglam(toplam), saat()));
    }
    KasaOdemePenceresi *odeme() const {
        // The topmost dialog layer is looked up on each call. After closing there is none, or its
        // box is no payment window, and the answer is null; so no pointer to a closed window is
        // kept.
        DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere_.get());
        return k ? qobject_cast<KasaOdemePenceresi *>(k->kutu()) : nullptr;
    }
    template <class T = QWidget> T *parca(const QString &ad) const {
        KasaOdemePenceresi *p = odeme();
        return p ? p->findChild<T *>(ad) : nullptr;
    }
    bool gorunur(const QString &ad) const {
        QWidget *w = parca(ad);
        // Visibility is judged relative to the payment window, so it does not depend on how the
        // host window is shown. A part that does not exist counts as not visible.
        return w && w->isVisibleTo(odeme());
    }
    QLineEdit *alan(const QString &ad) const {
        // The name belongs to the surrounding DpxGirdi; keys, text and focus are those of the line
        // edit inside it.
        auto *g = parca<DpxGirdi>(ad);
        return g ? g->alan() : nullptr;
    }
    // Types like a person (gap ms apart on the filters' clock).
    void yaz(QLineEdit *e, const QString &metin, int aralik = 150) {
        // A failed QVERIFY leaves this helper and not the calling test, which goes on with its
        // next line.
        QVERIFY(e);
        for (const QChar c : metin) {
            simdi_ += aralik;
            QTest::keyClick(e, c.toLatin1());
        }
    }
    void tus(int t, const QString &metin = {}) {
        // The key goes to whatever has the focus, as from a keyboard. So a test has to see the
        // focus arrive before it relies on tus().
        QWidget *odak = QApplication::focusWidget();
        QVERIFY(odak);
        QTest::sendKeyEvent(QTest::Press, odak, Qt::Key(t), metin, Qt::NoModifier);
        // The press may have closed the window or moved the focus, so the receiver is asked for
        // again; odak could be gone by now.
        if (QApplication::focusWidget())
            QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key(t), metin,
                                Qt::NoModifier);
    }
    void tikla(const QString &ad) {
        auto *d = parca<QAbstractButton>(ad);
        QVERIFY2(d, qPrintable(ad));
        // click() does nothing on a disabled button and works on a hidden one, so both are checked
        // first: a cashier could press neither.
        QVERIFY2(d->isVisibleTo(odeme()) && d->isEnabled(), qPrintable(ad));
        d->click();
    }
    void gorunumBekle(KasaOdemePenceresi::Gorunum g) {
        // The window is looked up on every round, as it may close while this waits; the limit is 5
        // seconds.
        QVERIFY(QTest::qWaitFor([&] { return odeme() && odeme()->gorunum() == g; }, 5000));
    }

    std::unique_ptr<QWidget> pencere_;
    std::unique_ptr<EkranTarafi> o_;
    qint64 simdi_ = 0;
};

void TstKasaOdemePenceresi::init() {
    simdi_ = 100000;
    o_ = std::make_unique<EkranTarafi>();
    pencere_ = std::make_unique<QWidget>();
    pencere_->resize(1100, 760);
    pencere_->show();
    pencere_->activateWindow();
    // QApplication::focusWidget() follows the active window, so without this wait the focus checks
    // and tus() would have nothing to work on.
    QVERIFY(QTest::qWaitForWindowActive(pencere_.get()));
}

void TstKasaOdemePenceresi::cleanup() {
    // The windows go before o_, on whose context the payment window was built. Deletions put off
    // with deleteLater() are carried out by hand in between, as no event loop runs here.
    pencere_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    o_.reset();
}

void TstKasaOdemePenceresi::hizliTutarlar_data() {
    satirlariEkle(hizliSatirlari(), {QStringLiteral("37,50")});
}

void TstKasaOdemePenceresi::hizliTutarlar() {
    QFETCH(HizliSatiri, satir);
    auto gorev = ac(satir.toplam);
    QVERIFY(odeme());
    QStringList gorulen;
    // The buttons are probed by number from 0 to 5 and missing numbers are skipped, so gorulen
    // holds the labels present in their order.
    for (int i = 0; i < 6; ++i) {
        if (auto *d = parca<KasaOdemeDugmesi>(QStringLiteral("kasa-hizli-%1").arg(i)))
            gorulen << d->etiket();
    }
    QCOMPARE(gorulen, satir.etiketler);
    QCOMPARE(metin(parca(QStringLiteral("kasa-para-ustu"))), QStringLiteral("—"));
    tikla(QStringLiteral("kasa-hizli-%1").arg(satir.tiklanan));
    QCOMPARE(alan(QStringLiteral("kasa-alinan"))->text(), satir.alanda);
    QCOMPARE(metin(parca(QStringLiteral("kasa-para-ustu"))), satir.paraUstu);
    // A quick amount leaves the focus in the field, so typing and Enter go on from there.
    QCOMPARE(QApplication::focusWidget(), alan(QStringLiteral("kasa-alinan")));
}

void TstKasaOdemePenceresi::nakit_data() {
    satirlariEkle(nakitSatirlari(), {QStringLiteral("boş alan tam tutar"), QStringLiteral("5011 sorulur")});
}

void TstKasaOdemePenceresi::nakit() {
    QFETCH(NakitSatiri, satir);
    o_->gonderir = false;
    auto gorev = ac(satir.toplam);
    QLineEdit *e = alan(QStringLiteral("kasa-alinan"));
    QVERIFY(e);
    QTRY_COMPARE(QApplication::focusWidget(), e);
    yaz(e, satir.alinan);
    QCOMPARE(e->text(), satir.alinan);
    // Enter does here what enter() does in the controller's test; an empty field pays the exact
    // total.
    tus(Qt::Key_Return);
    if (satir.mesaj.isEmpty()) {
        QCOMPARE(o_->verilen.size(), 1);
        QCOMPARE(o_->verilen.at(0), (QList<KasaOdeme>{{KsOdemeTipi::nakit, satir.odenen, satir.alinanPara}}));
        QCOMPARE(o_->beklenen.at(0), satir.toplam);
        QVERIFY(!gorunur(QStringLiteral("kasa-odeme-hata")));
    } else {
        QVERIFY(o_->verilen.isEmpty());
        QVERIFY(gorunur(QStringLiteral("kasa-odeme-hata")));
        QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), satir.mesaj);
        QCOMPARE(gorunur(QStringLiteral("kasa-tutar-dogru")), satir.mesaj.contains(u"olağan dışı"));
        // Any edit takes the refusal back.
        yaz(e, QStringLiteral("0"));
        QVERIFY(!gorunur(QStringLiteral("kasa-odeme-hata")));
        QVERIFY(!gorunur(QStringLiteral("kasa-tutar-dogru")));
    }
}

// Three ways lead to a confirmation here: F10, the button under the refusal, and Enter. The
// button's confirmation holds for 5011, so 5012 asks again while a second 5011 goes through
// without it.
void TstKasaOdemePenceresi::yuksekTutarOnayi() {
    o_->gonderir = false;
    auto gorev = ac(10);
    QLineEdit *e = alan(QStringLiteral("kasa-alinan"));
    yaz(e, QStringLiteral("5011"));
    tus(Qt::Key_F10);
    QVERIFY(o_->verilen.isEmpty());
    tikla(QStringLiteral("kasa-tutar-dogru"));
    QCOMPARE(o_->verilen.size(), 1);
    QCOMPARE(o_->verilen.at(0), (QList<KasaOdeme>{{KsOdemeTipi::nakit, 10, 5011}}));
    // The confirmation covers that amount only.
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Backspace);
    yaz(e, QStringLiteral("2"));
    QCOMPARE(e->text(), QStringLiteral("5012"));
    tus(Qt::Key_Return);
    QCOMPARE(o_->verilen.size(), 1);
    QVERIFY(metin(parca(QStringLiteral("kasa-odeme-hata"))).startsWith(u"Alınan para (5.012,00 ₺)"));
    QVERIFY(gorunur(QStringLiteral("kasa-tutar-dogru")));
    QTest::keyClick(e, Qt::Key_Backspace);
    yaz(e, QStringLiteral("1"));
    tus(Qt::Key_Return);
    QCOMPARE(o_->verilen.size(), 2);
    QCOMPARE(o_->verilen.at(1), (QList<KasaOdeme>{{KsOdemeTipi::nakit, 10, 5011}}));
}

void TstKasaOdemePenceresi::parcali_data() {
    satirlariEkle(parcaliSatirlari(),
                  {QStringLiteral("nakit 30, kart kendiliğinden"), QStringLiteral("kart 101")});
}

void TstKasaOdemePenceresi::parcali() {
    QFETCH(ParcaliSatiri, satir);
    o_->gonderir = false;
    auto gorev = ac(100);
    tus(Qt::Key_F3);
    QLineEdit *n = alan(QStringLiteral("kasa-parcali-nakit"));
    QLineEdit *k = alan(QStringLiteral("kasa-parcali-kart"));
    // Switching to the split payment moves the focus to its cash field and hides the single
    // received field.
    QTRY_COMPARE(QApplication::focusWidget(), n);
    QVERIFY(!gorunur(QStringLiteral("kasa-alinan")));
    yaz(n, satir.nakit);
    if (satir.kart != u"-") {
        // Selecting the whole text and pressing backspace empties the filled-in rest; otherwise
        // the typed digits would be added to it.
        k->setFocus();
        k->selectAll();
        QTest::keyClick(k, Qt::Key_Backspace);
        yaz(k, satir.kart);
    }
    QCOMPARE(k->text(), satir.kartAlani);
    tus(Qt::Key_F10);
    if (satir.mesaj.isEmpty()) {
        QCOMPARE(o_->verilen.size(), 1);
        QCOMPARE(o_->verilen.at(0), satir.odemeler);
    } else {
        QVERIFY(o_->verilen.isEmpty());
        QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), satir.mesaj);
    }
}

void TstKasaOdemePenceresi::okutma_data() {
    satirlariEkle(okutmaSatirlari(),
                  {QStringLiteral("13 haneli barkod"), QStringLiteral("üç hızlı tuş geçer"),
                   QStringLiteral("parçalı kart alanına barkod")});
}

void TstKasaOdemePenceresi::okutma() {
    QFETCH(OkutmaSatiri, satir);
    o_->gonderir = false;
    auto gorev = ac(100);
    if (satir.alan != KasaOdemeAlani::alinan)
        tus(Qt::Key_F3);
    QLineEdit *e = alan(satir.alan == KasaOdemeAlani::alinan  ? QStringLiteral("kasa-alinan")
                        : satir.alan == KasaOdemeAlani::nakit ? QStringLiteral("kasa-parcali-nakit")
                                                              : QStringLiteral("kasa-parcali-kart"));
    // yaz() reaches e directly, but tus() sends Enter to the focused widget, so e needs the focus
    // too.
    e->setFocus();
    yaz(e, satir.girdi, satir.aralik);
    simdi_ += 5;
    tus(Qt::Key_Return); // the scanner's Enter
    // Three quick keys, for example, are not yet a scan: the text stays and Enter pays.
    if (!satir.okutma) {
        QCOMPARE(e->text(), satir.girdi);
        QCOMPARE(o_->verilen.size(), 1);
        QVERIFY(o_->sesler.isEmpty());
        return;
    }
    QCOMPARE(e->text(), QString());
    QVERIFY(o_->verilen.isEmpty());
    QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), KasaOdemeDenetleyici::kOkutmaUyarisi);
    QCOMPARE(o_->sesler, QList<KasaSes>{KasaSes::uyari});
    // Once the scan has passed, the cashier types and completes as usual.
    simdi_ += 400;
    yaz(e, QStringLiteral("100"));
    QVERIFY(!gorunur(QStringLiteral("kasa-odeme-hata")));
    tus(Qt::Key_Return);
    QCOMPARE(o_->verilen.size(), 1);
}

void TstKasaOdemePenceresi::posUyarisi_data() {
    satirlariEkle(posSatirlari(), {QStringLiteral("kart, toplam düştü"), QStringLiteral("yemek kartı"),
                                   QStringLiteral("nakitte POS yok")});
}

void TstKasaOdemePenceresi::posUyarisi() {
    QFETCH(PosSatiri, satir);
    const double yeniToplam = satir.yeniToplam;
    // The modes with a key take it; the meal card its chip.
    const int kipTusu = satir.kip == KasaOdemeKipi::nakit     ? int(Qt::Key_F1)
                        : satir.kip == KasaOdemeKipi::kart    ? int(Qt::Key_F2)
                        : satir.kip == KasaOdemeKipi::parcali ? int(Qt::Key_F3)
                                                              : 0;
    o_->sunucu.yanitla("POST", kOdemeSatisYolu,
                       QList<Yanit>{odemeTutarDegisti(yeniToplam), odemeSatisKaydi(yeniToplam, 0)});
    auto gorev = ac(100);
    QCOMPARE(metin(parca(QStringLiteral("kasa-odenecek-etiketi"))), QStringLiteral("ÖDENECEK (TAHMİNİ)"));
    if (kipTusu)
        tus(kipTusu);
    else
        tikla(QStringLiteral("kasa-kip-yemek"));
    if (!satir.nakit.isEmpty())
        yaz(alan(QStringLiteral("kasa-parcali-nakit")), satir.nakit);
    tus(Qt::Key_F10);
    // The error stage is awaited first, since the form is also the view the payment started from.
    QTRY_COMPARE(o_->akis.asama(), KsAkisAsamasi::hata);
    gorunumBekle(KasaOdemePenceresi::Gorunum::form);

    QCOMPARE(odeme()->tutar(), yeniToplam);
    QCOMPARE(metin(parca(QStringLiteral("kasa-odenecek-etiketi"))), QStringLiteral("ÖDENECEK"));
    QVERIFY(!gorunur(QStringLiteral("kasa-tahmin-notu")));
    QCOMPARE(metin(parca(QStringLiteral("kasa-odenecek"))), ksPara(yeniToplam));
    auto *tamamla = parca<QAbstractButton>(QStringLiteral("kasa-tamamla"));
    // Cash rows have no etiket: no terminal has to be corrected, so the button stays enabled and
    // the error line alone tells of the change.
    if (satir.etiket.isEmpty()) {
        QVERIFY(!o_->pos);
        QVERIFY(!gorunur(QStringLiteral("kasa-pos-uyari")));
        QVERIFY(tamamla->isEnabled());
        QCOMPARE(metin(parca(QStringLiteral("kasa-odeme-hata"))), QStringLiteral("Tutar değişti"));
        return;
    }
    QVERIFY(o_->pos);
    QCOMPARE(o_->pos->etiket, satir.etiket);
    QCOMPARE(o_->pos->parcali, kipTusu == Qt::Key_F3);
    QCOMPARE(o_->pos->cekilen, kipTusu == Qt::Key_F3 ? 70.0 : 100.0);
    QCOMPARE(o_->sesler, QList<KasaSes>{KasaSes::uyari});
    QVERIFY(gorunur(QStringLiteral("kasa-pos-uyari")));
    QVERIFY(metin(parca(QStringLiteral("kasa-pos-baslik")))
                .startsWith(QStringLiteral("Tutar değişti: ") + ksPara(o_->pos->cekilen) +
                            QStringLiteral(" → ") + ksPara(yeniToplam)));
    QVERIFY2(metin(parca(QStringLiteral("kasa-pos-metin"))).contains(satir.metinParcasi),
             qPrintable(metin(parca(QStringLiteral("kasa-pos-metin")))));
    QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-pos-vazgec")));

    // Neither the button, nor F10, nor Enter completes until the terminal is put right.
    QVERIFY(!tamamla->isEnabled());
    tus(Qt::Key_F10);
    // The focus moves to the window itself, so that Enter reaches the window's own handling and
    // not the focused "Vazgeç".
    odeme()->setFocus();
    tus(Qt::Key_Return);
    QCOMPARE(o_->satislar().size(), 1);
    // The warning sounded once and each blocked key once more, 1 + 2 = 3; the focus is led back to
    // "Vazgeç" as well.
    QCOMPARE(o_->sesler.size(), 3);
    QCOMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-pos-vazgec")));

    tikla(QStringLiteral("kasa-pos-tamamla"));
    QVERIFY(!o_->pos);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(o_->satislar().size(), 2);
    QCOMPARE(o_->satislar().at(1).json().value("expected_total", 0.0), yeniToplam);
    QCOMPARE(o_->beklenen.last(), yeniToplam);
}

void TstKasaOdemePenceresi::posNotuAcilista_data() {
    satirlariEkle(posAcilisSatirlari(),
                  {QStringLiteral("çekilenden farklı"), QStringLiteral("çekilenle aynı")});
}

// The note is the sale screen's: a window opened again still warns.
void TstKasaOdemePenceresi::posNotuAcilista() {
    QFETCH(PosAcilisSatiri, satir);
    const bool uyari = satir.uyari;
    o_->pos = KasaPosNotu{100, satir.parcali ? QStringLiteral("Kart kısmı") : QStringLiteral("Kart"),
                          satir.parcali};
    auto gorev = ac(satir.toplam);
    QCOMPARE(gorunur(QStringLiteral("kasa-pos-uyari")), uyari);
    QCOMPARE(parca<QAbstractButton>(QStringLiteral("kasa-tamamla"))->isEnabled(), !uyari);
    if (uyari) {
        QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-pos-vazgec")));
        // "Vazgeç" closes; the note stays with the screen.
        tikla(QStringLiteral("kasa-pos-vazgec"));
        QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
        QVERIFY(o_->pos);
    }
}

// A key with a visible character closes the result and hands the character to the next sale.
// Enter, Esc and space close it too, but their text is held back; F5 carries no text and does
// nothing.
void TstKasaOdemePenceresi::sonuc_data() {
    QTest::addColumn<int>("tusKodu");
    QTest::addColumn<QString>("tusMetni");
    QTest::addColumn<bool>("kapanir");
    QTest::addColumn<QString>("donen");
    QTest::newRow("rakam sonraki satışa") << int(Qt::Key_8) << "8" << true << "8";
    QTest::newRow("harf") << int(Qt::Key_A) << "a" << true << "a";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true << "";
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b" << true << "";
    QTest::newRow("boşluk") << int(Qt::Key_Space) << " " << true << "";
    QTest::newRow("F5 yok sayılır") << int(Qt::Key_F5) << "" << false << "";
}

void TstKasaOdemePenceresi::sonuc() {
    QFETCH(int, tusKodu);
    QFETCH(QString, tusMetni);
    QFETCH(bool, kapanir);
    QFETCH(QString, donen);
    o_->sunucu.yanitla("POST", kOdemeSatisYolu, odemeSatisKaydi(50, 50));
    auto gorev = ac(50);
    yaz(alan(QStringLiteral("kasa-alinan")), QStringLiteral("100"));
    tus(Qt::Key_Return);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(metin(parca(QStringLiteral("kasa-sonuc-baslik"))), QStringLiteral("Satış tamamlandı"));
    QCOMPARE(metin(parca(QStringLiteral("kasa-fis-no"))), QStringLiteral("Fiş No: F-000007"));
    QVERIFY(gorunur(QStringLiteral("kasa-para-ustu-bandi")));
    QCOMPARE(metin(parca(QStringLiteral("kasa-para-ustu-tutari"))), QStringLiteral("50,00 ₺"));
    // The result has to hold the focus before the key is sent, or tus() would send it elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-odeme-sonuc")));
    tus(tusKodu, tusMetni);
    if (!kapanir) {
        // A wrongly started close would need the event loop, so it gets 20 ms before the window is
        // looked for.
        QTest::qWait(20);
        QVERIFY(odeme());
        return;
    }
    const std::optional<QString> sonuc = bekle(std::move(gorev));
    // An empty donen stands for no value at all, not for an empty text.
    QCOMPARE(sonuc, donen.isEmpty() ? std::nullopt : std::optional<QString>(donen));
}

// A sale the server had already recorded has its own heading, and a sale without change shows no
// change band. The print state comes from the screen and stays hidden until it is set.
void TstKasaOdemePenceresi::baskiDurumu() {
    o_->sunucu.yanitla("POST", kOdemeSatisYolu, odemeSatisKaydi(50, 0, true));
    auto gorev = ac(50);
    tus(Qt::Key_F2);
    // The height is let settle on the form first, so that the later check sees the change to the
    // result.
    QTRY_COMPARE(odeme()->height(), odeme()->sizeHint().height());
    tus(Qt::Key_F10);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(metin(parca(QStringLiteral("kasa-sonuc-baslik"))), QStringLiteral("Satış zaten kaydedilmişti"));
    // The box takes the result's height: nothing of it is cut off below.
    QTRY_COMPARE(odeme()->height(), odeme()->sizeHint().height());
    QVERIFY(!gorunur(QStringLiteral("kasa-para-ustu-bandi")));
    QVERIFY(!gorunur(QStringLiteral("kasa-baski-durumu")));
    tikla(QStringLiteral("kasa-fisi-yazdir"));
    QCOMPARE(o_->yazdir, 1);
    o_->baskiAyarla(QStringLiteral("Fiş yazdırılıyor…"));
    QVERIFY(gorunur(QStringLiteral("kasa-baski-durumu")));
    QCOMPARE(metin(parca(QStringLiteral("kasa-baski-metni"))), QStringLiteral("Fiş yazdırılıyor…"));
    // The leading exclamation mark does not reach the label.
    o_->baskiAyarla(QStringLiteral("!Yazıcıda kağıt yok"));
    QCOMPARE(metin(parca(QStringLiteral("kasa-baski-metni"))), QStringLiteral("Yazıcıda kağıt yok"));
    tikla(QStringLiteral("kasa-yeni-satis"));
    QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
}

void TstKasaOdemePenceresi::gonderirkenKapanmaz() {
    o_->sunucu.yanitla("POST", kOdemeSatisYolu, odemeSatisKaydi(20, 0).gecikmeli(600));
    auto gorev = ac(20);
    tus(Qt::Key_F2);
    tus(Qt::Key_F10);
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::bekliyor);
    QVERIFY(!odeme()->kapatilabilir());
    // Esc is tried through the focused widget and on the dialog layer itself, so neither way can
    // close the window during the send.
    tus(Qt::Key_Escape);
    QTest::keyClick(DpxDiyalogKatmani::enUstteki(pencere_.get()), Qt::Key_Escape);
    // 50 ms give a close time to show and lie well inside the reply's 600 ms, so the window is
    // still waiting afterwards.
    QTest::qWait(50);
    QVERIFY(odeme());
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::bekliyor);
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QVERIFY(odeme()->kapatilabilir());
    tus(Qt::Key_Escape);
    QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
}

// Two unanswered sends, then the resend of the same id from the window succeeds.
void TstKasaOdemePenceresi::belirsiz() {
    o_->sunucu.yanitla("POST", kOdemeSatisYolu,
                       QList<Yanit>{Yanit::dusur(), Yanit::dusur(), odemeSatisKaydi(20, 0)});
    auto gorev = ac(20);
    tus(Qt::Key_F10);
    // The first lost reply leads to a pause that ends by ilerle(), not by time, so the unclear
    // view can be looked at before the second send.
    QTRY_COMPARE(o_->bekleme.istendi, 1);
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::belirsiz);
    o_->bekleme.ilerle();
    QTRY_COMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::bekliyor);
    QVERIFY(parca<KsBekliyor>(QStringLiteral("kasa-odeme-bekliyor"))->yenidenDeneniyor());
    gorunumBekle(KasaOdemePenceresi::Gorunum::belirsiz);
    QCOMPARE(o_->satislar().size(), 2);
    const QString id = *o_->akis.islemId();
    QCOMPARE(metin(parca(QStringLiteral("kasa-islem-no"))), QStringLiteral("İşlem no: ") + id.left(8));
    QCOMPARE(metin(parca(QStringLiteral("kasa-belirsiz-mesaj"))), o_->akis.hata()->mesaj());
    QTRY_COMPARE(QApplication::focusWidget(), parca(QStringLiteral("kasa-ayni-islemle")));
    tikla(QStringLiteral("kasa-ayni-islemle"));
    gorunumBekle(KasaOdemePenceresi::Gorunum::sonuc);
    QCOMPARE(o_->satislar().size(), 3);
    // A single id on all three requests lets the server tell a resend from a new sale; the payment
    // itself was handed on once.
    for (const AlinanIstek &istek : o_->satislar())
        QCOMPARE(QString::fromUtf8(istek.baslik("X-Istek-Kimligi")), id);
    QCOMPARE(o_->verilen.size(), 1);
}

// Opened on a sale left open by a restart: the unclear view at once; the history after closing.
void TstKasaOdemePenceresi::belirsizAcilis() {
    const QString id = ksIslemIdUret();
    // The flow is restored before the window opens, and no reply is queued: the unclear view comes
    // from the stage alone.
    o_->akis.geriYukle(id, odemeGonderilmez);
    auto gorev = ac(20);
    QCOMPARE(odeme()->gorunum(), KasaOdemePenceresi::Gorunum::belirsiz);
    QCOMPARE(metin(parca(QStringLiteral("kasa-islem-no"))), QStringLiteral("İşlem no: ") + id.left(8));
    tikla(QStringLiteral("kasa-gecmise-bak"));
    QCOMPARE(bekle(std::move(gorev)), std::optional<QString>());
    // Looking into the history is no answer to the unclear sale: the window closes without a text,
    // the screen is asked once, and the stage stays belirsiz.
    QCOMPARE(o_->gecmis, 1);
    QCOMPARE(o_->akis.asama(), KsAkisAsamasi::belirsiz);
}

} // namespace tst_kasa_odeme_penceresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_kasa_odeme_penceresi::TstKasaOdemePenceresi)
#include "tst_kasa_odeme_penceresi.moc"
