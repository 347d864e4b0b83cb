#pragma once

// The idefix returns of the stand-in ("/kanal-idefix/iadeler" and the "/kanal-idefix/iade/…"
// writes, reasons and creation), registered with the marketplace module.

namespace tarvix::demo {
class DemoSunucu;
namespace pazaryeri {

void idefixIadeKaydet(DemoSunucu &sunucu);
// The customer questions and order messages ("/kanal-idefix/sorular", "soru/cevapla", "soru/senkron").
void idefixSoruKaydet(DemoSunucu &sunucu);

} // namespace pazaryeri
} // namespace tarvix::demo
