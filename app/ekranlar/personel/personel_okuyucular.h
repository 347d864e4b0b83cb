#pragma once

// The staff module's lenient readers: never a throw, a missing or mistyped value reads as empty,
// zero or none. Over the core's readers where they agree.

#include "app/tarvix_shared/core/json_fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace tarvix {

// The trimmed text form; "" for null.
QString prS(const Json &v);
// An object as itself; anything else an empty object.
Json prM(const Json &v);
// The objects of a list, or of an object's values.
QList<Json> prL(const Json &v);
// The first value whose trimmed text is not empty, trimmed.
QString prIlk(std::initializer_list<const Json *> adaylar);
// A whole number of 1 or more; none below.
std::optional<qint64> prId(const Json &v);
// A number, or a text read as one ("12.5", "1.250,75"); none for null, empty or unreadable.
std::optional<double> prDn(const Json &v);
// A list's texts, the empty ones left out; anything else nothing.
QStringList _metinListesi(const Json &v);

} // namespace tarvix
