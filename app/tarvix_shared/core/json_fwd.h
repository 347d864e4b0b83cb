#pragma once
// Also a guard of the old kind: the precompiled headers hold this header, and a build folder's
// files have read it a second time behind a newly made precompiled header (its cause not found).
// The precompiled header carries the macro, so a second reading is empty: the stream answers below
// may be said only once.
#ifndef TARVIX_JSON_FWD_H
#define TARVIX_JSON_FWD_H

// The name of the program's JSON type without its definition, for headers that only declare
// functions taking or giving it: nlohmann's full header costs every file that includes it. A header
// that holds a Json value, or uses one inline, includes <nlohmann/json.hpp> beside this one; the
// reader of outside text, jsonOku, is in json.h, which only the files that call it include, so a
// change there rebuilds those files alone.
#include <nlohmann/json_fwd.hpp>

#include <QtCore/qtypeinfo.h>

namespace tarvix {

// The one JSON type of the program: it keeps key order and tells 2 from 2.0, as the server's
// bodies and the lenient readers expect.
using Json = nlohmann::ordered_json;

} // namespace tarvix

QT_BEGIN_NAMESPACE
class QDebug;
class QDataStream;
QT_END_NAMESPACE

// QDebug and QDataStream have no operators for the JSON type. Qt's meta type of it (a data row, a
// signal's argument, a QVariant) asks for them anyway, and the answer, no, took every overload of
// the streams' operators tried against the library's conversion to any type: one to three seconds
// of the compiler in each file, or batch, that names the meta type. Said here, the answer is the
// same and costs nothing. The precompiled headers hold this header, so the answer is in place
// before any file of a batch asks.
template <> struct QTypeTraits::has_ostream_operator<QDebug, tarvix::Json> : std::false_type {};
template <> struct QTypeTraits::has_ostream_operator<QDataStream, tarvix::Json> : std::false_type {};
template <> struct QTypeTraits::has_istream_operator<QDataStream, tarvix::Json> : std::false_type {};

#endif // TARVIX_JSON_FWD_H
