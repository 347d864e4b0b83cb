#include "app/ekranlar/modul_kaydi.h"

// The modules of the application, one line each: a module's folder app/ekranlar/<ad>/ defines
// `ModulKaydi <ad>Kaydi()` in its <ad>_kaydi.cpp. The order is that in which modules answer
// routes and add to the menu.
#define TARVIX_MODULLER(M)                                                                                   \
    M(depo)                                                                                                  \
    M(cari)                                                                                                  \
    M(finans)                                                                                                \
    M(geliver)                                                                                               \
    M(dijital)                                                                                               \
    M(destek)                                                                                                \
    M(kasa)                                                                                                  \
    M(kafe)                                                                                                  \
    M(takvim)                                                                                                \
    M(takvim_ust)

namespace tarvix {

#define TARVIX_MODUL_BILDIR(ad) ModulKaydi ad##Kaydi();
TARVIX_MODULLER(TARVIX_MODUL_BILDIR)
#undef TARVIX_MODUL_BILDIR

const std::vector<ModulKaydi> &moduller() {
#define TARVIX_MODUL_SATIRI(ad) ad##Kaydi(),
    static const std::vector<ModulKaydi> liste = {TARVIX_MODULLER(TARVIX_MODUL_SATIRI)};
#undef TARVIX_MODUL_SATIRI
    return liste;
}

const ModulRozeti *modulRozeti(const QString &yer) {
    for (const ModulKaydi &modul : moduller())
        for (const ModulRozeti &rozet : modul.rozetler)
            if (rozet.yer == yer)
                return &rozet;
    return nullptr;
}

QList<QWidget *> modulUstCubukDugmeleri(Kapsayici &oturum, QWidget *ust) {
    QList<QWidget *> dugmeler;
    for (const ModulKaydi &modul : moduller())
        if (modul.ustCubukDugmeleri)
            dugmeler += modul.ustCubukDugmeleri(oturum, ust);
    return dugmeler;
}

QWidget *modulKabugu(const QString &ad, Kapsayici &oturum, QWidget *ust) {
    for (const ModulKaydi &modul : moduller())
        if (modul.kabuk && modul.kabukAdi == ad)
            return modul.kabuk(oturum, ust);
    return nullptr;
}

} // namespace tarvix
