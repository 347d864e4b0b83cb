/*
 * Binds the cached quote reads to the session's quote client: an id is fetched through detay, and
 * each degisti of the session's TeklifTazeleme calls yenile on the whole family.
 */
#include "app/ekranlar/teklif/tkl_saglayicilar.h"

#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

TeklifDetaySaglayici::TeklifDetaySaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = teklifIstemciProvider(oturum)](qint64 id) { return c.detay(id); },
                      tklYenidenDene) {
    QObject::connect(&teklifTazelemeProvider(oturum), &TeklifTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TeklifDetaySaglayici, teklifDetayProvider)

} // namespace tarvix
