#pragma once

#include "app/kabuk/tepsi_bilgisi.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix {

enum class TepsiOgeTuru { normal, ayirici, altMenu, onayKutusu };

// One row of the tray's context menu. Separators carry no key or label and are disabled.
struct TepsiOgesi {
    TepsiOgeTuru tur = TepsiOgeTuru::normal;
    QString anahtar{};              // what a click reports: "ac", "hat:42" …; empty for separators
    QString etiket{};               // as the menu shows it ("&&" for one "&")
    std::optional<bool> isaretli{}; // check boxes only
    bool devreDisi = false;
    QList<TepsiOgesi> altOgeler{};

    bool operator==(const TepsiOgesi &) const = default;
};

// The switches of this computer the menu shows beside the snapshot.
struct TepsiAnahtarlari {
    bool arkaPlan = true;   // closing the window keeps the program in the tray
    bool otoBaslat = false; // the program starts with the desktop session
};

// A text of the server or the user as a menu label: white space collapsed, at most 64 characters
// (longer ones keep 63 and "…"), every "&" doubled so none becomes a shortcut marker.
QString tepsiEtiketi(const QString &metin);
// The icon's tooltip: "Tarvix" and, when signed in, a line for each count that is not 0; at
// most 127 characters (longer ones keep 126 and "…").
QString tepsiIpucu(const TepsiBilgisi &bilgi);
// A tooltip as the tray takes it: 127 characters stay whole, a longer one keeps 126 and "…".
QString tepsiIpucuSiniri(const QString &ipucu);
// The whole context menu for the snapshot.
QList<TepsiOgesi> tepsiMenusu(const TepsiBilgisi &bilgi, const TepsiAnahtarlari &anahtarlar);
// A text that differs exactly when the menus would show differently, so an unchanged menu is not
// handed to the tray again.
QString tepsiImzasi(const QList<TepsiOgesi> &ogeler);

} // namespace tarvix
