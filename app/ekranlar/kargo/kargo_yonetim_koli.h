#pragma once

// The parcel settings of the web store's card without widgets: the setting as field text, the
// field text as a number, the checks, and the maps the host sends.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QString>

#include <optional>

namespace tarvix {

// A setting as its field's text: empty for none, a number's shortest text with "," (30.0 → "30",
// 2.5 → "2,5"), a text that is no number unchanged.
QString kyKoliMetni(const Json &v);
// A field's text as a number: "," and "." both the decimal point; none when it does not read.
std::optional<double> kyKoliSayi(const QString &metin);
// The threshold and largest parcel: empty when they pass (0 < largest ≤ threshold ≤ 1000).
QString kyKoliHatasi(const QString &esik, const QString &enFazla);
// The default desi: empty when it passes (0 < desi ≤ 1000).
QString kyVarsayilanHatasi(const QString &desi);
// A desi that passed its check as the body carries it: the machine form of what kyKoliSayi read
// ("2,5" → "2.5", "1.000" → "1000"), never the text as typed.
QString kyKoliGovdeMetni(const QString &desi);
// Whether the store can split parcels ("bol" present and not null), and whether it does.
bool kyKoliDestekli(const Json &ayar);
bool kyKoliAcik(const Json &ayar);

} // namespace tarvix
