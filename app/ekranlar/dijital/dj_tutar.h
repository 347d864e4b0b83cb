#pragma once

#include "app/kit/dpx_sayi.h"

#include <QString>

#include <optional>

namespace tarvix {

// The agency's typed amounts and counts, read by the kit's one reader: "2.000" is two thousand
// lira, "12,5" is 12,50; a blank field is 0.

// An amount in ₺: from 0 below 10^12, two decimals.
DpxSayiKurali djTutarKurali();
// A count (contents, clicks, views): a whole number from 0 to 999.999.999.
DpxSayiKurali djAdetKurali();

// A save's value of an amount field: blank is 0; none when the text is refused or ambiguous.
std::optional<double> djTutarOku(const QString &metin);
// What the field says against its text: the reader's sentence; none when it reads or is blank.
std::optional<QString> djTutarRed(const QString &metin);
// The line beside an amount field ("Kaydedilecek: 1.250,50 ₺"); empty for a blank field.
QString djTutarOkunusu(const QString &metin);
// An amount written back into its field: empty for 0, else the edit form ("1250,5").
QString djTutarMetni(double tutar);

// A typed count: blank is 0, else a whole number by djAdetKurali ("1.000" is a thousand).
std::optional<qint64> djAdetOku(const QString &metin);
std::optional<QString> djAdetRed(const QString &metin);

} // namespace tarvix
