/*
 * Paints a whole month of day cells in one widget and turns mouse input into callbacks the owner
 * supplies. The owner passes everything in through girdiAyarla; painting, hit testing and tooltips
 * then read that one stored input. Painting and hit testing take their rectangles from the same
 * geometry methods (hucre, cipler, dahaBaglantisi), so what is drawn and what reacts stay aligned.
 * A left press may anchor a selection, moves extend it once the drag distance is passed, and the
 * release either reports the range or is treated as a click. Hover and selection are kept as day
 * indexes, the hovered chip as a pointer into the input's events.
 */
#include "app/ekranlar/takvim/ortak/takvim_ay_gorunumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_cizim.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/kit/dpx_yazi.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

constexpr qreal kIc = 4;           // the inner margin of a cell
constexpr qreal kRakamSatiri = 20; // the day number's line
constexpr qreal kDahaYuksekligi = 16;

// fromRgba keeps the alpha byte, which the translucent tints in hucreCiz depend on.
QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

// Takes the day's full event count, not the hidden one: 5 events with three chips shown give "+2
// daha".
QString dahaMetni(qsizetype adet) {
    return QStringLiteral("+%1 daha").arg(adet - TakvimAyGorunumu::kEnCokCip);
}

// Measuring in dahaBaglantisi, painting in hucreCiz and preloading in showEvent share this font; a
// different one in any of them would make the link's width wrong or the preload pointless.
QFont dahaYazisi() {
    return dpxYazi(11.5, QFont::DemiBold);
}

} // namespace

TakvimAyGorunumu::TakvimAyGorunumu(QWidget *ust) : QWidget(ust) {
    // Without tracking Qt sends move events only while a button is held, and hover would not work.
    setMouseTracking(true);
    // A click has to give the widget focus, or Escape would not reach keyPressEvent during a drag.
    setFocusPolicy(Qt::ClickFocus);
    QSizePolicy politika(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask the size policy whether height depends on width before they call heightForWidth.
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
}

void TakvimAyGorunumu::girdiAyarla(TkAyGirdisi girdi) {
    girdi_ = std::move(girdi);
    // The column count is a divisor in satirSayisi, sutunGenisligi and hucre, so zero or less
    // becomes one.
    girdi_.sutun = std::max(1, girdi_.sutun);
    // A selection past the new days would point at nothing.
    if (simdiki_ && *simdiki_ >= girdi_.gunler.size())
        iptal();
    // The pointer belongs to the previous input's events, which may be gone once that input is
    // replaced. The next mouse move finds the chip again.
    uzerindekiCip_ = nullptr;
    // A new day count can mean another number of rows, and so another height for the layout.
    updateGeometry();
    update();
}

int TakvimAyGorunumu::satirSayisi() const {
    // Rounds up so that a partly filled last row counts: 30 days in 5 columns give 34 / 5 = 6
    // rows, 31 days in 7 columns give 37 / 7 = 5. No days give 0.
    return int((girdi_.gunler.size() + girdi_.sutun - 1) / girdi_.sutun);
}

qreal TakvimAyGorunumu::sutunGenisligi() const {
    return qreal(width()) / girdi_.sutun;
}

bool TakvimAyGorunumu::secilebilir() const {
    return girdi_.olusturabilir && !girdi_.gunler.isEmpty();
}

// Row and column are clamped separately, then the result is capped at the last day, so a point
// over a filler cell yields that last day. With 7 columns in 700 px, the point (350, 300) is row 2
// (272 / 130) and column 3, index 17. An empty day list yields -1, so callers check for it before
// using the result as an index.
int TakvimAyGorunumu::indeks(const QPointF &nokta) const {
    const int satirlar = std::max(1, satirSayisi());
    const int satir =
        std::clamp(int(std::floor((nokta.y() - kBaslikYuksekligi) / kSatirYuksekligi)), 0, satirlar - 1);
    const int sutun = std::clamp(int(std::floor(nokta.x() / sutunGenisligi())), 0, girdi_.sutun - 1);
    return std::min(satir * girdi_.sutun + sutun, int(girdi_.gunler.size()) - 1);
}

// The inverse of indeks. It does not look at the day list, so it also places the filler cells
// after the last day.
QRectF TakvimAyGorunumu::hucre(int indeks) const {
    const int satir = indeks / girdi_.sutun;
    const int sutun = indeks % girdi_.sutun;
    return QRectF(sutun * sutunGenisligi(), kBaslikYuksekligi + satir * kSatirYuksekligi, sutunGenisligi(),
                  kSatirYuksekligi);
}

const QList<const TkEtkinlik *> &TakvimAyGorunumu::gununEtkinlikleri(int indeks) const {
    // The method returns a reference, so a day without an entry needs an empty list that outlives
    // the call.
    static const QList<const TkEtkinlik *> bos;
    if (indeks < 0 || indeks >= girdi_.gunler.size())
        return bos;
    const auto it = girdi_.etkinlikler.constFind(tkGunMetni(girdi_.gunler.at(indeks)));
    return it == girdi_.etkinlikler.cend() ? bos : it.value();
}

const QList<TkTatil> &TakvimAyGorunumu::gununTatilleri(int indeks) const {
    static const QList<TkTatil> bos;
    if (indeks < 0 || indeks >= girdi_.gunler.size())
        return bos;
    const auto it = girdi_.tatiller.constFind(tkGunMetni(girdi_.gunler.at(indeks)));
    return it == girdi_.tatiller.cend() ? bos : it.value();
}

// Stacks the chips below the day number, and below the badge when the day has a holiday. The first
// gap starts 4 + 20 + 2 = 26 px under the cell's top, plus the badge's height and 2 px more on a
// holiday.
QList<QRectF> TakvimAyGorunumu::cipler(int indeks) const {
    const QRectF h = hucre(indeks);
    qreal y = h.top() + kIc + kRakamSatiri + 2;
    if (!gununTatilleri(indeks).isEmpty())
        y += kTkRozetYuksekligi + 2;
    QList<QRectF> sonuc;
    const qsizetype adet = std::min<qsizetype>(gununEtkinlikleri(indeks).size(), kEnCokCip);
    for (qsizetype i = 0; i < adet; ++i) {
        y += kTkCipAraligi;
        // Cutting the chip to its cell keeps it from being drawn or hit in the row below.
        sonuc << QRectF(h.left() + kIc, y, h.width() - 2 * kIc, kTkCipYuksekligi).intersected(h);
        y += kTkCipYuksekligi;
    }
    return sonuc;
}

QRectF TakvimAyGorunumu::dahaBaglantisi(int indeks) const {
    const qsizetype adet = gununEtkinlikleri(indeks).size();
    if (adet <= kEnCokCip)
        return {};
    const QRectF h = hucre(indeks);
    // More than kEnCokCip events means cipler has returned a full set of chips, so last() has an
    // element to read.
    const QList<QRectF> c = cipler(indeks);
    const qreal y = c.last().bottom() + 3;
    const qreal w = QFontMetricsF(dahaYazisi()).horizontalAdvance(dahaMetni(adet)) + 4;
    // A long text is limited to the cell's inner width and the rectangle is cut to the cell, so
    // the link cannot reach into a neighbouring day.
    return QRectF(h.left() + kIc + 2, y, std::min(w, h.width() - 2 * kIc), kDahaYuksekligi).intersected(h);
}

const TkEtkinlik *TakvimAyGorunumu::cipAltinda(const QPointF &nokta) const {
    if (girdi_.gunler.isEmpty() || nokta.y() < kBaslikYuksekligi)
        return nullptr;
    const int i = indeks(nokta);
    // Rectangle k belongs to event k, because cipler walks the day's list from its start. Events
    // beyond the shown chips have no rectangle and cannot be hit here.
    const QList<QRectF> c = cipler(i);
    for (qsizetype k = 0; k < c.size(); ++k)
        if (c.at(k).contains(nokta))
            return gununEtkinlikleri(i).at(k);
    return nullptr;
}

bool TakvimAyGorunumu::dahaAltinda(const QPointF &nokta) const {
    if (girdi_.gunler.isEmpty() || nokta.y() < kBaslikYuksekligi)
        return false;
    return dahaBaglantisi(indeks(nokta)).contains(nokta);
}

int TakvimAyGorunumu::heightForWidth(int) const {
    // The width plays no part, since rows have a fixed height: six rows give 28 + 6 * 130 + 1 =
    // 809.
    return kBaslikYuksekligi + satirSayisi() * kSatirYuksekligi + 1;
}

QSize TakvimAyGorunumu::sizeHint() const {
    return {700, heightForWidth(700)};
}

QSize TakvimAyGorunumu::minimumSizeHint() const {
    return {girdi_.sutun * 60, heightForWidth(0)};
}

void TakvimAyGorunumu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), renk(P::beyaz));
    const qreal w = sutunGenisligi();
    // The header follows the first row's days, so it follows the first weekday.
    const QFont baslik = dpxYazi(11.5, QFont::DemiBold);
    p.setFont(baslik);
    p.setPen(renk(P::gri500));
    for (int c = 0; c < girdi_.sutun && c < girdi_.gunler.size(); ++c)
        p.drawText(QRectF(c * w, 0, w, kBaslikYuksekligi), Qt::AlignCenter,
                   tkKisaGunAdi(girdi_.gunler.at(c).dayOfWeek()));
    // Counts whole rows rather than days, so the fillers that complete the last row are painted
    // too.
    const int adet = satirSayisi() * girdi_.sutun;
    for (int i = 0; i < adet; ++i)
        hucreCiz(p, i);
    // Each day cell draws only its right and bottom lines; the grid's top and left edges are added
    // here, after the cells' fills, which would otherwise cover them.
    p.setPen(renk(TkPalet::izgaraCizgisi));
    p.drawLine(QPointF(0, kBaslikYuksekligi - 0.5), QPointF(width(), kBaslikYuksekligi - 0.5));
    p.drawLine(QPointF(0.5, kBaslikYuksekligi),
               QPointF(0.5, kBaslikYuksekligi + satirSayisi() * kSatirYuksekligi));
}

void TakvimAyGorunumu::hucreCiz(QPainter &p, int i) const {
    const QRectF h = hucre(i);
    if (i >= girdi_.gunler.size()) { // a filler past the last day
        p.fillRect(h, renk(TkPalet::ayDisiZemin));
        return;
    }
    const QDate gun = girdi_.gunler.at(i);
    const bool ayDisi = gun.month() != girdi_.ay;
    const bool bugun = gun == girdi_.bugun;
    const bool vurgu = girdi_.vurgu && *girdi_.vurgu == gun;
    // The anchor can lie after the current day when the drag runs backwards, hence min and max on
    // both sides.
    const bool secili =
        capa_ && simdiki_ && i >= std::min(*capa_, *simdiki_) && i <= std::max(*capa_, *simdiki_);
    const bool mesai = takvimMesaiGunu(gun, girdi_.mesaiGunleri);
    const QList<TkTatil> &tatiller = gununTatilleri(i);

    // The first match wins: selection, highlight, today, another month, day off. A selected today
    // is therefore shown in the selection's blue.
    QRgb zemin = secili   ? P::mavi100
                 : vurgu  ? P::amber50
                 : bugun  ? TkPalet::bugunZemin
                 : ayDisi ? TkPalet::ayDisiZemin
                 : !mesai ? TkPalet::tatilGunuZemin
                          : P::beyaz;
    p.fillRect(h, renk(zemin));
    // Only the first holiday tints the cell, in a faint layer over the ground chosen above; a
    // selected cell keeps its plain colour.
    if (!secili && !tatiller.isEmpty())
        p.fillRect(h, renk(Tema::saydam(takvimTatilRengi(tatiller.first(), girdi_.ozelRenkler), 0x0F)));
    // The hover shade and the "+" appear only where a click would start something, so a view
    // without the create right shows neither.
    const bool uzerinde = uzerindeki_ == i && secilebilir() && !secili;
    if (uzerinde)
        p.fillRect(h, renk(Tema::saydam(P::siyah, 0x08)));

    // The lines come after the fills, which cover the whole cell. The half pixel puts a one-pixel
    // line on the middle of the cell's last pixel column and row.
    p.setPen(renk(TkPalet::izgaraCizgisi));
    p.drawLine(QPointF(h.right() - 0.5, h.top()), QPointF(h.right() - 0.5, h.bottom()));
    p.drawLine(QPointF(h.left(), h.bottom() - 0.5), QPointF(h.right(), h.bottom() - 0.5));
    if (vurgu)
        p.fillRect(QRectF(h.left(), h.top(), h.width(), 2), renk(P::amber600));

    // The clip and the antialiasing set for today's badge must not leak into the next cell, so
    // both end with the restore.
    p.save();
    p.setClipRect(h);
    const QRectF rakam(h.left() + kIc, h.top() + kIc, h.width() - 2 * kIc, kRakamSatiri);
    const QString gunNo = QString::number(gun.day());
    if (bugun) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath rozet;
        const QRectF r(rakam.left(), rakam.top(), 22, 20);
        rozet.addRoundedRect(r, 10, 10);
        p.fillPath(rozet, renk(P::mavi600));
        p.setFont(dpxYazi(12, QFont::Bold));
        p.setPen(renk(P::beyaz));
        p.drawText(r, Qt::AlignCenter, gunNo);
    } else {
        p.setFont(dpxYazi(12, QFont::DemiBold));
        p.setPen(renk(ayDisi ? TkPalet::ayDisiRakam : !mesai ? P::gri500 : P::gri700));
        p.drawText(rakam.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, gunNo);
    }
    if (uzerinde) {
        p.setFont(dpxYazi(14, QFont::Bold));
        p.setPen(renk(P::mavi600));
        p.drawText(rakam, Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("+"));
    }
    if (!tatiller.isEmpty())
        tkTatilRozetiCiz(p,
                         QRectF(h.left() + kIc, rakam.bottom() + 2, h.width() - 2 * kIc, kTkRozetYuksekligi),
                         tatiller, girdi_.ozelRenkler);
    const QList<const TkEtkinlik *> &olaylar = gununEtkinlikleri(i);
    const QList<QRectF> c = cipler(i);
    for (qsizetype k = 0; k < c.size(); ++k)
        tkCipCiz(p, c.at(k), *olaylar.at(k), girdi_.ozelRenkler, false, olaylar.at(k) == uzerindekiCip_);
    if (const QRectF d = dahaBaglantisi(i); !d.isEmpty()) {
        p.setFont(dahaYazisi());
        p.setPen(renk(P::mavi600));
        p.drawText(d, Qt::AlignVCenter | Qt::AlignLeft, dahaMetni(olaylar.size()));
    }
    p.restore();
}

void TakvimAyGorunumu::mousePressEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton || e->position().y() < kBaslikYuksekligi || girdi_.gunler.isEmpty())
        return;
    // The press point is kept even when no selection may start, because mouseReleaseEvent ignores
    // a release without one.
    basilan_ = e->position();
    surukleniyor_ = false;
    // A press on a chip or on "+N daha" goes to that piece, never into a selection.
    if (!secilebilir() || cipAltinda(e->position()) || dahaAltinda(e->position()))
        return;
    // Anchor and current day are set together here and reset together elsewhere; code that finds
    // capa_ set reads simdiki_ without a check.
    capa_ = simdiki_ = indeks(e->position());
}

void TakvimAyGorunumu::mouseMoveEvent(QMouseEvent *e) {
    const QPointF n = e->position();
    if (capa_ && basilan_ && (e->buttons() & Qt::LeftButton)) {
        // Once the distance is passed the drag stays a drag, even if the pointer returns to where
        // it began. indeks clamps, so a pointer outside the grid selects up to its edge.
        if (!surukleniyor_ && (n - *basilan_).manhattanLength() >= QApplication::startDragDistance())
            surukleniyor_ = true;
        if (surukleniyor_) {
            const int i = indeks(n);
            if (i != *simdiki_) { // redrawn only when the index changes
                simdiki_ = i;
                update();
            }
        }
        // Hover and cursor stay as they are while a selection is held.
        return;
    }
    const int hucreAltinda = girdi_.gunler.isEmpty() || n.y() < kBaslikYuksekligi ? -1 : indeks(n);
    const TkEtkinlik *cip = cipAltinda(n);
    setCursor(cip || dahaAltinda(n) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (hucreAltinda != uzerindeki_ || cip != uzerindekiCip_) {
        uzerindeki_ = hucreAltinda;
        uzerindekiCip_ = cip;
        update();
    }
}

void TakvimAyGorunumu::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() != Qt::LeftButton || !basilan_)
        return;
    const QPointF n = e->position();
    // Cleared first, so every way out of this method ends the press.
    basilan_.reset();
    if (capa_ && surukleniyor_) {
        bitir();
        return;
    }
    // A press that never became a drag drops its anchor and is handled as a click. Chip and link
    // are tried before the day, because both lie inside a day's cell.
    capa_.reset();
    simdiki_.reset();
    if (const TkEtkinlik *cip = cipAltinda(n)) {
        if (girdi_.etkinlikEylemi)
            girdi_.etkinlikEylemi(*cip);
        return;
    }
    if (dahaAltinda(n)) {
        if (girdi_.dahaEylemi)
            girdi_.dahaEylemi(girdi_.gunler.at(indeks(n)));
        return;
    }
    if (secilebilir() && n.y() >= kBaslikYuksekligi && girdi_.gunEylemi)
        girdi_.gunEylemi(girdi_.gunler.at(indeks(n)));
}

// Needs both indexes set. A drag from index 12 back to 9 reports the days at 9 and 12, earlier
// first; a drag that ends on its starting cell counts as a click on that day.
void TakvimAyGorunumu::bitir() {
    const int a = std::min(*capa_, *simdiki_);
    const int b = std::max(*capa_, *simdiki_);
    iptal(); // the selection goes before the owner hears of it
    if (a == b) {
        if (girdi_.gunEylemi)
            girdi_.gunEylemi(girdi_.gunler.at(a));
    } else if (girdi_.aralikEylemi) {
        girdi_.aralikEylemi(girdi_.gunler.at(a), girdi_.gunler.at(b));
    }
}

void TakvimAyGorunumu::iptal() {
    capa_.reset();
    simdiki_.reset();
    surukleniyor_ = false;
    update();
}

void TakvimAyGorunumu::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape && capa_) {
        // Without the press point the coming button release does nothing, so a cancelled drag does
        // not end as a click.
        basilan_.reset();
        iptal();
        return;
    }
    // Escape without a selection goes on to the base class, which leaves it for the parent, such
    // as a dialog that closes on it.
    QWidget::keyPressEvent(e);
}

void TakvimAyGorunumu::leaveEvent(QEvent *e) {
    uzerindeki_ = -1;
    uzerindekiCip_ = nullptr;
    update();
    QWidget::leaveEvent(e);
}

void TakvimAyGorunumu::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    // The grid is shown (empty, under its loading line) before its month's events are read: the
    // chips' fonts are loaded then, in a turn of their own, rather than in the frame that first
    // paints a month of chips.
    if (!yazilarYuklendi_) {
        yazilarYuklendi_ = true;
        // A zero timer runs when control returns to the event loop, and having this widget as
        // context drops the call if the widget is destroyed first.
        QTimer::singleShot(0, this, [] {
            tkCipYazilariniYukle();
            (void)QFontMetricsF(dahaYazisi()).height();
        });
    }
}

bool TakvimAyGorunumu::event(QEvent *e) {
    if (e->type() == QEvent::ToolTip) {
        const auto *h = static_cast<QHelpEvent *>(e);
        const QPointF n = h->pos();
        QString metin;
        if (const TkEtkinlik *cip = cipAltinda(n))
            metin = tkEtkinlikIpucu(*cip);
        else if (!girdi_.gunler.isEmpty() && n.y() >= kBaslikYuksekligi) {
            const int i = indeks(n);
            const QRectF h2 = hucre(i);
            // The badge is painted 2 px below the number line, so this zone, 4 px taller than the
            // badge, leaves 2 px above and below it and spans the cell's full width.
            const QRectF rozet(h2.left(), h2.top() + kIc + kRakamSatiri, h2.width(), kTkRozetYuksekligi + 4);
            if (!gununTatilleri(i).isEmpty() && rozet.contains(n))
                metin = tkTatilRozetiIpucu(gununTatilleri(i));
            else if (secilebilir() && n.y() < h2.top() + kIc + kRakamSatiri)
                metin = QStringLiteral("Bu güne etkinlik ekle (tıkla ya da sürükleyerek aralık seç)");
        }
        tkDuzIpucuGoster(h->globalPos(), metin, this);
        // The event counts as handled even when no text was found.
        return true;
    }
    return QWidget::event(e);
}

} // namespace tarvix
