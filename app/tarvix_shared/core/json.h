#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace tarvix {

// Reads JSON text from outside (answers, files) without throwing: text that does not parse, or
// nests deeper than 512 levels, gives a value whose is_discarded() is true. Real data nests a few
// levels; a value nested thousands deep would exhaust the stack in its first copy.
Json jsonOku(std::string_view metin);

} // namespace tarvix
