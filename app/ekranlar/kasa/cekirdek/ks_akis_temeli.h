#pragma once

// The till's names of the shared write flow's base and phase (app/ekranlar/ortak), which the
// till's code uses.

#include "app/ekranlar/ortak/yazma_akisi_temeli.h"

namespace tarvix {

using KsAkisAsamasi = YazmaAsamasi;
using KsAkisTemeli = YazmaAkisiTemeli;
// The non-template part of every till flow: its signal, phase, flags and busy count.
using KsIslemAkisiTemel = YazmaAkisiTemeli;

} // namespace tarvix
