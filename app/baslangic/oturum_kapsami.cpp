/*
 * Builds a session container on top of the process one, and ties its lifetime to the shell's.
 * Until oturumuKabugaBagla is called, the returned pointer has no owner but the caller.
 */
#include "app/baslangic/oturum_kapsami.h"

#include "app/baslangic/kapsayici_omru.h"
#include "app/ekranlar/modul_listesi.h"
#include "app/kabuk/oturum_kimligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

Kapsayici *oturumKapsayicisiKur(Kapsayici &surec) {
    auto *oturum = new Kapsayici(surec, nullptr);
    if (const std::optional<OturumKimligi> kimlik = OturumKimligi::durumdan(surec.al<AuthNotifier>().state()))
        oturum->koy(std::make_unique<OturumKimligi>(*kimlik));
    // Runs after the identity is stored, so a module's hook can already find it in the container.
    for (const ModulKaydi &modul : modulListesi(surec).moduller())
        if (modul.oturumHizmetleri)
            modul.oturumHizmetleri(*oturum);
    return oturum;
}

void oturumuKabugaBagla(QWidget *kabuk, Kapsayici *oturum) {
    kapsayiciyiGorunumeBagla(kabuk, oturum);
}

} // namespace tarvix
