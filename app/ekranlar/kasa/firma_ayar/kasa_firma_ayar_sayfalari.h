#pragma once

#include "app/ekranlar/kasa/kasa_modul_sayfasi.h"

namespace tarvix {

// The body of the company settings pages ("/kasa-satis/ayarlar/fis" and ".../barkod"); empty
// for any other path.
KasaModulSayfasi::GovdeKurucu kasaFirmaAyarGovdesi(const QString &yol);

} // namespace tarvix
