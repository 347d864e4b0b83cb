#pragma once

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace tarvix {

// Whose menu: the signed-in user and the company they signed in to.
struct MenuKimligi {
    qint64 kullaniciId = 0;
    qint64 firmaId = 0;

    bool operator==(const MenuKimligi &) const = default;
};

size_t qHash(const MenuKimligi &k, size_t seed = 0) noexcept;

// The last menu a refresh applied, kept on disk as "menu_onbellek.json"
// {"kullanici", "firma", "menu"} so that the next start shows it at once. One file serves the
// computer: it holds the menu of whoever refreshed last, and only they get it back.
class MenuOnbellegi {
public:
    static constexpr const char *kDosyaAdi = "menu_onbellek.json";

    explicit MenuOnbellegi(QString klasor);

    QString dosyaYolu() const;

    // The cached tree of that user and company; none when the file is missing, unreadable,
    // someone else's, or holds a menu without modules.
    std::optional<SunucuMenuAgaci> oku(const MenuKimligi &kimlik) const;

    // Replaces the file as a whole (a temporary file renamed over it), so a reader finds the
    // old content or the new, never half of one. False when it could not be written; the old
    // file then stays.
    bool yaz(const MenuKimligi &kimlik, const Json &menu) const;

    // Reads and parses the file of that folder on a worker, for the next oku() of that folder,
    // which then takes what the worker read instead of reading the file itself: a remembered
    // session's start waits for the server's answer meanwhile, and the shell that follows asks
    // for its menu before its first frame. Once only, and only while the file's time and size
    // are still those it was read with; a yaz() in between drops it. Main thread.
    static void oncedenOku(const QString &klasor);

private:
    QString klasor_;
};

} // namespace tarvix
