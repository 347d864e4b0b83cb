#pragma once

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvix {

class BildirimMerkezi;
class Kapsayici;
class PyDosyaDeposu;

// What the marketplace alert service takes from its surroundings; tests give their own clock,
// pace, browser and window.
struct PyOrtam {
    using Rota = std::function<void(const QString &rota)>;

    PyDosyaDeposu &depo;
    BildirimMerkezi &merkez;
    // Opens a web-panel route in the system browser; whether the browser started.
    std::function<bool(const QString &rota)> baglantiAc;
    // Restores, shows and focuses the main window.
    std::function<QCoro::Task<>()> pencereyiOneGetir;
    // Whether the shell has a desktop screen for the route, and the way to show it.
    std::function<bool(const QString &rota)> yerliRota;
    Rota rotaGit;
    // The sound the user chose for a kind ("siparis_sesi", "soru_sesi").
    std::function<QString(const QString &tur)> ses;
    std::function<QDateTime()> saat;
    std::chrono::milliseconds aralik{15000};
    std::chrono::milliseconds ilkGecikme{0};
};

// The real surroundings for a session's container: its process's file store and notification
// centre, the system browser, the main window, the user's sounds and the local clock; rotaGit
// is the shell's.
PyOrtam pyOrtamProvider(Kapsayici &oturum, PyOrtam::Rota rotaGit);

// Opens a web-panel route in the system browser; false when it is refused or did not open.
bool pyPaneliAc(const QString &rota);

} // namespace tarvix
