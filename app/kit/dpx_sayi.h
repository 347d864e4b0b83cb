#pragma once

// The kit's number fields read and write through the reader in the core (dpxSayiCoz, dpxSayiOku,
// dpxSayiHatasi, DpxSayiKurali, dpxSayiYaz, dpxSayiMetni …): it is logic, not a widget, so a
// library without widgets (a module's core) reads typed numbers without linking the kit. Screens
// keep including this header.
#include "app/core/sayi_okuma.h"
