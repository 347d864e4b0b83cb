#pragma once

// A station's printer computer in the tray: what its printer is doing as a state line and a
// disabled row, a row that opens the kind's screen, attention while the printer has a problem.

#include "app/ekranlar/tepsi_katkisi.h"

#include <QString>

#include <functional>

namespace tarvix {

struct IstasyonTepsiMetinleri {
    QString yazici{};    // "Etiket yazıcısı": before the state in the line and the row
    QString anahtar{};   // its rows' key, and the state row's with "_durum"
    QString acEtiketi{}; // "Kargo Etiketi’ni aç"
    QString rota{};      // the screen that row opens
};

// Nothing while this computer is not the station's printer computer.
TepsiKatkisi istasyonTepsiKatkisi(const IstasyonTepsiMetinleri &metinler, bool buCihaz, const QString &durum,
                                  bool hatali, std::function<void(const QString &rota)> git);

} // namespace tarvix
