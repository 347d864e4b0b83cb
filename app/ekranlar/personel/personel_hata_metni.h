#pragma once

// What the staff screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not personel_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The text of any caught error, as PersonelHata::den reads it.
QString personelHataMetni(std::exception_ptr hata);
QString personelHataMetni(const std::exception &hata);

} // namespace tarvix
