#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/paketleme/video_kuyrugu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The packing station: its client, records, settings, signals, scan input and the upload queue of
// its videos, which runs while the main shell is up whether or not the station is open. Its screen
// is not written yet, so "/paketleme" keeps the resolver's stand-in.
ModulKaydi paketlemeKaydi() {
    return {.ad = QStringLiteral("paketleme"), .kabukHizmetleri = [](Kapsayici &oturum, QObject *) {
                videoKuyruguProvider(oturum).baslat();
            }};
}

} // namespace tarvix
