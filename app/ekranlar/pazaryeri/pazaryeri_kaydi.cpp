#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The marketplace hub's client, records, write flow and cached reads are per-session services that
// make themselves on first use; its screens and routes come with the hub screen, so its paths keep
// their stand-ins until then.
ModulKaydi pazaryeriKaydi() {
    return {.ad = QStringLiteral("pazaryeri")};
}

} // namespace tarvix
