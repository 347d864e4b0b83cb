#pragma once

// What the marketplace alerts screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not py_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// A caught error's text for the logs: a PyHata's (or any ApiException's) message, else what().
QString pyHataMetni(std::exception_ptr hata);

} // namespace tarvix
