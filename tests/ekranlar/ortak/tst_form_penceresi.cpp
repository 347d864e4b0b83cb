// The editor in a window (DpxFormPenceresi opened by formPenceresiAc): a refused save's field
// errors under their fields; each way out (Esc, ×, "Vazgeç") closing a clean form at once, asking
// for a dirty one and keeping the input on "Vazgeç", and doing nothing while a save runs; Ctrl+S
// asking for the save unless one runs; the result reaching the caller once.
#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/modul_hatasi.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_form_cercevesi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace tarvix;

namespace tst_form_penceresi {

namespace {

struct Sonuc {
    bool bitti = false;
    int donus = 0; // how often the caller's coroutine went on
    QVariant deger;
};

QCoro::Task<> ac(QWidget *baglam, DpxFormPenceresi *p, std::shared_ptr<Sonuc> s) {
    const QVariant v = co_await formPenceresiAc(baglam, p);
    s->deger = v;
    s->bitti = true;
    ++s->donus;
}

// A window of two fields (amount, note) over a shown screen; dirty once the amount is typed.
struct Ortam {
    QWidget ekran;
    QPointer<DpxFormPenceresi> pencere;
    DpxAlan *tutar;
    DpxAlan *not_;
    QLineEdit *tutarGirdisi;
    QPushButton *dugmeAlani; // a control the body draws again (hides or replaces)
    std::shared_ptr<Sonuc> sonuc = std::make_shared<Sonuc>();

    explicit Ortam(bool ctrlEnter = false) {
        ekran.resize(900, 600);
        ekran.show();
        auto *govde = new QWidget;
        auto *d = new QVBoxLayout(govde);
        auto *girdi = new DpxGirdi();
        tutarGirdisi = girdi->alan();
        tutar = new DpxAlan(QStringLiteral("Tutar"), true, girdi);
        not_ = new DpxAlan(QStringLiteral("Not"), false, new DpxGirdi());
        d->addWidget(tutar);
        d->addWidget(not_);
        dugmeAlani = new QPushButton(QStringLiteral("Sorgula"));
        d->addWidget(dugmeAlani);
        pencere = new DpxFormPenceresi(
            {.baslik = QStringLiteral("Hareket"), .govde = govde, .ctrlEnterKaydeder = ctrlEnter});
        pencere->alanKaydet(QStringLiteral("tutar"), tutar);
        pencere->alanKaydet(QStringLiteral("aciklama"), not_);
        QLineEdit *g = tutarGirdisi;
        pencere->kirliIslevAyarla([g] { return !g->text().isEmpty(); });
        ac(&ekran, pencere, sonuc);
    }

    QWidget *soru() const {
        for (QWidget *w : ekran.findChildren<QWidget *>(QStringLiteral("dpxOnayKutusu")))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    QAbstractButton *dugme(const char *ad) const {
        return pencere->findChild<QAbstractButton *>(QLatin1String(ad));
    }
    QWidget *pencereDugmesi(const char *ad) const { return pencere->findChild<QWidget *>(QLatin1String(ad)); }
};

void tikla(QWidget *w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace

class TstFormPenceresi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The field values a body without a copy of its own compares: each kind of input changes
    // them, a plain button does not, and putting a value back gives the opening list again.
    void alanDegerleri() {
        QWidget govde;
        auto *d = new QVBoxLayout(&govde);
        auto *ad = new QLineEdit(QStringLiteral("Ada"));
        auto *not_ = new QPlainTextEdit;
        auto *aktif = new QCheckBox;
        auto *dugme = new QPushButton(QStringLiteral("Sorgula"));
        for (QWidget *w : {static_cast<QWidget *>(ad), static_cast<QWidget *>(not_),
                           static_cast<QWidget *>(aktif), static_cast<QWidget *>(dugme)})
            d->addWidget(w);
        const QStringList acilis = formAlanDegerleri(&govde);
        QCOMPARE(acilis, (QStringList{QStringLiteral("Ada"), QString(), QStringLiteral("0")}));
        dugme->click();
        QCOMPARE(formAlanDegerleri(&govde), acilis);
        ad->setText(QStringLiteral("Adana"));
        QVERIFY(formAlanDegerleri(&govde) != acilis);
        ad->setText(QStringLiteral("Ada"));
        not_->setPlainText(QStringLiteral("x"));
        QVERIFY(formAlanDegerleri(&govde) != acilis);
        not_->clear();
        aktif->setChecked(true);
        QVERIFY(formAlanDegerleri(&govde) != acilis);
        aktif->setChecked(false);
        QCOMPARE(formAlanDegerleri(&govde), acilis);
        QCOMPARE(formAlanDegerleri(nullptr), QStringList());
    }

    // The server's field errors (a text, a list's first non-empty text, either envelope key)
    // stand under their fields; a key no field has comes back; the next answer takes them away.
    void sunucuHatalariAlanlarinda_data() {
        QTest::addColumn<QString>("zarf");
        QTest::newRow("errors") << QStringLiteral("errors");
        QTest::newRow("hatalar") << QStringLiteral("hatalar");
    }
    void sunucuHatalariAlanlarinda() {
        QFETCH(QString, zarf);
        Ortam o;
        const ModulHatasi h(QStringLiteral("Kaydedilemedi."), 422, ApiErrorKind::validation,
                            Json{{zarf.toStdString(),
                                  {{"tutar", Json::array({"", "Tutar sıfırdan büyük olmalı."})},
                                   {"aciklama", "En çok 300 karakter."},
                                   {"hesap_id", "Hesap kapalı."}}}});
        const auto kalan = o.pencere->alanHatalariAyarla(modulAlanHatalari(std::make_exception_ptr(h)));
        QCOMPARE(o.tutar->altSatir(), QStringLiteral("Tutar sıfırdan büyük olmalı."));
        QCOMPARE(o.not_->altSatir(), QStringLiteral("En çok 300 karakter."));
        QCOMPARE(kalan, (QList<std::pair<QString, QString>>{{"hesap_id", "Hesap kapalı."}}));
        o.pencere->alanHatasiKaldir(QStringLiteral("tutar"));
        QVERIFY(!o.tutar->hata());
        QCOMPARE(o.pencere->alanHatalari(),
                 (QList<std::pair<QString, QString>>{{"aciklama", "En çok 300 karakter."}}));
        o.pencere->alanHatalariAyarla({});
        QVERIFY(!o.not_->hata() && o.pencere->alanHatalari().isEmpty());
    }

    // Each way out: a clean form closes at once without a result; a dirty one asks the leave
    // guard's question, and its "Vazgeç" keeps the window with what was typed while agreeing
    // closes it; while a save runs nothing closes and nothing asks.
    void kapatma_data() {
        QTest::addColumn<QString>("yol");
        QTest::addColumn<bool>("kirli");
        QTest::addColumn<bool>("mesgul");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<bool>("kapanir");
        for (const char *yol : {"esc", "x", "vazgec"}) {
            const QByteArray y(yol);
            QTest::newRow(QByteArray(y + " clean").constData())
                << QString::fromLatin1(yol) << false << false << false << true;
            QTest::newRow(QByteArray(y + " dirty, stay").constData())
                << QString::fromLatin1(yol) << true << false << false << false;
            QTest::newRow(QByteArray(y + " dirty, leave").constData())
                << QString::fromLatin1(yol) << true << false << true << true;
            QTest::newRow(QByteArray(y + " saving").constData())
                << QString::fromLatin1(yol) << true << true << true << false;
        }
    }
    void kapatma() {
        QFETCH(QString, yol);
        QFETCH(bool, kirli);
        QFETCH(bool, mesgul);
        QFETCH(bool, agree);
        QFETCH(bool, kapanir);
        Ortam o;
        QVERIFY(QTest::qWaitForWindowExposed(&o.ekran));
        QTRY_VERIFY(o.pencere->isVisible());
        if (kirli) {
            o.tutarGirdisi->setFocus();
            QTest::keyClicks(o.tutarGirdisi, QStringLiteral("125,50"));
        }
        o.pencere->mesgulAyarla(mesgul);
        if (yol == u"esc")
            QTest::keyClick(o.pencere->focusWidget() ? o.pencere->focusWidget() : o.pencere.data(),
                            Qt::Key_Escape);
        else if (yol == u"x")
            tikla(o.pencereDugmesi("kapat"));
        else
            tikla(o.pencereDugmesi("vazgec"));
        const bool sorar = kirli && !mesgul;
        if (sorar) {
            QTRY_VERIFY(o.soru());
            QVERIFY(o.soru()->findChild<QLabel *>() != nullptr);
            QWidget *s = o.soru();
            tikla(s->findChild<QWidget *>(agree ? QStringLiteral("onay") : QStringLiteral("vazgec")));
        }
        QTest::qWait(50);
        QVERIFY(!o.soru());
        if (kapanir) {
            QTRY_VERIFY(o.sonuc->bitti);
            QVERIFY(!o.sonuc->deger.isValid());
            QTRY_VERIFY(!o.pencere);
            return;
        }
        QVERIFY(!o.sonuc->bitti);
        QVERIFY(o.pencere && o.pencere->isVisible());
        if (kirli)
            QCOMPARE(o.tutarGirdisi->text(), QStringLiteral("125,50"));
        // The guard asks again next time, and a finished save lets it go.
        o.pencere->mesgulAyarla(false);
        o.pencere->bitir(7);
        QTRY_VERIFY(o.sonuc->bitti);
        QCOMPARE(o.sonuc->deger.toInt(), 7);
    }

    // Ctrl+S (and the primary action) ask for the save; while one runs neither does, and the
    // primary action shows the busy label.
    void ctrlSKaydeder() {
        Ortam o;
        o.ekran.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.ekran));
        QTRY_VERIFY(o.pencere->isVisible());
        QSignalSpy kaydet(o.pencere.data(), &DpxFormPenceresi::kaydetIstendi);
        o.tutarGirdisi->setFocus();
        QTRY_VERIFY(o.tutarGirdisi->hasFocus());
        QTest::keyClick(o.tutarGirdisi, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(kaydet.size(), 1);
        tikla(o.pencereDugmesi("birincil"));
        QCOMPARE(kaydet.size(), 2);
        o.pencere->mesgulAyarla(true);
        QTest::keyClick(o.tutarGirdisi, Qt::Key_S, Qt::ControlModifier);
        tikla(o.pencereDugmesi("birincil"));
        QCOMPARE(kaydet.size(), 2);
        QCOMPARE(o.pencere->findChild<DpxDugme *>(QStringLiteral("birincil"))->etiket(),
                 QStringLiteral("Kaydediliyor…"));
    }

    // The save keys still work once the control that had the focus is drawn again (hidden or
    // deleted) and the focus has fallen to the dialog's layer or out of every widget, and a
    // key asks for exactly one save: no second shortcut makes it ambiguous. Esc still closes.
    void tusOdakDusunce_data() {
        QTest::addColumn<QString>("olay");
        QTest::addColumn<int>("tus");
        for (const char *olay : {"hidden", "deleted", "layer"}) {
            QTest::newRow(QByteArray(QByteArray(olay) + " ctrl+s").constData())
                << QString::fromLatin1(olay) << int(Qt::Key_S);
            QTest::newRow(QByteArray(QByteArray(olay) + " ctrl+enter").constData())
                << QString::fromLatin1(olay) << int(Qt::Key_Return);
        }
    }
    void tusOdakDusunce() {
        QFETCH(QString, olay);
        QFETCH(int, tus);
        Ortam o(true);
        o.ekran.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.ekran));
        QTRY_VERIFY(o.pencere->isVisible());
        QSignalSpy kaydet(o.pencere.data(), &DpxFormPenceresi::kaydetIstendi);
        QList<QShortcut *> tuslar = o.ekran.findChildren<QShortcut *>();
        int belirsizSayisi = 0;
        for (QShortcut *k : tuslar)
            connect(k, &QShortcut::activatedAmbiguously, this, [&belirsizSayisi] { ++belirsizSayisi; });
        tikla(o.dugmeAlani);
        QTRY_VERIFY(o.dugmeAlani->hasFocus());
        if (olay == u"hidden")
            o.dugmeAlani->hide();
        else if (olay == u"deleted")
            delete o.dugmeAlani;
        else
            DpxDiyalogKatmani::bul(o.pencere)->setFocus();
        // Some widget of the window holds the focus again, or no key reaches anything.
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget *odak = QApplication::focusWidget();
        QVERIFY(o.ekran.isAncestorOf(odak));
        QTest::keyClick(odak, Qt::Key(tus), Qt::ControlModifier);
        QCOMPARE(belirsizSayisi, 0);
        QCOMPARE(kaydet.size(), 1);
        // Esc reaches the dialog as well: the clean form closes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(o.sonuc->bitti);
    }

    // A window opened over a page whose form has its own Ctrl+S: the key saves the window once,
    // never the page beneath, whether the focus is in a field or on the layer.
    void sayfaFormuUstunde_data() {
        QTest::addColumn<bool>("katmanda");
        QTest::newRow("field") << false;
        QTest::newRow("layer") << true;
    }
    void sayfaFormuUstunde() {
        QFETCH(bool, katmanda);
        Ortam o;
        auto *sayfa = new DpxFormCercevesi({.ad = QStringLiteral("sayfa")}, &o.ekran);
        QSignalSpy sayfaKaydet(sayfa, &DpxFormCercevesi::kaydetIstendi);
        sayfa->setGeometry(o.ekran.rect());
        sayfa->show();
        sayfa->stackUnder(DpxDiyalogKatmani::bul(o.pencere));
        o.ekran.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&o.ekran));
        QTRY_VERIFY(o.pencere->isVisible());
        QSignalSpy kaydet(o.pencere.data(), &DpxFormPenceresi::kaydetIstendi);
        QWidget *odak = katmanda ? static_cast<QWidget *>(DpxDiyalogKatmani::bul(o.pencere)) : o.tutarGirdisi;
        odak->setFocus();
        QTRY_VERIFY(odak->hasFocus());
        QTest::keyClick(odak, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(kaydet.size(), 1);
        QCOMPARE(sayfaKaydet.size(), 0);
        // The page's own key is alive: once the window is gone it saves the page.
        o.pencere->bitir();
        QTRY_VERIFY(!o.pencere);
        sayfa->setFocus();
        QTRY_VERIFY(sayfa->hasFocus());
        QTest::keyClick(sayfa, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(sayfaKaydet.size(), 1);
    }

    // The result reaches the caller once: a second bitir (a late answer) and a close after it
    // change nothing, even on a dirty form.
    void sonucBirKez() {
        Ortam o;
        QTRY_VERIFY(o.pencere->isVisible());
        QTest::keyClicks(o.tutarGirdisi, QStringLiteral("10"));
        DpxFormPenceresi *p = o.pencere;
        p->bitir(QStringLiteral("ilk"));
        p->bitir(QStringLiteral("ikinci"));
        QVERIFY(!p->kapatilabilir());
        QTRY_VERIFY(o.sonuc->bitti);
        QTest::qWait(50);
        QCOMPARE(o.sonuc->donus, 1);
        QCOMPARE(o.sonuc->deger.toString(), QStringLiteral("ilk"));
        QVERIFY(!o.soru());
    }
};

} // namespace tst_form_penceresi

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_form_penceresi::TstFormPenceresi)
#include "tst_form_penceresi.moc"
