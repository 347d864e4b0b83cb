#pragma once

// The calendar's tones the theme has no token for: the training category's dark text and the
// campaign category's light background and dark text (the rest of the category table names
// Tema::Palet), and the company view's default colour of each type, which the settings may replace.

#include <QRgb>

namespace tarvix::TkPalet {

inline constexpr QRgb egitimKoyu = 0xFF4338CA;
inline constexpr QRgb kampanyaAcik = 0xFFFFF1F2;
inline constexpr QRgb kampanyaKoyu = 0xFFBE123C;

inline constexpr QRgb gorunumHatirlatma = 0xFF5B4AF5;
inline constexpr QRgb gorunumToplanti = 0xFF2ECC71;
inline constexpr QRgb gorunumGorev = 0xFFF39C12;
inline constexpr QRgb gorunumTatil = 0xFFE74C3C;
inline constexpr QRgb gorunumKilometreTasi = 0xFF3498DB;

} // namespace tarvix::TkPalet
