/*
 * Draws the report's bars and monthly trend and lays its cards out in a grid that follows the
 * window's width. The two drawn widgets take their data once in the constructor and paint from it;
 * the trend uses one rectangle function for both painting and tooltips, so the two agree. The grid
 * works out its column count on each resize and rearranges its cells when that count changes.
 */
#include "app/ekranlar/teklif/ek/tkl_rapor_parcalari.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/ek/tkl_rapor.h"
#include "app/kit/dpx_yazi.h"

#include <QEvent>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QToolTip>

#include <algorithm>

namespace tarvix {

using namespace Tema::Palet;

namespace {

constexpr int kTrendYuksekligi = 200;
constexpr int kSayiYuksekligi = 16;
constexpr int kAyYuksekligi = 18;

} // namespace

TklRaporCubugu::TklRaporCubugu(double oran, QColor renk, int yukseklik, QWidget *ust)
    : QWidget(ust), oran_(std::clamp(oran, 0.0, 1.0)), renk_(std::move(renk)) {
    setFixedHeight(yukseklik);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TklRaporCubugu::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF alan = rect();
    // The radius is capped at half the height, so an 8 px bar gets 4 px corners and fully round
    // ends.
    const qreal r = std::min<qreal>(6, alan.height() / 2);
    p.setBrush(QColor::fromRgba(gri100));
    p.drawRoundedRect(alan, r, r);
    // A zero share leaves the bare track.
    if (oran_ <= 0)
        return;
    p.setBrush(renk_);
    p.drawRoundedRect(QRectF(alan.left(), alan.top(), alan.width() * oran_, alan.height()), r, r);
}

// The loop reads the member, because the parameter has already been moved from. olcek_ starts at
// 1, so a list of empty months still has a scale to divide by and each month gets the minimum bar.
TklTrendAlani::TklTrendAlani(QList<Ay> aylar, QWidget *ust) : QWidget(ust), aylar_(std::move(aylar)) {
    for (const Ay &a : aylar_)
        olcek_ = std::max(olcek_, a.adet);
    setFixedHeight(kTrendYuksekligi);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// With 12 months in 1200 px each column is 100 px wide and its bar runs from 15 to 85 px. Bars
// stand on y = 182, above the month label; the tallest, 160 px, starts at y = 22, which leaves
// room for the 16 px count above it. An index outside the list gives an empty rectangle.
QRectF TklTrendAlani::cubukAlani(int i) const {
    if (i < 0 || i >= aylar_.size())
        return {};
    const qreal sutun = qreal(width()) / qreal(aylar_.size());
    const qreal h = tklTrendYuksekligi(aylar_.at(i).adet, olcek_);
    const qreal alt = kTrendYuksekligi - kAyYuksekligi;
    return {sutun * i + sutun * 0.15, alt - h, sutun * 0.7, h};
}

void TklTrendAlani::paintEvent(QPaintEvent *) {
    // Without months the column width would be a division by zero.
    if (aylar_.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal sutun = qreal(width()) / qreal(aylar_.size());
    QFont sayi = dpxYazi(10.4, QFont::Bold);
    QFont ay = dpxYazi(10.4);
    for (int i = 0; i < aylar_.size(); ++i) {
        const QRectF c = cubukAlani(i);
        QLinearGradient g(c.topLeft(), c.bottomLeft());
        g.setColorAt(0, QColor::fromRgba(mavi500));
        g.setColorAt(1, QColor::fromRgba(mavi600));
        QPainterPath yol;
        // A 2 px bar gets a radius of 1, so the curves do not reach below its base.
        const qreal r = std::min<qreal>(4, c.height() / 2);
        // The outline runs clockwise from the bottom left and rounds just the two top corners; the
        // base stays square.
        yol.moveTo(c.bottomLeft());
        yol.lineTo(c.left(), c.top() + r);
        yol.quadTo(c.topLeft(), QPointF(c.left() + r, c.top()));
        yol.lineTo(c.right() - r, c.top());
        yol.quadTo(c.topRight(), QPointF(c.right(), c.top() + r));
        yol.lineTo(c.bottomRight());
        yol.closeSubpath();
        p.fillPath(yol, g);
        const QRectF kolon(sutun * i, 0, sutun, height());
        p.setPen(QColor::fromRgba(gri700));
        p.setFont(sayi);
        if (aylar_.at(i).adet >= 1)
            p.drawText(QRectF(kolon.left(), c.top() - kSayiYuksekligi, kolon.width(), kSayiYuksekligi),
                       Qt::AlignCenter, QString::number(aylar_.at(i).adet));
        p.setPen(QColor::fromRgba(gri500));
        p.setFont(ay);
        p.drawText(QRectF(kolon.left(), kTrendYuksekligi - kAyYuksekligi, kolon.width(), kAyYuksekligi),
                   Qt::AlignCenter, tklAyEtiketi(aylar_.at(i).ay));
    }
}

// The tooltip is tested against the bar itself, not the whole column, so the count and the month
// label show none. Off the bars an open tooltip is hidden and the event is ignored, which lets Qt
// offer it to the parent.
bool TklTrendAlani::event(QEvent *olay) {
    if (olay->type() == QEvent::ToolTip) {
        const auto *h = static_cast<QHelpEvent *>(olay);
        for (int i = 0; i < aylar_.size(); ++i)
            if (cubukAlani(i).contains(h->pos())) {
                QToolTip::showText(
                    h->globalPos(),
                    aylar_.at(i).ay + QStringLiteral(": ") + QString::number(aylar_.at(i).adet), this);
                return true;
            }
        QToolTip::hideText();
        olay->ignore();
        return true;
    }
    return QWidget::event(olay);
}

// An enCok of 0 or less means as many columns as there are cells. Its initializer reads the size
// of hucreler before the list is moved into hucreler_; this relies on enCok_ being declared before
// hucreler_. The cells become children of the grid and must not be null.
TklRaporIzgara::TklRaporIzgara(int enAz, int enCok, QList<QWidget *> hucreler, QWidget *ust)
    : QWidget(ust), enAz_(enAz), enCok_(enCok > 0 ? enCok : int(hucreler.size())),
      hucreler_(std::move(hucreler)), izgara_(new QGridLayout(this)) {
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setSpacing(14);
    for (QWidget *h : hucreler_) {
        h->setParent(this);
        // Equal columns: a cell's own width does not widen its column.
        QSizePolicy sp = h->sizePolicy();
        sp.setHorizontalPolicy(QSizePolicy::Ignored);
        // A row's cells take its tallest cell's height.
        sp.setVerticalPolicy(QSizePolicy::Preferred);
        h->setSizePolicy(sp);
    }
    // Places the cells in one column at once, so the layout has content before the first resize.
    diz(1);
}

void TklRaporIzgara::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    diz(tklRaporSutunlari(olay->size().width(), enAz_, enCok_));
}

// Rebuilds the grid for a new column count, which must be at least 1; an unchanged count leaves
// the layout alone, so most steps of a window drag cost nothing.
void TklRaporIzgara::diz(int sutun) {
    if (sutun == sutun_)
        return;
    for (QWidget *h : hucreler_)
        izgara_->removeWidget(h);
    // QGridLayout keeps a column's stretch after its widgets have gone. Going from 4 columns to 2
    // must therefore set columns 2 and 3 to 0, or they would still take width.
    for (int c = 0; c < std::max(sutun, sutun_); ++c)
        izgara_->setColumnStretch(c, c < sutun ? 1 : 0);
    sutun_ = sutun;
    // With 3 columns, cell 5 lands in row 1, column 2.
    for (int i = 0; i < hucreler_.size(); ++i)
        izgara_->addWidget(hucreler_.at(i), i / sutun, i % sutun);
}

} // namespace tarvix
