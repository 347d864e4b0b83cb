/*
 * Fetches the window link from the container by its type and returns it by reference.
 */
#include "app/bildirim/ana_pencere_baglantisi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "motor/pencere_yonetimi.h"

namespace tarvix {

AnaPencereBaglantisi &anaPencereBaglantisiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<AnaPencereBaglantisi>();
}

} // namespace tarvix
