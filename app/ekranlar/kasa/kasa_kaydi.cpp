#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kasa/kasa_acilis_kilidi.h"
#include "app/ekranlar/kasa/kasa_menu_eklemesi.h"
#include "app/ekranlar/kasa/kasa_rotalari.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"

namespace tarvix {

ModulKaydi kasaKaydi() {
    return {.ad = QStringLiteral("kasa"),
            .rotaFabrikasi = kasaEkraniUret,
            .menuEklemesi = kasaMenuyeSatisEkle,
            .kabukHizmetleri = kasaKilidiniAcilistaSurdur,
            // As the shell is built: a till locked at the last run covers the shell's first frame.
            .kabukHizmetleriUstCubukta = true,
            .kabukAdi = QStringLiteral("kasa"),
            // Cashier-only staff get the sale screen as their whole shell, with nothing behind it.
            .kabuk = [](Kapsayici &oturum, QWidget *ust) -> QWidget * {
                return new KasaSatisEkrani(oturum, true, ust);
            }};
}

} // namespace tarvix
