// The sidebar's menu: the demo company's modules, groups and sub-entries from veri/menu.json.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::menu {

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/menu", [&sunucu](const DemoIstek &) {
        Json menu = sunucu.veri().belge(QStringLiteral("menu"));
        if (!menu.is_object())
            return zarfHata(500, QStringLiteral("Menü verisi yok."));
        // The company's name follows the company record, so editing one file renames it everywhere.
        const Json &firma = sunucu.veri().belge(QStringLiteral("firma"));
        if (firma.is_object() && firma.contains("kisa_ad") && menu["firma"].is_object())
            menu["firma"]["ad"] = firma["kisa_ad"];
        return zarfBasari(std::move(menu));
    });
}

} // namespace tarvix::demo::menu
