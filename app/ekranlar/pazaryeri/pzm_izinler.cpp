/*
 * Works out the hub rights of the session and keeps them current. A change of the signed-in user
 * or of the refused rights triggers a recalculation that starts again from the user's own rights,
 * takes away the refused ones and stores the result, so nothing lingers from the previous record.
 * Separately, a block in a server answer can be laid over such a record for that answer alone,
 * without touching the session's.
 */
#include "app/ekranlar/pazaryeri/pzm_izinler.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

namespace tarvix {

PzmIzinler PzmIzinler::oturumdan(const MobileUser *k) {
    if (!k)
        return {};
    const bool yonetici = k->isOwner || k->isSuperAdmin;
    // sunucudan keeps its default false, which marks the record as the session's own.
    return {.goruntule = k->can(QStringLiteral("marketplace.view")),
            .siparisGoruntule = k->can(QStringLiteral("orders.view")),
            .siparisDuzenle = k->can(QStringLiteral("orders.edit")),
            .pazaryeriDuzenle = k->can(QStringLiteral("marketplace.edit")),
            .karGor =
                yonetici || (k->granular && k->permissions.contains(QStringLiteral("marketplace.finance"))),
            .faturaKes = k->can(QStringLiteral("invoices.create")),
            .sahip = yonetici};
}

PzmIzinler PzmIzinler::json(const Json &blok, const PzmIzinler &temel) {
    if (!blok.is_object() || blok.empty())
        return temel;
    PzmIzinler s = temel;
    // A key that is present wins in both directions: it can grant a right the base lacks as well
    // as take one away.
    const auto oku = [&blok](const char *anahtar, bool &alan) {
        if (const auto it = blok.find(anahtar); it != blok.end())
            alan = crB(*it);
    };
    oku("goruntule", s.goruntule);
    oku("siparis_goruntule", s.siparisGoruntule);
    oku("siparis_duzenle", s.siparisDuzenle);
    oku("pazaryeri_duzenle", s.pazaryeriDuzenle);
    oku("kar_gor", s.karGor);
    oku("fatura_kes", s.faturaKes);
    oku("sahip", s.sahip);
    s.sunucudan = true;
    return s;
}

// Tells a missing block from an empty one: {} gives the base back, while no object at all gives
// none.
std::optional<PzmIzinler> pzmIzinOku(const Json &yanit, const PzmIzinler &temel) {
    const Json &blok = azAlan(yanit, "izinler");
    if (!blok.is_object())
        return std::nullopt;
    return PzmIzinler::json(blok, temel);
}

PzmOturumIzinleri::PzmOturumIzinleri(Kapsayici &kapsayici) : kapsayici_(&kapsayici) {
    // Without an AuthNotifier in the container the record stays all false.
    if (AuthNotifier *auth = kapsayici.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, &PzmOturumIzinleri::hesapla);
    connect(&yetkiReddiProvider(kapsayici), &YetkiReddi::degisti, this, &PzmOturumIzinleri::hesapla);
    hesapla();
}

void PzmOturumIzinleri::hesapla() {
    const AuthNotifier *auth = kapsayici_->bul<AuthNotifier>();
    const MobileUser *kullanici = auth && auth->state().user ? &*auth->state().user : nullptr;
    ayarla(reddedilmeden(PzmIzinler::oturumdan(kullanici), yetkiReddiProvider(*kapsayici_).reddedilenler()));
}

// Can only clear flags. sahip has no key here, so an owner refused "marketplace.finance" loses
// karGor and remains sahip.
PzmIzinler PzmOturumIzinleri::reddedilmeden(PzmIzinler z, const QSet<QString> &r) {
    const auto birak = [&r](const char *anahtar, bool &alan) {
        if (r.contains(QLatin1String(anahtar)))
            alan = false;
    };
    birak("marketplace.view", z.goruntule);
    birak("orders.view", z.siparisGoruntule);
    birak("orders.edit", z.siparisDuzenle);
    birak("marketplace.edit", z.pazaryeriDuzenle);
    birak("marketplace.finance", z.karGor);
    birak("invoices.create", z.faturaKes);
    return z;
}

void PzmOturumIzinleri::ayarla(const PzmIzinler &izinler) {
    if (izinler == izinler_)
        return;
    // Stored before the signal, so a slot that calls izinler() already sees the new record.
    izinler_ = izinler;
    Q_EMIT degisti();
}

PzmOturumIzinleri &pzmOturumIzinleriProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PzmOturumIzinleri>();
}

} // namespace tarvix
