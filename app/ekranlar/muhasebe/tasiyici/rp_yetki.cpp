/*
 * Works out which report and accounting actions the session allows and keeps that answer current.
 * rpYetki feeds the signed-in user and the refused set to RpYetki::kullanicidan; RpYetkiDurumu
 * holds the last result and computes it again when either source signals. RpIzinler carries a
 * report's own permissions, which rpIzin puts before the user's right.
 */
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

namespace tarvix {

RpYetki RpYetki::kullanicidan(const MobileUser *k, const QSet<QString> &ret) {
    const auto hak = [&](const char *anahtar, bool sahipte = false) {
        const QString a = QString::fromLatin1(anahtar);
        // Asked first, so a refusal outweighs the user's rights, ownership and the signed-out
        // default.
        if (ret.contains(a))
            return false;
        return !k || k->can(a) || (sahipte && k->isOwner);
    };
    return {.raporGor = hak("reports.view"),
            .raporAktar = hak("reports.export"),
            .muhasebeGor = hak("accounting.view"),
            .muhasebeDuzenle = hak("accounting.edit"),
            .vergiAyari = hak("accounting.tax_settings", true),
            .finansEkle = hak("finance.create")};
}

RpIzinler RpIzinler::json(const Json &v) {
    RpIzinler iz;
    if (v.is_array()) {
        for (const Json &e : v)
            iz.degerler.insert(e.is_null() ? QString() : crS(e), true);
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it)
            iz.degerler.insert(QString::fromStdString(it.key()), crB(it.value()));
    }
    return iz;
}

const RpIzinler &RpIzinler::bos() {
    static const RpIzinler k;
    return k;
}

std::optional<bool> RpIzinler::oku(std::initializer_list<QStringView> anahtarlar) const {
    // The first key found decides even when it is false: with {"a": false, "b": true}, asking for
    // a, then b gives false.
    for (const QStringView a : anahtarlar)
        if (const auto it = degerler.constFind(a.toString()); it != degerler.constEnd())
            return *it;
    return std::nullopt;
}

bool rpIzin(bool varsayilan, const RpIzinler &izinler, std::initializer_list<QStringView> anahtarlar) {
    return izinler.oku(anahtarlar).value_or(varsayilan);
}

RpYetkiDurumu::RpYetkiDurumu(Kapsayici &oturum) : oturum_(oturum) {
    // Computed before the connections, so the first signal already has a value to be compared
    // with.
    yetki_ = rpYetki(oturum);
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, &RpYetkiDurumu::hesapla);
    // A session without an AuthNotifier is allowed; then only the refused set triggers a new
    // computation.
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        connect(auth, &AuthNotifier::degisti, this, &RpYetkiDurumu::hesapla);
}

void RpYetkiDurumu::hesapla() {
    const RpYetki yeni = rpYetki(oturum_);
    if (yeni == yetki_)
        return;
    yetki_ = yeni;
    Q_EMIT degisti();
}

RpYetkiDurumu &rpYetkiProvider(Kapsayici &oturum) {
    return oturum.al<RpYetkiDurumu>();
}

RpYetki rpYetki(Kapsayici &oturum) {
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    const MobileUser *k = auth && auth->state().user ? &*auth->state().user : nullptr;
    return RpYetki::kullanicidan(k, yetkiReddiProvider(oturum).reddedilenler());
}

} // namespace tarvix
