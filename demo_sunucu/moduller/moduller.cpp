#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo {

void modulleriKaydet(DemoSunucu &sunucu) {
    using Kaydedici = void (*)(DemoSunucu &);
    static constexpr Kaydedici kModuller[] = {
        &saglik::kaydet,
        &menu::kaydet,
        &auth::kaydet,
        &asistan::kaydet,
        &depo::kaydet,
        &arama::kaydet,
        &ust_cubuk::kaydet,
        &giris_sayfasi::kaydet,
    };
    for (Kaydedici kaydet : kModuller)
        kaydet(sunucu);
}

} // namespace tarvix::demo
