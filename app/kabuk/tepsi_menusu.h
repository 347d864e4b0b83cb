#pragma once

#include "app/ekranlar/tepsi_katkisi.h"
#include "app/kabuk/tepsi_bilgisi.h"

#include <QList>
#include <QString>

namespace tarvix {

// The switches of this computer the menu shows beside the snapshot.
struct TepsiAnahtarlari {
    bool arkaPlan = true;   // closing the window keeps the program in the tray
    bool otoBaslat = false; // the program starts with the desktop session
};

// The icon's tooltip: "Tarvix" and, when signed in, every share's lines of what waits, then every
// share's lines of a state; at most 127 characters (longer ones keep 126 and "…").
QString tepsiIpucu(const TepsiBilgisi &bilgi);
// The whole context menu for the snapshot: "open", each share's section after a separator when
// signed in, then the switches, the update check and "quit".
QList<TepsiOgesi> tepsiMenusu(const TepsiBilgisi &bilgi, const TepsiAnahtarlari &anahtarlar);
// A text that differs exactly when the menus would show differently, so an unchanged menu is not
// handed to the tray again.
QString tepsiImzasi(const QList<TepsiOgesi> &ogeler);

} // namespace tarvix
