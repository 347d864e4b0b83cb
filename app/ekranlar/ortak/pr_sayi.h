#pragma once

#include "app/core/tr_bicim.h"
#include "app/kit/dpx_sayi.h"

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

// The staff module's typed numbers, read by the kit's one reader: "1.250" is 1250, "-1.000,75"
// -1000,75; a point before one or two digits stays the decimal point ("1.25" is 1,25), as these
// screens have always read it; at most two decimals, from -10^12 below 10^12 unless the field's
// rule narrows it.
inline DpxSayiKurali prSayiKurali(double enAz = -1e12, double enCok = 1e12,
                                  QString birim = QStringLiteral("₺")) {
    DpxSayiKurali k;
    k.nokta = DpxNokta::ondalik;
    k.enAz = enAz;
    k.enCok = enCok;
    k.birim = std::move(birim);
    return k;
}

// What a user typed, none for an empty or refused text.
inline std::optional<double> prSayiOku(const QString &metin, const DpxSayiKurali &kural = prSayiKurali()) {
    return dpxSayiOku(metin, kural);
}

} // namespace tarvix
