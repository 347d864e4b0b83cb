#pragma once

// The entries of a menu as the sidebar offers them, in its order: each module row that opens a
// route, each sub entry with a target, and the support entry at the foot, with the route a click
// opens (kenar_ogeleri.h decides it). A test that uses it links app_kabuk_kenar.

#include "app/kabuk/kenar_ogeleri.h"
#include "app/kabuk/ust_cubuk_ozeti.h"
#include "app/tarvix_shared/features/menu/sunucu_menu_agaci.h"

#include <QList>
#include <QString>

#include <optional>

namespace tarvix::test {

struct MenuGirisi {
    QString ad; // "Modül › Alt"
    QString rota;
};

inline QList<MenuGirisi> menuGirisleri(const SunucuMenuAgaci &menu,
                                       const std::optional<UstCubukOzeti> &ozet) {
    QList<MenuGirisi> sonuc;
    for (const kenar::GenisOge &oge : kenar::genisOgeler(menu, QString(), std::nullopt)) {
        if (oge.tur != kenar::GenisOge::Tur::modul)
            continue;
        const SunucuMenuModul &modul = menu.moduller[oge.modulIndeksi];
        if (oge.eylem && oge.eylem->tur == kenar::Eylem::Tur::git)
            sonuc << MenuGirisi{modul.etiket, oge.eylem->rota};
        else if (modul.acik && modul.altlar.isEmpty())
            sonuc << MenuGirisi{modul.etiket, modul.rota};
        for (const kenar::AltOge &alt : kenar::altListe(modul, QString(), ozet))
            if (!alt.ayrac && alt.hedef)
                sonuc << MenuGirisi{
                    modul.etiket + QStringLiteral(" › ") + modul.altlar[alt.altIndeksi].etiket, *alt.hedef};
    }
    sonuc << MenuGirisi{menu.destek.etiket, menu.destek.rota};
    return sonuc;
}

} // namespace tarvix::test
