#include "app/ekranlar/depo/fiyat/fiyat_saglayicilar.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

FiyatSayfasiSaglayici::FiyatSayfasiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoFiyatIstemciProvider(k)](int) { return c.fiyatSayfa(); }) {}

FiyatGecmisiSaglayici::FiyatGecmisiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoFiyatIstemciProvider(k)](int sayfa) { return c.fiyatGecmis(sayfa); }) {}

FiyatKartSaglayici::FiyatKartSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoFiyatIstemciProvider(k)](qint64 id) { return c.fiyatKart(id); }) {}

FiyatSayfasiSaglayici &fiyatSayfasiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FiyatSayfasiSaglayici>();
}

FiyatGecmisiSaglayici &fiyatGecmisiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FiyatGecmisiSaglayici>();
}

FiyatKartSaglayici &fiyatKartProvider(Kapsayici &kapsayici) {
    return kapsayici.al<FiyatKartSaglayici>();
}

} // namespace tarvix
