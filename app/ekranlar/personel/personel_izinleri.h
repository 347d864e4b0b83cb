#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <optional>

namespace tarvix {

struct MobileUser;

// The staff rights that apply on a screen: a list's or the options' "izinler" block, or the
// signed-in user's. Cash and payment stay none when the block says nothing of them, which is not
// the same as false.
struct PersonelIzinleri {
    bool goruntule = true;
    bool olustur = false;
    bool duzenle = false;
    bool sil = false;
    bool onayla = false;
    bool maas = false;
    std::optional<bool> nakit;
    std::optional<bool> odeme;

    static PersonelIzinleri json(const Json &m);
    // The object's "izinler" when that is an object; else none.
    static std::optional<PersonelIzinleri> oku(const Json &m);
    // The signed-in user's "personnel.*" rights; every one of the six without a user.
    static PersonelIzinleri oturumdan(const MobileUser *kullanici);
};

} // namespace tarvix
