#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// Restores, shows and focuses the main window; never fails. Every service that takes the user to
// something (reminders, marketplace alerts, the tray) goes through here first.
QCoro::Task<> hatirlatmaPenceresiniOneGetir(Kapsayici &kapsayici);
// A plain information card of the source "tepsi" (a click on it brings the window forward);
// whether it was shown.
QCoro::Task<bool> masaustuBilgiBildirimi(Kapsayici &kapsayici, QString baslik, QString govde);

} // namespace tarvix
