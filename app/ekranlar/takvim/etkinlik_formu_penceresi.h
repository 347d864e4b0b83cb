#pragma once

// The event form in the kit's form window: a new event (from "Yeni Etkinlik", a click or a drag
// in a view, or a prefill) or an edit of a loaded one, saved on the write flow with the
// calendar's pending file.

#include "app/ekranlar/takvim/ortak/tk_etkinlik.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QDateTime>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;

struct EtkinlikFormuAcilisi {
    std::optional<QDateTime> tarih{};
    std::optional<QDateTime> bitis{};
    Json onDoldur = Json();
    std::optional<bool> saatVar{};
    // The event to edit, already loaded; none for a new one.
    std::optional<TkEtkinlik> mevcut{};
    // An event to edit known by its id alone: the form reads it first, behind a loading card.
    qint64 id = 0;
};

// True when the event was saved.
QCoro::Task<bool> etkinlikFormuPenceresi(QWidget *baglam, Kapsayici &oturum,
                                         EtkinlikFormuAcilisi acilis = {});

} // namespace tarvix
