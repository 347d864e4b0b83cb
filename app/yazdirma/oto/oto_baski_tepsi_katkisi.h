#pragma once

#include "app/ekranlar/tepsi_katkisi.h"

#include <QString>

#include <functional>

namespace tarvix {

class Kapsayici;

// Automatic label printing's share of the tray on the computer that prints the firm's labels
// (buCihaz): its badge as a tooltip line and a disabled row, and a row that opens the label page
// ("etiket", through git); attention while the badge shows an error. On any other computer:
// nothing.
TepsiKatkisi otoBaskiTepsiKatkisi(bool buCihaz, const QString &rozetMetni, bool rozetHatali,
                                  std::function<void(const QString &rota)> git);

// The session's share, from its automatic print service.
TepsiKatkisi otoBaskiTepsiKatkisi(Kapsayici &oturum);

} // namespace tarvix
