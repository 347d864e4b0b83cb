#include "dpx_mini_secim.h"

#include "app/kit/dpx_girdi_turu.h"
#include "app/core/tema.h"

#include "dpx_yazi.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <utility>

namespace tarvix {

namespace {

constexpr qreal kAra = 4;
constexpr qreal kYatayBosluk = 10;
constexpr qreal kDikeyBosluk = 5;
constexpr qreal kKose = 8;
constexpr qreal kYaziBoyu = 10.9;
constexpr QRgb kKenar = Tema::Palet::gri200;
constexpr QRgb kGriYazi = Tema::Palet::gri500;

QFont cipYazisi() {
    return dpxYazi(kYaziBoyu, QFont::Bold);
}

} // namespace

DpxMiniSecimTaban::DpxMiniSecimTaban(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    dpxGirdiTuruIsaretle(this);
}

void DpxMiniSecimTaban::etiketleriKur(const QStringList &etiketler, int secili) {
    const bool boyDegisti = etiketler != etiketler_;
    etiketler_ = etiketler;
    secili_ = secili;
    if (boyDegisti)
        updateGeometry();
    update();
}

QRectF DpxMiniSecimTaban::cipAlani(int sira) const {
    const QFontMetricsF olcu(cipYazisi());
    const qreal yukseklik = olcu.height() + 2 * kDikeyBosluk;
    qreal x = 0;
    for (int i = 0; i < etiketler_.size(); ++i) {
        const qreal genislik = olcu.horizontalAdvance(etiketler_.at(i)) + 2 * kYatayBosluk;
        if (i == sira)
            return QRectF(x, 0, genislik, yukseklik);
        x += genislik + kAra;
    }
    return {};
}

QSize DpxMiniSecimTaban::sizeHint() const {
    if (etiketler_.isEmpty())
        return QSize(0, 0);
    const QRectF son = cipAlani(static_cast<int>(etiketler_.size()) - 1);
    return QSize(qCeil(son.right()), qCeil(son.height()));
}

int DpxMiniSecimTaban::cipBul(const QPointF &nokta) const {
    for (int i = 0; i < etiketler_.size(); ++i)
        if (cipAlani(i).contains(nokta))
            return i;
    return -1;
}

void DpxMiniSecimTaban::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setFont(cipYazisi());
    // Disabled, the chips fade: the choice is shown, not offered.
    if (!isEnabled())
        ressam.setOpacity(0.5);
    for (int i = 0; i < etiketler_.size(); ++i) {
        const QRectF alan = cipAlani(i);
        const bool secili = i == secili_;
        ressam.setPen(QPen(QColor(secili ? Tema::birincil : kKenar), 1));
        ressam.setBrush(QColor(secili ? Tema::birincil : Tema::Palet::beyaz));
        ressam.drawRoundedRect(alan.adjusted(0.5, 0.5, -0.5, -0.5), kKose, kKose);
        ressam.setPen(QColor(secili ? Tema::Palet::beyaz : kGriYazi));
        ressam.drawText(alan, Qt::AlignCenter, etiketler_.at(i));
    }
}

void DpxMiniSecimTaban::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton) {
        basilan_ = cipBul(olay->position());
        olay->accept();
        return;
    }
    QWidget::mousePressEvent(olay);
}

void DpxMiniSecimTaban::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton) {
        const int birakilan = cipBul(olay->position());
        const int basilan = std::exchange(basilan_, -1);
        if (basilan >= 0 && basilan == birakilan)
            tiklandi(basilan);
        olay->accept();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

void DpxMiniSecimTaban::mouseMoveEvent(QMouseEvent *olay) {
    // Hand only over the chips, not in the gaps between them.
    if (cipBul(olay->position()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(olay);
}

} // namespace tarvix
