#include "app/ekranlar/personel/personel_gunluk.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace tarvix {

bool prKisiselAnahtar(std::string_view anahtar) {
    static constexpr std::array<std::string_view, 4> kAnahtarlar{"tc_no", "iban", "dogum_tarihi", "adres"};
    for (std::string_view a : kAnahtarlar)
        if (anahtar == a)
            return true;
    return false;
}

Json prGunlukKopyasi(const Json &deger) {
    if (deger.is_array()) {
        Json sonuc = Json::array();
        for (const Json &e : deger)
            sonuc.push_back(prGunlukKopyasi(e));
        return sonuc;
    }
    if (!deger.is_object())
        return deger;
    Json sonuc = Json::object();
    for (auto it = deger.begin(); it != deger.end(); ++it)
        sonuc[it.key()] = prKisiselAnahtar(it.key()) ? Json("•••") : prGunlukKopyasi(it.value());
    return sonuc;
}

QString prGunlukMetni(const Json &deger) {
    return QString::fromStdString(
        prGunlukKopyasi(deger).dump(-1, ' ', false, Json::error_handler_t::replace));
}

} // namespace tarvix
