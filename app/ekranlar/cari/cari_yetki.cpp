#include "app/ekranlar/cari/cari_yetki.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

namespace tarvix {

namespace {

std::optional<qint64> kullaniciId(const AuthNotifier &auth) {
    const auto &kullanici = auth.state().user;
    return kullanici ? std::optional<qint64>(kullanici->id) : std::nullopt;
}

} // namespace

CariYetki CariYetki::kullanicidan(const MobileUser *kullanici, const QSet<QString> &reddedilen) {
    const auto var = [&](const char *anahtar) {
        const QString a = QString::fromLatin1(anahtar);
        return !reddedilen.contains(a) && kullanici && kullanici->can(a);
    };
    return {.goruntule = var("customers.view"),
            .ekle = var("customers.create"),
            .duzenle = var("customers.edit"),
            .sil = var("customers.delete")};
}

CariYetkiReddi::CariYetkiReddi(Kapsayici &kapsayici) : CariYetkiReddi(&kapsayici.al<AuthNotifier>()) {}

CariYetkiReddi::CariYetkiReddi(AuthNotifier *auth, QObject *ust) : QObject(ust) {
    if (!auth)
        return;
    kullaniciId_ = kullaniciId(*auth);
    connect(auth, &AuthNotifier::degisti, this, [this, auth] { kullaniciyaGore(kullaniciId(*auth)); });
}

void CariYetkiReddi::ekle(const QString &anahtar) {
    if (anahtar.isEmpty() || reddedilenler_.contains(anahtar))
        return;
    QSet<QString> yeni = reddedilenler_;
    yeni.insert(anahtar);
    reddedilenler_ = std::move(yeni);
    Q_EMIT degisti();
}

void CariYetkiReddi::kullaniciyaGore(std::optional<qint64> id) {
    if (id == kullaniciId_)
        return;
    kullaniciId_ = id;
    if (reddedilenler_.isEmpty())
        return;
    reddedilenler_ = {};
    Q_EMIT degisti();
}

CariYetkiNotifier::CariYetkiNotifier(Kapsayici &kapsayici)
    : CariYetkiNotifier(kapsayici.al<AuthNotifier>(), kapsayici.al<CariYetkiReddi>()) {}

CariYetkiNotifier::CariYetkiNotifier(AuthNotifier &auth, CariYetkiReddi &ret, QObject *ust)
    : QObject(ust), auth_(auth), ret_(ret) {
    connect(&auth_, &AuthNotifier::degisti, this, &CariYetkiNotifier::hesapla);
    connect(&ret_, &CariYetkiReddi::degisti, this, &CariYetkiNotifier::hesapla);
    hesapla();
}

void CariYetkiNotifier::hesapla() {
    const auto &kullanici = auth_.state().user;
    const CariYetki yeni = CariYetki::kullanicidan(kullanici ? &*kullanici : nullptr, ret_.reddedilenler());
    if (yeni == deger_)
        return;
    deger_ = yeni;
    Q_EMIT degisti(deger_);
}

void CariTazeleme::artir() {
    ++deger_;
    Q_EMIT degisti(deger_);
}

CariYetkiReddi &cariYetkiReddiProvider(Kapsayici &kapsayici) {
    return kapsayici.al<CariYetkiReddi>();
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
