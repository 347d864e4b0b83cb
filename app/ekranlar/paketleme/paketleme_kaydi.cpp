#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/paketleme/paketleme_ekrani.h"
#include "app/ekranlar/paketleme/video_kuyrugu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The packing station: its screen on "/paketleme", and the upload queue of its videos, which
// runs while the main shell is up whether or not the station is open.
ModulKaydi paketlemeKaydi() {
    return {.ad = QStringLiteral("paketleme"),
            .rotalar =
                [](EkranTablosu &t) {
                    t.yol({QStringLiteral("/paketleme")}, [](const RotaParcalari &) {
                        return EkranKurucu{[](Kapsayici &k, QWidget *ust) -> QWidget * {
                            return new PaketlemeEkrani(k, ust);
                        }};
                    });
                },
            .kabukHizmetleri =
                [](Kapsayici &oturum, QObject *) {
                    videoKuyruguProvider(oturum).baslat();
                }};
}

} // namespace tarvix
