#pragma once

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// Sign-out from the shell, for the profile menu, the command palette and the till: closes the
// right-hand panel, signs out (AuthNotifier::logout) and waits for it, then puts the route back to
// "/dashboard" and drops the menu so the next user's is read anew. When the sign-out throws, the
// route and the menu stay as they were and the exception reaches the caller.
QCoro::Task<> cikisYap(Kapsayici &kapsayici);

} // namespace tarvix
