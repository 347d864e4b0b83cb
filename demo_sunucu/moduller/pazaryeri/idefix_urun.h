#pragma once

// The idefix products of the stand-in ("/kanal-idefix/urunler" and its writes), registered with
// the marketplace module.

namespace tarvix::demo {
class DemoSunucu;
namespace pazaryeri {
void idefixUrunKaydet(DemoSunucu &sunucu);
} // namespace pazaryeri
} // namespace tarvix::demo
