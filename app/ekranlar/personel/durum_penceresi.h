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
// one reloading the lists too. A change that pays out asks for the cash or bank account and an
// explicit confirmation; its open outcome turns the window into its check state: the record is
// read back, a status that moved closes it, else only the same change under the same id
// ("Tekrar dene") or taking it as stored remain, and a changed account or note is not sent
// while the earlier payout is open. The same state opens at once for a change still open in the
// pending file (after a restart).
QCoro::Task<bool> durumPenceresi(QWidget *baglam, Kapsayici &oturum, KayitGecisi gecis, KayitSatiri kayit,
                                 KayitTuru tur);

} // namespace tarvix
