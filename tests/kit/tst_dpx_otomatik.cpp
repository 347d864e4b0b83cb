/*
 * Drives the autocomplete field through typed keys, clicks and focus changes, and answers its
 * searches by hand to check what is searched, shown, picked or dropped. Sahne builds a window
 * whose field searches through betikliCevap, which records a request in BetikliKaynak and suspends
 * until the test answers or fails it. The usual order is to type, wait for the request to appear,
 * then answer it by its index and look at the list. Since answers may come in any order, tests can
 * overlap searches at will. The last tests cover DpxOneriGirdisi, which draws on a fixed list of
 * suggestions.
 */
#include "app/kit/ac_liste.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_oneri_girdisi.h"
#include "app/kit/dpx_otomatik.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <stdexcept>

using namespace tarvix;

namespace tst_dpx_otomatik {

namespace {

// A search source whose answers the test gives by hand, in any order, late or never.
class BetikliKaynak : public QObject {
    Q_OBJECT
public:
    // One search, shared by the source and the coroutine waiting on it. The answer and the error
    // flag are read only once bitti is true, so they must be set first.
    struct Istek {
        QString sorgu;
        QStringList cevap;
        bool hata = false;
        bool bitti = false;
    };

    // Requests in the order the searches started. Nothing is removed, so an index stays valid for
    // the whole test: 0 is the first search, 1 the second, even after both are answered.
    QList<std::shared_ptr<Istek>> istekler;

    // A search never answered by the test fails when the source goes, so its coroutine ends
    // (from a later turn of the event loop) instead of waiting for ever.
    ~BetikliKaynak() override {
        bool bekleyenVar = false;
        for (const auto &istek : std::as_const(istekler))
            if (!istek->bitti) {
                istek->hata = true;
                istek->bitti = true;
                bekleyenVar = true;
            }
        if (bekleyenVar)
            Q_EMIT cevapVerildi();
    }

    // sira must be the index of a request already recorded, so wait with istekBekle first. The
    // signal goes out last, because a waiting coroutine checks bitti when it wakes.
    void cevapla(int sira, QStringList cevap) {
        istekler.at(sira)->cevap = std::move(cevap);
        istekler.at(sira)->bitti = true;
        Q_EMIT cevapVerildi();
    }
    void hataVer(int sira) {
        istekler.at(sira)->hata = true;
        istekler.at(sira)->bitti = true;
        Q_EMIT cevapVerildi();
    }

Q_SIGNALS:
    void cevapVerildi();
};

// The query is taken by value because the coroutine outlives the call. The request is recorded
// before the first suspension, so it shows up in istekler as soon as the search starts. The signal
// is common to all requests, hence the loop: with searches 0 and 1 waiting, answering 1 may wake
// both, and 0 finds its own bitti still false and waits again.
QCoro::Task<QList<QString>> betikliCevap(BetikliKaynak *kaynak, QString sorgu) {
    auto istek = std::make_shared<BetikliKaynak::Istek>();
    istek->sorgu = sorgu;
    kaynak->istekler.append(istek);
    // qCoro's wait would never end once the source is gone: what it queued goes with the source.
    while (!istek->bitti)
        co_await sinyalYaDaSon(kaynak, &BetikliKaynak::cevapVerildi);
    // From here on only istek is used, which the coroutine co-owns, so this also works when the
    // source is already gone and its destructor marked the request as failed.
    if (istek->hata)
        throw std::runtime_error("arama başarısız");
    co_return istek->cevap;
}

// Records the keys that reach the window. Qt passes a key press on to the parent when the focused
// widget ignores it, so a key listed here was used by neither the field nor its list.
class TusKaydedici : public QWidget {
public:
    QList<int> tuslar;

protected:
    void keyPressEvent(QKeyEvent *olay) override { tuslar.append(olay->key()); }
};

// A window with the autocomplete field on top and a second field to move the focus to.
struct Sahne {
    // Declared before the window so that it is destroyed after it: members go in reverse order, so
    // the widgets and the search callback that points at this source are gone before its
    // destructor wakes the remaining searches.
    BetikliKaynak kaynak;
    QStringList secilenler;
    int degisimler = 0;
    TusKaydedici pencere;
    DpxOtomatik<QString> *alan = nullptr;
    DpxGirdi *diger = nullptr;

    // The default pause of 40 ms keeps tests quick; those that must act inside a pause pass a
    // longer one. The layout hands both fields to the window, which deletes them.
    explicit Sahne(int beklemeMs = 40, bool saltOkunur = false) {
        auto *duzen = new QVBoxLayout(&pencere);
        alan = new DpxOtomatik<QString>(
            {.ipucu = QStringLiteral("Ürün ara"),
             .ara = [this](QString s) { return betikliCevap(&kaynak, std::move(s)); },
             .satir =
                 [](const QString &s) {
                     return DpxAcSatiri{s, s + QStringLiteral(" alt")};
                 },
             .secildi = [this](const QString &s) { secilenler.append(s); },
             .degisti = [this] { ++degisimler; },
             .bekleme = std::chrono::milliseconds(beklemeMs),
             .saltOkunur = saltOkunur});
        diger = new DpxGirdi();
        duzen->addWidget(alan);
        duzen->addWidget(diger);
        duzen->addStretch();
        pencere.resize(420, 420);
        pencere.show();
        pencere.activateWindow();
        // Focus can be given reliably only once the window is active, and the tests on focus loss
        // and shortcuts depend on it.
        if (QTest::qWaitForWindowActive(&pencere))
            alan->girdi()->alan()->setFocus();
    }

    QLineEdit *satir() const { return alan->girdi()->alan(); }
    void yaz(const QString &metin) { QTest::keyClicks(satir(), metin); }
    void tus(int tus, Qt::KeyboardModifiers d = Qt::NoModifier) { QTest::keyClick(satir(), Qt::Key(tus), d); }
    // Waits up to two seconds for at least sayi requests in total since the start, not for sayi
    // new ones. It returns at once if they are already there.
    bool istekBekle(int sayi) {
        return QTest::qWaitFor([&] { return kaynak.istekler.size() >= sayi; }, 2000);
    }
    // Answers a search; the waiting search resumes from the event loop, as a network reply would.
    void cevapla(int sira, const QStringList &cevap) {
        kaynak.cevapla(sira, cevap);
        QTest::qWait(5);
    }
    void hataVer(int sira) {
        kaynak.hataVer(sira);
        QTest::qWait(5);
    }
    // Types, waits for the search and answers it.
    bool listeyiAc(const QString &metin, const QStringList &cevap) {
        // The count before typing is also the index of the next request: with 1 recorded, it waits
        // for 2 and answers number 1.
        const int once = kaynak.istekler.size();
        yaz(metin);
        if (!istekBekle(once + 1))
            return false;
        cevapla(once, cevap);
        // An empty answer also counts as open, since the list then shows its "no results" label.
        return alan->listeAcik();
    }
};

} // namespace

// QtTest runs the private slots in the order declared, and pairs a slot with the one of the same
// name ending in _data, which supplies its rows.
class TstDpxOtomatik : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void duraklamadanSonraTekArama();
    void kisaMetinAramaz();
    void eskiCevapDusurulur();
    void duraklamadakiCevapGosterilir();
    void kisaMetinListeyiKapatirGecCevapDusurulur();
    void basarisizAramaKapatir();
    void oklarVeSecim_data();
    void oklarVeSecim();
    void bosCevap();
    void tiklamaSecer();
    void odakKaybiKapatir();
    void escapeBekleyenAramayiIptalEder();
    void escapePencereKisayolunaGitmez();
    void listeYerlesimi();
    void saltOkunurAramaz();
    void silinenAlanGecCevabiYokSayar();
    void oneriSuz_data();
    void oneriSuz();
    void oneriGirdisiSecimiYazar();
};

void TstDpxOtomatik::initTestCase() {
    QWidget deneme;
    deneme.show();
    deneme.activateWindow();
    // Everything here needs a window that can hold the keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(&deneme));
}

void TstDpxOtomatik::duraklamadanSonraTekArama() {
    Sahne s(300);
    int aramaAnindakiDegisim = -1;
    QElapsedTimer sure;
    s.yaz(QStringLiteral("a"));
    s.yaz(QStringLiteral("b"));
    // Started after the last key, because each key restarts the pause. At 200 ms of 300 nothing
    // may have been asked yet; the lower bound of 290 leaves the timer 10 ms of tolerance.
    sure.start();
    QTest::qWait(200);
    QVERIFY(s.kaynak.istekler.isEmpty());
    QVERIFY(s.istekBekle(1));
    aramaAnindakiDegisim = s.degisimler;
    QVERIFY2(sure.elapsed() >= 290, qPrintable(QString::number(sure.elapsed())));
    QCOMPARE(s.kaynak.istekler.at(0)->sorgu, QStringLiteral("ab"));
    // Both keys report a change, even though "a" alone is too short to search.
    QCOMPARE(aramaAnindakiDegisim, 2);
    QTest::qWait(400);
    QCOMPARE(s.kaynak.istekler.size(), 1);
}

void TstDpxOtomatik::kisaMetinAramaz() {
    Sahne s;
    // The minimum counts the trimmed text.
    s.yaz(QStringLiteral("  a "));
    QTest::qWait(150);
    QVERIFY(s.kaynak.istekler.isEmpty());
    QCOMPARE(s.degisimler, 4);
    s.yaz(QStringLiteral("b "));
    QVERIFY(s.istekBekle(1));
    QCOMPARE(s.kaynak.istekler.at(0)->sorgu, QStringLiteral("a b"));
}

void TstDpxOtomatik::eskiCevapDusurulur() {
    Sahne s;
    s.yaz(QStringLiteral("ab"));
    QVERIFY(s.istekBekle(1));
    s.yaz(QStringLiteral("c"));
    QVERIFY(s.istekBekle(2));
    // Search 1 has already started, so the answer to search 0 is out of date and must not even
    // open the list.
    s.cevapla(0, {QStringLiteral("eski")});
    QVERIFY(!s.alan->listeAcik());
    s.cevapla(1, {QStringLiteral("yeni1"), QStringLiteral("yeni2")});
    QVERIFY(s.alan->listeAcik());
    QCOMPARE(s.alan->sonuclar(), (QList<QString>{"yeni1", "yeni2"}));
}

void TstDpxOtomatik::duraklamadakiCevapGosterilir() {
    Sahne s(150);
    s.yaz(QStringLiteral("ab"));
    QVERIFY(s.istekBekle(1));
    s.yaz(QStringLiteral("c"));
    // The next search waits for its pause: the first answer is still the latest one.
    s.cevapla(0, {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")});
    QVERIFY(s.alan->listeAcik());
    s.tus(Qt::Key_Down);
    // A new answer highlights row 0, so one Down gives row 1. Answering the second search below
    // puts the highlight back to 0.
    QCOMPARE(s.alan->vurgulu(), 1);
    QVERIFY(s.istekBekle(2));
    QCOMPARE(s.kaynak.istekler.at(1)->sorgu, QStringLiteral("abc"));
    // Until the new answer comes, the old results stay and keep the highlight.
    QVERIFY(s.alan->listeAcik());
    QCOMPARE(s.alan->vurgulu(), 1);
    s.cevapla(1, {QStringLiteral("b1"), QStringLiteral("b2")});
    QCOMPARE(s.alan->sonuclar(), (QList<QString>{"b1", "b2"}));
    QCOMPARE(s.alan->vurgulu(), 0);

    // A pick during a pause takes the shown result, and the waiting search is dropped with the
    // list, which would otherwise come back by itself.
    s.yaz(QStringLiteral("d"));
    // Pressed within the 150 ms pause that "d" started, so the list still holds the results for
    // "abc" and its row 0, "b1", is picked. The 300 ms wait then outlasts the pause.
    s.tus(Qt::Key_Return);
    QCOMPARE(s.secilenler, QStringList{QStringLiteral("b1")});
    QTest::qWait(300);
    QCOMPARE(s.kaynak.istekler.size(), 2);
    QVERIFY(!s.alan->listeAcik());
}

void TstDpxOtomatik::kisaMetinListeyiKapatirGecCevapDusurulur() {
    Sahne s;
    QVERIFY(s.listeyiAc(QStringLiteral("ab"), {QStringLiteral("x")}));
    s.yaz(QStringLiteral("c"));
    QVERIFY(s.istekBekle(2));
    // The text goes from "abc" to "ab" and then "a". The first step keeps the old results, the
    // second falls below two characters and clears them, which also makes the pending search for
    // "abc" out of date.
    s.tus(Qt::Key_Backspace);
    QVERIFY(s.alan->listeAcik()); // "ab" is long enough: only a new pause
    s.tus(Qt::Key_Backspace);
    QVERIFY(!s.alan->listeAcik());
    QVERIFY(!s.alan->sonucVar());
    s.cevapla(1, {QStringLiteral("gec")});
    QVERIFY(!s.alan->listeAcik());
    // The first backspace started a pause for "ab"; the second one, below the minimum, ended it.
    QTest::qWait(120);
    QCOMPARE(s.kaynak.istekler.size(), 2);
}

void TstDpxOtomatik::basarisizAramaKapatir() {
    Sahne s;
    QVERIFY(s.listeyiAc(QStringLiteral("ab"), {QStringLiteral("x")}));
    s.yaz(QStringLiteral("c"));
    QVERIFY(s.istekBekle(2));
    s.yaz(QStringLiteral("d"));
    QVERIFY(s.istekBekle(3));
    s.hataVer(1); // stale: no effect
    QVERIFY(s.alan->listeAcik());
    // The latest search failing closes the list and drops the old rows for "ab", but leaves the
    // typed text alone.
    s.hataVer(2);
    QVERIFY(!s.alan->listeAcik());
    QCOMPARE(s.alan->satirSayisi(), 0);
    QCOMPARE(s.satir()->text(), QStringLiteral("abcd"));
}

void TstDpxOtomatik::oklarVeSecim_data() {
    QTest::addColumn<int>("enter");
    QTest::addColumn<Qt::KeyboardModifiers>("degistirici");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // A real keypad Enter arrives as Key_Enter with the keypad modifier, so a check for Key_Return
    // or for no modifiers would miss it.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TstDpxOtomatik::oklarVeSecim() {
    QFETCH(int, enter);
    QFETCH(Qt::KeyboardModifiers, degistirici);
    Sahne s;
    QVERIFY(s.listeyiAc(QStringLiteral("ab"),
                        {QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2")}));
    QCOMPARE(s.alan->vurgulu(), 0);
    // The arrows wrap around the three rows: Up from 0 gives 2, Down gives 0 again, and one more
    // Down gives 1, which Enter picks.
    s.tus(Qt::Key_Up);
    QCOMPARE(s.alan->vurgulu(), 2);
    s.tus(Qt::Key_Down);
    QCOMPARE(s.alan->vurgulu(), 0);
    s.tus(Qt::Key_Down);
    QCOMPARE(s.alan->vurgulu(), 1);
    s.tus(enter, degistirici);
    QCOMPARE(s.secilenler, QStringList{QStringLiteral("r1")});
    QVERIFY(!s.alan->listeAcik());
    // Writing the pick into the field is the caller's business.
    QCOMPARE(s.satir()->text(), QStringLiteral("ab"));
    QCOMPARE(s.satir()->cursorPosition(), 2);
    // While the list is open it uses up the arrows and Enter, so a default action of the window is
    // not triggered by a pick.
    QVERIFY(s.pencere.tuslar.isEmpty());
    // With the list closed, Enter goes on to the window.
    s.tus(enter, degistirici);
    QCOMPARE(s.pencere.tuslar, QList<int>{enter});
}

void TstDpxOtomatik::bosCevap() {
    Sahne s;
    QVERIFY(s.listeyiAc(QStringLiteral("ab"), {}));
    // An empty answer is still a result: the list opens with a label in place of the rows, unlike
    // after a failed search, where it closes.
    QVERIFY(s.alan->sonucVar());
    QVERIFY(s.alan->liste()->bosEtiketi()->isVisible());
    QCOMPARE(s.alan->liste()->bosEtiketi()->text(), QStringLiteral("Sonuç yok"));
    QVERIFY(!s.alan->liste()->gorunum()->isVisible());

    s.tus(Qt::Key_Left); // the caret moves: the key reached the field
    QCOMPARE(s.satir()->cursorPosition(), 1);
    s.tus(Qt::Key_Down);
    s.tus(Qt::Key_Up);
    s.tus(Qt::Key_Return);
    // The field has no use for them either, so they go on to the window.
    const QList<int> gecenler{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return};
    QVERIFY(s.alan->listeAcik());
    QCOMPARE(s.pencere.tuslar, gecenler);
    // Escape is the one key the empty list keeps for itself, so the window's record does not grow.
    s.tus(Qt::Key_Escape);
    QVERIFY(!s.alan->listeAcik());
    QCOMPARE(s.pencere.tuslar, gecenler);
    QVERIFY(s.secilenler.isEmpty());
}

void TstDpxOtomatik::tiklamaSecer() {
    Sahne s;
    QVERIFY(s.listeyiAc(QStringLiteral("ab"),
                        {QStringLiteral("r0"), QStringLiteral("r1"), QStringLiteral("r2")}));
    // Moves the highlight to row 1, so that clicking row 2 proves the pick follows the click and
    // not the highlight.
    s.tus(Qt::Key_Down);
    QListView *gorunum = s.alan->liste()->gorunum();
    const QRect satir2 = gorunum->visualRect(gorunum->model()->index(2, 0));
    QVERIFY(satir2.isValid());
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // view itself.
    QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, satir2.center());
    QCOMPARE(s.secilenler, QStringList{QStringLiteral("r2")});
    QVERIFY(!s.alan->listeAcik());
    // A click on the list must not take the focus, since losing it closes the list.
    QVERIFY(s.satir()->hasFocus());
}

void TstDpxOtomatik::odakKaybiKapatir() {
    Sahne s(120);
    QVERIFY(s.listeyiAc(QStringLiteral("ab"), {QStringLiteral("x")}));
    s.diger->alan()->setFocus();
    QTRY_VERIFY(!s.alan->listeAcik());

    // Leaving during a pause: the list does not open later under a field the user has left.
    s.satir()->setFocus();
    QTRY_VERIFY(s.satir()->hasFocus());
    s.yaz(QStringLiteral("c"));
    s.diger->alan()->setFocus();
    // Longer than the 120 ms pause, so a search that survived the focus change would have shown up
    // as a second request.
    QTest::qWait(250);
    QCOMPARE(s.kaynak.istekler.size(), 1);
    QVERIFY(!s.alan->listeAcik());
}

void TstDpxOtomatik::escapeBekleyenAramayiIptalEder() {
    Sahne s(120);
    QVERIFY(s.listeyiAc(QStringLiteral("ab"), {QStringLiteral("x")}));
    s.yaz(QStringLiteral("c"));
    // Has to close the open list and end the pause for "abc" together; otherwise that search would
    // reopen the list the user just dismissed.
    s.tus(Qt::Key_Escape);
    QVERIFY(!s.alan->listeAcik());
    QTest::qWait(250);
    QCOMPARE(s.kaynak.istekler.size(), 1);
    QVERIFY(!s.alan->listeAcik());
    QVERIFY(s.pencere.tuslar.isEmpty());
}

void TstDpxOtomatik::escapePencereKisayolunaGitmez() {
    Sahne s;
    int kisayol = 0;
    // Qt tries shortcuts before it delivers the key press, unless the focused widget claims the
    // key through a ShortcutOverride event. Handling the press alone would therefore let the
    // window's shortcut win.
    QShortcut kapat(QKeySequence(Qt::Key_Escape), &s.pencere);
    QObject::connect(&kapat, &QShortcut::activated, [&] { ++kisayol; });
    QVERIFY(s.listeyiAc(QStringLiteral("ab"), {QStringLiteral("x")}));
    s.tus(Qt::Key_Escape);
    QVERIFY(!s.alan->listeAcik());
    QCOMPARE(kisayol, 0);
    // With the list closed the window's shortcut works again.
    s.tus(Qt::Key_Escape);
    QCOMPARE(kisayol, 1);
}

void TstDpxOtomatik::listeYerlesimi() {
    Sahne s;
    QStringList cok;
    for (int i = 0; i < 50; ++i)
        cok.append(QStringLiteral("Ürün %1").arg(i));
    QVERIFY(s.listeyiAc(QStringLiteral("ab"), cok));
    AcListe *liste = s.alan->liste();
    // The list is a child of the window, laid over the other widgets 3 pixels below the field, so
    // its position is compared in window coordinates.
    QCOMPARE(liste->parentWidget(), &s.pencere);
    QCOMPARE(liste->geometry().topLeft(), s.alan->mapTo(&s.pencere, QPoint(0, s.alan->height() + 3)));
    QCOMPARE(liste->width(), s.alan->width());
    // Fifty rows need more room than the cap allows, so the height stops there and the rest is
    // reached by scrolling.
    QCOMPARE(liste->height(), AcListe::kEnFazlaYukseklik);
    QVERIFY(liste->gorunum()->verticalScrollBar()->maximum() > 0);

    // Walking past the visible rows scrolls the highlight into view.
    for (int i = 0; i < 20; ++i)
        s.tus(Qt::Key_Down);
    QListView *gorunum = liste->gorunum();
    QVERIFY(
        gorunum->viewport()->rect().contains(gorunum->visualRect(gorunum->model()->index(20, 0)).center()));

    // The list follows the field.
    s.pencere.resize(500, 420);
    // The layout resizes the field from the event loop, so the width is polled rather than
    // compared at once.
    QTRY_COMPARE(liste->width(), s.alan->width());
    QCOMPARE(s.alan->satirSayisi(), 50);
}

void TstDpxOtomatik::saltOkunurAramaz() {
    Sahne s(40, true);
    // Key events are sent straight to the line edit whatever its focus policy, so this does test
    // that a read-only field neither changes nor searches.
    s.yaz(QStringLiteral("abc"));
    QTest::qWait(120);
    QVERIFY(s.kaynak.istekler.isEmpty());
    QCOMPARE(s.degisimler, 0);
    QCOMPARE(s.satir()->focusPolicy(), Qt::NoFocus);
}

void TstDpxOtomatik::silinenAlanGecCevabiYokSayar() {
    auto s = std::make_unique<Sahne>();
    s->yaz(QStringLiteral("ab"));
    QVERIFY(s->istekBekle(1));
    // Deletes the field while its search is still suspended. The answer then resumes a search
    // whose field is gone, and it must neither call back nor leave a list under the window.
    delete s->alan;
    s->alan = nullptr;
    s->cevapla(0, {QStringLiteral("x")});
    QVERIFY(s->secilenler.isEmpty());
    QVERIFY(!s->pencere.findChild<AcListe *>());
}

void TstDpxOtomatik::oneriSuz_data() {
    QTest::addColumn<QStringList>("oneriler");
    QTest::addColumn<QString>("sorgu");
    QTest::addColumn<QStringList>("beklenen");
    // These two names tell Turkish case rules apart: i pairs with İ and ı with I. Plain case
    // folding would mix them up and offer Isparta for "is".
    const QStringList iller{QStringLiteral("İstanbul"), QStringLiteral("Isparta")};
    QTest::newRow("is: dotted i only") << iller << "is" << QStringList{QStringLiteral("İstanbul")};
    QTest::newRow("IS: dotless i only") << iller << "IS" << QStringList{QStringLiteral("Isparta")};
    QTest::newRow("ıs") << iller << QStringLiteral("ıs") << QStringList{QStringLiteral("Isparta")};
    // Once the text equals a suggestion there is nothing left to offer. Outer spaces are ignored
    // for this, but case is not: "istanbul" still offers "İstanbul".
    QTest::newRow("exact text leaves nothing") << iller << QStringLiteral("İstanbul") << QStringList{};
    QTest::newRow("exact text in spaces") << iller << QStringLiteral(" İstanbul ") << QStringList{};
    QTest::newRow("other case is not exact")
        << iller << QStringLiteral("istanbul") << QStringList{QStringLiteral("İstanbul")};
    QStringList cok;
    for (int i = 1; i <= 20; ++i)
        cok.append(QStringLiteral("Depo %1").arg(i));
    // All twenty names match "depo", and the result is cut to Depo 1 up to Depo 12, in the order
    // given.
    QStringList ilkOnIki = cok.mid(0, 12);
    QTest::newRow("first 12 in list order") << cok << "depo" << ilkOnIki;
}

void TstDpxOtomatik::oneriSuz() {
    QFETCH(QStringList, oneriler);
    QFETCH(QString, sorgu);
    QFETCH(QStringList, beklenen);
    QCOMPARE(DpxOneriGirdisi::suz(oneriler, sorgu), beklenen);
}

void TstDpxOtomatik::oneriGirdisiSecimiYazar() {
    QWidget pencere;
    auto *duzen = new QVBoxLayout(&pencere);
    auto *oneri =
        new DpxOneriGirdisi({QStringLiteral("Ankara"), QStringLiteral("Antalya"), QStringLiteral("İzmir")},
                            QStringLiteral("Seçin ya da yeni yazın"));
    duzen->addWidget(oneri);
    pencere.resize(300, 300);
    pencere.show();
    pencere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pencere));
    QLineEdit *satir = oneri->girdi()->alan();
    satir->setFocus();
    QCOMPARE(satir->placeholderText(), QStringLiteral("Seçin ya da yeni yazın"));

    // One letter is enough here, while the search field above needs two. Ankara and Antalya
    // contain an "a", İzmir does not.
    QTest::keyClicks(satir, QStringLiteral("a"));
    QTRY_VERIFY(oneri->listeAcik());
    QCOMPARE(oneri->sonuclar(), (QList<QString>{"Ankara", "Antalya"}));
    QTest::keyClick(satir, Qt::Key_Down);
    QTest::keyClick(satir, Qt::Key_Return);
    // Unlike the plain autocomplete field, this one writes the pick into the text itself and puts
    // the caret at its end, 7 for "Antalya". The wait below checks that this change of text does
    // not open the list again.
    QCOMPARE(satir->text(), QStringLiteral("Antalya"));
    QCOMPARE(satir->cursorPosition(), 7);
    QTest::qWait(200);
    QVERIFY(!oneri->listeAcik());

    // Free text stays as typed.
    satir->clear();
    QTest::keyClicks(satir, QStringLiteral("Bursa"));
    QTRY_VERIFY(oneri->listeAcik());
    // Nothing matches "Bursa", so the list is open without rows, and closing it must leave the new
    // name in the field.
    QCOMPARE(oneri->satirSayisi(), 0);
    QTest::keyClick(satir, Qt::Key_Escape);
    QCOMPARE(satir->text(), QStringLiteral("Bursa"));
}

} // namespace tst_dpx_otomatik

#include "tests/destek/test_kaydi.h"
// The classes with Q_OBJECT are defined in this .cpp, one of them in an unnamed namespace, so the
// moc output has to be included here, after their definitions.
QTEST_MAIN(tst_dpx_otomatik::TstDpxOtomatik)
#include "tst_dpx_otomatik.moc"
