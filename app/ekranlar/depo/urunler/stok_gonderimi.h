#pragma once

// The open outcome of a marketplace stock push, settled with the user on the product list.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class DepoUrunIstemci;

// What the user can check for an open push (DepoUrunIstemci::stokGonderimi): the cell of the
// list that shows whether it went.
QString stokGonderimiBelirsizMetni(const Json &gonderim);

// Reads the open push back once more; while it stays open, a box over the window names the cell
// to check and offers only "Kaydedilmiş" or the same push again under its id. True once it is
// settled (found, confirmed, sent, or refused for certain); false when the user left it open.
QCoro::Task<bool> stokGonderiminiSonuclandir(QWidget *baglam, DepoUrunIstemci &istemci);

} // namespace tarvix
