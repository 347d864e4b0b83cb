/*
 * Draws a wizard of four steps and a production view from one shared state object. The step
 * controls call the state; its change signal marks a redraw as due, and one pass on a later
 * event-loop turn brings the step bar, the body and the bottom bar up to date. Both bars are
 * refilled as the state changes, while the body's view is replaced only when the step or the
 * no-account case changes. A close by the user passes one gate, which refuses while production
 * runs and may ask first; the dialog then ends with a month or with an empty result.
 */
#include "app/ekranlar/dijital/toplu/sihirbaz.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/toplu/sihirbaz_parcalari.h"
#include "app/ekranlar/dijital/toplu/uretim_adimi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_duzen_bosaltma.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/ikon_etiketi.h"

#include <QBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace tarvix::dijital_toplu {

namespace {

// The index is the step number, as used by the state's adim, by git() and by the switch in
// govde(). Step 4, the production view, has no entry, so an index into this list must stay below
// 4.
const QStringList kAdimlar = {QStringLiteral("Günler"), QStringLiteral("Hesaplar"),
                              QStringLiteral("Ürün ve ayarlar"), QStringLiteral("Özet")};

// One step of the bar: a small circle with its number or a check, the label after it.
class AdimDugmesi : public QWidget {
public:
    // no must be 0 to 3. The label starts at x = 28, right of the circle, and 8 px are spare. The
    // width is measured with the weight just chosen, so the bold label of the current step has
    // room as well.
    AdimDugmesi(int no, int gecerli, std::function<void()> tik, QWidget *ust)
        : QWidget(ust), no_(no), gecerli_(gecerli), tik_(std::move(tik)) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(kAdimlar[no]);
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(no == gecerli ? QFont::Bold : QFont::Normal);
        setFont(f);
        setFixedHeight(28);
        setMinimumWidth(28 + QFontMetrics(f).horizontalAdvance(kAdimlar[no]) + 8);
    }
    QSize sizeHint() const override { return {minimumWidth(), 28}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF daire(2, 4, 20, 20);
        // With gecerli_ at 2, steps 0 and 1 show a check, step 2 shows "3" on the light circle and
        // step 3 a grey "4".
        const bool once = no_ < gecerli_;
        const bool simdi = no_ == gecerli_;
        p.setPen(Qt::NoPen);
        p.setBrush(once    ? renk(Tema::Palet::mor600)
                   : simdi ? renk(Tema::Palet::mor100)
                           : renk(Tema::Palet::gri100));
        p.drawEllipse(daire);
        QFont f = font();
        f.setPixelSize(11);
        f.setWeight(QFont::Bold);
        p.setFont(f);
        p.setPen(once    ? renk(Tema::Palet::beyaz)
                 : simdi ? renk(Tema::Palet::mor700)
                         : renk(Tema::Palet::gri500));
        p.drawText(daire, Qt::AlignCenter, once ? QStringLiteral("✓") : QString::number(no_ + 1));
        p.setFont(font());
        p.setPen(simdi ? renk(Tema::Palet::gri900) : renk(Tema::Palet::gri600));
        p.drawText(QRectF(28, 0, width() - 28, height()), Qt::AlignVCenter | Qt::AlignLeft, kAdimlar[no_]);
    }
    void mouseReleaseEvent(QMouseEvent *o) override {
        // Releasing outside the widget cancels the click. The action waits for the event loop,
        // because it can lead to a redraw that replaces this button; with the button as the
        // timer's context, it is dropped if the button goes first.
        if (o->button() == Qt::LeftButton && rect().contains(o->position().toPoint()) && tik_)
            QTimer::singleShot(0, this, tik_);
    }

private:
    int no_, gecerli_;
    std::function<void()> tik_;
};

} // namespace

Sihirbaz::Sihirbaz(Kapsayici &oturum, SihirbazState *durum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), durum_(durum) {
    // The wizard takes ownership of the state it is given, so the caller must not delete it.
    durum_->setParent(this);
    setObjectName(QStringLiteral("topluAiSihirbazi"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground, false);
    auto *l = dpxDikeyDuzen(this, 0);
    ustBaslik(l);
    cubuk_ = new QWidget(this);
    cubuk_->setObjectName(QStringLiteral("adimCubugu"));
    // adimCubugu() casts this layout to QHBoxLayout, so its type must stay; altCubuk() does the
    // same with the bottom bar's layout.
    new QHBoxLayout(cubuk_);
    cubuk_->layout()->setContentsMargins(24, 8, 24, 8);
    l->addWidget(cubuk_);
    kaydirma_ = dpxDikeyKaydirma(this);
    icerik_ = new QWidget;
    icerik_->setObjectName(QStringLiteral("sihirbazGovdesi"));
    icerikDuzeni_ = dpxDikeyDuzen(icerik_, 14, {24, 16, 24, 16});
    kaydirma_->setWidget(icerik_);
    // QScrollArea::setWidget() switches the widget's background fill on, so the fill is turned off
    // only after that call. Filled backgrounds would cover the white surface drawn by
    // paintEvent().
    kaydirma_->viewport()->setAutoFillBackground(false);
    icerik_->setAutoFillBackground(false);
    l->addWidget(kaydirma_, 1);
    auto *cizgi = new QFrame(this);
    cizgi->setFixedHeight(1);
    cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(renk(Tema::Palet::gri200).name()));
    l->addWidget(cizgi);
    alt_ = new QWidget(this);
    alt_->setObjectName(QStringLiteral("altCubuk"));
    dpxYatayDuzen(alt_, 8, {24, 12, 24, 14});
    l->addWidget(alt_);
    connect(durum_, &SihirbazState::degisti, this, &Sihirbaz::degisti);
    // Comes last, since drawing uses the close button, both bars and the body layout built above.
    ciz();
}

// Child objects are deleted after this body, so the state still exists here. bitir() may have
// closed it already, so kapat() has to bear a second call.
Sihirbaz::~Sihirbaz() {
    durum_->kapat();
}

// Stores the source, not its answer: altCubuk() asks again each time it draws step 3. The redraw
// makes a new source count without waiting for a state change.
void Sihirbaz::yetkiKaynagi(std::function<std::optional<bool>()> kaynak) {
    yetki_ = std::move(kaynak);
    degisti();
}

QSize Sihirbaz::sizeHint() const {
    const QWidget *p = window() != this ? window() : parentWidget();
    // Takes 90 % of the surrounding window's height, or of 800 without one, and keeps it within
    // 420 and 860: 800 gives 720, 1000 gives 860, 400 gives 420.
    const int h = p ? p->height() : 800;
    return {1000, std::clamp(int(h * 0.9), 420, 860)};
}

void Sihirbaz::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Without the focus, Esc would not reach keyPressEvent() until the user clicked into the
    // wizard.
    setFocus(Qt::OtherFocusReason);
    // A widget can be shown more than once; the flag lets only the first time start the search.
    if (!ilkKare_) {
        ilkKare_ = true;
        // The product list after the first frame, so the dialog opens at once.
        QPointer<Sihirbaz> ben(this);
        QTimer::singleShot(0, this, [ben] {
            if (ben && !ben->durum_->kapali())
                ben->durum_->aramaBaslat();
        });
    }
}

void Sihirbaz::keyPressEvent(QKeyEvent *olay) {
    if (olay->key() == Qt::Key_Escape) {
        kapatIste();
        // Accepted even when kapatIste() refuses, so that Esc does not travel on to the parent
        // widgets while production runs.
        olay->accept();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void Sihirbaz::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk(Tema::Palet::beyaz));
    p.drawRoundedRect(QRectF(rect()), DpxPencere::kKose, DpxPencere::kKose);
}

void Sihirbaz::ustBaslik(QVBoxLayout *l) {
    auto *bant = new QWidget(this);
    bant->setObjectName(QStringLiteral("ustBaslik"));
    auto *h = dpxYatayDuzen(bant, 12, {24, 18, 16, 10});
    h->addWidget(new IkonEtiketi(Ikon{0xF0D0}, 22, renk(Tema::Palet::mor600), bant), 0, Qt::AlignTop);
    auto *metinler = dpxDikeyDuzen(nullptr, 2);
    metinler->addWidget(yazi(QStringLiteral("Toplu AI Üretimi"), Tema::Palet::gri900, 18, true, bant));
    QLabel *alt = yazi(QStringLiteral("Zelpa AI seçtiğiniz günler ve hesaplar için ürün paylaşımları üretir; "
                                      "içerikler onayınıza düşer."),
                       Tema::Palet::gri600, 13, false, bant);
    alt->setWordWrap(true);
    metinler->addWidget(alt);
    h->addLayout(metinler, 1);
    kapat_ = new DpxKapatDugmesi(DpxKapatDugmesi::Ayar{.ipucu = QStringLiteral("Kapat (Esc)")}, bant);
    // The close waits for the event loop, so the button's own click signal has returned before the
    // dialog ends and the button can be destroyed.
    connect(kapat_, &QAbstractButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { kapatIste(); }); });
    h->addWidget(kapat_, 0, Qt::AlignTop);
    l->addWidget(bant);
}

// Several changes within one turn, say a day and two products, give one redraw. The timer tests
// the flag again, since a direct ciz() in between has already done the work.
void Sihirbaz::degisti() {
    if (cizimBekliyor_)
        return;
    cizimBekliyor_ = true;
    QPointer<Sihirbaz> ben(this);
    QTimer::singleShot(0, this, [ben] {
        if (ben && ben->cizimBekliyor_)
            ben->ciz();
    });
}

void Sihirbaz::ciz() {
    // Cleared before drawing, so a change signalled while the parts are being built schedules
    // another pass instead of being lost.
    cizimBekliyor_ = false;
    const SihirbazState &d = *durum_;
    kapat_->setEnabled(!d.calisiyor);
    kapat_->setToolTip(d.calisiyor ? QStringLiteral("Üretim sürerken kapatılamaz")
                                   : QStringLiteral("Kapat (Esc)"));
    adimCubugu();
    govde();
    altCubuk();
}

void Sihirbaz::adimCubugu() {
    const SihirbazState &d = *durum_;
    cubuk_->setVisible(d.adim < 4);
    if (d.adim >= 4)
        return;
    auto *h = static_cast<QHBoxLayout *>(cubuk_->layout());
    dpxDuzeniSonraBosalt(h);
    h->setSpacing(8);
    for (int i = 0; i < 4; ++i) {
        // The line before circle i is coloured once step i is reached: at step 2 the lines before
        // circles 1 and 2 are purple and the one before circle 3 is grey.
        if (i > 0) {
            auto *cizgi = new QFrame(cubuk_);
            cizgi->setFixedSize(32, 2);
            cizgi->setStyleSheet(
                QStringLiteral("background:%1;")
                    .arg(renk(d.adim >= i ? Tema::Palet::mor500 : Tema::Palet::gri200).name()));
            h->addWidget(cizgi, 0, Qt::AlignVCenter);
        }
        QPointer<SihirbazState> s(durum_);
        h->addWidget(new AdimDugmesi(
            i, d.adim,
            [s, i] {
                if (s)
                    s->git(i);
            },
            cubuk_));
    }
    h->addStretch(1);
}

void Sihirbaz::govde() {
    const SihirbazState &d = *durum_;
    // True only for a list that is present and empty. While hesaplar holds no value, the step is
    // shown as usual.
    const bool hesapYok = d.hesaplar && d.hesaplar->isEmpty() && d.adim < 4;
    // With the same step and the same account case the view's widgets stay, so the scroll position
    // survives and yenile() alone updates them.
    const bool yeniden = gosterilenAdim_ != d.adim || hesapYok != hesapYokGosterildi_;
    // The notes card is made new on each pass. It is hidden at once because deleteLater() keeps it
    // alive until the event loop runs again, and it would show beside its successor.
    if (notlar_) {
        notlar_->hide();
        notlar_->deleteLater();
        notlar_ = nullptr;
    }
    if (yeniden) {
        if (adimGorunumu_) {
            adimGorunumu_->hide();
            adimGorunumu_->deleteLater();
            adimGorunumu_ = nullptr;
        }
        // The production view goes only when the step falls below 4. hesapYok is false at step 4,
        // so no rebuild touches that view while it is the one shown.
        if (uretim_ && d.adim < 4) {
            uretim_->hide();
            uretim_->deleteLater();
            uretim_ = nullptr;
        }
        // Clears what has no member pointing to it, such as the no-account card and the stretch.
        // The view pointers were reset above, so none is left on a widget awaiting deletion.
        dpxDuzeniSonraBosalt(icerikDuzeni_);
        gosterilenAdim_ = d.adim;
        hesapYokGosterildi_ = hesapYok;
        if (hesapYok) {
            icerikDuzeni_->addWidget(bagliHesapYok([this] { hesaplaraGit(); }, icerik_));
        } else if (d.adim == 4) {
            uretim_ = new UretimAdimi(oturum_, *durum_, icerik_);
            icerikDuzeni_->addWidget(uretim_);
        } else {
            switch (d.adim) {
            case 0:
                adimGorunumu_ = gunAdimi(*durum_, icerik_);
                break;
            case 1:
                adimGorunumu_ = hesapAdimi(*durum_, icerik_);
                break;
            case 2:
                adimGorunumu_ = urunAdimi(oturum_, *durum_, icerik_);
                break;
            default:
                adimGorunumu_ = ozetAdimi(*durum_, icerik_);
                break;
            }
            icerikDuzeni_->addWidget(adimGorunumu_);
        }
        icerikDuzeni_->addStretch(1);
        kaydirma_->verticalScrollBar()->setValue(0);
    }
    if (!hesapYok && d.adim < 4 && !d.notlar.isEmpty()) {
        // Goes in at index 0, because the step view is already in the layout and the notes belong
        // above it.
        notlar_ = notKarti(d.notlar, icerik_);
        icerikDuzeni_->insertWidget(0, notlar_);
    }
    // Runs for a view just built as well as for a kept one. At most one of the two exists, and the
    // no-account card leaves both null.
    if (adimGorunumu_)
        adimGorunumu_->yenile();
    if (uretim_)
        uretim_->yenile();
}

void Sihirbaz::altCubuk() {
    const SihirbazState &d = *durum_;
    auto *h = static_cast<QHBoxLayout *>(alt_->layout());
    dpxDuzeniSonraBosalt(h);
    QPointer<SihirbazState> s(durum_);
    if (d.adim < 4) {
        h->addWidget(yazi(QString::number(d.gunler.size()) + QStringLiteral(" gün · ") +
                              QString::number(d.icerikSayisi()) + QStringLiteral(" içerik · ") +
                              QString::number(d.seciliUrunler.size()) + QStringLiteral(" ürün"),
                          Tema::Palet::gri600, 13, false, alt_));
        h->addStretch(1);
        // The target step is worked out from the state at the moment of the click, not from the
        // step drawn here.
        if (d.adim > 0)
            h->addWidget(new DpxDugme({.etiket = QStringLiteral("Geri"),
                                       .eylem =
                                           [s] {
                                               if (s)
                                                   s->git(s->adim - 1);
                                           }},
                                      alt_));
        // Mirrors hesapYok in govde(): beside the no-account card there is no "İleri", while a
        // list that holds no value yet still allows it.
        const bool hesapVar = !d.hesaplar || !d.hesaplar->isEmpty();
        if (d.adim < 3 && hesapVar) {
            // An obstacle keeps the button visible but disabled and faded, with the reason as its
            // tool tip, so the user learns what the step still needs.
            const std::optional<QString> engel = d.ileriEngeli();
            auto *ileri = new DpxDugme({.etiket = QStringLiteral("İleri"),
                                        .birincil = true,
                                        .eylem =
                                            [s] {
                                                if (s)
                                                    s->git(s->adim + 1);
                                            }},
                                       alt_);
            ileri->setObjectName(QStringLiteral("ileri"));
            if (engel) {
                ileri->setEnabled(false);
                ileri->setToolTip(*engel);
                soluklastir(ileri, true);
            }
            h->addWidget(ileri);
        }
        if (d.adim == 3) {
            // No source and a source without an answer both count as permitted; only a definite
            // false replaces the button with the note.
            const std::optional<bool> yetki = yetki_ ? yetki_() : std::optional<bool>();
            if (yetki.value_or(true)) {
                auto *bas = new DpxDugme({.etiket = QStringLiteral("Üretimi başlat"),
                                          .birincil = true,
                                          .eylem =
                                              [s] {
                                                  if (s)
                                                      s->baslat();
                                              }},
                                         alt_);
                bas->setObjectName(QStringLiteral("baslat"));
                const bool olur = d.icerikSayisi() >= 1;
                bas->setEnabled(olur);
                soluklastir(bas, !olur);
                h->addWidget(bas);
            } else {
                QLabel *y = yazi(QStringLiteral("Üretim için oluşturma yetkisi gerekir."),
                                 Tema::Palet::gri600, 13, false, alt_);
                y->setObjectName(QStringLiteral("yetkiYok"));
                h->addWidget(y);
            }
        }
        return;
    }
    h->addWidget(yazi(d.calisiyor ? QStringLiteral("Üretim sürüyor; bu sırada pencere kapatılamaz.")
                                  : QString::number(d.uretilen()) + QStringLiteral(" içerik üretildi."),
                      Tema::Palet::gri600, 13, false, alt_));
    h->addStretch(1);
    // While production runs, stopping is the only action offered. After the request the button
    // stays, disabled and relabelled, until calisiyor turns false and a redraw brings the close
    // button.
    if (d.calisiyor) {
        auto *dur = new DpxDugme(
            {.etiket = d.durdurIstendi ? QStringLiteral("Durduruluyor…") : QStringLiteral("Durdur"),
             .eylem =
                 [s] {
                     if (s)
                         s->durdur();
                 }},
            alt_);
        dur->setObjectName(QStringLiteral("durdur"));
        dur->setEnabled(!d.durdurIstendi);
        h->addWidget(dur);
        return;
    }
    // Both labels run the same close. The button does not open the calendar itself: bitir() passes
    // on the month from kapanisAyi() as the dialog's result.
    const bool uretildi = d.uretilen() > 0;
    QPointer<Sihirbaz> ben(this);
    auto *kapat =
        new DpxDugme({.etiket = uretildi ? QStringLiteral("Takvimde göster") : QStringLiteral("Kapat"),
                      .simge = uretildi ? Ikon{0xF133} : Ikon{},
                      .birincil = uretildi,
                      .eylem =
                          [ben] {
                              if (ben)
                                  ben->kapatIste();
                          }},
                     alt_);
    kapat->setObjectName(QStringLiteral("kapat"));
    h->addWidget(kapat);
}

// Esc, the header's close button and the one in the bottom bar all come here. kapaniyor_ is set
// while the question is open and after bitir(), so a second Esc opens no second question.
void Sihirbaz::kapatIste() {
    if (durum_->calisiyor || kapaniyor_)
        return;
    if (durum_->planlandi()) {
        kapatSor(this);
        return;
    }
    bitir();
}

// ben is taken by value, so the guarded pointer lives in the coroutine across the wait. It must
// not be null on entry, since it is used at once.
QCoro::Task<> Sihirbaz::kapatSor(QPointer<Sihirbaz> ben) {
    ben->kapaniyor_ = true;
    DpxOnayAyari ayar;
    ayar.metin = QStringLiteral("Seçtiğiniz günler, hesaplar ve ürünler kaydedilmez; üretim başlamadı.");
    ayar.tehlike = true;
    const QString baslik = QStringLiteral("Plan kapatılsın mı?");
    const QString etiket = QStringLiteral("Kapat");
    const bool tamam = co_await dpxOnay(ben.data(), baslik, etiket, ayar);
    if (!ben)
        co_return;
    // Answering no must open the gate for the next attempt. calisiyor is read again because
    // production may have started while the question was open.
    ben->kapaniyor_ = false;
    if (tamam && !ben->durum_->calisiyor)
        ben->bitir();
}

void Sihirbaz::bitir() {
    kapaniyor_ = true;
    // The month is read before the state is closed. Without one the result is an empty QVariant,
    // which the receiver can tell from a month.
    const std::optional<QString> ay = durum_->kapanisAyi();
    durum_->kapat();
    dpxDiyalogKapat(this, ay ? QVariant(*ay) : QVariant());
}

// Goes straight to bitir(), so no question is asked even when planlandi() holds. The dialog is
// closed first and the new screen opened after it.
void Sihirbaz::hesaplaraGit() {
    // The caller resumes as the dialog closes and may drop it: nothing of it is used after.
    Kapsayici &oturum = oturum_;
    bitir();
    ekranaGit(oturum, QStringLiteral("/dijital-operasyonlar/sosyal-hesaplar"));
}

} // namespace tarvix::dijital_toplu
