#include "app/ekranlar/depo/urunler/urun_saglayicilar.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
UrunListesiSaglayici::UrunListesiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoUrunIstemciProvider(k)](UrunSorgusu s) { return c.urunler(std::move(s)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrunListesiSaglayici, urunListesiProvider)

UrunBasligiSaglayici::UrunBasligiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoUrunIstemciProvider(k)](int) { return c.urunBasligi(); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrunBasligiSaglayici, urunBasligiProvider)

} // namespace tarvix
