#pragma once

#include <QRgb>

namespace tarvix {

// The login screen's own dark look: dark navy and translucent white with light-blue accents.
namespace GirisRenk {
inline constexpr QRgb sayfa = 0xFF0D1B3E;
inline constexpr QRgb perde = 0xFF081428;
inline constexpr QRgb odakMavi = 0xFF38BDF8;
inline constexpr QRgb acikMavi = 0xFF7DD3FC;
inline constexpr QRgb solukMavi = 0xFFBDEAFF;
inline constexpr QRgb gecerliYesil = 0xFF34D399;
inline constexpr QRgb basariBas = 0xFF10B981;
inline constexpr QRgb basariSon = 0xFF059669;
inline constexpr QRgb hataKirmizi = 0xFFF87171;
inline constexpr QRgb hataAcik = 0xFFFCA5A5;
inline constexpr QRgb hataSoluk = 0xFFFECACA;
inline constexpr QRgb mavi = 0xFF2563EB;
inline constexpr QRgb maviAcik = 0xFF3B82F6;
inline constexpr QRgb seciliYazi = 0xFF1D4ED8;
inline constexpr QRgb vurgu = 0xFF60A5FA;       // a slide's accent unless it names its own
inline constexpr QRgb cizgiMavi = 0xFF93C5FD;   // fine lines, grids and outlines on the dark scene
inline constexpr QRgb turkuaz = 0xFF22D3EE;     // the ambient light's second glow
inline constexpr QRgb parlakYazi = 0xFFEAF2FF;  // the word mark's first half in the transition
inline constexpr QRgb girdiYazisi = 0xFFF1F5F9; // text typed into the form's fields
inline constexpr QRgb erpMavi = 0xFFBFDBFE;
inline constexpr QRgb derinLacivert = 0xFF102A5C; // the middle of the background's gradient
inline constexpr QRgb kartUst = 0xFF14264F;       // the card's glass, top and bottom
inline constexpr QRgb kartAlt = 0xFF0B1733;
inline constexpr QRgb uyariSarisi = 0xFFFDE68A; // notices on the card
inline constexpr QRgb hataZemini = 0xFFEF4444;  // the error box's tint
inline constexpr QRgb gece = 0xFF020617;        // the transition card's drop shadow
inline constexpr QRgb kiyi = 0xFF08142C;        // where the vignette fades out
inline constexpr QRgb karoSonu =
    0xFF1E4ED8; // the far end of an icon tile's gradient, a step off the selection blue
// The store badge's logo, in the store's own colours.
inline constexpr QRgb magazaTurkuaz = 0xFF00D6C7;
inline constexpr QRgb magazaSari = 0xFFFFCA28;
inline constexpr QRgb magazaKirmizi = 0xFFFF5370;
inline constexpr QRgb magazaMavi = 0xFF3D7BFF;
} // namespace GirisRenk

} // namespace tarvix
