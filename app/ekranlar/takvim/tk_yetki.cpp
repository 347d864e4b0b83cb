#include "app/ekranlar/takvim/tk_yetki.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

void TakvimYetkiReddi::ekle(const QString &yetki) {
    if (yetki.isEmpty() || reddedilenler_.contains(yetki))
        return;
    reddedilenler_.insert(yetki);
    Q_EMIT degisti();
}

TkYetkiNotifier::TkYetkiNotifier(Kapsayici &kapsayici)
    : TkYetkiNotifier(kapsayici.al<AuthNotifier>(), kapsayici.al<TakvimYetkiReddi>()) {}

TkYetkiNotifier::TkYetkiNotifier(AuthNotifier &auth, TakvimYetkiReddi &ret, QObject *ust)
    : QObject(ust), auth_(auth), ret_(ret) {
    connect(&auth_, &AuthNotifier::degisti, this, &TkYetkiNotifier::hesapla);
    connect(&ret_, &TakvimYetkiReddi::degisti, this, &TkYetkiNotifier::hesapla);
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

TakvimYetkiReddi &takvimYetkiReddiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TakvimYetkiReddi>();
}

TkYetkiNotifier &takvimYetkiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TkYetkiNotifier>();
}

void TakvimYenile::artir() {
    ++deger_;
    Q_EMIT degisti(deger_);
}

TakvimYenile &takvimYenileProvider(Kapsayici &kapsayici) {
    return kapsayici.al<TakvimYenile>();
}

} // namespace tarvix
