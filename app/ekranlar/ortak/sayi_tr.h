#pragma once

#include <QString>

namespace tarvix {

// The Turkish number text: "." between thousands, "," before exactly ondalik decimals (an exact
// half rounds up), "-" in front of a number below zero. 1234567.891, 2 → "1.234.567,89". The
// warehouse and the Geliver screens write their numbers with it.
QString sayiTr(double sayi, int ondalik = 0);

} // namespace tarvix
