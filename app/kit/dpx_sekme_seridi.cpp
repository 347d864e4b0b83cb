/*
 * Builds a row of self-painted tabs that scrolls sideways when it is wider than its view. A click
 * runs from the button through ayar_.secildi to the owner, who may answer with seciliAyarla, and
 * that rebuilds the row. The scroll bars are hidden, yet the horizontal one still holds the
 * position that arrows, wheel, animation and centring share, and its signals keep the arrows up to
 * date. Centring waits for a pass of the event loop, because new buttons have no geometry until
 * the layout has run.
 */
#include "dpx_sekme_seridi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/uzerinde_dugmesi.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace tarvix {

namespace {

constexpr Ikon kDisBaglanti{0xF35D, IkonStili::Dolu}; // up-right-from-square
constexpr Ikon kSolOk{0xF053, IkonStili::Dolu};
constexpr Ikon kSagOk{0xF054, IkonStili::Dolu};
constexpr int kOkGenisligi = 40;
// Pixels the row glides for one click on an arrow; kaydir cuts the step short at the row's ends.
constexpr int kOkKaydirma = 260;
constexpr int kKaydirmaMs = 220;

// The QColor constructor that takes a QRgb drops the alpha; fromRgba keeps it, which the fade of
// KaydirmaOku needs.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// One tab, painted by hand. secili_ is set at construction and has no setter, so another selection
// needs new buttons; the pills can change in place through rozetleriAyarla.
class SekmeDugmesi : public UzerindeDugmesi {
public:
    SekmeDugmesi(DpxSekme sekme, bool secili, std::function<void()> basildi, QWidget *ust)
        : UzerindeDugmesi(ust), sekme_(std::move(sekme)), secili_(secili) {
        setText(sekme_.etiket);
        setObjectName(QStringLiteral("sekme:") + sekme_.anahtar);
        setAccessibleName(sekme_.etiket);
        setCursor(secili_ ? Qt::ArrowCursor : Qt::PointingHandCursor);
        if (sekme_.web)
            setToolTip(QStringLiteral("Web panelinde açılır"));
        connect(this, &QAbstractButton::clicked, this, [this, basildi = std::move(basildi)] {
            // The choice may rebuild the strip and with it this button: run a copy.
            const auto b = basildi;
            if (!secili_ && b)
                b();
        });
    }
    // Adds up the same pieces paintEvent places one after another, so the two must change
    // together. With a 50 px label and a 19 px pill: 16 + 18 + 50 + 16 = 100, then 19 + 6 more
    // gives 125. A wrong sum would clip the last pill or the arrow.
    QSize sizeHint() const override {
        int g = 16 + 18 + yaziOlcusu().horizontalAdvance(sekme_.etiket) + 16;
        if (rozetVar())
            g += rozetGenisligi(*sekme_.rozet) + 6;
        if (sekme_.hataSayisi > 0)
            g += rozetGenisligi(QString::number(sekme_.hataSayisi)) + 6;
        if (sekme_.web)
            g += 9 + 6;
        return {g, 42};
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor yaziRengi = renk(secili_     ? Tema::birincil
                                      : uzerinde_ ? Tema::Palet::gri900
                                                  : Tema::Palet::gri500);
        // x is the running left edge: each piece drawn moves it on, so the order of the calls
        // below is the order on screen. The icon and label are centred in height() - 2, clear of
        // the selection line.
        qreal x = 16;
        ikonCiz(p, QRectF(x, 0, 14, height() - 2), sekme_.simge, 12, yaziRengi);
        x += 20;
        const QFont f = yazi();
        p.setFont(f);
        p.setPen(yaziRengi);
        const int w = QFontMetrics(f).horizontalAdvance(sekme_.etiket);
        p.drawText(QRectF(x, 0, w + 2, height() - 2), Qt::AlignVCenter | Qt::AlignLeft, sekme_.etiket);
        x += w + 6;
        // Draws one pill at x and moves x past it and a 6 px gap. It leaves the painter with the
        // small bold font and its own pen and brush, so the label has to be drawn before it.
        auto rozet = [&](const QString &metin, const QColor &zemin, const QColor &yazi) {
            const qreal rw = rozetGenisligi(metin);
            const QRectF r(x, (height() - 18) / 2.0, rw, 18);
            p.setPen(Qt::NoPen);
            p.setBrush(zemin);
            p.drawRoundedRect(r, 9, 9);
            QFont k = f;
            k.setPixelSize(11);
            k.setWeight(QFont::Bold);
            p.setFont(k);
            p.setPen(yazi);
            p.drawText(r, Qt::AlignCenter, metin);
            x += rw + 6;
        };
        if (rozetVar()) {
            if (sekme_.rozetRengi)
                rozet(*sekme_.rozet, *sekme_.rozetRengi, renk(Tema::Palet::beyaz));
            else
                rozet(*sekme_.rozet, renk(secili_ ? Tema::Palet::mavi50 : Tema::Palet::gri100),
                      secili_ ? renk(Tema::birincil) : renk(Tema::Palet::gri500));
        }
        if (sekme_.hataSayisi > 0)
            rozet(QString::number(sekme_.hataSayisi), renk(Tema::hata), renk(Tema::Palet::beyaz));
        if (sekme_.web)
            ikonCiz(p, QRectF(x, (height() - 2) / 2.0 - 4.5, 9, 9), kDisBaglanti, 9,
                    renk(Tema::Palet::gri500));
        if (secili_) {
            p.setPen(Qt::NoPen);
            p.setBrush(renk(Tema::birincil));
            p.drawRect(QRectF(0, height() - 2, width(), 2));
        }
    }

public:
    // The same tab with other pills: drawn again, its width asked again.
    bool ayniSekme(const DpxSekme &s) const {
        return s.anahtar == sekme_.anahtar && s.etiket == sekme_.etiket && s.simge == sekme_.simge &&
               s.web == sekme_.web && s.hedef == sekme_.hedef;
    }
    void rozetleriAyarla(const DpxSekme &s) {
        sekme_.rozet = s.rozet;
        sekme_.rozetRengi = s.rozetRengi;
        sekme_.hataSayisi = s.hataSayisi;
        // updateGeometry makes the layout ask for the new width; update is needed as well, since
        // "3" turning into "4" may leave the width as it was.
        updateGeometry();
        update();
    }

private:
    bool rozetVar() const { return sekme_.rozet && !sekme_.rozet->isEmpty(); }
    QFont yazi() const {
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        return f;
    }
    QFontMetrics yaziOlcusu() const { return QFontMetrics(yazi()); }
    // Measures in the font the pills are painted in, with 6 px of room at either side. The least
    // width equals the pill's height of 18, so a short text gets a circle: 4 px of text gives 18,
    // 20 px gives 32.
    int rozetGenisligi(const QString &metin) const {
        QFont f = font();
        f.setPixelSize(11);
        f.setWeight(QFont::Bold);
        return std::max(18, QFontMetrics(f).horizontalAdvance(metin) + 12);
    }

    DpxSekme sekme_;
    bool secili_;
};

// An arrow over one end of the row: fades from white at the edge to transparent toward the
// tabs, with a round button at the edge.
class KaydirmaOku : public QWidget {
public:
    KaydirmaOku(bool sol, std::function<void()> dokun, QWidget *ust)
        : QWidget(ust), sol_(sol), dokun_(std::move(dokun)) {
        setObjectName(sol ? QStringLiteral("solOk") : QStringLiteral("sagOk"));
        setCursor(Qt::PointingHandCursor);
        setToolTip(sol ? QStringLiteral("Önceki sekmeler") : QStringLiteral("Sonraki sekmeler"));
    }

protected:
    // Acts on release, and only inside the arrow, so a press can be called off by dragging away
    // before letting go.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokun_)
            dokun_();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // The gradient runs from the outer edge inwards, mirrored for the right arrow. At a width
        // of 40 it is solid for the first 22 px and fades over the other 18; the button covers x 4
        // to 26 on the left and 14 to 36 on the right.
        QLinearGradient gecis(sol_ ? QPointF(0, 0) : QPointF(width(), 0),
                              sol_ ? QPointF(width(), 0) : QPointF(0, 0));
        gecis.setColorAt(0, renk(Tema::yuzey));
        gecis.setColorAt(0.55, renk(Tema::yuzey));
        gecis.setColorAt(1, renk(Tema::Palet::saydamBeyaz));
        ressam.fillRect(rect(), gecis);
        const QRectF daire(sol_ ? 4 : width() - 4 - 22, (height() - 22) / 2.0, 22, 22);
        ressam.setPen(QPen(renk(Tema::Palet::gri200), 1));
        ressam.setBrush(renk(Tema::yuzey));
        ressam.drawEllipse(daire);
        ikonCiz(ressam, daire, sol_ ? kSolOk : kSagOk, 9, renk(Tema::Palet::gri500));
    }

private:
    bool sol_;
    std::function<void()> dokun_;
};

} // namespace

DpxSekmeSeridi::DpxSekmeSeridi(QList<DpxSekme> sekmeler, int secili, std::function<void(int)> secildi,
                               QWidget *ust)
    : DpxSekmeSeridi(Ayar{.sekmeler = std::move(sekmeler), .secili = secili, .secildi = std::move(secildi)},
                     ust) {}

DpxSekmeSeridi::DpxSekmeSeridi(Ayar ayar, QWidget *ust)
    : QWidget(ust), ayar_(std::move(ayar)), kaydirma_(new QScrollArea(this)), satir_(new QWidget),
      animasyon_(new QPropertyAnimation(this)) {
    setObjectName(QStringLiteral("sekmeSeridi"));
    auto *dis = dpxDikeyDuzen(this, 0);
    kaydirma_->setObjectName(QStringLiteral("sekmeGorunumu"));
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row grows to the view's width when its tabs are narrower, and keeps its own least width
    // when they are wider; that excess is the scroll range enBuyuk reads.
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setFixedHeight(kYukseklik);
    dpxYatayDuzen(satir_, 2);
    kaydirma_->setWidget(satir_);
    if (ayar_.saydam) {
        kaydirma_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        kaydirma_->viewport()->setAutoFillBackground(false);
        satir_->setAutoFillBackground(false); // setWidget turned it on
    }
    dis->addWidget(kaydirma_);
    if (ayar_.altCizgi) {
        auto *cizgi = new QFrame(this);
        cizgi->setFixedHeight(1);
        cizgi->setStyleSheet(QStringLiteral("background:%1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
        dis->addWidget(cizgi);
    }
    kaydirma_->viewport()->installEventFilter(this);
    satir_->installEventFilter(this);

    // The arrows are children of the strip and in no layout, so they lie over the row and take no
    // room from it; resizeEvent places them. They start hidden, to match solAcik_ and sagAcik_,
    // which start false.
    sol_ = new KaydirmaOku(
        true, [this] { kaydir(-kOkKaydirma); }, this);
    sag_ = new KaydirmaOku(
        false, [this] { kaydir(kOkKaydirma); }, this);
    sol_->hide();
    sag_->hide();

    QScrollBar *cubuk = kaydirma_->horizontalScrollBar();
    animasyon_->setTargetObject(cubuk);
    animasyon_->setPropertyName("value");
    animasyon_->setDuration(kKaydirmaMs);
    animasyon_->setEasingCurve(QEasingCurve::OutCubic);
    // Connected once both arrows exist, since oklariGuncelle uses them. The animation writes the
    // bar's value, so the arrows also follow during a glide.
    connect(cubuk, &QScrollBar::valueChanged, this, [this] { oklariGuncelle(); });
    connect(cubuk, &QScrollBar::rangeChanged, this, [this] { oklariGuncelle(); });
    sekmeleriKur();
}

// Does not call ayar_.secildi, so an owner can call it from that callback without a loop. An index
// outside the list leaves no tab selected and aktif_ null, and then nothing is centred.
void DpxSekmeSeridi::seciliAyarla(int secili) {
    if (secili == ayar_.secili)
        return;
    ayar_.secili = secili;
    const int eski = konum();
    sekmeleriKur();
    kaydirma_->horizontalScrollBar()->setValue(eski);
    // Runs after the layout has placed the new buttons; read now, their geometry would not yet be
    // that of the row. With this as context, the call is dropped if the strip is destroyed first.
    QTimer::singleShot(0, this, [this] { aktifiGoster(); });
}

void DpxSekmeSeridi::sekmeleriAyarla(QList<DpxSekme> sekmeler) {
    // Only the counts changed (a search, a filter): the buttons stay and take their new pills,
    // instead of a row of buttons made, styled and laid out anew in the frame of the list.
    bool ayni = sekmeler.size() == dugmeler_.size();
    for (qsizetype i = 0; ayni && i < sekmeler.size(); ++i)
        ayni = static_cast<SekmeDugmesi *>(dugmeler_[i])->ayniSekme(sekmeler[i]);
    if (ayni) {
        for (qsizetype i = 0; i < sekmeler.size(); ++i)
            static_cast<SekmeDugmesi *>(dugmeler_[i])->rozetleriAyarla(sekmeler[i]);
        // The stored list must follow the buttons: sekmeler() returns it and the next sekmeleriKur
        // builds from it.
        ayar_.sekmeler = std::move(sekmeler);
        return;
    }
    ayar_.sekmeler = std::move(sekmeler);
    const int eski = konum();
    sekmeleriKur();
    kaydirma_->horizontalScrollBar()->setValue(eski);
}

// Empties the row and builds it again from ayar_. The callers put the scroll position back
// themselves.
void DpxSekmeSeridi::sekmeleriKur() {
    aktif_ = nullptr;
    auto *dizi = static_cast<QHBoxLayout *>(satir_->layout());
    while (QLayoutItem *oge = dizi->takeAt(0)) {
        if (QWidget *eski = oge->widget()) {
            // deleteLater leaves the old button in satir_ until the event loop runs, so it is
            // hidden at once to keep it from showing among the new ones.
            eski->hide();
            eski->deleteLater(); // may be the tab whose click led here
        }
        // takeAt hands the item over to the caller. The closing stretch also comes through here,
        // as an item without a widget.
        delete oge;
    }
    dugmeler_.clear();
    for (int i = 0; i < ayar_.sekmeler.size(); ++i) {
        const bool secili = i == ayar_.secili;
        auto *d = new SekmeDugmesi(
            ayar_.sekmeler[i], secili,
            [this, i] {
                if (ayar_.secildi)
                    ayar_.secildi(i);
            },
            satir_);
        dugmeler_ << d;
        dizi->addWidget(d);
        // Shown now, not at the layout's queued show in the next pass: new counts on a shown
        // strip are painted in the frame of the list they came with, not in one after it.
        if (satir_->isVisible())
            d->show();
        if (secili)
            aktif_ = d;
    }
    // Takes the spare width, so the tabs stay packed at the left when the row is wider than they
    // need.
    dizi->addStretch(1);
}

void DpxSekmeSeridi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Centres on the first show only; a strip hidden and shown again keeps the place the user
    // scrolled to.
    if (!ilkKare_) {
        ilkKare_ = true;
        QTimer::singleShot(0, this, [this] { aktifiGoster(); });
    }
    oklariGuncelle();
}

void DpxSekmeSeridi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    sol_->setGeometry(0, 0, kOkGenisligi, kYukseklik);
    sag_->setGeometry(width() - kOkGenisligi, 0, kOkGenisligi, kYukseklik);
    oklariGuncelle();
}

bool DpxSekmeSeridi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == satir_ && olay->type() == QEvent::Resize)
        oklariGuncelle();
    if (nesne == kaydirma_->viewport() && olay->type() == QEvent::Wheel)
        return tekerlek(static_cast<QWheelEvent *>(olay));
    return QWidget::eventFilter(nesne, olay);
}

int DpxSekmeSeridi::enBuyuk() const {
    return kaydirma_->horizontalScrollBar()->maximum();
}

int DpxSekmeSeridi::konum() const {
    return kaydirma_->horizontalScrollBar()->value();
}

// Arrows only where there is more to see.
void DpxSekmeSeridi::oklariGuncelle() {
    // While the strip is hidden the flags stay as they are; showEvent calls this again.
    if (!isVisible())
        return;
    // One pixel of slack at either end: with a maximum of 300 the left arrow shows from position 2
    // and the right one up to 298.
    const bool sol = konum() > 1;
    const bool sag = konum() < enBuyuk() - 1;
    if (sol != solAcik_ || sag != sagAcik_) {
        solAcik_ = sol;
        sagAcik_ = sag;
        sol_->setVisible(sol);
        sag_->setVisible(sag);
        sol_->raise();
        sag_->raise();
    }
}

// Centres the selected tab, as far as the row's ends allow, without animation.
void DpxSekmeSeridi::aktifiGoster() {
    if (!isVisible() || !aktif_)
        return;
    if (enBuyuk() > 0) {
        const QRect yer = aktif_->geometry();
        // Brings the tab's middle to the view's middle. A tab at x 400, 100 wide, in a view of 300
        // gives 400 + 50 - 150 = 300; one at x 20 gives -80, which the clamp turns into 0.
        const int hedef = yer.x() + yer.width() / 2 - kaydirma_->viewport()->width() / 2;
        // A glide still running would overwrite the value set next.
        animasyon_->stop();
        kaydirma_->horizontalScrollBar()->setValue(std::clamp(hedef, 0, enBuyuk()));
    }
    oklariGuncelle();
}

void DpxSekmeSeridi::kaydir(int fark) {
    // Counts from where the row is now, not from the end of a running glide: a second click at 100
    // on the way to 260 aims for 360, not 520.
    const int hedef = std::clamp(konum() + fark, 0, enBuyuk());
    animasyon_->stop();
    animasyon_->setStartValue(konum());
    animasyon_->setEndValue(hedef);
    animasyon_->start();
}

// A wheel turned up or down scrolls the row sideways while the row is wider than the view. At
// either end the turn is left to the page around it, as is a mostly sideways one.
bool DpxSekmeSeridi::tekerlek(QWheelEvent *olay) {
    // An ordinary wheel has no pixel delta, so its angle delta serves as pixels: a notch down with
    // y = -120 moves the row from 100 to 220.
    const QPoint fark = olay->pixelDelta().isNull() ? olay->angleDelta() : olay->pixelDelta();
    if (enBuyuk() > 0 && std::abs(fark.y()) > std::abs(fark.x())) {
        const int hedef = std::clamp(konum() - fark.y(), 0, enBuyuk());
        if (hedef != konum()) {
            animasyon_->stop();
            kaydirma_->horizontalScrollBar()->setValue(hedef);
            olay->accept();
            return true;
        }
    }
    // Not ours: on to the parents, without the scroll area's own handling.
    olay->ignore();
    return true;
}

} // namespace tarvix
