#pragma once

// What the label printing screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not baski_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The text every automatic and manual label printing view shows for a failure.
QString baskiHataMetni(std::exception_ptr hata);
QString baskiHataMetni(const std::exception &hata);

} // namespace tarvix
