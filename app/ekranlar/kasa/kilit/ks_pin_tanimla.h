#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

class KasaIstemci;

// Lets a cashier without a till PIN define one (6 digits, typed twice) before the first lock;
// true only when the server saved it. "Vazgeç", Esc and the close button give false (with digits
// typed, once the user agreed to drop them); nothing closes it while the request runs. The PIN is
// kept nowhere but in the two fields and the request.
QCoro::Task<bool> ksPinTanimla(QWidget *baglam, KasaIstemci &istemci);

} // namespace tarvix
