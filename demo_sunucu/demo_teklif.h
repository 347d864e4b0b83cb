#pragma once

// The quotes as the stand-in's other modules read them: the account module's quote tab lists an
// account's quotes through this. The quote module puts its own in place
// (DemoSunucu::teklifKoy), so a quote made through its routes shows in the account's tab; without
// it the account module lists its own document.

#include "demo_sunucu/demo_json.h"

#include <QList>

namespace tarvix::demo {

class DemoTeklifler {
public:
    virtual ~DemoTeklifler() = default;
    // The account's quotes in the rows of the account's own list: {"id", "cari_id", "teklif_no",
    // "baslik", "gun_once", "durum" (its label), "para_birimi", "tutar"}.
    virtual QList<Json> cariTeklifleri(qint64 cariId) = 0;
};

} // namespace tarvix::demo
