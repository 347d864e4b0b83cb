#pragma once

// The quote rights every quote screen asks for. The date texts and document type labels are in
// tkl_okuyucular.h; opening an app path and copying with a toast are the seam's tklBaglantiAc and
// tklKopyala (app/ekranlar/baglanti_ac.h).

#include "app/ekranlar/teklif/tkl_belge.h"

#include <QString>

#include <optional>

namespace tarvix {

class Kapsayici;

// The signed-in user's quote rights less those the server refused in this session. A screen that
// shows them follows the session's YetkiReddi (degisti) to redraw.
TeklifIzinleri teklifOturumIzinleriProvider(Kapsayici &oturum);

// The rights in force: the session's, and with a block the server sent, only what both grant.
TeklifIzinleri tklIzinler(Kapsayici &oturum,
                          const std::optional<TeklifIzinleri> &belgeIzinleri = std::nullopt);

} // namespace tarvix
