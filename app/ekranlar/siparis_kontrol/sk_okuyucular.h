#pragma once

// The lenient readers of the order-check answers and the station's date texts. None of them
// fails: a missing or odd value gives its default.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <string_view>

namespace tarvix {

// Null gives "", anything else its text, trimmed.
QString skS(const Json &v);
// An integer as it is, another number truncated, else the trimmed text as an integer, else the
// default.
qint64 skI(const Json &v, qint64 varsayilan = 0);
// An object as it is; anything else an empty object.
Json skM(const Json &v);
// The object elements of a list (other elements dropped); anything else an empty list.
QList<Json> skL(const Json &v);
// skS of a key of an object ("" when absent or m is no object).
QString skMetin(const Json &m, std::string_view anahtar);

// The display name of a marketplace code; an unknown code is its own name (exact match).
QString skPazaryeriAdi(const QString &kod);

// "2025-03-07", the history's day key.
QString skGun(const QDate &gun);
// "14:05:09".
QString skSaat(const QDateTime &zaman);
// A server date as "07.03.2025", with " 14:05" when the trimmed text has at least 11 characters;
// a text that is no date comes back trimmed.
QString skTarihSaat(const QString &metin);

} // namespace tarvix
