#pragma once

// What the support screens read off a caught failure (its text and the like), apart from the
// error record itself: a source that only shows a failure includes this, not destek_hata.h.

#include <QString>

#include <exception>

namespace tarvix {

// The kinds the support screens tell apart.
enum class DestekHataTuru { oturum, yetki, bulunamadi, ucYok, dogrulama, sunucu, ag, diger };

DestekHataTuru destekHataTuru(const std::exception_ptr &hata);
// The Turkish text a screen shows for the failure.
QString destekHataMetni(const std::exception_ptr &hata);
// No answer came at all (time-out, broken connection).
bool destekYanitsiz(const std::exception_ptr &hata);
// A failed create or reply may still have been stored: no answer, a server error, or a success
// status whose body could not be read.
bool destekYazmaSonucuBelirsiz(const std::exception_ptr &hata);
// What a failed close or reopen tells the user: one that may have happened says that the ticket
// was read again and its shown state stands (never "try again" beside a state already changed);
// any other, its failure.
QString destekDurumHatasiMetni(const std::exception_ptr &hata);

} // namespace tarvix
