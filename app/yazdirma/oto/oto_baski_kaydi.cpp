#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/yazdirma/oto/oto_baski_tepsi_katkisi.h"
#include "app/yazdirma/oto/otomatik_baski_servisi.h"

namespace tarvix {

// Automatic shipping-label printing: this computer prints the firm's labels while the main shell
// is up, when it is the one, and shows the printer's state in the tray.
ModulKaydi oto_baskiKaydi() {
    return {.ad = QStringLiteral("oto_baski"),
            .kabukHizmetleri =
                [](Kapsayici &oturum, QObject *kabuk) {
                    Kapsayici *k = &oturum;
                    otomatikBaskiyiTut(oturum, kabuk, [k](const QString &rota) { ekranaGit(*k, rota); });
                },
            // The top bar's label-printer badge shows this service's state.
            .kabukHizmetleriUstCubukta = true,
            .tepsi = {.katki = [](Kapsayici &oturum) { return otoBaskiTepsiKatkisi(oturum); },
                      .izle =
                          [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                              QObject::connect(&oturum.al<OtomatikBaskiKaynagi>(),
                                               &OtomatikBaskiKaynagi::degisti, baglam, std::move(degisti));
                          }}};
}

} // namespace tarvix
