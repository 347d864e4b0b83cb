#pragma once

// What the quotes screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not teklif_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The text of any failure, as TeklifHata::den reads it; the quote screens show failures with it.
QString tklHataMetni(std::exception_ptr hata);
QString tklHataMetni(const std::exception &hata);

} // namespace tarvix
