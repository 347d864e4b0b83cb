/*
 * Builds the record that plugs marketplace alerts into the shell and the tray. The shell hook ties
 * the alert service to the session container and the shell object and gives it a way to open a
 * route. The tray hooks build the contribution and report when it may have changed.
 */
#include "app/ekranlar/modul_kaydi.h"

#include "app/bildirim/pazaryeri/py_kutu.h"
#include "app/bildirim/pazaryeri/py_tepsi_katkisi.h"
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// Marketplace order and question alerts: new ones come as cards while the main shell is up, and
// the unread ones wait in the tray.
ModulKaydi pazaryeri_bildirimKaydi() {
    return {.ad = QStringLiteral("pazaryeri_bildirim"),
            .kabukHizmetleri =
                [](Kapsayici &oturum, QObject *kabuk) {
                    // The route callback keeps the container's address, so the container must
                    // outlive whatever holds the callback.
                    Kapsayici *k = &oturum;
                    siparisBildirimServisiniTut(oturum, kabuk,
                                                [k](const QString &rota) { ekranaGit(*k, rota); });
                },
            .tepsi = {.katki = [](Kapsayici &oturum) { return pyTepsiKatkisi(oturum); },
                      .izle =
                          [](Kapsayici &oturum, QObject *baglam, std::function<void()> degisti) {
                              // The service, the box and the preferences all signal the same
                              // callback. With baglam as the context object, Qt drops these
                              // connections when it is destroyed.
                              QObject::connect(&oturum.al<SiparisBildirimServisiKaynagi>(),
                                               &SiparisBildirimServisiKaynagi::degisti, baglam, degisti);
                              QObject::connect(&pyKutuProvider(oturum), &PyKutu::degisti, baglam, degisti);
                              QObject::connect(&pyTercihProvider(oturum), &PyTercihNotifier::degisti, baglam,
                                               degisti);
                          }}};
}

} // namespace tarvix
