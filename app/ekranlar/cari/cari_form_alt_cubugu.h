#pragma once

// The account form's bottom bar is the form frame's save row.

#include "app/kit/dpx_form_alt_cubugu.h"

namespace tarvix {

using CariFormAltCubugu = DpxFormAltCubugu;

} // namespace tarvix
