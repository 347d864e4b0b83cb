/*
 * Ties three session families to the warehouse price client. Each constructor looks the client up
 * in the container and its fetch lambda keeps a reference, so the client has to outlive the
 * family.
 */
#include "app/ekranlar/depo/fiyat/fiyat_saglayicilar.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The key is ignored: a second key would only fetch the same page again.
FiyatSayfasiSaglayici::FiyatSayfasiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoFiyatIstemciProvider(k)](int) { return c.fiyatSayfa(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FiyatSayfasiSaglayici, fiyatSayfasiProvider)

FiyatGecmisiSaglayici::FiyatGecmisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoFiyatIstemciProvider(k)](int sayfa) { return c.fiyatGecmis(sayfa); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FiyatGecmisiSaglayici, fiyatGecmisiProvider)

FiyatKartSaglayici::FiyatKartSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoFiyatIstemciProvider(k)](qint64 id) { return c.fiyatKart(id); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(FiyatKartSaglayici, fiyatKartProvider)

} // namespace tarvix
