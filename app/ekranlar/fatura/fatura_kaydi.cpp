#include "app/ekranlar/fatura/fatura_rotalari.h"
#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The invoice module's client, records and cached reads are per-session services that make
// themselves on first use; its route factory builds the screens written so far.
ModulKaydi faturaKaydi() {
    return {.ad = QStringLiteral("fatura"),
            .rotaFabrikasi = faturaEkraniUret,
            .basliklar = {{QStringLiteral("/faturalar/detay"), QStringLiteral("Fatura Detayı")}}};
}

} // namespace tarvix
