#pragma once

#include "app/tarvix_shared/core/api/api_hata_turu.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace tarvix {

// Every failure the user may see, of the transport or of the server's envelope: a Turkish text to
// show, and a kind that code can branch on. Thrown as an exception and passed around as a value.
// Nearly every source names it (every module's error derives from it), so this header holds the
// record alone; what builds or reads one lives in api_exception.h, which changes more often.
class ApiException : public std::exception {
public:
    ApiException(QString message, std::optional<int> kod, ApiErrorKind kind,
                 std::optional<QString> cause = std::nullopt);

    const QString &message() const { return message_; }
    std::optional<int> kod() const { return kod_; } // the answer's status; none when no answer came
    ApiErrorKind kind() const { return kind_; }
    // Technical detail of what lay beneath, at most 240 characters; never shown as the message.
    const std::optional<QString> &cause() const { return cause_; }

    const char *what() const noexcept override { return utf8_.c_str(); }
    bool operator==(const ApiException &diger) const;

private:
    QString message_;
    std::optional<int> kod_;
    ApiErrorKind kind_;
    std::optional<QString> cause_;
    std::string utf8_;
};

} // namespace tarvix
