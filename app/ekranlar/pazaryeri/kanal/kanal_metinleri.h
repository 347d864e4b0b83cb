#pragma once

// The texts the channel order screens read out of an order's fields.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <initializer_list>

namespace tarvix {

// The field's text, read leniently.
QString kanalMetni(const Json &h, const char *anahtar);
// The text, or "—" when it is blank.
QString kanalTire(const QString &s);
// The non-blank fields joined with ", ", or "—" when all are blank.
QString kanalBirlesik(const Json &h, std::initializer_list<const char *> anahtarlar);

} // namespace tarvix
