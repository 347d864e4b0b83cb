/*
 * Measures and paints a label and a value on one line, giving the value its full width first and
 * the label what is left. The size hints and the painting take their fonts from the same two
 * helpers, so measured and drawn widths agree. The palette is looked up at each paint and not
 * stored.
 */
#include "app/ekranlar/kasa/ks_satir.h"

#include "app/ekranlar/kasa/ks_palet.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tarvix {

namespace {
constexpr int kAra = 8;
}

KsSatir::KsSatir(Ayar ayar, QWidget *ust) : QWidget(ust), ayar_(std::move(ayar)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void KsSatir::degerAyarla(const QString &deger) {
    if (ayar_.deger == deger)
        return;
    ayar_.deger = deger;
    // The width hints depend on the value's text, so the layout has to measure again; a repaint
    // alone would keep the old geometry.
    updateGeometry();
    update();
}

QRgb KsSatir::degerRengi() const {
    const KsPalet &p = KsPalet::of(this);
    if (ayar_.degerRolu)
        return p.*ayar_.degerRolu;
    return ayar_.degerRengi.value_or(p.metin);
}

QFont KsSatir::etiketYazisi() const {
    return dpxYazi(ayar_.yaziBoyu, ayar_.vurgulu ? QFont::Bold : QFont::Medium);
}

QFont KsSatir::degerYazisi() const {
    return dpxYazi(ayar_.yaziBoyu, ayar_.vurgulu ? QFont::ExtraBold : QFont::DemiBold);
}

QSize KsSatir::sizeHint() const {
    const QFontMetricsF e(etiketYazisi());
    const QFontMetricsF d(degerYazisi());
    return QSize(qCeil(e.horizontalAdvance(ayar_.etiket) + kAra + d.horizontalAdvance(ayar_.deger)),
                 qCeil(std::max(e.height(), d.height()) + 2));
}

QSize KsSatir::minimumSizeHint() const {
    const QFontMetricsF d(degerYazisi());
    // The label may shrink to 12 px, the value not at all: a value 50 px wide gives 50 + 8 + 12 =
    // 70.
    return QSize(qCeil(d.horizontalAdvance(ayar_.deger) + kAra + 12), sizeHint().height());
}

void KsSatir::paintEvent(QPaintEvent *) {
    const KsPalet &p = KsPalet::of(this);
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF d(degerYazisi());
    const qreal degerGenisligi = d.horizontalAdvance(ayar_.deger);
    ressam.setFont(degerYazisi());
    ressam.setPen(QColor::fromRgba(degerRengi()));
    ressam.drawText(QRectF(0, 0, width(), height()), Qt::AlignRight | Qt::AlignVCenter, ayar_.deger);
    // In a 200 px row a 60 px value leaves 200 - 60 - 8 = 132 for the label; the floor of 0 keeps
    // a very narrow row from giving a negative width.
    const qreal etiketGenisligi = std::max<qreal>(0, width() - degerGenisligi - kAra);
    ressam.setFont(etiketYazisi());
    ressam.setPen(QColor::fromRgba(ayar_.vurgulu ? p.metin : p.ikincilSoluk));
    const QString etiket =
        QFontMetricsF(etiketYazisi()).elidedText(ayar_.etiket, Qt::ElideRight, etiketGenisligi);
    ressam.drawText(QRectF(0, 0, etiketGenisligi, height()), Qt::AlignLeft | Qt::AlignVCenter, etiket);
}

} // namespace tarvix
