#pragma once

#include <QString>

#include <chrono>

namespace tarvix {

// Cafe money: two decimals after ",", thousands grouped with ".", " ₺" after (1.234,50 ₺).
QString kfPara(double tutar);

// An elapsed time as the cafe shows it: "az önce" under a minute (or negative), "45 dk" under an
// hour, "2 sa 05 dk" from then on.
QString kfSureMetni(std::chrono::milliseconds sure);

// Turkish upper case: "i" becomes "İ" and "ı" becomes "I" before the ordinary upper-casing.
QString kfBuyukHarf(const QString &metin);

// The initials of a name for an avatar or a badge: the first two letters of a single word, the
// first letters of the first two words, "?" for no word; in Turkish upper case.
QString kfBasHarfler(const QString &metin);

} // namespace tarvix
