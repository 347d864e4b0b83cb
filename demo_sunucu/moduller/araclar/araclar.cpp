// The tools' reference data: today's central-bank bulletin (demo_kur_bulteni.h, the one the top
// bar shows) and the company's marketplace settings from veri/araclar/veri.json. PTT AVM and
// Trendruum have no settings, so the tools' "no settings" line shows; Hepsiburada quotes its
// commission without VAT, Pazarama on the VAT-exclusive price.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::araclar {

namespace {

Json kurlar(const DemoKurBulteni &bulten) {
    const QDate gun = DemoKurBulteni::bultenGunu(demoBugun());
    Json l = Json::array();
    for (const QString &kod : DemoKurBulteni::kodlar()) {
        const std::optional<DemoKur> k = bulten.kur(kod, gun);
        if (!k)
            continue;
        Json satir{{"kod", std8(kod)},
                   {"birim", k->birim},
                   {"doviz_alis", k->dovizAlis},
                   {"doviz_satis", k->dovizSatis},
                   {"efektif_alis", k->efektifAlis},
                   {"efektif_satis", k->efektifSatis},
                   {"bulten_tarihi", std8(gun.toString(QStringLiteral("dd.MM.yyyy")))}};
        // The bank quotes no effective selling rate for the franc: the tools show it missing.
        if (kod == u"CHF")
            satir.erase("efektif_satis");
        l.push_back(std::move(satir));
    }
    return l;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/araclar/veri", [&sunucu](const DemoIstek &) {
        const Json &veri = sunucu.veri().belge(QStringLiteral("araclar/veri"));
        if (!veri.is_object())
            return zarfHata(500, QStringLiteral("Araç verisi yok."));
        Json cevap = veri;
        cevap["kurlar"] = kurlar(sunucu.kurBulteni());
        return zarfBasari(std::move(cevap));
    });
}

} // namespace tarvix::demo::araclar
