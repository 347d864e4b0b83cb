#pragma once

// What the accounting screens share: the declaration type labels, the local checks of a
// carry-over form, the status pill and the type colours.

#include "app/ekranlar/muhasebe/muhasebe_veri.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sayi.h"

#include <QColor>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

// The built-in declaration types: "kdv" … "generic".
const MhEtiketler &mhTurAdlari();
// The server's label, else the built-in one, else the key; the empty key is "generic".
QString mhTurEtiketi(const QString &tur, const MhEtiketler *turler = nullptr);

// The accounting screens' typed amounts, read by the kit's one reader: ₺ from 0 below 10^12 with
// two decimals ("1.250" is 1250); a point before one or two digits stays the decimal point, as
// these screens have always read it.
DpxSayiKurali mhTutarKurali();
// The refusal of an amount field: the reader's sentence; none when it reads or is empty.
std::optional<QString> mhTutarHatasi(const QString &metin);
// A VAT rate typed with a market expense: 0 to 100 %.
DpxSayiKurali pgKdvKurali();

struct MhDevirGirdisi {
    std::optional<int> ay;
    QString tip;
    const MhVergiTurleri *turler = nullptr; // none: the built-in kinds
    QString tutar;                          // as typed
    QString vergi;
    int yil = 0;
};
// Field → message, in the form's order; empty when every check passes.
MhEtiketler mhDevirDogrula(const MhDevirGirdisi &girdi);

DpxPill::Veri mhDurumRozeti(const QString &durum);
// (background, text) of a declaration type.
std::pair<QColor, QColor> mhTurRenkleri(const QString &tur);

} // namespace tarvix
