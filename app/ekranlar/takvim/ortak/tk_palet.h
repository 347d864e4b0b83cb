#pragma once

// The calendar's tones the theme has no token for: the training category's dark text and the
// campaign category's light background and dark text (the rest of the category table names
// Tema::Palet), the company view's default colour of each type, which the settings may replace,
// and the tones of the calendar's pills and grids.

#include <QRgb>

#include <array>

namespace tarvix::TkPalet {

inline constexpr QRgb egitimKoyu = 0xFF4338CA;
inline constexpr QRgb kampanyaAcik = 0xFFFFF1F2;
inline constexpr QRgb kampanyaKoyu = 0xFFBE123C;

inline constexpr QRgb gorunumHatirlatma = 0xFF5B4AF5;
inline constexpr QRgb gorunumToplanti = 0xFF2ECC71;
inline constexpr QRgb gorunumGorev = 0xFFF39C12;
inline constexpr QRgb gorunumTatil = 0xFFE74C3C;
inline constexpr QRgb gorunumKilometreTasi = 0xFF3498DB;

// Pills: the meeting type's and birthday type's tones, the holiday type's faint red, the sent
// status's dark green.
inline constexpr QRgb toplantiYazi = 0xFF059669;
inline constexpr QRgb dogumGunu = 0xFFEC4899;
inline constexpr QRgb tatilZemin = 0x14EF4444;
inline constexpr QRgb gonderildiYazi = 0xFF065F46;

// The month and time grids: a day number outside the month, a day that is no work day, the lines
// between slots, and the shade outside business hours.
inline constexpr QRgb ayDisiRakam = 0xFFB8C2D0;
inline constexpr QRgb tatilGunuZemin = 0xFFFCFCFD;
inline constexpr QRgb izgaraCizgisi = 0xFFEEF0F4;
inline constexpr QRgb dilimCizgisi = 0xFFF3F4F7;
inline constexpr QRgb mesaiDisi = 0xFFF6F8FB;
inline constexpr QRgb bugunZemin = 0xFFF5F8FF;
inline constexpr QRgb ayDisiZemin = 0xFFFAFBFC;

// The settings page: its accent (the view section's and the navigation's highlight, the
// highlight's tint and an entry under the pointer) and the colours section's pink.
inline constexpr QRgb ayarVurgusu = 0xFF5B4AF5;
inline constexpr QRgb ayarSeciliZemin = 0x1A5B4AF5;
inline constexpr QRgb ayarUzerinde = 0xFFF0F2F8;
inline constexpr QRgb ayarRenkVurgusu = 0xFFEC4899;

// The ready colours the settings offer for an event type, in their order.
inline constexpr std::array<QRgb, 10> renkOrnekleri{0xFF5B4AF5, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                                                    0xFFEF4444, 0xFFEC4899, 0xFF14B8A6, 0xFF8B5CF6,
                                                    0xFF64748B, 0xFF1E2A4A};

} // namespace tarvix::TkPalet
