#pragma once

#include "app/ekranlar/personel/personel_kayit.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class Kapsayici;

// The window that moves one record by one change: the person, the record and the step from its
// status to the target, an optional note, then the change on the staff write flow (its request id
// kept while the window is open, so a second press after a lost answer is the same change). A
// success shows the server's message (and the cash movement it wrote), reloads the staff reads
// and closes with true; a refusal or an open outcome stays in the window with its text, an open
// one reloading the lists too. A change that pays out needs its account: the records screen
// offers it, this window does not send it.
QCoro::Task<bool> durumPenceresi(QWidget *baglam, Kapsayici &oturum, KayitGecisi gecis, KayitSatiri kayit,
                                 KayitTuru tur);

} // namespace tarvix
