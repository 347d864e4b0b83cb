#pragma once

// The calendar categories' tones the theme has no token for (the training category's dark text,
// the campaign category's light background and dark text); the rest of the category table names
// Tema::Palet.

#include <QRgb>

namespace tarvix::TkPalet {

inline constexpr QRgb egitimKoyu = 0xFF4338CA;
inline constexpr QRgb kampanyaAcik = 0xFFFFF1F2;
inline constexpr QRgb kampanyaKoyu = 0xFFBE123C;

} // namespace tarvix::TkPalet
