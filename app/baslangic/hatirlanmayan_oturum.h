#pragma once

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// At start: ends the session of a user who signed in without "remember me". Does nothing when
// the choice is on (or was never made) or no token is stored; otherwise signs out on the server
// (at most 4 s) and leaves this computer without a token in every case. Never throws.
QCoro::Task<> hatirlanmayanOturumuKapat(Kapsayici &kapsayici);

} // namespace tarvix
