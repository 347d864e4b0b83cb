#include "app/kit/iki_satir_etiket.h"

#include "app/kit/dpx_satirlara_sigdir.h"

namespace tarvix {

QString ikiSatiraSigdir(const QString &metin, const QFont &yazi, int genislik) {
    // The label wraps the result again: the cut line stays a little short of the width, so that
    // rounding never pushes a word onto a third line.
    const DpxSigan sigan = dpxSatirlaraSigdir(metin, yazi, genislik, 2, 4);
    return sigan.kesik ? sigan.satirlar.join(u'\n') : metin;
}

IkiSatirEtiket::IkiSatirEtiket(QString metin, QWidget *ust) : KesilenEtiket(std::move(metin), false, ust) {
    setWordWrap(true);
}

QString IkiSatirEtiket::kesik(const QString &tam) const {
    return ikiSatiraSigdir(tam, font(), contentsRect().width());
}

} // namespace tarvix
