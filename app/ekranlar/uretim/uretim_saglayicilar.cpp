#include "app/ekranlar/uretim/uretim_saglayicilar.h"

#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/uretim/uretim_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

UrOzetSaglayici::UrOzetSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](int) { return c.ozet(); },
                      ModulAktarim::okumaTekrari) {}

UrRecetelerSaglayici::UrRecetelerSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](UrSorgu s) { return c.receteler(std::move(s)); },
                      ModulAktarim::okumaTekrari) {}

UrEmirlerSaglayici::UrEmirlerSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](UrSorgu s) { return c.emirler(std::move(s)); },
                      ModulAktarim::okumaTekrari) {}

UrReceteSaglayici::UrReceteSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](qint64 id) { return c.recete(id); },
                      ModulAktarim::okumaTekrari) {}

UrEmirSaglayici::UrEmirSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = urIstemciProvider(oturum)](qint64 id) { return c.emir(id); },
                      ModulAktarim::okumaTekrari) {}

UrTazeleme &urTazelemeProvider(Kapsayici &oturum) {
    return oturum.al<UrTazeleme>();
}
UrOzetSaglayici &urOzetProvider(Kapsayici &oturum) {
    return oturum.al<UrOzetSaglayici>();
}
UrRecetelerSaglayici &urRecetelerProvider(Kapsayici &oturum) {
    return oturum.al<UrRecetelerSaglayici>();
}
UrEmirlerSaglayici &urEmirlerProvider(Kapsayici &oturum) {
    return oturum.al<UrEmirlerSaglayici>();
}
UrReceteSaglayici &urReceteProvider(Kapsayici &oturum) {
    return oturum.al<UrReceteSaglayici>();
}
UrEmirSaglayici &urEmirProvider(Kapsayici &oturum) {
    return oturum.al<UrEmirSaglayici>();
}

void urTazele(Kapsayici &oturum) {
    urOzetProvider(oturum).yenile();
    urRecetelerProvider(oturum).yenile();
    urReceteProvider(oturum).yenile();
    urEmirlerProvider(oturum).yenile();
    urEmirProvider(oturum).yenile();
    urTazelemeProvider(oturum).artir();
}

} // namespace tarvix
