#pragma once

// Lenient readers of the server's loosely typed JSON, for code that reads a few values without a
// record of its own. They never throw: a missing or ill-typed value becomes an empty text, zero,
// an empty list or an empty map.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <string_view>

namespace tarvix {

// The value under a key of an object, null when the key is missing or m is no object: the way to
// reach a field before reading it, azS(azAlan(m, "ad")), without touching a missing key.
const Json &azAlan(const Json &m, std::string_view anahtar);

// The value's text: a text unchanged, an integer in decimal digits, a real in its shortest form
// with a point (3.0), true/false as "true"/"false"; a list or an object as compact JSON; empty
// for null.
QString azS(const Json &v);

// An object as it is; anything else an empty object.
Json azM(const Json &v);

// A list as a list of objects of the same length (an element that is no object becomes an empty
// object); anything else an empty list.
QList<Json> azL(const Json &v);

// The objects of a list in their order, every other element left out; anything else an empty list.
QList<Json> azNesneler(const Json &v);

// The same over a list or an object's values (in the object's order).
QList<Json> azNesneDegerleri(const Json &v);

// A number's whole part (cut toward zero, held within the 64-bit range); otherwise azS(v) read
// as a whole decimal number with optional blanks around it; 0 when that fails ("12.5" gives 0).
qint64 azI(const Json &v);

// A page number of a list's answer, 1 for the first page: azI(v) counted from ilk (1, or 0 for a
// server that counts its pages from 0). Below ilk (0, negative, missing, unreadable) it is 1; past
// son, the pages the same answer says it has (0: not known), it is son; past what an int holds it
// is son, else 1. Nothing overflows on the way: "sayfa": 9223372036854775807 is no page anyone
// asked for.
int azSayfa(const Json &v, int ilk = 1, qint64 son = 0);

// A number as a real; otherwise azS(v) read as a real with a decimal point ("12,5" gives 0). A
// value that would not be finite (the text "NaN", "1e999") gives 0, so one bad cell cannot spoil
// a sum.
double azD(const Json &v);

} // namespace tarvix
