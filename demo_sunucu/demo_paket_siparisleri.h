#pragma once

// The packing stand-in's orders as the order-check stand-in reads them: the packing module
// (moduller/paketleme) puts this in place (DemoSunucu::paketSiparisleriKoy), so an order packed at
// the packing station shows as packed when its label is checked.

#include "demo_sunucu/demo_json.h"

#include <QList>

namespace tarvix::demo {

class DemoPaketSiparisleri {
public:
    virtual ~DemoPaketSiparisleri() = default;

    // Every order of "paketleme/siparisler" as that document holds it, with "onceki"
    // {"durum": "tamamlandi", "bitis"} when the station finished packing it.
    virtual QList<Json> siparisler() const = 0;
};

} // namespace tarvix::demo
