#pragma once

#include "app/ekranlar/ortak/modul_aktarim.h"

namespace tarvix {

// The operation id of one kind of warehouse write: kept while the same input is sent again after
// an answer that never came, new for any other input and after an answer (the transport's
// YazmaKimligi, with the warehouse's lower-case UUID ids).
using DepoIslemKimligi = YazmaKimligi;

} // namespace tarvix
