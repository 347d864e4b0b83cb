#include "app/ekranlar/teklif/liste/teklif_liste_saglayicilar.h"

#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

TeklifListeSaglayici::TeklifListeSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = teklifIstemciProvider(oturum)](const TeklifSorgusu &s) { return c.liste(s); },
                      tklYenidenDene) {
    QObject::connect(&teklifTazelemeProvider(oturum), &TeklifTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TeklifListeSaglayici, teklifListeProvider)

TeklifRevizyonSaglayici::TeklifRevizyonSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = teklifIstemciProvider(oturum)](qint64 id) { return c.revizyonlar(id); },
                      tklYenidenDene) {
    QObject::connect(&teklifTazelemeProvider(oturum), &TeklifTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TeklifRevizyonSaglayici, teklifRevizyonProvider)

} // namespace tarvix
