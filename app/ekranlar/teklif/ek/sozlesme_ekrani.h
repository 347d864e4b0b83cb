#pragma once

// The contract screens' routes: "/teklif/sozlesmeler" the list, "/teklif/sozlesme?id=" the editor
// of that contract (a fresh screen per id), "/teklif/madde-kutuphanesi?q=&kategori=" the clause
// library. The quote module's resolver hands them over with the path's trailing "/" removed and a
// contract id below 1 already refused.

#include "app/ekranlar/ekran_kurucu.h"

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

namespace tarvix {

EkranKurucu sozlesmeEkraniUret(const QString &yol, const RotaParametreleri &sorgu);

} // namespace tarvix
