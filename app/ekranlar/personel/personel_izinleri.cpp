/*
 * Fills a PersonelIzinleri from a JSON rights block or from the signed-in user. Most rights of a
 * block go through hak, which tries several key names and falls back to a default, while nakit and
 * odeme stay unset when their keys are absent.
 */
#include "app/ekranlar/personel/personel_izinleri.h"

#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <nlohmann/json.hpp>

namespace tarvix {

namespace {

// The first of the keys that is present and not null.
const Json *ilkVar(const Json &m, std::initializer_list<std::string_view> anahtarlar) {
    // The order of the keys decides: with "view" null and "goruntule" false, the second one is
    // used. The pointer returned refers into m and must not outlive it.
    for (std::string_view a : anahtarlar)
        if (const Json &v = azAlan(m, a); !v.is_null())
            return &v;
    return nullptr;
}

bool hak(const Json &m, std::initializer_list<std::string_view> anahtarlar, bool yoksa) {
    const Json *v = ilkVar(m, anahtarlar);
    return v ? crB(*v, yoksa) : yoksa;
}

} // namespace

PersonelIzinleri PersonelIzinleri::json(const Json &m) {
    PersonelIzinleri i;
    // Viewing is the one right granted when the block is silent; the others have to be given.
    i.goruntule = hak(m, {"view", "goruntule"}, true);
    i.olustur = hak(m, {"create", "olustur"}, false);
    i.duzenle = hak(m, {"edit", "duzenle"}, false);
    i.sil = hak(m, {"delete", "sil"}, false);
    i.onayla = hak(m, {"approve", "onayla"}, false);
    i.maas = hak(m, {"maas", "manage_salary", "salary"}, false);
    // Present (even empty or null) means the block speaks of the right.
    if (m.is_object() && (m.contains("nakit") || m.contains("nakit_create"))) {
        const Json *v = ilkVar(m, {"nakit", "nakit_create"});
        i.nakit = v ? crB(*v) : false;
    }
    if (m.is_object() && m.contains("odeme"))
        i.odeme = crB(m["odeme"]);
    return i;
}

std::optional<PersonelIzinleri> PersonelIzinleri::oku(const Json &m) {
    const Json &blok = azAlan(m, "izinler");
    if (!blok.is_object())
        return std::nullopt;
    return json(blok);
}

PersonelIzinleri PersonelIzinleri::oturumdan(const MobileUser *k) {
    PersonelIzinleri i;
    if (!k) {
        // goruntule is already true by default, so these five complete the six; nakit and odeme
        // stay unset.
        i.olustur = i.duzenle = i.sil = i.onayla = i.maas = true;
        return i;
    }
    i.goruntule = k->can(QStringLiteral("personnel.view"));
    i.olustur = k->can(QStringLiteral("personnel.create"));
    i.duzenle = k->can(QStringLiteral("personnel.edit"));
    i.sil = k->can(QStringLiteral("personnel.delete"));
    i.onayla = k->can(QStringLiteral("personnel.approve"));
    i.maas = k->can(QStringLiteral("personnel.salary"));
    return i;
}

} // namespace tarvix
