#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

namespace tarvix {

// Whether a module client accepts a reply as a success: an object body, a status below 400, and
// "success" exactly true, or no "success" at all with a status of at least 200.
bool zarfKabul(int durum, const Json &govde);

} // namespace tarvix
