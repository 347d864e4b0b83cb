#pragma once

#include "app/ekranlar/ekran_kurucu.h"

namespace tarvix {

// The invoice module's route factory: the home ("/faturalar", "/faturalar/genel"), the incoming
// and outgoing lists ("/faturalar/gelen", "/faturalar/giden", a trailing "/" allowed) with the
// query read from the route, the detail ("/faturalar/detay?id=N"; no valid id gives 0), the
// e-invoice queue ("/faturalar/kuyruk?durum=…"), the despatch notes ("/faturalar/irsaliye?yon=…")
// the approval box ("/fatura-onaylarim") and the issuing screen ("/faturalar/olustur" without
// "kaynak"). Empty for any other route, which the resolver offers to the other modules.
EkranKurucu faturaEkraniUret(const RotaParcalari &rota);

} // namespace tarvix
