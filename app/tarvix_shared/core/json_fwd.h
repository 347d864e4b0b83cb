#pragma once

// The name of the program's JSON type without its definition, for headers that only declare
// functions taking or giving it: nlohmann's full header costs every file that includes it.
#include <nlohmann/json_fwd.hpp>

namespace tarvix {

// The one JSON type of the program: it keeps key order and tells 2 from 2.0, as the server's
// bodies and the lenient readers expect.
using Json = nlohmann::ordered_json;

} // namespace tarvix
