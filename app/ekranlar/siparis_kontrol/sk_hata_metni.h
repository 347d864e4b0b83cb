#pragma once

// What the order check screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not sk_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The message of any caught error, as SkHata::den reads it.
QString skHataMetni(std::exception_ptr hata);
QString skHataMetni(const std::exception &hata);

} // namespace tarvix
