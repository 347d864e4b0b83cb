#pragma once

#include "app/ekranlar/ekran_kurucu.h"
#include "app/ekranlar/tepsi_katkisi.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace tarvix {

class EkranTablosu;
class Kapsayici;
struct SunucuMenuAgaci;

// A live count a module shows in the shell, and the routes that lie in the module (the place
// shows as selected on them).
struct ModulRozeti {
    QString yer; // the place in the shell: "destekKarti", the sidebar's support card
    // The count now; none while it is not known.
    std::function<std::optional<qint64>(Kapsayici &oturum)> deger{};
    // Calls degisti on every change of the count, for as long as baglam lives.
    std::function<void(Kapsayici &oturum, QObject *baglam, std::function<void()> degisti)> izle{};
    std::function<bool(const std::optional<QString> &rota)> rotaBizim{};
};

// A record a module found for the command palette's query.
struct PaletSatiri {
    QString baslik;
    QString altBaslik;
    std::optional<QUrl> gorsel{}; // the record's picture; none shows an empty box
    qint64 id = 0;                // what ac opens
};

// A source of the command palette: searched along with the server's search for every query of
// two characters or more; its rows follow the screens under their group.
struct PaletKaynagi {
    QString grup; // the group's heading, e.g. "ÜRÜNLER"
    int enFazla = 8;
    // The records for q; failures throw and give no rows.
    std::function<QCoro::Task<QList<PaletSatiri>>(Kapsayici &oturum, QString q)> ara{};
    // Opens a found record over the window.
    std::function<void(Kapsayici &oturum, QWidget *pencere, qint64 id)> ac{};
};

// A module's share of the desktop's tray while the main shell is up (the shell's tray feeder reads
// it on every change it tells).
struct TepsiPayi {
    // The share now, for the signed-in session.
    std::function<TepsiKatkisi(Kapsayici &oturum)> katki{};
    // Calls degisti on every change of the share, for as long as baglam lives.
    std::function<void(Kapsayici &oturum, QObject *baglam, std::function<void()> degisti)> izle{};
};

// The panel a module puts in the shell's right-hand region at the team workspace's place (the
// top bar's Teams pill, Ctrl+T and the tray's Teams line open it; the count on the pill and that
// line is the module's badge "teamsDugmesi").
struct TeamsPaneliPayi {
    // The panel over the session; kapat closes the region as the shell's own close does.
    std::function<QWidget *(Kapsayici &oturum, std::function<void()> kapat, QWidget *ust)> kur{};
    // Asked before the shell closes a panel kur made (Esc, Ctrl+T, the top bar's buttons); it calls
    // devam when the panel may go. Empty: it goes at once.
    std::function<void(QWidget *panel, std::function<void()> devam)> kapanmadanSor{};
    // Whether it wants its wide width now, and a call on every change for as long as baglam lives.
    std::function<bool(Kapsayici &oturum)> genis{};
    std::function<void(Kapsayici &oturum, QObject *baglam, std::function<void()> degisti)> genisIzle{};
};

// What a business module (or a background feature of the shell's, such as the marketplace alerts)
// adds to the frame. The shell, the resolver, the palette, the sidebar, the menu, the session gate
// and the tray know modules only through these records (ModulListesi, in the process's container),
// never through a module's own headers, so a module is its own folder and one line in the list.
// Every part is optional.
struct ModulKaydi {
    QString ad; // the module's folder, e.g. "kasa"

    // The module's rows of exact paths in the resolver's table.
    std::function<void(EkranTablosu &tablo)> rotalar{};
    // Asked for a route no module's exact row named, in the order of the list.
    RotaFabrikasi rotaFabrikasi{};
    // The top bar's titles of its own paths that no menu entry names (a detail screen), by path
    // without the query: {"/faturalar/detay", "Fatura Detayı"}.
    std::vector<std::pair<QString, QString>> basliklar{};

    // The module's own entries in every menu tree the shell holds; the tree comes back unchanged
    // when the module has nothing to add. Applied in the order of the list.
    std::function<SunucuMenuAgaci(const SunucuMenuAgaci &agac)> menuEklemesi{};

    // Puts the services whose data belongs to the signed-in user into the session's container,
    // made at sign-in and gone at sign-out.
    std::function<void(Kapsayici &oturum)> oturumHizmetleri{};

    // Services the main shell keeps running while it is shown: called when the shell is built;
    // what it starts ends when kabuk goes.
    std::function<void(Kapsayici &oturum, QObject *kabuk)> kabukHizmetleri{};
    // Whether something on the top bar shows these services' state (the reminder bell, the
    // label printer's badge), or what must hold from the first frame (the till's lock kept from
    // the last run): they start as the shell is built, so the bar's first frame is already laid
    // out as it stays. The others start just after that frame.
    bool kabukHizmetleriUstCubukta = false;
    // Its share of the tray while the main shell is up, after those services started.
    TepsiPayi tepsi{};

    // Its sources for the command palette.
    std::vector<PaletKaynagi> paletKaynaklari{};

    // Counts it shows in the shell's places.
    std::vector<ModulRozeti> rozetler{};

    // Its buttons in the top bar's right-hand group, after the team pill and before the profile,
    // built on the session's container. A button hides itself while the user may not use it.
    std::function<QList<QWidget *>(Kapsayici &oturum, QWidget *ust)> ustCubukDugmeleri{};

    // A shell of its own that the session gate shows instead of the main one (the till's for
    // cashier-only staff), built on the session's container.
    QString kabukAdi{};
    std::function<QWidget *(Kapsayici &oturum, QWidget *ust)> kabuk{};

    // The team workspace's panel in the shell's right-hand region.
    TeamsPaneliPayi teamsPaneli{};
};

} // namespace tarvix
