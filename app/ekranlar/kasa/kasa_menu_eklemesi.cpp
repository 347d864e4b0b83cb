/*
 * Puts the sale entry at the front of the first "kasa_satis" module in a copy of the menu tree, or
 * returns the tree as it came.
 */
#include "app/ekranlar/kasa/kasa_menu_eklemesi.h"

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

namespace tarvix {

SunucuMenuAgaci kasaMenuyeSatisEkle(const SunucuMenuAgaci &agac) {
    const QString rota = QStringLiteral("/kasa-satis");
    for (qsizetype i = 0; i < agac.moduller.size(); ++i) {
        const SunucuMenuModul &modul = agac.moduller[i];
        if (modul.anahtar != u"kasa_satis")
            continue;
        for (const SunucuMenuAlt &alt : modul.altlar)
            if (rotaYolu(alt.rota) == rota)
                return agac;
        SunucuMenuAlt satis;
        satis.anahtar = QStringLiteral("ks-satis-ekrani");
        satis.etiket = QStringLiteral("Satış Ekranı");
        satis.rota = rota;
        satis.acik = modul.acik;
        satis.ikon = QStringLiteral("bi-cart3");
        // agac is const, so the entry goes into a copy, where index i names the same module.
        SunucuMenuAgaci yeni = agac;
        yeni.moduller[i].altlar.prepend(satis);
        return yeni;
    }
    return agac;
}

} // namespace tarvix
