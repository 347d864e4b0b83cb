#pragma once

// The texts the channel order screens read out of an order's fields.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tarvix {

// The field's text, read leniently.
QString kanalMetni(const Json &h, const char *anahtar);
// The text, or "—" when it is blank.
QString kanalTire(const QString &s);
// The non-blank fields joined with ", ", or "—" when all are blank.
QString kanalBirlesik(const Json &h, std::initializer_list<const char *> anahtarlar);
// The invoice rows of an order's detail, label and text: the type, the name (the company's when
// there is one), then the tax number and office for a company or the national id for a person
// (when given), and the address.
QList<std::pair<QString, QString>> kanalFaturaSatirlari(const Json &siparis);

} // namespace tarvix
