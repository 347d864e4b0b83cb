#pragma once

// What the cafe screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not kafe_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The user text of any thrown object: KafeHata::den(hata).mesaj().
QString kfHataMetni(const std::exception &hata);
QString kfHataMetni(std::exception_ptr hata);

} // namespace tarvix
