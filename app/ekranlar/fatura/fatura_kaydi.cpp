#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The invoice module's client, records and cached reads are per-session services that make
// themselves on first use; its screens and routes join here as they are built.
ModulKaydi faturaKaydi() {
    return {.ad = QStringLiteral("fatura")};
}

} // namespace tarvix
