#include "app/ekranlar/kafe/kafe_menu_eklemesi.h"

#include "app/tarvix_shared/core/utils/rota_parcalari.h"

namespace tarvix {

SunucuMenuAgaci kafeMenuyeSalonEkle(const SunucuMenuAgaci &agac) {
    const QString rota = QStringLiteral("/zelpa-kafem/salonlar");
    for (qsizetype i = 0; i < agac.moduller.size(); ++i) {
        const SunucuMenuModul &modul = agac.moduller[i];
        if (modul.anahtar != u"zelpa_kafem")
            continue;
        qsizetype yer = modul.altlar.size();
        bool yerBulundu = false;
        for (qsizetype j = 0; j < modul.altlar.size(); ++j) {
            const QString yol = rotaYolu(modul.altlar[j].rota);
            if (yol == rota)
                return agac;
            if (!yerBulundu && (yol == u"/zelpa-kafem/menu" || yol == u"/zelpa-kafem/menu-yonetimi")) {
                yer = j + 1;
                yerBulundu = true;
            }
        }
        SunucuMenuAlt salon;
        salon.anahtar = QStringLiteral("zk-salonlar");
        salon.etiket = QStringLiteral("Salonlar & Masalar");
        salon.rota = rota;
        salon.acik = modul.acik;
        // Its neighbours carry no icon of their own; a name the menu does not know would draw an
        // empty circle and push the whole submenu to the right.
        salon.ikon.clear();
        SunucuMenuAgaci yeni = agac;
        yeni.moduller[i].altlar.insert(yer, salon);
        return yeni;
    }
    return agac;
}

} // namespace tarvix
