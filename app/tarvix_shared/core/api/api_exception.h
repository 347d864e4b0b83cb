#pragma once

#include "app/tarvix_shared/core/api/api_hata_turu.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace tarvix {

class HttpHatasi;
struct HttpYanit;

// Every failure the user may see, of the transport or of the server's envelope: a Turkish text to
// show, and a kind that code can branch on. Thrown as an exception and passed around as a value.
class ApiException : public std::exception {
public:
    static inline const QString kIslemTamamlanamadi = QStringLiteral("İşlem tamamlanamadı.");
    static inline const QString kGecersizYanit = QStringLiteral("Sunucudan geçersiz yanıt alındı.");
    static constexpr int kCauseUzunlugu = 240;

    ApiException(QString message, std::optional<int> kod, ApiErrorKind kind,
                 std::optional<QString> cause = std::nullopt);

    const QString &message() const { return message_; }
    std::optional<int> kod() const { return kod_; } // the answer's status; none when no answer came
    ApiErrorKind kind() const { return kind_; }
    // Technical detail of what lay beneath, at most 240 characters; never shown as the message.
    const std::optional<QString> &cause() const { return cause_; }

    const char *what() const noexcept override { return utf8_.c_str(); }
    bool operator==(const ApiException &diger) const;

    // Builds the record from a transport failure of the shared HTTP client. Never fails.
    static ApiException fromHttpError(const HttpHatasi &hata,
                                      const QString &fallbackMessage = kIslemTamamlanamadi);

    // The error's text on one line, cut to maxLength characters (the last one an ellipsis); none
    // when nothing is left.
    static std::optional<QString> describeCause(const QString &hataMetni, int maxLength = kCauseUzunlugu);
    static std::optional<QString> describeCause(const std::exception &hata, int maxLength = kCauseUzunlugu);

    // What a screen shows for a failure: the server's message when it is one of these, else
    // yedek (also for no failure at all).
    static QString mesajOf(std::exception_ptr hata, const QString &yedek = kIslemTamamlanamadi);
    // What a log line says of any failure: its what(), else "bilinmeyen hata".
    static QString gunlukMetni(std::exception_ptr hata);

private:
    QString message_;
    std::optional<int> kod_;
    ApiErrorKind kind_;
    std::optional<QString> cause_;
    std::string utf8_;
};

// The server's envelope {"success", "message", "data"}: the whole object when "success" is true,
// whatever the status; otherwise throws ApiException with the server's message or the status text.
Json unwrapOrThrow(const HttpYanit &yanit);

} // namespace tarvix
