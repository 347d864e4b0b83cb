#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/kafe/kafe_menu_eklemesi.h"
#include "app/ekranlar/kafe/kafe_qr.h"
#include "app/ekranlar/kafe/kafe_rotalari.h"
#include "app/ekranlar/kafe/kafe_yazici_servisi.h"
#include "app/ekranlar/kafe/kafe_z_akisi.h"

namespace tarvix {

// The cafe: its routes, its menu entry, the signed-in user's QR queue and Z close (made at sign-in,
// so a close left unclear is found at once, and gone at sign-out) and, while the main shell is
// up, the kitchen-ticket printing of this computer.
ModulKaydi kafeKaydi() {
    return {.ad = QStringLiteral("kafe"),
            .rotaFabrikasi = kafeEkraniUret,
            .menuEklemesi = kafeMenuyeSalonEkle,
            .oturumHizmetleri =
                [](Kapsayici &oturum) {
                    kafeQrProvider(oturum);
                    kafeZAkisiProvider(oturum);
                },
            .kabukHizmetleri =
                [](Kapsayici &oturum, QObject *kabuk) {
                    kafeFisYazicisiniTut(oturum, kabuk);
                }};
}

} // namespace tarvix
