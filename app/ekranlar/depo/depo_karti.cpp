#include "app/ekranlar/depo/depo_karti.h"

#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

// A card is passive only when its "durum" is false or reads as the number 0; a missing, empty or
// unreadable state leaves it active.
bool pasifMi(const Json &j) {
    const Json &durum = azAlan(j, "durum");
    if (durum.is_boolean())
        return !durum.get<bool>();
    if (durum.is_null())
        return false;
    bool tamam = false;
    const double d = azS(durum).trimmed().toDouble(&tamam);
    return tamam && d == 0;
}

} // namespace

DepoKarti DepoKarti::fromJson(const Json &json, const QUrl &taban) {
    DepoKarti kart;
    if (!json.is_object())
        return kart;
    kart.id = azI(azAlan(json, "id"));
    kart.ad = azS(azAlan(json, "ad"));
    kart.kod = azS(azAlan(json, "kod"));
    kart.barkod = azS(azAlan(json, "barkod"));
    kart.birim = azS(azAlan(json, "birim"));
    kart.mevcutMiktar = azD(azAlan(json, "mevcut_miktar"));
    kart.pasif = pasifMi(json);
    const QString gorsel = azS(azAlan(json, "gorsel")).trimmed();
    if (!gorsel.isEmpty()) {
        const QUrl adres(gorsel);
        if (adres.isRelative() && taban.isValid()) {
            QUrl kok = taban;
            kok.setPath(QString());
            kart.gorsel = kok.resolved(QUrl(gorsel.startsWith(u'/') ? gorsel : u'/' + gorsel));
        } else {
            kart.gorsel = adres;
        }
    }
    return kart;
}

} // namespace tarvix
