#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The accounting and report screens come with their own routes; until then the seam's stand-ins
// answer "/muhasebe…" and "/raporlar…".
ModulKaydi muhasebeKaydi() {
    return {.ad = QStringLiteral("muhasebe")};
}

} // namespace tarvix
