#include "app/ekranlar/teklif/gonder/tkl_gonderim_saglayici.h"

#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

TeklifGonderimSaglayici::TeklifGonderimSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi([&c = teklifIstemciProvider(oturum)](qint64 id) { return c.gonderimVerisi(id); },
                      tklYenidenDene) {
    QObject::connect(&teklifTazelemeProvider(oturum), &TeklifTazeleme::degisti, this, [this] { yenile(); });
}

TeklifGonderimSaglayici &teklifGonderimProvider(Kapsayici &oturum) {
    return oturum.al<TeklifGonderimSaglayici>();
}

} // namespace tarvix
