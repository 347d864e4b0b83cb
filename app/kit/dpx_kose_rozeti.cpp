/*
 * Keeps a small badge on the upper right corner of another widget. DpxKoseTakibi filters the
 * target's events and places, shows or hides the badge, while DpxKoseRozeti supplies its text,
 * size and painting. A new text goes through metinAyarla, which calls yerlestir at once because
 * the width may have changed. The tracker is a child of the badge and goes with it.
 */
#include "app/kit/dpx_kose_rozeti.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr int kCap = 18;
constexpr int kTasma = 6; // how far it reaches beyond the corner, right and up
constexpr qreal kYaziBoyu = 10.5;

const QFont &rozetYazisi() {
    static const QFont yazi = dpxYazi(kYaziBoyu, QFont::Bold);
    return yazi;
}

} // namespace

// The empty rectangle stands for the whole target. A count of 0 is shown as "0", since just an
// empty text hides the badge.
DpxKoseRozeti::DpxKoseRozeti(QWidget *hedef, int sayi) : DpxKoseRozeti(hedef, QRect(), Tema::Palet::mavi600) {
    metinAyarla(QString::number(sayi));
}

DpxKoseTakibi::DpxKoseTakibi(QWidget *rozet, QWidget *hedef, QRect kare, int tasma,
                             std::function<bool()> goster)
    : QObject(rozet), rozet_(rozet), hedef_(hedef), kare_(kare), tasma_(tasma), goster_(std::move(goster)) {
    // A child is clipped to its parent, so the badge becomes a sibling of hedef in order to reach
    // past its edge. Without a parent, hedef itself has to hold it.
    QWidget *ust = hedef->parentWidget() ? hedef->parentWidget() : hedef;
    if (rozet->parentWidget() != ust)
        rozet->setParent(ust);
    hedef->installEventFilter(this);
    // Also while it is hedef's own child: hedef may get a parent later and the badge move there.
    connect(hedef, &QObject::destroyed, rozet, &QObject::deleteLater);
}

bool DpxKoseTakibi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == hedef_) {
        switch (olay->type()) {
        case QEvent::ParentChange:
            if (hedef_->parentWidget() && rozet_->parentWidget() != hedef_->parentWidget())
                rozet_->setParent(hedef_->parentWidget());
            // setParent hides a widget, so this call is also what brings the badge back.
            yerlestir();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            yerlestir();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(nesne, olay);
}

// Its right edge and top tasma pixels beyond the corner: a longer badge grows to the left.
void DpxKoseTakibi::yerlestir() {
    if (!hedef_)
        return;
    QWidget *ust = rozet_->parentWidget();
    // A badge inside hedef disappears along with it, but a sibling must be hidden by hand.
    // isHidden() rather than isVisible() lets the badge be placed before the window is shown.
    const bool goster = (!goster_ || goster_()) && (ust == hedef_ || !hedef_->isHidden());
    if (!goster) {
        rozet_->hide();
        return;
    }
    const QRect kare = kare_.isEmpty() ? hedef_->rect() : kare_;
    const QSize boyut = rozet_->sizeHint();
    // QRect::right() is the last pixel inside, hence the + 1. For a 40x40 target at (100, 50) and
    // a tasma of 6 the corner maps to (146, 44): a badge 18 wide starts at x 128, one 30 wide at
    // 116.
    QPoint sagUst(kare.right() + 1 + tasma_, kare.top() - tasma_);
    if (ust != hedef_)
        sagUst = hedef_->mapTo(ust, sagUst);
    rozet_->setGeometry(sagUst.x() - boyut.width(), sagUst.y(), boyut.width(), boyut.height());
    rozet_->show();
    rozet_->raise();
}

DpxKoseRozeti::DpxKoseRozeti(QWidget *hedef, QRect kare, QRgb zemin)
    : QLabel(hedef->parentWidget() ? hedef->parentWidget() : hedef), zemin_(zemin) {
    setObjectName(QStringLiteral("dpx-kose-rozeti"));
    // Clicks on the badge reach what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(rozetYazisi());
    QLabel::hide();
    takip_ = new DpxKoseTakibi(this, hedef, kare, kTasma, [this] { return !text().isEmpty(); });
}

void DpxKoseRozeti::metinAyarla(const QString &metin) {
    setText(metin);
    takip_->yerlestir();
}

QSize DpxKoseRozeti::sizeHint() const {
    const qreal metin = QFontMetricsF(rozetYazisi()).horizontalAdvance(text());
    // A text 5 px wide keeps the least width of 18 and gives a circle; 22.3 px gives 23 + 10 = 33,
    // a pill.
    return {std::max(kCap, int(std::ceil(metin)) + 10), kCap};
}

void DpxKoseRozeti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(Tema::Palet::beyaz), 1.5));
    p.setBrush(QColor(zemin_));
    // Inset by half the 1.5 px pen, so that the outline is not cut at the widget's edge.
    const QRectF alan = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    p.setFont(rozetYazisi());
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace tarvix
