#pragma once

#include <QColor>
#include <QRgb>

namespace tarvix {

// The cafe's one warm palette. The cafe and kitchen screens draw with the Kf… controls in these
// colours, never with the Dpx look; each word has one meaning across the kit.
namespace KfPalet {
inline constexpr QRgb murekkep = 0xFF1F1A17;    // ink: main text, a selected pill's fill
inline constexpr QRgb soluk = 0xFF5C524B;       // muted: secondary text and icons
inline constexpr QRgb silik = 0xFF978C83;       // faint: captions, base of disabled icons
inline constexpr QRgb cizgi = 0xFFE8E0D7;       // line: borders and dividers
inline constexpr QRgb gucluCizgi = 0xFFD8CCBF;  // line strong: hovered secondary border, checkbox
inline constexpr QRgb uzerinde = 0xFFF4EEE7;    // hover: a hovered light control
inline constexpr QRgb yumusak = 0xFFFAF7F3;     // soft: key caps, counts, neutral chips
inline constexpr QRgb marka = 0xFFA65520;       // brand: primary, section icons, spinners, focus
inline constexpr QRgb markaKoyu = 0xFF86411A;   // brand dark: a hovered primary button
inline constexpr QRgb tehlike = 0xFFDC2626;     // danger: danger buttons, counts, errors
inline constexpr QRgb tehlikeKoyu = 0xFFB91C1C; // danger dark: a hovered danger button
inline constexpr QRgb basari = 0xFF15803D;      // success: an active switch
inline constexpr QRgb beyaz = 0xFFFFFFFF;
inline constexpr QRgb saydam = 0x00FFFFFF;
inline constexpr QRgb markaYumusak = 0xFFFDF0E6; // the round behind an empty state's icon
inline constexpr QRgb hataYumusak = 0xFFFEF2F2;  // the round behind an error state's icon
inline constexpr QRgb zemin = 0xFFF6F3EE;        // the cafe screens' warm background
inline constexpr QRgb kupa = 0xFFF59E0B;         // the brand mark's mug
inline constexpr QRgb golge = 0x141F1A17;        // ink at 8 %: cards' and frames' faint shadow
// The kitchen display's dark ground (ink) and what stands on it.
inline constexpr QRgb koyuPanel = 0xFF2E2622;  // the summary panel, the empty state's circle
inline constexpr QRgb koyuCizgi = 0xFF3B2A20;  // lines on the dark panel, a selected summary row
inline constexpr QRgb koyuSoluk = 0xFFBFAF9F;  // muted text on dark
inline constexpr QRgb koyuYazi = 0xFFF3EEE8;   // text on dark
// The accent of a QR table call's desktop card.
inline constexpr QRgb qrCagri = 0xFFE0A23C;

// The colour with another opacity (0…255), e.g. white at 20 % behind a selected pill's count.
constexpr QRgb saydamlik(QRgb renk, int opaklik) {
    return (renk & 0x00FFFFFFu) | (QRgb(opaklik & 0xFF) << 24);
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

inline constexpr KfTon kfTonNotr{0xFFFAF7F3, 0xFF5C524B, 0xFFE8E0D7};     // neutral, cancelled
inline constexpr KfTon kfTonMarka{0xFFFDF0E6, 0xFFA65520, 0xFFF1D3BC};    // the accent, next in line
inline constexpr KfTon kfTonUyari{0xFFFFF7E6, 0xFFB45309, 0xFFFCD9A0};    // waiting, pending, kitchen
inline constexpr KfTon kfTonTehlike{0xFFFEF2F2, 0xFFDC2626, 0xFFFECACA};  // error, late, refused
inline constexpr KfTon kfTonBasari{0xFFF0FDF4, 0xFF15803D, 0xFFBBF7D0};   // done, ready, arrived
inline constexpr KfTon kfTonBilgi{0xFFEFF6FF, 0xFF2563EB, 0xFFBFDBFE};    // confirmed, informational
inline constexpr KfTon kfTonMor{0xFFF1F0FE, 0xFF5B50D6, 0xFFD5D1FA};      // second accent
inline constexpr KfTon kfTonLacivert{0xFFEEEFFC, 0xFF6D73E6, 0xFFD4D6F7}; // third accent, QR
inline constexpr KfTon kfTonGri{0xFFF3F4F6, 0xFF6B7280, 0xFFE5E7EB};      // grey category colour

// The theme colours offered for the guests' QR menu, the first its default; they are sent to the
// server as "#RRGGBB".
inline constexpr QRgb kfQrTemaRenkleri[] = {0xFFA65520, 0xFF1F6F5C, 0xFF0E7490, 0xFF2563EB,
                                            0xFF7C3AED, 0xFFBE185D, 0xFFB91C1C, 0xFF1F1A17};
// The point of sale's tables: an occupied one in warm orange, one whose guests ask for the bill.
inline constexpr KfTon kfTonMasaDolu{0xFFFFF7F0, 0xFFA65520, 0xFFF1D3BC};
inline constexpr KfTon kfTonHesap{0xFFFFF7E6, 0xFFB45309, 0xFFFCD34D};

// A palette colour as a QColor, for painters.
inline QColor kfRenk(QRgb renk) {
    return QColor::fromRgba(renk);
}

} // namespace tarvix
