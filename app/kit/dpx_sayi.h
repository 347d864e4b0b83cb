#pragma once

#include <QString>

#include <optional>

namespace tarvix {

// Turkish number text. The three forms do not make a closed loop: the edit form uses "." as the
// decimal point and no grouping, the display form uses "," and groups thousands with ".", and
// the reader takes "." as thousands only when a comma settles the meaning.

// What the user typed: "1.234,56" → 1234.56, "1.5" → 1.5, "1,2,3" / "12,50 TL" / "" → none.
std::optional<double> dpxSayiOku(const QString &metin);

// For an edit field: at most 4 decimals, "." as the point, no grouping, no trailing zeros.
QString dpxSayiYaz(double sayi);

// For display: rounded to 4 decimals (halves away from zero), "." between thousands, "," before
// the decimals. Callers pass finite amounts; anything else comes back in the edit form.
QString dpxSay(double sayi);

} // namespace tarvix
