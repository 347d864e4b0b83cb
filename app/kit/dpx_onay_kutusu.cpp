/*
 * Draws a check box row by hand and turns clicks and Space into a flipped value. Mouse release and
 * key press both end in cevir, the one place that calls the callback; setDeger called from outside
 * only stores and repaints. sizeHint and paintEvent measure with the same two fonts and constants,
 * so a change to one of them must keep the other in step.
 */
#include "dpx_onay_kutusu.h"

#include "app/kit/dpx_girdi_turu.h"
#include "app/core/tema.h"

#include "dpx_yazi.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace tarvix {

namespace {

// Side of the square kept for the box; the frame itself is drawn 1 inside it, so 16 wide.
constexpr qreal kKutu = 18;
constexpr qreal kAra = 8;
constexpr qreal kEtiketBoyu = 12;
constexpr qreal kAltBoyu = 10.6;
constexpr QRgb kBosKenar = Tema::Palet::gri300;
constexpr QRgb kEtiketRengi = Tema::Palet::gri900;
constexpr QRgb kAltRengi = Tema::Palet::gri500;
constexpr QRgb kOdakHalkasi = Tema::Palet::mavi300;

QFont etiketYazisi() {
    return dpxYazi(kEtiketBoyu);
}
QFont altYazisi() {
    return dpxYazi(kAltBoyu);
}

} // namespace

DpxOnayKutusu::DpxOnayKutusu(bool deger, const QString &etiket, const QString &altSatir,
                             std::function<void(bool)> degisti, QWidget *parent)
    : QWidget(parent), deger_(deger), etiket_(etiket), altSatir_(altSatir), degisti_(std::move(degisti)) {
    setCursor(Qt::PointingHandCursor);
    dpxGirdiTuruIsaretle(this);
    // Tab reaches the row but a click does not give it the focus, so clicking draws no focus ring.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(etiket);
}

void DpxOnayKutusu::setDeger(bool deger) {
    if (deger_ == deger)
        return;
    deger_ = deger;
    update();
}

void DpxOnayKutusu::setEtiket(const QString &etiket) {
    etiket_ = etiket;
    setAccessibleName(etiket);
    // The hint depends on the text, so the parent layout has to ask for it again; update alone
    // would only repaint.
    updateGeometry();
    update();
}

void DpxOnayKutusu::setAltSatir(const QString &altSatir) {
    altSatir_ = altSatir;
    updateGeometry();
    update();
}

QSize DpxOnayKutusu::sizeHint() const {
    const QFontMetricsF e(etiketYazisi());
    const QFontMetricsF a(altYazisi());
    qreal genislik = e.horizontalAdvance(etiket_);
    qreal yukseklik = e.height();
    if (!altSatir_.isEmpty()) {
        genislik = std::max(genislik, a.horizontalAdvance(altSatir_));
        yukseklik += a.height();
    }
    // Rounded up so that a fraction of a pixel does not cut the text: a label 100.2 wide gives 18
    // + 8 + 100.2 = 126.2, so 127.
    return QSize(qCeil(kKutu + kAra + genislik), qCeil(std::max(kKutu, yukseklik)));
}

QSize DpxOnayKutusu::minimumSizeHint() const {
    // Only the box and the gap are needed in width, as paintEvent elides the text; the height is
    // not given up.
    return QSize(qCeil(kKutu + kAra), sizeHint().height());
}

void DpxOnayKutusu::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // Disabled, it fades as the kit's buttons do: the choice is shown, not offered.
    if (!isEnabled())
        ressam.setOpacity(0.55);

    const QFontMetricsF e(etiketYazisi());
    const QFontMetricsF a(altYazisi());
    const qreal metinYuksekligi = e.height() + (altSatir_.isEmpty() ? 0 : a.height());
    // Centres the content: at height 40 with 30 of text 5 stay above it, and a row that is too low
    // starts at 0.
    const qreal ustBosluk = std::max<qreal>(0, (height() - std::max(kKutu, metinYuksekligi)) / 2);

    // The box sits beside the first line.
    const qreal kutuY = ustBosluk + std::max<qreal>(0, (e.height() - kKutu) / 2);
    const QRectF kutu(1, kutuY + 1, kKutu - 2, kKutu - 2);
    if (hasFocus()) {
        ressam.setPen(QPen(QColor(kOdakHalkasi), 2));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawRoundedRect(kutu.adjusted(-1, -1, 1, 1), 4, 4);
    }
    if (deger_) {
        ressam.setPen(QPen(QColor(Tema::birincil), 1));
        ressam.setBrush(QColor(Tema::birincil));
        ressam.drawRoundedRect(kutu, 3, 3);
        QPainterPath tik;
        tik.moveTo(kutu.left() + kutu.width() * 0.24, kutu.top() + kutu.height() * 0.52);
        tik.lineTo(kutu.left() + kutu.width() * 0.42, kutu.top() + kutu.height() * 0.70);
        tik.lineTo(kutu.left() + kutu.width() * 0.77, kutu.top() + kutu.height() * 0.32);
        ressam.setPen(QPen(QColor(Tema::Palet::beyaz), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        ressam.setBrush(Qt::NoBrush);
        ressam.drawPath(tik);
    } else {
        ressam.setPen(QPen(QColor(kBosKenar), 1.5));
        ressam.setBrush(QColor(Tema::Palet::beyaz));
        // The thicker pen reaches 0.75 past its path; moved in by 0.25 it ends 0.5 outside, where
        // the checked box's 1 wide pen ends too, so the box keeps its size when flipped.
        ressam.drawRoundedRect(kutu.adjusted(0.25, 0.25, -0.25, -0.25), 3, 3);
    }

    const qreal x = kKutu + kAra;
    const qreal genislik = std::max<qreal>(0, width() - x);
    ressam.setFont(etiketYazisi());
    ressam.setPen(QColor(kEtiketRengi));
    ressam.drawText(QRectF(x, ustBosluk, genislik, e.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    e.elidedText(etiket_, Qt::ElideRight, genislik));
    if (!altSatir_.isEmpty()) {
        ressam.setFont(altYazisi());
        ressam.setPen(QColor(kAltRengi));
        ressam.drawText(QRectF(x, ustBosluk + e.height(), genislik, a.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, a.elidedText(altSatir_, Qt::ElideRight, genislik));
    }
}

void DpxOnayKutusu::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton) {
        basili_ = true;
        olay->accept();
        return;
    }
    QWidget::mousePressEvent(olay);
}

void DpxOnayKutusu::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && basili_) {
        basili_ = false;
        // Letting go outside the row cancels the click; basili_ is cleared either way.
        if (rect().contains(olay->position().toPoint()))
            cevir();
        olay->accept();
        return;
    }
    QWidget::mouseReleaseEvent(olay);
}

void DpxOnayKutusu::keyPressEvent(QKeyEvent *olay) {
    // Holding Space down repeats the key; without this test the value would keep flipping.
    if (olay->key() == Qt::Key_Space && !olay->isAutoRepeat()) {
        cevir();
        olay->accept();
        return;
    }
    QWidget::keyPressEvent(olay);
}

void DpxOnayKutusu::cevir() {
    setDeger(!deger_);
    if (degisti_) {
        // The copy keeps the function alive while it runs, even if it calls setDegisti or deletes
        // this row.
        const auto degisti = degisti_;
        degisti(deger_);
    }
}

} // namespace tarvix
