/*
 * Drives the kit's modal boxes (confirm, ask, error and the framed dialog) with mouse and keys
 * over a fresh window, and checks how they look, where the focus is and which value each call ends
 * with. An opening call returns a task while its box is already on screen; the test then acts on
 * the topmost layer's box and moves the task into test::bekle to get the result. The helpers look
 * the topmost box up anew at each call, so with stacked boxes they reach just the upper one. The
 * tests share one window, built before and destroyed after each run, with a line edit beneath the
 * boxes that holds the focus at the start.
 */
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pencere_kilidi.h"
#include "app/kit/dpx_sor.h"
#include "app/kit/kutu_dugmesi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/tiklama.h"
#include "motor/modal_kutu.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_dpx_diyalog {

namespace {

// The ways a test can end a box. The _data functions put them in a column; each test turns the
// value into a click or a key, so Onay means the "onay" button in a confirmation and "tamam" in an
// error box.
enum class Kapanis { Onay, Vazgec, Escape, Disari, Enter };

// Null when no layer is open, so the tests also use it to ask whether a box is up at all.
QWidget *kutu(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu() : nullptr;
}

// Finds a part of the topmost box by object name. It gives null when no box is open, and also when
// the named child is not a T: labels and input fields need their type spelled out, while buttons
// come with the default.
template <class T = QAbstractButton> T *parca(QWidget *pencere, const char *ad) {
    QWidget *k = kutu(pencere);
    return k ? k->findChild<T *>(QString::fromLatin1(ad)) : nullptr;
}

// Sends the key to whatever holds the focus, as a real keyboard would, so a box that failed to
// take the focus fails the test. The helper has to return void because QVERIFY leaves it with a
// bare return.
void tus(int t, Qt::KeyboardModifiers d = Qt::NoModifier) {
    QWidget *odak = QApplication::focusWidget();
    QVERIFY(odak);
    QTest::keyClick(odak, Qt::Key(t), d);
}

// Clicks the layer itself near its top left corner. The boxes stand in the middle (a 420 px box in
// a 1000 px window starts at x = 290), so (5, 5) is outside them.
void disariTikla(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    QVERIFY(k);
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace

} // namespace tst_dpx_diyalog

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// closes before it and opens again after. It must also come before the first addColumn or QFETCH
// with Kapanis.
Q_DECLARE_METATYPE(tst_dpx_diyalog::Kapanis)

namespace tst_dpx_diyalog {

// QtTest calls init and cleanup around every row of a _data function, not just once per test, so
// no row sees a box left by the one before.
class TstDpxDiyalog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void onaySonucu_data();
    void onaySonucu();
    void onayGorunumu_data();
    void onayGorunumu();
    void sorBosuKabulEtmez_data();
    void sorBosuKabulEtmez();
    void sorKirpilmisDoner_data();
    void sorKirpilmisDoner();
    void sorDegerVermeden_data();
    void sorDegerVermeden();
    void sorIstegeBagli_data();
    void sorIstegeBagli();
    void hataKapanir_data();
    void hataKapanir();
    void hataDetayi();
    void tabKutudanCikmaz();
    void kendiOdaginiAlanAlan();
    void penceresiKapanincaBiter();
    void baglamYok();
    void kilitliPencere();
    void pencereMesgul();
    void pencereKapatVeBirincil();
    void pencereGenisligi_data();
    void pencereGenisligi();

private:
    // Owns the window, and through it the layers, which are its children. Resetting it also takes
    // down a box that is still open.
    std::unique_ptr<QWidget> pencere_;
};

// Builds the window and leaves the focus in the line edit, so a box has to take it from there and
// give it back.
void TstDpxDiyalog::init() {
    pencere_ = std::make_unique<QWidget>();
    pencere_->resize(1000, 700);
    auto *alt = new QLineEdit(pencere_.get()); // something beneath that could take the focus
    alt->setObjectName(QStringLiteral("alttaki"));
    alt->setGeometry(10, 10, 200, 30);
    pencere_->show();
    pencere_->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks and tus need this wait.
    QVERIFY(QTest::qWaitForWindowActive(pencere_.get()));
    alt->setFocus();
}

// The window goes first, then the deletions still queued with deleteLater are carried out, so they
// do not run in the middle of the next test.
void TstDpxDiyalog::cleanup() {
    pencere_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstDpxDiyalog::onaySonucu_data() {
    QTest::addColumn<Kapanis>("kapanis");
    QTest::addColumn<bool>("beklenen");
    QTest::newRow("onay düğmesi") << Kapanis::Onay << true;
    QTest::newRow("Enter (odak onayda)") << Kapanis::Enter << true;
    QTest::newRow("Vazgeç") << Kapanis::Vazgec << false;
    QTest::newRow("Escape") << Kapanis::Escape << false;
    QTest::newRow("dışarı tık") << Kapanis::Disari << false;
}

// Each way out must give its value and also put the window back as it was: no layer, the old
// focus, no box position in the property.
void TstDpxDiyalog::onaySonucu() {
    QFETCH(Kapanis, kapanis);
    QFETCH(bool, beklenen);
    // The box has to be up when the call returns: the next lines look for it and its focus without
    // running the event loop.
    auto gorev = dpxOnay(pencere_.get(), QStringLiteral("Silinsin mi?"), QStringLiteral("Sil"));
    QVERIFY(kutu(pencere_.get()));
    QCOMPARE(QApplication::focusWidget(), parca(pencere_.get(), "onay"));
    // While it is open the window tells where the box stands, for the windows floating over it.
    const QWidget *acik = DpxDiyalogKatmani::enUstteki(pencere_.get())->kutu();
    // The property holds the box in the window's coordinates, hence the mapping of its top left
    // corner up to the window.
    QCOMPARE(pencere_->property(kModalKutuOzelligi).toRect(),
             QRect(acik->mapTo(pencere_.get(), QPoint(0, 0)), acik->size()));
    switch (kapanis) {
    case Kapanis::Onay:
        QTest::mouseClick(parca(pencere_.get(), "onay"), Qt::LeftButton);
        break;
    case Kapanis::Vazgec:
        QTest::mouseClick(parca(pencere_.get(), "vazgec"), Qt::LeftButton);
        break;
    case Kapanis::Escape:
        tus(Qt::Key_Escape);
        break;
    case Kapanis::Disari:
        disariTikla(pencere_.get());
        break;
    case Kapanis::Enter:
        tus(Qt::Key_Return);
        break;
    }
    QCOMPARE(test::bekle(std::move(gorev), 2000), beklenen);
    // The result may be there before the layer is gone, so this is polled. The focus and the
    // property are looked at only after that.
    QTRY_VERIFY(!DpxDiyalogKatmani::enUstteki(pencere_.get()));
    // The focus goes back where it was.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("alttaki"));
    // The window no longer tells of an open box.
    QVERIFY(pencere_->property(kModalKutuOzelligi).toRect().isEmpty());
}

void TstDpxDiyalog::onayGorunumu_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("maddeler");
    QTest::addColumn<bool>("tehlike");
    QTest::newRow("yalın") << QString() << QStringList() << false;
    QTest::newRow("metinli") << QStringLiteral("Bu işlem geri alınamaz.") << QStringList() << false;
    QTest::newRow("maddeli tehlikeli") << QString() << QStringList{"Birinci", "İkinci", "Üçüncü"} << true;
    // A file name or an address longer than the box is one word: it breaks inside the box.
    QTest::newRow("uzun ad") << QStringLiteral("musteri_kampanya_gorseli_son_hali_onaylanmis_v12_"
                                               "instagram_gonderisi_kare_1080x1080_yuksek.png")
                             << QStringList{QStringLiteral(
                                    "https://www.figma.com/file/AbCdEfGhIjKlMnOpQrStUvWx/"
                                    "Kampanya?node-id=12-345&t=uzun")}
                             << true;
}

// Checks the box's width, its place, which parts exist for which input, and that long words wrap.
void TstDpxDiyalog::onayGorunumu() {
    QFETCH(QString, metin);
    QFETCH(QStringList, maddeler);
    QFETCH(bool, tehlike);
    auto gorev =
        dpxOnay(pencere_.get(), QStringLiteral("Onay"), QStringLiteral("Uygula"), {metin, maddeler, tehlike});
    QWidget *k = kutu(pencere_.get());
    QVERIFY(k);
    // The width is the same for every row; longer content may only make the box taller.
    QCOMPARE(k->width(), 420);
    // In the middle of the window.
    QCOMPARE(k->geometry().center().x(), pencere_->rect().center().x());
    // The height depends on the text, and halving it can round by a pixel; the width is fixed, so
    // x is compared exactly.
    QVERIFY(qAbs(k->geometry().center().y() - pencere_->rect().center().y()) <= 1);
    // Without a text the label must not exist at all; an empty or hidden one would fail here.
    QCOMPARE(k->findChild<QLabel *>(QStringLiteral("aciklama")) != nullptr, !metin.isEmpty());
    QWidget *panel = k->findChild<QWidget *>(QStringLiteral("maddeler"));
    QCOMPARE(panel != nullptr, !maddeler.isEmpty());
    if (panel) {
        QStringList gorunen;
        // Each label in the panel must carry one bare item, in the given order. A bullet drawn as
        // a label of its own, or put into the text, would break the comparison.
        for (QLabel *e : panel->findChildren<QLabel *>())
            gorunen << e->text();
        QCOMPARE(gorunen, maddeler);
    }
    // Every text inside the box and tall enough for all of it at the width it has: a word wider
    // than the box takes lines, not the middle of one.
    for (QLabel *e : k->findChildren<QLabel *>()) {
        // Hidden and empty labels take no part in the layout check.
        if (!e->isVisible() || e->text().isEmpty())
            continue;
        const int sag = e->mapTo(k, QPoint(e->width(), 0)).x();
        QVERIFY2(e->mapTo(k, QPoint(0, 0)).x() >= 0 && sag <= k->width(), qPrintable(e->text()));
        const QFontMetrics olcu(e->font());
        // The least number of lines the text can take, rounded up: 900 px of text in a 372 px
        // label gives (900 + 371) / 372 = 3. Wrapping may need more lines, so the height is only
        // checked from below.
        const int satirlar = (olcu.horizontalAdvance(e->text()) + e->width() - 1) / e->width();
        QVERIFY2(e->height() >= satirlar * olcu.height(), qPrintable(e->text()));
    }
    auto *onay = parca<KutuDugmesi>(pencere_.get(), "onay");
    QCOMPARE(onay->etiket(), QStringLiteral("Uygula"));
    // Danger changes the fill from blue to red; the two labels stay the same in every row.
    QCOMPARE(onay->dolgu(), QColor(tehlike ? 0xFFDC2626 : 0xFF2563EB));
    QCOMPARE(parca<DpxDugme>(pencere_.get(), "vazgec")->etiket(), QStringLiteral("Vazgeç"));
    tus(Qt::Key_Escape);
    QCOMPARE(test::bekle(std::move(gorev), 2000), false);
}

// In the bosHata column an empty cell leaves the setting at its default, while the marker "<boş>"
// makes the test clear it. That keeps "not set" and "set to empty" apart.
void TstDpxDiyalog::sorBosuKabulEtmez_data() {
    QTest::addColumn<QString>("cevap");
    QTest::addColumn<QString>("bosHata");
    QTest::addColumn<QString>("gorunenHata");
    QTest::newRow("boş, varsayılan metin")
        << QString() << QString() << QStringLiteral("Bu alan boş bırakılamaz.");
    QTest::newRow("yalnız boşluk") << QStringLiteral("   ") << QString()
                                   << QStringLiteral("Bu alan boş bırakılamaz.");
    QTest::newRow("kendi metni") << QString() << QStringLiteral("Ad gerekli.")
                                 << QStringLiteral("Ad gerekli.");
    QTest::newRow("boş verilen metin yerine varsayılan")
        << QString() << QStringLiteral("<boş>") << QStringLiteral("Bu alan boş bırakılamaz.");
}

// A blank answer is refused by click and by Enter alike: the error shows, the box stays and the
// task goes on waiting.
void TstDpxDiyalog::sorBosuKabulEtmez() {
    QFETCH(QString, cevap);
    QFETCH(QString, bosHata);
    QFETCH(QString, gorunenHata);
    DpxSorAyari ayar;
    // Three cases: "<boş>" clears the text and the default wording is still expected, "Ad
    // gerekli." replaces it, and an empty cell touches nothing.
    if (bosHata == QStringLiteral("<boş>"))
        ayar.bosHata.clear();
    else if (!bosHata.isEmpty())
        ayar.bosHata = bosHata;
    auto gorev = dpxSor(pencere_.get(), QStringLiteral("Yeni grup"), QStringLiteral("Grup adı"), ayar);
    auto *girdi = parca<DpxGirdi>(pencere_.get(), "cevap");
    QVERIFY(girdi);
    QCOMPARE(QApplication::focusWidget(), girdi->alan());
    QCOMPARE(girdi->alan()->placeholderText(), QStringLiteral("Grup adı"));
    auto *hata = parca<QLabel>(pencere_.get(), "hata");
    // isHidden tells whether the label itself was hidden, whatever the state of its parents.
    QVERIFY(hata->isHidden());
    QTest::keyClicks(girdi->alan(), cevap);
    QTest::mouseClick(parca(pencere_.get(), "kaydet"), Qt::LeftButton);
    QVERIFY(!hata->isHidden());
    QCOMPARE(hata->text(), gorunenHata);
    // A second try, now by key, with the error already showing: it must not get past the check
    // either.
    tus(Qt::Key_Return);
    QVERIFY(kutu(pencere_.get()));
    QVERIFY(!gorev.isReady());
    // One character typed clears the error.
    QTest::keyClick(girdi->alan(), Qt::Key_A);
    QVERIFY(hata->isHidden());
    tus(Qt::Key_Escape);
    // No value at all, which is how a cancelled question differs from an empty answer.
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<QString>());
}

// Both rows must end as "Raf A": the outer blanks go, the one inside stays.
void TstDpxDiyalog::sorKirpilmisDoner_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<bool>("enterIle");
    QTest::newRow("Kaydet") << QStringLiteral("  Raf A  ") << false;
    QTest::newRow("Enter") << QStringLiteral("Raf A ") << true;
}

// The trimmed text must come back whether the answer is given by the button or by Enter.
void TstDpxDiyalog::sorKirpilmisDoner() {
    QFETCH(QString, yazilan);
    QFETCH(bool, enterIle);
    auto gorev = dpxSor(pencere_.get(), QStringLiteral("Raf"), QStringLiteral("Raf adı"),
                        {QStringLiteral("Yeni rafın adı"), {}});
    auto *girdi = parca<DpxGirdi>(pencere_.get(), "cevap");
    QCOMPARE(parca<QLabel>(pencere_.get(), "aciklama")->text(), QStringLiteral("Yeni rafın adı"));
    QTest::keyClicks(girdi->alan(), yazilan);
    if (enterIle)
        tus(Qt::Key_Return);
    else
        QTest::mouseClick(parca(pencere_.get(), "kaydet"), Qt::LeftButton);
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<QString>(QStringLiteral("Raf A")));
}

void TstDpxDiyalog::sorDegerVermeden_data() {
    QTest::addColumn<Kapanis>("kapanis");
    QTest::newRow("Escape, yazı varken") << Kapanis::Escape;
    QTest::newRow("Vazgeç") << Kapanis::Vazgec;
    QTest::newRow("dışarı tık") << Kapanis::Disari;
}

// Text is typed before each way out, so the test shows that cancelling drops it instead of
// returning it.
void TstDpxDiyalog::sorDegerVermeden() {
    QFETCH(Kapanis, kapanis);
    auto gorev = dpxSor(pencere_.get(), QStringLiteral("Raf"), QStringLiteral("Raf adı"));
    // The text keeps to Latin-1 letters, since QTest::keyClicks converts each character to Latin-1
    // before making the key event.
    QTest::keyClicks(parca<DpxGirdi>(pencere_.get(), "cevap")->alan(), QStringLiteral("yazildi"));
    if (kapanis == Kapanis::Escape)
        tus(Qt::Key_Escape);
    else if (kapanis == Kapanis::Vazgec)
        QTest::mouseClick(parca(pencere_.get(), "vazgec"), Qt::LeftButton);
    else
        disariTikla(pencere_.get());
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<QString>());
}

// Blank input is expected as an empty text; the last row shows that trimming still applies when
// the answer is optional.
void TstDpxDiyalog::sorIstegeBagli_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("boş") << QString() << QString();
    QTest::newRow("yalnız boşluk") << QStringLiteral("   ") << QString();
    QTest::newRow("metin") << QStringLiteral(" Eksik belge ") << QStringLiteral("Eksik belge");
}

// An optional answer: a blank one is an answer (an empty text), no error shows, and the button
// carries the box's own word.
void TstDpxDiyalog::sorIstegeBagli() {
    QFETCH(QString, yazilan);
    QFETCH(QString, beklenen);
    // Members not named here keep their defaults. Designated initialisers have to follow the order
    // in which the struct declares its members.
    DpxSorAyari ayar{.bosGecer = true, .dugme = QStringLiteral("Reddet")};
    auto gorev =
        dpxSor(pencere_.get(), QStringLiteral("Talep reddedilsin mi?"), QStringLiteral("Neden"), ayar);
    auto *dugme = parca<QAbstractButton>(pencere_.get(), "kaydet");
    QVERIFY(dugme);
    // The button is fetched as a plain QAbstractButton, so its word is read through the accessible
    // name.
    QCOMPARE(dugme->accessibleName(), QStringLiteral("Reddet"));
    QTest::keyClicks(parca<DpxGirdi>(pencere_.get(), "cevap")->alan(), yazilan);
    QTest::mouseClick(dugme, Qt::LeftButton);
    const std::optional<QString> cevap = test::bekle(std::move(gorev), 2000);
    // This is the point of the optional case: an empty answer has a value, a cancelled one has
    // none. The comparison below does not tell a null QString from an empty one, as Qt holds them
    // equal.
    QVERIFY(cevap.has_value());
    QCOMPARE(*cevap, beklenen);
}

void TstDpxDiyalog::hataKapanir_data() {
    QTest::addColumn<Kapanis>("kapanis");
    QTest::newRow("Tamam") << Kapanis::Onay;
    QTest::newRow("Enter") << Kapanis::Enter;
    QTest::newRow("Escape") << Kapanis::Escape;
    QTest::newRow("dışarı tık") << Kapanis::Disari;
}

// An error box has nothing to choose, so every way of closing it must give the same true result.
void TstDpxDiyalog::hataKapanir() {
    QFETCH(Kapanis, kapanis);
    auto gorev = dpxHata(pencere_.get(), QStringLiteral("Kaydedilemedi"));
    QCOMPARE(QApplication::focusWidget(), parca(pencere_.get(), "tamam"));
    QCOMPARE(kutu(pencere_.get())->width(), 380);
    // The Enter branch sends the keypad's Key_Enter, while onaySonucu sends Key_Return; the two
    // are different keys in Qt, and between them the tests cover both.
    if (kapanis == Kapanis::Onay)
        QTest::mouseClick(parca(pencere_.get(), "tamam"), Qt::LeftButton);
    else if (kapanis == Kapanis::Enter)
        tus(Qt::Key_Enter, Qt::KeypadModifier);
    else if (kapanis == Kapanis::Escape)
        tus(Qt::Key_Escape);
    else
        disariTikla(pencere_.get());
    QVERIFY(test::bekle(std::move(gorev), 2000));
}

// An empty detail must make no description label; a given one must appear word for word.
void TstDpxDiyalog::hataDetayi() {
    auto gorev = dpxHata(pencere_.get(), QStringLiteral("Kaydedilemedi"), QString());
    QVERIFY(!kutu(pencere_.get())->findChild<QLabel *>(QStringLiteral("aciklama")));
    tus(Qt::Key_Escape);
    QVERIFY(test::bekle(std::move(gorev), 2000));

    // The first task was moved into bekle, so the second box gets a variable of its own.
    auto gorev2 =
        dpxHata(pencere_.get(), QStringLiteral("Kaydedilemedi"), QStringLiteral("Sunucuya ulaşılamadı."));
    QCOMPARE(kutu(pencere_.get())->findChild<QLabel *>(QStringLiteral("aciklama"))->text(),
             QStringLiteral("Sunucuya ulaşılamadı."));
    tus(Qt::Key_Escape);
    QVERIFY(test::bekle(std::move(gorev2), 2000));
}

// The focus must go round inside the box in both directions. With three stops, say the answer
// field and the two buttons, six presses pass the end twice.
void TstDpxDiyalog::tabKutudanCikmaz() {
    auto gorev = dpxSor(pencere_.get(), QStringLiteral("Raf"), QStringLiteral("Raf adı"));
    QWidget *k = kutu(pencere_.get());
    for (int i = 0; i < 6; ++i) {
        tus(Qt::Key_Tab);
        // isAncestorOf is false for the box itself and for null, so the focus has to be on a child
        // of the box; losing it altogether fails too.
        QVERIFY(k->isAncestorOf(QApplication::focusWidget()));
    }
    for (int i = 0; i < 6; ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
        tus(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(k->isAncestorOf(QApplication::focusWidget()));
    }
    // Keys that the box does not use do not reach the window beneath.
    auto *alttaki = pencere_->findChild<QLineEdit *>(QStringLiteral("alttaki"));
    QVERIFY(alttaki->text().isEmpty());
    tus(Qt::Key_Escape);
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<QString>());
}

// A field that takes the focus as it shows (the movement dialog's amount) keeps it when the box
// has no choice of its own: what is typed right away goes into it.
void TstDpxDiyalog::kendiOdaginiAlanAlan() {
    // Made without a parent: dpxDiyalogAc takes the widget into its layer.
    auto *k = new QWidget;
    k->setFixedSize(320, 160);
    auto *dizi = new QVBoxLayout(k);
    // The button stands before the field, so a box that simply focused its first child would land
    // here and fail the test.
    dizi->addWidget(new DpxDugme({.etiket = QStringLiteral("Önce")}));
    auto *tutar = new DpxGirdi({.sayisal = true, .otomatikOdak = true});
    dizi->addWidget(tutar);
    auto gorev = dpxDiyalogAc(pencere_.get(), k);
    QCOMPARE(QApplication::focusWidget(), tutar->alan());
    // The keys go to the focus widget, not straight to the field, so the text only arrives if the
    // focus really is there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("125"));
    QCOMPARE(tutar->metin(), QStringLiteral("125"));
    dpxDiyalogKapat(k);
}

// Two boxes are stacked when their window is destroyed. Both tasks must still end, with the values
// of a cancelled box; otherwise a caller waiting on one would never go on.
void TstDpxDiyalog::penceresiKapanincaBiter() {
    auto onay = dpxOnay(pencere_.get(), QStringLiteral("Emin misiniz?"), QStringLiteral("Evet"));
    auto soru = dpxSor(pencere_.get(), QStringLiteral("Ad"), QStringLiteral("Ad"));
    // The tasks outlive the window here, so they must not need it to deliver their result. cleanup
    // later resets an already empty pointer, which does nothing.
    pencere_.reset();
    QCOMPARE(test::bekle(std::move(onay), 2000), false);
    QCOMPARE(test::bekle(std::move(soru), 2000), std::optional<QString>());
}

// With no widget to open over, each call ends by itself: the confirmation and the question as if
// cancelled, the error box as if closed.
void TstDpxDiyalog::baglamYok() {
    QCOMPARE(test::bekle(dpxOnay(nullptr, QStringLiteral("?"), QStringLiteral("Evet")), 1000), false);
    QCOMPARE(test::bekle(dpxSor(nullptr, QStringLiteral("?"), QStringLiteral("?")), 1000),
             std::optional<QString>());
    QVERIFY(test::bekle(dpxHata(nullptr, QStringLiteral("?")), 1000));
}

// A window one widget holds locked: a box asked for from elsewhere does not open and its call
// ends at once with no value; the holder's own box opens, and a box it opens from there too.
// Once the holder lets go, or goes, the window opens boxes for everyone again.
void TstDpxDiyalog::kilitliPencere() {
    // The window is split between two siblings: sahip on the left will hold the lock, baska on the
    // right is outside it. sahibinici shows that the holder's children count as inside.
    auto *sahip = new QWidget(pencere_.get());
    sahip->setGeometry(0, 0, 500, 700);
    auto *sahibinici = new QLabel(sahip);
    auto *baska = new QWidget(pencere_.get());
    baska->setGeometry(500, 0, 500, 700);
    dpxPencereyiKilitle(sahip);
    QVERIFY(dpxKilidinDisinda(baska));
    QVERIFY(!dpxKilidinDisinda(sahibinici));

    auto *reddedilen = new QLabel(QStringLiteral("başka ekran"));
    // The refused widget has no parent and is never shown, so dpxDiyalogAc has to delete it. The
    // QPointer turns null when that happens.
    QPointer<QLabel> izle(reddedilen);
    QVERIFY(!test::bekle(dpxDiyalogAc(baska, reddedilen), 1000).isValid());
    QVERIFY(!izle);
    QVERIFY(!kutu(pencere_.get()));
    // The confirmation built on top of the refused call must report false, the same as a cancel.
    QCOMPARE(test::bekle(dpxOnay(baska, QStringLiteral("Silinsin mi?"), QStringLiteral("Sil")), 1000), false);

    auto soru = dpxOnay(sahibinici, QStringLiteral("Oturum kapatılsın mı?"), QStringLiteral("Oturumu kapat"));
    QVERIFY(kutu(pencere_.get()));
    // Opened from a button of the box already showing, not from sahip. The lock has to let through
    // what starts inside the holder's own box.
    auto ic = dpxHata(parca(pencere_.get(), "onay"), QStringLiteral("Çıkış yapılamadı"));
    QVERIFY(parca(pencere_.get(), "tamam"));
    QVERIFY(test::tiklandi(parca(pencere_.get(), "tamam")));
    // The error box has to be finished before the next line: parca searches the topmost box only,
    // and "onay" is in the one beneath.
    QVERIFY(test::bekle(std::move(ic), 1000));
    QVERIFY(test::tiklandi(parca(pencere_.get(), "onay")));
    QCOMPARE(test::bekle(std::move(soru), 1000), true);

    dpxPencereKilidiniBirak(sahip);
    QVERIFY(!dpxKilidinDisinda(baska));
    auto acik = dpxOnay(baska, QStringLiteral("Silinsin mi?"), QStringLiteral("Sil"));
    QVERIFY(kutu(pencere_.get()));
    // Closes the layer directly with an empty value, which the confirmation must read as false.
    DpxDiyalogKatmani::enUstteki(pencere_.get())->kapat({});
    QCOMPARE(test::bekle(std::move(acik), 1000), false);

    // Locked again, this time to end by the holder's destruction without a call to
    // dpxPencereKilidiniBirak.
    dpxPencereyiKilitle(sahip);
    QVERIFY(dpxKilidinDisinda(baska));
    // Deleting a child takes it out of its parent, so the window will not delete it a second time.
    delete sahip;
    QVERIFY(!dpxKilidinDisinda(baska));
}

// While the dialog is busy neither saving nor closing may work; once it is free again, the primary
// button runs its action but leaves the dialog open.
void TstDpxDiyalog::pencereMesgul() {
    int kayit = 0;
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Ürün düzenle");
    ayar.govde = new QLabel(QStringLiteral("form"));
    ayar.enFazlaGenislik = 560;
    ayar.birincilEtiket = QStringLiteral("Kaydet");
    // kayit is captured by reference, so it has to live as long as the button can be clicked.
    ayar.birincilEylem = [&kayit] {
        ++kayit;
    };
    auto *p = new DpxPencere(ayar);
    auto gorev = dpxDiyalogAc(pencere_.get(), p);
    auto *birincil = p->findChild<DpxDugme *>(QStringLiteral("birincil"));
    auto *vazgec = p->findChild<DpxDugme *>(QStringLiteral("vazgec"));
    auto *kapat = p->findChild<QAbstractButton *>(QStringLiteral("kapat"));
    QVERIFY(vazgec && kapat);
    QCOMPARE(birincil->etiket(), QStringLiteral("Kaydet"));
    QCOMPARE(birincil->toolTip(), QString());
    QCOMPARE(kapat->toolTip(), QStringLiteral("Kapat"));

    p->mesgulAyarla(true);
    QCOMPARE(birincil->etiket(), QStringLiteral("Kaydediliyor"));
    QVERIFY(!birincil->eylemVar());
    // All three buttons are clicked while busy; the counter and the task below show that none of
    // the clicks had an effect.
    QTest::mouseClick(birincil, Qt::LeftButton);
    QTest::mouseClick(vazgec, Qt::LeftButton);
    QTest::mouseClick(kapat, Qt::LeftButton);
    // Lets a close that was merely queued take place, so the checks after it would notice.
    QCoreApplication::processEvents();
    QCOMPARE(kayit, 0);
    QVERIFY(!gorev.isReady());
    QCOMPARE(DpxDiyalogKatmani::enUstteki(pencere_.get())->kutu(), p);

    p->mesgulAyarla(false);
    QCOMPARE(birincil->etiket(), QStringLiteral("Kaydet"));
    QTest::mouseClick(birincil, Qt::LeftButton);
    QCOMPARE(kayit, 1);
    // The screen ends the dialog with its own value once saved.
    dpxDiyalogKapat(p->govde(), 42);
    // The value passed to dpxDiyalogKapat comes out of the task unchanged. The call was given the
    // body, not the dialog, so a form can close the dialog it sits in.
    QCOMPARE(test::bekle(std::move(gorev), 2000), QVariant(42));
}

// Both ways out need a dialog of their own, since each one closes it. They give an invalid
// QVariant, unlike the 42 of a saved dialog. No primary action is set here.
void TstDpxDiyalog::pencereKapatVeBirincil() {
    for (const char *ad : {"vazgec", "kapat"}) {
        DpxPencere::Ayar ayar;
        ayar.baslik = QStringLiteral("Başlık");
        ayar.govde = new QLabel(QStringLiteral("form"));
        ayar.birincilEtiket = QStringLiteral("Kaydet");
        auto *p = new DpxPencere(ayar);
        auto gorev = dpxDiyalogAc(pencere_.get(), p);
        QVERIFY(
            tarvix::test::tiklandi(p->findChild<QAbstractButton *>(QString::fromLatin1(ad)), Qt::LeftButton));
        QCOMPARE(test::bekle(std::move(gorev), 2000), QVariant());
    }
}

void TstDpxDiyalog::pencereGenisligi_data() {
    QTest::addColumn<int>("pencereGenisligi");
    QTest::addColumn<int>("beklenen");
    QTest::newRow("geniş pencere: en fazla genişlik") << 1000 << 560;
    // 500 - 2 * 24 = 452, which is below the 560 limit. In the 1000 px window 952 px would be
    // free, so there the limit decides.
    QTest::newRow("dar pencere: 24 px içeride") << 500 << 452;
}

void TstDpxDiyalog::pencereGenisligi() {
    QFETCH(int, pencereGenisligi);
    QFETCH(int, beklenen);
    // The window is made low on purpose: forty lines of text cannot fit in 300 px, so the height
    // is held to 300 - 2 * 24 = 252.
    pencere_->resize(pencereGenisligi, 300);
    DpxPencere::Ayar ayar;
    ayar.baslik = QStringLiteral("Başlık");
    auto *uzun = new QLabel(QStringLiteral("satır\n").repeated(40));
    ayar.govde = uzun;
    ayar.enFazlaGenislik = 560;
    ayar.birincilEtiket = QStringLiteral("Kaydet");
    auto *p = new DpxPencere(ayar);
    auto gorev = dpxDiyalogAc(pencere_.get(), p);
    QCOMPARE(p->width(), beklenen);
    // A tall form fits in the window and its body scrolls.
    QCOMPARE(p->height(), 300 - 48);
    QCOMPARE(p->geometry().center().x(), pencere_->rect().center().x());
    tus(Qt::Key_Escape);
    QCOMPARE(test::bekle(std::move(gorev), 2000), QVariant());
}

} // namespace tst_dpx_diyalog

#include "tests/destek/test_kaydi.h"
// The .moc include has to follow because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(tst_dpx_diyalog::TstDpxDiyalog)
#include "tst_dpx_diyalog.moc"
