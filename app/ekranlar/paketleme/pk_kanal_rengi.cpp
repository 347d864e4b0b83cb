#include "app/ekranlar/paketleme/pk_paketlenecekler.h"

#include <QColor>
#include <QHash>

namespace tarvix {

// The marketplaces' own brand colours: data of the channel table, not colours of the theme.
QColor pkKanalRengi(const QString &pazaryeri) {
    static const QHash<QString, QRgb> renkler{
        {QStringLiteral("trendyol"), 0xFFF27A1A}, {QStringLiteral("hepsiburada"), 0xFFFF6000},
        {QStringLiteral("n11"), 0xFF7849B8},      {QStringLiteral("pttavm"), 0xFF0B5394},
        {QStringLiteral("pazarama"), 0xFF1F6FEB}, {QStringLiteral("trendruum"), 0xFF111827},
        {QStringLiteral("idefix"), 0xFFE11D48}};
    return QColor::fromRgba(renkler.value(pazaryeri, 0xFF475569));
}

} // namespace tarvix
