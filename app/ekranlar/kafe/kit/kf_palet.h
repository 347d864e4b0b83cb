#pragma once

#include "app/core/tema.h"

#include <QColor>
#include <QRgb>

namespace tarvix {

// The cafe's one warm palette. The cafe and kitchen screens draw with the Kf… controls in these
// colours, never with the Dpx look; each word has one meaning across the kit. A role whose colour
// is one of the theme's takes it from the theme, so a change there reaches the cafe as well; the
// warm tones are the cafe's own.
namespace KfPalet {
inline constexpr QRgb murekkep = 0xFF1F1A17;             // ink: main text, a selected pill's fill
inline constexpr QRgb soluk = 0xFF5C524B;                // muted: secondary text and icons
inline constexpr QRgb silik = 0xFF978C83;                // faint: captions, base of disabled icons
inline constexpr QRgb cizgi = 0xFFE8E0D7;                // line: borders and dividers
inline constexpr QRgb gucluCizgi = 0xFFD8CCBF;           // line strong: hovered secondary border, checkbox
inline constexpr QRgb uzerinde = 0xFFF4EEE7;             // hover: a hovered light control
inline constexpr QRgb yumusak = 0xFFFAF7F3;              // soft: key caps, counts, neutral chips
inline constexpr QRgb marka = 0xFFA65520;                // brand: primary, section icons, spinners, focus
inline constexpr QRgb markaKoyu = 0xFF86411A;            // brand dark: a hovered primary button
inline constexpr QRgb tehlike = Tema::Palet::kirmizi600; // danger: danger buttons, counts, errors
inline constexpr QRgb tehlikeKoyu = Tema::Palet::kirmizi700; // danger dark: a hovered danger button
inline constexpr QRgb basari = Tema::Palet::yesil700;        // success: an active switch
inline constexpr QRgb beyaz = Tema::Palet::beyaz;
inline constexpr QRgb saydam = Tema::Palet::saydamBeyaz;
inline constexpr QRgb markaYumusak = 0xFFFDF0E6;            // the round behind an empty state's icon
inline constexpr QRgb hataYumusak = Tema::Palet::kirmizi50; // the round behind an error state's icon
inline constexpr QRgb zemin = 0xFFF6F3EE;                   // the cafe screens' warm background
inline constexpr QRgb kupa = Tema::Palet::amber500;         // the brand mark's mug
inline constexpr QRgb golge = Tema::saydam(murekkep, 0x14); // ink at 8 %: cards' and frames' faint shadow
// The kitchen display's dark ground (ink) and what stands on it.
inline constexpr QRgb koyuPanel = 0xFF2E2622; // the summary panel, the empty state's circle
inline constexpr QRgb koyuCizgi = 0xFF3B2A20; // lines on the dark panel, a selected summary row
inline constexpr QRgb koyuSoluk = 0xFFBFAF9F; // muted text on dark
inline constexpr QRgb koyuYazi = 0xFFF3EEE8;  // text on dark
// The accent of a QR table call's desktop card.
inline constexpr QRgb qrCagri = 0xFFE0A23C;

// The colour with another opacity (0…255), e.g. white at 20 % behind a selected pill's count.
constexpr QRgb saydamlik(QRgb renk, int opaklik) {
    return Tema::saydam(renk, opaklik);
}
} // namespace KfPalet

// A colour tone: background, foreground (text and icons on it) and border. Badges, pills, KPI
// chips, state cards, dialog icons and table and reservation states take one.
struct KfTon {
    QRgb zemin;
    QRgb on;
    QRgb kenar;

    friend constexpr bool operator==(const KfTon &, const KfTon &) = default;
};

// Neutral, cancelled.
inline constexpr KfTon kfTonNotr{KfPalet::yumusak, KfPalet::soluk, KfPalet::cizgi};
// The accent, next in line.
inline constexpr KfTon kfTonMarka{KfPalet::markaYumusak, KfPalet::marka, 0xFFF1D3BC};
// Waiting, pending, kitchen.
inline constexpr KfTon kfTonUyari{Tema::Palet::bal50, Tema::Palet::amber700, 0xFFFCD9A0};
// Error, late, refused.
inline constexpr KfTon kfTonTehlike{Tema::Palet::kirmizi50, Tema::Palet::kirmizi600, Tema::Palet::kirmizi200};
// Done, ready, arrived.
inline constexpr KfTon kfTonBasari{Tema::Palet::yesil50, Tema::Palet::yesil700, Tema::Palet::yesil200};
// Confirmed, informational.
inline constexpr KfTon kfTonBilgi{Tema::Palet::mavi50, Tema::Palet::mavi600, Tema::Palet::mavi200};
// The second accent.
inline constexpr KfTon kfTonMor{0xFFF1F0FE, 0xFF5B50D6, 0xFFD5D1FA};
// The third accent, QR.
inline constexpr KfTon kfTonLacivert{0xFFEEEFFC, 0xFF6D73E6, 0xFFD4D6F7};
// The grey category colour.
inline constexpr KfTon kfTonGri{Tema::Palet::kul100, Tema::Palet::kul500, Tema::Palet::kul200};

// The theme colours offered for the guests' QR menu, the first its default; they are sent to the
// server as "#RRGGBB". Values the server keeps, written out: a change of the desktop's look must
// not change the choices a stored menu colour is matched against.
inline constexpr QRgb kfQrTemaRenkleri[] = {0xFFA65520, 0xFF1F6F5C, 0xFF0E7490, 0xFF2563EB,
                                            0xFF7C3AED, 0xFFBE185D, 0xFFB91C1C, 0xFF1F1A17};
// The point of sale's tables: an occupied one in warm orange, one whose guests ask for the bill.
inline constexpr KfTon kfTonMasaDolu{0xFFFFF7F0, kfTonMarka.on, kfTonMarka.kenar};
inline constexpr KfTon kfTonHesap{kfTonUyari.zemin, kfTonUyari.on, 0xFFFCD34D};

// A palette colour as a QColor, for painters.
inline QColor kfRenk(QRgb renk) {
    return QColor::fromRgba(renk);
}

} // namespace tarvix
