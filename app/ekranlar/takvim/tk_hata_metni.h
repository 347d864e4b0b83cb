#pragma once

// What the calendar screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not tk_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The message of any caught error, as TkHata::den reads it.
QString tkHataMetni(std::exception_ptr hata);
QString tkHataMetni(const std::exception &hata);

} // namespace tarvix
