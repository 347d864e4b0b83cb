/*
 * Draws the kitchen display's ticket and cancellation cards, its summary panel, its empty view and
 * its message bands. A card is one widget without children: duzenle cuts it into parts (KdsBolge)
 * with a key, a rectangle, a text and perhaps an action or a tip, and paintEvent, the mouse
 * handlers, the tooltips and bas all work from that one list. Heights come first, from
 * yukseklikHesapla, and duzenle then stacks the same parts, so the two must add up alike. ayarla
 * takes new data and lays the card out again only when something that shapes it has changed. The
 * panel, the empty view and the bands are built from child widgets instead, and those of the panel
 * and the bands reach their owner through guarded pointers.
 */
#include "app/core/duz_metin.h"
#include "app/ekranlar/kafe/kafe_kds_kart.h"

#include "app/core/tema.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_eylemli_dugme.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace kds {

// Any station other than bar falls to the second icon, so a station added later shows that one
// until it gets a case here.
Ikon istasyonSimgesi(KafeIstasyon istasyon) {
    return istasyon == KafeIstasyon::bar ? kKupa : kCatal;
}

} // namespace kds

namespace {

// The corner radius of the cards and of their buttons, in plain pixels: unlike the fonts it does
// not grow with the text scale.
constexpr qreal kKose = 12;
constexpr qreal kKenar = 12; // the cards' inner margin
constexpr qreal kGolge = 2;  // room for the card's shadow

// The scale is multiplied into the pixel size, so 16 at a scale of 1.25 asks for 20. Measuring and
// painting must pass the same three values, or a text no longer fits the rectangle reserved for
// it.
QFont yazi(qreal piksel, QFont::Weight agirlik, qreal olcek) {
    return dpxYazi(piksel * olcek, agirlik);
}

QColor renk(QRgb r) {
    return kfRenk(r);
}

// A straight blend per channel: t = 0 gives a, t = 1 gives b, and a red of 1.0 against 0.5 at t =
// 0.5 gives 0.75. The result is opaque whatever the alpha of the two inputs; t has to stay within
// 0 and 1.
QColor karisim(QRgb a, QRgb b, qreal t) {
    const QColor x = renk(a), y = renk(b);
    return QColor::fromRgbF(float(x.redF() + (y.redF() - x.redF()) * t),
                            float(x.greenF() + (y.greenF() - x.greenF()) * t),
                            float(x.blueF() + (y.blueF() - x.blueF()) * t), 1.0f);
}

qreal satirYuksekligi(const QFont &f) {
    return QFontMetricsF(f).height();
}

// The height of a text wrapped into the width.
qreal sarmaYuksekligi(const QString &metin, const QFont &f, qreal genislik) {
    // An absent text takes no height. The gaps around it are the caller's, who has to leave them
    // out as well.
    if (metin.isEmpty())
        return 0;
    // The box is a million pixels tall so that only its width limits the text; the width is held
    // at 1 or more because a very narrow card can make the callers' subtraction negative.
    return QFontMetricsF(f)
        .boundingRect(QRectF(0, 0, std::max<qreal>(genislik, 1), 1e6), Qt::TextWordWrap, metin)
        .height();
}

// Figures of equal width, so a running clock does not shake: every digit takes the widest
// digit's room (the fonts in use draw proportional figures by default).
qreal rakamGenisligi(const QFontMetricsF &fm) {
    // The digits are measured one by one in this font, so the result holds for just the font and
    // size behind fm.
    qreal en = 0;
    for (char c = '0'; c <= '9'; ++c)
        en = std::max(en, fm.horizontalAdvance(QLatin1Char(c)));
    return en;
}

// Adds the widths character by character, as tabloCiz advances them. With a widest digit of 10 and
// a colon of 4, "12:34" takes 44, and so does "11:11", which is why the text does not move as the
// figures change.
qreal tabloGenisligi(const QString &metin, const QFont &f) {
    const QFontMetricsF fm(f);
    const qreal rakam = rakamGenisligi(fm);
    qreal g = 0;
    for (const QChar c : metin)
        g += c.isDigit() ? rakam : fm.horizontalAdvance(c);
    return g;
}

} // namespace

// Figures of equal width from texts prepared once per character, for a clock that every card in
// sight draws again each second: no shaping at each paint.
class KdsTabloYazisi {
public:
    // Reads the member yazi_ and not the parameter, which has already been moved from by the time
    // the metrics are made.
    explicit KdsTabloYazisi(QFont yazi) : yazi_(std::move(yazi)), fm_(yazi_), rakam_(rakamGenisligi(fm_)) {}

    const QFont &yazi() const { return yazi_; }
    // Has to count with the same widths as ciz, since ciz works out its right and centred start
    // from this sum.
    qreal genislik(const QString &metin) const {
        qreal g = 0;
        for (const QChar c : metin)
            g += c.isDigit() ? rakam_ : parca(c).second;
        return g;
    }
    // Only the horizontal part of hiza counts: right, then centre, else left. Vertically the text
    // is centred in alan in each case.
    void ciz(QPainter &ressam, const QRectF &alan, const QString &metin, const QColor &r,
             Qt::Alignment hiza) const {
        const qreal toplam = genislik(metin);
        qreal x = alan.left();
        if (hiza & Qt::AlignRight)
            x = alan.right() - toplam;
        else if (hiza & Qt::AlignHCenter)
            x = alan.center().x() - toplam / 2;
        // This is the top of the text, as drawStaticText expects, not the baseline that tabloCiz
        // computes for drawText.
        const qreal y = alan.center().y() - fm_.height() / 2;
        // The painter must carry the very font the characters were prepared with; with another one
        // Qt would lay each of them out again at the draw.
        ressam.setFont(yazi_);
        ressam.setPen(r);
        for (const QChar c : metin) {
            // The reference points into the cache and holds until the next insertion. It is used
            // up within this turn of the loop, before parca is called again.
            const auto &[yazi, g] = parca(c);
            const qreal yer = c.isDigit() ? rakam_ : g;
            // A digit narrower than its cell is centred in it: 8 wide in a cell of 10 starts 1
            // further right. Other characters have a cell of their own width and get no shift.
            ressam.drawStaticText(QPointF(x + (yer - g) / 2, y), yazi);
            x += yer;
        }
    }

private:
    // Looks the character up and prepares it on first use, so a const call can still fill the
    // mutable cache. Callers must not keep the returned reference over another call, as an
    // insertion may move the entries.
    const std::pair<QStaticText, qreal> &parca(QChar c) const {
        auto it = parcalar_.find(c.unicode());
        if (it == parcalar_.end()) {
            QStaticText t{QString(c)};
            t.setTextFormat(Qt::PlainText);
            t.setPerformanceHint(QStaticText::AggressiveCaching);
            t.prepare(QTransform(), yazi_);
            it = parcalar_.insert(c.unicode(), {t, fm_.horizontalAdvance(c)});
        }
        return *it;
    }

    // The order of these members matters: they are initialised as declared, the metrics from the
    // font and the digit width from the metrics.
    QFont yazi_;
    QFontMetricsF fm_;
    qreal rakam_;
    mutable QHash<char16_t, std::pair<QStaticText, qreal>> parcalar_;
};

namespace {

// One clock face for every card of a scale, held by the cards: the last card to go takes it along.
std::shared_ptr<const KdsTabloYazisi> saatYazisi(qreal olcek) {
    // Keyed by the scale in hundredths, so 1.25 is entry 125 and scales that round to the same
    // hundredth share one face. The weak pointers keep no face alive; an entry whose cards are
    // gone is simply filled again.
    static QHash<int, std::weak_ptr<const KdsTabloYazisi>> yazilar;
    // Indexing creates an empty entry for a new scale, and locking it gives null just as an
    // expired one does, so both cases take the same branch below.
    std::weak_ptr<const KdsTabloYazisi> &yer = yazilar[int(std::lround(olcek * 100))];
    std::shared_ptr<const KdsTabloYazisi> y = yer.lock();
    if (!y) {
        // The new face is held in y before the weak pointer is set; assigned straight to the weak
        // pointer it would be destroyed at once.
        y = std::make_shared<const KdsTabloYazisi>(yazi(28, QFont::Black, olcek));
        yer = y;
    }
    return y;
}

// Equal-width figures for a text that is drawn rarely: it measures and shapes at each call, where
// KdsTabloYazisi keeps its characters prepared.
void tabloCiz(QPainter &ressam, const QRectF &alan, const QString &metin, const QFont &f, const QColor &r,
              Qt::Alignment hiza) {
    const QFontMetricsF fm(f);
    const qreal rakam = rakamGenisligi(fm);
    const qreal genislik = tabloGenisligi(metin, f);
    qreal x = alan.left();
    if (hiza & Qt::AlignRight)
        x = alan.right() - genislik;
    else if (hiza & Qt::AlignHCenter)
        x = alan.center().x() - genislik / 2;
    // drawText at a point wants the baseline, so the ascent is added to the top of the centred
    // line.
    const qreal y = alan.center().y() - fm.height() / 2 + fm.ascent();
    ressam.setFont(f);
    ressam.setPen(r);
    for (const QChar c : metin) {
        const qreal g = c.isDigit() ? rakam : fm.horizontalAdvance(c);
        ressam.drawText(QPointF(x + (g - fm.horizontalAdvance(c)) / 2, y), QString(c));
        x += g;
    }
}

// A text made once for its font, drawn without shaping again.
QStaticText hazirYazi(const QString &metin, const QFont &f) {
    // The format is set to plain because QStaticText otherwise guesses it, and a table name or
    // note holding something like a tag would be shown as rich text.
    QStaticText t(metin);
    t.setTextFormat(Qt::PlainText);
    t.setPerformanceHint(QStaticText::AggressiveCaching);
    t.prepare(QTransform(), f);
    return t;
}

// t must have been prepared with f: its size, from which the centring is worked out, is that of
// the font it was last laid out for.
void ortayaCiz(QPainter &ressam, const QRectF &alan, const QStaticText &t, const QFont &f, const QColor &r) {
    const QSizeF boy = t.size();
    ressam.setFont(f);
    ressam.setPen(r);
    ressam.drawStaticText(QPointF(alan.center().x() - boy.width() / 2, alan.center().y() - boy.height() / 2),
                          t);
}

void siraKutusuCiz(QPainter &ressam, const QRectF &alan, const QStaticText &sira, QRgb r, qreal olcek) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(renk(KfPalet::saydamlik(r, 115)), 1));
    ressam.setBrush(renk(KfPalet::saydamlik(r, 46)));
    // The half-pixel inset puts the one-pixel border on pixel centres, so it is drawn as one crisp
    // line and not smeared over two. The badges and note chips do the same.
    ressam.drawRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    ortayaCiz(ressam, alan, sira, yazi(16, QFont::Bold, olcek), renk(r));
    ressam.restore();
}

// Prepares the number at each call, which suits the cancellation card with its rare repaints; the
// ticket card keeps the prepared text and calls the other overload.
void siraKutusuCiz(QPainter &ressam, const QRectF &alan, int sira, QRgb r, qreal olcek) {
    siraKutusuCiz(ressam, alan, hazirYazi(QString::number(sira), yazi(16, QFont::Bold, olcek)), r, olcek);
}

// A square of at least 34 that grows with the text: a line height of 20 stays at 34, one of 30
// gives 40. Header height, title room and painting all take it from here, so that they agree.
qreal siraKutusuBoyu(qreal olcek) {
    return std::max<qreal>(34, satirYuksekligi(yazi(16, QFont::Bold, olcek)) + 10);
}

// A badge: the tone's fill and border, an icon, the small bold text; its width.
struct Rozet {
    QString metin;
    KfTon ton;
    Ikon simge{};

    // The namespace has to be spelled out, as this method hides the free function of the same
    // name.
    QFont yazi(qreal olcek) const { return tarvix::yazi(12, QFont::Bold, olcek); }
    qreal yukseklik(qreal olcek) const { return satirYuksekligi(yazi(olcek)) + 10; }
    // The 20 is 10 of padding at each end, and an icon adds its own width and a gap of 6. At scale
    // 1 a text of 50 with an icon comes to 50 + 18 + 20 = 88.
    qreal genislik(qreal olcek) const {
        const qreal ikonlu = simge.bos() ? 0 : 12 * olcek + 6;
        return QFontMetricsF(yazi(olcek)).horizontalAdvance(metin) + ikonlu + 20;
    }
    void ciz(QPainter &ressam, const QRectF &alan, qreal olcek) const {
        ressam.save();
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(renk(ton.kenar), 1));
        ressam.setBrush(renk(ton.zemin));
        // Half the height as the radius makes the ends full half circles.
        ressam.drawRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), alan.height() / 2, alan.height() / 2);
        qreal x = alan.left() + 10;
        if (!simge.bos()) {
            ikonCiz(ressam, QRectF(x, alan.top(), 12 * olcek, alan.height()), simge, 11 * olcek,
                    renk(ton.on));
            x += 12 * olcek + 6;
        }
        ressam.setFont(yazi(olcek));
        ressam.setPen(renk(ton.on));
        // Ends 8 before the edge although 10 were reserved, which leaves the text 2 pixels more
        // than it measured; rounding then does not cut its last letter.
        ressam.drawText(QRectF(x, alan.top(), alan.right() - x - 8, alan.height()),
                        Qt::AlignVCenter | Qt::AlignLeft, metin);
        ressam.restore();
    }
};

// A rectangle rounded at its top corners only.
QPainterPath ustuYuvarlak(const QRectF &r, qreal k) {
    // Runs clockwise from the bottom left. Qt counts angles counterclockwise from three o'clock,
    // so 180 with a sweep of -90 goes from the left side to the top, and 90 with -90 from the top
    // to the right side. The rectangle must be at least 2k wide and k high.
    QPainterPath yol;
    yol.moveTo(r.left(), r.bottom());
    yol.lineTo(r.left(), r.top() + k);
    yol.arcTo(QRectF(r.left(), r.top(), 2 * k, 2 * k), 180, -90);
    yol.lineTo(r.right() - k, r.top());
    yol.arcTo(QRectF(r.right() - 2 * k, r.top(), 2 * k, 2 * k), 90, -90);
    yol.lineTo(r.right(), r.bottom());
    yol.closeSubpath();
    return yol;
}

// The card's frame: the soft shadow under it and the white rounded body it clips to.
QPainterPath kartYolu(const QRectF &alan) {
    QPainterPath yol;
    yol.addRoundedRect(alan, kKose, kKose);
    return yol;
}

// Leaves 2 at each side, 1 above and 3 below, where the shadow falls. A widget of 360 by 200 gets
// a frame of 356 by 196 at (2, 1). The height methods add this margin back, so a change here has
// to be made there too.
QRectF kartAlani(const QRect &r) {
    return QRectF(r).adjusted(kGolge, kGolge - 1, -kGolge, -kGolge - 1);
}

void golgeCiz(QPainter &ressam, const QRectF &alan) {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(renk(KfPalet::golge));
    // Moved down by 2 and grown by 1, the shadow reaches exactly 3 below the frame, which is all
    // the room that kartAlani leaves there.
    ressam.drawRoundedRect(alan.translated(0, 2).adjusted(-1, -1, 1, 1), kKose + 1, kKose + 1);
    ressam.restore();
}

// A card's paint begins alike: faded by opaklik, its shadow under the frame within r, then
// smooth edges for what follows (saved: the card restores it). The frame's rectangle.
QRectF kartCiziminiBaslat(QPainter &ressam, const QRect &r, qreal opaklik) {
    // Set before the save below, so the fading outlives the card's restore and also covers the
    // thick frame that is drawn last.
    ressam.setOpacity(opaklik);
    const QRectF kart = kartAlani(r);
    golgeCiz(ressam, kart);
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    return kart;
}

// Only these two states count as work still to do. It decides which lines can be pressed, which
// are highlighted, and which count as ready on the ticket.
bool bekliyorMu(KafeKalemDurumu d) {
    return d == KafeKalemDurumu::yeni || d == KafeKalemDurumu::hazirlaniyor;
}

} // namespace

// ---- KdsDugmeGorunumu ----

qreal KdsDugmeGorunumu::yukseklik(qreal olcek) {
    // Never below kEnAz; above that the line height and 14 over and under it. Static, because the
    // cards need the height for measuring before there is a button look to ask.
    return std::max(kEnAz, satirYuksekligi(yazi(16, QFont::Bold, olcek)) + 28);
}

void KdsDugmeGorunumu::ciz(QPainter &ressam, const QRectF &alan, bool etkin, qreal olcek) const {
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    // Multiplies the opacity instead of replacing it, so a button on a faded card stays faded:
    // 0.55 times 0.5 gives 0.275.
    if (!etkin)
        ressam.setOpacity(ressam.opacity() * 0.5);
    // An inset of 1 keeps the two-pixel border wholly inside alan.
    const QRectF r = alan.adjusted(1, 1, -1, -1);
    ressam.setPen(kenar ? QPen(renk(*kenar), 2) : QPen(Qt::NoPen));
    ressam.setBrush(renk(zemin));
    ressam.drawRoundedRect(r, kKose, kKose);
    const QFont f = yazi(16, QFont::Bold, olcek);
    const QFontMetricsF fm(f);
    const qreal ikonGenisligi = simge.bos() ? 0 : 16 * olcek + 8;
    // The label's room after 12 at each side and the icon. At scale 1 a button 200 wide has 198 -
    // 24 - 24 = 150 left; a longer label is cut with an ellipsis, and a negative room counts as 0.
    const qreal yer = r.width() - 24 - ikonGenisligi;
    const QString gorunen = fm.elidedText(etiket, Qt::ElideRight, std::max<qreal>(yer, 0));
    // Icon and shortened label are centred together as one group, so the width has to be taken
    // from the text as shown and not from the full label.
    const qreal toplam = ikonGenisligi + fm.horizontalAdvance(gorunen);
    qreal x = r.center().x() - toplam / 2;
    if (!simge.bos()) {
        ikonCiz(ressam, QRectF(x, r.top(), 16 * olcek, r.height()), simge, 16 * olcek, renk(on));
        x += ikonGenisligi;
    }
    ressam.setFont(f);
    ressam.setPen(renk(on));
    ressam.drawText(QRectF(x, r.top(), r.right() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft, gorunen);
    ressam.restore();
}

// ---- KdsKartDugmesi ----

KdsKartDugmesi::KdsKartDugmesi(KdsDugmeGorunumu gorunum, std::function<void()> eylem, qreal olcek,
                               QWidget *ust)
    : QAbstractButton(ust), gorunum_(std::move(gorunum)), eylem_(std::move(eylem)), olcek_(olcek) {
    setText(gorunum_.etiket);
    setAccessibleName(gorunum_.etiket);
    // Without focus a click leaves the keyboard where it was, so the screen's one-key commands
    // keep arriving. The other controls here that refuse focus do so with the same effect.
    setFocusPolicy(Qt::NoFocus);
    // Fixed at construction: a button made without an action is disabled, drawn at half strength
    // and keeps the plain arrow.
    setEnabled(bool(eylem_));
    setCursor(eylem_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(std::ceil(KdsDugmeGorunumu::yukseklik(olcek_))));
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (eylem_) {
            // Calls a copy, as the action may destroy this button and with it the stored function
            // while that is still running.
            const auto eylem = eylem_;
            eylem();
        }
    });
}

QSize KdsKartDugmesi::sizeHint() const {
    // The 32 is a little more than the 26 that the painting takes away in insets and padding, so
    // at this width the label is shown in full.
    const qreal g = QFontMetricsF(yazi(16, QFont::Bold, olcek_)).horizontalAdvance(gorunum_.etiket) +
                    (gorunum_.simge.bos() ? 0 : 16 * olcek_ + 8) + 32;
    return QSize(int(std::ceil(g)), height());
}

// Allows the layout to squeeze the button far below its label; the painting then shortens the
// text.
QSize KdsKartDugmesi::minimumSizeHint() const {
    return QSize(52, height());
}

void KdsKartDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    gorunum_.ciz(ressam, QRectF(rect()), etkin(), olcek_);
}

// ---- KdsKart ----

KdsKart::KdsKart(QWidget *ust) : QWidget(ust) {
    // Tracking delivers moves without a pressed button, which the changing cursor depends on.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Remembers the height for one width, so repeated questions by a layout cost nothing. Whatever
// changes the content must go through yenile, or the old height is returned for the same width.
int KdsKart::heightForWidth(int genislik) const {
    if (genislik != olcuGenisligi_) {
        olcuGenisligi_ = genislik;
        olcuYuksekligi_ = int(std::ceil(yukseklikHesapla(genislik)));
    }
    return olcuYuksekligi_;
}

// 360 is a nominal width. Asking for it replaces the remembered width, so the next question for
// the real one is worked out afresh.
QSize KdsKart::sizeHint() const {
    return QSize(360, heightForWidth(360));
}

// For content that changed at an unchanged width. Both remembered widths are dropped first,
// because duzenle itself asks heightForWidth and would otherwise place the new parts in a frame of
// the old height.
void KdsKart::yenile() {
    olcuGenisligi_ = -1;
    duzenGenisligi_ = -1;
    updateGeometry();
    duzeniGuncelle();
    update();
}

void KdsKart::duzeniGuncelle() {
    // A card without a width yet has no parts; the first resize, paint or question for its parts
    // after that lays it out. At an unchanged width nothing is done.
    if (width() > 0 && width() != duzenGenisligi_) {
        duzenGenisligi_ = width();
        duzenle(width());
    }
}

void KdsKart::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    duzeniGuncelle();
}

// Brings the layout up to date first, so the answer is right even before the card has been
// painted. The const_cast is there because that lazy step changes members that only cache.
QStringList KdsKart::anahtarlar() const {
    const_cast<KdsKart *>(this)->duzeniGuncelle();
    QStringList l;
    for (const KdsBolge &b : bolgeler_)
        l << b.anahtar;
    return l;
}

// Returns a copy, which stays usable after a new layout has replaced the list; an unknown key
// gives nullopt.
std::optional<KdsBolge> KdsKart::bolge(const QString &anahtar) const {
    const_cast<KdsKart *>(this)->duzeniGuncelle();
    for (const KdsBolge &b : bolgeler_)
        if (b.anahtar == anahtar)
            return b;
    return std::nullopt;
}

// Runs a part's action by key, without a pointer. False means that there is no such part or that
// it has no action now, as with an acknowledged cancellation's button.
bool KdsKart::bas(const QString &anahtar) {
    const std::optional<KdsBolge> b = bolge(anahtar);
    if (!b || !b->eylem)
        return false;
    const auto eylem = b->eylem;
    eylem();
    return true;
}

// The index is good only until the next duzenle. Parts without an action are passed over, so a
// press on the tip-only state icon reaches the line beneath it.
int KdsKart::bolgeBul(const QPointF &nokta) const {
    // The last part drawn over the point that acts: a line's state icon lies over its row.
    for (int i = int(bolgeler_.size()) - 1; i >= 0; --i)
        if (bolgeler_.at(i).eylem && bolgeler_.at(i).alan.contains(nokta))
            return i;
    return -1;
}

void KdsKart::mouseMoveEvent(QMouseEvent *olay) {
    setCursor(bolgeBul(olay->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(olay);
}

void KdsKart::mousePressEvent(QMouseEvent *olay) {
    // Only notes which part was pressed; the action waits for the release. Any other button clears
    // the note.
    basili_ = olay->button() == Qt::LeftButton ? bolgeBul(olay->position()) : -1;
    olay->accept();
}

void KdsKart::mouseReleaseEvent(QMouseEvent *olay) {
    // Cleared before the action runs, since that may change the card. Letting go over another
    // part, or outside, does nothing, so a press can be called off by sliding away. The index is
    // in range because bolgeBul has just returned it.
    const int i = std::exchange(basili_, -1);
    if (i < 0 || olay->button() != Qt::LeftButton || bolgeBul(olay->position()) != i)
        return;
    // A copy: the action may lay the card out again, or take it away.
    const auto eylem = bolgeler_.at(i).eylem;
    eylem();
}

void KdsKart::leaveEvent(QEvent *olay) {
    unsetCursor();
    QWidget::leaveEvent(olay);
}

bool KdsKart::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *yardim = static_cast<QHelpEvent *>(olay);
        // Searches from the last part like bolgeBul but asks for a tip instead of an action, so
        // the state icon answers before its row. With the part's rectangle passed along, Qt hides
        // the tip once the pointer leaves it.
        for (int i = int(bolgeler_.size()) - 1; i >= 0; --i) {
            const KdsBolge &b = bolgeler_.at(i);
            if (!b.ipucu.isEmpty() && b.alan.contains(yardim->pos())) {
                QToolTip::showText(yardim->globalPos(), duzIpucu(b.ipucu), this, b.alan.toAlignedRect());
                return true;
            }
        }
        QToolTip::hideText();
        // Ignored but reported as handled: the point has no tip, and QWidget's own tooltip
        // handling is not wanted here.
        olay->ignore();
        return true;
    }
    return QWidget::event(olay);
}

// ---- KdsKalemSatiri ----

namespace {

// The fonts of one line, made alike for measuring and for painting. A finished line has its name
// struck out.
struct SatirYazilari {
    QFont adet, ad, varyant, opsiyon, not_;
    explicit SatirYazilari(qreal s, bool bitti)
        : adet(yazi(20, QFont::Black, s)), ad(yazi(20, QFont::Bold, s)), varyant(yazi(15, QFont::Bold, s)),
          opsiyon(yazi(14, QFont::Normal, s)), not_(yazi(13, QFont::Bold, s)) {
        ad.setStrikeOut(bitti);
    }
};

constexpr qreal kSatirUst = 10;
constexpr qreal kSatirSol = 16;
// Kept free at the right of each line even when it shows no icon, so that the name does not wrap
// differently when the state changes.
constexpr qreal kDurumYeri = 40;

// The note chips wrapped into the width: each one's rectangle from the top left, and the height.
QList<QRectF> notYerleri(const QStringList &notlar, const QFont &f, qreal genislik, qreal *yukseklik) {
    // Chips go left to right with gaps of 6. With a width of 200 and chips of 120, 60 and 90, the
    // second starts at 126; the third would end at 282 and opens a new row.
    QList<QRectF> yerler;
    const QFontMetricsF fm(f);
    const qreal h = fm.height() + 6;
    qreal x = 0, y = 0;
    for (const QString &n : notlar) {
        // 8 of padding at each side. A note wider than the row is capped to it, and the painting
        // shortens its text.
        const qreal g = std::min(fm.horizontalAdvance(n) + 16, genislik);
        // The test for x > 0 keeps a chip that fills the whole width on the row it is on; without
        // it such a chip would leave an empty row above itself.
        if (x > 0 && x + g > genislik) {
            x = 0;
            y += h + 6;
        }
        yerler << QRectF(x, y, g, h);
        x += g + 6;
    }
    *yukseklik = notlar.isEmpty() ? 0 : y + h;
    return yerler;
}

} // namespace

bool KdsKalemSatiri::bitti() const {
    return kalem.durum == KafeKalemDurumu::hazir || kalem.durum == KafeKalemDurumu::teslim;
}

// Adds up what ciz draws, step for step; a change in one has to be made in the other or lines
// overlap.
qreal KdsKalemSatiri::yukseklik(qreal genislik) const {
    const SatirYazilari y(olcek, bitti());
    const QString adet = ksMiktar(kalem.adet) + QStringLiteral("×");
    const qreal adetGenisligi = std::max<qreal>(46, QFontMetricsF(y.adet).horizontalAdvance(adet));
    const qreal metinGenisligi = genislik - kSatirSol - adetGenisligi - 10 - kDurumYeri;
    qreal h = sarmaYuksekligi(kalem.ad, y.ad, metinGenisligi);
    if (!kalem.varyant.isEmpty())
        h += 2 + sarmaYuksekligi(kalem.varyant, y.varyant, metinGenisligi);
    for (const QString &o : kalem.opsiyonlar)
        h += 2 + sarmaYuksekligi(QStringLiteral("+ ") + o, y.opsiyon, metinGenisligi);
    if (!kalem.notlar.isEmpty()) {
        qreal notlar = 0;
        notYerleri(kalem.notlar, y.not_, metinGenisligi, &notlar);
        // ciz reaches the same 6 in two steps: 2 after the last text and 4 before the chips.
        h += 6 + notlar;
    }
    h = std::max(h, satirYuksekligi(y.adet));
    return std::max(kEnAz, h + 2 * kSatirUst);
}

void KdsKalemSatiri::ciz(QPainter &ressam, const QRectF &alan, qreal vurgu) const {
    const bool tamam = bitti();
    const SatirYazilari y(olcek, tamam);
    ressam.save();
    // The highlight is a blend from white to the warning ground, so vurgu between 0 and 1 gives
    // the animation's steps. The ground goes first, as the stripe and the dividing line lie on it.
    ressam.fillRect(alan,
                    vurgu > 0 ? karisim(KfPalet::beyaz, kfTonUyari.zemin, vurgu) : renk(KfPalet::beyaz));
    if (kalem.durum == KafeKalemDurumu::hazirlaniyor)
        ressam.fillRect(QRectF(alan.left(), alan.top(), 5, alan.height()), renk(KfPalet::kupa));
    ressam.fillRect(QRectF(alan.left(), alan.bottom() - 1, alan.width(), 1), renk(KfPalet::cizgi));

    const QRgb ana = tamam ? KfPalet::silik : KfPalet::murekkep;
    const QString adet = ksMiktar(kalem.adet) + QStringLiteral("×");
    const qreal adetGenisligi = std::max<qreal>(46, QFontMetricsF(y.adet).horizontalAdvance(adet));
    const qreal x0 = alan.left() + kSatirSol;
    qreal yy = alan.top() + kSatirUst;
    ressam.setFont(y.adet);
    ressam.setPen(renk(ana));
    ressam.drawText(QRectF(x0, yy, adetGenisligi, satirYuksekligi(y.adet)), Qt::AlignLeft | Qt::AlignTop,
                    adet);

    const qreal x = x0 + adetGenisligi + 10;
    const qreal w = alan.right() - kDurumYeri - x;
    const auto metin = [&](const QString &m, const QFont &f, QRgb r) {
        // Measures each text with the same width as yukseklik and moves yy on, so the order of the
        // calls below is the order on the card.
        const qreal h = sarmaYuksekligi(m, f, w);
        ressam.setFont(f);
        ressam.setPen(renk(r));
        ressam.drawText(QRectF(x, yy, w, h), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m);
        yy += h + 2;
    };
    metin(kalem.ad, y.ad, ana);
    if (!kalem.varyant.isEmpty())
        metin(kalem.varyant, y.varyant, tamam ? KfPalet::silik : kfTonBilgi.on);
    for (const QString &o : kalem.opsiyonlar)
        metin(QStringLiteral("+ ") + o, y.opsiyon, tamam ? KfPalet::silik : KfPalet::soluk);
    if (!kalem.notlar.isEmpty()) {
        qreal h = 0;
        const QList<QRectF> yerler = notYerleri(kalem.notlar, y.not_, w, &h);
        ressam.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < yerler.size(); ++i) {
            const QRectF r = yerler.at(i).translated(x, yy + 4);
            ressam.setPen(QPen(renk(kfTonUyari.kenar), 1));
            ressam.setBrush(renk(kfTonUyari.zemin));
            ressam.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            ressam.setFont(y.not_);
            ressam.setPen(renk(kfTonUyari.on));
            ressam.drawText(
                r.adjusted(8, 0, -8, 0), Qt::AlignCenter,
                QFontMetricsF(y.not_).elidedText(kalem.notlar.at(i), Qt::ElideRight, r.width() - 16));
        }
    }
    const QRectF durum(alan.right() - kDurumYeri, alan.top(), kDurumYeri - 8, alan.height());
    if (tamam)
        ikonCiz(ressam, durum, kds::kDaireTamam, 20 * olcek, renk(KfPalet::basari));
    else if (kalem.durum == KafeKalemDurumu::hazirlaniyor)
        ikonCiz(ressam, durum, kds::kAtes, 20 * olcek, renk(KfPalet::kupa));
    ressam.restore();
}

// ---- KdsFisKarti ----

KdsFisKarti::KdsFisKarti(Ayar ayar, QWidget *ust) : KdsKart(ust), ayar_(std::move(ayar)) {
    // The order counts: the wait is worked out from the sending time. The highlight starts at its
    // end value, so a new card appears without an animation; the parts wait until there is a
    // width.
    gonderimMs_ = kdsGonderimMs(ayar_.fis);
    beklemeHesapla();
    vurgu_ = vurgulu() ? 1 : 0;
    opaklik_ = ayar_.bitti ? 0.55 : 1;
}

void KdsFisKarti::ayarla(Ayar ayar) {
    // What the layout is made of; the rest (position, clock, thresholds, the actions themselves,
    // which the parts call through ayar_) only repaints.
    const bool ayni =
        ayar.fis == ayar_.fis && ayar.bitti == ayar_.bitti && ayar.seciliOzet == ayar_.seciliOzet &&
        ayar.olcek == ayar_.olcek && bool(ayar.geriAl) == bool(ayar_.geriAl) &&
        bool(ayar.tekrarBas) == bool(ayar_.tekrarBas) && bool(ayar.basla) == bool(ayar_.basla) &&
        bool(ayar.bitir) == bool(ayar_.bitir) && bool(ayar.kalemEylemi) == bool(ayar_.kalemEylemi);
    // This and the next two are read before ayar_ is overwritten, as they compare against the old
    // values.
    const bool oncekiVurgu = vurgulu();
    const bool siraDegisti = ayar.sira != ayar_.sira;
    const bool gonderimAyni = ayar.fis.gonderim == ayar_.fis.gonderim;
    ayar_ = std::move(ayar);
    opaklik_ = ayar_.bitti ? 0.55 : 1;
    // The sending time is converted only when it changes, not at each tick of the clock.
    if (!gonderimAyni)
        gonderimMs_ = kdsGonderimMs(ayar_.fis);
    if (ayni) {
        if (siraDegisti) {
            // From the tenth on no position box: the title takes its room.
            baslikMetinleriniHazirla();
            update(baslikAlani_.toAlignedRect());
        }
        simdiAyarla(ayar_.simdi);
        return;
    }
    beklemeHesapla();
    if (vurgulu() != oncekiVurgu)
        vurguyuYurut(vurgulu());
    yenile();
}

void KdsFisKarti::vurguyuYurut(bool acik) {
    // A hidden card jumps to the end value, as nobody would see the steps.
    if (!isVisible()) {
        vurgu_ = acik ? 1 : 0;
        return;
    }
    if (!vurguGecisi_) {
        vurguGecisi_ = new QVariantAnimation(this);
        vurguGecisi_->setDuration(200);
        connect(vurguGecisi_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            vurgu_ = v.toReal();
            update();
        });
    }
    vurguGecisi_->stop();
    // Starts from the value reached so far: a highlight switched off at 0.4 fades from 0.4 and
    // does not flash up to 1 first.
    vurguGecisi_->setStartValue(vurgu_);
    vurguGecisi_->setEndValue(acik ? 1.0 : 0.0);
    vurguGecisi_->start();
}

// Sets the wait and its text together, so the figures shown and the header colour always stem from
// the same moment.
void KdsFisKarti::beklemeHesapla() {
    bekleme_ = kdsBekleme(gonderimMs_, ayar_.simdi.toMSecsSinceEpoch(), ayar_.saatFarki);
    sure_ = kdsSure(bekleme_);
}

KdsSeviye KdsFisKarti::seviye() const {
    return kdsSeviye(bekleme_, ayar_.esik);
}

// The ground first, the text colour second. A finished ticket is grey however long it took;
// otherwise the level chooses. The switch names its levels without a default, so the compiler can
// warn when one is added.
std::pair<QRgb, QRgb> KdsFisKarti::baslikRenkleri() const {
    if (ayar_.bitti)
        return {KfPalet::soluk, KfPalet::beyaz};
    switch (seviye()) {
    case KdsSeviye::taze:
        return {KfPalet::basari, KfPalet::beyaz};
    case KdsSeviye::bes:
        return {KfPalet::kupa, KfPalet::murekkep};
    case KdsSeviye::on:
        return {kfTonUyari.on, KfPalet::beyaz};
    case KdsSeviye::onbes:
        return {KfPalet::tehlike, KfPalet::beyaz};
    }
    return {KfPalet::basari, KfPalet::beyaz};
}

QString KdsFisKarti::sureMetni() const {
    return sure_;
}

// Cancelled lines are left out of the ticket card altogether: no row, no height, no share in the
// count.
QList<KafeMutfakKalemi> KdsFisKarti::canliKalemler() const {
    QList<KafeMutfakKalemi> l;
    for (const KafeMutfakKalemi &k : ayar_.fis.kalemler)
        if (k.durum != KafeKalemDurumu::iptal)
            l << k;
    return l;
}

bool KdsFisKarti::kalemVurgulu(const KafeMutfakKalemi &k) const {
    // Matches by the same name-and-variant key as the summary rows. Only waiting lines match, so a
    // line loses its highlight as soon as it is ready.
    return ayar_.seciliOzet && bekliyorMu(k.durum) && kdsOzetAnahtari(k.ad, k.varyant) == *ayar_.seciliOzet;
}

bool KdsFisKarti::vurgulu() const {
    if (ayar_.bitti || !ayar_.seciliOzet)
        return false;
    for (const KafeMutfakKalemi &k : ayar_.fis.kalemler)
        if (k.durum != KafeKalemDurumu::iptal && kalemVurgulu(k))
            return true;
    return false;
}

namespace {

QString fisBasligi(const KafeMutfakFisi &f) {
    return f.masa.isEmpty() ? QStringLiteral("Adisyon ") + f.adisyonNo : f.masa;
}

// Empty parts are skipped together with their separators: no number, id 57, no waiter and the room
// "Bahçe" give "#57 · Bahçe". With neither a number nor a positive id the line starts with the
// waiter, and it may be empty.
QString fisAltSatiri(const KafeMutfakFisi &f) {
    QStringList parcalar;
    if (!f.no.isEmpty())
        parcalar << f.no;
    else if (f.id > 0)
        parcalar << QStringLiteral("#") + QString::number(f.id);
    if (!f.garson.isEmpty())
        parcalar << f.garson;
    if (!f.salon.isEmpty())
        parcalar << f.salon;
    return parcalar.join(QStringLiteral(" · "));
}

struct BaslikYazilari {
    QFont baslik, alt, sure;
    explicit BaslikYazilari(qreal s)
        : baslik(yazi(20, QFont::Black, s)), alt(yazi(13, QFont::DemiBold, s)),
          sure(yazi(28, QFont::Black, s)) {}
};

qreal bilgiYuksekligi(qreal olcek) {
    // The badge with 7 above and below it, but at least 40.
    return std::max<qreal>(40, Rozet{}.yukseklik(olcek) + 14);
}

} // namespace

// The width plays no part, since the title is shortened and never wrapped.
qreal KdsFisKarti::baslikYuksekligi(qreal) const {
    const BaslikYazilari y(ayar_.olcek);
    qreal icerik = satirYuksekligi(y.baslik);
    if (!fisAltSatiri(ayar_.fis).isEmpty())
        icerik += 2 + satirYuksekligi(y.alt);
    // The position box and the 44 of the reprint button count even when the card shows neither.
    // The header therefore keeps its height when the position changes, and ayarla can get by with
    // a repaint.
    icerik = std::max({icerik, satirYuksekligi(y.sure), siraKutusuBoyu(ayar_.olcek), qreal(44)});
    return icerik + 20;
}

// The sum of the parts in the order duzenle stacks them: header, info strip, live lines, note,
// button row. The last line adds the margin that kartAlani takes off and one pixel to spare.
qreal KdsFisKarti::yukseklikHesapla(qreal genislik) const {
    const qreal ic = genislik - 2 * kGolge;
    qreal h = baslikYuksekligi(ic) + bilgiYuksekligi(ayar_.olcek);
    for (const KafeMutfakKalemi &k : ayar_.fis.kalemler)
        if (k.durum != KafeKalemDurumu::iptal)
            h += KdsKalemSatiri{k, false, ayar_.olcek}.yukseklik(ic);
    if (!ayar_.fis.not_.isEmpty())
        h += 20 + sarmaYuksekligi(QStringLiteral("NOT: ") + ayar_.fis.not_,
                                  yazi(16, QFont::Bold, ayar_.olcek), ic - 2 * kKenar - 24 * ayar_.olcek);
    h += KdsDugmeGorunumu::yukseklik(ayar_.olcek) + 2 * kKenar;
    return h + 2 * kGolge + 1;
}

void KdsFisKarti::duzenle(qreal genislik) {
    bolgeler_.clear();
    const KafeMutfakFisi &f = ayar_.fis;
    const QString a = f.anahtar();
    const qreal s = ayar_.olcek;
    const QRectF kart = kartAlani(QRect(0, 0, int(genislik), heightForWidth(int(genislik))));
    const qreal ic = kart.width();

    baslikAlani_ = QRectF(kart.left(), kart.top(), ic, baslikYuksekligi(ic));
    // The header must stay the first part and the wait the second: simdiAyarla reaches them by
    // index.
    bolgeler_ << KdsBolge{.anahtar = QString(), .alan = baslikAlani_}; // keyed by simdiAyarla
    // Kept while the font is the same; after a change of scale the card takes the shared face for
    // the new one.
    if (!saatYazisi_ || saatYazisi_->yazi() != yazi(28, QFont::Black, s))
        saatYazisi_ = saatYazisi(s);
    // Forgets the level behind the header's key, so that simdiAyarla writes it into the new and
    // still unkeyed part.
    baslikSeviyesi_ = -1;
    bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-sure-") + a, .alan = QRectF()};
    // The parts call the actions through ayar_, so new closures over the same ticket need no new
    // layout.
    const auto cagir = [this](std::function<void()> Ayar::*eylem) -> std::function<void()> {
        // An action that is not set gives an empty function, so its part is laid out but cannot be
        // pressed. One that is set is looked up again at the press and copied, so the newest one
        // runs even if it replaces ayar_ meanwhile.
        if (!(ayar_.*eylem))
            return {};
        return [this, eylem] {
            if (const auto e = ayar_.*eylem)
                e();
        };
    };
    if (ayar_.tekrarBas) {
        const QRectF r(baslikAlani_.right() - kKenar - 44, baslikAlani_.center().y() - 22, 44, 44);
        bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-tekrar-bas-") + a,
                              .alan = r,
                              .eylem = cagir(&Ayar::tekrarBas),
                              .ipucu = QStringLiteral("Fişi tekrar bas")};
    }

    qreal y = baslikAlani_.bottom();
    const qreal bilgi = bilgiYuksekligi(s);
    const QList<KafeMutfakKalemi> canli = canliKalemler();
    // Counts among the live lines only: of four lines with one cancelled and two ready the card
    // says "2/3 hazır".
    const qsizetype hazirSayisi = std::count_if(
        canli.begin(), canli.end(), [](const KafeMutfakKalemi &k) { return !bekliyorMu(k.durum); });
    {
        Rozet adim;
        QString anahtar;
        if (ayar_.bitti) {
            adim = Rozet{QStringLiteral("HAZIR"), kfTonBasari, kds::kTamam};
            anahtar = QStringLiteral("kafe-kds-adim-") + a + QStringLiteral("-bitti");
        } else {
            const KdsAdim d = kdsAdim(f);
            adim = d == KdsAdim::yeni ? Rozet{kdsAdimEtiketi(d), kfTonBilgi, kds::kZil}
                                      : Rozet{kdsAdimEtiketi(d), kfTonUyari, kds::kAtes};
            // paintEvent recognises the badge by this prefix, and the finished one by the "-bitti"
            // ending, so the keys and the tests there have to change together.
            anahtar = QStringLiteral("kafe-kds-adim-") + a + QLatin1Char('-') + kdsAdimAdi(d);
        }
        const qreal rh = adim.yukseklik(s);
        const QRectF r1(kart.left() + kKenar, y + (bilgi - rh) / 2, adim.genislik(s), rh);
        bolgeler_ << KdsBolge{.anahtar = anahtar, .alan = r1, .metin = adim.metin};
        const Rozet istasyon{kafeIstasyonEtiketi(f.istasyon), kfTonNotr, kds::istasyonSimgesi(f.istasyon)};
        const QRectF r2(r1.right() + 8, r1.top(), istasyon.genislik(s), rh);
        bolgeler_ << KdsBolge{
            .anahtar = QStringLiteral("kafe-kds-istasyon-rozet-") + a, .alan = r2, .metin = istasyon.metin};
        const QString hazir = QString::number(hazirSayisi) + QLatin1Char('/') +
                              QString::number(canli.size()) + QStringLiteral(" hazır");
        const qreal hg = QFontMetricsF(yazi(13, QFont::DemiBold, s)).horizontalAdvance(hazir);
        bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-hazir-sayisi-") + a,
                              .alan = QRectF(kart.right() - kKenar - hg, y, hg, bilgi),
                              .metin = hazir};
    }
    y += bilgi;

    for (const KafeMutfakKalemi &k : canli) {
        const qreal h = KdsKalemSatiri{k, false, s}.yukseklik(ic);
        std::function<void()> eylem;
        // A line can be pressed only while it waits and the ticket is open. The closure holds its
        // own copy of the line, as canli ends with this method.
        if (!ayar_.bitti && ayar_.kalemEylemi && bekliyorMu(k.durum))
            eylem = [this, k] {
                if (const auto e = ayar_.kalemEylemi)
                    e(k);
            };
        bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-kalem-") + QString::number(k.id),
                              .alan = QRectF(kart.left(), y, ic, h),
                              .eylem = std::move(eylem),
                              .metin = k.ad};
        // Placed after its row so that the tooltip search finds it first. It has no action, so
        // presses go to the row, and it is not painted as a part, because the row draws the icon
        // itself.
        if (k.durum == KafeKalemDurumu::hazirlaniyor)
            bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-kalem-durum-") + QString::number(k.id),
                                  .alan = QRectF(kart.right() - kDurumYeri, y, kDurumYeri, h),
                                  .ipucu = QStringLiteral("Hazırlanıyor")};
        y += h;
    }
    if (!f.not_.isEmpty()) {
        const QString not_ = QStringLiteral("NOT: ") + f.not_;
        // The 20 is 10 above and 10 below the text, the same inset that paintEvent takes off.
        const qreal h = 20 + sarmaYuksekligi(not_, yazi(16, QFont::Bold, s), ic - 2 * kKenar - 24 * s);
        bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-not-") + a,
                              .alan = QRectF(kart.left(), y, ic, h),
                              .metin = not_};
        y += h;
    }

    const qreal bh = KdsDugmeGorunumu::yukseklik(s);
    const QRectF satir(kart.left() + kKenar, y + kKenar, ic - 2 * kKenar, bh);
    if (ayar_.bitti) {
        bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-geri-al-") + a,
                              .alan = satir,
                              .eylem = cagir(&Ayar::geriAl),
                              .metin = QStringLiteral("Hazır — Geri al")};
    } else {
        const bool yeniVar = std::any_of(canli.begin(), canli.end(), [](const KafeMutfakKalemi &k) {
            return k.durum == KafeKalemDurumu::yeni;
        });
        const QString hepsi =
            QStringLiteral("Tümü hazır (") + QString::number(f.bekleyenler().size()) + QLatin1Char(')');
        if (yeniVar) {
            // Start and finish share the row 2 to 3 around a gap of 8. On a card 360 wide the row
            // has 332, which makes 129.6 and 194.4.
            const qreal pay = (satir.width() - 8) / 5;
            bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-basla-") + a,
                                  .alan = QRectF(satir.left(), satir.top(), 2 * pay, bh),
                                  .eylem = cagir(&Ayar::basla),
                                  .metin = QStringLiteral("Başla")};
            bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-hepsi-") + a,
                                  .alan = QRectF(satir.left() + 2 * pay + 8, satir.top(), 3 * pay, bh),
                                  .eylem = cagir(&Ayar::bitir),
                                  .metin = hepsi};
        } else {
            bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-hepsi-") + a,
                                  .alan = satir,
                                  .eylem = cagir(&Ayar::bitir),
                                  .metin = hepsi};
        }
    }
    // The clock comes first, as the title's room ends at its left edge. The texts are then
    // prepared in any case, because simdiAyarla does so only when that edge has moved.
    simdiAyarla(ayar_.simdi);
    baslikMetinleriniHazirla();
}

void KdsFisKarti::baslikMetinleriniHazirla() {
    const BaslikYazilari y(ayar_.olcek);
    qreal x = baslikAlani_.left() + kKenar;
    if (ayar_.sira >= 1 && ayar_.sira <= 9)
        x += siraKutusuBoyu(ayar_.olcek) + 10;
    // The title may run to 10 before the wait. Starting at 2, with a box of 34 and the wait at
    // 230, x is 2 + 12 + 44 = 58 and 162 remain. Negative room counts as 0.
    const qreal tw = std::max<qreal>(sureAlani_.left() - 10 - x, 0);
    const auto hazirla = [tw](QStaticText &t, const QString &metin, const QFont &f) {
        // Shortening happens here and not in paintEvent, so the repaint each second draws finished
        // texts. It has to be redone whenever the title, the position or the clock's width
        // changes.
        t.setText(QFontMetricsF(f).elidedText(metin, Qt::ElideRight, tw));
        t.setTextFormat(Qt::PlainText);
        t.setPerformanceHint(QStaticText::AggressiveCaching);
        t.prepare(QTransform(), f);
    };
    hazirla(baslikYazisi_, fisBasligi(ayar_.fis), y.baslik);
    hazirla(altYazisi_, fisAltSatiri(ayar_.fis), y.alt);
    siraYazisi_ = hazirYazi(QString::number(ayar_.sira), yazi(16, QFont::Bold, ayar_.olcek));
    yaziciSimgesi_ = hazirYazi(ikon(kds::kYazici.kod), ikonYaziTipi(kds::kYazici.stil, 20 * ayar_.olcek));
}

void KdsFisKarti::simdiAyarla(const QDateTime &simdi) {
    // The old text and colours are taken before the new time goes in, to tell below whether there
    // is anything to repaint.
    const QString onceki = sureMetni();
    const std::pair<QRgb, QRgb> oncekiRenk = baslikRenkleri();
    ayar_.simdi = simdi;
    beklemeHesapla();
    // Before the first layout only the wait is updated; duzenle calls this method again once the
    // two parts exist.
    if (bolgeler_.size() < 2)
        return;
    // A finished ticket counts as -2 here, so turning finished or open again changes the value
    // like a new level does, and the key is rebuilt only then.
    if (const int sv = ayar_.bitti ? -2 : int(seviye()); sv != baslikSeviyesi_) {
        baslikSeviyesi_ = sv;
        bolgeler_[0].anahtar = QStringLiteral("kafe-kds-baslik-") + ayar_.fis.anahtar() + QLatin1Char('-') +
                               (ayar_.bitti ? QStringLiteral("bitti") : kdsSeviyeAdi(seviye()));
    }
    const QString sure = sureMetni();
    // The usual end of a tick that changes nothing visible. The comparison with the part's own
    // text is what lets the clock be placed after a new layout: the part is still empty then,
    // although the wait is the same.
    if (sure == onceki && bolgeler_[1].metin == sure && baslikRenkleri() == oncekiRenk)
        return;
    const qreal g = saatYazisi_->genislik(sure);
    // Leaves 44 for the reprint button and a gap of 6 when there is one.
    const qreal sag = baslikAlani_.right() - kKenar - (ayar_.tekrarBas ? 44 + 6 : 0);
    const QRectF eski = sureAlani_;
    sureAlani_ = QRectF(sag - g, baslikAlani_.top(), g, baslikAlani_.height());
    bolgeler_[1].alan = sureAlani_;
    bolgeler_[1].metin = sure;
    // The title's room follows the wait's width.
    if (eski.left() != sureAlani_.left())
        baslikMetinleriniHazirla();
    // Marks the header alone, so the lines below are not painted again for the clock.
    update(baslikAlani_.toAlignedRect());
}

void KdsFisKarti::paintEvent(QPaintEvent *olay) {
    // Catches up on a layout that is still due, as the parts read below must fit the present
    // width.
    duzeniGuncelle();
    // Only what the exposed part holds: the clock dirties the headers alone, every second, on
    // every card in sight.
    const QRectF acik = QRectF(olay->rect());
    QPainter ressam(this);
    const QRectF kart = kartCiziminiBaslat(ressam, rect(), opaklik_);
    // No clip to the rounded frame (a path clip is made again at every paint): the body and the
    // header are rounded shapes of their own, and what lies between them is square.
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(renk(KfPalet::beyaz));
    ressam.drawRoundedRect(kart, kKose, kKose);
    const qreal s = ayar_.olcek;
    const KafeMutfakFisi &f = ayar_.fis;

    // The header, rounded at the top.
    const auto [zemin, yaziRengi] = baslikRenkleri();
    const bool baslikAcik = baslikAlani_.intersects(acik);
    ressam.setBrush(renk(zemin));
    ressam.drawPath(ustuYuvarlak(baslikAlani_, kKose));
    const qreal bilgiUst = baslikAlani_.bottom();
    const QRectF bilgiSatiri(kart.left(), bilgiUst, kart.width(), bilgiYuksekligi(s));
    // The strip and the two grounds above it are drawn even when they lie outside the exposed
    // part; only the texts and the listed parts are tested for that.
    ressam.fillRect(bilgiSatiri, renk(KfPalet::yumusak));
    ressam.fillRect(QRectF(kart.left(), bilgiUst + bilgiYuksekligi(s) - 1, kart.width(), 1),
                    renk(KfPalet::cizgi));
    const BaslikYazilari y(s);
    qreal x = baslikAlani_.left() + kKenar;
    if (baslikAcik && ayar_.sira >= 1 && ayar_.sira <= 9) {
        const qreal b = siraKutusuBoyu(s);
        siraKutusuCiz(ressam, QRectF(x, baslikAlani_.center().y() - b / 2, b, b), siraYazisi_, yaziRengi, s);
        x += b + 10;
    }
    if (baslikAcik) {
        const bool altVar = !altYazisi_.text().isEmpty();
        // Title and subtitle are centred as one block; without a subtitle the title alone takes
        // the middle of the header.
        const qreal bh = satirYuksekligi(y.baslik) + (altVar ? 2 + satirYuksekligi(y.alt) : 0);
        qreal ty = baslikAlani_.center().y() - bh / 2;
        ressam.setFont(y.baslik);
        ressam.setPen(renk(yaziRengi));
        ressam.drawStaticText(QPointF(x, ty), baslikYazisi_);
        if (altVar) {
            ty += satirYuksekligi(y.baslik) + 2;
            ressam.setFont(y.alt);
            ressam.setPen(renk(KfPalet::saydamlik(yaziRengi, 230)));
            ressam.drawStaticText(QPointF(x, ty), altYazisi_);
        }
    }
    if (sureAlani_.intersects(acik))
        saatYazisi_->ciz(ressam, sureAlani_, sureMetni(), renk(yaziRengi), Qt::AlignRight);

    // The key's prefix chooses the drawing. The header and the wait match no branch, as they are
    // already drawn, and a new kind of part stays invisible until it gets a branch here.
    for (const KdsBolge &b : std::as_const(bolgeler_)) {
        if (!b.alan.intersects(acik))
            continue;
        if (b.anahtar.startsWith(u"kafe-kds-tekrar-bas-")) {
            ortayaCiz(ressam, b.alan, yaziciSimgesi_, ikonYaziTipi(kds::kYazici.stil, 20 * s),
                      renk(KfPalet::saydamlik(yaziRengi, 230)));
        } else if (b.anahtar.startsWith(u"kafe-kds-adim-")) {
            const bool bitti = b.anahtar.endsWith(u"-bitti");
            const KdsAdim d = kdsAdim(f);
            const Rozet r = bitti ? Rozet{b.metin, kfTonBasari, kds::kTamam}
                                  : Rozet{b.metin, d == KdsAdim::yeni ? kfTonBilgi : kfTonUyari,
                                          d == KdsAdim::yeni ? kds::kZil : kds::kAtes};
            r.ciz(ressam, b.alan, s);
        } else if (b.anahtar.startsWith(u"kafe-kds-istasyon-rozet-")) {
            Rozet{b.metin, kfTonNotr, kds::istasyonSimgesi(f.istasyon)}.ciz(ressam, b.alan, s);
        } else if (b.anahtar.startsWith(u"kafe-kds-hazir-sayisi-")) {
            ressam.setFont(yazi(13, QFont::DemiBold, s));
            ressam.setPen(renk(KfPalet::soluk));
            ressam.drawText(b.alan, Qt::AlignRight | Qt::AlignVCenter, b.metin);
        } else if (b.anahtar.startsWith(u"kafe-kds-kalem-") &&
                   !b.anahtar.startsWith(u"kafe-kds-kalem-durum-")) {
            const qint64 id = b.anahtar.mid(15).toLongLong();
            for (const KafeMutfakKalemi &k : f.kalemler)
                if (k.id == id && k.durum != KafeKalemDurumu::iptal) {
                    const bool v = kalemVurgulu(k);
                    // Just the matching lines take the animated warmth; the others stay white
                    // while the card's frame is lit.
                    KdsKalemSatiri{k, v, s}.ciz(ressam, b.alan, v ? vurgu_ : 0);
                    break;
                }
        } else if (b.anahtar.startsWith(u"kafe-kds-not-")) {
            ressam.fillRect(b.alan, renk(kfTonUyari.zemin));
            const QRectF ic = b.alan.adjusted(kKenar, 10, -kKenar, -10);
            ikonCiz(ressam, QRectF(ic.left(), ic.top(), 16 * s, satirYuksekligi(yazi(16, QFont::Bold, s))),
                    kds::kNot, 15 * s, renk(kfTonUyari.on));
            ressam.setFont(yazi(16, QFont::Bold, s));
            ressam.setPen(renk(kfTonUyari.on));
            ressam.drawText(ic.adjusted(24 * s, 0, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                            b.metin);
        } else if (b.anahtar.startsWith(u"kafe-kds-geri-al-")) {
            // An unset action leaves the part's function empty, and the button is drawn at half
            // strength. The same holds for the two buttons below.
            KdsDugmeGorunumu{b.metin, kds::kGeriAl, KfPalet::beyaz, KfPalet::murekkep, KfPalet::gucluCizgi}
                .ciz(ressam, b.alan, bool(b.eylem), s);
        } else if (b.anahtar.startsWith(u"kafe-kds-basla-")) {
            KdsDugmeGorunumu{b.metin, kds::kAtes, kfTonUyari.zemin, kfTonUyari.on, kfTonUyari.on}.ciz(
                ressam, b.alan, bool(b.eylem), s);
        } else if (b.anahtar.startsWith(u"kafe-kds-hepsi-")) {
            KdsDugmeGorunumu{b.metin, kds::kTamam, KfPalet::basari, KfPalet::beyaz, std::nullopt}.ciz(
                ressam, b.alan, bool(b.eylem), s);
        }
    }
    ressam.restore();
    // Drawn after the restore and on top of the parts. The inset of 2 keeps the four-pixel line
    // within the card, and the smooth edges have to be asked for again.
    if (vurgulu()) {
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(QPen(renk(KfPalet::kupa), 4));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRoundedRect(kart.adjusted(2, 2, -2, -2), kKose - 2, kKose - 2);
    }
}

// ---- KdsIptalKarti ----

KdsIptalKarti::KdsIptalKarti(Ayar ayar, QWidget *ust) : KdsKart(ust), ayar_(std::move(ayar)) {
    opaklik_ = ayar_.onaylandi ? 0.55 : 1;
}

void KdsIptalKarti::ayarla(Ayar ayar) {
    // This card has no clock, thresholds or highlight, so fewer values shape it; a changed
    // position needs only a repaint, as the header height already includes the box.
    const bool ayni = ayar.fis == ayar_.fis && ayar.onaylandi == ayar_.onaylandi &&
                      ayar.olcek == ayar_.olcek && bool(ayar.anladim) == bool(ayar_.anladim);
    const bool siraDegisti = ayar.sira != ayar_.sira;
    ayar_ = std::move(ayar);
    opaklik_ = ayar_.onaylandi ? 0.55 : 1;
    if (ayni) {
        if (siraDegisti)
            update();
        return;
    }
    yenile();
}

namespace {

struct IptalYazilari {
    QFont baslik, uyari, kalem, varyant, sebep;
    explicit IptalYazilari(qreal s)
        : baslik(yazi(20, QFont::Black, s)), uyari(yazi(14, QFont::Bold, s)),
          kalem(yazi(20, QFont::Black, s)), varyant(yazi(15, QFont::Bold, s)),
          sebep(yazi(14, QFont::Normal, s)) {
        // Only the quantity and name are struck out; the variant and the reason stay plain.
        kalem.setStrikeOut(true);
    }
};

QString iptalKalemMetni(const KafeMutfakKalemi &k) {
    return ksMiktar(k.adet) + QStringLiteral("× ") + k.ad;
}

qreal iptalKalemYuksekligi(const KafeMutfakKalemi &k, const IptalYazilari &y, qreal w) {
    // The height of one cancelled line with 12 of space below it. The gaps of 2 match the step
    // between the texts in paintEvent.
    qreal h = sarmaYuksekligi(iptalKalemMetni(k), y.kalem, w);
    if (!k.varyant.isEmpty())
        h += 2 + sarmaYuksekligi(k.varyant, y.varyant, w);
    if (!k.iptalSebebi.isEmpty())
        h += 2 + sarmaYuksekligi(QStringLiteral("Sebep: ") + k.iptalSebebi, y.sebep, w);
    return h + 12;
}

} // namespace

qreal KdsIptalKarti::baslikYuksekligi(qreal) const {
    const IptalYazilari y(ayar_.olcek);
    return std::max({satirYuksekligi(y.baslik), siraKutusuBoyu(ayar_.olcek), qreal(44)}) + 20;
}

// Counts each line of the ticket, with no filter by state, as duzenle does. The warning text and
// the widths are repeated there and must stay the same for the parts to fit.
qreal KdsIptalKarti::yukseklikHesapla(qreal genislik) const {
    const IptalYazilari y(ayar_.olcek);
    const qreal ic = genislik - 2 * kGolge;
    // Texts stand 4 further in at both sides than the button: on a card 360 wide they have 356 -
    // 24 - 8 = 324.
    const qreal w = ic - 2 * kKenar - 8;
    qreal h = baslikYuksekligi(ic) + kKenar +
              sarmaYuksekligi(QStringLiteral("Aşağıdakiler HAZIRLANMAYACAK:"), y.uyari, w) + 8;
    for (const KafeMutfakKalemi &k : ayar_.fis.kalemler)
        h += iptalKalemYuksekligi(k, y, w);
    h += KdsDugmeGorunumu::yukseklik(ayar_.olcek) + 2 * kKenar;
    return h + 2 * kGolge + 1;
}

void KdsIptalKarti::duzenle(qreal genislik) {
    bolgeler_.clear();
    const qreal s = ayar_.olcek;
    const IptalYazilari y(s);
    const QRectF kart = kartAlani(QRect(0, 0, int(genislik), heightForWidth(int(genislik))));
    const qreal ic = kart.width();
    const qreal w = ic - 2 * kKenar - 8;
    const QString a = ayar_.fis.anahtar();
    const QRectF baslik(kart.left(), kart.top(), ic, baslikYuksekligi(ic));
    bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-iptal-baslik-") + a,
                          .alan = baslik,
                          .metin = QStringLiteral("İPTAL · ") + fisBasligi(ayar_.fis)};
    qreal yy = baslik.bottom() + kKenar;
    const QString uyari = QStringLiteral("Aşağıdakiler HAZIRLANMAYACAK:");
    const qreal uh = sarmaYuksekligi(uyari, y.uyari, w);
    bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-iptal-uyari-") + a,
                          .alan = QRectF(kart.left() + kKenar + 4, yy, w, uh),
                          .metin = uyari};
    yy += uh + 8;
    for (const KafeMutfakKalemi &k : ayar_.fis.kalemler) {
        const qreal h = iptalKalemYuksekligi(k, y, w);
        bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-iptal-kalem-") + QString::number(k.id),
                              .alan = QRectF(kart.left() + kKenar + 4, yy, w, h),
                              .metin = iptalKalemMetni(k)};
        yy += h;
    }
    const qreal bh = KdsDugmeGorunumu::yukseklik(s);
    // Before the acknowledgement the label says how many lines it covers, as in "Anlaşıldı (3)";
    // afterwards the number goes.
    const QString etiket =
        ayar_.onaylandi
            ? QStringLiteral("Anlaşıldı")
            : QStringLiteral("Anlaşıldı (") + QString::number(ayar_.fis.kalemler.size()) + QLatin1Char(')');
    // Once acknowledged the part has no action, so neither a press nor bas can send it twice, and
    // the button is drawn faint.
    bolgeler_ << KdsBolge{.anahtar = QStringLiteral("kafe-kds-iptal-anladim-") + a,
                          .alan = QRectF(kart.left() + kKenar, yy + kKenar, ic - 2 * kKenar, bh),
                          .eylem = ayar_.onaylandi || !ayar_.anladim ? std::function<void()>()
                                                                     : std::function<void()>([this] {
                                                                           if (const auto e = ayar_.anladim)
                                                                               e();
                                                                       }),
                          .metin = etiket};
}

void KdsIptalKarti::paintEvent(QPaintEvent *) {
    duzeniGuncelle();
    QPainter ressam(this);
    const QRectF kart = kartCiziminiBaslat(ressam, rect(), opaklik_);
    // The header and ground are plain rectangles here, so the clip has to cut their corners. The
    // ticket card avoids a clip because of its repaint each second.
    ressam.setClipPath(kartYolu(kart));
    ressam.fillRect(kart, renk(KfPalet::hataYumusak));
    const qreal s = ayar_.olcek;
    const IptalYazilari y(s);
    for (const KdsBolge &b : std::as_const(bolgeler_)) {
        if (b.anahtar.startsWith(u"kafe-kds-iptal-baslik-")) {
            ressam.fillRect(b.alan, renk(KfPalet::tehlike));
            qreal x = b.alan.left() + kKenar;
            if (ayar_.sira >= 1 && ayar_.sira <= 9) {
                const qreal kb = siraKutusuBoyu(s);
                siraKutusuCiz(ressam, QRectF(x, b.alan.center().y() - kb / 2, kb, kb), ayar_.sira,
                              KfPalet::beyaz, s);
                x += kb + 10;
            }
            ikonCiz(ressam, QRectF(x, b.alan.top(), 22 * s, b.alan.height()), kds::kYasak, 20 * s,
                    renk(KfPalet::beyaz));
            x += 22 * s + 8;
            const qreal tw = std::max<qreal>(b.alan.right() - kKenar - x, 0);
            ressam.setFont(y.baslik);
            ressam.setPen(renk(KfPalet::beyaz));
            ressam.drawText(QRectF(x, b.alan.top(), tw, b.alan.height()), Qt::AlignLeft | Qt::AlignVCenter,
                            QFontMetricsF(y.baslik).elidedText(b.metin, Qt::ElideRight, tw));
        } else if (b.anahtar.startsWith(u"kafe-kds-iptal-uyari-")) {
            ressam.setFont(y.uyari);
            ressam.setPen(renk(KfPalet::tehlike));
            ressam.drawText(b.alan, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, b.metin);
        } else if (b.anahtar.startsWith(u"kafe-kds-iptal-kalem-")) {
            // 21 is the length of "kafe-kds-iptal-kalem-"; what follows is the line's id.
            const qint64 id = b.anahtar.mid(21).toLongLong();
            for (const KafeMutfakKalemi &k : ayar_.fis.kalemler) {
                if (k.id != id)
                    continue;
                qreal yy = b.alan.top();
                const auto metin = [&](const QString &m, const QFont &f, QRgb r) {
                    const qreal h = sarmaYuksekligi(m, f, b.alan.width());
                    ressam.setFont(f);
                    ressam.setPen(renk(r));
                    ressam.drawText(QRectF(b.alan.left(), yy, b.alan.width(), h),
                                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, m);
                    yy += h + 2;
                };
                metin(b.metin, y.kalem, KfPalet::tehlike);
                if (!k.varyant.isEmpty())
                    metin(k.varyant, y.varyant, KfPalet::murekkep);
                if (!k.iptalSebebi.isEmpty())
                    metin(QStringLiteral("Sebep: ") + k.iptalSebebi, y.sebep, KfPalet::soluk);
                break;
            }
        } else if (b.anahtar.startsWith(u"kafe-kds-iptal-anladim-")) {
            KdsDugmeGorunumu{b.metin, ayar_.onaylandi ? kds::kTamam : kds::kBasparmak, KfPalet::tehlike,
                             KfPalet::beyaz, std::nullopt}
                .ciz(ressam, b.alan, bool(b.eylem), s);
        }
    }
    // Also removes the clip, which would cut the outer edge of the frame at the corners. The
    // fading stays, as it was set before the save.
    ressam.restore();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(renk(KfPalet::tehlike), 4));
    ressam.setBrush(Qt::NoBrush);
    ressam.drawRoundedRect(kart.adjusted(2, 2, -2, -2), kKose - 2, kKose - 2);
}

// ---- KdsOzetPaneli ----

namespace {

// A number in figures of equal width, in its own widget so it can carry an element key.
class TabloYazi : public QWidget {
public:
    // The size is fixed from the text once, so a new number needs a new widget. A minimum width
    // lets short and long numbers in a column start their neighbours at the same place.
    TabloYazi(QString metin, QFont f, QRgb r, qreal enAzGenislik, QWidget *ust = nullptr)
        : QWidget(ust), metin_(std::move(metin)), yazi_(std::move(f)), renk_(r) {
        // Presses pass through to the row underneath, which is the actual button. The row's labels
        // are set the same way, or a click on a text would be lost.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const qreal g = std::max(enAzGenislik, tabloGenisligi(metin_, yazi_));
        setFixedSize(int(std::ceil(g)), int(std::ceil(satirYuksekligi(yazi_))));
        setAccessibleName(metin_);
    }
    const QString &metin() const { return metin_; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        tabloCiz(ressam, QRectF(rect()), metin_, yazi_, renk(renk_), Qt::AlignLeft);
    }

private:
    QString metin_;
    QFont yazi_;
    QRgb renk_;
};

// The close cross of the panel and the bands: white-ish on a dark or coloured ground.
// A drawn button of the kitchen screen, with the pale ground it shows under the pointer.
class KdsEylemDugmesi : public KfEylemliDugme {
public:
    using KfEylemliDugme::KfEylemliDugme;

protected:
    // The pale ground under the content while the pointer is over the button.
    void uzerindeZeminiCiz(QPainter &ressam, const QRectF &alan, qreal yaricap) const {
        // Nothing is drawn without the pointer. To be called before the content, which lies on
        // top, and with smooth edges already switched on.
        if (!uzerinde())
            return;
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(renk(KfPalet::saydamlik(KfPalet::beyaz, 36)));
        ressam.drawRoundedRect(alan, yaricap, yaricap);
    }
};

class CarpiDugmesi : public KdsEylemDugmesi {
public:
    CarpiDugmesi(QRgb r, QString ipucu, std::function<void()> eylem, QWidget *ust = nullptr)
        : KdsEylemDugmesi(std::move(eylem), ust), renk_(r) {
        setToolTip(ipucu);
        setAccessibleName(ipucu);
        setFixedSize(44, 44);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        uzerindeZeminiCiz(ressam, QRectF(rect()).adjusted(4, 4, -4, -4), 10);
        ikonCiz(ressam, QRectF(rect()), kds::kCarpi, 18, renk(renk_));
    }

private:
    QRgb renk_;
};

// One summary row: the pending quantity, the name (two lines at most), the variant and the info
// line; selected on the darker ground with the amber stripe.
class OzetSatiri : public QAbstractButton {
public:
    OzetSatiri(const KdsOzetSatiri &satir, int sira, bool secili, std::function<void()> eylem, qreal olcek)
        : secili_(secili), eylem_(std::move(eylem)) {
        // Numbered by place in the list and not by product, so the same product can have another
        // key after the list changes.
        setObjectName(QStringLiteral("kafe-kds-ozet-") + QString::number(sira));
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(satir.ad);
        setMinimumHeight(52);
        auto *d = dpxYatayDuzen(this, 12, {16, 8, 16, 8});
        auto *adet = new TabloYazi(ksMiktar(satir.toplam), yazi(28, QFont::Black, olcek), KfPalet::kupa, 52);
        adet->setObjectName(QStringLiteral("kafe-kds-ozet-adet-") + QString::number(sira));
        d->addWidget(adet, 0, Qt::AlignTop);
        auto *sutun = new QVBoxLayout;
        sutun->setSpacing(2);
        auto *ad = new QLabel;
        ad->setObjectName(QStringLiteral("kafe-kds-ozet-ad-") + QString::number(sira));
        ad->setAttribute(Qt::WA_TransparentForMouseEvents);
        ad->setWordWrap(true);
        ad->setFont(yazi(15, QFont::Bold, olcek));
        ad->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(KfPalet::koyuYazi)));
        adMetni_ = satir.ad;
        ad->setText(satir.ad);
        // Two lines at most: at a line height of 19.2 this is 39 + 2 = 41. What exceeds it is cut
        // off without an ellipsis.
        ad->setMaximumHeight(int(std::ceil(2 * satirYuksekligi(ad->font()))) + 2);
        sutun->addWidget(ad);
        if (!satir.varyant.isEmpty()) {
            auto *v = new KfYazi(satir.varyant, yazi(13, QFont::DemiBold, olcek), renk(KfPalet::koyuSoluk));
            v->setAttribute(Qt::WA_TransparentForMouseEvents);
            sutun->addWidget(v);
        }
        QString bilgi = QString::number(satir.fisAnahtarlari.size()) + QStringLiteral(" fiş");
        // The part already being prepared is named only when there is some, and then it also turns
        // the line amber.
        if (satir.hazirlanan > 0)
            bilgi += QStringLiteral(" · ") + ksMiktar(satir.hazirlanan) + QStringLiteral(" hazırlanıyor");
        auto *b = new KfYazi(bilgi, yazi(12.5, QFont::DemiBold, olcek),
                             renk(satir.hazirlanan > 0 ? KfPalet::kupa : KfPalet::koyuSoluk));
        b->setObjectName(QStringLiteral("kafe-kds-ozet-bilgi-") + QString::number(sira));
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        sutun->addWidget(b);
        d->addLayout(sutun, 1);
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (eylem_) {
                // A copy, as choosing a row leads to a new selection, for which the panel replaces
                // its rows.
                const auto eylem = eylem_;
                eylem();
            }
        });
    }
    bool secili() const { return secili_; }
    QSize sizeHint() const override { return layout()->sizeHint().expandedTo(QSize(0, 52)); }

protected:
    void paintEvent(QPaintEvent *) override {
        // An unselected row paints no ground, so the panel's dark one shows through.
        if (!secili_)
            return;
        QPainter ressam(this);
        ressam.fillRect(rect(), renk(KfPalet::koyuCizgi));
        ressam.fillRect(QRect(0, 0, 4, height()), renk(KfPalet::kupa));
    }

private:
    bool secili_;
    QString adMetni_;
    std::function<void()> eylem_;
};

// A line one pixel high that starts girinti from the left. The inner widget is coloured and the
// outer one stays clear, which makes the inset visible.
QWidget *ayirici(int girinti) {
    auto *w = new QWidget;
    w->setFixedHeight(1);
    w->setAttribute(Qt::WA_StyledBackground, false);
    auto *d = dpxYatayDuzen(w, -1, {girinti, 0, 0, 0});
    auto *cizgi = new QWidget;
    cizgi->setAutoFillBackground(true);
    QPalette p = cizgi->palette();
    p.setColor(QPalette::Window, renk(KfPalet::koyuCizgi));
    cizgi->setPalette(p);
    d->addWidget(cizgi);
    return w;
}

} // namespace

KdsOzetPaneli::KdsOzetPaneli(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("kafe-kds-ozet"));
    // The left margin of 2 is where paintEvent draws the panel's edge line.
    dizi_ = dpxDikeyDuzen(this, 0, {2, 0, 0, 0});
    kur();
}

// The new actions are taken over even when nothing is rebuilt, because the buttons look them up in
// ayar_ at the press.
void KdsOzetPaneli::ayarla(Ayar ayar) {
    const bool ayni =
        ayar.satirlar == ayar_.satirlar && ayar.secili == ayar_.secili && ayar.olcek == ayar_.olcek;
    ayar_ = std::move(ayar);
    if (!ayni)
        kur();
}

void KdsOzetPaneli::kur() {
    // Read before the old scroll area goes, so that a rebuild after new data does not throw the
    // reader back to the top. Without an area it is 0.
    const int kaydirma = alan_ ? alan_->verticalScrollBar()->value() : 0;
    while (QLayoutItem *oge = dizi_->takeAt(0)) {
        if (QWidget *w = oge->widget()) {
            // Hidden at once, as the deletion waits for the event loop and the old widgets would
            // show among the new ones until then. Deleting directly is no option: the rebuild may
            // come from a click on one of them.
            w->hide();
            w->deleteLater();
        }
        // takeAt hands the layout item over to the caller, so it has to be deleted apart from its
        // widget.
        delete oge;
    }
    // The old area is about to be deleted and an empty list makes no new one, so the pointer must
    // not outlive it.
    alan_ = nullptr;
    const qreal s = ayar_.olcek;
    // The closures below hold this guarded pointer, which turns null when the panel is deleted,
    // and they test it before each use.
    QPointer<KdsOzetPaneli> ben(this);

    auto *bas = new QWidget;
    auto *bd = dpxYatayDuzen(bas, -1, {16, 14, 8, 12});
    auto *sol = new QVBoxLayout;
    sol->setSpacing(4);
    auto *baslik =
        new KfYazi(QStringLiteral("TOPLU ÖZET"), yazi(11, QFont::Bold, s), renk(KfPalet::koyuSoluk));
    baslik->harfAraligiAyarla(1.2);
    sol->addWidget(baslik);
    double toplam = 0;
    for (const KdsOzetSatiri &r : ayar_.satirlar)
        toplam += r.toplam;
    auto *ozet = new KfYazi(QString::number(ayar_.satirlar.size()) + QStringLiteral(" ürün · ") +
                                ksMiktar(toplam) + QStringLiteral(" adet bekliyor"),
                            yazi(14, QFont::DemiBold, s), renk(KfPalet::koyuYazi));
    ozet->setObjectName(QStringLiteral("kafe-kds-ozet-toplam"));
    sol->addWidget(ozet);
    bd->addLayout(sol, 1);
    auto *kapat = new CarpiDugmesi(KfPalet::koyuYazi, QStringLiteral("Özeti kapat"), [ben] {
        if (ben && ben->ayar_.kapat) {
            const auto k = ben->ayar_.kapat;
            k();
        }
    });
    kapat->setObjectName(QStringLiteral("kafe-kds-ozet-kapat"));
    bd->addWidget(kapat, 0, Qt::AlignTop);
    dizi_->addWidget(bas);
    dizi_->addWidget(ayirici(0));

    if (ayar_.satirlar.isEmpty()) {
        auto *bos = new QLabel(QStringLiteral("Bekleyen ürün yok"));
        bos->setObjectName(QStringLiteral("kafe-kds-ozet-bos"));
        bos->setAlignment(Qt::AlignCenter);
        bos->setFont(yazi(14, QFont::DemiBold, s));
        bos->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(KfPalet::koyuSoluk)));
        dizi_->addWidget(bos, 1);
    } else {
        alan_ = dpxDikeyKaydirma();
        alan_->viewport()->setAutoFillBackground(false);
        auto *icerik = new QWidget;
        auto *sd = dpxDikeyDuzen(icerik, 0);
        for (int i = 0; i < ayar_.satirlar.size(); ++i) {
            const KdsOzetSatiri &r = ayar_.satirlar.at(i);
            const QString anahtar = r.anahtar();
            const bool secili = ayar_.secili && *ayar_.secili == anahtar;
            if (i > 0)
                sd->addWidget(ayirici(16));
            sd->addWidget(new OzetSatiri(
                r, i, secili,
                [ben, secili, anahtar] {
                    if (!ben || !ben->ayar_.sec)
                        return;
                    const auto sec = ben->ayar_.sec;
                    // A press on the selected row clears the selection, on another one it selects
                    // that product.
                    sec(secili ? std::nullopt : std::optional<QString>(anahtar));
                },
                s));
        }
        // Takes up the spare height, so a few rows stay together at the top.
        sd->addStretch(1);
        icerik->setAutoFillBackground(false);
        alan_->setWidget(icerik);
        // setWidget switches the widget's own background on, so it has to be switched off again
        // afterwards; otherwise it would cover the panel's dark ground.
        icerik->setAutoFillBackground(false);
        dizi_->addWidget(alan_, 1);
        alan_->verticalScrollBar()->setValue(kaydirma);
    }
    // Stands outside the list's branch on purpose of order: even when the list is empty, a
    // selection that is still set keeps its button and can be removed.
    if (ayar_.secili) {
        auto *yer = new QWidget;
        auto *yd = dpxDikeyDuzen(yer, -1, {12, 8, 12, 12});
        auto *kaldir = new KdsKartDugmesi(
            {QStringLiteral("Vurguyu kaldır"), kds::kCarpi, KfPalet::koyuCizgi, KfPalet::koyuYazi,
             std::nullopt},
            [ben] {
                if (ben && ben->ayar_.sec) {
                    const auto sec = ben->ayar_.sec;
                    sec(std::nullopt);
                }
            },
            s);
        kaldir->setObjectName(QStringLiteral("kafe-kds-ozet-vurgu-kaldir"));
        yd->addWidget(kaldir);
        dizi_->addWidget(yer);
    }
}

void KdsOzetPaneli::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.fillRect(rect(), renk(KfPalet::koyuPanel));
    ressam.fillRect(QRect(0, 0, 2, height()), renk(KfPalet::koyuCizgi));
}

// ---- KdsBosDurum ----

namespace {

class Daire : public QWidget {
public:
    Daire() { setFixedSize(96, 96); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setPen(Qt::NoPen);
        ressam.setBrush(renk(KfPalet::koyuPanel));
        ressam.drawEllipse(QRectF(rect()));
        ikonCiz(ressam, QRectF(rect()), kds::kDaireTamam, 40, renk(KfPalet::basari));
    }
};

QWidget *ipucu(const QString &tus, const QString &aciklama, qreal olcek) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 6);
    d->addWidget(new KfTus(tus, true));
    d->addWidget(new KfYazi(aciklama, yazi(13, QFont::DemiBold, olcek), renk(KfPalet::koyuSoluk)));
    return w;
}

} // namespace

// Stretches above and below centre the content; when the window is too low for the text scale, the
// scroll area makes the rest reachable.
KdsBosDurum::KdsBosDurum(QString istasyonEtiketi, qreal olcek, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-kds-bos"));
    auto *dis = dpxDikeyDuzen(this);
    auto *alan = dpxKaydirmaAlani();
    alan->viewport()->setAutoFillBackground(false);
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 12, {24, 24, 24, 24});
    d->addStretch(1);
    d->addWidget(new Daire, 0, Qt::AlignHCenter);
    auto *baslik = new QLabel(QStringLiteral("Bekleyen sipariş yok"));
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setFont(yazi(20, QFont::Bold, olcek));
    baslik->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(KfPalet::koyuYazi)));
    d->addWidget(baslik);
    auto *metin =
        new QLabel(istasyonEtiketi + QStringLiteral(" · yeni sipariş gelince burada belirir ve ses çalar."));
    metin->setObjectName(QStringLiteral("kafe-kds-bos-metin"));
    metin->setAlignment(Qt::AlignCenter);
    metin->setWordWrap(true);
    metin->setFont(yazi(14, QFont::Normal, olcek));
    metin->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(KfPalet::koyuSoluk)));
    d->addWidget(metin);
    auto *ipuclari = new QWidget;
    // The key hints wrap onto further rows in a narrow window, each row centred, instead of
    // widening the view.
    auto *sd = new SarmaliDuzen(18, 10, false, ipuclari);
    sd->yatayHizaAyarla(Qt::AlignHCenter);
    sd->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    sd->addWidget(ipucu(QStringLiteral("1–9"), QStringLiteral("kart hazır"), olcek));
    sd->addWidget(ipucu(QStringLiteral("Shift+1–9"), QStringLiteral("başla"), olcek));
    sd->addWidget(ipucu(QStringLiteral("Ctrl+Z"), QStringLiteral("geri al"), olcek));
    sd->addWidget(ipucu(QStringLiteral("F11"), QStringLiteral("tam ekran"), olcek));
    d->addSpacing(6);
    d->addWidget(ipuclari);
    d->addStretch(1);
    icerik->setAutoFillBackground(false);
    alan->setWidget(icerik);
    // Switched off after setWidget for the same reason as in the summary panel: the scroll area
    // turns it on.
    icerik->setAutoFillBackground(false);
    dis->addWidget(alan);
}

// ---- KdsBant ----

namespace {

class BantDugmesi : public KdsEylemDugmesi {
public:
    // The band's texts use a scale of 1, so its buttons and height do not follow the cards' text
    // scale.
    BantDugmesi(const QString &etiket, std::function<void()> eylem) : KdsEylemDugmesi(std::move(eylem)) {
        setText(etiket);
        setAccessibleName(etiket);
        setMinimumSize(44, 44);
    }
    QSize sizeHint() const override {
        // The label with 12 at each side and at least 44, so that a short label still gives a
        // full-size target.
        return QSize(
            std::max(44,
                     int(std::ceil(QFontMetricsF(yazi(14, QFont::Bold, 1)).horizontalAdvance(text()))) + 24),
            44);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        uzerindeZeminiCiz(ressam, QRectF(rect()).adjusted(2, 4, -2, -4), 8);
        ressam.setFont(yazi(14, QFont::Bold, 1));
        ressam.setPen(renk(KfPalet::beyaz));
        ressam.drawText(QRectF(rect()), Qt::AlignCenter, text());
    }
};

} // namespace

KdsBant::KdsBant(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    // A minimum and not a fixed height: a long message wraps, and the band grows with it.
    setMinimumHeight(kYukseklik);
    auto *d = dpxYatayDuzen(this, 4, {16, 0, 6, 0});
    auto *metin = new QLabel(ayar_.metin);
    metin->setObjectName(QStringLiteral("kafe-kds-bant-metin"));
    metin->setWordWrap(true);
    metin->setFont(yazi(14, QFont::Bold, 1));
    metin->setStyleSheet(QStringLiteral("color: %1; padding: 10px 0;").arg(Tema::stilRengi(KfPalet::beyaz)));
    d->addWidget(metin, 1);
    // The action may remove the band itself, so its buttons hold a guarded pointer and run a copy
    // of the function.
    QPointer<KdsBant> ben(this);
    // Needs both a label and an action; with only one of them the band shows just its message.
    if (!ayar_.eylemEtiketi.isEmpty() && ayar_.eylem) {
        auto *eylem = new BantDugmesi(ayar_.eylemEtiketi, [ben] {
            if (ben && ben->ayar_.eylem) {
                const auto e = ben->ayar_.eylem;
                e();
            }
        });
        eylem->setObjectName(QStringLiteral("kafe-kds-bant-eylem"));
        d->addWidget(eylem);
    }
    if (ayar_.kapat) {
        auto *kapat = new CarpiDugmesi(KfPalet::beyaz, QStringLiteral("Kapat"), [ben] {
            if (ben && ben->ayar_.kapat) {
                const auto k = ben->ayar_.kapat;
                k();
            }
        });
        kapat->setObjectName(QStringLiteral("kafe-kds-bant-kapat"));
        d->addWidget(kapat);
    }
}

void KdsBant::paintEvent(QPaintEvent *) {
    // The painter is a temporary that ends with this statement, before the child widgets are
    // painted.
    QPainter(this).fillRect(rect(), renk(ayar_.renk));
}

} // namespace tarvix
