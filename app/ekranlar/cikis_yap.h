#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

class QObject;

namespace tarvix {

class Kapsayici;

// Sign-out, for the shell's profile menu and command palette and for a module's own shell (the
// till): closes what asked to be closed first (the shell's right-hand panel), signs out
// (AuthNotifier::logout) and waits for it, then puts the route back to "/dashboard" (past every
// guard on it) and drops the menu so the next user's is read anew. When the sign-out throws, the
// route and the menu stay as they were and the exception reaches the caller.
QCoro::Task<> cikisYap(Kapsayici &kapsayici);

// kapat runs at the start of every sign-out of the process, for as long as sahip lives: what the
// shell keeps open across sessions (its right-hand panel) closes before the server hears of it.
void cikistaKapat(Kapsayici &kapsayici, QObject *sahip, std::function<void()> kapat);

} // namespace tarvix
