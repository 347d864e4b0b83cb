/*
 * Loads a quote's send data through the session's client, held by reference so it must outlive
 * this family; the connection, bound to this, reloads on each refresh signal.
 */
#include "app/ekranlar/teklif/gonder/tkl_gonderim_saglayici.h"

#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

TeklifGonderimSaglayici::TeklifGonderimSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = teklifIstemciProvider(oturum)](qint64 id) { return c.gonderimVerisi(id); },
                      tklYenidenDene) {
    QObject::connect(&teklifTazelemeProvider(oturum), &TeklifTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TeklifGonderimSaglayici, teklifGonderimProvider)

} // namespace tarvix
