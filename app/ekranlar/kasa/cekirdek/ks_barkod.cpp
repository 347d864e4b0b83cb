/*
 * Control characters go before trimming, so blanks next to a scanner's closing line break or tab
 * are removed as well.
 */
#include "app/ekranlar/kasa/cekirdek/ks_barkod.h"

namespace tarvix {

QString ksBarkodNormalize(const QString &metin) {
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            s.append(c);
    s = s.trimmed();
    s.replace(QChar(0x0131), QLatin1Char('i'));
    s.replace(QChar(0x0130), QLatin1Char('I'));
    return s;
}

} // namespace tarvix
