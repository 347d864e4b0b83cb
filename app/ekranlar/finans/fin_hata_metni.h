#pragma once

// What the finance screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not fin_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The text of any failure, as FinHata::den reads it; every finance screen shows failures with it.
QString finHataMetni(std::exception_ptr hata);
QString finHataMetni(const std::exception &hata);

} // namespace tarvix
