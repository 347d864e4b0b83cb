#pragma once

#include "app/kit/dpx_sayi.h"

#include <QString>

namespace tarvix {

// The warehouse's typed quantities, prices and rates, read by the kit's one reader: "1.250" is
// 1250, "1.250,5" is 1250,5, "12.50" is asked. A quantity keeps four decimals (kilograms, metres,
// litres in their unit) from 0 below 10^12, a minus too where a field takes one; a price or a cost
// in ₺ four decimals; a rate 0 to 100 % with four (a
// group's discounts carry them).
DpxSayiKurali depoMiktarKurali(const QString &birim = {}, bool eksi = false);
DpxSayiKurali depoFiyatKurali(const QString &birim = QStringLiteral("₺"));
DpxSayiKurali depoOranKurali();
// The refusal of a field's text under a rule: the reader's sentence; none when it reads or is
// empty.
std::optional<QString> depoSayiHatasi(const QString &metin, const DpxSayiKurali &kural);

} // namespace tarvix
