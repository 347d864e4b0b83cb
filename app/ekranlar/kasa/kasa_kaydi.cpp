#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kasa/kasa_kabugu.h"
#include "app/ekranlar/kasa/kasa_menu_eklemesi.h"
#include "app/ekranlar/kasa/kasa_rotalari.h"

namespace tarvix {

ModulKaydi kasaKaydi() {
    return {.ad = QStringLiteral("kasa"),
            .rotaFabrikasi = kasaEkraniUret,
            .menuEklemesi = kasaMenuyeSatisEkle,
            .kabukAdi = QStringLiteral("kasa"),
            .kabuk = [](Kapsayici &oturum, QWidget *ust) -> QWidget * {
                return new KasaKabugu(oturum, ust);
            }};
}

} // namespace tarvix
