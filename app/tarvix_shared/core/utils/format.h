#pragma once

#include <QString>
#include <QtGlobal>

namespace tarvix {

// 1234567.891 → "1.234.567,89": "." between groups of three digits, "," before the decimals,
// no currency sign. Rounded half away from zero on the exact value (as printed), at most 20
// decimals. A result that rounds to zero has no "-". NaN and infinities give "NaN",
// "Infinity" and "-Infinity".
QString formatMoney(double deger, int ondalik = 2);

// -1234 → "-1.234".
QString formatInt(qint64 deger);

} // namespace tarvix
