#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

namespace tarvix {

// The keys of personal data that never reach a log line or a debug print.
bool prKisiselAnahtar(std::string_view anahtar);
// A staff object or request body as a log line may show it: every personal field (national id,
// IBAN, birth date, address), at any depth, written as "•••".
Json prGunlukKopyasi(const Json &deger);
// That copy as compact JSON text.
QString prGunlukMetni(const Json &deger);

} // namespace tarvix
