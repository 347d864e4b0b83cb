/*
 * Builds the cafe screen's header in two forms: InceSerit, one thin strip, and NormalBaslik, a
 * title band with an optional tab row under it. Both are assembled once in their constructors from
 * the brand, tabs, KPI chips and action buttons. Two custom layouts then decide the geometry:
 * SeritYerlesim shows, squeezes or hides children by role as the width changes, while SeritDuzeni
 * shares a band between a left, a KPI and a right slot. Tabs and chips paint themselves. A tab
 * click only calls the callback it was given; the selection is fixed when the tab is built, so a
 * new selection needs new tabs.
 */
#include "app/ekranlar/kafe/kafe_baslik.h"

#include "app/ekranlar/kafe/kafe_kabuk_kapsami.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_palet.h"
#include "app/ekranlar/kafe/kit/kf_yan_kaydirici.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidgetItem>
#include <QtMath>

#include <algorithm>

namespace tarvix::kafe {

namespace {

// The icon of the cash tab in waiter mode: a person with a tie.
constexpr Ikon kGarsonIkonu{0xF508};

QScrollArea *yanKaydirici(QWidget *ust) {
    return new KfYanKaydirici(ust);
}

// What a child asks for: its size hint within its own minimum and maximum (a fixed height wins).
QSize istenen(const QWidget *w) {
    return w->sizeHint().expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

// QRect::bottom() is the last pixel row inside the rectangle, so the line lies within alan. Both
// headers keep a bottom margin of 1 so that their children do not cover it.
void serit(QPainter &ressam, const QRect &alan) {
    ressam.fillRect(alan, kfRenk(KfPalet::beyaz));
    ressam.fillRect(QRect(alan.left(), alan.bottom(), alan.width(), 1), kfRenk(KfPalet::cizgi));
}

} // namespace

// ---- SeritYerlesim ----

SeritYerlesim::SeritYerlesim(int bosluk, QWidget *ust) : QLayout(ust), bosluk_(bosluk) {
    // setGeometry and sizeHint do not read the margins, so they have to stay zero; outer spacing
    // belongs to the layout around the strip.
    setContentsMargins(0, 0, 0, 0);
}

// Deletes the layout items only. The widgets are children of the parent widget and are destroyed
// with it.
SeritYerlesim::~SeritYerlesim() {
    for (Parca &p : parcalar_)
        delete p.oge;
}

// The order of calls matters. Action groups must be added widest first, because setGeometry takes
// the last one as its narrowest fallback and sizeHint takes the first one as the widest. Chips
// appear in the order they are added and must carry their own spacing.
void SeritYerlesim::ekle(QWidget *w, Rol rol) {
    addChildWidget(w);
    parcalar_.append(Parca{rol, w, new QWidgetItem(w)});
    invalidate();
}

// A widget that already has the role is skipped, so repeating a call costs no layout pass.
void SeritYerlesim::rolAyarla(QWidget *w, Rol rol) {
    for (Parca &p : parcalar_) {
        if (p.w != w || p.rol == rol)
            continue;
        p.rol = rol;
        yenidenDiz();
    }
}

void SeritYerlesim::yenidenDiz() {
    // invalidate forgets the rectangle; the strip is laid out again in the one it had.
    const QRect alan = geometry();
    invalidate();
    // Before the first layout pass the rectangle is invalid; Qt's own setGeometry call then does
    // the first placement.
    if (alan.isValid())
        setGeometry(alan);
}

void SeritYerlesim::boslukAyarla(int bosluk) {
    if (bosluk == bosluk_)
        return;
    bosluk_ = bosluk;
    yenidenDiz();
}

void SeritYerlesim::addItem(QLayoutItem *oge) {
    // Children come through ekle, with their role; a bare item is a brand-role child.
    if (QWidget *w = oge->widget()) {
        // An item with a widget() is taken to be a QWidgetItem, hence the static cast. Spacers and
        // nested layouts have no widget; the layout owns what it is handed, so it deletes them.
        parcalar_.append(Parca{Rol::marka, w, static_cast<QWidgetItem *>(oge)});
        invalidate();
    } else {
        delete oge;
    }
}

QLayoutItem *SeritYerlesim::itemAt(int i) const {
    return i >= 0 && i < parcalar_.size() ? parcalar_.at(i).oge : nullptr;
}

// Ownership of the item passes to the caller, as Qt expects of takeAt. An index out of range gives
// null, which is how Qt's loops over a layout end.
QLayoutItem *SeritYerlesim::takeAt(int i) {
    if (i < 0 || i >= parcalar_.size())
        return nullptr;
    QLayoutItem *oge = parcalar_.takeAt(i).oge;
    invalidate();
    return oge;
}

// Shares the width in a fixed priority: brand, tabs, one action group, then chips. Example with
// width 1000, gap 12, brand 150, tabs 400, groups 300 and 120, chips 100 and 108: the reserve is
// 132, the tabs start at 162 and keep 400, leaving 426. The wide group needs 300 + 208 + 12 = 520,
// so the 120 group goes to 880, and the chips to 660 and 760.
void SeritYerlesim::setGeometry(const QRect &alan) {
    // Stores the rectangle that geometry() returns, which yenidenDiz needs to lay the strip out
    // again.
    QLayout::setGeometry(alan);
    ++yerlesimSayisi_;
    const int W = alan.width();
    const int H = alan.height();
    const int g = bosluk_;
    int marka = -1, sekme = -1;
    QList<int> kpiler, eylemler;
    for (int i = 0; i < parcalar_.size(); ++i) {
        switch (parcalar_.at(i).rol) {
        case Rol::marka:
            marka = i;
            break;
        case Rol::sekme:
            sekme = i;
            break;
        case Rol::kpi:
            kpiler << i;
            break;
        case Rol::eylem:
            eylemler << i;
            break;
        }
    }
    QList<QSize> boyut(parcalar_.size());
    for (int i = 0; i < parcalar_.size(); ++i) {
        const QSize s = istenen(parcalar_.at(i).w);
        // The height is capped at the strip's, so the centring below cannot give a negative
        // offset.
        boyut[i] = QSize(std::max(0, s.width()), std::min(std::max(0, s.height()), H));
    }
    // Writes the granted width back into boyut, since the last loop reads the final size from
    // there. It only records the result; widgets are not moved until that loop.
    const auto yerlestir = [&](int i, int x, int genislik, bool gorunur) {
        Parca &p = parcalar_[i];
        p.gorunur = gorunur;
        boyut[i].setWidth(genislik);
        p.konum = QPoint(x, (H - boyut[i].height()) / 2);
    };
    // Chips and action groups start as hidden and become visible only when a later step places
    // them. Without this reset, a group chosen in an earlier pass would stay on screen beside the
    // new one.
    for (int i = 0; i < parcalar_.size(); ++i)
        parcalar_[i].gorunur = parcalar_.at(i).rol != Rol::eylem && parcalar_.at(i).rol != Rol::kpi;

    // 1–2: the action groups take their own width; the narrowest is kept in reserve.
    const int yedek = eylemler.isEmpty() ? 0 : boyut[eylemler.last()].width() + g;
    // 3: the brand at the left edge.
    int kullanilan = 0;
    if (marka >= 0) {
        const int w = std::min(boyut[marka].width(), W);
        yerlestir(marka, 0, w, true);
        kullanilan = w + g;
    }
    // 4: the tabs after it, in what the reserve leaves.
    if (sekme >= 0) {
        // The tabs give way before the actions do: they can shrink to 0, but the reserve for the
        // narrowest group is left alone. When they are squeezed, the space left over is exactly
        // that group's width, so no chip fits.
        const int w = std::min(boyut[sekme].width(), std::max(W - kullanilan - yedek, 0));
        yerlestir(sekme, kullanilan, w, true);
        kullanilan += w + g;
    }
    // 5–6: the KPI chips' whole width, and what is free.
    int kpiToplami = 0;
    for (int k : kpiler)
        kpiToplami += boyut[k].width();
    int bos = W - kullanilan;
    // 7: the first group that fits beside every chip, else the narrowest, flush right.
    int secilen = -1;
    for (int e : eylemler) {
        // The extra gap stands between the group and the block of chips, so it counts only when
        // there are chips.
        if (boyut[e].width() + (kpiler.isEmpty() ? 0 : kpiToplami + g) <= bos) {
            secilen = e;
            break;
        }
    }
    // The fallback is taken even if it does not fit beside the chips; the chips are then dropped,
    // not the actions.
    if (secilen < 0 && !eylemler.isEmpty())
        secilen = eylemler.last();
    int sagKenar = W;
    if (secilen >= 0) {
        const int w = boyut[secilen].width();
        yerlestir(secilen, W - w, w, true);
        bos -= w + g;
        sagKenar = W - w - g;
    }
    // 8–9: the chips that fit, in order, ending at the right edge left.
    int toplam = 0;
    bool tasti = false;
    QList<int> gorunenler;
    for (int k : kpiler) {
        // After the first chip that does not fit, later ones are left out even if they are
        // narrower, so the visible chips are the leading ones without holes. With 160 free and
        // chips of 100, 200 and 50, only the first is shown.
        if (!tasti && toplam + boyut[k].width() <= bos) {
            toplam += boyut[k].width();
            gorunenler << k;
        } else {
            tasti = true;
        }
    }
    // No gap is added between chips here, because their widths already include it.
    int x = sagKenar - toplam;
    for (int k : gorunenler) {
        yerlestir(k, x, boyut[k].width(), true);
        x += boyut[k].width();
    }
    for (int i = 0; i < parcalar_.size(); ++i) {
        const Parca &p = parcalar_.at(i);
        if (p.gorunur) {
            // The geometry is set before show(), so a widget does not appear at its old place
            // first. isHidden() is tested rather than isVisible() because it also gives the right
            // answer while the window itself is not shown, and it spares needless show and hide
            // calls, which would ask for another layout pass.
            p.w->setGeometry(QRect(alan.topLeft() + p.konum, boyut[i]));
            if (p.w->isHidden())
                p.w->show();
        } else if (!p.w->isHidden()) {
            p.w->hide();
        }
    }
}

// The width at which the widest group and the whole row of chips just fit. With brand 150, tabs
// 400, groups 300 and 120, chips totalling 208 and gap 12 it is 162 + 412 + 312 + 208 = 1094; at
// that width setGeometry has 520 left and the wide group needs exactly 520.
QSize SeritYerlesim::sizeHint() const {
    int genislik = 0, yukseklik = 0;
    bool eylemVar = false;
    for (const Parca &p : parcalar_) {
        const QSize s = p.w->sizeHint();
        yukseklik = std::max(yukseklik, s.height());
        if (p.rol == Rol::eylem) {
            if (eylemVar)
                continue; // only the widest group stands
            eylemVar = true;
        }
        genislik += s.width() + (p.rol == Rol::kpi ? 0 : bosluk_);
    }
    return QSize(genislik, yukseklik);
}

// A minimum width of 0 lets the window become narrower than the contents; setGeometry then
// squeezes or hides them. Only the height is demanded.
QSize SeritYerlesim::minimumSize() const {
    int yukseklik = 0;
    for (const Parca &p : parcalar_)
        yukseklik = std::max(yukseklik, p.w->minimumSizeHint().height());
    return QSize(0, yukseklik);
}

// ---- SeritDuzeni ----

SeritDuzeni::SeritDuzeni(int solEnGenis, int bosluk, QWidget *ust)
    : QLayout(ust), solEnGenis_(solEnGenis), bosluk_(bosluk) {
    setContentsMargins(0, 0, 0, 0);
}

SeritDuzeni::~SeritDuzeni() {
    for (QWidgetItem *&oge : ogeler_)
        delete std::exchange(oge, nullptr);
}

// A slot holds one item. Filling it again deletes the old item but not the widget it pointed to.
void SeritDuzeni::yerlestir(Yer yer, QWidget *w) {
    addChildWidget(w);
    delete ogeler_[int(yer)];
    ogeler_[int(yer)] = new QWidgetItem(w);
    invalidate();
}

QWidget *SeritDuzeni::yerdeki(Yer yer) const {
    return ogeler_[int(yer)] ? ogeler_[int(yer)]->widget() : nullptr;
}

void SeritDuzeni::solEnGenisAyarla(int enGenis) {
    if (enGenis == solEnGenis_)
        return;
    solEnGenis_ = enGenis;
    // invalidate forgets the rectangle; the band is laid out again in the one it had.
    const QRect alan = geometry();
    invalidate();
    if (alan.isValid())
        setGeometry(alan);
}

// Deleting the item covers two cases: it has no widget, or there is no empty slot left.
void SeritDuzeni::addItem(QLayoutItem *oge) {
    // Slots are filled through yerlestir; a bare item goes to the first empty slot.
    for (QWidgetItem *&yer : ogeler_) {
        if (!yer && oge->widget()) {
            yer = static_cast<QWidgetItem *>(oge);
            invalidate();
            return;
        }
    }
    delete oge;
}

int SeritDuzeni::count() const {
    int n = 0;
    for (QWidgetItem *oge : ogeler_)
        n += oge ? 1 : 0;
    return n;
}

// Empty slots are skipped, so indexes run without gaps and agree with count(). Qt walks a layout
// from 0 until it meets null, and an empty slot would otherwise end the walk early.
QLayoutItem *SeritDuzeni::itemAt(int i) const {
    for (QWidgetItem *oge : ogeler_) {
        if (!oge)
            continue;
        if (i-- == 0)
            return oge;
    }
    return nullptr;
}

QLayoutItem *SeritDuzeni::takeAt(int i) {
    for (QWidgetItem *&oge : ogeler_) {
        if (!oge)
            continue;
        if (i-- == 0) {
            invalidate();
            // Empties the slot as it hands the item over, so the destructor cannot delete an item
            // the caller now owns.
            return std::exchange(oge, nullptr);
        }
    }
    return nullptr;
}

// Serves the right slot first, then the left up to its cap, then the KPI slot with what remains.
// Example with width 1000, gap 16, right 200, left 600 capped at 560 and KPI 300: the right goes
// to 800, the left gets 560, and 784 - 576 = 208 remain, so the KPI slot is cut to 208 and placed
// at 576.
void SeritDuzeni::setGeometry(const QRect &alan) {
    QLayout::setGeometry(alan);
    const int W = alan.width();
    const int H = alan.height();
    const auto boyut = [H](QWidgetItem *oge, int enGenis) {
        const QSize s = istenen(oge->widget());
        // The space passed in can be negative once the right slot fills the band, so it is raised
        // to 0 and the widget gets no width.
        return QSize(std::min(std::max(0, s.width()), std::max(enGenis, 0)),
                     std::min(std::max(0, s.height()), H));
    };
    const auto koy = [&](QWidgetItem *oge, int x, QSize s) {
        oge->widget()->setGeometry(
            QRect(alan.x() + x, alan.y() + (H - s.height()) / 2, s.width(), s.height()));
    };
    QWidgetItem *sol = ogeler_[int(Yer::sol)];
    QWidgetItem *kpi = ogeler_[int(Yer::kpi)];
    QWidgetItem *sag = ogeler_[int(Yer::sag)];
    int kalan = W;
    int sagGenislik = 0;
    if (sag) {
        const QSize s = boyut(sag, W);
        sagGenislik = s.width();
        kalan = W - sagGenislik - bosluk_;
        koy(sag, W - sagGenislik, s);
    }
    if (sol) {
        const QSize s = boyut(sol, std::min(kalan, solEnGenis_));
        koy(sol, 0, s);
        kalan -= s.width() + bosluk_;
    }
    if (kpi) {
        const QSize s = boyut(kpi, kalan);
        // A right widget of zero width leaves no gap at the edge: the KPI slot then ends at the
        // band's right side.
        const int sagKenar = sag && sagGenislik > 0 ? W - sagGenislik - bosluk_ : W;
        koy(kpi, sagKenar - s.width(), s);
    }
}

// Counts the left widget's full hint, not its cap, and one gap for each filled slot, so it is an
// upper estimate.
QSize SeritDuzeni::sizeHint() const {
    int genislik = 0, yukseklik = 0;
    for (QWidgetItem *oge : ogeler_) {
        if (!oge)
            continue;
        const QSize s = oge->widget()->sizeHint();
        genislik += s.width() + bosluk_;
        yukseklik = std::max(yukseklik, s.height());
    }
    return QSize(genislik, yukseklik);
}

QSize SeritDuzeni::minimumSize() const {
    return QSize(0, 0);
}

// ---- Marka ----

namespace {

class MarkaKaresi : public QWidget {
public:
    explicit MarkaKaresi(QWidget *ust) : QWidget(ust) { setFixedSize(32, 32); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(kfRenk(KfPalet::murekkep));
        ressam.drawRoundedRect(QRectF(rect()), 9, 9);
        ikonCiz(ressam, QRectF(rect()), Ikon{0xF7B6}, 15, kfRenk(KfPalet::kupa));
    }
};

class Ayrac : public QWidget {
public:
    explicit Ayrac(QWidget *ust) : QWidget(ust) { setFixedSize(1, 24); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), kfRenk(KfPalet::cizgi)); }
};

} // namespace

// With adGoster false only the square and the separator remain, which is how the narrowest strip
// saves width.
Marka::Marka(bool adGoster, QWidget *ust) : QWidget(ust), adGoster_(adGoster) {
    setObjectName(QStringLiteral("kafe-marka"));
    auto *d = dpxYatayDuzen(this, 10);
    d->addWidget(new MarkaKaresi(this));
    if (adGoster) {
        auto *ad = new KfYazi(QStringLiteral("Zelpa Kafe"), dpxYazi(15, QFont::Bold),
                              kfRenk(KfPalet::murekkep), this);
        ad->setObjectName(QStringLiteral("kafe-marka-adi"));
        d->addWidget(ad);
    }
    d->addSpacing(2);
    d->addWidget(new Ayrac(this));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// ---- Sekme ----

namespace {

QFont sekmeYazisi(bool secili) {
    return dpxYazi(13.5, secili ? QFont::Bold : QFont::DemiBold);
}

} // namespace

Sekme::Sekme(Ayar ayar, QWidget *ust)
    : KfUzerindeDugme(ust), ayar_(std::move(ayar)), gecis_(new KfRenkGecisi(this)) {
    setFixedHeight(ayar_.yukseklik);
    setText(ayar_.etiket);
    setAccessibleName(ayar_.etiket);
    // Announced as a button whose checked state is whether it is selected.
    setCheckable(true);
    setChecked(ayar_.secili);
    // A tab without an action cannot take the focus and keeps the arrow cursor. SekmeSeridi leaves
    // the action out for the selected tab.
    setFocusPolicy(ayar_.eylem ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(ayar_.eylem ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (ayar_.sayi > 0)
        rozet_ = new KfSayiRozeti(ayar_.sayi, false, KfPalet::marka, this);
    connect(this, &QAbstractButton::clicked, this, [this] {
        setChecked(ayar_.secili); // the screen decides what is selected
        if (ayar_.eylem) {
            // The action may lead the screen to replace its tabs and so destroy this one together
            // with ayar_. The local copy keeps the function alive while it runs, and nothing after
            // the call may touch the tab.
            const auto eylem = ayar_.eylem;
            eylem();
        }
    });
    durumuUygula();
}

// The colours are background, text and underline, in that order. A selected tab ignores hovering
// and is the only one whose underline is not transparent.
void Sekme::durumuUygula() {
    const bool hover = uzerinde() && !ayar_.secili;
    gecis_->git({kfRenk(hover ? KfPalet::uzerinde : KfPalet::saydam),
                 kfRenk(ayar_.secili ? KfPalet::marka : KfPalet::soluk),
                 kfRenk(ayar_.secili ? KfPalet::marka : KfPalet::saydam)});
}

QSize Sekme::sizeHint() const {
    // Measures in bold even when the tab is not selected, so selecting it does not change its
    // width. A label 60 wide with an icon and no badge gives 28 + 60 + 23 = 111; very short labels
    // are raised to 44.
    qreal g = 28 + QFontMetricsF(sekmeYazisi(true)).horizontalAdvance(ayar_.etiket);
    if (ayar_.ikonlu && !ayar_.simge.bos())
        g += 15 + 8;
    if (rozet_)
        g += 6 + rozet_->sizeHint().width();
    return QSize(std::max(44, qCeil(g)), ayar_.yukseklik);
}

void Sekme::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const KfRenkler &r = gecis_->simdi();
    if (r.zemin.alpha()) {
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(r.zemin);
        ressam.drawRoundedRect(QRectF(rect()).adjusted(2, 6, -2, -6), 10, 10);
    }
    const QFont yazi = sekmeYazisi(ayar_.secili);
    const QFontMetricsF fm(yazi);
    // The parts added here must match those in sizeHint (15 + 8 for the icon, 6 before the badge),
    // or the centred content would run past the tab's edges.
    qreal icerik = fm.horizontalAdvance(ayar_.etiket);
    const bool ikonlu = ayar_.ikonlu && !ayar_.simge.bos();
    if (ikonlu)
        icerik += 15 + 8;
    if (rozet_)
        icerik += 6 + rozet_->sizeHint().width();
    qreal x = (width() - icerik) / 2;
    if (ikonlu) {
        ikonCiz(ressam, QRectF(x, (height() - 15) / 2.0, 15, 15), ayar_.simge, 14, r.on);
        x += 15 + 8;
    }
    ressam.setFont(yazi);
    ressam.setPen(r.on);
    ressam.drawText(QRectF(x, 0, fm.horizontalAdvance(ayar_.etiket) + 1, height()),
                    Qt::AlignVCenter | Qt::AlignLeft, ayar_.etiket);
    if (rozet_) {
        // The badge is a child widget whose place depends on the measured text, so it is
        // positioned while painting. Setting an unchanged geometry does nothing, so this does not
        // set off further repaints.
        const QSize s = rozet_->sizeHint();
        rozet_->setGeometry(qRound(x + fm.horizontalAdvance(ayar_.etiket) + 6), (height() - s.height()) / 2,
                            s.width(), s.height());
    }
    if (ayar_.secili)
        ressam.fillRect(QRectF(0, height() - 3, width(), 3), r.kenar);
}

// ---- SekmeSeridi ----

SekmeSeridi::SekmeSeridi(Ayar ayar, QWidget *ust) : QWidget(ust), degerler_(ayar.sekmeler) {
    setObjectName(QStringLiteral("kafe-sekme-seridi"));
    setFixedHeight(ayar.yukseklik);
    auto *alan = yanKaydirici(this);
    // Created without a parent because setWidget below hands its ownership to the scroll area.
    satir_ = new QWidget;
    satir_->setAutoFillBackground(false);
    auto *d = dpxYatayDuzen(satir_, 2);
    for (KafeSekme s : ayar.sekmeler) {
        const KafeSekmeBilgisi &b = kafeSekmeBilgisi(s);
        const bool garsonKasasi = s == KafeSekme::kasa && ayar.garson;
        std::function<void()> eylem;
        // An empty function marks the tab as inactive. The callback is copied into the lambda
        // because ayar is a constructor parameter and is gone by the time of a click.
        if (s != ayar.secili && ayar.secildi) {
            const auto secildi = ayar.secildi;
            eylem = [secildi, s] {
                secildi(s);
            };
        }
        auto *sekme = new Sekme({.etiket = garsonKasasi ? QStringLiteral("Garson") : b.etiket,
                                 .simge = garsonKasasi ? kGarsonIkonu : b.simge,
                                 .ikonlu = ayar.ikonlu,
                                 .secili = s == ayar.secili,
                                 .sayi = ayar.sayilar.value(s, 0),
                                 .eylem = std::move(eylem),
                                 .yukseklik = ayar.yukseklik},
                                satir_);
        // Named by the tab's key rather than its label, so the cash tab has the same object name
        // in waiter mode.
        sekme->setObjectName(QStringLiteral("kafe-sekme-") + b.anahtar);
        d->addWidget(sekme);
        sekmeler_ << sekme;
    }
    satir_->adjustSize();
    alan->setWidget(satir_);
    satir_->setAutoFillBackground(false); // setWidget turns it on
    auto *dis = dpxYatayDuzen(this);
    dis->addWidget(alan);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

Sekme *SekmeSeridi::sekme(KafeSekme s) const {
    // degerler_ and sekmeler_ run in parallel: the constructor adds one tab per value in the same
    // order, so an index in one is valid in the other.
    const qsizetype i = degerler_.indexOf(s);
    return i >= 0 ? sekmeler_.at(i) : nullptr;
}

// Asks for the width of the whole row. The minimum of 0 below lets a layout give less, in which
// case the row sits in a narrower scroll area.
QSize SekmeSeridi::sizeHint() const {
    return QSize(satir_->sizeHint().width(), height());
}

QSize SekmeSeridi::minimumSizeHint() const {
    return QSize(0, height());
}

// ---- KpiHap ----

namespace {

QFont kpiEtiketYazisi() {
    return dpxYazi(12, QFont::DemiBold);
}

QFont kpiDegerYazisi() {
    return dpxYazi(13.5, QFont::ExtraBold);
}

} // namespace

KpiHap::KpiHap(KafeKpi kpi, QWidget *ust) : QWidget(ust), kpi_(std::move(kpi)) {
    setFixedHeight(32);
    if (!kpi_.ipucu.isEmpty())
        setToolTip(kpi_.ipucu);
    auto *d = dpxYatayDuzen(this, 7, {12, 0, 12, 0});
    etiket_ = new KfYazi(kpi_.etiket, kpiEtiketYazisi(), QColor(), this);
    d->addWidget(etiket_);
    deger_ = new KfYazi(kpi_.deger, kpiDegerYazisi(), QColor(), this);
    deger_->setObjectName(kpi_.anahtar);
    d->addWidget(deger_);
    renkleriUygula();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Without a tone the chip falls back to the neutral palette colours; paintEvent makes the same
// choice for the background and border.
void KpiHap::renkleriUygula() {
    etiket_->renkAyarla(kfRenk(kpi_.ton ? KfPalet::saydamlik(kpi_.ton->on, 217) : KfPalet::soluk));
    deger_->renkAyarla(kfRenk(kpi_.ton ? kpi_.ton->on : KfPalet::murekkep));
}

void KpiHap::kpiAyarla(KafeKpi kpi) {
    if (kpi == kpi_)
        return;
    kpi_ = std::move(kpi);
    // Set even when empty, unlike in the constructor, so that a tip from the previous value is
    // cleared.
    setToolTip(kpi_.ipucu);
    etiket_->metinAyarla(kpi_.etiket);
    deger_->metinAyarla(kpi_.deger);
    // The object name follows the key, so a chip reused for another figure is found under the new
    // key.
    deger_->setObjectName(kpi_.anahtar);
    renkleriUygula();
    update();
}

void KpiHap::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(kfRenk(kpi_.ton ? kpi_.ton->kenar : KfPalet::cizgi), 1));
    ressam.setBrush(kfRenk(kpi_.ton ? kpi_.ton->zemin : KfPalet::yumusak));
    // The inset of half a pixel centres the 1-pixel border on whole pixels and keeps it inside the
    // widget.
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// ---- KpiSeridi ----

KpiSeridi::KpiSeridi(QList<KafeKpi> kpiler, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-kpi-seridi"));
    alan_ = yanKaydirici(this);
    auto *satir = new QWidget;
    auto *d = dpxYatayDuzen(satir, 8);
    for (KafeKpi &k : kpiler) {
        auto *hap = new KpiHap(std::move(k), satir);
        d->addWidget(hap);
        haplar_ << hap;
    }
    satir->adjustSize();
    alan_->setWidget(satir);
    satir->setAutoFillBackground(false); // setWidget turns it on
    setFixedHeight(32);
}

QSize KpiSeridi::sizeHint() const {
    return QSize(alan_->widget()->sizeHint().width(), 32);
}

QSize KpiSeridi::minimumSizeHint() const {
    return QSize(0, 32);
}

// Works from the last chip backwards. With chips of 100, 120 and 90 in a width of 250, the sums
// are 90, then 218 with the gap of 8, then 326, which is too much; the window becomes 218 wide at
// x = 32. If not even the last chip fits, the window has no width.
void KpiSeridi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // Only whole chips in view: the window onto the row is as wide as the last chips that fit,
    // at the right end, so no chip shows half under the title ("yen 9"); the wheel still
    // brings the first ones in.
    int genislik = 0;
    for (qsizetype i = haplar_.size() - 1; i >= 0; --i) {
        const int g = haplar_.at(i)->width() + (genislik > 0 ? 8 : 0);
        if (genislik + g > width())
            break;
        genislik += g;
    }
    alan_->setGeometry(width() - genislik, 0, genislik, height());
    // Anchored at the right end: the first chips are the ones cut off.
    QScrollBar *cubuk = alan_->horizontalScrollBar();
    // Deferred to the event loop because the scroll bar's maximum may not yet reflect the new
    // size. The timer is dropped if this widget is destroyed first, and the QPointer covers the
    // bar going away on its own.
    QTimer::singleShot(0, this, [cubuk = QPointer<QScrollBar>(cubuk)] {
        if (cubuk)
            cubuk->setValue(cubuk->maximum());
    });
}

// ---- kafeEylemSatiri ----

QWidget *kafeEylemSatiri(const QList<KafeEylemUretici> &eylemler, QWidget *ust) {
    auto *satir = new QWidget(ust);
    satir->setObjectName(QStringLiteral("kafe-eylemler"));
    auto *d = dpxYatayDuzen(satir, 4, {0, KfSayiRozeti::kTasma, KfSayiRozeti::kTasma, KfSayiRozeti::kTasma});
    // Takes functions that make buttons, not the buttons themselves, because InceSerit needs a
    // separate set for each of its groups. An empty function or a null result adds nothing.
    for (const KafeEylemUretici &uret : eylemler)
        if (QWidget *w = uret ? uret() : nullptr)
            d->addWidget(w);
    satir->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return satir;
}

// ---- InceSerit ----

InceSerit::InceSerit(KafeSeritOlcu olcu, QWidget *sekmeSeridi, QList<KafeKpi> kpiler,
                     QList<KafeEylemUretici> eylemler, QWidget *ust)
    : QWidget(ust), olcu_(olcu) {
    setObjectName(QStringLiteral("kafe-kabuk-serit"));
    setFixedHeight(56);
    auto *dis = dpxYatayDuzen(this, -1, {16, 0, 10, 1});
    auto *ic = new QWidget(this);
    yerlesim_ = new SeritYerlesim(12, ic);
    dis->addWidget(ic);
    yerlesim_->ekle(new Marka(olcu != KafeSeritOlcu::dar, ic), Rol::marka);
    if (sekmeSeridi)
        yerlesim_->ekle(sekmeSeridi, Rol::sekme);
    for (int i = 0; i < kpiler.size(); ++i) {
        // Created without a parent; adding it to the wrapper's layout or to the strip gives it
        // one.
        auto *hap = new KpiHap(kpiler.at(i));
        QWidget *parca = hap;
        if (i > 0) {
            // Eight before every chip but the first: the strip puts the chips edge to edge.
            parca = new QWidget;
            auto *d = dpxYatayDuzen(parca, -1, {8, 0, 0, 0});
            d->addWidget(hap);
            parca->setFixedHeight(32);
        }
        parca->setObjectName(QStringLiteral("kafe-serit-kpi-%1").arg(i));
        yerlesim_->ekle(parca, Rol::kpi);
    }
    if (!eylemler.isEmpty()) {
        // Builds one complete set of buttons for this size and for each later one up to dar, and
        // the strip shows one set at a time. Starting at olcu keeps groups meant for wider strips
        // out, and ending with dar puts the narrowest group last, as SeritYerlesim requires.
        for (int o = int(olcu); o <= int(KafeSeritOlcu::dar); ++o) {
            auto *grup = new KafeKabukKapsami(KafeSeritOlcu(o), true);
            grup->setObjectName(QStringLiteral("kafe-serit-eylemler-%1").arg(o));
            auto *d = dpxYatayDuzen(grup);
            d->addWidget(kafeEylemSatiri(eylemler, grup));
            yerlesim_->ekle(grup, Rol::eylem);
            gruplar_ << grup;
        }
    }
}

void InceSerit::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    serit(ressam, rect());
}

// ---- NormalBaslik ----

namespace {

// The tab's icon in brand colour on a brand-soft rounded square.
class SekmeKaresi : public QWidget {
public:
    SekmeKaresi(Ikon ikon, QWidget *ust) : QWidget(ust), ikon_(ikon) { setFixedSize(44, 44); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(kfRenk(KfPalet::markaYumusak));
        ressam.drawRoundedRect(QRectF(rect()), 12, 12);
        ikonCiz(ressam, QRectF(rect()), ikon_, 18, kfRenk(KfPalet::marka));
    }

private:
    Ikon ikon_;
};

} // namespace

NormalBaslik::NormalBaslik(Ayar ayar, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-kabuk-baslik"));
    auto *d = dpxDikeyDuzen(this, 0, {20, 0, 20, 1});
    auto *bantAlani = new QWidget(this);
    bantAlani->setFixedHeight(76);
    // The cap on the left slot keeps a long title from taking the space of the KPI chips.
    bant_ = new SeritDuzeni(ayar.olcu == KafeSeritOlcu::dar ? 320 : 560, 16, bantAlani);

    sol_ = new QWidget(bantAlani);
    sol_->setObjectName(QStringLiteral("kafe-baslik-sol"));
    auto *sd = dpxYatayDuzen(sol_, 12);
    sd->addWidget(new SekmeKaresi(kafeSekmeBilgisi(ayar.sekme).simge, sol_));
    // Made without a widget because it is nested into sd below; a widget can have only one
    // top-level layout.
    auto *yazilar = dpxDikeyDuzen(nullptr, 1);
    auto *kicker =
        new KfYazi(QStringLiteral("ZELPA KAFE"), dpxYazi(10.5, QFont::Bold), kfRenk(KfPalet::marka), sol_);
    kicker->harfAraligiAyarla(1.2);
    yazilar->addWidget(kicker);
    baslik_ = new KfYazi(ayar.baslik, dpxYazi(19, QFont::Bold), kfRenk(KfPalet::murekkep), sol_);
    baslik_->setObjectName(QStringLiteral("kafe-baslik-metni"));
    yazilar->addWidget(baslik_);
    if (!ayar.altBaslik.isEmpty()) {
        auto *alt = new KfYazi(ayar.altBaslik, dpxYazi(12.5), kfRenk(KfPalet::soluk), sol_);
        alt->setObjectName(QStringLiteral("kafe-baslik-alt"));
        yazilar->addWidget(alt);
    }
    sd->addLayout(yazilar, 1);
    bant_->yerlestir(Yer::sol, sol_);
    // The KPI strip, the actions and the tab row are optional. A null one leaves its slot empty,
    // and SeritDuzeni gives that space to the others.
    if (ayar.kpiSeridi)
        bant_->yerlestir(Yer::kpi, ayar.kpiSeridi);
    if (ayar.eylemler)
        bant_->yerlestir(Yer::sag, ayar.eylemler);
    d->addWidget(bantAlani);
    if (ayar.sekmeSeridi)
        d->addWidget(ayar.sekmeSeridi);
}

void NormalBaslik::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    serit(ressam, rect());
}

} // namespace tarvix::kafe
