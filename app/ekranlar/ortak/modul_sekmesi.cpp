/*
 * Builds the handler that sends a chosen tab to the browser or the main window.
 */
#include "app/ekranlar/ortak/modul_sekmesi.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_sekme_seridi.h"

namespace tarvix {

std::function<void(const DpxSekme &)> modulSekmesineGit(Kapsayici &kapsayici) {
    // The handler keeps this pointer, so the container must outlive it.
    Kapsayici *k = &kapsayici;
    return [k](const DpxSekme &sekme) {
        if (sekme.web)
            siteyiAc(sekme.hedef);
        else
            ekranaGit(*k, sekme.hedef);
    };
}

} // namespace tarvix
