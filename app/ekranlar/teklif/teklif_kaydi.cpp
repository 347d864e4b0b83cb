#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// Quotes: for now the client, the records and the cached reads, all per-session services made
// on first use. The routes still go to the resolver's quote placeholder.
ModulKaydi teklifKaydi() {
    return {.ad = QStringLiteral("teklif")};
}

} // namespace tarvix
