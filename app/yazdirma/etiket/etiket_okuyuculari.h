#pragma once

// The lenient readers of the label model. Label data and template settings come from several
// screens and from the server's print jobs, typed loosely (numbers as texts, "12,5", flags as
// "evet"); these readers never throw and turn anything unexpected into a default.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace tarvix {

// A finite number; a text trimmed with "," read as "." ("12,5" gives 12.5, "1.234,5" fails);
// true 1, false 0; the default for anything else.
double sayiOku(const Json &deger, double varsayilan);
// sayiOku cut toward zero ("12.9" gives 12, "-3.7" gives -3); the default when it fails.
qint64 tamSayiOku(const Json &deger, qint64 varsayilan);
// A text as it is (not trimmed); true "1", false ""; integers in digits; reals in their shortest
// form (7.0 gives "7", 2.5 "2.5"); null, lists and objects "".
QString metinOku(const Json &deger);
// null false; a number unless zero; a text unless it is blank, "0", "false", "hayir" or "hayır"
// (trimmed, any case); a list or an object when it has an entry.
bool mantikOku(const Json &deger);
// An object as it is; anything else an empty object.
Json haritaOku(const Json &deger);
// The objects of a list (or of an object's values), in order; other elements dropped.
QList<Json> haritaListesiOku(const Json &deger);
// The elements of a list as trimmed texts (metinOku), the empty ones dropped.
QList<QString> metinListesiOku(const Json &deger);

} // namespace tarvix
