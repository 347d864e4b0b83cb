#pragma once

#include <qcoro/qcorotask.h>

class QObject;
class QWidget;

namespace tarvix {

class Kapsayici;

// Opens the product card of that card as a large modal box in baglam's window. True only when it
// was closed through its own paths (the close button, Esc, leaving for an invoice or the
// movements) after something was changed; a click outside closes it with false. Every change it
// makes also steps the warehouse's refresh counter, so the views behind it follow either way.
QCoro::Task<bool> urunKartiPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 kartId);
// The same for openers that hold only a widget: the session is the one the main shell under
// baglam's window works in (urunKartiOturumunuBagla); without one nothing opens and a toast says so.
QCoro::Task<bool> urunKartiPenceresi(QWidget *baglam, qint64 kartId);

// Tells the widget-only opener which session the widgets under kabuk work in.
void urunKartiOturumunuBagla(QObject *kabuk, Kapsayici &oturum);

} // namespace tarvix
