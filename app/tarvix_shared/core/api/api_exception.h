#pragma once

#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>

namespace tarvix {

class HttpHatasi;
struct HttpYanit;

// What builds an ApiException or reads one off a failure. Kept out of the record's header
// (api_hatasi.h): a source that only throws, catches or reads the record does not rebuild when
// these change.
namespace api_hata {

inline const QString kIslemTamamlanamadi = QStringLiteral("İşlem tamamlanamadı.");
inline const QString kGecersizYanit = QStringLiteral("Sunucudan geçersiz yanıt alındı.");
inline constexpr int kCauseUzunlugu = 240;

// Builds the record from a transport failure of the shared HTTP client. Never fails.
ApiException fromHttpError(const HttpHatasi &hata, const QString &fallbackMessage = kIslemTamamlanamadi);

// The error's text on one line, cut to maxLength characters (the last one an ellipsis); none
// when nothing is left.
std::optional<QString> describeCause(const QString &hataMetni, int maxLength = kCauseUzunlugu);
std::optional<QString> describeCause(const std::exception &hata, int maxLength = kCauseUzunlugu);

// What a screen shows for a failure: the server's message when it is an ApiException, else
// yedek (also for no failure at all).
QString mesajOf(std::exception_ptr hata, const QString &yedek = kIslemTamamlanamadi);
// What a log line says of any failure: its what(), else "bilinmeyen hata".
QString gunlukMetni(std::exception_ptr hata);

} // namespace api_hata

// The server's envelope {"success", "message", "data"}: the whole object when "success" is true,
// whatever the status; otherwise throws ApiException with the server's message or the status text.
Json unwrapOrThrow(const HttpYanit &yanit);

} // namespace tarvix
