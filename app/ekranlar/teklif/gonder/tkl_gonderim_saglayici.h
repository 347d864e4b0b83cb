#pragma once

// The send data of a quote by id (per session), reloaded on every tklTazele with the old value
// kept while the new one loads, retried by tklYenidenDene.

#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(TeklifGonderimSaglayici, teklifGonderimProvider,
                          SaglayiciAilesi<qint64, TeklifGonderimVerisi>);

} // namespace tarvix
