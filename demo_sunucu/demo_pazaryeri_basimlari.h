#pragma once

// The marketplace orders' label prints as the stand-in's modules share them: the marketplace
// module puts this in place (DemoSunucu::pazaryeriBasimlariKoy) and the manual label printing
// (moduller/kargo_etiket) counts a print reported for one of its orders on the order's row.

#include <QString>

namespace tarvix::demo {

class DemoPazaryeriBasimlari {
public:
    virtual ~DemoPazaryeriBasimlari() = default;

    // One more print of the order's label, at the stand-in's now; false for an unknown order.
    virtual bool basildi(const QString &kanal, const QString &siparisNo) = 0;
};

} // namespace tarvix::demo
