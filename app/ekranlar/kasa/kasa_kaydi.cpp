#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kasa/kasa_kabugu.h"
#include "app/ekranlar/kasa/kasa_menu_eklemesi.h"
#include "app/ekranlar/yer_tutucu_fabrikalar.h"

namespace tarvix {

ModulKaydi kasaKaydi() {
    return {.ad = QStringLiteral("kasa"),
            .rotaFabrikasi = kasaYerTutucusu,
            .menuEklemesi = kasaMenuyeSatisEkle,
            .kabukAdi = QStringLiteral("kasa"),
            .kabuk = [](Kapsayici &oturum, QWidget *ust) -> QWidget * {
                return new KasaKabugu(oturum, ust);
            }};
}

} // namespace tarvix
