/*
 * Builds two dialog bodies: one shows a label run and offers the next steps, the other has the
 * user choose a printer and judge its test label. Each redraws itself from its state in its own
 * ciz(). In the first that state belongs to the run object, whose signals trigger the redraw and
 * switch the countdown timer, and the closing buttons go through kapat(). The second holds its own
 * state and emits the chosen setting. Work under way is followed through guarded pointers, since a
 * window may go before it ends.
 */
#include "app/ekranlar/pazaryeri/pzm_zpl_pencereleri.h"

#include "app/core/tema.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_zpl.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

QString baslikStili() {
    return QStringLiteral("font-size:16px;font-weight:800;color:%1;").arg(Tema::stilRengi(P::gri900));
}

QString sonukStil() {
    return QStringLiteral("color:%1;").arg(Tema::stilRengi(P::gri600));
}

void kutuStili(QWidget *w, const QString &ad) {
    w->setObjectName(ad);
    // A QWidget subclass paints a style sheet background only with this attribute. The selector
    // names the object, so the white rounded box does not spread to the widgets inside.
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#%1{background:%2;border-radius:14px;}").arg(ad, Tema::stilRengi(P::beyaz)));
}

} // namespace

// The filter sits on the application because key events go to the focused child, where a filter on
// the window alone would not see them. As a child of the window it goes when the window does.
PzmEnterYut::PzmEnterYut(QWidget *pencere) : QObject(pencere), pencere_(pencere) {
    qApp->installEventFilter(this);
}

PzmEnterYut::~PzmEnterYut() {
    qApp->removeEventFilter(this);
}

bool PzmEnterYut::eventFilter(QObject *nesne, QEvent *olay) {
    // Qt sends ShortcutOverride before it tries shortcuts. Accepting it turns the key into an
    // ordinary KeyPress, which is swallowed here as well, so Enter neither triggers a shortcut nor
    // presses the focused button.
    if (olay->type() != QEvent::KeyPress && olay->type() != QEvent::ShortcutOverride)
        return false;
    auto *tus = static_cast<QKeyEvent *>(olay);
    // Enter on the number pad carries KeypadModifier, which is masked out, so both Enter keys are
    // caught; Ctrl+Enter and Shift+Enter pass.
    if ((tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) ||
        (tus->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto *w = qobject_cast<QWidget *>(nesne);
    // isAncestorOf() is true only within the same window, so a popup, being a window of its own,
    // keeps its Enter key.
    if (!w || (w != pencere_ && !pencere_->isAncestorOf(w)))
        return false;
    olay->accept();
    return true;
}

PzmZplBaskiPenceresi::PzmZplBaskiPenceresi(PzmZplBaski *baski, QWidget *ust) : QWidget(ust), baski_(baski) {
    // The window takes ownership of the run, so both end together; this is why bas() checks after
    // each wait that its object still exists.
    baski_->setParent(this);
    kutuStili(this, QStringLiteral("pzm-zpl-baski"));
    setFixedWidth(520);
    new PzmEnterYut(this);
    saat_ = new QTimer(this);
    saat_->setInterval(1000);
    connect(saat_, &QTimer::timeout, baski_, &PzmZplBaski::saniye);
    // A positive value starts the timer, or restarts a running one, and 0 stops it, so it ticks
    // only during a countdown.
    connect(baski_, &PzmZplBaski::geriSayimDegisti, this, [this](int sn) {
        if (sn > 0)
            saat_->start();
        else
            saat_->stop();
    });
    connect(baski_, &PzmZplBaski::degisti, this, &PzmZplBaskiPenceresi::ciz);

    auto *d = dpxDikeyDuzen(this, 10, {20, 18, 20, 16});
    d->addWidget(pzmSarilanYazi(QStringLiteral("Ortak etiket (ZPL) · %1 sipariş").arg(baski_->acilisSayisi()),
                                baslikStili()));
    d->addWidget(pzmSarilanYazi(QStringLiteral("Yazıcı: ") + baski_->yazici(), sonukStil()));
    ilerlemeMetni_ = pzmSarilanYazi(QString(), sonukStil());
    ilerleme_ = new QProgressBar(this);
    ilerleme_->setTextVisible(false);
    ilerleme_->setFixedHeight(6);
    d->addWidget(ilerlemeMetni_);
    d->addWidget(ilerleme_);
    kaydirma_ = dpxKaydirmaAlani(this);
    // ciz() uses the same limit for the minimum height; a longer summary scrolls.
    kaydirma_->setMaximumHeight(600 - 150);
    kaydirma_->viewport()->setAutoFillBackground(false);
    auto *alan = new QWidget;
    alan->setObjectName(QStringLiteral("pzmZplOzet"));
    alan->setStyleSheet(QStringLiteral("#pzmZplOzet{background:transparent;}"));
    // Stays empty until a run has ended; ciz() then puts a fresh summary here at each redraw.
    ozetYeri_ = dpxDikeyDuzen(alan);
    kaydirma_->setWidget(alan);
    d->addWidget(kaydirma_, 1);
    // The buttons wrap at the right rather than be cut short.
    auto *alt = new SarmaliDuzen(8, 8);
    alt->yatayHizaAyarla(Qt::AlignRight);
    // Three of the buttons get no label here, as theirs carry counts that ciz() fills in.
    yeniden_ = new DpxDugme({.birincil = true,
                             .eylem =
                                 [this] {
                                     // The window can be gone when the run ends, so the
                                     // continuation holds a guard and not this.
                                     QPointer<PzmZplBaskiPenceresi> ben(this);
                                     baski_->yenidenDene().then([ben] {
                                         if (ben)
                                             ben->calismaBitti();
                                     });
                                 }},
                            this);
    isle_ = new DpxDugme({.birincil = true,
                          .eylem =
                              [this] {
                                  kapat(QStringLiteral("isle"));
                              }},
                         this);
    kargo_ = new DpxDugme({.eylem =
                               [this] {
                                   kapat(QStringLiteral("kargo"));
                               }},
                          this);
    kapat_ = new DpxDugme({.etiket = QStringLiteral("Kapat"),
                           .eylem =
                               [this] {
                                   kapat(QString());
                               }},
                          this);
    yeniden_->setObjectName(QStringLiteral("pzm-zpl-yeniden"));
    isle_->setObjectName(QStringLiteral("pzm-zpl-isle"));
    kargo_->setObjectName(QStringLiteral("pzm-zpl-kargo"));
    kapat_->setObjectName(QStringLiteral("pzm-zpl-kapat"));
    for (DpxDugme *b : {yeniden_, isle_, kargo_, kapat_})
        alt->addWidget(b);
    d->addLayout(alt);
    // Comes last because it touches the widgets made above. A new run object already counts as
    // busy, so the window opens with the progress bar and no buttons.
    ciz();
}

PzmZplBaskiPenceresi::~PzmZplBaskiPenceresi() {
    saat_->stop();
}

void PzmZplBaskiPenceresi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // A widget is shown again after being hidden; the flag keeps a second show from printing the
    // whole batch again.
    if (basladi_)
        return;
    basladi_ = true;
    // After the first frame, so the window is up before the first label is asked for.
    QPointer<PzmZplBaskiPenceresi> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben)
            ben->baski_->ilkCalisma().then([ben] {
                if (ben)
                    ben->calismaBitti();
            });
    });
}

void PzmZplBaskiPenceresi::calismaBitti() {
    const std::optional<QString> kapanis = baski_->kendiligindenKapanis();
    // No value means there is something left to read or decide, so the window stays open with its
    // buttons.
    if (!kapanis)
        return;
    // Hung on the parent where there is one, because this window closes in the next step.
    dpxBildirim(parentWidget() ? parentWidget() : this, baski_->tostBasligi(),
                {.alt = baski_->tostAltMetni()});
    kapat(*kapanis);
}

void PzmZplBaskiPenceresi::kapat(const QString &eylem) {
    // During a run the lists are still growing, so no result is handed out and the window stays.
    if (baski_->mesgul())
        return;
    // Sent before the dialog is closed, while the run object is certainly still there to be read.
    Q_EMIT kapandi(baski_->sonuc(eylem));
    dpxDiyalogKapat(this, QVariant(true));
}

// Runs at each degisti(), that is for each label of a run and each second of a countdown, and
// rebuilds the summary from the run's state instead of patching it.
void PzmZplBaskiPenceresi::ciz() {
    const PzmZplBaski &b = *baski_;
    const bool mesgul = b.mesgul();
    ilerlemeMetni_->setVisible(mesgul);
    ilerleme_->setVisible(mesgul);
    if (mesgul) {
        // konum() counts from 0, so the third of five labels reads "3 / 5" while the bar stands at
        // 2, the number already dealt with.
        ilerlemeMetni_->setText(
            QStringLiteral("%1 / %2 hazırlanıyor…").arg(b.konum() + 1).arg(b.partiBoyu()));
        // An empty batch gives the range 0 to 0, which Qt shows as a bar without a known end.
        ilerleme_->setRange(0, b.partiBoyu() > 0 ? b.partiBoyu() : 0);
        ilerleme_->setValue(b.konum());
    }
    if (ozet_) {
        // deleteLater() leaves the old summary alive until the event loop runs. Hidden, it takes
        // no room in the layout and is not seen beside the new one.
        ozet_->hide();
        ozet_->deleteLater();
        ozet_ = nullptr;
    }
    const bool denenebilir = !b.denenebilirler().isEmpty() && !b.ortakKapali();
    const QList<QString> yedek = b.yedek();
    yeniden_->setVisible(!mesgul && denenebilir);
    isle_->setVisible(!mesgul && !b.islemeAlinacaklar().isEmpty());
    kargo_->setVisible(!mesgul && !yedek.isEmpty());
    kapat_->setVisible(!mesgul);
    if (mesgul)
        return;
    // The button stays visible during the countdown and shows the seconds left;
    // yenidenDenenebilir() alone decides whether it can be pressed.
    yeniden_->setEtiket(b.geriSayim() > 0
                            ? QStringLiteral("Yeniden dene · %1 sn").arg(b.geriSayim())
                            : QStringLiteral("Yeniden dene (%1)").arg(b.denenebilirler().size()));
    yeniden_->setEnabled(b.yenidenDenenebilir());
    isle_->setEtiket(QStringLiteral("İşleme Al ve bas (%1)").arg(b.islemeAlinacaklar().size()));
    kargo_->setEtiket(QStringLiteral("Kargo Etiketi ile bas (%1)").arg(yedek.size()));

    // Made without a parent; adding it to ozetYeri_ below gives it one, and with it an owner.
    ozet_ = new QWidget;
    auto *d = dpxDikeyDuzen(ozet_, 8);
    QString sayac = QStringLiteral("Basılan: %1 · Önce işleme alınacak: %2 · Basılamayan: %3")
                        .arg(b.basilanlar().size())
                        .arg(b.islemeAlinacaklar().size())
                        .arg(b.basarisizlar().size());
    if (!b.denenebilirler().isEmpty())
        sayac += QStringLiteral(" · Yeniden denenebilir: %1").arg(b.denenebilirler().size());
    // Without a single printed label the band is a warning, even if no order is listed as failed.
    d->addWidget(new PzmBant(sayac, b.basilanlar().isEmpty() ? PzmBantTuru::uyari : PzmBantTuru::basari));
    // Once the store is refused, retryable orders get no rows here, but yedek() still counts them
    // on the kargo_ button.
    if (denenebilir) {
        d->addWidget(new PzmBant(
            b.geriSayim() > 0
                ? QStringLiteral(
                      "Etiket henüz alınamadı; %1 sn sonra \"Yeniden dene\" ile tekrar isteyin (etiketi "
                      "almak güvenlidir, sipariş değişmez).")
                      .arg(b.geriSayim())
                : QStringLiteral(
                      "Etiket alınamadı; \"Yeniden dene\" ile tekrar isteyin (etiketi almak güvenlidir, "
                      "sipariş değişmez)."),
            PzmBantTuru::bilgi));
        for (const auto &[no, neden] : b.denenebilirler())
            d->addWidget(pzmSatirMetin(no, neden));
    }
    if (b.ortakKapali())
        d->addWidget(
            new PzmBant(QStringLiteral("Trendyol ortak etiket bu mağazada açık değil; kalanlar Kargo "
                                       "Etiketi akışıyla basılabilir."),
                        PzmBantTuru::uyari));
    if (!b.yaziciHatasi().isEmpty())
        d->addWidget(new PzmBant(QStringLiteral("Yazıcı: ") + b.yaziciHatasi(), PzmBantTuru::tehlike));
    if (!b.kayitNotu().isEmpty())
        d->addWidget(new PzmBant(b.kayitNotu(), PzmBantTuru::uyari));
    if (!b.islemeAlinacaklar().isEmpty())
        d->addWidget(pzmSarilanYazi(QStringLiteral("Önce işleme alınması gereken: ") +
                                        QStringList(b.islemeAlinacaklar()).join(QStringLiteral(", ")),
                                    sonukStil()));
    for (const auto &[no, neden] : b.basarisizlar())
        d->addWidget(pzmSatirMetin(no, neden));
    d->addStretch(1);
    ozetYeri_->addWidget(ozet_);
    // As tall as the summary up to the limit: a hint of 200 gives 202, one of 900 gives 450 and
    // the rest scrolls.
    kaydirma_->setMinimumHeight(std::min(ozet_->sizeHint().height() + 2, 600 - 150));
    // Focus moves only when none of the four buttons has it; otherwise each second of the
    // countdown would pull the user back to kapat_.
    if (!kapat_->hasFocus() && !yeniden_->hasFocus() && !isle_->hasFocus() && !kargo_->hasFocus())
        kapat_->setFocus();
}

QString PzmZplKurulumPenceresi::ilkSecim(const PzmZplAyari &kayitli, const QList<YaziciBilgisi> &yazicilar) {
    // The saved printer wins only while it is still installed under exactly that name.
    for (const YaziciBilgisi &y : yazicilar)
        if (!kayitli.yazici.isEmpty() && y.ad == kayitli.yazici)
            return y.ad;
    // Next comes the first name that hints at a label printer, in any letter case: with "Ofis" and
    // "ZDesigner 1" installed and nothing saved, "ZDesigner 1" is chosen.
    for (const YaziciBilgisi &y : yazicilar) {
        const QString k = y.ad.toLower();
        if (k.contains(u"zebra") || k.contains(u"zdesigner") || k.contains(u"zpl"))
            return y.ad;
    }
    // The list has the default printer first, so this falls back to it; with no printer the choice
    // is empty and the test button stays disabled.
    return yazicilar.isEmpty() ? QString() : yazicilar.first().ad;
}

// The printers are listed once, here, so one installed while the window is open does not appear.
// yazici is kept as a reference and must outlive the window and a test still running.
PzmZplKurulumPenceresi::PzmZplKurulumPenceresi(PzmZplAyari kayitli, const PzmZplYazici &yazici, QWidget *ust)
    : QWidget(ust), yazici_(yazici), yazicilar_(yazici.yazicilar()) {
    kutuStili(this, QStringLiteral("pzm-zpl-kurulum"));
    setFixedWidth(500);
    new PzmEnterYut(this);
    secili_ = ilkSecim(kayitli, yazicilar_);
    auto *d = dpxDikeyDuzen(this, 10, {20, 18, 20, 16});
    d->addWidget(pzmSarilanYazi(QStringLiteral("ZPL etiket yazıcısı"), baslikStili()));
    d->addWidget(pzmSarilanYazi(
        QStringLiteral("Trendyol ortak etiketi ham ZPL olarak doğrudan termal yazıcıya gönderilir. "
                       "Bu bilgisayar için bir kez yazıcı seçip test etiketi basın; yazıcınız ZPL "
                       "basmıyorsa etiketler Kargo Etiketi akışıyla (şablonlu) basılır."),
        sonukStil()));
    if (yazicilar_.isEmpty()) {
        d->addWidget(
            new PzmBant(QStringLiteral("Bu bilgisayarda kurulu yazıcı bulunamadı."), PzmBantTuru::uyari));
    } else {
        QList<DpxSecenek<QString>> ogeler;
        // The bare name is the option's value and the marks are display text only, so secili_ can
        // go to the printer as it is.
        for (const YaziciBilgisi &y : yazicilar_)
            ogeler.append({y.ad, y.ad + (y.varsayilan ? QStringLiteral(" (varsayılan)") : QString()) +
                                     (y.ag ? QStringLiteral(" [ağ]") : QString())});
        auto *secici = new DpxSecici<QString>(
            secili_, ogeler, [this](const QString &ad) { sec(ad); }, this);
        secici->setObjectName(QStringLiteral("pzm-zpl-yazici"));
        secici_ = secici;
        d->addWidget(pzmSarilanYazi(QStringLiteral("Yazıcı"), QStringLiteral("font-weight:700;")));
        d->addWidget(secici);
    }
    bantlar_ = new QWidget(this);
    bantYeri_ = dpxDikeyDuzen(bantlar_);
    d->addWidget(bantlar_);
    // Both ways of saying no hand back this same setting, with no printer and no confirmation, so
    // hazir() is false for it.
    const PzmZplAyari yok{.reddedildi = true};
    // Closes without emitting secildi(), so whoever listens learns of no new choice.
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"),
                            .eylem =
                                [this] {
                                    dpxDiyalogKapat(this);
                                }},
                           this);
    yok_ = new DpxDugme({.etiket = QStringLiteral("ZPL yazıcım yok"),
                         .eylem =
                             [this, yok] {
                                 Q_EMIT secildi(yok);
                                 dpxDiyalogKapat(this, QVariant(true));
                             }},
                        this);
    test_ = new DpxDugme({.etiket = QStringLiteral("Test etiketi bas"),
                          .birincil = true,
                          .eylem =
                              [this] {
                                  testBas();
                              }},
                         this);
    hayir_ = new DpxDugme({.etiket = QStringLiteral("Hayır, basmıyor"),
                           .eylem =
                               [this, yok] {
                                   Q_EMIT secildi(yok);
                                   dpxDiyalogKapat(this, QVariant(true));
                               }},
                          this);
    evet_ = new DpxDugme({.etiket = QStringLiteral("Evet, bu yazıcı ZPL basıyor"),
                          .birincil = true,
                          .eylem =
                              [this] {
                                  // The confirmation belongs to the printer that was tested: the
                                  // selector is disabled during a test, and a later choice takes
                                  // this button away through sec().
                                  Q_EMIT secildi(PzmZplAyari{.yazici = secili_, .dogrulandi = true});
                                  dpxDiyalogKapat(this, QVariant(true));
                              }},
                         this);
    vazgec_->setObjectName(QStringLiteral("pzm-zpl-vazgec"));
    yok_->setObjectName(QStringLiteral("pzm-zpl-yok"));
    test_->setObjectName(QStringLiteral("pzm-zpl-test"));
    hayir_->setObjectName(QStringLiteral("pzm-zpl-hayir"));
    evet_->setObjectName(QStringLiteral("pzm-zpl-evet"));
    // Two fixed rows, the band's room kept from the start: after the test label the answer
    // buttons take the test button's place and nothing moves under the pointer.
    bantlar_->setMinimumHeight(
        PzmBant(
            QStringLiteral("Test etiketi gönderildi. Etikette \"Tarvix ZPL test\" yazısı düzgün çıktı mı?"),
            PzmBantTuru::bilgi)
            .sizeHint()
            .height());
    auto *ustSira = new QHBoxLayout;
    ustSira->addStretch(1);
    ustSira->addWidget(vazgec_);
    ustSira->addWidget(yok_);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    for (DpxDugme *b : {hayir_, test_, evet_})
        alt->addWidget(b);
    d->addLayout(ustSira);
    d->addLayout(alt);
    vazgec_->setFocus();
    ciz();
}

void PzmZplKurulumPenceresi::sec(const QString &ad) {
    secili_ = ad;
    // A test speaks only for the printer it ran on, so another choice withdraws the question and
    // brings the test button back.
    testGonderildi_ = false;
    ciz();
}

QCoro::Task<> PzmZplKurulumPenceresi::testBas() {
    // mesgul_ lets one test run at a time, so a second press sends no second label.
    if (secili_.isEmpty() || mesgul_)
        co_return;
    QPointer<PzmZplKurulumPenceresi> ben(this);
    mesgul_ = true;
    hata_.clear();
    ciz();
    // Taken into locals because the window may go during the wait; members are touched again only
    // after ben is checked.
    const PzmZplYazici &yazici = yazici_;
    const QString ad = secili_;
    QString hata;
    try {
        co_await yazici.testBas(ad);
    } catch (const PzmZplHatasi &h) {
        hata = h.mesaj();
    }
    if (!ben)
        co_return;
    // Success means only that the job was handed over. Whether the printer understood ZPL shows on
    // paper alone, so the user is asked.
    if (hata.isEmpty())
        testGonderildi_ = true;
    else
        hata_ = hata;
    mesgul_ = false;
    ciz();
}

void PzmZplKurulumPenceresi::ciz() {
    // takeAt() hands over the layout item but not the widget in it, so the two are deleted
    // separately: the item at once, the band by the event loop.
    while (QLayoutItem *o = bantYeri_->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    if (!hata_.isEmpty())
        bantYeri_->addWidget(new PzmBant(hata_, PzmBantTuru::tehlike));
    if (testGonderildi_)
        bantYeri_->addWidget(new PzmBant(
            QStringLiteral("Test etiketi gönderildi. Etikette \"Tarvix ZPL test\" yazısı düzgün çıktı mı?"),
            PzmBantTuru::bilgi));
    // The selector is made only when there are printers to choose from.
    if (secici_)
        secici_->setEnabled(!mesgul_);
    vazgec_->setEnabled(!mesgul_);
    yok_->setEnabled(!mesgul_);
    // The test button and the two answers are never visible together; after a failed test the test
    // button remains for another try.
    test_->setVisible(!testGonderildi_);
    test_->setEnabled(!secili_.isEmpty() && !mesgul_);
    test_->setEtiket(mesgul_ ? QStringLiteral("Gönderiliyor…") : QStringLiteral("Test etiketi bas"));
    hayir_->setVisible(testGonderildi_);
    evet_->setVisible(testGonderildi_);
}

} // namespace tarvix
