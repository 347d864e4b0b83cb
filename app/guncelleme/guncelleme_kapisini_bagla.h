#pragma once

namespace tarvix {

class Kapsayici;

// Called once at start, after the container exists and before the session clean-up: makes the
// shared HTTP client, appends the desktop-version link after the client's own (once only), makes
// the update gate and gives it the update service. With denetimleriBaslat the gate also starts
// its checks (at once, every six hours and on focus). Never throws.
void guncellemeKapisiniBagla(Kapsayici &kapsayici, bool denetimleriBaslat = true);

// Starts the checks of a gate linked without them (start-up does so after its first frame).
// Never throws.
void guncellemeDenetimleriniBaslat(Kapsayici &kapsayici);

} // namespace tarvix
