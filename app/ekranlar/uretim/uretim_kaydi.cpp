/*
 * Binds the four production paths to the same screen widget, each with the name of the tab it
 * opens on. The returned record hands the module's name and the function that fills the route
 * table to whoever collects the modules.
 */
#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/uretim/uretim_ekrani.h"

namespace tarvix {

namespace {

EkranKurucu sekme(const char *ad) {
    // The name is copied into the closure as a QString, because the builder runs later than this
    // call.
    return EkranKurucu{[s = QString::fromLatin1(ad)](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new UretimEkrani(oturum, s, ust);
    }};
}

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/uretim")}, [](const RotaParcalari &) { return sekme("genel"); });
    t.yol({QStringLiteral("/uretim/receteler")}, [](const RotaParcalari &) { return sekme("receteler"); });
    t.yol({QStringLiteral("/uretim/emirler")}, [](const RotaParcalari &) { return sekme("emirler"); });
    t.yol({QStringLiteral("/uretim/malzeme-ihtiyaci")},
          [](const RotaParcalari &) { return sekme("ihtiyac"); });
}

} // namespace

ModulKaydi uretimKaydi() {
    return {.ad = QStringLiteral("uretim"), .rotalar = rotalar};
}

} // namespace tarvix
