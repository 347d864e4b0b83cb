#pragma once

// A write of the channel screens as an editor window's save: on the one editor save over the
// window's state, so the window is busy while it goes and a second save is not sent meanwhile.
// The outcome stays the window's to show (its dialog, the outcome over the tab below).

#include "app/ekranlar/pazaryeri/kanal/kanal_istemci.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxFormDurumu;

// yazim starts the write once the state is busy; none when nothing was sent (a save runs, the
// editor is done or read-only).
QCoro::Task<std::optional<KanalYazimSonucu>>
kanalKaydet(DpxFormDurumu &durum, std::function<QCoro::Task<KanalYazimSonucu>()> yazim);

} // namespace tarvix
