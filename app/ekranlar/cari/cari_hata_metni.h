#pragma once

// What the accounts screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not cari_hata.h.

#include <QString>

#include <chrono>
#include <exception>
#include <optional>

namespace tarvix {

// The text of any caught error.
QString cariHataMetni(std::exception_ptr hata);
QString cariHataMetni(const std::exception &hata);

// The retry rule of the read caches: deneme counts the retries made, from 0. Waits 1 s, then 2 s;
// never a third time, never for a 4xx answer, a cancelled or invalid reply or a programming fault.
std::optional<std::chrono::milliseconds> crYenidenDene(int deneme, std::exception_ptr hata);

} // namespace tarvix
