/*
 * Derives the account rights from the signed-in user and the refused set, and keeps them current.
 * Either source's signal runs hesapla, which stores and announces a result only if it differs. The
 * free functions reach the shared notifier and refresh counter through the container.
 */
#include "app/ekranlar/cari/cari_yetki.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

CariYetki CariYetki::kullanicidan(const MobileUser *kullanici, const QSet<QString> &reddedilen) {
    const auto var = [&](const char *anahtar) {
        const QString a = QString::fromLatin1(anahtar);
        // The refusal is tested first and overrides the user record; a null user ends in false
        // before can is called.
        return !reddedilen.contains(a) && kullanici && kullanici->can(a);
    };
    return {.goruntule = var("customers.view"),
            .ekle = var("customers.create"),
            .duzenle = var("customers.edit"),
            .sil = var("customers.delete")};
}

CariYetkiNotifier::CariYetkiNotifier(Kapsayici &kapsayici)
    : CariYetkiNotifier(kapsayici.al<AuthNotifier>(), kapsayici.al<YetkiReddi>()) {}

CariYetkiNotifier::CariYetkiNotifier(AuthNotifier &auth, YetkiReddi &ret, QObject *ust)
    : QObject(ust), auth_(auth), ret_(ret) {
    connect(&auth_, &AuthNotifier::degisti, this, &CariYetkiNotifier::hesapla);
    connect(&ret_, &YetkiReddi::degisti, this, &CariYetkiNotifier::hesapla);
    // The signals tell only of later changes, so the starting rights are computed here.
    hesapla();
}

void CariYetkiNotifier::hesapla() {
    const auto &kullanici = auth_.state().user;
    const CariYetki yeni = CariYetki::kullanicidan(kullanici ? &*kullanici : nullptr, ret_.reddedilenler());
    if (yeni == deger_)
        return;
    // Stored before the signal, so a slot that calls deger() already sees the new rights.
    deger_ = yeni;
    Q_EMIT degisti(deger_);
}

CariYetkiNotifier &cariYetkiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<CariYetkiNotifier>();
}

CariTazeleme &cariTazelemeProvider(Kapsayici &kapsayici) {
    return kapsayici.al<CariTazeleme>();
}

CariYetki crYetki(Kapsayici &kapsayici) {
    return cariYetkiProvider(kapsayici).deger();
}

void cariTazele(Kapsayici &kapsayici) {
    cariTazelemeProvider(kapsayici).artir();
}

} // namespace tarvix
