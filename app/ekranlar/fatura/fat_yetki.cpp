/*
 * Decides each invoice right from three sources in a fixed order: the set of rights the server has
 * refused, the permission block, then the signed-in user. fatYetki collects the live user and
 * refused set from the session and passes them to hesapla, which reads no state of its own.
 */
#include "app/ekranlar/fatura/fat_yetki.h"

#include "app/ekranlar/fatura/fat_veri.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

namespace tarvix {

FatYetki FatYetki::hesapla(const FatIzinler &izinler, const MobileUser *kullanici,
                           const QSet<QString> &reddedilen) {
    const bool yetkili = kullanici && (kullanici->isOwner || kullanici->isSuperAdmin);
    const auto karar = [&](const char *anahtar, const std::optional<bool> &blok) {
        const QString a = QString::fromLatin1(anahtar);
        if (reddedilen.contains(a))
            return false;
        if (blok)
            return *blok;
        return kullanici && (yetkili || kullanici->can(a));
    };
    // The six named rights go through karar, so one refusal switches one off even for an owner.
    // yonetici does not: it is true as soon as the block or the user says owner or super
    // administrator, whatever was refused.
    return {.goruntule = karar("invoices.view", izinler.goruntule),
            .duzenle = karar("invoices.update", izinler.duzenle),
            .sil = karar("invoices.delete", izinler.sil),
            .kes = karar("invoices.create", izinler.kes),
            .iptal = karar("invoices.cancel", izinler.iptal),
            .onayla = karar("invoices.approve", izinler.onayla),
            .yonetici = izinler.sahip || izinler.super || yetkili};
}

FatYetki fatYetki(Kapsayici &kapsayici, const FatIzinler &izinler) {
    const auto &kullanici = kapsayici.al<AuthNotifier>().state().user;
    return FatYetki::hesapla(izinler, kullanici ? &*kullanici : nullptr,
                             yetkiReddiProvider(kapsayici).reddedilenler());
}

} // namespace tarvix
