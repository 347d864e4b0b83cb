#pragma once

#include "app/kit/dpx_sayi.h"

#include <QString>

#include <optional>

namespace tarvix::araclar {

// The calculators read, round and print numbers by the rules a browser calculator follows, so
// that the same inputs give the same cents: parseFloat's longest prefix, Math.round's half up,
// toFixed's rounding of the exact binary value. The displayed amounts round on the number's
// shortest decimal text instead (1.005 shows as 1,01).

// parseFloat: leading white space skipped, the longest number at the start read; NaN when none.
double jsParseFloat(const QString &metin);

// What the calculators' fields take, read by the kit's one reader: "1.234" is a thousand and more,
// "1.234,56" is 1234,56, "1,234,56" and letters are refused; a point followed by one or two digits
// is the decimal point, as these tools have always read "12.5". An amount in ₺ (eksi: a minus
// too) below 10^12 with two decimals; a rate in percent from 0 (or, eksi, -enCok) to enCok.
DpxSayiKurali aracTutarKurali(bool eksi = false);
DpxSayiKurali aracOranKurali(double enCok = 100, bool eksi = false);
// A field's value: 0 for an empty field, none while its text is refused.
std::optional<double> aracOku(const QString &metin, const DpxSayiKurali &kural);
// A value written back into a calculator's field: two decimals as toFixed rounds them, with the
// decimal comma and no grouping ("1222,23").
QString aracAlanMetni(double x);

// x, or 0 for NaN and the infinities.
double _n(double x);
// Math.round: half up (2.5 → 3, −2.5 → −2); NaN and the infinities as they are.
double jsRound(double x);
// An amount to the kuruş, ties away from zero (1.005 → 1.01).
double r2(double x);
// toFixed(2): the exact binary value to the hundredth, a tie away from zero, "." as the point.
QString jsToFixed(double x);
// A price rounded up to the kuruş, written as jsToFixed (1.1 → "1.11": 1.1 × 100 is just above 110).
QString fiyatYukari(double x);
// Turkish display text with basamak decimals ("1.234,50"), rounded on the shortest decimal text.
QString sayi(double x, int basamak = 2);
// sayi(x) + " ₺".
QString tl(double x);

// Adds one to a string of decimal digits ("0999" → "1000", "99" → "100").
QString birArtir(const QString &rakamlar);

} // namespace tarvix::araclar
