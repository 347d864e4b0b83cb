#include "app/ekranlar/depo/depo_saglayicilar.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The loads run on the session's clients; each is a plain call, never a coroutine lambda.
HareketListesiSaglayici::HareketListesiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = depoIstemciProvider(k)](HareketSorgusu s) { return c.hareketler(std::move(s)); }) {}

HareketSecenekleriSaglayici::HareketSecenekleriSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoIstemciProvider(k)](int) { return c.hareketSecenekleri(); }) {}

IstasyonListeleriSaglayici::IstasyonListeleriSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoIstemciProvider(k)](int) { return c.istasyon(); }) {}

DepoLokasyonlariSaglayici::DepoLokasyonlariSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoLokasyonIstemciProvider(k)](qint64 depoId) { return c.liste(depoId); }) {}

HareketListesiSaglayici &hareketListesiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<HareketListesiSaglayici>();
}

HareketSecenekleriSaglayici &hareketSecenekleriProvider(Kapsayici &kapsayici) {
    return kapsayici.al<HareketSecenekleriSaglayici>();
}

IstasyonListeleriSaglayici &istasyonListeleriProvider(Kapsayici &kapsayici) {
    return kapsayici.al<IstasyonListeleriSaglayici>();
}

DepoLokasyonlariSaglayici &depoLokasyonlariProvider(Kapsayici &kapsayici) {
    return kapsayici.al<DepoLokasyonlariSaglayici>();
}

} // namespace tarvix
