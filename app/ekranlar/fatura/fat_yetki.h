#pragma once

#include <QSet>
#include <QString>

namespace tarvix {

class Kapsayici;
struct FatIzinler;
struct MobileUser;

// The signed-in user's effective invoice rights. They only decide what the screens offer: the
// server refuses every write without the right whatever the client shows.
struct FatYetki {
    bool goruntule = false; // "invoices.view"
    bool duzenle = false;   // "invoices.update"
    bool sil = false;       // "invoices.delete"
    bool kes = false;       // "invoices.create"
    bool iptal = false;     // "invoices.cancel"
    bool onayla = false;    // "invoices.approve"
    bool yonetici = false;  // owner level

    // Per right: refused by the server → no; set by the block → its value; owner or super
    // administrator → yes; else the user's own right. Nobody signed in holds only what the block
    // grants.
    static FatYetki hesapla(const FatIzinler &izinler, const MobileUser *kullanici,
                            const QSet<QString> &reddedilen);
    bool operator==(const FatYetki &) const = default;
};

// The rights now, from the session's user and refused set.
FatYetki fatYetki(Kapsayici &kapsayici, const FatIzinler &izinler);

} // namespace tarvix
