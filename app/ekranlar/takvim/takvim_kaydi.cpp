#include "app/ekranlar/modul_kaydi.h"

namespace tarvix {

// The company calendar: its client, rights, reminders and the services the shell keeps alive.
ModulKaydi takvimKaydi() {
    return {.ad = QStringLiteral("takvim")};
}

} // namespace tarvix
