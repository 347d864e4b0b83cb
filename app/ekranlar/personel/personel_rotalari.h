#pragma once

// What a staff route asks for: the screen and what its query carries, read once when the screen is
// made (the filters the user changes afterwards live in the screen, not in the route).

#include "app/ekranlar/personel/personel_sorgulari.h"

#include <QString>

#include <optional>

namespace tarvix {

struct PersonelRotasi {
    enum class Ekran { Panel, Personeller, Departmanlar, Pozisyonlar, Kayitlar, Zimmet, Cihazlar };

    Ekran ekran = Ekran::Panel;
    // The staff list's query, the person whose card opens with it (0: none) and the card's tab.
    PersonelSorgusu personeller{};
    qint64 kartId = 0;
    QString sekme{};
    // A record screen's query (its type from the path).
    PrKayitSorgusu kayitlar{};
    // The positions' department filter (0: every department).
    qint64 departmanId = 0;

    // The screen's identity: a record screen of another type is a new screen with fresh state,
    // a new route of the same type updates the one shown.
    QString kimlik() const;
    bool operator==(const PersonelRotasi &) const = default;
};

// The staff screen a route names by its exact path; none for any other route (a trailing "/"
// included), which the shell's resolver then decides.
std::optional<PersonelRotasi> personelRotasiOku(const QString &rota);

// The route word after "/personel/" of a record type ("leave" → "izin" …); the type key itself for
// a type the desktop has no word for.
QString kayitTuruYolu(const QString &tur);

} // namespace tarvix
