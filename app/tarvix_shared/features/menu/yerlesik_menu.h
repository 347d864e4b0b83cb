#pragma once

#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

namespace tarvix {

// The menu built into the program: shown when nobody is signed in, and to a user who has no
// usable cached menu until the server's first answer. Every entry is usable.
SunucuMenuAgaci yerlesikMenuAgaci();

} // namespace tarvix
