#pragma once

// Two lenient readers of the shipping and packing answers: a flag the server may write as true,
// 1, "1" or "true", and a date-time it may write with a blank in place of the "T". Neither fails.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvix {

// True for the flag true, the number 1 (1.0 too), the text "1" and the text "true"; false for everything
// else, null included.
bool glB(const Json &v);

// The trimmed text as a local date-time: none for an empty text, one that begins with "0000", or
// one that does not parse as ISO 8601 once its first blank (when it has no "T") is a "T".
std::optional<QDateTime> glTarihOku(const QString &metin);

} // namespace tarvix
