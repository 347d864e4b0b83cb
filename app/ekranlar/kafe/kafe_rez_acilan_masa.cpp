/*
 * Keeps one table id until it is taken: ayarla overwrites an id still waiting, and tuket empties
 * the member before it signals, so slots already read it as empty.
 */
#include "app/ekranlar/kafe/kafe_rez_acilan_masa.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

void KafeRezAcilanMasa::ayarla(qint64 masaId) {
    masaId_ = masaId;
    Q_EMIT degisti();
}

std::optional<qint64> KafeRezAcilanMasa::tuket() {
    std::optional<qint64> id;
    id.swap(masaId_);
    if (id)
        Q_EMIT degisti();
    return id;
}

KafeRezAcilanMasa &kafeRezAcilanMasaProvider(Kapsayici &oturum) {
    return oturum.al<KafeRezAcilanMasa>();
}

} // namespace tarvix
