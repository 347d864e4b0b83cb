#pragma once

#include <QString>
#include <QStringList>

namespace tarvix {

// Alignment of a receipt line; the numbers are the ones the printer's alignment command takes.
enum class KsHiza {
    sol = 0,
    orta = 1,
    sag = 2,
};

// One logical receipt line, laid out in fixed-width character columns: a main text wrapped at
// word boundaries, an optional right-hand value, alignment, bold, large, or a separator.
struct KsFisSatiri {
    QString yazi{};
    QString deger{};
    KsHiza hiza = KsHiza::sol;
    bool kalin = false;
    bool buyuk = false;
    bool cizgi = false;

    // A full row of "-".
    static KsFisSatiri ayirici() { return KsFisSatiri{.cizgi = true}; }

    // The printed rows of this line at a width in characters (32 or 48 on the till).
    QStringList metin(int genislik) const;
    // Large and its large form fits the width: printer and image both decide double size by it,
    // so the rows and the character size always agree.
    bool buyukSigar(int genislik) const;

    bool operator==(const KsFisSatiri &) const = default;
};

} // namespace tarvix
