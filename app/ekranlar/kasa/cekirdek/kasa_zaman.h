#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// The local date-time form of the till's files (ISO 8601 without a zone).
QString kasaZamanMetni(const QDateTime &zaman);
// That form, or any ISO 8601 date-time, read back as local time; none when it does not read.
std::optional<QDateTime> kasaZamanOku(const QString &metin);

} // namespace tarvix
