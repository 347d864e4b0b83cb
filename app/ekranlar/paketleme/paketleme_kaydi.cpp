#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The packing station: its client, records and formatters. Its screen is not written yet, so
// "/paketleme" keeps the resolver's stand-in.
ModulKaydi paketlemeKaydi() {
    return {.ad = QStringLiteral("paketleme")};
}

} // namespace tarvix
