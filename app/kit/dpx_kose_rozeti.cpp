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

DpxKoseRozeti::DpxKoseRozeti(QWidget *hedef, int sayi) : DpxKoseRozeti(hedef, QRect(), Tema::Palet::mavi600) {
    metinAyarla(QString::number(sayi));
}

DpxKoseRozeti::DpxKoseRozeti(QWidget *hedef, QRect kare, QRgb zemin)
    : QLabel(hedef->parentWidget() ? hedef->parentWidget() : hedef), hedef_(hedef), kare_(kare),
      zemin_(zemin) {
    setObjectName(QStringLiteral("dpx-kose-rozeti"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(rozetYazisi());
    QLabel::hide();
    hedef->installEventFilter(this);
    if (parentWidget() != hedef)
        connect(hedef, &QObject::destroyed, this, &QObject::deleteLater);
}

void DpxKoseRozeti::metinAyarla(const QString &metin) {
    setText(metin);
    yerlestir();
}

QSize DpxKoseRozeti::sizeHint() const {
    const qreal metin = QFontMetricsF(rozetYazisi()).horizontalAdvance(text());
    return {std::max(kCap, int(std::ceil(metin)) + 10), kCap};
}

bool DpxKoseRozeti::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == hedef_) {
        switch (olay->type()) {
        case QEvent::ParentChange:
            if (hedef_->parentWidget() && parentWidget() != hedef_->parentWidget())
                setParent(hedef_->parentWidget());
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
    return QLabel::eventFilter(nesne, olay);
}

// Its right edge and top kTasma pixels beyond the corner: a longer count grows to the left.
void DpxKoseRozeti::yerlestir() {
    if (!hedef_)
        return;
    const bool goster = !text().isEmpty() && (parentWidget() == hedef_ || !hedef_->isHidden());
    if (!goster) {
        hide();
        return;
    }
    const QRect kare = kare_.isEmpty() ? hedef_->rect() : kare_;
    const QSize boyut = sizeHint();
    QPoint sagUst(kare.right() + 1 + kTasma, kare.top() - kTasma);
    if (parentWidget() != hedef_)
        sagUst = hedef_->mapTo(parentWidget(), sagUst);
    setGeometry(sagUst.x() - boyut.width(), sagUst.y(), boyut.width(), boyut.height());
    show();
    raise();
}

void DpxKoseRozeti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(Tema::Palet::beyaz), 1.5));
    p.setBrush(QColor(zemin_));
    const QRectF alan = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    p.drawRoundedRect(alan, alan.height() / 2, alan.height() / 2);
    p.setFont(rozetYazisi());
    p.setPen(QColor(Tema::Palet::beyaz));
    p.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace tarvix
