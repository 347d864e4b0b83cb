#pragma once

#include <QString>

#include <optional>

namespace tarvix {

// How the product dialogs read and write numbers.
// A typed number by the till's reader; none when empty, unreadable or not finite.
std::optional<double> ksUrunSayisi(const QString &metin);
// An amount with two decimals and a point: 12.50.
QString ksIkiOndalik(double x);
// The shortest decimal text with a point; a whole number keeps one decimal zero (18.0).
QString ksKisaOndalik(double x);

} // namespace tarvix
