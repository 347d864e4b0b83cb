/*
 * Gathers the figures of every sales source by channel code, then walks the channel table, which
 * sets the order of the result.
 */
#include "demo_sunucu/demo_satislar.h"

#include "demo_sunucu/demo_sunucu.h"

#include <QHash>

namespace tarvix::demo {

QList<std::pair<DemoKanal, DemoKanalSayilari>> bagliKanalSayilari(DemoSunucu &sunucu) {
    QHash<QString, DemoKanalSayilari> sayilar;
    for (DemoSatislar *s : sunucu.satislar())
        for (const auto &[kod, sayi] : s->kanallar())
            sayilar.insert(kod, sayi);
    QList<std::pair<DemoKanal, DemoKanalSayilari>> l;
    for (const DemoKanal &k : demoKanallar(sunucu.veri()))
        if (const auto it = sayilar.constFind(k.kod); k.bagli() && it != sayilar.constEnd())
            l.append({k, *it});
    return l;
}

} // namespace tarvix::demo
