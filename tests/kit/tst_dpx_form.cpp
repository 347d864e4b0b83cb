/*
 * Drives the form widgets with synthetic keys, clicks, hover and wheel events, then compares what
 * they show, what their callbacks report and, for captions, what they paint. Slots build their own
 * widgets and let the callbacks write to local counters or lists, so a missing report and a
 * surplus one both show up. What outlives a slot is process-wide: the temporary data folder and
 * icon fonts set up before the first test, the language setting and the clipboard. A slot that
 * changes the language therefore has to set it back.
 */
#include "app/core/yerel_ayar.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_uzerinde_gecisi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "tests/destek/bekle.h"
#include "tests/destek/gecici_veri_klasoru.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtTest>

#include <memory>

using namespace tarvix;

// QTest stores table cells by metatype, so the enum needs one to serve as a column. The macro must
// stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(tarvix::IkonStili)

namespace tst_dpx_form {

namespace {

// A window that notes which keys reach it, i.e. which ones the field let through.
class TusKaydedici : public QWidget {
public:
    QList<int> tuslar;

protected:
    // Qt offers a key to the parent only when the child ignored it, so an entry here means the
    // field let the key go. The base class is not called, so the key travels no further up.
    void keyPressEvent(QKeyEvent *olay) override { tuslar.append(olay->key()); }
};

// Delivers a press with no release, straight to the widget, so neither focus nor a visible window
// is needed. Its main use is the auto-repeat flag, which QTest::keyClick cannot set.
void tusGonder(QWidget *hedef, int tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier,
               bool tekrar = false) {
    QKeyEvent olay(QEvent::KeyPress, tus, degistirici, QString(), tekrar);
    // sendEvent returns only after delivery and does not take ownership, so the event may live on
    // the stack.
    QApplication::sendEvent(hedef, &olay);
}

// Hover without moving the real pointer. The window position is given as equal to the local one,
// which holds only for a widget that is its own window.
void fareGir(QWidget *hedef) {
    QEnterEvent olay(QPointF(2, 2), QPointF(2, 2), hedef->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(hedef, &olay);
}

} // namespace

// QTest runs the private slots in the order declared, with initTestCase first and cleanupTestCase
// last. A slot named X_data is not a test: it fills the table over which X then runs, once per
// row, so the two names must stay in step.
class TstDpxForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void ikonYaziTipleri_data();
    void ikonYaziTipleri();
    void sayisalGirdiSuzer_data();
    void sayisalGirdiSuzer();
    void sayisalGirdiSaklananDegeriKorur();
    void saltOkunurGirdi();
    void enterTusu_data();
    void enterTusu();
    void enterGeriCagrisizGecer();
    void seciciGosterilenDeger();
    void seciciSecimBildirir();
    void miniSecim();
    void onayKutusu_data();
    void onayKutusu();
    void dugmeEylemi();
    void dugmeEylemsiz();
    void dugmeYalnizIkon();
    void uzerindeGecisiGeriDoner();
    void etiketDili();
    void duzEtiketIsaretliGibiCizilir_data();
    void duzEtiketIsaretliGibiCizilir();
    void adEylemsizTiklamayiGecirir();

private:
    // Held by pointer so that the folder appears in initTestCase and goes in cleanupTestCase, not
    // with the test object itself.
    std::unique_ptr<test::GeciciVeriKlasoru> veri_;
};

void TstDpxForm::initTestCase() {
    // The captions read the language from the local settings: keep them off the user's own.
    veri_ = std::make_unique<test::GeciciVeriKlasoru>();
    // A failure in initTestCase stops the run, so no later slot works without the temporary
    // folder.
    QVERIFY(veri_->gecerli());
    // The icon fonts registered as start-up registers them, on a worker: the faces must be
    // there for this thread's text.
    ikonYaziTipleriniHazirla();
    ikonYaziTipleriniYukle();
}

void TstDpxForm::cleanupTestCase() {
    veri_.reset();
}

void TstDpxForm::ikonYaziTipleri_data() {
    QTest::addColumn<IkonStili>("stil");
    QTest::addColumn<uint>("kod");
    QTest::addColumn<QString>("aile");
    QTest::addColumn<QString>("bicem");
    QTest::newRow("solid chevron") << IkonStili::Dolu << 0xF078u << "Font Awesome 6 Free"
                                   << "Solid";
    QTest::newRow("regular circle") << IkonStili::Cizgi << 0xF111u << "Font Awesome 6 Free"
                                    << "Regular";
    // The brands face also calls its style "Regular"; only the family tells it from the outline
    // face above.
    QTest::newRow("brands github") << IkonStili::Marka << 0xF09Bu << "Font Awesome 6 Brands"
                                   << "Regular";
}

void TstDpxForm::ikonYaziTipleri() {
    QFETCH(IkonStili, stil);
    QFETCH(uint, kod);
    QFETCH(QString, aile);
    QFETCH(QString, bicem);
    const QFont yazi = ikonYaziTipi(stil, 12);
    // QFontInfo describes the font really resolved, while QFont only repeats the request. A face
    // that failed to register would be replaced by a fallback and be caught here.
    const QFontInfo bilgi(yazi);
    QCOMPARE(bilgi.family(), aile);
    QCOMPARE(bilgi.styleName(), bicem);
    QVERIFY(QFontMetrics(yazi).inFontUcs4(kod));
    // Compared as UCS-4, so the text must be exactly one code point with nothing added around it.
    QCOMPARE(ikon(kod).toUcs4(), QList<uint>{kod});
}

void TstDpxForm::sayisalGirdiSuzer_data() {
    QTest::addColumn<bool>("yapistir");
    QTest::addColumn<QString>("girilen");
    QTest::addColumn<QString>("kalan");
    // One entry per report, in order, each holding the whole text at that moment.
    QTest::addColumn<QStringList>("bildirilen");
    QTest::addColumn<bool>("eksiGecer");
    QTest::newRow("pasted -12,5") << true << "-12,5"
                                  << "12,5" << QStringList{"12,5"} << false;
    // Five keys give four reports: the minus is dropped silently, then "1", "12", "12," and "12,5"
    // follow. The pasted row above reports once, because the text arrives as a whole.
    QTest::newRow("typed -12,5") << false << "-12,5"
                                 << "12,5" << QStringList{"1", "12", "12,", "12,5"} << false;
    // Blanks and letters fall out and the rest closes up. The point is kept as typed, not turned
    // into a comma.
    QTest::newRow("pasted with letters and spaces") << true << "1 234.5 TL"
                                                    << "1234.5" << QStringList{"1234.5"} << false;
    QTest::newRow("a dropped key reports nothing") << false << "x"
                                                   << "" << QStringList{} << false;
    // A price field keeps the minus, so its reader refuses "-5" instead of taking 5.
    QTest::newRow("typed -5 in a price field") << false << "-5"
                                               << "-5" << QStringList{"-", "-5"} << true;
}

void TstDpxForm::sayisalGirdiSuzer() {
    QFETCH(bool, yapistir);
    QFETCH(QString, girilen);
    QFETCH(QString, kalan);
    QFETCH(QStringList, bildirilen);
    QFETCH(bool, eksiGecer);
    QStringList raporlar;
    DpxGirdi girdi(
        {.sayisal = true, .degisti = [&](const QString &m) { raporlar.append(m); }, .eksiGecer = eksiGecer});
    // Two ways in: a paste inserts the whole string at once, keyClicks sends one key per
    // character. The filter has to hold on both.
    if (yapistir) {
        QGuiApplication::clipboard()->setText(girilen);
        girdi.alan()->paste();
    } else {
        QTest::keyClicks(girdi.alan(), girilen);
    }
    QCOMPARE(girdi.metin(), kalan);
    QCOMPARE(raporlar, bildirilen);
}

// Neither the constructor nor setMetin may run the filter. If they did, a stored "-5" would show
// as "5", and saving the form would change the sign without the user touching the field.
void TstDpxForm::sayisalGirdiSaklananDegeriKorur() {
    // A stored value is shown as it is; only what the user types is filtered.
    DpxGirdi girdi({.metin = QStringLiteral("-5"), .sayisal = true});
    QCOMPARE(girdi.metin(), QStringLiteral("-5"));
    girdi.setMetin(QStringLiteral("-7,5"));
    QCOMPARE(girdi.metin(), QStringLiteral("-7,5"));
}

void TstDpxForm::saltOkunurGirdi() {
    // The fields are created without a parent; adding them to the layout hands them to this
    // window, which deletes them.
    QWidget pencere;
    auto *duzen = new QVBoxLayout(&pencere);
    auto *ilk = new DpxGirdi();
    auto *salt = new DpxGirdi({.metin = QStringLiteral("KOD-1"), .saltOkunur = true});
    auto *son = new DpxGirdi();
    for (QWidget *w : std::initializer_list<QWidget *>{ilk, salt, son})
        duzen->addWidget(w);
    pencere.show();
    pencere.activateWindow();
    // Focus moves only inside an active window, so the Tab check below has to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(&pencere));

    ilk->alan()->setFocus();
    QTest::keyClick(ilk->alan(), Qt::Key_Tab);
    // Tab from the first field must land on the third, skipping the read-only one between them.
    QTRY_VERIFY(son->alan()->hasFocus());

    // The click goes to the outer widget near its corner, not to the inner line edit, so the frame
    // must not pass focus on either.
    QTest::mouseClick(salt, Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(!salt->alan()->hasFocus());
    // Keys are sent straight to the line edit although it has no focus, which tests that it
    // refuses text by itself.
    QTest::keyClicks(salt->alan(), QStringLiteral("x"));
    QCOMPARE(salt->metin(), QStringLiteral("KOD-1"));
    // Read-only text has its own colour, distinct from the editable field's on the next line.
    QCOMPARE(salt->alan()->palette().color(QPalette::Text), QColor(0xFF475569));
    QCOMPARE(ilk->alan()->palette().color(QPalette::Text), QColor(0xFF0F172A));
}

void TstDpxForm::enterTusu_data() {
    QTest::addColumn<int>("tus");
    QTest::addColumn<Qt::KeyboardModifiers>("degistirici");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // The keypad key arrives with KeypadModifier set. A handler that accepts Enter only with no
    // modifiers would miss this row.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TstDpxForm::enterTusu() {
    QFETCH(int, tus);
    QFETCH(Qt::KeyboardModifiers, degistirici);
    // Parent of the field, so any key the field ignores ends up in its list.
    TusKaydedici pencere;
    int enterSayisi = 0;
    auto *girdi = new DpxGirdi({.enter =
                                    [&] {
                                        ++enterSayisi;
                                    }},
                               &pencere);

    tusGonder(girdi->alan(), tus, degistirici);
    QCOMPARE(enterSayisi, 1);
    // Holding the key: the repeats neither report nor reach the window behind the field.
    tusGonder(girdi->alan(), tus, degistirici, true);
    tusGonder(girdi->alan(), tus, degistirici, true);
    QCOMPARE(enterSayisi, 1);
    // A fresh press counts again although no release was sent in between: the repeat flag decides,
    // not a memory of the last press.
    tusGonder(girdi->alan(), tus, degistirici);
    QCOMPARE(enterSayisi, 2);
    // All four presses were consumed by the field, including the two repeats that reported
    // nothing.
    QVERIFY(pencere.tuslar.isEmpty());
}

// The counterpart of the test above: with no callback the field must leave Enter to its parent, so
// that a window behind it can still act on the key.
void TstDpxForm::enterGeriCagrisizGecer() {
    TusKaydedici pencere;
    auto *girdi = new DpxGirdi({}, &pencere);
    tusGonder(girdi->alan(), Qt::Key_Return);
    QCOMPARE(pencere.tuslar, QList<int>{Qt::Key_Return});
}

void TstDpxForm::seciciGosterilenDeger() {
    const QList<DpxSecenek<int>> ogeler{{1, QStringLiteral("Bir")}, {2, QStringLiteral("İki")}};
    int rapor = 0;
    // 5 is not among the items, so the first one is shown and gosterilen() returns 1, not 5. The
    // fallback is not reported, so a caller that needs the shown value has to ask for it.
    DpxSecici<int> eksik(5, ogeler, [&](const int &) { ++rapor; });
    QCOMPARE(eksik.currentText(), QStringLiteral("Bir"));
    QCOMPARE(eksik.gosterilen(), std::optional(1));

    // With no items there is nothing to fall back to: the index is -1 and gosterilen() is empty.
    DpxSecici<int> bos(std::nullopt, {}, [&](const int &) { ++rapor; });
    QCOMPARE(bos.currentIndex(), -1);
    QVERIFY(!bos.gosterilen());

    DpxSecici<int> var(2, ogeler, [&](const int &) { ++rapor; });
    QCOMPARE(var.currentText(), QStringLiteral("İki"));
    // An unknown value set later falls back to the first item as well, rather than keeping the old
    // choice.
    var.setDeger(7);
    QCOMPARE(var.currentText(), QStringLiteral("Bir"));
    // Construction and setDeger are the program's doing; only a choice by the user is reported.
    QCOMPARE(rapor, 0);
}

void TstDpxForm::seciciSecimBildirir() {
    QList<int> raporlar;
    // Starts at index 1, so Up has a neighbour to move to. The callback notes the first
    // character's code, which needs non-empty values.
    DpxSecici<QString> secici(QStringLiteral("b"),
                              {{QStringLiteral("a"), QStringLiteral("A")},
                               {QStringLiteral("b"), QStringLiteral("B")},
                               {QStringLiteral("c"), QStringLiteral("C")}},
                              [&](const QString &d) { raporlar.append(d.at(0).unicode()); });
    // Keys on the closed box move to the neighbour and report it.
    QTest::keyClick(&secici, Qt::Key_Up);
    QCOMPARE(raporlar, QList<int>{'a'});
    // Picking the shown item again from the opened list reports it again.
    secici.showPopup();
    // The following key goes to the list view, so the popup must be on screen first.
    QTRY_VERIFY(secici.view()->isVisible());
    QTest::keyClick(secici.view(), Qt::Key_Return);
    QCOMPARE(raporlar, (QList<int>{'a', 'a'}));
    secici.showPopup();
    QTRY_VERIFY(secici.view()->isVisible());
    // Down moves from "a" to "b" inside the list and Return confirms it, making the third report.
    QTest::keyClick(secici.view(), Qt::Key_Down);
    QTest::keyClick(secici.view(), Qt::Key_Return);
    QCOMPARE(raporlar.last(), int('b'));
    QCOMPARE(secici.currentIndex(), 1);

    // The wheel scrolls the page, never the choice.
    QWheelEvent teker(QPointF(5, 5), secici.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&secici, &teker);
    // One notch down could have moved the choice to index 2. The index stays at 1 and the report
    // count at 3.
    QCOMPARE(secici.currentIndex(), 1);
    QCOMPARE(raporlar.size(), 3);
}

void TstDpxForm::miniSecim() {
    QStringList raporlar;
    DpxMiniSecim<QString> secim(QStringLiteral("hafta"),
                                {{QStringLiteral("gun"), QStringLiteral("Gün")},
                                 {QStringLiteral("hafta"), QStringLiteral("Hafta")},
                                 {QStringLiteral("ay"), QStringLiteral("Ay")}},
                                [&](const QString &d) { raporlar.append(d); });
    // The widget is never laid out by a parent, so it gets its natural size here before the chip
    // areas are used as click targets.
    secim.resize(secim.sizeHint());
    QCOMPARE(secim.secili(), 1);

    // Chip 1 is already selected, yet the click must report it; hence "hafta" comes first in the
    // list below.
    QTest::mouseClick(&secim, Qt::LeftButton, {}, secim.cipAlani(1).center().toPoint());
    QTest::mouseClick(&secim, Qt::LeftButton, {}, secim.cipAlani(0).center().toPoint());
    QCOMPARE(raporlar, (QStringList{"hafta", "gun"}));
    QCOMPARE(secim.secili(), 0);
    // The 4 px gap between two chips belongs to neither.
    const QPointF bosluk((secim.cipAlani(0).right() + secim.cipAlani(1).left()) / 2,
                         secim.cipAlani(0).center().y());
    // The midpoint lies 2 px from either chip, so rounding to whole pixels cannot push the click
    // into one of them.
    QTest::mouseClick(&secim, Qt::LeftButton, {}, bosluk.toPoint());
    QCOMPARE(raporlar.size(), 2);
}

void TstDpxForm::onayKutusu_data() {
    QTest::addColumn<bool>("deger");
    QTest::addColumn<QString>("nasil");
    QTest::newRow("ticked, click on the label") << true << "etiket";
    QTest::newRow("ticked, click in the empty end of the row") << true << "bosluk";
    QTest::newRow("unticked, click on the box") << false << "kutu";
    QTest::newRow("ticked, Space") << true << "bosluk-tusu";
}

void TstDpxForm::onayKutusu() {
    QFETCH(bool, deger);
    QFETCH(QString, nasil);
    QList<bool> raporlar;
    DpxOnayKutusu kutu(deger, QStringLiteral("Aktif"), QStringLiteral("Satışta görünür"),
                       [&](bool d) { raporlar.append(d); });
    // Wider than the texts need, which leaves an empty end for the click at x = 290. The whole row
    // is meant to toggle, not just box and label.
    kutu.resize(300, kutu.sizeHint().height());
    if (nasil == u"etiket")
        QTest::mouseClick(&kutu, Qt::LeftButton, {}, QPoint(40, 5));
    else if (nasil == u"bosluk")
        QTest::mouseClick(&kutu, Qt::LeftButton, {}, QPoint(290, kutu.height() - 2));
    else if (nasil == u"kutu")
        QTest::mouseClick(&kutu, Qt::LeftButton, {}, QPoint(9, 9));
    else
        QTest::keyClick(&kutu, Qt::Key_Space);
    // Exactly one report, carrying the new value: a ticked box reports false.
    QCOMPARE(raporlar, QList<bool>{!deger});
    QCOMPARE(kutu.deger(), !deger);
}

void TstDpxForm::dugmeEylemi() {
    int sayac = 0;
    DpxDugme dugme({.etiket = QStringLiteral("Kaydet"), .birincil = true, .eylem = [&] {
                        ++sayac;
                    }});
    dugme.resize(dugme.sizeHint());
    QCOMPARE(dugme.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&dugme, Qt::LeftButton);
    QCOMPARE(sayac, 1);
    // Keyboard: Space and Enter as for any button, a held Enter only once.
    QTest::keyClick(&dugme, Qt::Key_Space);
    // These are presses without a release, so Enter must act on the press itself, while Space
    // above goes through a full press and release.
    tusGonder(&dugme, Qt::Key_Return);
    tusGonder(&dugme, Qt::Key_Return, Qt::NoModifier, true);
    tusGonder(&dugme, Qt::Key_Enter, Qt::KeypadModifier);
    // The mouse click, Space, Return and keypad Enter make four; the repeated Return adds nothing.
    QCOMPARE(sayac, 4);
    // A click does not pull the focus away from where the user types.
    QCOMPARE(dugme.focusPolicy(), Qt::TabFocus);
}

void TstDpxForm::dugmeEylemsiz() {
    // With no action the button keeps the plain arrow cursor and a click must pass without effect,
    // but hover is still tracked.
    DpxDugme dugme({.etiket = QStringLiteral("Gönder")});
    dugme.resize(dugme.sizeHint());
    QCOMPARE(dugme.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&dugme, Qt::LeftButton);
    fareGir(&dugme);
    QVERIFY(dugme.uzerinde());

    int sayac = 0;
    // An action given later must bring the button to life, cursor included, without building it
    // anew.
    dugme.setEylem([&] { ++sayac; });
    QCOMPARE(dugme.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&dugme, Qt::LeftButton);
    QCOMPARE(sayac, 1);

    // An "&" in a label is text, not a keyboard shortcut.
    DpxDugme ampersand({.etiket = QStringLiteral("Kâr & Zarar")});
    QVERIFY(ampersand.shortcut().isEmpty());
    QCOMPARE(ampersand.etiket(), QStringLiteral("Kâr & Zarar"));
}

void TstDpxForm::dugmeYalnizIkon() {
    const Ikon tik{0xF00C};
    const int ikonGenisligi =
        qCeil(QFontMetricsF(ikonYaziTipi(IkonStili::Dolu, 12)).horizontalAdvance(ikon(tik.kod)));
    DpxDugme yalniz({.simge = tik});
    // Without a label the button is the icon plus 28 px. The 6 px gap checked below belongs
    // between icon and label, so it must not be counted here: a 12 px icon gives 40, not 46.
    QCOMPARE(yalniz.sizeHint().width(), ikonGenisligi + 28);

    DpxDugme ikisi({.etiket = QStringLiteral("Tamam"), .simge = tik});
    DpxDugme yalnizEtiket({.etiket = QStringLiteral("Tamam")});
    // The 1 px tolerance covers rounding: widths of 40.3 and 10.4 rounded up separately give 52,
    // while their sum rounded up gives 51.
    QVERIFY(qAbs(ikisi.sizeHint().width() - (yalnizEtiket.sizeHint().width() + ikonGenisligi + 6)) <= 1);
}

// The hover change runs from where it stands: a pointer that leaves half way turns the colour back
// from the half, not from the end; the animation belongs to its widget.
void TstDpxForm::uzerindeGecisiGeriDoner() {
    QWidget sahip;
    qreal deger = 0;
    // The animation writes its progress into deger, so that variable must stay alive while the
    // animation runs.
    QVariantAnimation *gecis = dpxUzerindeGecisi(&sahip, 150, deger);
    QCOMPARE(gecis->parent(), &sahip);
    QCOMPARE(gecis->duration(), 150);

    dpxUzerindeGec(gecis, deger, true);
    // Setting the time by hand replaces waiting, which keeps the test quick and independent of
    // machine load.
    gecis->setCurrentTime(75);
    const qreal yari = deger;
    // A band rather than exactly 0.5 leaves room for an easing curve.
    QVERIFY(yari > 0.3 && yari < 0.7);

    dpxUzerindeGec(gecis, deger, false);
    gecis->setCurrentTime(0);
    // At time 0 of the way back the value is still the one reached, so the colour does not jump to
    // 1 first.
    QCOMPARE(deger, yari);
    gecis->setCurrentTime(150);
    QCOMPARE(deger, 0.0);

    dpxUzerindeGec(gecis, deger, true);
    gecis->setCurrentTime(150);
    QCOMPARE(deger, 1.0);
}

void TstDpxForm::etiketDili() {
    // The language decides the capitals: Turkish turns "i" into "İ", English into "I". The second
    // argument asks for the required mark, which is appended as a span and is not part of
    // gosterilen().
    DpxEtiket etiket(QStringLiteral("fiyat listesi"), true);
    QCOMPARE(etiket.gosterilen(), QStringLiteral("FİYAT LİSTESİ"));
    QVERIFY(etiket.text().startsWith(QStringLiteral("FİYAT LİSTESİ<span")));
    QVERIFY(etiket.text().contains(QStringLiteral("> *</span>")));

    // The language changes under a caption that already exists, which must rewrite its text by
    // itself. bekle holds the test until the change is done.
    QVERIFY(test::bekle(YerelAyar::instance().dilAyarla(QStringLiteral("en"))));
    QCOMPARE(etiket.gosterilen(), QStringLiteral("FIYAT LISTESI"));
    QVERIFY(etiket.text().startsWith(QStringLiteral("FIYAT LISTESI")));
    // The setting is shared by the process, and the Turkish capitals expected elsewhere depend on
    // it, so it goes back to "tr".
    QVERIFY(test::bekle(YerelAyar::instance().dilAyarla(QStringLiteral("tr"))));

    // Captions are text, not markup.
    DpxEtiket isaretli(QStringLiteral("a<b>"));
    QCOMPARE(isaretli.textFormat(), Qt::PlainText);
    QCOMPARE(isaretli.text(), QStringLiteral("A<B>"));
    isaretli.setZorunlu(true);
    // The mark needs markup, so the caption has to be escaped now, or "<B>" would be read as a tag
    // and vanish.
    QVERIFY(isaretli.text().startsWith(QStringLiteral("A&lt;B&gt;<span")));
    isaretli.setZorunlu(false);
    // Taking the mark away must return to the unescaped text; in plain text "&lt;" would be shown
    // literally.
    QCOMPARE(isaretli.text(), QStringLiteral("A<B>"));

    DpxAlan alan(QStringLiteral("ad"), false, new DpxGirdi());
    QCOMPARE(alan.etiket()->text(), QStringLiteral("AD"));
}

// A caption without the required mark is laid out as plain text: it must look and measure as the
// markup caption it was, blanks and all.
void TstDpxForm::duzEtiketIsaretliGibiCizilir_data() {
    QTest::addColumn<QString>("metin");
    QTest::newRow("words") << QStringLiteral("vergi dairesi");
    QTest::newRow("signs") << QStringLiteral("e-posta & web <ana>");
    // HTML collapses a run of blanks into one, and treats a line break as a blank. Plain text
    // keeps both, so these two rows are where the captions could drift apart.
    QTest::newRow("double blank") << QStringLiteral("ad  soyad");
    QTest::newRow("line break") << QStringLiteral("ilk\nikinci");
}

void TstDpxForm::duzEtiketIsaretliGibiCizilir() {
    QFETCH(QString, metin);
    DpxEtiket etiket(metin);
    // The reference label borrows font, palette and margins, so that any remaining difference
    // comes from the text layout alone.
    QLabel isaretli;
    isaretli.setFont(etiket.font());
    isaretli.setPalette(etiket.palette());
    isaretli.setContentsMargins(etiket.contentsMargins());
    isaretli.setTextFormat(Qt::RichText);
    isaretli.setText(etiket.gosterilen().toHtmlEscaped());
    QCOMPARE(etiket.sizeHint(), isaretli.sizeHint());
    // 30 px wider than needed, so a difference in alignment would show as well.
    const QSize boyut(etiket.sizeHint().width() + 30, etiket.sizeHint().height());
    const auto ciz = [&](QLabel &l) {
        l.resize(boyut);
        QImage resim(boyut, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels; without the fill the comparison could fail at
        // random.
        resim.fill(Qt::white);
        l.render(&resim);
        return resim;
    };
    QCOMPARE(ciz(etiket), ciz(isaretli));
}

void TstDpxForm::adEylemsizTiklamayiGecirir() {
    DpxAd duz(QStringLiteral("Ahmet Yılmaz"));
    // With no action the name lets the mouse through, so a click reaches whatever lies beneath,
    // such as a clickable row.
    QVERIFY(duz.testAttribute(Qt::WA_TransparentForMouseEvents));
    int sayac = 0;
    DpxAd tiklanir(
        QStringLiteral("Ahmet Yılmaz"), [&] { ++sayac; }, QFont::DemiBold);
    tiklanir.resize(tiklanir.sizeHint());
    // With an action the attribute must be off, or the click below would never arrive.
    QVERIFY(!tiklanir.testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(&tiklanir, Qt::LeftButton);
    QCOMPARE(sayac, 1);
}

} // namespace tst_dpx_form

#include "tests/destek/test_kaydi.h"
// The test class is declared in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(tst_dpx_form::TstDpxForm)
#include "tst_dpx_form.moc"
