/*
 * Registers the station's path in the screen table with a factory; each call of it builds a new
 * screen from the given container and hands it to the given parent widget.
 */
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/siparis_kontrol/siparis_kontrol_ekrani.h"

namespace tarvix {

// The order-check station: its screen on "/siparis-kontrol".
ModulKaydi siparis_kontrolKaydi() {
    return {.ad = QStringLiteral("siparis_kontrol"), .rotalar = [](EkranTablosu &t) {
                t.yol({QStringLiteral("/siparis-kontrol")}, [](const RotaParcalari &) {
                    return EkranKurucu{[](Kapsayici &k, QWidget *ust) -> QWidget * {
                        return new SiparisKontrolEkrani(k, ust);
                    }};
                });
            }};
}

} // namespace tarvix
