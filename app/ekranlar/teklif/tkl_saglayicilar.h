#pragma once

// The cached quote reads that screens watch (per session): a loaded quote by id, reloaded on
// every tklTazele with the old value kept while the new one loads, retried by tklYenidenDene.

#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class TeklifDetaySaglayici final : public SaglayiciAilesi<qint64, TeklifDetay> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TeklifDetaySaglayici(Kapsayici &oturum);
};

TeklifDetaySaglayici &teklifDetayProvider(Kapsayici &oturum);

} // namespace tarvix
