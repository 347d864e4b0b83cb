#include "app/kit/dpx_kisalan_etiket.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QSizePolicy>

#include <utility>

namespace tarvix {

DpxKisalanEtiket::DpxKisalanEtiket(QString metin, QWidget *ust) : QLabel(ust), tam_(std::move(metin)) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setToolTip(tam_);
    setText(tam_);
}

void DpxKisalanEtiket::resizeEvent(QResizeEvent *olay) {
    QLabel::resizeEvent(olay);
    kisalt();
}

void DpxKisalanEtiket::changeEvent(QEvent *olay) {
    QLabel::changeEvent(olay);
    if (olay->type() == QEvent::FontChange || olay->type() == QEvent::StyleChange)
        kisalt();
}

void DpxKisalanEtiket::kisalt() {
    const QString kisa = fontMetrics().elidedText(tam_, Qt::ElideRight, contentsRect().width());
    if (kisa != text())
        setText(kisa);
}

DpxKisalanEtiket *dpxKisalanPikselEtiketi(QString metin, int piksel, QFont::Weight agirlik, QRgb renk,
                                          QWidget *ust) {
    auto *etiket = new DpxKisalanEtiket(std::move(metin), ust);
    QFont yazi = etiket->font();
    yazi.setPixelSize(piksel);
    yazi.setWeight(agirlik);
    etiket->setFont(yazi);
    etiket->setStyleSheet(QStringLiteral("color:%1;").arg(QColor(renk).name()));
    return etiket;
}

} // namespace tarvix
