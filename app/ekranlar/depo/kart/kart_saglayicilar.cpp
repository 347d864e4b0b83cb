/*
 * Binds the card's two cached reads to their sources. Both fetch functions take a card id and
 * capture their client by reference, so the client must outlive the provider that holds the
 * function.
 */
#include "app/ekranlar/depo/kart/kart_saglayicilar.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

UrunKartiSaglayici::UrunKartiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoIstemciProvider(k)](qint64 id) { return c.urunKarti(id); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UrunKartiSaglayici, urunKartiProvider)

UkDurumSaglayici::UkDurumSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = k.al<HttpClient>()](qint64 id) { return ukDurumOku(c, id); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(UkDurumSaglayici, ukDurumProvider)

} // namespace tarvix
