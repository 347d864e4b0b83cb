#pragma once

// The name of the program's JSON type without its definition, for headers that only declare
// functions taking or giving it: nlohmann's full header costs every file that includes it. A header
// that holds a Json value, or uses one inline, includes <nlohmann/json.hpp> beside this one; the
// reader of outside text, jsonOku, is in json.h, which only the files that call it include, so a
// change there rebuilds those files alone.
#include <nlohmann/json_fwd.hpp>

namespace tarvix {

// The one JSON type of the program: it keeps key order and tells 2 from 2.0, as the server's
// bodies and the lenient readers expect.
using Json = nlohmann::ordered_json;

} // namespace tarvix
