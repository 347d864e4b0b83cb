#pragma once

// The cached quote reads that screens watch (per session): a loaded quote by id, reloaded on
// every tklTazele with the old value kept while the new one loads, retried by tklYenidenDene.

#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/tarvix_shared/core/providers/oturum_saglayicisi.h"

namespace tarvix {

class Kapsayici;

TARVIX_OTURUM_SAGLAYICISI(TeklifDetaySaglayici, teklifDetayProvider, SaglayiciAilesi<qint64, TeklifDetay>);

} // namespace tarvix
