#pragma once

#include <QString>

namespace tarvix {

// Scanner input cleaned: control characters out, trimmed, "ı"/"İ" as "i"/"I" (a Turkish
// keyboard layout turns a scanner's i into them).
QString ksBarkodNormalize(const QString &metin);

} // namespace tarvix
