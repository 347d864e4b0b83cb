#pragma once

#include <QString>

#include <optional>

namespace tarvix {

// A typed amount read tolerantly, the way users type them: "₺", white space, "TL" and "TRY" are
// dropped; with both "," and "." the later one is the decimal point; a single "," is the decimal
// point and two or more are thousands separators; two or more "." are thousands separators, and a
// single one is only when the text is one to three digits, the point and exactly three digits.
// "12,5" → 12.5, "1.250" → 1250, "1.250,75 TL" → 1250.75, "1,234,567" → 1234567, "1.5" → 1.5;
// anything else (letters, brackets, "$") gives none.
std::optional<double> pgSayi(const QString &metin);

} // namespace tarvix
