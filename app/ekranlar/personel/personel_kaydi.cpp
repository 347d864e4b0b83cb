#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The staff module: its client, error record, records and readers. Its screens are not written
// yet: the seam's stand-in keeps answering the staff paths.
ModulKaydi personelKaydi() {
    return {.ad = QStringLiteral("personel")};
}

} // namespace tarvix
