#pragma once

class QObject;

namespace tarvix {

class Kapsayici;

// The till locked when the program last ran stays locked when it starts again: the flag lives in
// this computer's till session file, so the shell goes straight to the sale screen, whose lock
// covers the window. Until the file is read (and, when it says locked, until the sale screen holds
// the lock) a dark cover hides the shell and holds the window's lock, so no other screen shows,
// not even for a frame. kabuk: the main shell, standing in its window.
void kasaKilidiniAcilistaSurdur(Kapsayici &oturum, QObject *kabuk);

} // namespace tarvix
