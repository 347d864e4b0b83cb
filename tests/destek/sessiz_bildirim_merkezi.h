#pragma once

#include "app/bildirim/bildirim_merkezi.h"
#include "app/bildirim/bildirim_sesi.h"
#include "app/bildirim/ses_calar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <memory>

namespace tarvix::test {

// Puts a notification centre that plays nothing (its player only writes down the codes) into the
// container, before anything asks for the real one. The container owns its sound as well, and
// lets it go after the centre.
inline BildirimMerkezi &sessizBildirimMerkezi(Kapsayici &k) {
    BildirimSesi &ses = k.koy(std::make_unique<BildirimSesi>(std::make_unique<KayitSesCalar>()));
    return k.koy(std::make_unique<BildirimMerkezi>(ses));
}

} // namespace tarvix::test
