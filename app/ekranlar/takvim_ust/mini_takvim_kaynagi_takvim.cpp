#include "app/ekranlar/takvim_ust/mini_takvim_kaynagi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// Until the calendar client is wired in, the session's source holds no rights, so the top bar
// shows no calendar button.
std::unique_ptr<MiniTakvimKaynagi> MiniTakvimKaynagi::olustur(Kapsayici &) {
    return std::make_unique<MiniTakvimKaynagi>();
}

} // namespace tarvix
