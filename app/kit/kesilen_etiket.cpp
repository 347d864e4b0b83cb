/*
 * Cuts from the stored full text, not from the shown one, so a label that widens gets its words
 * back.
 */
#include "app/kit/kesilen_etiket.h"

#include <QEvent>

#include <utility>

namespace tarvix {

KesilenEtiket::KesilenEtiket(QString metin, bool stilleDe, QWidget *ust)
    : QLabel(ust), tam_(std::move(metin)), stilleDe_(stilleDe) {
    setTextFormat(Qt::PlainText);
    setToolTip(tam_);
    // Set uncut, since the subclass's kesik cannot be called from this constructor.
    setText(tam_);
}

void KesilenEtiket::resizeEvent(QResizeEvent *olay) {
    QLabel::resizeEvent(olay);
    kes();
}

void KesilenEtiket::changeEvent(QEvent *olay) {
    QLabel::changeEvent(olay);
    if (olay->type() == QEvent::FontChange || (stilleDe_ && olay->type() == QEvent::StyleChange))
        kes();
}

void KesilenEtiket::kes() {
    const QString gosterilen = kesik(tam_);
    if (gosterilen != text())
        setText(gosterilen);
}

} // namespace tarvix
