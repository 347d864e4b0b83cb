#pragma once

// The cr… readers: the lenient readers of values the server may send in Turkish form, first
// written for the accounts and read by every module that shows account-like data (the invoices,
// the cafe's reports). Their rules are fixed here once; they differ on purpose from the az…
// readers of the shared core (a decimal comma is read here, an integer text such as "12,9" gives
// 12, and so on). Where the rule
// is the same (a field of an object, an object or nothing) the core's azAlan and azM, which come
// along, serve. None of them fails: a missing or odd value gives an empty text, zero, false, an
// empty list or map.

#include "app/tarvix_shared/core/json_fwd.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <initializer_list>
#include <string_view>

namespace tarvix {

// The text form of a value: a text unchanged, an integer in decimal digits, a real in its
// shortest round-trip form with ".0" for whole values, true/false, lists and objects as JSON;
// null gives the empty text. Not trimmed.
QString crMetin(const Json &v);

// Null → varsayilan; a flag → itself; a number → not 0; otherwise the trimmed, lower-cased text:
// empty → varsayilan; "1", "true", "evet", "on", "yes" → true; any other text → false.
bool crB(const Json &v, bool varsayilan = false);
// A whole number; a real cut toward zero; a flag 1 or 0; a text read as an integer (a "0x"
// prefix reads hexadecimal), else as a real with "," taken as "." and cut; else 0.
qint64 crI(const Json &v);
// The trimmed text form; "" for null.
QString crS(const Json &v);
// A number's value; a text read as a real (exponent allowed), else again with "," as "."; else 0.
// Thousands separators are not known: "1.234,56" gives 0.
double crD(const Json &v);
// The objects of a list, or of an object's values, in order; everything else is left out.
QList<Json> crL(const Json &v);
// The first value whose trimmed text form is not empty, trimmed; "" when none is.
QString crIlk(std::initializer_list<const Json *> degerler);
QString crIlk(const Json &m, std::initializer_list<std::string_view> anahtarlar);

// Whether a status field marks an account active. Besides what crB reads as true, the words the
// server writes ("aktif", "pasif") count; absent or empty is active.
bool crAktif(const Json &v);

// A's value when the key is present and not null, else B's: an empty text in A stays.
const Json &crYoksa(const Json &m, std::string_view a, std::string_view b);

} // namespace tarvix
