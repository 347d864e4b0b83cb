/*
 * Finds the session's one refresh counter through the container, so a writer and its followers
 * share the same object.
 */
#include "app/ekranlar/depo/depo_tazeleme.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

DepoTazeleme &depoTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoTazeleme>();
}

void depoTazele(Kapsayici &kapsayici) {
    depoTazelemeProvider(kapsayici).artir();
}

} // namespace tarvix
