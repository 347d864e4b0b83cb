/*
 * Fetches the assistant service from the session's container, returned by reference.
 */
#include "app/ekranlar/ortak/asistana_sor.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

AsistanaSor &asistanaSor(Kapsayici &oturum) {
    return oturum.al<AsistanaSor>();
}

} // namespace tarvix
