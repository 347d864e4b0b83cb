#pragma once

// The assets handed to people, as the stand-in's other modules read them (the staff module's
// per-person asset summary), put in place by the warehouse (moduller/depo/depo_zimmet.cpp), which
// owns the assignments: a reader never sees its documents, only these lines.
#include "demo_sunucu/demo_json.h"

namespace tarvix::demo {

class DemoZimmetler {
public:
    virtual ~DemoZimmetler() = default;
    // Every assignment line, newest first: {"id", "zimmet_no", "durum" ("aktif", "iade", "kayip"),
    // "kisi_anahtar" ("p:<id>" for a listed holder, "k:<name>" for an outsider), "kisi_adi",
    // "kart_ad", "birim", "miktar", "deger" (quantity × unit cost), "zimmet_tarihi",
    // "beklenen_iade", "iade_tarihi", "gecikmis"}.
    virtual Json satirlar() const = 0;
};

} // namespace tarvix::demo
