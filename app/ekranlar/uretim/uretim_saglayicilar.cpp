/*
 * Defines the session's cached reads for production and the way to refresh them together. Each
 * provider family hands its key to the matching call of the client and shares the retry rule
 * ModulAktarim::okumaTekrari. Windows and lists watch entries of these families, and urTazele
 * renews all five before it moves the refresh counter.
 */
#include "app/ekranlar/uretim/uretim_saglayicilar.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The int key is ignored: there is a single summary, watched under key 0 by the recipe window. The
// lambda holds the client by reference, so the client has to outlive the family.
UrOzetSaglayici::UrOzetSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](int) { return c.ozet(); },
                      ModulAktarim::okumaTekrari) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrOzetSaglayici, urOzetProvider)

UrRecetelerSaglayici::UrRecetelerSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](UrSorgu s) { return c.receteler(std::move(s)); },
                      ModulAktarim::okumaTekrari) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrRecetelerSaglayici, urRecetelerProvider)

UrEmirlerSaglayici::UrEmirlerSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](UrSorgu s) { return c.emirler(std::move(s)); },
                      ModulAktarim::okumaTekrari) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrEmirlerSaglayici, urEmirlerProvider)

UrReceteSaglayici::UrReceteSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](qint64 id) { return c.recete(id); },
                      ModulAktarim::okumaTekrari) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrReceteSaglayici, urReceteProvider)

UrEmirSaglayici::UrEmirSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](qint64 id) { return c.emir(id); },
                      ModulAktarim::okumaTekrari) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrEmirSaglayici, urEmirProvider)

UrTazeleme &urTazelemeProvider(Kapsayici &oturum) {
    return oturum.al<UrTazeleme>();
}
// Calls yenile() without a key, unlike the recipe window, which renews just its own id.
void urTazele(Kapsayici &oturum) {
    urOzetProvider(oturum).yenile();
    urRecetelerProvider(oturum).yenile();
    urReceteProvider(oturum).yenile();
    urEmirlerProvider(oturum).yenile();
    urEmirProvider(oturum).yenile();
    // Comes last, so whoever reacts to the counter finds the families already told to renew.
    urTazelemeProvider(oturum).artir();
}

} // namespace tarvix
