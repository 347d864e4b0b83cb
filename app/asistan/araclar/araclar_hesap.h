#pragma once

#include <QString>

namespace tarvix::araclar {

// The calculators read, round and print numbers by the rules a browser calculator follows, so
// that the same inputs give the same cents: parseFloat's longest prefix, Math.round's half up,
// toFixed's rounding of the exact binary value. The displayed amounts round on the number's
// shortest decimal text instead (1.005 shows as 1,01).

// parseFloat: leading white space skipped, the longest number at the start read; NaN when none.
double jsParseFloat(const QString &metin);

// A typed number. A single "," or "." is the decimal point ("12,5" and "12.5"); a text holding both
// reads "." as thousands and "," as the decimal point ("1.234,56" is 1234,56). Otherwise the first
// "," counts as a point and parseFloat's rule reads the rest. 0 when nothing is readable or infinite.
double aracDeger(const QString &metin);

// The value a field's text is read as, for the line under a field whose text holds a "."
// ("= 1,234"); empty when the text holds no ".".
QString aracOkunanDeger(const QString &metin);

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
