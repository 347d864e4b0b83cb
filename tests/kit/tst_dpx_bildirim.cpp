#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/toast_katmani.h"
#include "app/kit/toast_yuvasi.h"
#include "motor/bildirim_kosesi.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_dpx_bildirim {

namespace {

// Short stand-ins for 3.2 s and 6 s, in the same ratio order: the logic, not the clock, is
// under test.
constexpr int kNormal = 160;
constexpr int kHata = 400;

QStringList mesajlar() {
    QStringList l;
    for (const ToastYuvasi::Toast &t : ToastYuvasi::ornek().liste())
        l << t.mesaj;
    return l;
}

ToastKatmani *katman() {
    return qobject_cast<ToastKatmani *>(ToastYuvasi::ornek().katman());
}

// A card itself (without its shadow's room) in its window.
QRect kartAlani(const ToastKarti *kart) {
    return QRect(kart->mapTo(kart->window(), QPoint(ToastKarti::kGolge, ToastKarti::kGolge)),
                 kart->kartBoyu());
}

// What lies under a toast and takes clicks without being a button (a list's row).
class BasilanAlan : public QWidget {
public:
    using QWidget::QWidget;
    int basildi = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++basildi; }
};

} // namespace

class TstDpxBildirim : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void suresiVarsayilanlar();
    void besinciEnEskiyiDusurur();
    void erkenDusenBirDahaSilinmez();
    void sureHerToastinKendiCagrisindan();
    void yerVeBoyut();
    void altSatirYoksaTekSatir();
    void baglamYoksaGosterilmez();
    void fareyiGecirir();
    void eylemCubugununUstunde_data();
    void eylemCubugununUstunde();
    void sonrakiDiyaloglarinUstunde();
    void diyaloguDugmeSatirlari_data();
    void diyaloguDugmeSatirlari();
    void dugmeleriOrtmez_data();
    void dugmeleriOrtmez();
    void sonradanGelenDugme();
    void imlecinAltinaGelmez();
    void imlecAltindakiKipirdamaz_data();
    void imlecAltindakiKipirdamaz();
    void bildirimKartlarininAltindaKalmaz_data();
    void bildirimKartlarininAltindaKalmaz();

private:
    std::unique_ptr<QWidget> pencere_;
};

void TstDpxBildirim::initTestCase() {
    ToastYuvasi::ornek().sureleriAyarla(kNormal, kHata);
}

void TstDpxBildirim::init() {
    pencere_ = std::make_unique<QWidget>();
    pencere_->resize(900, 600);
    pencere_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
}

void TstDpxBildirim::cleanup() {
    // Every toast runs out; the layer goes with the last one.
    QTRY_VERIFY_WITH_TIMEOUT(ToastYuvasi::ornek().liste().isEmpty(), 3000);
    QTRY_VERIFY(!ToastYuvasi::ornek().katman());
    QTest::qWait(kHata); // timers of toasts pushed out early
    pencere_.reset();
}

void TstDpxBildirim::suresiVarsayilanlar() {
    QCOMPARE(ToastYuvasi::kNormalSureMs, 3200);
    QCOMPARE(ToastYuvasi::kHataSureMs, 6000);
    QCOMPARE(ToastYuvasi::kEnFazla, 4);
}

void TstDpxBildirim::besinciEnEskiyiDusurur() {
    for (int i = 1; i <= 4; ++i)
        dpxBildirim(pencere_.get(), QStringLiteral("t%1").arg(i));
    QCOMPARE(mesajlar(), (QStringList{"t1", "t2", "t3", "t4"}));
    const ToastKarti *ikinciKart = katman()->kartlar().at(1);
    dpxBildirim(pencere_.get(), QStringLiteral("t5"));
    QCOMPARE(mesajlar(), (QStringList{"t2", "t3", "t4", "t5"}));

    // One card per toast, oldest at the top, newest at the bottom.
    ToastKatmani *k = katman();
    QVERIFY(k);
    const QList<ToastKarti *> kartlar = k->kartlar();
    QCOMPARE(kartlar.size(), 4);
    QCOMPARE(kartlar.first()->toast().mesaj, QStringLiteral("t2"));
    QCOMPARE(kartlar.last()->toast().mesaj, QStringLiteral("t5"));
    QVERIFY(kartlar[0]->y() < kartlar[1]->y());
    QCOMPARE(k->findChildren<ToastKarti *>().size(), 4);
    // A card that stays is the same card: it does not come in again.
    QCOMPARE(kartlar.first(), ikinciKart);
}

void TstDpxBildirim::erkenDusenBirDahaSilinmez() {
    QSignalSpy degisti(&ToastYuvasi::ornek(), &ToastYuvasi::degisti);
    dpxBildirim(pencere_.get(), QStringLiteral("hata"), {{}, true});
    for (int i = 1; i <= 4; ++i)
        dpxBildirim(pencere_.get(), QStringLiteral("n%1").arg(i));
    QVERIFY(!mesajlar().contains(QStringLiteral("hata")));
    QTRY_VERIFY_WITH_TIMEOUT(mesajlar().isEmpty(), 2000);
    QTRY_VERIFY(!katman());
    const qsizetype yayinlar = degisti.size();
    // The pushed-out error toast's own timer fires later and finds nothing to do.
    QTest::qWait(kHata + 50);
    QCOMPARE(degisti.size(), yayinlar);
    QVERIFY(!katman());

    // A toast after an empty spell brings a new layer.
    dpxBildirim(pencere_.get(), QStringLiteral("yeni"));
    QVERIFY(katman());
    QCOMPARE(katman()->parentWidget(), pencere_.get());
}

void TstDpxBildirim::sureHerToastinKendiCagrisindan() {
    QElapsedTimer saat;
    saat.start();
    dpxBildirim(pencere_.get(), QStringLiteral("hata"), {{}, true});
    dpxBildirim(pencere_.get(), QStringLiteral("a"));
    QTest::qWait(kNormal / 2);
    dpxBildirim(pencere_.get(), QStringLiteral("b"));

    QTRY_VERIFY_WITH_TIMEOUT(!mesajlar().contains(QStringLiteral("a")), 2000);
    QVERIFY(saat.elapsed() >= kNormal - 5);
    // b came later and stays its own full time; the error toast stays longer still.
    QCOMPARE(mesajlar(), (QStringList{"hata", "b"}));
    QTRY_VERIFY_WITH_TIMEOUT(!mesajlar().contains(QStringLiteral("b")), 2000);
    QVERIFY(saat.elapsed() >= kNormal / 2 + kNormal - 5);
    QCOMPARE(mesajlar(), QStringList{"hata"});
    QTRY_VERIFY_WITH_TIMEOUT(mesajlar().isEmpty(), 2000);
    QVERIFY(saat.elapsed() >= kHata - 5);
}

void TstDpxBildirim::yerVeBoyut() {
    dpxBildirim(pencere_.get(), QStringLiteral("Kaydedildi"));
    dpxBildirim(pencere_.get(),
                QStringLiteral("Stok hareketi kaydedilemedi çünkü seçilen depoda bu ürün için yeterli "
                               "miktar bulunmuyor; önce sayım yapın."),
                {QStringLiteral("Ayrıntı"), true});
    ToastKatmani *k = katman();
    QVERIFY(k);
    const QList<ToastKarti *> kartlar = k->kartlar();
    const ToastKarti *kisa = kartlar[0];
    const ToastKarti *uzun = kartlar[1];
    QCOMPARE(kisa->kartBoyu().width(), ToastKarti::kEnAzGenislik);
    QCOMPARE(uzun->kartBoyu().width(), ToastKarti::kEnFazlaGenislik);
    QCOMPARE(kisa->vurguRengi(), QColor(0xFF15803D));
    QCOMPARE(uzun->vurguRengi(), QColor(0xFFDC2626));

    // Card edges (not their shadows) 18 px in from the right and bottom, 8 px apart.
    auto kartAlani = [k](const ToastKarti *kart) {
        const QPoint sol = kart->mapTo(k->parentWidget(), QPoint(ToastKarti::kGolge, ToastKarti::kGolge));
        return QRect(sol, kart->kartBoyu());
    };
    const QRect a = kartAlani(kisa);
    const QRect b = kartAlani(uzun);
    QCOMPARE(b.right() + 1, pencere_->width() - 18);
    QCOMPARE(a.right() + 1, pencere_->width() - 18);
    QCOMPARE(b.bottom() + 1, pencere_->height() - 18);
    QCOMPARE(b.top() - (a.bottom() + 1), 8);

    // The window grows: the column follows its corner.
    pencere_->resize(1000, 700);
    QCOMPARE(kartAlani(uzun).bottom() + 1, 700 - 18);
    QCOMPARE(kartAlani(uzun).right() + 1, 1000 - 18);
}

void TstDpxBildirim::altSatirYoksaTekSatir() {
    dpxBildirim(pencere_.get(), QStringLiteral("Tamam"));
    dpxBildirim(pencere_.get(), QStringLiteral("Tamam"), {QString(), false});
    dpxBildirim(pencere_.get(), QStringLiteral("Tamam"), {QStringLiteral("ikinci satır"), false});
    const QList<ToastKarti *> kartlar = katman()->kartlar();
    QCOMPARE(kartlar[0]->kartBoyu().height(), kartlar[1]->kartBoyu().height());
    QVERIFY(kartlar[2]->kartBoyu().height() > kartlar[0]->kartBoyu().height());
}

void TstDpxBildirim::baglamYoksaGosterilmez() {
    dpxBildirim(nullptr, QStringLiteral("kimse görmez"));
    QVERIFY(mesajlar().isEmpty());
    QVERIFY(!katman());
}

void TstDpxBildirim::fareyiGecirir() {
    auto *altta = new BasilanAlan(pencere_.get());
    altta->setGeometry(pencere_->width() - 200, pencere_->height() - 60, 180, 40);
    altta->show();
    dpxBildirim(pencere_.get(), QStringLiteral("üstte"));
    const QPoint nokta = altta->geometry().center();
    QVERIFY(katman()->geometry().contains(nokta));
    QCOMPARE(pencere_->childAt(nokta), altta);
    QTest::mouseClick(altta, Qt::LeftButton);
    QCOMPARE(altta->basildi, 1);
}

// A window's action bar (a save row along the bottom, a pay button in the corner) stays clear:
// the column stands 18 px above it, and drops back when the bar hides. A bar beside the column
// moves nothing.
void TstDpxBildirim::eylemCubugununUstunde_data() {
    QTest::addColumn<QRect>("cubuk");
    QTest::addColumn<int>("alt");
    QTest::newRow("alttaki satır") << QRect(0, 600 - 56, 900, 56) << 600 - 56 - 18;
    QTest::newRow("köşedeki düğme") << QRect(900 - 340, 600 - 80, 320, 54) << 600 - 80 - 18;
    QTest::newRow("yanda") << QRect(0, 600 - 56, 300, 56) << 600 - 18;
}

void TstDpxBildirim::eylemCubugununUstunde() {
    QFETCH(QRect, cubuk);
    QFETCH(int, alt);
    auto *c = new QWidget(pencere_.get());
    dpxEylemCubuguIsaretle(c);
    c->setGeometry(cubuk);
    c->show();
    dpxBildirim(pencere_.get(), QStringLiteral("Kaydedildi"));
    const ToastKarti *kart = katman()->kartlar().constFirst();
    const auto kartAlani = [kart] {
        return QRect(kart->mapTo(kart->window(), QPoint(ToastKarti::kGolge, ToastKarti::kGolge)),
                     kart->kartBoyu());
    };
    QCOMPARE(kartAlani().bottom() + 1, alt);
    QCOMPARE(kartAlani().right() + 1, 900 - 18);
    QVERIFY(!kartAlani().intersects(cubuk));
    c->hide();
    QCOMPARE(kartAlani().bottom() + 1, 600 - 18);
}

void TstDpxBildirim::sonrakiDiyaloglarinUstunde() {
    dpxBildirim(pencere_.get(), QStringLiteral("önce"));
    auto *kutu = new QWidget;
    kutu->setFixedSize(200, 100);
    auto gorev = dpxDiyalogAc(pencere_.get(), kutu);
    QCoreApplication::processEvents();
    const QObjectList cocuklar = pencere_->children();
    const auto sira = [&cocuklar](QObject *o) {
        return cocuklar.indexOf(o);
    };
    QVERIFY(sira(DpxDiyalogKatmani::enUstteki(pencere_.get())) >= 0);
    QVERIFY(sira(katman()) > sira(DpxDiyalogKatmani::enUstteki(pencere_.get())));
    dpxDiyalogKapat(kutu);
}

// With a dialog open the column clears the rows of the box's buttons (a card's lower right, a
// form's "Kaydet"), in the lowest gap that holds it; a box that leaves the corner free moves
// nothing. A toast shown before the dialog opened moves when it opens and comes back after.
void TstDpxBildirim::diyaloguDugmeSatirlari_data() {
    QTest::addColumn<QSize>("kutuBoyu");
    QTest::addColumn<QList<QRect>>("dugmeler"); // in the box
    QTest::addColumn<int>("alt");
    QTest::newRow("küçük kutu") << QSize(300, 200) << QList<QRect>{QRect(180, 150, 100, 36)} << 600 - 18;
    // A 820 x 520 box stands at (40, 40).
    QTest::newRow("kartın sağ altı") << QSize(820, 520) << QList<QRect>{QRect(680, 470, 120, 36)}
                                     << 40 + 470 - 18;
    QTest::newRow("iki satır") << QSize(820, 520)
                               << QList<QRect>{QRect(680, 470, 120, 36), QRect(20, 420, 120, 36)}
                               << 40 + 420 - 18;
}

void TstDpxBildirim::diyaloguDugmeSatirlari() {
    QFETCH(QSize, kutuBoyu);
    QFETCH(QList<QRect>, dugmeler);
    QFETCH(int, alt);
    // Long enough to watch it move; the short times again for the next toasts.
    ToastYuvasi::ornek().sureleriAyarla(2000, 2000);
    dpxBildirim(pencere_.get(), QStringLiteral("önceden"));
    ToastYuvasi::ornek().sureleriAyarla(kNormal, kHata);
    const ToastKarti *kart = katman()->kartlar().constFirst();
    const auto kartAlani = [kart] {
        return QRect(kart->mapTo(kart->window(), QPoint(ToastKarti::kGolge, ToastKarti::kGolge)),
                     kart->kartBoyu());
    };
    auto *kutu = new QWidget;
    kutu->setFixedSize(kutuBoyu);
    QList<QPushButton *> dugmeListesi;
    for (const QRect &r : std::as_const(dugmeler)) {
        auto *d = new QPushButton(QStringLiteral("Kaydet"), kutu);
        d->setGeometry(r);
        dugmeListesi << d;
    }
    auto gorev = dpxDiyalogAc(pencere_.get(), kutu);
    QTRY_COMPARE(kartAlani().bottom() + 1, alt);
    QCOMPARE(kartAlani().right() + 1, 900 - 18);
    for (const QPushButton *d : std::as_const(dugmeListesi)) {
        const QRect r(d->mapTo(pencere_.get(), QPoint(0, 0)), d->size());
        QVERIFY(!kartAlani().intersects(QRect(0, r.top(), 900, r.height())));
    }
    dpxDiyalogKapat(kutu);
    QTRY_COMPARE(kartAlani().bottom() + 1, 600 - 18);
    // Seen back in place, it need not sit out the rest of its long time; its timer then finds
    // nothing to drop.
    ToastYuvasi::ornek().kaldir(kart->toast().anahtar);
}

// Whatever the window lets the user click stays free: a form's "İptal" and "Kaydet" in the
// corner, a pager's buttons, a table's row actions. The column stands right above a row of
// buttons when it fits there; with nothing to click in the corner (or only a disabled button),
// it stays in the corner.
void TstDpxBildirim::dugmeleriOrtmez_data() {
    QTest::addColumn<QList<QRect>>("dugmeler");
    QTest::addColumn<bool>("etkin");
    QTest::addColumn<int>("tabloAlti"); // a table from the top down to here; 0: none
    QTest::addColumn<int>("alt");       // the card's bottom edge; 0: anywhere clear
    QTest::addColumn<bool>("baslikli"); // the table's last column captioned "İşlem", buttons in it
    const QList<QRect> form{QRect(900 - 18 - 120, 600 - 18 - 36, 120, 36),
                            QRect(900 - 18 - 248, 600 - 18 - 36, 120, 36)};
    QList<QRect> sayfalayici;
    for (int i = 0; i < 6; ++i)
        sayfalayici << QRect(900 - 12 - 32 - i * 36, 600 - 14 - 32, 32, 32);
    QTest::newRow("düğme yok") << QList<QRect>{} << true << 0 << 600 - 18 << false;
    QTest::newRow("formun Kaydet'i") << form << true << 0 << 600 - 18 - 36 - 18 << false;
    QTest::newRow("sayfalayıcı") << sayfalayici << true << 0 << 600 - 14 - 32 - 18 << false;
    QTest::newRow("devre dışı düğme") << form << false << 0 << 600 - 18 << false;
    QTest::newRow("satır eylemleri") << QList<QRect>{} << true << 600 << 0 << false;
    QTest::newRow("başlıklı işlem sütunu") << QList<QRect>{} << true << 600 << 0 << true;
    QTest::newRow("tablo ve sayfalayıcı") << sayfalayici << true << 600 - 60 << 0 << false;
}

void TstDpxBildirim::dugmeleriOrtmez() {
    QFETCH(QList<QRect>, dugmeler);
    QFETCH(bool, etkin);
    QFETCH(int, tabloAlti);
    QFETCH(int, alt);
    QFETCH(bool, baslikli);
    QList<QRect> tiklanir;
    for (const QRect &r : std::as_const(dugmeler)) {
        auto *d = new QPushButton(QStringLiteral("Kaydet"), pencere_.get());
        d->setGeometry(r);
        d->setEnabled(etkin);
        d->show();
        if (etkin)
            tiklanir << r;
    }
    if (tabloAlti) {
        // Rows down to the window's bottom or to just above the pager, their actions' column at
        // the right.
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ad")),
                                DpxSutun::sabit(baslikli ? QStringLiteral("İşlem") : QString(), 40)},
                               0, pencere_.get());
        QList<DpxSatir> satirlar;
        for (int i = 0; i < 30; ++i)
            satirlar << DpxSatir{DpxHucre::metin(QStringLiteral("satır %1").arg(i)),
                                 baslikli ? DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf044},
                                                                             .eylem =
                                                                                 [] {
                                                                                 }}))
                                          : DpxHucre::metin(QStringLiteral("…"))};
        t->satirlariAyarla(satirlar);
        t->kendiKaydirirAyarla(true);
        t->setGeometry(0, 0, 900, tabloAlti);
        t->show();
        const QRectF s = t->sutunAlanlari().last();
        const QPoint sol = t->viewport()->mapTo(pencere_.get(), QPoint(0, 0));
        tiklanir << QRect(sol.x() + int(s.left()), sol.y() + t->baslikYuksekligi(), int(s.width()),
                          t->viewport()->height() - t->baslikYuksekligi());
    }
    dpxBildirim(pencere_.get(), QStringLiteral("Kaydedildi"));
    const QRect kart = kartAlani(katman()->kartlar().constFirst());
    for (const QRect &r : std::as_const(tiklanir))
        QVERIFY2(!kart.intersects(r), qPrintable(QStringLiteral("%1 covers %2,%3 %4x%5")
                                                     .arg(QStringLiteral("toast"))
                                                     .arg(r.x())
                                                     .arg(r.y())
                                                     .arg(r.width())
                                                     .arg(r.height())));
    QVERIFY(QRect(18, 18, 900 - 36, 600 - 36).contains(kart));
    if (alt) {
        QCOMPARE(kart.bottom() + 1, alt);
        QCOMPARE(kart.right() + 1, 900 - 18);
    }
}

// The screen changes under a shown toast without a word to the layer (a list reloaded after a
// save brings its pager): the toast moves off the new button.
void TstDpxBildirim::sonradanGelenDugme() {
    ToastYuvasi::ornek().sureleriAyarla(2000, 2000);
    dpxBildirim(pencere_.get(), QStringLiteral("Kaydedildi"));
    ToastYuvasi::ornek().sureleriAyarla(kNormal, kHata);
    const ToastKarti *kart = katman()->kartlar().constFirst();
    QCoreApplication::processEvents();
    QCOMPARE(kartAlani(kart).bottom() + 1, 600 - 18);
    auto *d = new QPushButton(QStringLiteral("Sonraki"), pencere_.get());
    d->setGeometry(900 - 18 - 100, 600 - 18 - 32, 100, 32);
    d->show();
    QTRY_VERIFY(!kartAlani(kart).intersects(d->geometry()));
    QCOMPARE(kartAlani(kart).right() + 1, 900 - 18);
    ToastYuvasi::ornek().kaldir(kart->toast().anahtar);
}

// The pointer resting in the corner (over a list's last row): the toast comes in beside it, not
// under it.
void TstDpxBildirim::imlecinAltinaGelmez() {
    const QPoint imlec(900 - 18 - 60, 600 - 18 - 12);
    QCursor::setPos(pencere_->mapToGlobal(imlec));
    QTRY_COMPARE(pencere_->mapFromGlobal(QCursor::pos()), imlec);
    dpxBildirim(pencere_.get(), QStringLiteral("Kaydedildi"));
    QVERIFY(!kartAlani(katman()->kartlar().constFirst()).contains(imlec));
    QCursor::setPos(QPoint(0, 0));
}

// A toast the pointer rests on keeps its place while a second comes (the second finds a place
// clear of it and of the pointer); with the pointer elsewhere the column grows as usual, the
// older card going up. A window that changes size lays the column out afresh either way.
void TstDpxBildirim::imlecAltindakiKipirdamaz_data() {
    QTest::addColumn<bool>("imlecUstunde");
    QTest::newRow("imleç toastın üstünde") << true;
    QTest::newRow("imleç başka yerde") << false;
}

void TstDpxBildirim::imlecAltindakiKipirdamaz() {
    QFETCH(bool, imlecUstunde);
    ToastYuvasi::ornek().sureleriAyarla(2000, 2000);
    dpxBildirim(pencere_.get(), QStringLiteral("birinci"));
    const ToastKarti *ilk = katman()->kartlar().constFirst();
    const QRect once = kartAlani(ilk);
    // Low on the card: a place right above the pointer would still overlap the card.
    const QPoint imlec = imlecUstunde ? QPoint(once.center().x(), once.top() + 22) : QPoint(40, 40);
    QCursor::setPos(pencere_->mapToGlobal(imlec));
    QTRY_COMPARE(pencere_->mapFromGlobal(QCursor::pos()), imlec);
    dpxBildirim(pencere_.get(), QStringLiteral("ikinci"));
    ToastYuvasi::ornek().sureleriAyarla(kNormal, kHata);
    QCoreApplication::processEvents(); // the second look once the turn is over
    const ToastKarti *ikinci = katman()->kartlar().constLast();
    QVERIFY(ikinci != ilk);
    if (imlecUstunde) {
        QCOMPARE(kartAlani(ilk), once);
        QVERIFY(!kartAlani(ikinci).intersects(once));
        QVERIFY(!kartAlani(ikinci).contains(imlec));
    } else {
        QCOMPARE(kartAlani(ilk).bottom() + 1 + ToastKatmani::kAra, kartAlani(ikinci).top());
        QCOMPARE(kartAlani(ikinci).bottom() + 1, 600 - 18);
    }
    pencere_->resize(1000, 700);
    QCOMPARE(kartAlani(ikinci).bottom() + 1, 700 - 18);
    QCOMPARE(kartAlani(ikinci).right() + 1, 1000 - 18);
    QVERIFY(kartAlani(ilk).bottom() < kartAlani(ikinci).top());
    QCursor::setPos(QPoint(0, 0));
    ToastYuvasi::ornek().kaldir(ilk->toast().anahtar);
    ToastYuvasi::ornek().kaldir(ikinci->toast().anahtar);
}

// The notification window floats over the window's lower right, where the toasts stand too: the
// toasts keep off the cards the host says are shown, whether the cards were there first or came
// while the toasts stood, and take the corner back once the cards go.
void TstDpxBildirim::bildirimKartlarininAltindaKalmaz_data() {
    QTest::addColumn<QSize>("pencere");
    QTest::addColumn<int>("kartYuksekligi"); // the popup's: one card, or three under the strip
    QTest::addColumn<bool>("kartlarOnce");
    for (const QSize boyut : {QSize(1100, 700), QSize(1400, 860)}) {
        const QByteArray ad = QByteArray::number(boyut.width()) + "x" + QByteArray::number(boyut.height());
        QTest::newRow(QByteArray(ad + ", bir kart, önce kart").constData()) << boyut << 153 << true;
        QTest::newRow(QByteArray(ad + ", bir kart, sonra kart").constData()) << boyut << 153 << false;
        QTest::newRow(QByteArray(ad + ", üç kart, önce kart").constData()) << boyut << 470 << true;
        QTest::newRow(QByteArray(ad + ", üç kart, sonra kart").constData()) << boyut << 470 << false;
    }
}

void TstDpxBildirim::bildirimKartlarininAltindaKalmaz() {
    QFETCH(QSize, pencere);
    QFETCH(int, kartYuksekligi);
    QFETCH(bool, kartlarOnce);
    pencere_->resize(pencere);
    QTRY_COMPARE(pencere_->size(), pencere);
    // The shell's bottom bar, as the popup's free corner stands above it.
    auto *alt = new QWidget(pencere_.get());
    dpxEylemCubuguIsaretle(alt);
    alt->setGeometry(0, pencere.height() - 36, pencere.width(), 36);
    alt->show();
    const QRect kartlar(pencere.width() - 12 - 372, pencere.height() - 36 - 12 - kartYuksekligi, 372,
                        kartYuksekligi);
    if (kartlarOnce)
        pencere_->setProperty(kBildirimPenceresiOzelligi, kartlar);
    ToastYuvasi::ornek().sureleriAyarla(3000, 3000);
    dpxBildirim(pencere_.get(), QStringLiteral("Güncel sürümü kullanıyorsunuz"));
    dpxBildirim(pencere_.get(), QStringLiteral("Güncelleme denetlenemedi"),
                {.alt = QStringLiteral("Sunucuya ulaşılamadı."), .hata = true});
    ToastYuvasi::ornek().sureleriAyarla(kNormal, kHata);
    QCoreApplication::processEvents();
    if (!kartlarOnce)
        pencere_->setProperty(kBildirimPenceresiOzelligi, kartlar);
    const QList<ToastKarti *> toastlar = katman()->kartlar();
    QCOMPARE(toastlar.size(), 2);
    for (const ToastKarti *t : toastlar) {
        const QRect yer = kartAlani(t);
        QVERIFY2(
            !yer.intersects(kartlar),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(yer.x()).arg(yer.y()).arg(yer.width()).arg(yer.height())));
        QVERIFY(pencere_->rect().contains(yer));
        QVERIFY(!yer.intersects(alt->geometry()));
    }
    // The cards gone: the toasts stand in the corner again.
    pencere_->setProperty(kBildirimPenceresiOzelligi, QRect());
    QCOMPARE(kartAlani(toastlar.constLast()).bottom() + 1, pencere.height() - 36 - 18);
    QCOMPARE(kartAlani(toastlar.constLast()).right() + 1, pencere.width() - 18);
    for (const ToastKarti *t : toastlar)
        ToastYuvasi::ornek().kaldir(t->toast().anahtar);
    pencere_->setProperty(kBildirimPenceresiOzelligi, QVariant());
}

} // namespace tst_dpx_bildirim

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_dpx_bildirim::TstDpxBildirim)
#include "tst_dpx_bildirim.moc"
