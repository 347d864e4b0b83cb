/*
 * Joins the non-empty parts in their given order; with none left, the result is empty.
 */
#include "app/ekranlar/ortak/noktali_birlesik.h"

namespace tarvix {

QString noktaliBirlesik(const QStringList &parcalar) {
    QStringList dolu;
    for (const QString &p : parcalar)
        if (!p.isEmpty())
            dolu << p;
    return dolu.join(QStringLiteral(" · "));
}

} // namespace tarvix
