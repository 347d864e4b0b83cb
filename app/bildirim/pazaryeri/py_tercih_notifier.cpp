/*
 * Keeps one user's alert preferences in memory and in step with the file store. A change of user
 * puts a default PyTercih in place and starts an asynchronous read, while a choice made by the
 * user shows at once and is then handed to the store. The counter nesil_ and the flag elleDegisti_
 * decide whether a finished read may still replace the value.
 */
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"

#include "app/bildirim/pazaryeri/py_dosya_deposu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QPointer>

namespace tarvix {

PyTercihNotifier::PyTercihNotifier(PyDosyaDeposu &depo, QObject *ust) : QObject(ust), depo_(depo) {
    connect(&depo_, &PyDosyaDeposu::tercihYazilamadi, this, [this] {
        if (!kullaniciId_)
            return;
        // What the file holds wins again over the choice that could not be stored.
        elleDegisti_ = false;
        // Clearing the flag would let an older read through, so the raised number shuts it out.
        yukle(*kullaniciId_, ++nesil_);
        Q_EMIT kaydedilemedi();
    });
}

PyTercihNotifier::PyTercihNotifier(Kapsayici &kapsayici)
    : PyTercihNotifier(pyDosyaDeposuProvider(kapsayici)) {
    if (AuthNotifier *auth = kapsayici.bul<AuthNotifier>()) {
        connect(auth, &AuthNotifier::degisti, this, &PyTercihNotifier::authDegisti);
        authDegisti(auth->state());
    }
}

void PyTercihNotifier::authDegisti(const AuthState &durum) {
    kullaniciDegisti(durum.girisYapanId());
}

void PyTercihNotifier::kullaniciDegisti(std::optional<qint64> kullaniciId) {
    // kuruldu_ lets the first call pass even without a user, which would otherwise equal the
    // initial kullaniciId_.
    if (kuruldu_ && kullaniciId == kullaniciId_)
        return;
    kuruldu_ = true;
    kullaniciId_ = kullaniciId;
    elleDegisti_ = false;
    const quint64 nesil = ++nesil_;
    koy(PyTercih{});
    if (kullaniciId)
        yukle(*kullaniciId, nesil);
}

QCoro::Task<> PyTercihNotifier::yukle(qint64 kullaniciId, quint64 nesil) {
    // The object may be destroyed while the file is read, so ben is tested before any member.
    QPointer<PyTercihNotifier> ben(this);
    const PyTercih okunan = co_await depo_.tercih(kullaniciId);
    // A choice made meanwhile, or another user, wins over what the file said.
    if (!ben || nesil != nesil_ || elleDegisti_)
        co_return;
    koy(okunan);
}

void PyTercihNotifier::koy(PyTercih tercih) {
    if (tercih == deger_)
        return;
    deger_ = tercih;
    Q_EMIT degisti(deger_);
}

void PyTercihNotifier::ayarla(PyTercih tercih) {
    if (!kullaniciId_)
        return;
    // Set before the store is called, so a read that ends later cannot put the old value back.
    elleDegisti_ = true;
    koy(tercih);
    depo_.tercihYaz(*kullaniciId_, tercih);
}

void PyTercihNotifier::siparisAyarla(bool acik) {
    ayarla(deger_.copyWith(acik, std::nullopt));
}

void PyTercihNotifier::soruAyarla(bool acik) {
    ayarla(deger_.copyWith(std::nullopt, acik));
}

PyTercihNotifier &pyTercihProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PyTercihNotifier>();
}

} // namespace tarvix
