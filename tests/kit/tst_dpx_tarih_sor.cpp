/*
 * Tests the date and time pickers, both as pure functions and as dialogs open over a real window.
 * The table-driven tests of the opening day, the minute list and the time parser call plain
 * functions and compare results. The dialog tests follow one path: start a picker and hold its
 * task, find its widgets by object name in the topmost dialog layer, change them, close the
 * picker, then wait on the task for a value or nullopt. A fresh window is made for each run, and
 * it must be active because several steps depend on keyboard focus.
 */
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_tarih_sor.h"
#include "tests/destek/bekle.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_dpx_tarih_sor {

// The ways a picker can end. The first two accept the current choice; the other three must yield
// nullopt.
enum class Kapanis { Sec, CiftTik, Vazgec, Escape, Disari };

// Null when no dialog layer is open over the window, so it also serves as a check that a picker is
// still up.
QWidget *kutu(QWidget *pencere) {
    DpxDiyalogKatmani *k = DpxDiyalogKatmani::enUstteki(pencere);
    return k ? k->kutu() : nullptr;
}

// Searches only inside the topmost dialog's box, so a same-named widget elsewhere in the window is
// not picked up. Null if no dialog is open, or if the name or the type T does not match.
template <class T> T *parca(QWidget *pencere, const QString &ad) {
    QWidget *k = kutu(pencere);
    return k ? k->findChild<T *>(ad) : nullptr;
}

// Ends the open picker in the given way but does not wait for its result; the caller does that
// through the task it holds.
void kapat(QWidget *pencere, Kapanis kapanis) {
    switch (kapanis) {
    case Kapanis::Sec:
        parca<QAbstractButton>(pencere, QStringLiteral("birincil"))->click();
        break;
    case Kapanis::CiftTik: {
        auto *t = parca<QCalendarWidget>(pencere, QStringLiteral("dpx-takvim"));
        QVERIFY(t);
        // Emits the calendar's own signal instead of simulating two clicks, which would need the
        // pixel position of a day cell. It carries the selected date, so the selection must be set
        // before this.
        Q_EMIT t->activated(t->selectedDate());
        break;
    }
    case Kapanis::Vazgec:
        parca<QAbstractButton>(pencere, QStringLiteral("vazgec"))->click();
        break;
    case Kapanis::Escape:
        // The key goes to whichever widget holds focus, as a real key press would, and to the
        // window itself when none does.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pencere, Qt::Key_Escape);
        break;
    case Kapanis::Disari:
        // The click lands on the layer near its top-left corner, away from the dialog's box.
        QTest::mouseClick(DpxDiyalogKatmani::enUstteki(pencere), Qt::LeftButton, {}, QPoint(5, 5));
        break;
    }
}

} // namespace tst_dpx_tarih_sor

// Lets QTest keep the enum in a data column. The macro has to stand at global scope and before the
// first addColumn of this type, which is why the namespace is closed and reopened around it.
Q_DECLARE_METATYPE(tst_dpx_tarih_sor::Kapanis)

namespace tst_dpx_tarih_sor {

// QTest finds the tests as private slots; a slot ending in _data fills the table for the one of
// the same name, which then runs once per row.
class TstDpxTarihSor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void acilisGunu_data();
    void acilisGunu();
    void takvimAraligi_data();
    void takvimAraligi();
    void kapanis_data();
    void kapanis();
    void metinler();

    void dakikalar_data();
    void dakikalar();
    void saatOkuma_data();
    void saatOkuma();
    void saatSecimi_data();
    void saatSecimi();
    void saatYazilir();

private:
    // Parent window for the pickers, owned here and replaced for every row; a task should be
    // awaited before it goes.
    std::unique_ptr<QWidget> pencere_;
};

// Runs before every test row. Waiting for activation matters because focus checks and key events
// need an active window.
void TstDpxTarihSor::init() {
    pencere_ = std::make_unique<QWidget>();
    pencere_->resize(1000, 700);
    pencere_->show();
    pencere_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pencere_.get()));
}

void TstDpxTarihSor::cleanup() {
    pencere_.reset();
    // Objects released with deleteLater are normally freed by the event loop; flushing them here
    // keeps them from living on into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstDpxTarihSor::acilisGunu_data() {
    QTest::addColumn<QDate>("baslangic");
    QTest::addColumn<QDate>("enAz");
    QTest::addColumn<QDate>("enFazla");
    QTest::addColumn<QDate>("beklenen");
    // The same "today" is passed in by the test body, so the results do not depend on the clock.
    // Change both together.
    const QDate bugun(2026, 6, 15), ilk(2021, 1, 1), son(2031, 1, 1);
    QTest::newRow("aralıkta") << QDate(2026, 2, 3) << ilk << son << QDate(2026, 2, 3);
    QTest::newRow("ilk gün") << ilk << ilk << son << ilk;
    QTest::newRow("son gün") << son << ilk << son << son;
    QTest::newRow("önce: ilk gün") << QDate(2015, 5, 5) << ilk << son << ilk;
    QTest::newRow("sonra: son gün") << QDate(2040, 5, 5) << ilk << son << son;
    QTest::newRow("yok: bugün") << QDate() << ilk << son << bugun;
    // With no start day, today is the candidate, and it is clamped like any other: 15 June 2026
    // lies past the end, so the last day is expected.
    QTest::newRow("yok, bugün aralık dışı") << QDate() << ilk << QDate(2025, 12, 31) << QDate(2025, 12, 31);
    // An invalid QDate as a bound means no limit on that side, so 1990 is kept as it is.
    QTest::newRow("alt sınır yok") << QDate(1990, 1, 1) << QDate() << son << QDate(1990, 1, 1);
}

void TstDpxTarihSor::acilisGunu() {
    QFETCH(QDate, baslangic);
    QFETCH(QDate, enAz);
    QFETCH(QDate, enFazla);
    QFETCH(QDate, beklenen);
    QCOMPARE(dpxTarihAcilisGunu(baslangic, enAz, enFazla, QDate(2026, 6, 15)), beklenen);
}

void TstDpxTarihSor::takvimAraligi_data() {
    QTest::addColumn<QDate>("baslangic");
    QTest::addColumn<QDate>("secili");
    const QDate ilk(2021, 1, 1);
    QTest::newRow("ilk yılın 1 Ocak'ı") << ilk << ilk;
    QTest::newRow("aralık öncesi") << QDate(2019, 7, 1) << ilk;
    QTest::newRow("aralık sonrası") << QDate(2035, 7, 1) << QDate(2031, 1, 1);
}

// The calendar offers exactly the range, in Turkish with Monday first, and opens on a day in it.
void TstDpxTarihSor::takvimAraligi() {
    QFETCH(QDate, baslangic);
    QFETCH(QDate, secili);
    // The widgets are looked up right after this call with no event loop in between, so the dialog
    // must already be built when the task is returned.
    auto gorev = dpxTarihSor(pencere_.get(), baslangic, QDate(2021, 1, 1), QDate(2031, 1, 1));
    auto *t = parca<QCalendarWidget>(pencere_.get(), QStringLiteral("dpx-takvim"));
    QVERIFY(t);
    QCOMPARE(t->minimumDate(), QDate(2021, 1, 1));
    QCOMPARE(t->maximumDate(), QDate(2031, 1, 1));
    QCOMPARE(t->selectedDate(), secili);
    QCOMPARE(t->locale().language(), QLocale::Turkish);
    QCOMPARE(t->firstDayOfWeek(), Qt::Monday);
    kapat(pencere_.get(), Kapanis::Sec);
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::optional<QDate>(secili));
}

void TstDpxTarihSor::kapanis_data() {
    QTest::addColumn<Kapanis>("kapanis");
    QTest::addColumn<bool>("tarihVar");
    QTest::newRow("Seç") << Kapanis::Sec << true;
    QTest::newRow("çift tık") << Kapanis::CiftTik << true;
    QTest::newRow("Vazgeç") << Kapanis::Vazgec << false;
    QTest::newRow("Esc") << Kapanis::Escape << false;
    QTest::newRow("dışarı tık") << Kapanis::Disari << false;
}

void TstDpxTarihSor::kapanis() {
    QFETCH(Kapanis, kapanis);
    QFETCH(bool, tarihVar);
    auto gorev = dpxTarihSor(pencere_.get(), QDate(2026, 3, 10), QDate(2020, 1, 1), QDate(2030, 12, 31));
    auto *t = parca<QCalendarWidget>(pencere_.get(), QStringLiteral("dpx-takvim"));
    QVERIFY(t);
    // Moves off the starting day, the 10th, so that an accepted result of the 12th can only have
    // come from the calendar.
    t->setSelectedDate(QDate(2026, 3, 12));
    kapat(pencere_.get(), kapanis);
    const std::optional<QDate> sonuc = test::bekle(std::move(gorev), 2000);
    QCOMPARE(sonuc, tarihVar ? std::optional<QDate>(QDate(2026, 3, 12)) : std::nullopt);
    // Retries, since the layer may go away only after the result has been delivered.
    QTRY_VERIFY(!DpxDiyalogKatmani::enUstteki(pencere_.get()));
}

void TstDpxTarihSor::metinler() {
    DpxTarihSorusu soru;
    soru.baslangic = QDate(2026, 3, 10);
    soru.yardim = QStringLiteral("Yeni bitiş tarihi");
    soru.vazgec = QStringLiteral("İptal");
    soru.sec = QStringLiteral("Tamam");
    soru.takvimAdi = QStringLiteral("ozel-takvim");
    soru.pencereAdi = QStringLiteral("ozel-pencere");
    auto gorev = dpxTarihSor(pencere_.get(), soru);
    // The box is itself the DpxPencere, so its object name, title and primary label can be read
    // directly.
    auto *p = qobject_cast<DpxPencere *>(kutu(pencere_.get()));
    QVERIFY(p);
    QCOMPARE(p->objectName(), QStringLiteral("ozel-pencere"));
    QCOMPARE(p->baslik(), QStringLiteral("Yeni bitiş tarihi"));
    QCOMPARE(p->birincilEtiket(), QStringLiteral("Tamam"));
    QCOMPARE(p->findChild<DpxDugme *>(QStringLiteral("vazgec"))->etiket(), QStringLiteral("İptal"));
    QVERIFY(p->findChild<QCalendarWidget *>(QStringLiteral("ozel-takvim")));
    kapat(pencere_.get(), Kapanis::Escape);
    QCOMPARE(test::bekle(std::move(gorev), 2000), std::nullopt);
}

// A dahil of -1 adds no extra minute. A step of 5 gives 12 entries, 0 to 55; including 12 makes
// 13, while including 10 stays at 12 because it is already a step. Steps outside 1 to 60 are
// clamped: 90 acts as 60, giving only 0, and the included 30 makes two.
void TstDpxTarihSor::dakikalar_data() {
    QTest::addColumn<int>("adim");
    QTest::addColumn<int>("dahil");
    QTest::addColumn<QList<int>>("bastan");
    QTest::addColumn<int>("adet");
    QTest::addColumn<int>("son");
    QTest::newRow("5 dk") << 5 << -1 << QList<int>{0, 5, 10} << 12 << 55;
    QTest::newRow("5 dk, 12 dahil") << 5 << 12 << QList<int>{0, 5, 10, 12, 15} << 13 << 55;
    QTest::newRow("5 dk, 59 dahil") << 5 << 59 << QList<int>{0, 5} << 13 << 59;
    QTest::newRow("5 dk, adımdaki 10") << 5 << 10 << QList<int>{0, 5, 10, 15} << 12 << 55;
    QTest::newRow("15 dk") << 15 << -1 << QList<int>{0, 15, 30, 45} << 4 << 45;
    QTest::newRow("1 dk") << 1 << 37 << QList<int>{0, 1, 2} << 60 << 59;
    // Counting restarts at each hour: 0, 7, up to 56 is nine entries, and the next hour begins at
    // 00 rather than 03.
    QTest::newRow("7 dk: saat başı 00") << 7 << -1 << QList<int>{0, 7, 14} << 9 << 56;
    QTest::newRow("60 dk") << 60 << -1 << QList<int>{0} << 1 << 0;
    QTest::newRow("0: 1 dk sayılır") << 0 << -1 << QList<int>{0, 1} << 60 << 59;
    QTest::newRow("90: 60 dk sayılır") << 90 << 30 << QList<int>{0, 30} << 2 << 30;
}

void TstDpxTarihSor::dakikalar() {
    QFETCH(int, adim);
    QFETCH(int, dahil);
    QFETCH(QList<int>, bastan);
    QFETCH(int, adet);
    QFETCH(int, son);
    const QList<int> d = dpxSaatDakikalari(adim, dahil);
    QCOMPARE(d.size(), adet);
    QCOMPARE(d.mid(0, bastan.size()), bastan);
    QCOMPARE(d.last(), son);
    // Sorting alone would let duplicates through; the size check above catches those.
    QVERIFY(std::is_sorted(d.cbegin(), d.cend()));
}

void TstDpxTarihSor::saatOkuma_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QTime>("saat");
    QTest::newRow("09:12") << QStringLiteral("09:12") << QTime(9, 12);
    QTest::newRow("23:19") << QStringLiteral("23:19") << QTime(23, 19);
    QTest::newRow("bitişik") << QStringLiteral("0912") << QTime(9, 12);
    // Without a colon the last two digits are the minutes, so 912 reads as 9 and 12, while a lone
    // 9 is a full hour.
    QTest::newRow("üç rakam") << QStringLiteral("912") << QTime(9, 12);
    QTest::newRow("yalnız saat") << QStringLiteral("9") << QTime(9, 0);
    QTest::newRow("tek rakamlı dakika") << QStringLiteral("7:5") << QTime(7, 5);
    QTest::newRow("boşluklu") << QStringLiteral(" 18:00 ") << QTime(18, 0);
    QTest::newRow("24") << QStringLiteral("24:00") << QTime();
    QTest::newRow("60 dk") << QStringLiteral("10:60") << QTime();
    QTest::newRow("boş") << QString() << QTime();
    QTest::newRow("harf") << QStringLiteral("9a") << QTime();
}

void TstDpxTarihSor::saatOkuma() {
    QFETCH(QString, metin);
    QFETCH(QTime, saat);
    // Rejected text gives no value, which becomes an invalid QTime here and matches the QTime() in
    // the table.
    QCOMPARE(dpxSaatOku(metin).value_or(QTime()), saat);
}

void TstDpxTarihSor::saatSecimi_data() {
    QTest::addColumn<Kapanis>("kapanis");
    QTest::addColumn<bool>("saatVar");
    QTest::newRow("Seç") << Kapanis::Sec << true;
    QTest::newRow("Vazgeç") << Kapanis::Vazgec << false;
    QTest::newRow("Esc") << Kapanis::Escape << false;
    QTest::newRow("dışarı tık") << Kapanis::Disari << false;
}

// The 24-hour picker opens at the time, off-step minute and all, and gives what is chosen in
// its columns.
void TstDpxTarihSor::saatSecimi() {
    QFETCH(Kapanis, kapanis);
    QFETCH(bool, saatVar);
    // 37 is not a multiple of 15, so the minute column must hold it as an extra row for it to be
    // the current one.
    auto gorev = dpxSaatSor(pencere_.get(), QTime(22, 37), 15);
    auto *saat = parca<QListWidget>(pencere_.get(), QStringLiteral("dpx-saat-saatler"));
    auto *dakika = parca<QListWidget>(pencere_.get(), QStringLiteral("dpx-saat-dakikalar"));
    QVERIFY(saat && dakika);
    QCOMPARE(saat->count(), 24);
    QCOMPARE(saat->item(23)->text(), QStringLiteral("23"));
    QCOMPARE(saat->currentItem()->text(), QStringLiteral("22"));
    QCOMPARE(dakika->currentItem()->text(), QStringLiteral("37"));
    // Hour rows run from 0 to 23, so row 14 is hour 14, and minute row 0 is 00. Both differ from
    // the opening 22:37, which makes the expected 14:00 proof that the columns were read.
    saat->setCurrentRow(14);
    dakika->setCurrentRow(0);
    kapat(pencere_.get(), kapanis);
    QCOMPARE(test::bekle(std::move(gorev), 2000),
             saatVar ? std::optional<QTime>(QTime(14, 0)) : std::nullopt);
}

// Any minute is typed in (the field has the focus at open) and kept: 09:12 picked comes back
// 09:12, and the picker opened again at it shows 09:12 again; Enter picks too. Text that is no
// time keeps the picker open.
void TstDpxTarihSor::saatYazilir() {
    auto gorev = dpxSaatSor(pencere_.get(), QTime(8, 0), 5);
    auto *girdi = parca<QLineEdit>(pencere_.get(), QStringLiteral("dpx-saat-girdisi"));
    QVERIFY(girdi);
    QCOMPARE(girdi->text(), QStringLiteral("08:00"));
    // Focus may arrive only once events are processed, hence the retry.
    QTRY_VERIFY(girdi->hasFocus());
    QTest::keyClicks(girdi, QStringLiteral("25:00"));
    parca<QAbstractButton>(pencere_.get(), QStringLiteral("birincil"))->click();
    // 25:00 is no time, so accepting it must leave the dialog open.
    QVERIFY(kutu(pencere_.get()));
    // Typing replaces a selection but otherwise inserts at the cursor, so the old text is selected
    // before each new entry.
    girdi->selectAll();
    QTest::keyClicks(girdi, QStringLiteral("09:12"));
    auto *dakika = parca<QListWidget>(pencere_.get(), QStringLiteral("dpx-saat-dakikalar"));
    QCOMPARE(dakika->currentItem()->text(), QStringLiteral("12"));
    // The minute typed on the way ("09:1") left no row behind: the steps and the 12.
    QCOMPARE(dakika->count(), 13);
    QVERIFY(dakika->findItems(QStringLiteral("01"), Qt::MatchExactly).isEmpty());
    girdi->selectAll();
    QTest::keyClicks(girdi, QStringLiteral("09:17"));
    // The extra row follows the typed minute: 17 takes the place of 12, and the count stays at the
    // 12 steps plus one.
    QCOMPARE(dakika->count(), 13);
    QCOMPARE(dakika->currentItem()->text(), QStringLiteral("17"));
    girdi->selectAll();
    QTest::keyClicks(girdi, QStringLiteral("09:12"));
    parca<QAbstractButton>(pencere_.get(), QStringLiteral("birincil"))->click();
    const std::optional<QTime> ilk = test::bekle(std::move(gorev), 2000);
    QCOMPARE(ilk, std::optional<QTime>(QTime(9, 12)));

    auto ikinci = dpxSaatSor(pencere_.get(), *ilk, 5);
    // The earlier pointer belonged to the first picker, so the field is looked up again in the new
    // one.
    girdi = parca<QLineEdit>(pencere_.get(), QStringLiteral("dpx-saat-girdisi"));
    QVERIFY(girdi);
    QCOMPARE(girdi->text(), QStringLiteral("09:12"));
    QCOMPARE(parca<QListWidget>(pencere_.get(), QStringLiteral("dpx-saat-dakikalar"))->currentItem()->text(),
             QStringLiteral("12"));
    QTest::keyClick(girdi, Qt::Key_Return);
    QCOMPARE(test::bekle(std::move(ikinci), 2000), std::optional<QTime>(QTime(9, 12)));
}

} // namespace tst_dpx_tarih_sor

#include "tests/destek/test_kaydi.h"
// Supplies main for the test class. The .moc include after it is needed because a Q_OBJECT class
// is defined in this source file rather than in a header.
QTEST_MAIN(tst_dpx_tarih_sor::TstDpxTarihSor)
#include "tst_dpx_tarih_sor.moc"
