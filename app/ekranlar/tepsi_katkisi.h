#pragma once

// What a module or a background feature shows in the desktop's tray while the main shell is up:
// the rows of the tray's menu and one feature's share of the icon (tooltip lines, attention,
// its section of the menu and what its own rows do). The tray renders every share alike.

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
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

    // Written out: a defaulted one cannot compare the list of its own type.
    bool operator==(const TepsiOgesi &b) const;
};

// A submenu shows at most this many records of a list.
inline constexpr qsizetype kTepsiAltMenuSiniri = 8;

TepsiOgesi tepsiOgesi(const QString &anahtar, const QString &etiket, bool devreDisi = false);
TepsiOgesi tepsiAyirici();
TepsiOgesi tepsiOnayKutusu(const QString &anahtar, const QString &etiket, bool isaretli);

// A text of the server or the user as a menu label: white space collapsed, at most 64 characters
// (longer ones keep 63 and "…"), every "&" doubled so none becomes a shortcut marker.
QString tepsiEtiketi(const QString &metin);
// A tooltip as the tray takes it: 127 characters stay whole, a longer one keeps 126 and "…".
QString tepsiIpucuSiniri(const QString &ipucu);

// A line of the tray's log ("[tepsi] " before it), and the text of a failure for it.
void tepsiLogla(const QString &metin);
QString tepsiHataMetni(std::exception_ptr hata);

// One feature's share of the tray for the signed-in user, as it is now. Nothing of it shows while
// nobody is signed in.
struct TepsiKatkisi {
    // Runs one of its own rows' keys. oneGetir brings the window to the front; the rows that open
    // something in it call it first.
    using Eylem = std::function<QCoro::Task<>(QString anahtar, std::function<void()> oneGetir)>;

    // Tooltip lines of what waits for the user ("3 okunmamış hatırlatma"), in the tray's order.
    QStringList bekleyenler{};
    // Tooltip lines of a state ("Etiket yazıcısı: …"), after every share's waiting lines.
    QStringList durumlar{};
    // Its section of the menu, after a separator; empty: no section.
    QList<TepsiOgesi> ogeler{};
    // Something of it waits for the user: the tray shows the attention icon.
    bool dikkat = false;
    Eylem eylem{};

    // What it shows; two shares that show alike are equal whatever their rows do.
    bool operator==(const TepsiKatkisi &b) const {
        return bekleyenler == b.bekleyenler && durumlar == b.durumlar && ogeler == b.ogeler &&
               dikkat == b.dikkat;
    }
};

} // namespace tarvix
