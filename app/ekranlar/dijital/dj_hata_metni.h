#pragma once

// What the agency screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not dj_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The text of any failure, as DjHata::den reads it; every agency screen shows failures with it.
QString djHataMetni(std::exception_ptr hata);
QString djHataMetni(const std::exception &hata);

} // namespace tarvix
