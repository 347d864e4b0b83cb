#pragma once

// The icon value alone, for the many headers that only pass an icon on; the font and the drawing
// are in ikon_yazi_tipi.h.
namespace tarvix {

// The three Font Awesome 6 Free faces compiled into the kit.
enum class IkonStili { Dolu, Cizgi, Marka }; // solid, regular, brands

// One glyph of the icon font: a code point and the face it comes from. A zero code point means
// "no icon".
struct Ikon {
    char32_t kod = 0;
    IkonStili stil = IkonStili::Dolu;

    constexpr bool bos() const { return kod == 0; }
    friend constexpr bool operator==(const Ikon &, const Ikon &) = default;
};

} // namespace tarvix
