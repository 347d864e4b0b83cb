#include "app/ekranlar/teklif/liste/teklif_liste_saglayicilar.h"

#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

TeklifListeSaglayici::TeklifListeSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = teklifIstemciProvider(oturum)](const TeklifSorgusu &s) { return c.liste(s); },
                      tklYenidenDene) {
    QObject::connect(&teklifTazelemeProvider(oturum), &TeklifTazeleme::degisti, this, [this] { yenile(); });
}

TeklifRevizyonSaglayici::TeklifRevizyonSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = teklifIstemciProvider(oturum)](qint64 id) { return c.revizyonlar(id); },
                      tklYenidenDene) {
    QObject::connect(&teklifTazelemeProvider(oturum), &TeklifTazeleme::degisti, this, [this] { yenile(); });
}

TeklifListeSaglayici &teklifListeProvider(Kapsayici &oturum) {
    return oturum.al<TeklifListeSaglayici>();
}

TeklifRevizyonSaglayici &teklifRevizyonProvider(Kapsayici &oturum) {
    return oturum.al<TeklifRevizyonSaglayici>();
}

} // namespace tarvix
