#pragma once

// The idefix and Shopier channel screens' paths of the stand-in ("/kanal-siparis",
// "/kanal-idefix/", "/kanal-shopier/"), registered with the marketplace module.

namespace tarvix::demo {
class DemoSunucu;
namespace pazaryeri {
void kanalKaydet(DemoSunucu &sunucu);
} // namespace pazaryeri
} // namespace tarvix::demo
