#include "app/ekranlar/depo/doviz/doviz_saglayici.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/doviz/depo_doviz_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// A plain call on the session's client, never a coroutine lambda.
DovizSayfasiSaglayici::DovizSayfasiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = depoDovizIstemciProvider(k)](DovizSorgusu s) { return c.dovizSayfasi(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(DovizSayfasiSaglayici, dovizSayfasiProvider)

} // namespace tarvix
