/*
 * Remembers refused rights for as long as the same user id stays signed in, and weighs them
 * against the user record. Refusals reach ekle through the callback, each signal of the auth
 * notifier runs kullaniciyaGore, and oturumHakki asks both sides anew on each call, so a refusal
 * counts from the next question on.
 */
#include "app/ekranlar/ortak/yetki_reddi.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QPointer>

namespace tarvix {

namespace {

std::optional<qint64> oturumdakiKullanici(const AuthNotifier &auth) {
    const auto &kullanici = auth.state().user;
    return kullanici ? std::optional<qint64>(kullanici->id) : std::nullopt;
}

} // namespace

YetkiReddi::YetkiReddi(Kapsayici &kapsayici) : YetkiReddi(&kapsayici.al<AuthNotifier>()) {}

YetkiReddi::YetkiReddi(AuthNotifier *auth, QObject *ust) : QObject(ust) {
    if (!auth)
        return;
    // Read before connecting: a later auth signal that carries the same user then changes nothing,
    // instead of looking like a new sign-in.
    kullaniciId_ = oturumdakiKullanici(*auth);
    connect(auth, &AuthNotifier::degisti, this,
            [this, auth] { kullaniciyaGore(oturumdakiKullanici(*auth)); });
}

void YetkiReddi::ekle(const QString &anahtar) {
    if (anahtar.isEmpty() || reddedilenler_.contains(anahtar))
        return;
    QSet<QString> yeni = reddedilenler_;
    yeni.insert(anahtar);
    reddedilenler_ = std::move(yeni);
    Q_EMIT degisti();
}

void YetkiReddi::kullaniciyaGore(std::optional<qint64> id) {
    if (id == kullaniciId_)
        return;
    // Stored even when the set is empty and no signal follows, because the next comparison needs
    // the current id.
    kullaniciId_ = id;
    if (reddedilenler_.isEmpty())
        return;
    reddedilenler_ = {};
    Q_EMIT degisti();
}

YetkiReddi &yetkiReddiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<YetkiReddi>();
}

std::function<void(const QString &anahtar)> yetkiReddiBildirici(Kapsayici &kapsayici) {
    QPointer<YetkiReddi> ret = &yetkiReddiProvider(kapsayici);
    return [ret](const QString &anahtar) {
        if (ret)
            ret->ekle(anahtar);
    };
}

bool oturumHakki(Kapsayici &kapsayici, const QString &anahtar) {
    const AuthNotifier *auth = kapsayici.bul<AuthNotifier>();
    const MobileUser *k = auth ? auth->state().girisYapan() : nullptr;
    return k && k->can(anahtar) && !yetkiReddiProvider(kapsayici).reddedildi(anahtar);
}

} // namespace tarvix
