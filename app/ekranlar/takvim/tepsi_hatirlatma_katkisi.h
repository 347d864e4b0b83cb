#pragma once

#include "app/ekranlar/takvim/tepsi_hatirlatmalari.h"
#include "app/ekranlar/tepsi_katkisi.h"

#include <functional>

namespace tarvix {

class Kapsayici;

// The reminders' share of the tray: the tooltip's count of unread reminders, and while the
// reminder service runs a section with them (at most eight rows "hat:<id>", then "hat_tum" and
// "hat_oku") or "no unread reminder", and the row that opens the calendar; attention while one is
// unread. A reminder's row opens it through eylemler.ac, else the calendar through git.
TepsiKatkisi hatirlatmaTepsiKatkisi(const TepsiHatirlatmalari::Durum &durum,
                                    TepsiHatirlatmalari::Eylemler eylemler,
                                    std::function<void(const QString &rota)> git);

// The session's share, from what the calendar keeps for the tray (TepsiHatirlatmalari).
TepsiKatkisi hatirlatmaTepsiKatkisi(Kapsayici &oturum);

} // namespace tarvix
