#pragma once

#include "app/bildirim/pazaryeri/py_bildirim.h"
#include "app/bildirim/pazaryeri/py_tercih.h"
#include "app/ekranlar/tepsi_katkisi.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <functional>

namespace tarvix {

class Kapsayici;

// What the marketplace alerts' rows in the tray do; each may be empty.
struct PyTepsiEylemleri {
    // Opens one alert where it is shown.
    std::function<QCoro::Task<>(PyBildirim bildirim)> ac{};
    // Marks the tray's list read; failures reach the caller.
    std::function<QCoro::Task<>()> tumunuOku{};
    // The user's preferences now, and their replacement.
    std::function<PyTercih()> tercih{};
    std::function<void(PyTercih tercih)> tercihAyarla{};
};

// The alerts' share of the tray while the alert service runs (servisVar): the tooltip's counts of
// new orders and new customer questions; a section with the unread alerts (newest first, at most
// eight rows and the rest counted, "py:<id>") or "no new alert", then the switches of the two
// kinds; attention while an alert waits. Without the service: nothing.
TepsiKatkisi pyTepsiKatkisi(bool servisVar, const QList<PyBildirim> &liste, PyTepsiEylemleri eylemler);

// The session's share: its alert service, tray list and preferences.
TepsiKatkisi pyTepsiKatkisi(Kapsayici &oturum);

} // namespace tarvix
