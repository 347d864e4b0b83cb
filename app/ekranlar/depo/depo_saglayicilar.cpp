/*
 * Connects each watched warehouse read to the client call that loads it. A family fetches its
 * client from the session's container once, when it is built, and its loader keeps a reference, so
 * the client must outlive the family. The loaders that take an int ignore it: another key would
 * repeat the same request as a separate entry, which is why one fixed key is enough.
 */
#include "app/ekranlar/depo/depo_saglayicilar.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The loads run on the session's clients; each is a plain call, never a coroutine lambda.
HareketListesiSaglayici::HareketListesiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = depoIstemciProvider(k)](HareketSorgusu s) { return c.hareketler(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(HareketListesiSaglayici, hareketListesiProvider)

HareketSecenekleriSaglayici::HareketSecenekleriSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoIstemciProvider(k)](int) { return c.hareketSecenekleri(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(HareketSecenekleriSaglayici, hareketSecenekleriProvider)

IstasyonListeleriSaglayici::IstasyonListeleriSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoIstemciProvider(k)](int) { return c.istasyon(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(IstasyonListeleriSaglayici, istasyonListeleriProvider)

DepoLokasyonlariSaglayici::DepoLokasyonlariSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoLokasyonIstemciProvider(k)](qint64 depoId) { return c.liste(depoId); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DepoLokasyonlariSaglayici, depoLokasyonlariProvider)

} // namespace tarvix
