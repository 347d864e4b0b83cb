/*
 * Derives two small values from the user held by AuthNotifier: the rights the cafe screens go by,
 * and the (company, user) pair that keys per-user state. Both are computed afresh from the auth
 * state on each call, so a caller holds a snapshot and not a live view.
 */
#include "app/ekranlar/kafe/kafe_yetki.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <QObject>

namespace tarvix {

KafeYetki KafeYetki::kullanicidan(const MobileUser *k) {
    if (!k)
        return {};
    if (k->isOwner || k->isSuperAdmin)
        return {true, true, true, true, true, true, true, true};
    if (!k->granular)
        return {};
    KafeYetki y;
    y.modul =
        k->modules.contains(QStringLiteral("zelpa_kafem")) || k->modules.contains(QStringLiteral("kafe"));
    // Each word counts only together with the module: "kafe.waiter" without the module gives
    // false.
    const auto izin = [&](const char *kelime) {
        const QString w = QString::fromLatin1(kelime);
        return y.modul && (k->permissions.contains(QStringLiteral("zelpa_kafem.") + w) ||
                           k->permissions.contains(QStringLiteral("kafe.") + w));
    };
    y.garson = izin("waiter");
    y.mutfak = izin("kitchen");
    y.kasiyer = izin("cashier");
    y.yonetici = izin("manage");
    y.qrYonetici = izin("qr_manage");
    y.raporlar = izin("reports");
    // A role implies viewing: "kafe.kitchen" alone sets mutfak and gor, while "qr_manage" or
    // "reports" alone leaves gor false.
    y.gor = izin("view") || y.garson || y.kasiyer || y.mutfak || y.yonetici;
    return y;
}

KafeOturum kafeOturumProvider(Kapsayici &kapsayici) {
    const MobileUser *k = kapsayici.al<AuthNotifier>().state().girisYapan();
    if (!k)
        return {};
    return {k->companyId, k->id};
}

void kafeOturumuIzle(Kapsayici &kapsayici, QObject *sahip, std::optional<KafeOturum> &son,
                     std::function<void()> yeniden) {
    son = kafeOturumProvider(kapsayici);
    AuthNotifier *auth = kapsayici.bul<AuthNotifier>();
    if (!auth)
        return;
    // son and kapsayici are captured by reference, so both must live as long as the connection,
    // which ends with sahip.
    QObject::connect(auth, &AuthNotifier::degisti, sahip, [&kapsayici, &son, yeniden = std::move(yeniden)] {
        const KafeOturum yeni = kafeOturumProvider(kapsayici);
        if (son && *son == yeni)
            return;
        // Stored before the callback, so that yeniden already finds the new pair in son.
        son = yeni;
        yeniden();
    });
}

const KafeYoklamaAyari &kafeYoklamaProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeYoklamaAyari>();
}

KafeYetki kafeYetkiProvider(Kapsayici &kapsayici) {
    return KafeYetki::kullanicidan(kapsayici.al<AuthNotifier>().state().girisYapan());
}

} // namespace tarvix
