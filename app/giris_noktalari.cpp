// The entry points the runner starts by name.
#include "app/ana_giris.h"
#include "app/bildirim/pencere/bildirim_penceresi_uygulamasi.h"

#include "motor/giris_noktasi.h"
#include "motor/motor_baglami.h"

namespace {

void bildirimPenceresiAna(tarvix::MotorBaglami &baglam, const QStringList &) {
    // Lives as long as the engine: it hangs on the engine's view.
    new tarvix::BildirimPenceresiUygulamasi(baglam);
}

const tarvix::GirisNoktasi kGirisler[] = {
    {"main", &tarvix::anaGiris},
    {"bildirimPenceresiAna", &bildirimPenceresiAna},
    {nullptr, nullptr},
};

} // namespace

extern "C" __attribute__((visibility("default"))) const tarvix::GirisNoktasi *tarvix_giris_noktalari() {
    return kGirisler;
}
