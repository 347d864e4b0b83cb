#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The label screens answer no route yet: "/kargo-etiket…" keep their stand-ins.
ModulKaydi kargoKaydi() {
    return {.ad = QStringLiteral("kargo")};
}

} // namespace tarvix
