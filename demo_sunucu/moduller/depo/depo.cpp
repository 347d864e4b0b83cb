// The warehouse's product cards (veri/depo/kartlar.json): so far the card search.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::depo {

namespace {

constexpr int kEnFazla = 20;

QString metin(const Json &kayit, const char *anahtar) {
    const Json deger = kayit.value(anahtar, Json());
    return deger.is_string() ? jsonMetni(deger) : QString();
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // Name, code and barcode are searched; at most 20 cards, in the catalogue's order.
    sunucu.yol("GET", "/depo/kart-ara", [&sunucu](const DemoIstek &istek) {
        const QString q = istek.sorguDegeri(QStringLiteral("q")).trimmed();
        Json items = Json::array();
        const Json &kartlar = sunucu.veri().belge(QStringLiteral("depo/kartlar"));
        if (!q.isEmpty() && kartlar.is_array()) {
            for (const Json &kart : kartlar) {
                const QString hepsi =
                    metin(kart, "ad") + u' ' + metin(kart, "kod") + u' ' + metin(kart, "barkod");
                if (eslesir(hepsi, q))
                    items.push_back(kart);
                if (int(items.size()) >= kEnFazla)
                    break;
            }
        }
        return zarfBasari({{"items", items}});
    });
}

} // namespace tarvix::demo::depo
