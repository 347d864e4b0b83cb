#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// A number typed in Turkish ("1.234,5") or plain ("1234.5") notation; spaces and "₺" are
// ignored. With binlik, a text made only of dot-separated groups of three ("1.500") reads as
// thousands; without it, as a decimal point. None for empty or unreadable text; a huge number
// reads as infinite and is left to the caller.
std::optional<double> ksSayiOku(const QString &metin, bool binlik = true);

// "09:05" from the time's own fields.
QString ksSaat(const QDateTime &zaman);
// "05.03.2025" from the time's own fields.
QString ksGunTr(const QDateTime &zaman);

} // namespace tarvix
