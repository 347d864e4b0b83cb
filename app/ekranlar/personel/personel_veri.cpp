#include "app/ekranlar/personel/personel_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <nlohmann/json.hpp>

namespace tarvix {

OdemeHesabi OdemeHesabi::json(const Json &m) {
    OdemeHesabi h;
    h.id = crI(azAlan(m, "id"));
    h.ad = crIlk(m, {"ad", "hesap_adi", "name"});
    h.tip = crIlk(m, {"tip", "tur"}).toLower();
    const Json &bakiye = azAlan(m, "bakiye");
    if (!bakiye.is_null())
        h.bakiye = crD(bakiye);
    return h;
}

QString OdemeHesabi::etiket() const {
    if (tip.isEmpty())
        return ad;
    const QString tur = tip == u"kasa"    ? QStringLiteral("Kasa")
                        : tip == u"banka" ? QStringLiteral("Banka")
                        : tip == u"pos"   ? QStringLiteral("POS")
                                          : tip;
    return ad + QStringLiteral(" · ") + tur;
}

QList<OdemeHesabi> odemeHesaplariOku(const Json &liste) {
    QList<OdemeHesabi> sonuc;
    for (const Json &m : crL(liste))
        if (OdemeHesabi h = OdemeHesabi::json(m); h.id > 0)
            sonuc << h;
    return sonuc;
}

} // namespace tarvix
