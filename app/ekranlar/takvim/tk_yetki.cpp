#include "app/ekranlar/takvim/tk_yetki.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

TkYetkiNotifier::TkYetkiNotifier(Kapsayici &kapsayici)
    : TkYetkiNotifier(kapsayici.al<AuthNotifier>(), kapsayici.al<YetkiReddi>()) {}

TkYetkiNotifier::TkYetkiNotifier(AuthNotifier &auth, YetkiReddi &ret, QObject *ust)
    : QObject(ust), auth_(auth), ret_(ret) {
    connect(&auth_, &AuthNotifier::degisti, this, &TkYetkiNotifier::hesapla);
    connect(&ret_, &YetkiReddi::degisti, this, &TkYetkiNotifier::hesapla);
    hesapla();
}

void TkYetkiNotifier::hesapla() {
    const auto &kullanici = auth_.state().user;
    const auto var = [&](const char *ad) {
        const QString yetki = QString::fromLatin1(ad);
        return !ret_.reddedilenler().contains(yetki) && (!kullanici || kullanici->can(yetki));
    };
    const TkYetki yeni{.view = var("calendar.view"),
                       .create = var("calendar.create"),
                       .edit = var("calendar.edit"),
                       .delete_ = var("calendar.delete"),
                       .manage_settings = var("calendar.manage_settings"),
                       .export_ = var("calendar.export")};
    if (yeni == deger_)
        return;
    deger_ = yeni;
    Q_EMIT degisti(deger_);
}

TkYetkiNotifier &takvimYetkiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TkYetkiNotifier>();
}

TakvimYenile &takvimYenileProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TakvimYenile>();
}

} // namespace tarvix
