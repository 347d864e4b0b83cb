#pragma once

// What the till screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not ks_hata.h.

#include "app/ekranlar/kasa/cekirdek/ks_yazma.h"

#include <QString>

#include <exception>

namespace tarvix {

// The message of an uncertain write of that kind: the server may have recorded it.
QString ksBelirsizMetni(KsYazma yazma);

// The text to show for any caught error: KsHata::den(hata).mesaj().
QString ksHataMetni(const std::exception &hata);
QString ksHataMetni(std::exception_ptr hata);

} // namespace tarvix
