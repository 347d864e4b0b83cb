/*
 * Names the glyphs that the menu and QR code draws, as compile-time Ikon constants that hold a
 * code point and nothing else. Size and colour are chosen where an icon is painted, as KfDahaFazla
 * does when it passes kDahaFazla to ikonCiz.
 */
#pragma once

// The icons of menu management and the QR screens (Font Awesome 6 solid code points).

#include "app/kit/ikon.h"

namespace tarvix::menu {

// The values here lie in Unicode's private use area (U+E000 to U+F8FF), so they show as icons only
// in a font that assigns them.
inline constexpr Ikon kArti{0xF067};
inline constexpr Ikon kKalem{0xF304};
inline constexpr Ikon kEtiket{0xF02B};
inline constexpr Ikon kKapat{0xF00D};
inline constexpr Ikon kCop{0xF1F8};
inline constexpr Ikon kTutamac{0xF58E};
inline constexpr Ikon kDahaFazla{0xF142};
inline constexpr Ikon kBag{0xF0C1};
inline constexpr Ikon kGorsel{0xF03E};
inline constexpr Ikon kOk{0xF061};
inline constexpr Ikon kAra{0xF002};
inline constexpr Ikon kKilit{0xF023};
inline constexpr Ikon kSecimListesi{0xF0AE};
inline constexpr Ikon kYenile{0xF021};
inline constexpr Ikon kKatmanlar{0xF5FD};
inline constexpr Ikon kKutu{0xF466};
inline constexpr Ikon kKupa{0xF7B6};
inline constexpr Ikon kQr{0xF029};
inline constexpr Ikon kKopya{0xF0C5};
inline constexpr Ikon kDisari{0xF35D};
inline constexpr Ikon kDuraklat{0xF04C};
inline constexpr Ikon kOynat{0xF04B};
inline constexpr Ikon kYenidenUret{0xF2F1};
inline constexpr Ikon kUyari{0xF071};
inline constexpr Ikon kTamam{0xF00C};
inline constexpr Ikon kAyar{0xF1DE};
inline constexpr Ikon kYukari{0xF062};
inline constexpr Ikon kAsagi{0xF063};
inline constexpr Ikon kYuzde{0xF295};
inline constexpr Ikon kFis{0xF543};
inline constexpr Ikon kWifi{0xF1EB};
inline constexpr Ikon kPalet{0xF53F};
inline constexpr Ikon kSaat{0xF017};
inline constexpr Ikon kDukkan{0xF54E};

} // namespace tarvix::menu
