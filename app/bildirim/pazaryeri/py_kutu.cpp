#include "app/bildirim/pazaryeri/py_kutu.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <algorithm>

namespace tarvix {

bool PyKutuDurumu::ayniSira(const PyKutuDurumu &diger) const {
    if (bildirimler.size() != diger.bildirimler.size())
        return false;
    for (qsizetype i = 0; i < bildirimler.size(); ++i)
        if (bildirimler.at(i).id != diger.bildirimler.at(i).id)
            return false;
    return true;
}

PyKutu::PyKutu(QObject *ust) : QObject(ust) {}

PyKutu::PyKutu(Kapsayici &kapsayici) {
    if (AuthNotifier *auth = kapsayici.bul<AuthNotifier>()) {
        connect(auth, &AuthNotifier::degisti, this, &PyKutu::authDegisti);
        authDegisti(auth->state());
    }
}

void PyKutu::authDegisti(const AuthState &durum) {
    std::optional<std::pair<qint64, qint64>> kimlik;
    if (const MobileUser *k = durum.girisYapan())
        kimlik = std::pair{k->id, k->companyId};
    kimlikDegisti(kimlik);
}

void PyKutu::kimlikDegisti(std::optional<std::pair<qint64, qint64>> kimlik) {
    if (kimlik == kimlik_)
        return;
    kimlik_ = kimlik;
    if (!durum_.bildirimler.isEmpty())
        koy({});
}

void PyKutu::koy(QList<PyBildirim> liste) {
    durum_ = PyKutuDurumu{std::move(liste)};
    Q_EMIT degisti(durum_);
}

void PyKutu::ekle(const QList<PyBildirim> &yeni) {
    QList<PyBildirim> liste;
    QSet<qint64> var;
    const auto ekleBir = [&](const PyBildirim &b) {
        if (liste.size() < PyKutuDurumu::kSinir && !var.contains(b.id)) {
            var.insert(b.id);
            liste << b;
        }
    };
    for (auto it = yeni.crbegin(); it != yeni.crend(); ++it)
        ekleBir(*it);
    for (const PyBildirim &b : durum_.bildirimler)
        ekleBir(b);
    koy(std::move(liste));
}

void PyKutu::esitle(const QList<PyBildirim> &taze, const Tutucu &tut) {
    QList<PyBildirim> liste;
    QSet<qint64> var;
    for (const PyBildirim &b : taze)
        if (!var.contains(b.id)) {
            var.insert(b.id);
            liste << b;
        }
    for (const PyBildirim &b : durum_.bildirimler)
        if (!var.contains(b.id) && tut && tut(b)) {
            var.insert(b.id);
            liste << b;
        }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const PyBildirim &a, const PyBildirim &b) { return a.id > b.id; });
    if (liste.size() > PyKutuDurumu::kSinir)
        liste.resize(PyKutuDurumu::kSinir);
    PyKutuDurumu yeni{liste};
    if (yeni.ayniSira(durum_))
        return;
    koy(std::move(liste));
}

void PyKutu::dusur(const QList<qint64> &kimlikler) {
    const QSet<qint64> atilacak(kimlikler.cbegin(), kimlikler.cend());
    QList<PyBildirim> liste;
    for (const PyBildirim &b : durum_.bildirimler)
        if (!atilacak.contains(b.id))
            liste << b;
    if (liste.size() == durum_.bildirimler.size())
        return;
    koy(std::move(liste));
}

PyKutu &pyKutuProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PyKutu>();
}

} // namespace tarvix
