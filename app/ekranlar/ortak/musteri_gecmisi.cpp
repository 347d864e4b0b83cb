/*
 * Reads a customer's earlier orders from JSON into plain structs, walking orders and then their
 * items. Texts are trimmed, and flags are accepted as booleans, numbers or words.
 */
#include "app/ekranlar/ortak/musteri_gecmisi.h"

#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

namespace tarvix {

namespace {

QString metin(const Json &o, const char *a) {
    return azS(azAlan(o, a)).trimmed();
}

bool bayrak(const Json &v) {
    if (v.is_boolean())
        return v.get<bool>();
    // Any number but 0 is true, so -1 and 0.5 are as well.
    if (v.is_number())
        return v.get<double>() != 0;
    // Case and outer spaces do not matter: " EVET " is true. Other text, "2" included, is false.
    const QString t = azS(v).trimmed().toLower();
    return t == u"1" || t == u"true" || t == u"evet" || t == u"on" || t == u"yes";
}

} // namespace

MusteriGecmisi MusteriGecmisi::json(const Json &o) {
    MusteriGecmisi g;
    g.acik = bayrak(azAlan(o, "acik"));
    g.alici = metin(o, "alici");
    g.ilceIl = metin(o, "ilce_il");
    g.toplam = azI(azAlan(o, "toplam"));
    for (const Json &s : azL(azAlan(o, "siparisler"))) {
        OncekiSiparis os{.pazaryeri = metin(s, "pazaryeri"),
                         .kanalAdi = metin(s, "kanal_adi"),
                         .siparisNo = metin(s, "siparis_no"),
                         .tarih = metin(s, "tarih"),
                         .durumEtiket = metin(s, "durum_etiket"),
                         .iptal = bayrak(azAlan(s, "iptal")),
                         .iade = bayrak(azAlan(s, "iade"))};
        for (const Json &k : azL(azAlan(s, "kalemler"))) {
            const Json &adet = azAlan(k, "adet");
            // Null is tested on the raw value, because after azI it could not be told from a
            // number the server sent.
            os.kalemler << OncekiKalem{metin(k, "baslik"), metin(k, "barkod"), metin(k, "gorsel"),
                                       adet.is_null() ? 1 : azI(adet)};
        }
        g.siparisler << std::move(os);
    }
    return g;
}

} // namespace tarvix
