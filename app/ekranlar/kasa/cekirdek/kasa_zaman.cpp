/*
 * Writes a moment as local time with milliseconds and reads it back; text with a zone is converted
 * to local time on reading.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_zaman.h"

namespace tarvix {

QString kasaZamanMetni(const QDateTime &zaman) {
    return zaman.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
}

std::optional<QDateTime> kasaZamanOku(const QString &metin) {
    const QDateTime z = QDateTime::fromString(metin.trimmed(), Qt::ISODateWithMs);
    if (!z.isValid())
        return std::nullopt;
    return z.toLocalTime();
}

} // namespace tarvix
