#include "app/kit/iki_satir_etiket.h"

#include "app/kit/dpx_satirlara_sigdir.h"

#include <QEvent>

namespace tarvix {

QString ikiSatiraSigdir(const QString &metin, const QFont &yazi, int genislik) {
    // The label wraps the result again: the cut line stays a little short of the width, so that
    // rounding never pushes a word onto a third line.
    const DpxSigan sigan = dpxSatirlaraSigdir(metin, yazi, genislik, 2, 4);
    return sigan.kesik ? sigan.satirlar.join(u'\n') : metin;
}

IkiSatirEtiket::IkiSatirEtiket(QString metin, QWidget *ust) : QLabel(ust), tam_(std::move(metin)) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setToolTip(tam_);
    setText(tam_);
}

void IkiSatirEtiket::resizeEvent(QResizeEvent *olay) {
    QLabel::resizeEvent(olay);
    sigdir();
}

void IkiSatirEtiket::changeEvent(QEvent *olay) {
    QLabel::changeEvent(olay);
    if (olay->type() == QEvent::FontChange)
        sigdir();
}

void IkiSatirEtiket::sigdir() {
    const QString sigan = ikiSatiraSigdir(tam_, font(), contentsRect().width());
    if (sigan != text())
        setText(sigan);
}

} // namespace tarvix
