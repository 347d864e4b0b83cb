#pragma once

// What the marketplace screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not pzm_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The user's text of any failure: the message of PzmHata::den.
QString pzmHataMetni(std::exception_ptr hata);
QString pzmHataMetni(const std::exception &hata);

} // namespace tarvix
