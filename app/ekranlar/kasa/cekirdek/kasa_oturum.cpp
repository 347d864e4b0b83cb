/*
 * Derives the till session from the signed-in user and passes on real changes. The constructor
 * connects to the auth notifier and computes once itself, so deger() is right before any signal
 * comes.
 */
#include "app/ekranlar/kasa/cekirdek/kasa_oturum.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"

namespace tarvix {

KasaOturumNotifier::KasaOturumNotifier(Kapsayici &kapsayici)
    : KasaOturumNotifier(kapsayici.al<AuthNotifier>()) {}

KasaOturumNotifier::KasaOturumNotifier(AuthNotifier &auth, QObject *ust) : QObject(ust), auth_(auth) {
    connect(&auth_, &AuthNotifier::degisti, this, &KasaOturumNotifier::hesapla);
    hesapla();
}

void KasaOturumNotifier::hesapla() {
    // Starts from an empty session, which is what remains when nobody is signed in.
    KasaOturum yeni;
    if (const auto &kullanici = auth_.state().user) {
        yeni.ad = kullanici->name;
        yeni.firma = kullanici->companyId;
        yeni.kullanici = kullanici->id;
        yeni.kasaPersoneli = kullanici->isKasaPersoneli;
    }
    if (yeni == deger_)
        return;
    // Stored before the signal, so a slot that calls deger() sees the new session.
    deger_ = yeni;
    Q_EMIT degisti(deger_);
}

KasaOturumNotifier &kasaOturumProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaOturumNotifier>();
}

} // namespace tarvix
