#pragma once

#include "app/core/tema.h"

#include <QRgb>

#include <array>

// The team workspace's colours: the member colours, the presence dots, the meeting answers and
// the meeting icon. Two member colours are not in the theme; they are named here.
namespace tarvix::teams::palet {

inline constexpr QRgb pembe500 = 0xFFEC4899;
inline constexpr QRgb camgobegi500 = 0xFF14B8A6;

// One colour per member, conversation or project (teamsRenk), in this order.
inline constexpr std::array<QRgb, 8> kUyeRenkleri{
    Tema::Palet::civit500, Tema::Palet::gok500, Tema::Palet::zumrut500,  Tema::Palet::amber500, pembe500,
    Tema::Palet::mor500,   camgobegi500,        Tema::Palet::kirmizi500,
};

inline constexpr QRgb kCevrimici = Tema::Palet::yesil500;
inline constexpr QRgb kMesgul = Tema::Palet::kirmizi600;
inline constexpr QRgb kCalisiyor = Tema::Palet::amber600;
inline constexpr QRgb kDisarida = Tema::Palet::gri400;

inline constexpr QRgb kRozet = Tema::Palet::kirmizi500;
inline constexpr QRgb kFavori = Tema::Palet::amber500;
inline constexpr QRgb kOnayTehlike = Tema::Palet::kirmizi600;

inline constexpr QRgb kKatiliyor = Tema::Palet::yesil600;
inline constexpr QRgb kKatilmiyor = Tema::Palet::kirmizi600;
inline constexpr QRgb kBekliyor = Tema::Palet::amber600;

inline constexpr QRgb kGecmisToplantiIkon = Tema::Palet::kul500;
inline constexpr QRgb kGecmisToplantiZemin = 0xFFF1F3F6;
inline constexpr QRgb kToplantiIkon = Tema::Palet::civit600;
inline constexpr QRgb kToplantiZemin = Tema::Palet::civit50;

} // namespace tarvix::teams::palet
