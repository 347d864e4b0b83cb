/*
 * Builds a tab's list query from the chosen filter and the search text, and reloads on a choice.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_filtreli_sekme.h"

#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"

namespace tarvix {

KanalFiltreliSekme::KanalFiltreliSekme(Kapsayici &oturum, Ayar ayar,
                                       std::shared_ptr<BekleyenYazmalar> bekleyen, QObject *ust)
    : KanalSekmeDenetleyici(oturum, std::move(ayar), std::move(bekleyen), ust) {}

AzSorgu KanalFiltreliSekme::sorgu() const {
    AzSorgu q;
    kanalSorguyaEkle(q, QStringLiteral("filtre"), filtre_);
    aramaEkle(q);
    return q;
}

// The filter is stored before the load starts, because sorgu builds the query from filtre_.
void KanalFiltreliSekme::filtreSec(const QString &deger) {
    filtre_ = deger;
    yukleBaslat();
}

} // namespace tarvix
