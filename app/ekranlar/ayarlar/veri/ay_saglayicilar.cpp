/*
 * Defines four session data sources for the settings screens: company, groups, options and
 * devices. They share one pattern and differ in the client call that loads their data. Each takes
 * the settings client from the session, hands the base class a loader and a retry rule, then ties
 * itself to the common refresh object.
 */
#include "app/ekranlar/ayarlar/veri/ay_saglayicilar.h"

#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/tazelenen_aile.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The client is looked up once, during construction, and the loader keeps its address, so the
// client must live as long as loads can run. The loader ignores its int key.
AyFirmaSaglayici::AyFirmaSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->firma(); },
                      okumaKuraliVeya(std::move(kural))) {
    // This runs in the body, once the base class is fully constructed.
    tazelemeyeBagla(ayarlarTazelemeProvider(oturum), this);
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(AyFirmaSaglayici, ayFirmaProvider)

AyGruplarSaglayici::AyGruplarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->gruplar(); },
                      okumaKuraliVeya(std::move(kural))) {
    tazelemeyeBagla(ayarlarTazelemeProvider(oturum), this);
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(AyGruplarSaglayici, ayGruplarProvider)

AySeceneklerSaglayici::AySeceneklerSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->secenekler(); },
                      okumaKuraliVeya(std::move(kural))) {
    tazelemeyeBagla(ayarlarTazelemeProvider(oturum), this);
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(AySeceneklerSaglayici, aySeceneklerProvider)

AyCihazlarSaglayici::AyCihazlarSaglayici(Kapsayici &oturum, YenidenDenemeKurali kural)
    : SaglayiciAilesi([i = &ayarlarIstemciProvider(oturum)](int) { return i->cihazlar(); },
                      okumaKuraliVeya(std::move(kural))) {
    tazelemeyeBagla(ayarlarTazelemeProvider(oturum), this);
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(AyCihazlarSaglayici, ayCihazlarProvider)

AyarlarTazeleme &ayarlarTazelemeProvider(Kapsayici &oturum) {
    // The constructors above all obtain their refresh object through this function.
    return oturum.al<AyarlarTazeleme>();
}

} // namespace tarvix
