/*
 * Draws a module's header card: a wrapping row with the title block and the actions, and below it
 * a strip of tabs that scrolls sideways when it is wider than the card. A click on a tab runs the
 * strip's callback, which opens the tab's rota through siteyiAc or ekranaGit. The click does not
 * move the selection; that happens in seciliAnahtarAyarla, which rebuilds the tabs. Arrows, wheel
 * and centring act on one horizontal scroll bar, and its value and range signals decide which
 * arrows show.
 */
#include "app/ekranlar/ortak/modul_baslik.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvix {

namespace {

constexpr QRgb kAcikMavi = Tema::Palet::mavi50;
constexpr QRgb kKoyu = Tema::Palet::gri900;
constexpr QRgb kAcikGri = Tema::Palet::gri100;
constexpr QRgb kKenar = Tema::Palet::gri200;
constexpr Ikon kDisBaglanti{0xF35D, IkonStili::Dolu}; // up-right-from-square
constexpr Ikon kSolOk{0xF053, IkonStili::Dolu};
constexpr Ikon kSagOk{0xF054, IkonStili::Dolu};
// Pixels the row moves for one press of an arrow; kaydir shortens the last step at the row's ends.
constexpr int kOkKaydirma = 260;
constexpr int kKaydirmaMs = 220;
constexpr int kGecisMs = 150;

QColor karistir(const QColor &a, const QColor &b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QLabel *yaziEtiketi(const QString &metin, const QFont &yazi, QRgb renk, QWidget *ust) {
    auto *etiket = new QLabel(metin, ust);
    // Plain text keeps QLabel from detecting markup, so a title containing angle brackets appears
    // as written.
    etiket->setTextFormat(Qt::PlainText);
    etiket->setFont(yazi);
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgba(renk));
    etiket->setPalette(p);
    return etiket;
}

// One tab: painted as a whole, so that its three looks can blend into each other.
class Sekme : public QWidget {
public:
    // The look for aktif is fixed at construction; a changed selection needs new tabs, which the
    // strip makes in sekmeleriKur.
    Sekme(const ModulSekme &sekme, bool aktif, std::function<void()> sec, QWidget *ust)
        : QWidget(ust), sekme_(sekme), aktif_(aktif), sec_(std::move(sec)),
          animasyon_(new QVariantAnimation(this)) {
        setObjectName(QStringLiteral("sekme:") + sekme.anahtar);
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (!aktif_)
            setCursor(Qt::PointingHandCursor);
        if (sekme.web)
            setToolTip(QStringLiteral("Web panelinde açılır"));
        setAccessibleName(sekme.etiket);
        animasyon_->setDuration(kGecisMs);
        // The animated value is the hover progress, 0 at rest and 1 fully hovered; paintEvent
        // blends text and background by it.
        connect(animasyon_, &QVariantAnimation::valueChanged, this, [this](const QVariant &d) {
            uzerindeGecis_ = d.toReal();
            update();
        });
    }

    bool aktif() const { return aktif_; }
    bool uzerinde() const { return uzerinde_; }
    const ModulSekme &sekme() const { return sekme_; }

    // The width adds up the same steps paintEvent walks through, so a change to a gap or icon size
    // belongs in both. A label 60.4 wide gives 14 + 12 + 6 + 60.4 + 14 = 106.4, rounded up to 107;
    // the web mark adds 5 + 9 and makes it 121. The height is the tallest content plus 18 of
    // padding and 2 for the line at the bottom.
    QSize sizeHint() const override {
        qreal g = 14 + 12 + 6 + etiketOlcusu().horizontalAdvance(sekme_.etiket);
        qreal y = std::max<qreal>(12, etiketOlcusu().height());
        if (rozetVar()) {
            const QSizeF r = rozetBoyu();
            g += 6 + r.width();
            y = std::max(y, r.height());
        }
        if (sekme_.web)
            g += 5 + 9;
        g += 14;
        return QSize(int(std::ceil(g)), int(std::ceil(y)) + 18 + 2);
    }

protected:
    void enterEvent(QEnterEvent *) override { uzerindeAyarla(true); }
    void leaveEvent(QEvent *) override { uzerindeAyarla(false); }

    // Acts on release, so dragging off the tab before letting go cancels the choice. The active
    // tab ignores clicks altogether.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() != Qt::LeftButton || aktif_ || !rect().contains(olay->position().toPoint()))
            return;
        // The choice rebuilds the screen and with it this tab: run a copy.
        const auto sec = sec_;
        if (sec)
            sec();
    }

    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        QColor yazi, zemin, cizgi;
        if (aktif_) {
            yazi = QColor::fromRgba(Tema::birincil);
            zemin = QColor::fromRgba(kAcikMavi);
            cizgi = QColor::fromRgba(Tema::birincil);
        } else {
            yazi = karistir(QColor::fromRgba(Tema::Palet::gri500), QColor::fromRgba(kKoyu), uzerindeGecis_);
            zemin = karistir(QColor::fromRgba(Tema::saydam(Tema::Palet::gri50, 0)),
                             QColor::fromRgba(kAcikGri), uzerindeGecis_);
            cizgi = Qt::transparent;
        }
        // The background ends 2 pixels above the bottom, where the active tab's line is drawn;
        // content is centred in this box, not in the full height.
        const QRectF kutu(0, 0, width(), height() - 2);
        QPainterPath yol;
        // Outline with only the top corners rounded: up the left side, a clockwise quarter arc of
        // radius 9 (angle 180 to 90), along the top, the matching arc down, and a square foot.
        yol.moveTo(0, kutu.bottom());
        yol.lineTo(0, 9);
        yol.arcTo(QRectF(0, 0, 18, 18), 180, -90);
        yol.lineTo(width() - 9, 0);
        yol.arcTo(QRectF(width() - 18, 0, 18, 18), 90, -90);
        yol.lineTo(width(), kutu.bottom());
        yol.closeSubpath();
        ressam.fillPath(yol, zemin);
        ressam.fillRect(QRectF(0, height() - 2, width(), 2), cizgi);

        const qreal orta = kutu.height() / 2.0;
        // x is the running left edge of the next piece; each optional piece moves it on, so the
        // web mark follows the badge when there is one and the label otherwise.
        qreal x = 14;
        ikonCiz(ressam, QRectF(x, orta - 6, 12, 12), sekme_.simge, 12, yazi);
        x += 12 + 6;
        const qreal eg = etiketOlcusu().horizontalAdvance(sekme_.etiket);
        ressam.setFont(etiketYazisi());
        ressam.setPen(yazi);
        // The extra pixel leaves room for a fractional text width.
        ressam.drawText(QRectF(x, 0, eg + 1, kutu.height()), Qt::AlignVCenter | Qt::AlignLeft, sekme_.etiket);
        x += eg;
        if (rozetVar()) {
            x += 6;
            const QSizeF r = rozetBoyu();
            const QRectF rozet(QPointF(x, orta - r.height() / 2), r);
            ressam.setPen(Qt::NoPen);
            ressam.setBrush(sekme_.rozetRengi.value_or(QColor::fromRgba(kAcikGri)));
            // A radius of half the height turns the badge into a pill.
            ressam.drawRoundedRect(rozet, r.height() / 2, r.height() / 2);
            ressam.setFont(rozetYazisi());
            // White text goes only on a badge colour the tab brought itself; the default light
            // grey badge gets grey text.
            ressam.setPen(sekme_.rozetRengi ? QColor(Qt::white) : QColor::fromRgba(Tema::Palet::gri500));
            ressam.drawText(rozet, Qt::AlignCenter, *sekme_.rozet);
            x += r.width();
        }
        if (sekme_.web)
            ikonCiz(ressam, QRectF(x + 5, orta - 4.5, 9, 9), kDisBaglanti, 9,
                    QColor::fromRgba(Tema::Palet::gri500));
    }

private:
    bool rozetVar() const { return sekme_.rozet && !sekme_.rozet->isEmpty(); }
    // Reads the badge text without a check, so call it only after rozetVar() has returned true.
    QSizeF rozetBoyu() const {
        const QFontMetricsF olcu(rozetYazisi());
        return QSizeF(olcu.horizontalAdvance(*sekme_.rozet) + 12, olcu.height() + 2);
    }
    static QFont etiketYazisi() { return dpxYazi(13.12, QFont::DemiBold); }
    static QFont rozetYazisi() { return dpxYazi(10.6, QFont::ExtraBold); }
    static QFontMetricsF etiketOlcusu() { return QFontMetricsF(etiketYazisi()); }

    // Restarts the fade from the progress reached so far. If the pointer leaves at 0.4, the colour
    // runs from 0.4 back to 0 instead of jumping to full hover first.
    void uzerindeAyarla(bool uzerinde) {
        if (uzerinde_ == uzerinde)
            return;
        uzerinde_ = uzerinde;
        animasyon_->stop();
        animasyon_->setStartValue(uzerindeGecis_);
        animasyon_->setEndValue(uzerinde ? 1.0 : 0.0);
        animasyon_->start();
    }

    ModulSekme sekme_;
    bool aktif_;
    std::function<void()> sec_;
    QVariantAnimation *animasyon_;
    bool uzerinde_ = false;
    // Kept between animations as the start value of the next one, which prevents a jump in colour.
    qreal uzerindeGecis_ = 0;
};

// An arrow over one edge of the strip: fades from white at the edge to transparent toward the
// tabs, with a round button at the edge.
class KaydirmaOku : public QWidget {
public:
    KaydirmaOku(bool sol, std::function<void()> dokun, QWidget *ust)
        : QWidget(ust), sol_(sol), dokun_(std::move(dokun)) {
        setObjectName(sol ? QStringLiteral("solOk") : QStringLiteral("sagOk"));
        setFixedWidth(40);
        setCursor(Qt::PointingHandCursor);
        setToolTip(sol ? QStringLiteral("Önceki sekmeler") : QStringLiteral("Sonraki sekmeler"));
    }

protected:
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && dokun_)
            dokun_();
    }

    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        // The gradient runs from the outer edge inward, so the right arrow swaps its end points.
        // At the fixed width of 40, the first 22 pixels are solid white and the remaining 18 fade
        // out.
        QLinearGradient gecis(sol_ ? QPointF(0, 0) : QPointF(width(), 0),
                              sol_ ? QPointF(width(), 0) : QPointF(0, 0));
        gecis.setColorAt(0, Qt::white);
        gecis.setColorAt(0.55, Qt::white);
        gecis.setColorAt(1, QColor::fromRgba(Tema::Palet::saydamBeyaz));
        ressam.fillRect(rect(), gecis);
        // The circle keeps 4 pixels from its outer edge: x from 4 to 26 on the left arrow, 14 to
        // 36 on the right.
        const QRectF daire(sol_ ? 4 : width() - 4 - 22, (height() - 22) / 2.0, 22, 22);
        ressam.setPen(QPen(QColor::fromRgba(kKenar), 1));
        ressam.setBrush(Qt::white);
        ressam.drawEllipse(daire);
        ikonCiz(ressam, daire, sol_ ? kSolOk : kSagOk, 9, QColor::fromRgba(Tema::Palet::gri500));
    }

private:
    bool sol_;
    std::function<void()> dokun_;
};

} // namespace

// The scrolling row of tabs with its arrows.
class SekmeSeridi : public QWidget {
public:
    SekmeSeridi(QList<ModulSekme> sekmeler, QString seciliAnahtar,
                std::function<void(const ModulSekme &)> sec, QWidget *ust)
        : QWidget(ust), sekmeler_(std::move(sekmeler)), secili_(std::move(seciliAnahtar)),
          sec_(std::move(sec)), gorunum_(new QScrollArea(this)), satir_(new QWidget),
          kaydirma_(new QPropertyAnimation(this)) {
        setObjectName(QStringLiteral("sekmeSeridi"));
        gorunum_->setObjectName(QStringLiteral("sekmeGorunumu"));
        gorunum_->setFrameShape(QFrame::NoFrame);
        gorunum_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        gorunum_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The row keeps its own width instead of being fitted to the view; together with the
        // layout's SetFixedSize this is what lets it grow wider than the view and scroll.
        gorunum_->setWidgetResizable(false);
        gorunum_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        gorunum_->viewport()->setAutoFillBackground(false);
        auto *dizi = new QHBoxLayout(satir_);
        dizi->setContentsMargins(0, 0, 0, 0);
        dizi->setSpacing(2);
        dizi->setSizeConstraint(QLayout::SetFixedSize);
        gorunum_->setWidget(satir_);
        satir_->setAutoFillBackground(false); // setWidget turned it on: the card shows through
        // The viewport is watched for wheel turns and the row for size changes; both arrive in
        // eventFilter.
        gorunum_->viewport()->installEventFilter(this);
        satir_->installEventFilter(this);

        auto *dis = new QVBoxLayout(this);
        dis->setContentsMargins(0, 0, 0, 0);
        dis->addWidget(gorunum_);

        // Created after the scroll area and raised when shown, so the arrows lie over the tabs.
        // They are placed by hand in resizeEvent and take no room in the layout.
        sol_ = new KaydirmaOku(
            true, [this] { kaydir(-kOkKaydirma); }, this);
        sag_ = new KaydirmaOku(
            false, [this] { kaydir(kOkKaydirma); }, this);
        sol_->hide();
        sag_->hide();

        QScrollBar *cubuk = gorunum_->horizontalScrollBar();
        kaydirma_->setTargetObject(cubuk);
        kaydirma_->setPropertyName("value");
        kaydirma_->setDuration(kKaydirmaMs);
        kaydirma_->setEasingCurve(QEasingCurve::OutCubic);
        connect(cubuk, &QScrollBar::valueChanged, this, [this] { oklariGuncelle(); });
        // The range changes when the row or the view changes width, which can make an arrow needed
        // or needless without any scrolling.
        connect(cubuk, &QScrollBar::rangeChanged, this, [this] { oklariGuncelle(); });
        // Comes last because it fills the row's layout and sets the height of the scroll area,
        // both made above.
        sekmeleriKur();
    }

    const QString &secili() const { return secili_; }

    // Rebuilds the tabs for the new key; the current key again changes nothing. A key that no tab
    // has leaves the strip without an active tab, and aktifiGoster then does not scroll.
    void seciliAyarla(const QString &anahtar) {
        if (anahtar == secili_)
            return;
        secili_ = anahtar;
        // Replacing the tabs can change the scroll range and with it the value, so the position is
        // saved and put back before the new tab is centred.
        const int konum = gorunum_->horizontalScrollBar()->value();
        sekmeleriKur();
        gorunum_->horizontalScrollBar()->setValue(konum);
        // Centring waits for the event loop, when the new tabs have been laid out and their
        // geometry can be read. With this as context, the call is dropped if the strip is
        // destroyed first.
        QTimer::singleShot(0, this, [this] { aktifiGoster(); });
    }

    QSize sizeHint() const override { return QSize(200, satir_->sizeHint().height()); }
    // A minimum width of 0 lets the header become narrower than its tabs; the row scrolls instead
    // of forcing the window wider.
    QSize minimumSizeHint() const override { return QSize(0, satir_->sizeHint().height()); }

protected:
    void showEvent(QShowEvent *olay) override {
        QWidget::showEvent(olay);
        // Only the first showing centres the active tab; later ones keep the position the user
        // scrolled to.
        if (!ilkKare_) {
            ilkKare_ = true;
            QTimer::singleShot(0, this, [this] { aktifiGoster(); });
        }
        oklariGuncelle();
    }

    void resizeEvent(QResizeEvent *olay) override {
        QWidget::resizeEvent(olay);
        sol_->setGeometry(0, 0, 40, height());
        sag_->setGeometry(width() - 40, 0, 40, height());
        gorunum_->setFixedHeight(satir_->sizeHint().height());
        oklariGuncelle();
    }

    // Row resizes are only observed and passed on, while wheel events over the view are fully
    // decided by tekerlek.
    bool eventFilter(QObject *nesne, QEvent *olay) override {
        if (nesne == satir_ && olay->type() == QEvent::Resize)
            oklariGuncelle();
        if (nesne == gorunum_->viewport() && olay->type() == QEvent::Wheel)
            return tekerlek(static_cast<QWheelEvent *>(olay));
        return QWidget::eventFilter(nesne, olay);
    }

private:
    int enBuyuk() const { return gorunum_->horizontalScrollBar()->maximum(); }
    int konum() const { return gorunum_->horizontalScrollBar()->value(); }

    // Replaces every tab in the row with a new one for the current key. If several tabs share that
    // key, each is drawn as active, but aktif_ keeps the first, which is the one centred.
    void sekmeleriKur() {
        aktif_ = nullptr;
        for (QWidget *eski : satir_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            satir_->layout()->removeWidget(eski);
            // Hidden at once, because deleteLater leaves the old tab in place until control is
            // back in the event loop.
            eski->hide();
            eski->deleteLater(); // may be the tab whose click led here
        }
        for (const ModulSekme &sekme : sekmeler_) {
            const bool aktif = sekme.anahtar == secili_;
            // The tab's data is captured by value, so the callback does not depend on the loop
            // variable.
            auto *s = new Sekme(
                sekme, aktif, [this, sekme] { sec_(sekme); }, satir_);
            static_cast<QHBoxLayout *>(satir_->layout())->addWidget(s, 0, Qt::AlignBottom);
            if (aktif && !aktif_)
                aktif_ = s;
        }
        satir_->adjustSize();
        gorunum_->setFixedHeight(satir_->sizeHint().height());
    }

    // Arrow flags: shown only where there is more to see.
    void oklariGuncelle() {
        // Nothing is decided while hidden; showEvent calls this again once the strip is visible.
        if (!isVisible())
            return;
        // One pixel of tolerance at each end. With a maximum of 300, position 0 shows only the
        // right arrow, 150 shows both, and 299 shows only the left one.
        const bool sol = konum() > 1;
        const bool sag = konum() < enBuyuk() - 1;
        // Visibility is touched only on a change, since this runs at every step of a scroll.
        if (sol != solAcik_ || sag != sagAcik_) {
            solAcik_ = sol;
            sagAcik_ = sag;
            sol_->setVisible(sol);
            sag_->setVisible(sag);
            sol_->raise();
            sag_->raise();
        }
    }

    // Centres the active tab, as far as the row's ends allow, without animation.
    void aktifiGoster() {
        if (!isVisible() || !aktif_)
            return;
        if (enBuyuk() > 0) {
            const QRect yer = aktif_->geometry();
            // Puts the tab's middle at the view's middle. A tab at x = 500, 120 wide, in a view of
            // 400 gives 500 + 60 - 200 = 360, cut to 300 if that is the maximum; a tab at x = 20
            // gives -120 and so 0.
            const int hedef = yer.x() + yer.width() / 2 - gorunum_->viewport()->width() / 2;
            // A running arrow animation would overwrite the new position at its next step.
            kaydirma_->stop();
            gorunum_->horizontalScrollBar()->setValue(std::clamp(hedef, 0, enBuyuk()));
        }
        oklariGuncelle();
    }

    // Animates from the current position, not from the previous target: a press at 100 aims for
    // 360, and a second press while passing 200 aims for 460. The target is kept between 0 and the
    // maximum.
    void kaydir(int fark) {
        const int hedef = std::clamp(konum() + fark, 0, enBuyuk());
        kaydirma_->stop();
        kaydirma_->setStartValue(konum());
        kaydirma_->setEndValue(hedef);
        kaydirma_->start();
    }

    // A wheel turned up or down scrolls the row sideways while the row is wider than the view.
    // At either end the turn is left to the page around it, as is a mostly sideways one.
    bool tekerlek(QWheelEvent *olay) {
        // Pixel deltas are used where the device supplies them; otherwise the angle delta is taken
        // as pixels, so an ordinary wheel notch of 120 moves the row by 120.
        const QPoint fark = olay->pixelDelta().isNull() ? olay->angleDelta() : olay->pixelDelta();
        if (enBuyuk() > 0 && std::abs(fark.y()) > std::abs(fark.x())) {
            // A positive y moves toward the start. From 50, a delta of 120 gives -70, cut to 0;
            // the same turn again finds nothing to move and is left to the page.
            const int hedef = std::clamp(konum() - fark.y(), 0, enBuyuk());
            if (hedef != konum()) {
                kaydirma_->stop();
                gorunum_->horizontalScrollBar()->setValue(hedef);
                olay->accept();
                return true;
            }
        }
        // Not ours: on to the parents, without the scroll area's own handling.
        olay->ignore();
        return true;
    }

    QList<ModulSekme> sekmeler_;
    QString secili_;
    std::function<void(const ModulSekme &)> sec_;
    QScrollArea *gorunum_;
    QWidget *satir_;
    QPropertyAnimation *kaydirma_;
    KaydirmaOku *sol_ = nullptr;
    KaydirmaOku *sag_ = nullptr;
    // A QPointer, so it becomes null by itself if the tab is deleted.
    QPointer<QWidget> aktif_;
    bool solAcik_ = false;
    bool sagAcik_ = false;
    bool ilkKare_ = false;
};

ModulBaslik::ModulBaslik(Kapsayici &kapsayici, Ayar ayar, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("modulBaslik"));
    auto *dis = new QVBoxLayout(this);
    // The bottom margin is the strip kAltBosluk that paintEvent leaves outside the card, so the
    // tabs end at the card's lower edge. Change both together.
    dis->setContentsMargins(18, 16, 18, kAltBosluk);
    dis->setSpacing(0);

    auto *ustSatir = new QWidget(this);
    ustSatir->setObjectName(QStringLiteral("baslikSatiri"));
    auto *sarma = new SarmaliDuzen(12, 10, true, ustSatir);

    auto *baslikBlogu = new QWidget(ustSatir);
    baslikBlogu->setObjectName(QStringLiteral("baslikBlogu"));
    auto *blok = new QVBoxLayout(baslikBlogu);
    blok->setContentsMargins(0, 0, 0, 0);
    blok->setSpacing(2);
    auto *ilkSatir = new QHBoxLayout;
    ilkSatir->setSpacing(8);
    ilkSatir->addWidget(new IkonEtiketi(ayar.simge, 16, QColor::fromRgba(Tema::birincil), baslikBlogu));
    auto *baslik = yaziEtiketi(ayar.baslik, dpxYazi(18.4, QFont::ExtraBold), kKoyu, baslikBlogu);
    baslik->setObjectName(QStringLiteral("baslik"));
    ilkSatir->addWidget(baslik);
    ilkSatir->addStretch();
    blok->addLayout(ilkSatir);
    auto *alt = yaziEtiketi(ayar.altBaslik, dpxYazi(12.48), Tema::Palet::gri500, baslikBlogu);
    alt->setObjectName(QStringLiteral("altBaslik"));
    blok->addWidget(alt);
    sarma->addWidget(baslikBlogu);

    // Callers may pass null for an action that does not apply; if nothing else remains, no group
    // is made.
    ayar.eylemler.removeAll(nullptr);
    if (!ayar.eylemler.isEmpty()) {
        auto *grup = new QWidget(ustSatir);
        grup->setObjectName(QStringLiteral("eylemler"));
        auto *grupDuzeni = new SarmaliDuzen(8, 8, false, grup);
        for (QWidget *eylem : ayar.eylemler) {
            // The group becomes the parent and so deletes the action widgets along with the
            // header.
            eylem->setParent(grup);
            grupDuzeni->addWidget(eylem);
        }
        sarma->addWidget(grup);
    }
    dis->addWidget(ustSatir);
    dis->addSpacing(12);

    // The strip's callback keeps this pointer, so the kapsayici must outlive the header.
    Kapsayici *k = &kapsayici;
    serit_ = new SekmeSeridi(
        std::move(ayar.sekmeler), std::move(ayar.seciliAnahtar),
        [k](const ModulSekme &sekme) {
            if (sekme.web)
                siteyiAc(sekme.rota);
            else
                ekranaGit(*k, sekme.rota);
        },
        this);
    dis->addWidget(serit_);
}

ModulBaslik::~ModulBaslik() = default;

const QString &ModulBaslik::seciliAnahtar() const {
    return serit_->secili();
}

void ModulBaslik::seciliAnahtarAyarla(const QString &anahtar) {
    serit_->seciliAyarla(anahtar);
}

void ModulBaslik::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(QColor::fromRgba(kKenar), 1));
    ressam.setBrush(Qt::white);
    // The half-pixel inset centres the 1 pixel border on whole pixels and keeps it inside the
    // widget.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - kAltBosluk), kKose, kKose);
}

} // namespace tarvix
