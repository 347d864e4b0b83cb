#pragma once

// What the packing screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not pk_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The message of any caught error, as PaketlemeHata::den reads it.
QString pkHataMetni(std::exception_ptr hata);
QString pkHataMetni(const std::exception &hata);

} // namespace tarvix
