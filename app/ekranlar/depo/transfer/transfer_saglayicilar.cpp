/*
 * Binds the two cached transfer reads to the session's client: the list keyed by state text, the
 * detail keyed by id.
 */
#include "app/ekranlar/depo/transfer/transfer_saglayicilar.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The lambda holds the client by reference, so the client must outlive this provider.
TransferListesiSaglayici::TransferListesiSaglayici(Kapsayici &k)
    : SaglayiciAilesi(
          [&c = depoTransferIstemciProvider(k)](QString durum) { return c.transferler(std::move(durum)); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TransferListesiSaglayici, transferListesiProvider)

TransferDetayiSaglayici::TransferDetayiSaglayici(Kapsayici &k)
    : SaglayiciAilesi([&c = depoTransferIstemciProvider(k)](qint64 id) { return c.transferDetay(id); }) {}
TARVIX_OTURUM_SAGLAYICISI_ERISIMI(TransferDetayiSaglayici, transferDetayiProvider)

} // namespace tarvix
