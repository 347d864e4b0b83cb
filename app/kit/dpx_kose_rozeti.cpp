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
constexpr qreal kYaziBoyu = 10.5;

const QFont &rozetYazisi() {
    static const QFont yazi = dpxYazi(kYaziBoyu, QFont::Bold);
    return yazi;
}

} // namespace

DpxKoseRozeti::DpxKoseRozeti(QWidget *hedef, int sayi)
    : QWidget(hedef->parentWidget()), hedef_(hedef), sayi_(sayi) {
    setObjectName(QStringLiteral("dpx-kose-rozeti"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(sizeHint());
    hedef->installEventFilter(this);
    connect(hedef, &QObject::destroyed, this, &QObject::deleteLater);
    setVisible(hedef->isVisibleTo(parentWidget()));
    yerlestir();
}

QSize DpxKoseRozeti::sizeHint() const {
    const qreal metin = QFontMetricsF(rozetYazisi()).horizontalAdvance(QString::number(sayi_));
    return {std::max(kCap, int(std::ceil(metin)) + 10), kCap};
}

bool DpxKoseRozeti::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == hedef_) {
        switch (olay->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            yerlestir();
            break;
        case QEvent::Show:
            show();
            yerlestir();
            break;
        case QEvent::Hide:
            hide();
            break;
        case QEvent::ZOrderChange:
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// Its centre a few pixels inside the corner, most of it over the edge.
void DpxKoseRozeti::yerlestir() {
    const QRect h = hedef_->geometry();
    move(h.right() - width() / 2 - 2, h.top() - height() / 2 + 2);
    raise();
}

void DpxKoseRozeti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(Tema::Palet::beyaz), 1.5));
    p.setBrush(QColor(Tema::Palet::mavi600));
    const QRectF alan = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    p.setFont(rozetYazisi());
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(rect(), Qt::AlignCenter, QString::number(sayi_));
}

} // namespace tarvix
