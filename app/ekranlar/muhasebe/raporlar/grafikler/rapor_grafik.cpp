/*
 * Paints the report charts and hosts the column and line chart as a widget. The two painters draw
 * on a QPainter they are given, from the origin within a given size, and take scales, bars and
 * arcs from the rp helpers. RaporSutunGrafik keeps its settings in ayar_, lays the legend out at
 * the top and paints below it. Painting, tooltips and clicks all start from alan() and a layout of
 * the same size, so the slot under the mouse is the slot that was drawn.
 */
#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"

#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

constexpr QRgb kIzgara = Tema::kartKenari;
constexpr QRgb kSifir = Tema::Palet::gri300;
constexpr QRgb kSecili = Tema::Palet::mavi50;
constexpr QRgb kGri = Tema::Palet::gri500;

// A rectangle with its two top (or bottom) corners rounded.
QPainterPath yariYuvarlak(const QRectF &r, qreal c, bool ust) {
    QPainterPath p;
    // The radius is capped so that the corners cannot cross or exceed the bar: a bar 6 wide and 2
    // high asked for 4 gets min(4, 3, 2) = 2.
    c = std::min({c, r.width() / 2, r.height()});
    if (ust) {
        p.moveTo(r.bottomLeft());
        p.lineTo(r.left(), r.top() + c);
        p.quadTo(r.topLeft(), QPointF(r.left() + c, r.top()));
        p.lineTo(r.right() - c, r.top());
        p.quadTo(r.topRight(), QPointF(r.right(), r.top() + c));
        p.lineTo(r.bottomRight());
    } else {
        p.moveTo(r.topLeft());
        p.lineTo(r.left(), r.bottom() - c);
        p.quadTo(r.bottomLeft(), QPointF(r.left() + c, r.bottom()));
        p.lineTo(r.right() - c, r.bottom());
        p.quadTo(r.bottomRight(), QPointF(r.right(), r.bottom() - c));
        p.lineTo(r.topRight());
    }
    p.closeSubpath();
    return p;
}

// The widget is created without a parent; the layout it is added to takes it over.
QWidget *lejantSatiri(const RpLejant &l) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 5);
    auto *ornek = new QLabel;
    ornek->setFixedSize(l.cizgi ? QSize(14, 3) : QSize(10, 10));
    ornek->setStyleSheet(QStringLiteral("background:%1;border-radius:%2px;")
                             .arg(l.renk.name(QColor::HexArgb))
                             .arg(l.cizgi ? 2 : 3));
    auto *ad = new QLabel(l.ad);
    // Plain text keeps a series name containing markup characters from being read as rich text.
    ad->setTextFormat(Qt::PlainText);
    ad->setFont(dpxYazi(11.5, QFont::Medium));
    ad->setStyleSheet(QStringLiteral("color:%1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    d->addWidget(ornek, 0, Qt::AlignVCenter);
    d->addWidget(ad);
    return w;
}

} // namespace

// The order of the steps is the stacking order: the grid, zero line and selected slot come first
// so that columns, lines and markers stay on top.
void RpGrafikBoyaci::ciz(QPainter &p, const QSizeF &boyut) const {
    const RpYerlesim y{.genislik = boyut.width(), .yukseklik = boyut.height(), .n = int(etiketler.size())};
    // Leaves before save(), so the painter is returned untouched.
    if (!y.cizilir())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Columns and lines share one scale, so both can be read against the same grid.
    const RpOlcekDegeri o = rpSeriOlcegi(sutunlar, cizgiler);
    const QFont kucuk = dpxYazi(10.2);
    p.setFont(kucuk);
    const QFontMetricsF fm(kucuk);
    for (const double v : rpIzgaraDegerleri(o)) {
        const qreal yv = rpDegerY(v, o, y);
        p.setPen(QPen(QColor::fromRgba(kIzgara), 1));
        p.drawLine(QPointF(RpYerlesim::kSol, yv), QPointF(y.sag(), yv));
        p.setPen(QColor::fromRgba(kGri));
        const QString metin = fm.elidedText(rpKisaSayi(v), Qt::ElideRight, 50);
        p.drawText(QRectF(0, yv - 8, 50, 16), Qt::AlignRight | Qt::AlignVCenter, metin);
    }
    const qreal y0 = rpDegerY(0, o, y);
    p.setPen(QPen(QColor::fromRgba(kSifir), 1));
    p.drawLine(QPointF(RpYerlesim::kSol, y0), QPointF(y.sag(), y0));
    // An index outside the labels is ignored, so a stale selection draws no band.
    if (secili && *secili >= 0 && *secili < y.n) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kSecili));
        p.drawRoundedRect(
            QRectF(y.slotBasi(*secili), RpYerlesim::kUst, y.slotGenisligi(), y.alt() - RpYerlesim::kUst), 6,
            6);
    }
    const int k = int(sutunlar.size());
    for (int s = 0; s < k; ++s) {
        const RpSeri &seri = sutunlar.at(s);
        // The shorter of labels and values sets the end: 12 values under 10 labels draw 10 bars.
        for (int i = 0; i < y.n && i < seri.degerler.size(); ++i) {
            const double v = seri.degerler.at(i);
            const std::optional<QRectF> r = rpCubuk(y, o, i, s, k, v);
            if (!r)
                continue;
            // The rounded end points away from zero: the top for positive values, the bottom for
            // negative ones. A bar 6 wide asks for a radius of 3, one 20 wide for 4.
            const QPainterPath yol = yariYuvarlak(*r, std::min(r->width() / 2, 4.0), v >= 0);
            QColor renk = seri.renk;
            // An expected series gets a faint fill and a stronger outline, which sets it apart
            // from the solid bars.
            if (seri.beklenen) {
                renk.setAlphaF(0.28f);
                p.fillPath(yol, renk);
                QColor kenar = seri.renk;
                kenar.setAlphaF(0.8f);
                p.strokePath(yol, QPen(kenar, 1));
            } else {
                p.fillPath(yol, renk);
            }
        }
    }
    for (const RpSeri &seri : cizgiler) {
        const QList<QPointF> noktalar = rpCizgiNoktalari(seri, y, o);
        // A single point makes no line; it can show only as a marker below.
        if (noktalar.size() >= 2) {
            QPainterPath yol(noktalar.first());
            for (qsizetype i = 1; i < noktalar.size(); ++i)
                yol.lineTo(noktalar.at(i));
            p.strokePath(yol, QPen(seri.renk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        // Drawn after the line, so the white centre of each marker covers the stroke beneath it.
        if (rpNoktaliMi(y.n))
            for (const QPointF &n : noktalar) {
                p.setPen(QPen(seri.renk, 1.6));
                p.setBrush(QColor::fromRgba(Tema::Palet::beyaz));
                p.drawEllipse(n, 3, 3);
            }
    }
    QFont etiket = dpxYazi(10.2, QFont::DemiBold);
    p.setFont(etiket);
    const QFontMetricsF efm(etiket);
    const int m = rpEtiketAdimi(y.genislik, y.n);
    p.setPen(QColor::fromRgba(kGri));
    // A shown label may spread over the m slots up to the next one, less 2 pixels: with a step of
    // 3 and slots 20 wide it is cut at 58. The floor of 8 keeps the width positive in very narrow
    // charts.
    for (const int i : rpGosterilenEtiketler(y.genislik, y.n)) {
        const QString metin =
            efm.elidedText(etiketler.at(i), Qt::ElideRight, std::max(m * y.slotGenisligi() - 2, 8.0));
        const qreal g = efm.horizontalAdvance(metin);
        // Centres the label on its slot but keeps it inside the chart: a label 40 wide centred at
        // 10 would start at -10 and is moved to 0. The inner max is needed because std::clamp
        // requires an upper bound not below the lower one.
        const qreal x = std::clamp(y.slotOrtasi(i) - g / 2, 0.0, std::max(y.genislik - g, 0.0));
        // drawText() with a point takes the baseline, so the ascent is added to put the top of the
        // text 17 above the bottom edge.
        p.drawText(QPointF(x, y.yukseklik - 17 + efm.ascent()), metin);
    }
    p.restore();
}

void RpHalkaBoyaci::ciz(QPainter &p, const QSizeF &boyut) const {
    const qreal r = std::min(boyut.width(), boyut.height()) / 2;
    if (r <= 2)
        return;
    const qreal t = 0.36 * r;
    const QPointF merkez(boyut.width() / 2, boyut.height() / 2);
    // The ring is one thick stroke, so its path runs through the middle of the band. For r = 100
    // the stroke is 36 and the path lies at 82, which covers 64 to 100.
    const qreal yr = r - t / 2;
    const QRectF kutu(merkez.x() - yr, merkez.y() - yr, 2 * yr, 2 * yr);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QList<RpYay> yaylar = rpHalkaYaylari(dilimler);
    // Without arcs a full grey ring takes their place.
    if (yaylar.isEmpty()) {
        p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri100), t, Qt::SolidLine, Qt::FlatCap));
        p.drawEllipse(kutu);
    }
    // The arcs are given in degrees clockwise from 12 o'clock. Start 90 and sweep 90 become 0 and
    // -1440, the quarter from 3 to 6 o'clock. Flat caps keep each arc from running into its
    // neighbour.
    for (const RpYay &y : yaylar) {
        p.setPen(QPen(y.renk, t, Qt::SolidLine, Qt::FlatCap));
        // Qt counts from 3 o'clock, anticlockwise, in sixteenths of a degree.
        p.drawArc(kutu, int(std::lround((90 - y.baslangic) * 16)), int(std::lround(-y.aci * 16)));
    }
    p.restore();
}

RaporSutunGrafik::RaporSutunGrafik(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // follow the slots.
    setMouseTracking(true);
    auto *dizi = dpxDikeyDuzen(this, 0);
    const QList<RpLejant> lejantlar = rpLejantlar(ayar_.sutunlar, ayar_.cizgiler);
    int lejantYuksekligi = 0;
    // A chart without labels shows just its empty text, so it gets no legend either.
    if (!lejantlar.isEmpty() && !ayar_.etiketler.isEmpty()) {
        lejant_ = new QWidget;
        auto *sarma = new SarmaliDuzen(14, 6, false, lejant_);
        for (const RpLejant &l : lejantlar)
            sarma->addWidget(lejantSatiri(l));
        dizi->addWidget(lejant_);
        dizi->addSpacing(10);
        lejantYuksekligi = 1;
    }
    // The chart is painted by this widget, not by a child; the stretch holds the legend at the top
    // and leaves the space below free.
    dizi->addStretch(1);
    setMinimumHeight(int(ayar_.yukseklik) + (lejantYuksekligi ? 30 : 0));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRect RaporSutunGrafik::alan() const {
    // QRect::bottom() is the last row inside the rectangle, so 11 is one step past it plus the
    // layout's 10 pixel gap. A legend at 0 with height 20 has its bottom at 19, and the chart
    // starts at 30.
    const int ustBosluk = lejant_ ? lejant_->geometry().bottom() + 11 : 0;
    return QRect(0, ustBosluk, width(), int(ayar_.yukseklik));
}

std::optional<int> RaporSutunGrafik::slotAt(const QPoint &nokta) const {
    const QRect a = alan();
    const RpYerlesim y{
        .genislik = qreal(a.width()), .yukseklik = qreal(a.height()), .n = int(ayar_.etiketler.size())};
    // The empty case is ruled out before the slot width is used as a divisor. The axis numbers
    // left of the plot belong to no slot.
    if (!a.contains(nokta) || y.n == 0 || nokta.x() < RpYerlesim::kSol || nokta.x() >= y.sag())
        return std::nullopt;
    // With slots 40 wide, a point 85 to the right of kSol falls in slot 2. The x needs no shift
    // because alan() starts at 0.
    const int i = int((nokta.x() - RpYerlesim::kSol) / y.slotGenisligi());
    return i >= 0 && i < y.n ? std::optional<int>(i) : std::nullopt;
}

bool RaporSutunGrafik::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        auto *h = static_cast<QHelpEvent *>(olay);
        if (const std::optional<int> i = slotAt(h->pos()))
            QToolTip::showText(h->globalPos(),
                               rpGrafikIpucu(*i, ayar_.etiketler, ayar_.sutunlar, ayar_.cizgiler), this);
        else
            QToolTip::hideText();
        // Marks the event as handled off the slots too, where a tooltip left from another slot is
        // hidden.
        return true;
    }
    return QWidget::event(olay);
}

void RaporSutunGrafik::mouseMoveEvent(QMouseEvent *olay) {
    // The hand appears only where a left click would call secilince.
    setCursor(ayar_.secilince && slotAt(olay->position().toPoint()) ? Qt::PointingHandCursor
                                                                    : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(olay);
}

void RaporSutunGrafik::mousePressEvent(QMouseEvent *olay) {
    if (ayar_.secilince && olay->button() == Qt::LeftButton)
        if (const std::optional<int> i = slotAt(olay->position().toPoint())) {
            // The owner rebuilds the chart: the callback may delete this widget.
            const auto geri = ayar_.secilince;
            const int slot = *i;
            geri(slot);
            // Leaves without touching a member or the base class, since this object may be gone by
            // now.
            return;
        }
    QWidget::mousePressEvent(olay);
}

void RaporSutunGrafik::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect a = alan();
    if (ayar_.etiketler.isEmpty()) {
        p.setPen(QColor::fromRgba(kGri));
        p.setFont(dpxYazi(11.2));
        p.drawText(a, Qt::AlignCenter, ayar_.bosMetin);
        return;
    }
    // RpGrafikBoyaci draws from the origin, so the origin moves below the legend; the box for the
    // empty text further down uses the same shifted coordinates.
    p.translate(a.topLeft());
    RpGrafikBoyaci{ayar_.etiketler, ayar_.sutunlar, ayar_.cizgiler, ayar_.secili}.ciz(p, a.size());
    // There are labels but nothing to plot: the grid stays visible and the message goes on top in
    // its own box.
    if (rpGrafikBos(ayar_.sutunlar, ayar_.cizgiler)) {
        // The font must be set before the box is measured, because the metrics are taken from
        // p.font().
        p.setFont(dpxYazi(11.2));
        const QFontMetrics fm(p.font());
        const QSize kutu(fm.horizontalAdvance(ayar_.bosMetin) + 24, fm.height() + 14);
        const QRect r(QPoint((a.width() - kutu.width()) / 2, (a.height() - kutu.height()) / 2), kutu);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(Tema::saydam(Tema::Palet::beyaz, 230)));
        p.drawRoundedRect(r, 8, 8);
        p.setPen(QColor::fromRgba(kGri));
        p.drawText(r, Qt::AlignCenter, ayar_.bosMetin);
    }
}

RaporSutunGrafik *raporCizgiGrafik(QStringList etiketler, QList<RpSeri> seriler, std::optional<int> secili,
                                   std::function<void(int)> secilince, QWidget *ust) {
    // A line chart is the column chart with no column series, so hit testing, tooltips and
    // selection work the same way.
    return new RaporSutunGrafik({.etiketler = std::move(etiketler),
                                 .sutunlar = {},
                                 .cizgiler = std::move(seriler),
                                 .yukseklik = 220,
                                 .secili = secili,
                                 .secilince = std::move(secilince)},
                                ust);
}

} // namespace tarvix
