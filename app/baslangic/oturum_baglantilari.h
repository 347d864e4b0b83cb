#pragma once

namespace tarvix {

class Kapsayici;

// Makes the services that follow the signed-in user follow the session state from now on: the
// server menu is that of the user and company signed in, and none after sign-out.
void oturumBaglantilariniKur(Kapsayici &kapsayici);

} // namespace tarvix
