#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/personel/personel_ekrani_uret.h"

namespace tarvix {

// Staff management: the departments and positions answer their routes; the staff paths whose
// screens are not written yet still go to the resolver's staff stand-in. The client, the cached
// reads and the session's rights are per-session services made on first use; the menu entries
// are the server's.
ModulKaydi personelKaydi() {
    return {.ad = QStringLiteral("personel"), .rotaFabrikasi = personelEkraniUret};
}

} // namespace tarvix
