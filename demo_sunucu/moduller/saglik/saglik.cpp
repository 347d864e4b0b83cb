// The server's own endpoints: a health check, and "who am I" to prove the token path.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::saglik {

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol(
        "GET", "/saglik",
        [&sunucu](const DemoIstek &) {
            const Json &firma = sunucu.veri().belge(QStringLiteral("firma"));
            Json veri = Json::object();
            veri["durum"] = "ok";
            veri["sunucu"] = "tarvix-demo-sunucu";
            veri["firma"] = firma.is_object() ? firma.value("unvan", Json()) : Json();
            return zarfBasari(std::move(veri));
        },
        Yetki::Acik);

    sunucu.yol(
        "GET", "/demo/ben",
        [](const DemoIstek &istek) { return zarfBasari(parolasizKullanici(istek.kullanici)); },
        Yetki::Oturum);
}

} // namespace tarvix::demo::saglik
