#pragma once

#include "app/core/vekil_ayari.h"

#include <optional>

namespace tarvix {

// The proxy step of start-up. It runs before any HTTP client exists, so every client the
// process makes afterwards follows the rule it installs. What it read stays available for the
// connection test, which explains a failed connection with it.
class VekilSunucu {
public:
    // Reads the proxy settings and, when a manual proxy is in force, installs VekilHttpKurali
    // as the application's proxy factory; otherwise the platform's own proxy handling stays.
    // Synchronous, never throws. Calling it again reads the settings afresh (and removes a rule
    // it installed before when no proxy is in force any more).
    static void uygula();

    // The settings read by the last uygula(); none before it ran.
    static const std::optional<VekilAyari> &okunan();
    // True when the last uygula() installed the rule.
    static bool uygulandi();

private:
    struct Durum;
    static Durum &durum();
};

} // namespace tarvix
