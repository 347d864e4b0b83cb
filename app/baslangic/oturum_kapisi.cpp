#include "app/baslangic/oturum_kapisi.h"

#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include "platform/bos_bellek.h"

#include <QVBoxLayout>

namespace tarvix {

namespace {

std::optional<std::pair<qint64, qint64>> kimligi(const AuthState &durum) {
    if (const MobileUser *k = durum.girisYapan())
        return std::pair<qint64, qint64>(k->id, k->companyId);
    return std::nullopt;
}

} // namespace

KapiSayfasi kapiSayfasi(const AuthState &durum, bool girisTutuluyor) {
    if (girisTutuluyor)
        return KapiSayfasi::giris;
    switch (durum.status) {
    case AuthStatus::checking:
        return KapiSayfasi::acilis;
    case AuthStatus::unauthenticated:
        return KapiSayfasi::giris;
    case AuthStatus::authenticated:
        return durum.user && durum.user->isKasaPersoneli ? KapiSayfasi::kasa : KapiSayfasi::ana;
    }
    return KapiSayfasi::giris;
}

OturumKapisi::OturumKapisi(AuthNotifier &auth, std::function<bool()> tutuluyor, SayfaKurucu kurucu,
                           QWidget *ust)
    : QWidget(ust), auth_(auth), tutuluyor_(std::move(tutuluyor)), kurucu_(std::move(kurucu)) {
    setObjectName(QStringLiteral("OturumKapisi"));
    auto *yerlesim = dpxDikeyDuzen(this);
    connect(&auth_, &AuthNotifier::degisti, this, &OturumKapisi::yenile);
    gosterilen_ = kapiSayfasi(auth_.state(), tutuluyor_());
    kimlik_ = kimligi(auth_.state());
    sayfa_ = kurucu_(gosterilen_, this);
    yerlesim->addWidget(sayfa_);
}

void OturumKapisi::yenile() {
    const KapiSayfasi yeni = kapiSayfasi(auth_.state(), tutuluyor_());
    const std::optional<std::pair<qint64, qint64>> kimlik = kimligi(auth_.state());
    // Between two signed-in states the user may have changed (a sign-out and a sign-in can pass
    // while the login screen holds): the shells are built anew whenever the gate leaves them, and
    // whenever the user or company they were built for is no longer the one signed in.
    const bool kabuk = yeni == KapiSayfasi::ana || yeni == KapiSayfasi::kasa;
    if (yeni == gosterilen_ && sayfa_ && (!kabuk || kimlik == kimlik_))
        return;
    QWidget *eski = sayfa_;
    gosterilen_ = yeni;
    kimlik_ = kimlik;
    // The old page is hidden before the new one is built: a hidden page lets its pictures go, and
    // what they held goes back to the system, so the two are never whole in memory at once.
    // Nothing is drawn in between.
    if (eski) {
        eski->hide();
        bosBellegiBirak();
    }
    sayfa_ = kurucu_(yeni, this);
    // The layout hands back the item that held the old page; it is ours to delete.
    if (QLayoutItem *eskiYer = eski ? layout()->replaceWidget(eski, sayfa_) : nullptr)
        delete eskiYer;
    else
        layout()->addWidget(sayfa_);
    if (eski)
        eski->deleteLater();
    sayfa_->show();
    // The main shell names the window after the screen it shows; every other page leaves the
    // product's name, so a sign-out does not keep the last screen's caption.
    if (yeni != KapiSayfasi::ana)
        window()->setWindowTitle(QStringLiteral("Tarvix"));
    Q_EMIT sayfaDegisti(yeni);
}

} // namespace tarvix
