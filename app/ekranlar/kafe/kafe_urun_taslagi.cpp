/*
 * Turns the edited product and its recipe lines into the JSON the server takes, and reads recipe
 * lines back from it. The two enum functions supply the station and stock words that govde() puts
 * into the body. The recipe, its receteGonder flag and the picture are left out of that body, so
 * whoever sends the draft has to handle these separately.
 */
#include "app/ekranlar/kafe/kafe_urun_taslagi.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

QString kafeIstasyonSunucuAdi(KafeIstasyon istasyon) {
    switch (istasyon) {
    case KafeIstasyon::bar:
        return QStringLiteral("bar");
    case KafeIstasyon::servis:
        return QStringLiteral("service");
    case KafeIstasyon::kasa:
        return QStringLiteral("cashier");
    case KafeIstasyon::mutfak:
        break;
    }
    // Reached by mutfak and by a value outside the enum. With no default branch in the switch, a
    // compiler that checks enums can point out a newly added station.
    return QStringLiteral("kitchen");
}

QString kafeStokTipiSunucuAdi(KafeStokTipi tip) {
    switch (tip) {
    case KafeStokTipi::direkt:
        return QStringLiteral("direct_stock");
    case KafeStokTipi::recete:
        return QStringLiteral("recipe");
    case KafeStokTipi::stoksuz:
        break;
    }
    return QStringLiteral("no_stock");
}

// The keys toJson() writes stand first in their lists, ahead of the aliases. An unreadable
// quantity keeps the default of 1, not 0, while an unreadable waste rate becomes 0.
KafeReceteSatiri KafeReceteSatiri::json(const Json &m) {
    KafeReceteSatiri s;
    s.stokKartId =
        ksI(ksIlk(m, {"stok_kart_id", "component_stock_card_id", "stock_card_id", "stock_product_id"}));
    s.ad = ksS(ksIlk(m, {"ad", "stok_adi", "component_name", "name"}));
    if (const std::optional<double> miktar = ksDn(ksIlk(m, {"miktar", "quantity"})))
        s.miktar = *miktar;
    s.birim = ksS(ksIlk(m, {"birim", "unit"}));
    s.fireOrani = ksDn(ksIlk(m, {"fire_orani", "waste_rate", "wastage_percent"})).value_or(0);
    const Json ops = ksIlk(m, {"opsiyonel", "is_optional"});
    // A JSON boolean is taken as it is; other values go through a whole number, so 1 gives true
    // and 0 gives false.
    s.opsiyonel = ops.is_boolean() ? ops.get<bool>() : ksI(ops) != 0;
    return s;
}

Json KafeReceteSatiri::toJson() const {
    Json j = Json::object();
    j["stok_kart_id"] = stokKartId;
    j["miktar"] = miktar;
    j["birim"] = birim.toStdString();
    j["fire_orani"] = fireOrani;
    j["opsiyonel"] = opsiyonel;
    return j;
}

Json KafeUrunTaslagi::govde() const {
    Json j = Json::object();
    j["ad"] = ad.toStdString();
    j["kategori_id"] = kategoriId;
    j["fiyat"] = fiyat;
    j["indirimli_fiyat"] = indirimliFiyat ? Json(*indirimliFiyat) : Json(nullptr);
    j["kdv"] = kdv;
    j["istasyon"] = kafeIstasyonSunucuAdi(istasyon).toStdString();
    j["aciklama"] = aciklama.toStdString();
    j["tip"] = kafeStokTipiSunucuAdi(stokTipi).toStdString();
    if (stokTipi == KafeStokTipi::direkt)
        j["stok_kart_id"] = stokKartId;
    Json v = Json::array();
    for (const KafeVaryant &e : varyantlar)
        v.push_back(e.toJson());
    j["varyantlar"] = v;
    Json o = Json::array();
    for (const KafeOpsiyon &e : opsiyonlar)
        o.push_back(e.toJson());
    j["opsiyonlar"] = o;
    return j;
}

} // namespace tarvix
