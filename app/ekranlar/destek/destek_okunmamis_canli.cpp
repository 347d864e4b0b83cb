/*
 * Holds a count that is either unknown or at least 0. Every write ends in koy, which signals only
 * a real change, and the session listener compares user and company pairs, so an auth change that
 * names the same pair leaves the count alone.
 */
#include "app/ekranlar/destek/destek_okunmamis_canli.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <algorithm>

namespace tarvix {

namespace {

std::optional<std::pair<qint64, qint64>> kimin(const AuthState &durum) {
    if (const MobileUser *k = durum.girisYapan())
        return std::pair{k->id, k->companyId};
    return std::nullopt;
}

} // namespace

DestekOkunmamisCanli::DestekOkunmamisCanli(Kapsayici &kapsayici) {
    AuthNotifier &auth = kapsayici.al<AuthNotifier>();
    // Recorded without a signal, so a later auth change for the same pair is not taken for a
    // switch.
    oturum_ = kimin(auth.state());
    connect(&auth, &AuthNotifier::degisti, this,
            [this](const AuthState &durum) { oturumDegisti(kimin(durum)); });
}

void DestekOkunmamisCanli::ayarla(qint64 n) {
    if (n < 0)
        return;
    koy(n);
}

void DestekOkunmamisCanli::dus(qint64 n) {
    if (!deger_ || n <= 0)
        return;
    // With 3 known, lowering by 5 gives 0.
    koy(std::max<qint64>(0, *deger_ - n));
}

void DestekOkunmamisCanli::oturumDegisti(std::optional<std::pair<qint64, qint64>> kullaniciVeFirma) {
    if (kullaniciVeFirma == oturum_)
        return;
    oturum_ = kullaniciVeFirma;
    koy(std::nullopt);
}

void DestekOkunmamisCanli::koy(std::optional<qint64> deger) {
    if (deger == deger_)
        return;
    deger_ = deger;
    Q_EMIT degisti(deger_);
}

} // namespace tarvix
