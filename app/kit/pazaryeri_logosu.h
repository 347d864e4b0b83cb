#pragma once

#include <QPixmap>
#include <QString>

namespace tarvix {

// The sales channels' logos the kit holds, by channel code: the marketplaces' own pictures
// (trendyol, hepsiburada, n11, pttavm, trendruum, pazarama) and the program's own marks for the
// web store ("web"), idefix and Shopier.
bool pazaryeriLogosuVar(const QString &kod);

// The logo's picture file in the kit's resources, for a caller that draws it its own way (a PNG,
// read with gomuluPng, for the marketplaces; an SVG for the program's own marks); empty for a
// code without one.
QString pazaryeriLogoYolu(const QString &kod);

// The logo of a channel that many logical pixels high at the pixel ratio, as wide as its picture
// is for that height (the marketplaces' pictures are wider than high, the program's own marks
// square), cut to rounded corners; null for a code without one.
QPixmap pazaryeriLogosu(const QString &kod, int yukseklik, qreal oran);

} // namespace tarvix
