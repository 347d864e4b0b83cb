/*
 * Adapts the generic paged list to sales orders: the chosen tab serves as the query, and the ids
 * follow the order of emirler.
 */
#include "app/ekranlar/satis_emri/se_liste_denetleyici.h"

namespace tarvix {

SeListeDenetleyici::SeListeDenetleyici(Aile::Yukleyici oku, QString sekme, QObject *ust)
    : SayfaliListe(std::move(oku), {}, std::move(sekme), ust) {}

QList<qint64> SeListeDenetleyici::kimlikler(const SatisEmriListesi &l) const {
    QList<qint64> idler;
    idler.reserve(l.emirler.size());
    for (const SatisEmri &e : l.emirler)
        idler.append(e.id);
    return idler;
}

} // namespace tarvix
