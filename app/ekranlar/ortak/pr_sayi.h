#pragma once

#include "app/core/tr_bicim.h"

#include <QString>

namespace tarvix {

// The staff module's number text, which the quote screens call for amounts and quantities: the
// absolute value rounded to `ondalik` decimals (halves away from zero), "." between groups of
// three digits, "," before the decimals (none for 0), and "-" only when the value is negative and
// does not round to zero. The rule is the core's crSayi, under the name those modules use.
inline QString prSayi(double x, int ondalik = 2) {
    return crSayi(x, ondalik);
}

} // namespace tarvix
