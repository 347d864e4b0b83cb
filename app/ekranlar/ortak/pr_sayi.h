#pragma once

#include "app/core/tr_bicim.h"

#include <QString>

#include <optional>

namespace tarvix {

// The staff module's number text, which the quote screens call for amounts and quantities: the
// absolute value rounded to `ondalik` decimals (halves away from zero), "." between groups of
// three digits, "," before the decimals (none for 0), and "-" only when the value is negative and
// does not round to zero. The rule is the core's crSayi, under the name those modules use.
inline QString prSayi(double x, int ondalik = 2) {
    return crSayi(x, ondalik);
}

// What a user typed, read as the core's crSayiOku reads it ("₺ 1.250" → 1250, "1.25" → 1.25,
// "-1.000,75" → -1000.75), except that a text with nothing but blanks and "₺" is none, not 0.
inline std::optional<double> prSayiOku(const QString &metin) {
    QString kalan = metin;
    kalan.remove(QChar(u'₺'));
    if (kalan.trimmed().isEmpty())
        return std::nullopt;
    return crSayiOku(metin);
}

} // namespace tarvix
