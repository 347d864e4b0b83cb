#pragma once

#include "demo_sunucu/demo_json.h"

namespace tarvix::demo::kasa_urunler {

// Fills the catalogue document (veri/kasa/urunler.json in memory) up to adet products with
// generated ones, for trying the till at the size of a large store: Turkish names, units,
// categories and EAN-13 barcodes with valid check digits. The same adet always gives the same
// products; the demo's own products stay as they are.
void katalogUret(Json &katalog, int adet);

// The EAN-13 check digit of twelve digits.
int ean13KontrolRakami(const std::string &onIkiRakam);

} // namespace tarvix::demo::kasa_urunler
