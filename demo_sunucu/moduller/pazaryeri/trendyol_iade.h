#pragma once

// The Trendyol return claims of the stand-in ("/kanal-trendyol/iadeler", the sync, the mark as
// sent back, the send-back label's data and its print report), registered with the marketplace
// module.

namespace tarvix::demo {
class DemoSunucu;
namespace pazaryeri {

void trendyolIadeKaydet(DemoSunucu &sunucu);

} // namespace pazaryeri
} // namespace tarvix::demo
