#pragma once

#include "app/ekranlar/ekran_kurucu.h"

#include <QString>

namespace tarvix {

// The further table of desktop screens, asked after the module route factories: the screen of
// the route's path, or an empty EkranKurucu when the path is not one of its own.
EkranKurucu ekEkranUret(const RotaParcalari &rota);
EkranKurucu ekEkranUret(const QString &rota);

} // namespace tarvix
