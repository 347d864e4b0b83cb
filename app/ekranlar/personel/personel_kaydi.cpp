#include "app/ekranlar/modul_kaydi.h"
#include "app/ekranlar/personel/personel_ekrani_uret.h"

namespace tarvix {

// Staff management: every staff path answers its screen (the route factory); the resolver's staff
// stand-in serves only a container without the module. The client, the cached
// reads and the session's rights are per-session services made on first use; the menu entries
// are the server's.
ModulKaydi personelKaydi() {
    return {.ad = QStringLiteral("personel"), .rotaFabrikasi = personelEkraniUret};
}

} // namespace tarvix
