#pragma once

#include <QString>

namespace tarvix {

// The line drawings the shell itself draws through SvgIkon (24-unit view box, round caps and
// joins, no fill, stroked in the element's colour).
namespace KabukIkonlari {
QString sagaOk();      // right-pointing chevron
QString solaOk();      // left-pointing chevron
QString katmanlar();   // the company mark
QString soruIsareti(); // question mark in a circle
QString ucCizgi();     // the menu button's three bars
} // namespace KabukIkonlari

} // namespace tarvix
