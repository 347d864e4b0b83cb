#include "app/kit/dpx_dosya_adi.h"

#include "app/core/duz_metin.h"

#include <QFontMetrics>
#include <QSizePolicy>

namespace tarvix {

QString dpxDosyaAdiKes(const QFontMetrics &olcu, const QString &ad, int genislik) {
    return olcu.elidedText(gorunenAd(ad), Qt::ElideMiddle, genislik);
}

DpxDosyaAdi::DpxDosyaAdi(const QString &ad, QWidget *ust) : KesilenEtiket(gorunenAd(ad), true, ust) {
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize DpxDosyaAdi::sizeHint() const {
    // The whole name's width is what it would like; the row may give it less.
    const QMargins k = contentsMargins();
    return {fontMetrics().horizontalAdvance(tamMetin()) + k.left() + k.right() + 1,
            QLabel::sizeHint().height()};
}

QSize DpxDosyaAdi::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) * 4, QLabel::minimumSizeHint().height()};
}

QString DpxDosyaAdi::kesik(const QString &tam) const {
    return fontMetrics().elidedText(tam, Qt::ElideMiddle, contentsRect().width());
}

} // namespace tarvix
