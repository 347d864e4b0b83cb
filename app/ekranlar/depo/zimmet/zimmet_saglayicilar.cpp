/*
 * Loads an asset page for a query through the session's asset client; the loader holds that client
 * by reference, so the client must outlive this provider.
 */
#include "app/ekranlar/depo/zimmet/zimmet_saglayicilar.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/zimmet/depo_zimmet_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

ZimmetSayfasiSaglayici::ZimmetSayfasiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = depoZimmetIstemciProvider(k)](ZimmetSorgusu s) { return c.zimmetSayfasi(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(ZimmetSayfasiSaglayici, zimmetSayfasiProvider)

} // namespace tarvix
