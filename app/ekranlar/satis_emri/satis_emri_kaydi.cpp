#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/satis_emri/satis_emri_rotalari.h"

namespace tarvix {

// Sales orders: the warehouse's preparation list and detail and the invoicing side's sales queue.
// Its client is made on first use over the shared HTTP client.
ModulKaydi satis_emriKaydi() {
    return {.ad = QStringLiteral("satis_emri"), .rotaFabrikasi = satisEmriEkraniUret};
}

} // namespace tarvix
