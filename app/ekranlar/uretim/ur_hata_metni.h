#pragma once

// What the production screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not ur_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The text of any caught failure, as UrHata::den reads it.
QString urHataMetni(std::exception_ptr hata);

} // namespace tarvix
