#pragma once

namespace tarvix {

class Kapsayici;

// Called once at start, after the container exists and before the session clean-up: makes the
// shared HTTP client, appends the desktop-version link after the client's own (once only) and
// makes the update gate. Never throws.
void guncellemeKapisiniBagla(Kapsayici &kapsayici);

} // namespace tarvix
