// The label template editor's screen offscreen on the stand-in: a slider dragged across its range
// draws the preview once, after the delay; typing leaves the form as it is (the field keeps its
// focus); a user without the template right sees no save strip and cannot type.
#include "app/core/tema.h"
#include "app/ekranlar/kargo/etiket/etiket_onizleme.h"
#include "app/ekranlar/kargo/etiket_sablon_ekrani.h"
#include "app/ekranlar/kargo/kargo_sablon_denetleyici.h"
#include "tests/destek/demo_oturumu.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

using namespace tarvix;
using namespace tarvix::test;

namespace tst_etiket_sablon_ekrani {

namespace {

// The screen is a child of the window and is built on the session, so the destructor deletes it by
// hand first; the members then go in reverse order, the window before the session.
struct Ortam {
    DemoOturumu o;
    QWidget pencere;
    EtiketSablonEkrani *ekran = nullptr;
    Ortam() { pencere.resize(1400, 860); }
    ~Ortam() {
        delete ekran;
        // A short turn of the event loop lets queued work finish while the session still exists.
        QTest::qWait(20);
    }
    // Call it once per fixture, since a second call would overwrite the screen pointer. False
    // means that the session could not be set up or that one of the two waits ran out after 8
    // seconds.
    bool ac(qint64 kullanici) {
        if (!o.kur(kullanici))
            return false;
        ekran = new EtiketSablonEkrani(*o.oturum, 1, &pencere);
        ekran->resize(pencere.size());
        pencere.show();
        ekran->show();
        EtiketSablonDenetleyici *d = ekran->denetleyici();
        // The preview is waited for only once the draft is there and the list has stopped loading.
        return QTest::qWaitFor([&] { return d->taslak() && !d->liste().yukleniyor; }, 8000) &&
               QTest::qWaitFor([&] { return !ekran->onizleme()->resim().isNull(); }, 8000);
    }
};

} // namespace

class TstEtiketSablonEkrani : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kaydiriciBirKezCizer() {
        Ortam t;
        QVERIFY(t.ac(45));
        // Draws still due from opening the screen must land before the count is taken, or they
        // would be counted as the slider's.
        QTest::qWait(200);
        const int once = t.ekran->onizleme()->cizimSayisi();
        QSlider *barkod = nullptr;
        // The slider is recognised by its range of 40 to 100 alone; if two had that range, the
        // last one found would be used.
        for (QSlider *s : t.ekran->findChildren<QSlider *>())
            if (s->minimum() == 40 && s->maximum() == 100)
                barkod = s;
        QVERIFY(barkod);
        // Thirteen values are set without returning to the event loop, so a delayed draw cannot
        // run between them.
        for (int v = 40; v <= 100; v += 5)
            barkod->setValue(v);
        QCOMPARE(t.ekran->onizleme()->cizimSayisi(), once);
        QVERIFY(QTest::qWaitFor([&] { return t.ekran->onizleme()->cizimSayisi() > once; }, 2000));
        // A second draw, if one were queued, would show up in this extra wait.
        QTest::qWait(300);
        QCOMPARE(t.ekran->onizleme()->cizimSayisi(), once + 1);
        QCOMPARE(t.ekran->denetleyici()->taslak()->barkodEn(), 100);
        // The slider was not built again under the pointer.
        QVERIFY(t.ekran->findChildren<QSlider *>().contains(barkod));
    }

    // Below 70 % the barcode hint turns amber and bold; at 70 it is grey again.
    void barkodIpucu_data() {
        QTest::addColumn<int>("deger");
        QTest::addColumn<bool>("uyari");
        QTest::newRow("69") << 69 << true;
        QTest::newRow("70") << 70 << false;
        QTest::newRow("100") << 100 << false;
    }

    void barkodIpucu() {
        QFETCH(int, deger);
        QFETCH(bool, uyari);
        Ortam t;
        QVERIFY(t.ac(45));
        QSlider *barkod = nullptr;
        for (QSlider *s : t.ekran->findChildren<QSlider *>())
            if (s->minimum() == 40 && s->maximum() == 100)
                barkod = s;
        QVERIFY(barkod);
        barkod->setValue(deger);
        // The label is looked up after the value is set, so a hint that was replaced on the change
        // is still found.
        QLabel *ipucu = nullptr;
        for (QLabel *l : t.ekran->findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("Termal yazıcıda güvenli aralık")))
                ipucu = l;
        QVERIFY(ipucu);
        QCOMPARE(ipucu->styleSheet().contains(QStringLiteral("font-weight: 700")), uyari);
        QCOMPARE(ipucu->styleSheet().contains(Tema::stilRengi(Tema::Palet::amber700)), uyari);
    }

    void yazmakFormuKurmaz() {
        Ortam t;
        QVERIFY(t.ac(45));
        auto *en = t.ekran->findChild<QLineEdit *>(QStringLiteral("enGirdisi"));
        QVERIFY(en);
        // The guarded pointer turns null if the field is deleted, which is how a rebuilt form
        // shows itself; it is checked before the raw pointer is used again.
        QPointer<QLineEdit> izle(en);
        en->setFocus();
        // The expected 105 needs a field that starts with 10 and one more digit: the last digit
        // goes, then 5 is typed.
        QTest::keyClick(en, Qt::Key_Backspace);
        QTest::keyClicks(en, QStringLiteral("5"));
        QTest::qWait(50);
        QVERIFY(izle);
        QCOMPARE(en->text(), QStringLiteral("105"));
        QCOMPARE(t.ekran->denetleyici()->taslak()->enMm(), 105);
        QVERIFY(t.ekran->denetleyici()->kirli());
    }

    void saltOkunur() {
        Ortam t;
        QVERIFY(t.ac(11));
        auto *serit = t.ekran->findChild<QWidget *>(QStringLiteral("kaydetSeridi"));
        // isHidden() asks about the strip itself, so it would stay false if merely a parent were
        // not visible.
        QVERIFY(serit && serit->isHidden());
        auto *ad = t.ekran->findChild<QLineEdit *>(QStringLiteral("sablonAdiGirdisi"));
        QVERIFY(ad && ad->isReadOnly());
        auto *yeni = t.ekran->findChild<QWidget *>(QStringLiteral("yeniSablon"));
        QVERIFY(yeni && yeni->isHidden());
    }
};

} // namespace tst_etiket_sablon_ekrani

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_etiket_sablon_ekrani::TstEtiketSablonEkrani)
#include "tst_etiket_sablon_ekrani.moc"
