// The tools' reference data: a central-bank bulletin and the company's marketplace settings from
// veri/araclar/veri.json. PTT AVM and Trendruum have no settings, so the tools' "no settings" line
// shows; Hepsiburada quotes its commission without VAT, Pazarama on the VAT-exclusive price.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::araclar {

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/araclar/veri", [&sunucu](const DemoIstek &) {
        const Json &veri = sunucu.veri().belge(QStringLiteral("araclar/veri"));
        if (!veri.is_object())
            return zarfHata(500, QStringLiteral("Araç verisi yok."));
        return zarfBasari(veri);
    });
}

} // namespace tarvix::demo::araclar
