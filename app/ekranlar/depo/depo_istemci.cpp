/*
 * Looks up the warehouse client by its type in the given container.
 */
#include "app/ekranlar/depo/depo_istemci.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

DepoIstemci &depoIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoIstemci>();
}

} // namespace tarvix
