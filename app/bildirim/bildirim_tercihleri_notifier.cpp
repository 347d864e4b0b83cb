/*
 * Keeps the current user's preferences in step with the session. A change of user clears the
 * value, starts a read and later applies its answer, and each real change of the value emits
 * degisti. Since answers come late, a read carries the generation it started with and a save the
 * user it was made for; an answer that no longer matches is dropped.
 */
#include "app/bildirim/bildirim_tercihleri_notifier.h"

#include "app/bildirim/bildirim_tercih_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QPointer>

namespace tarvix {

BildirimTercihleriNotifier::BildirimTercihleriNotifier(Kapsayici &kapsayici)
    : BildirimTercihleriNotifier(bildirimTercihIstemciProvider(kapsayici)) {
    oturumuIzle(kapsayici.al<AuthNotifier>());
}

BildirimTercihleriNotifier::BildirimTercihleriNotifier(BildirimTercihIstemci &istemci, QObject *ust)
    : QObject(ust), istemci_(istemci) {}

BildirimTercihleriNotifier::~BildirimTercihleriNotifier() = default;

void BildirimTercihleriNotifier::oturumuIzle(AuthNotifier &auth) {
    connect(&auth, &AuthNotifier::degisti, this,
            [this](const AuthState &durum) { kullaniciAyarla(durum.girisYapanId()); });
    // The signal reports only later changes, so the present state is applied by hand.
    kullaniciAyarla(auth.state().girisYapanId());
}

void BildirimTercihleriNotifier::kullaniciAyarla(std::optional<qint64> kullaniciId) {
    // Both ids start out empty. Without kullaniciBelli_ a first call with no user would return
    // here and the defaults would never be set.
    if (kullaniciBelli_ && kullaniciId == kullaniciId_)
        return;
    kullaniciBelli_ = true;
    kullaniciId_ = kullaniciId;
    // Bumped before the sign-out branch too: a read started as 1 finds 2 after sign-out and is
    // dropped.
    const quint64 nesil = ++nesil_;
    if (!kullaniciId_) {
        ayarla(BildirimTercihleri{});
        return;
    }
    ayarla(std::nullopt);
    oku(nesil);
}

QCoro::Task<> BildirimTercihleriNotifier::oku(quint64 nesil) {
    QPointer<BildirimTercihleriNotifier> ben(this);
    BildirimTercihleri okunan = co_await istemci_.oku();
    // Another user, a sign-out or a save since the request went out: not ours to apply.
    if (!ben || ben->nesil_ != nesil)
        co_return;
    ben->ayarla(std::move(okunan));
}

QCoro::Task<> BildirimTercihleriNotifier::sesKaydet(QString tur, QString kod) {
    QPointer<BildirimTercihleriNotifier> ben(this);
    // Taken before the await, as the user may change while the save runs.
    const std::optional<qint64> kimin = kullaniciId_;
    BildirimTercihleri kaydedilen = co_await istemci_.kaydet(std::move(tur), std::move(kod));
    if (!ben || ben->kullaniciId_ != kimin)
        co_return;
    // Outdates a read still under way, whose older answer would otherwise overwrite the saved
    // choice.
    ++ben->nesil_;
    ben->ayarla(std::move(kaydedilen));
}

void BildirimTercihleriNotifier::ayarla(std::optional<BildirimTercihleri> deger) {
    // Equal values emit nothing, so listeners are not woken by a reply that changes nothing.
    if (deger == deger_)
        return;
    deger_ = std::move(deger);
    Q_EMIT degisti();
}

BildirimTercihleriNotifier &bildirimTercihleriProvider(Kapsayici &kapsayici) {
    return kapsayici.al<BildirimTercihleriNotifier>();
}

QString turSesiOku(Kapsayici &kapsayici, const QString &tur) {
    const BildirimTercihleriNotifier *n = kapsayici.bul<BildirimTercihleriNotifier>();
    if (!n || !n->deger() || !n->kullaniciId())
        return kVarsayilanBildirimSesi;
    return n->deger()->sesi(tur);
}

QString takvimSesiOku(Kapsayici &kapsayici) {
    const BildirimTercihleriNotifier *n = kapsayici.bul<BildirimTercihleriNotifier>();
    if (!n || !n->deger() || !n->kullaniciId())
        return kVarsayilanBildirimSesi;
    return n->deger()->takvimSesi;
}

} // namespace tarvix
