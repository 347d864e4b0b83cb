#pragma once

// What the invoices screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not fat_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The Turkish text of any failure.
QString fatHataMetni(std::exception_ptr hata);
QString fatHataMetni(const std::exception &hata);

} // namespace tarvix
