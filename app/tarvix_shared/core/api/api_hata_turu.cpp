/*
 * Maps HTTP statuses to error kinds and kinds to their printed names.
 */
#include "app/tarvix_shared/core/api/api_hata_turu.h"

namespace tarvix {

ApiErrorKind durumTuru(std::optional<int> durum) {
    if (!durum)
        return ApiErrorKind::unknown;
    // Tested before the switch so that 500 and everything above it share one kind.
    if (*durum >= 500)
        return ApiErrorKind::server;
    switch (*durum) {
    case 401:
        return ApiErrorKind::unauthorized;
    case 403:
        return ApiErrorKind::forbidden;
    case 404:
        return ApiErrorKind::notFound;
    case 409:
        return ApiErrorKind::conflict;
    case 422:
        return ApiErrorKind::validation;
    case 429:
        return ApiErrorKind::rateLimited;
    default:
        return ApiErrorKind::unknown;
    }
}

QString apiErrorKindMetni(ApiErrorKind kind) {
    // Indexed by the enum's value, so the order must match ApiErrorKind: notFound is 2 and reads
    // the third name. A kind added there needs its name here at the same position.
    static const char *const adlar[] = {"unauthorized", "forbidden",   "notFound",        "conflict",
                                        "validation",   "rateLimited", "server",          "timeout",
                                        "network",      "cancelled",   "invalidResponse", "unknown"};
    return QStringLiteral("ApiErrorKind.") + QLatin1String(adlar[static_cast<int>(kind)]);
}

} // namespace tarvix
