#pragma once

// The idefix finance month of the stand-in ("/kanal-idefix/finans"), computed from the channel
// screens' idefix orders, which the caller hands over.

#include <functional>
#include <vector>

namespace tarvix::demo {
class DemoSunucu;
namespace pazaryeri {
struct Siparis;
// siparisler: the idefix orders, oldest first, made when first asked for.
void idefixFinansKaydet(DemoSunucu &sunucu, std::function<const std::vector<Siparis> *()> siparisler);
} // namespace pazaryeri
} // namespace tarvix::demo
