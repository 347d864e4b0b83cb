#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The company settings. The client, the cached reads and the refresh counter are per-session
// services made on first use; the menu entries ("Ayarlar") are the server's.
ModulKaydi ayarlarKaydi() {
    return {.ad = QStringLiteral("ayarlar")};
}

} // namespace tarvix
