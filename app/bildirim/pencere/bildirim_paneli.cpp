/*
 * Rebuilds the column of cards from the controller's state each time degisti fires, then measures
 * the result and reports its size back. yenile empties the layout and fills it again in payload
 * order, but keeps the Kart widgets by showing key, so a card that stays goes on with its
 * animation. Measuring is put off to the next turn of the event loop and shared by all requests
 * made until then. Pointer enter, leave and hide are passed to the controller, which pauses the
 * countdowns.
 */
#include "app/bildirim/pencere/bildirim_paneli.h"

#include "app/bildirim/pencere/bildirim_paneli_denetleyici.h"
#include "app/bildirim/pencere/kart.h"
#include "app/bildirim/pencere/ust_serit.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using bildirim_penceresi::Kart;
using bildirim_penceresi::UstSerit;
using Json = nlohmann::ordered_json;

namespace {

// The 1-pixel rule between two cards.
class Cizgi : public QWidget {
public:
    explicit Cizgi(QWidget *ust) : QWidget(ust) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), QColor::fromRgba(Tema::kartKenari));
    }
};

} // namespace

// icerik_ sits in no layout of this widget: olc and resizeEvent place it by hand, which lets it
// stay at the bottom-right whatever size the window has at the moment. The closing yenile picks up
// a state the controller may already hold.
BildirimPaneli::BildirimPaneli(BildirimPaneliDenetleyici *denetleyici, QWidget *ust)
    : QWidget(ust), denetleyici_(denetleyici), icerik_(new QWidget(this)) {
    setObjectName(QStringLiteral("bildirimPaneli"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    icerik_->setObjectName(QStringLiteral("bildirimPaneliIcerigi"));
    dpxDikeyDuzen(icerik_, 0);
    icerik_->installEventFilter(this);
    connect(denetleyici, &BildirimPaneliDenetleyici::degisti, this, &BildirimPaneli::yenile);
    yenile();
}

BildirimPaneli::~BildirimPaneli() = default;

BildirimPaneliDenetleyici *BildirimPaneli::denetleyici() const {
    return denetleyici_.data();
}

// Walks the layout because kartlar_ is a hash and has no order; the strip and the rules fail the
// cast and are skipped.
QList<Kart *> BildirimPaneli::kartlar() const {
    QList<Kart *> sonuc;
    auto *sutun = icerik_->layout();
    for (int i = 0; i < sutun->count(); ++i) {
        if (auto *kart = qobject_cast<Kart *>(sutun->itemAt(i)->widget()))
            sonuc << kart;
    }
    return sonuc;
}

UstSerit *BildirimPaneli::ustSerit() const {
    return serit_.data();
}

void BildirimPaneli::yenile() {
    if (!denetleyici_)
        return;
    const BildirimPenceresiDurumu &durum = denetleyici_->durum();
    auto *sutun = static_cast<QVBoxLayout *>(icerik_->layout());
    // Deleting a layout item leaves its widget alive as a child of icerik_, so kept cards survive
    // and are added again below.
    while (QLayoutItem *oge = sutun->takeAt(0))
        delete oge;
    for (const QPointer<QWidget> &cizgi : std::as_const(cizgiler_))
        delete cizgi.data();
    cizgiler_.clear();

    // Views of showings that left the payload go; the others keep their state and animation.
    QSet<QString> anahtarlar;
    for (const ZelpaBildirim &kart : durum.kartlar)
        anahtarlar.insert(BildirimPaneliDenetleyici::gosterimAnahtari(kart));
    for (auto it = kartlar_.begin(); it != kartlar_.end();) {
        if (anahtarlar.contains(it.key())) {
            ++it;
        } else {
            // The card goes at once, possibly while its own action is still running up the stack;
            // Kart::bildir works on a copy of the callback for this reason.
            delete it->data();
            it = kartlar_.erase(it);
        }
    }

    const int adet = int(durum.kartlar.size());
    // One card with fazla 0 shows no strip; one card with fazla 3, or two cards with fazla 0,
    // shows it.
    const bool seritVar = adet >= 2 || (adet > 0 && durum.fazla > 0);
    // The strip takes its numbers when built, so a changed number means a new strip; with the same
    // numbers the old widget stays.
    if (!seritVar || seritKartSayisi_ != adet || seritFazla_ != int(durum.fazla)) {
        delete serit_.data();
        serit_ = nullptr;
        seritKartSayisi_ = -1;
        seritFazla_ = -1;
    }
    if (seritVar && !serit_) {
        QPointer<BildirimPaneliDenetleyici> d = denetleyici_;
        serit_ = new UstSerit(
            adet, int(durum.fazla),
            [d] {
                if (d)
                    d->hepsiniGoster();
            },
            [d] {
                if (d)
                    d->tumunuKapat();
            },
            icerik_);
        seritKartSayisi_ = adet;
        seritFazla_ = int(durum.fazla);
    }
    if (serit_) {
        sutun->addWidget(serit_);
        serit_->show();
    }

    for (int i = 0; i < adet; ++i) {
        const ZelpaBildirim &bildirim = durum.kartlar.at(i);
        const QString anahtar = BildirimPaneliDenetleyici::gosterimAnahtari(bildirim);
        const bool kapaniyor = denetleyici_->kapaniyor(anahtar);
        if (i > 0) {
            auto *cizgi = new Cizgi(icerik_);
            cizgiler_ << cizgi;
            sutun->addWidget(cizgi);
            cizgi->show();
        }
        // Gives null both for a key not seen before and for a card that was destroyed elsewhere.
        Kart *kart = kartlar_.value(anahtar);
        if (kart) {
            kart->guncelle(denetleyici_->simdi(), kapaniyor);
        } else {
            QPointer<BildirimPaneliDenetleyici> d = denetleyici_;
            kart = new Kart(
                bildirim, denetleyici_->simdi(), kapaniyor,
                [d, bildirim](const QString &eylem, const Json &veri) {
                    if (d)
                        d->kapat(bildirim, eylem, veri);
                },
                icerik_);
            kartlar_.insert(anahtar, kart);
        }
        sutun->addWidget(kart);
        kart->show();
    }
    sutun->activate();
    olcumPlanla();
}

int BildirimPaneli::icerikYuksekligi() const {
    if (!denetleyici_ || denetleyici_->durum().kartlar.isEmpty())
        return 0;
    return icerik_->layout()->totalHeightForWidth(kGenislik);
}

// However many cards ask within one turn, a single olc runs.
void BildirimPaneli::olcumPlanla() {
    if (olcumPlanli_)
        return;
    olcumPlanli_ = true;
    // After the current turn of the event loop, once the new content is laid out.
    QTimer::singleShot(0, this, &BildirimPaneli::olc);
}

void BildirimPaneli::olc() {
    // Cleared before the work, so a layout request raised by the measuring itself can plan another
    // round.
    olcumPlanli_ = false;
    const int yukseklik = icerikYuksekligi();
    // The content hangs from the bottom edge: in a panel 400 high, content of 150 starts at y 250.
    // When the content is taller than the panel, y turns negative and the top is cut until the
    // window grows.
    icerik_->setGeometry(width() - kGenislik, height() - yukseklik, kGenislik, yukseklik);
    updateGeometry();
    if (denetleyici_)
        denetleyici_->boyut(QSizeF(kGenislik, yukseklik));
}

QSize BildirimPaneli::sizeHint() const {
    return {kGenislik, icerikYuksekligi()};
}

void BildirimPaneli::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    const int yukseklik = icerikYuksekligi();
    // Only places the content; the size is reported from olc, so a resize by the window does not
    // by itself send a new report.
    icerik_->setGeometry(width() - kGenislik, height() - yukseklik, kGenislik, yukseklik);
}

void BildirimPaneli::enterEvent(QEnterEvent *olay) {
    if (denetleyici_)
        denetleyici_->fare(true);
    QWidget::enterEvent(olay);
}

void BildirimPaneli::leaveEvent(QEvent *olay) {
    if (denetleyici_)
        denetleyici_->fare(false);
    QWidget::leaveEvent(olay);
}

void BildirimPaneli::hideEvent(QHideEvent *olay) {
    // A window hidden under the pointer gets no leave of its own: without this, the next cards
    // would wait for a pointer that is long gone and never close.
    if (denetleyici_)
        denetleyici_->fare(false);
    QWidget::hideEvent(olay);
}

bool BildirimPaneli::eventFilter(QObject *nesne, QEvent *olay) {
    // A card grew or shrank (its snooze row opened, a line wrapped): report the new size.
    if (nesne == icerik_ && olay->type() == QEvent::LayoutRequest)
        olcumPlanla();
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
