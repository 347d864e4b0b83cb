#pragma once

#include "app/ekranlar/kasa/cekirdek/kasa_fis_yazdirici.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;

// Prints the receipt on this computer's receipt printer with the given settings, or the till's
// current ones; never throws: the outcome comes as text for the screen.
QCoro::Task<KsBaskiSonucu> ksFisYazdir(Kapsayici &ref, KasaFis fis,
                                       std::optional<KasaAyar> ayar = std::nullopt);

} // namespace tarvix
