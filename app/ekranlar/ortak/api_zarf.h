#pragma once

// Formatting helpers of the module screens; the lenient JSON readers they use with them come
// along from the shared core.

#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QString>

namespace tarvix {

// "2024-03-05" → "05.03.2024"; "2024-03-05T14:30:00Z" → "05.03.2024 14:30" (no zone conversion).
// A text that does not begin with such a date comes back unchanged.
QString azTarih(const QString &t);

// A date-time of the server ("2025-03-05 14:07:00" or ISO 8601) as "05.03.2025 14:07" on the
// computer's clock (a time with a zone is converted, one without is already local); a text that is
// no date-time comes back unchanged.
QString destekTarih(const QString &t);

// 1234567.891 → "1.234.567,89 ₺", -5 → "-5,00 ₺"; a value that is not finite shows "—".
QString azPara(double x);

} // namespace tarvix
