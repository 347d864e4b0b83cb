#pragma once

// How a finance list shows a failed load: the missing-right card for a 403, the grey card for a
// route this server lacks, else the error; the server's bare refusal sentence is replaced by the
// one that names the right to ask for.
#include "app/kit/dpx_liste_karti.h"

#include <QString>

#include <exception>

namespace tarvix {

DpxListeKarti::Hal finListeHataHali(std::exception_ptr hata);
QString finListeHataMetni(std::exception_ptr hata);

} // namespace tarvix
