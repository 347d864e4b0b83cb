#pragma once

// The send data of a quote by id (per session), reloaded on every tklTazele with the old value
// kept while the new one loads, retried by tklYenidenDene.

#include "app/ekranlar/teklif/gonder/tkl_gonderim.h"
#include "app/tarvix_shared/core/providers/saglayici_ailesi.h"

namespace tarvix {

class Kapsayici;

class TeklifGonderimSaglayici final : public SaglayiciAilesi<qint64, TeklifGonderimVerisi> {
public:
    static constexpr bool kOturumaAit = true;
    explicit TeklifGonderimSaglayici(Kapsayici &oturum);
};

TeklifGonderimSaglayici &teklifGonderimProvider(Kapsayici &oturum);

} // namespace tarvix
