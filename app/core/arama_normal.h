#pragma once

#include <QString>

namespace tarvix {

// The Turkish folding of every search comparison: the dotted and dotless i, ş, ğ, ü, ö and ç lose
// their marks and case, so that "sube", "ŞUBE" and "şube" compare equal; every other character
// takes its ordinary lower case. Only the lower-case â and î lose their hat (Â and Î keep it).
// Blanks are kept: callers trim and split as they need.
QString aramaNormal(const QString &metin);

} // namespace tarvix
