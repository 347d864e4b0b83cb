#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo {

void modulleriKaydet(DemoSunucu &sunucu) {
    using Kaydedici = void (*)(DemoSunucu &);
    static constexpr Kaydedici kModuller[] = {
        &saglik::kaydet,
    };
    for (Kaydedici kaydet : kModuller)
        kaydet(sunucu);
}

} // namespace tarvix::demo
