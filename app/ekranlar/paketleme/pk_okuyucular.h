#pragma once

// The lenient readers of the packing answers. None of them fails: a missing or odd value gives its
// default.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <string_view>

namespace tarvix {

// Product key → count scanned.
using PkSayac = QMap<QString, qint64>;

// Null gives "", anything else its text form (callers trim).
QString pkS(const Json &v);
// An integer unchanged, another number truncated; else the trimmed text as an integer, or as a
// decimal with a point, truncated ("12,5" gives the default, "12.9" 12); else the default.
qint64 pkI(const Json &v, qint64 varsayilan = 0);
// A number unchanged; else the trimmed text with "," as "." read as a decimal; else the default.
double pkD(const Json &v, double varsayilan = 0);
// An object copied; anything else an empty object.
Json pkM(const Json &v);
// Each element through pkM (an element that is no object becomes an empty object, it is not
// dropped); anything else an empty list.
QList<Json> pkL(const Json &v);
// None when the key is absent, else glB of its value.
std::optional<bool> pkBn(const Json &m, std::string_view anahtar);
// A text whose trimmed form starts with "{" is decoded first (one that does not decode gives
// nothing); an object gives its entries with a non-empty key and a pkI count above 0.
PkSayac sayacOku(const Json &v);

// The trimmed text of a key, for the records.
QString pkMetin(const Json &m, std::string_view anahtar);
// The first characters of a text, at most n UTF-16 units.
QString pkKes(const QString &metin, int n);

} // namespace tarvix
