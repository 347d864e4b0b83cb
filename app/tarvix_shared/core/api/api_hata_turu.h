#pragma once

#include <QString>

#include <optional>

namespace tarvix {

// The kind of a failure the user may see, for code to branch on. Kept apart from the error record
// (api_hatasi.h) so that code which only names a kind does not rebuild with the record.
enum class ApiErrorKind {
    unauthorized,
    forbidden,
    notFound,
    conflict,
    validation,
    rateLimited,
    server,
    timeout,
    network,
    cancelled,
    invalidResponse,
    unknown,
};

// "ApiErrorKind." followed by the value's name, e.g. "ApiErrorKind.notFound".
QString apiErrorKindMetni(ApiErrorKind kind);

// The kind of an HTTP status: 401, 403, 404, 409, 422, 429 and 5xx have their own, the rest
// (and no status) are unknown.
ApiErrorKind durumTuru(std::optional<int> durum);

} // namespace tarvix
