/*
 * Fetches a stock-count page for a query through the session's count client, which is looked up
 * once at construction and must outlive this provider family.
 */
#include "app/ekranlar/depo/sayim/sayim_saglayicilar.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/sayim/depo_sayim_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

SayimSayfasiSaglayici::SayimSayfasiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = depoSayimIstemciProvider(k)](SayimSorgusu s) { return c.sayimSayfasi(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(SayimSayfasiSaglayici, sayimSayfasiProvider)

} // namespace tarvix
