#pragma once

#include <QStringList>

class QFont;

namespace tarvix {

struct DpxSigan {
    QStringList satirlar; // as they are drawn, one below the other
    bool kesik = false;   // the text went on past the last line, which ends in "…"
};

// metin wrapped into lines of genislik pixels (at word boundaries; anywhere inside a word too long
// for a line), at most enFazlaSatir of them. A line keeps its leading spaces (a separator may
// start with them) and leaves behind the space it broke at. When the text goes on past the last
// line, that line takes all the rest on one line, cut with "…" within genislik - sonPay pixels: a
// caller that hands the lines to a wrapping label leaves a few pixels so that rounding never pushes
// a word onto one more line.
DpxSigan dpxSatirlaraSigdir(const QString &metin, const QFont &yazi, qreal genislik, int enFazlaSatir,
                            qreal sonPay = 0);

} // namespace tarvix
