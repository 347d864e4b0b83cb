/*
 * Binds the three cached reads to the session's client: each constructor hands its family a loader
 * and the retry rule, and two of them also reload on the refresh signal. The trash flag reaches
 * the client, while the int key is ignored, so a second int would cache the same data twice.
 */
#include "app/ekranlar/muhasebe/muhasebe_saglayicilar.h"

#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The loads run on the session's client; each is a plain call, never a coroutine lambda.
MhBeyannameSaglayici::MhBeyannameSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = muhasebeIstemciProvider(k)](bool cop) { return c.beyannameler(cop); },
                      rpYenidenDene) {
    // With this as the context object, Qt drops the connection when the provider is destroyed.
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MhBeyannameSaglayici, mhBeyannameProvider)

MhVergiDevirSaglayici::MhVergiDevirSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = muhasebeIstemciProvider(k)](int) { return c.vergiDevirleri(); }, rpYenidenDene) {
    connect(&rpTazelemeProvider(k), &RpTazeleme::degisti, this, [this] { yenile(); });
}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MhVergiDevirSaglayici, mhVergiDevirProvider)

MhOdemeHesaplariSaglayici::MhOdemeHesaplariSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = muhasebeIstemciProvider(k)](int) { return c.odemeHesaplari(); }, rpYenidenDene) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(MhOdemeHesaplariSaglayici, mhOdemeHesaplariProvider)

} // namespace tarvix
