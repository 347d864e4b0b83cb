#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QString>

#include <optional>

namespace tarvix {

// The menu entry a route belongs to: its caption and its module (none for the support entry).
struct RotaBilgisi {
    QString etiket;
    std::optional<SunucuMenuModul> modul;

    bool operator==(const RotaBilgisi &) const = default;
};

// The entry whose route equals the text exactly: sub-entries first (separators never match),
// then modules, then the support entry.
std::optional<RotaBilgisi> rotaBul(const SunucuMenuAgaci &agac, const QString &metin);

// The caption of a route, as a title: its entry for the whole text, else for its path (without a
// leading "+", the menu's mark of an entry that makes something new), else the fixed caption of
// a few paths that have no menu entry.
std::optional<QString> rotaEtiketi(const SunucuMenuAgaci &agac, const QString &rota);

} // namespace tarvix
