/*
 * Reads the channel table from the data store's document again on each call and turns its records
 * into DemoKanal values; a single channel is found by walking that same list.
 */
#include "demo_sunucu/demo_kanallar.h"

#include "demo_sunucu/demo_veri.h"

namespace tarvix::demo {

namespace {

DemoKanalDurumu durumOku(const QString &d) {
    if (d == u"bagli")
        return DemoKanalDurumu::Bagli;
    if (d == u"pasif")
        return DemoKanalDurumu::Pasif;
    if (d == u"kurulum_gerekli")
        return DemoKanalDurumu::KurulumGerekli;
    // A missing or unknown text ends here too, so a channel counts as connected only when the
    // table says exactly "bagli".
    return DemoKanalDurumu::Kurulmadi;
}

} // namespace

QList<DemoKanal> demoKanallar(const DemoVeri &veri) {
    QList<DemoKanal> l;
    const Json &belge = veri.belge(QStringLiteral("kanallar"));
    // The document is either an object holding the list or the bare list.
    const Json &kanallar = belge.is_object() ? belge.value("kanallar", Json::array()) : belge;
    if (!kanallar.is_array())
        return l;
    for (const Json &k : kanallar) {
        if (!k.is_object())
            continue;
        DemoKanal c;
        c.kod = jsonMetni(k.value("kod", Json()));
        c.ad = jsonMetni(k.value("ad", Json()));
        c.menuAnahtari = jsonMetni(k.value("menu", Json()));
        c.durum = durumOku(jsonMetni(k.value("durum", Json())));
        c.pasifGun = k.value("pasif_gun", 0);
        if (!c.kod.isEmpty())
            l.append(c);
    }
    return l;
}

DemoKanal demoKanal(const DemoVeri &veri, const QString &kod) {
    for (const DemoKanal &k : demoKanallar(veri))
        if (k.kod == kod)
            return k;
    // An unknown code gives a channel with that code, an empty name and the default state.
    DemoKanal yok;
    yok.kod = kod;
    return yok;
}

} // namespace tarvix::demo
