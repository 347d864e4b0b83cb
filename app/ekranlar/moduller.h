#pragma once

// The modules of the application, one line each: a module's folder app/ekranlar/<ad>/ defines
// `ModulKaydi <ad>Kaydi()` in its <ad>_kaydi.cpp (a background feature does so in its own folder).
// The order is that in which modules answer routes, add to the menu and to the tray. Only the
// program (app.so) and what builds it whole link the list (app_moduller); a test that needs a
// module's record calls that one function and links only that module.

#include "app/ekranlar/modul_kaydi.h"

#include <vector>

#define TARVIX_MODULLER(M)                                                                                   \
    M(ana_sayfa)                                                                                             \
    M(depo)                                                                                                  \
    M(cari)                                                                                                  \
    M(fatura)                                                                                                \
    M(satis_emri)                                                                                            \
    M(teklif)                                                                                                \
    M(finans)                                                                                                \
    M(muhasebe)                                                                                              \
    M(kargo)                                                                                                 \
    M(geliver)                                                                                               \
    M(paketleme)                                                                                             \
    M(siparis_kontrol)                                                                                       \
    M(pazaryeri)                                                                                             \
    M(dijital)                                                                                               \
    M(destek)                                                                                                \
    M(geri_bildirim)                                                                                         \
    M(kasa)                                                                                                  \
    M(kafe)                                                                                                  \
    M(takvim)                                                                                                \
    M(personel)                                                                                              \
    M(uretim)                                                                                                \
    M(eticaret)                                                                                              \
    M(ayarlar)                                                                                               \
    M(pazaryeri_bildirim)                                                                                    \
    M(oto_baski)                                                                                             \
    M(araclar)                                                                                               \
    M(asistan)                                                                                               \
    M(teams)

namespace tarvix {

#define TARVIX_MODUL_BILDIR(ad) ModulKaydi ad##Kaydi();
TARVIX_MODULLER(TARVIX_MODUL_BILDIR)
#undef TARVIX_MODUL_BILDIR

// Every module's record, in the order above: what the "main" entry point puts into the process's
// container (modulListesiniKoy).
std::vector<ModulKaydi> moduller();

} // namespace tarvix
