#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kasa/kasa_menu_eklemesi.h"
#include "app/ekranlar/kasa/kasa_rotalari.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"

namespace tarvix {

ModulKaydi kasaKaydi() {
    return {.ad = QStringLiteral("kasa"),
            .rotaFabrikasi = kasaEkraniUret,
            .menuEklemesi = kasaMenuyeSatisEkle,
            .kabukAdi = QStringLiteral("kasa"),
            // Cashier-only staff get the sale screen as their whole shell, with nothing behind it.
            .kabuk = [](Kapsayici &oturum, QWidget *ust) -> QWidget * {
                return new KasaSatisEkrani(oturum, true, ust);
            }};
}

} // namespace tarvix
