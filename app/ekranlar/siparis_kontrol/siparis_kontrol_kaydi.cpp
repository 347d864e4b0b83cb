#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The order-check station. Its screen is not written yet: "/siparis-kontrol" keeps the seam's
// stand-in row until the module answers it.
ModulKaydi siparis_kontrolKaydi() {
    return {.ad = QStringLiteral("siparis_kontrol")};
}

} // namespace tarvix
