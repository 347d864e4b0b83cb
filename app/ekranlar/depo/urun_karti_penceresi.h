#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvix {

// Opens the product card of that card as a modal box in baglam's window; true when the box closed
// with true. The card's own screens are not written yet: the box names the card and says so.
QCoro::Task<bool> urunKartiPenceresi(QWidget *baglam, qint64 kartId);

} // namespace tarvix
