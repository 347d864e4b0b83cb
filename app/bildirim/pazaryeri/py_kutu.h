#pragma once

#include "app/bildirim/pazaryeri/py_bildirim.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
struct AuthState;

// The tray's list of unread marketplace alerts: newest first, at most 50.
struct PyKutuDurumu {
    static constexpr qsizetype kSinir = 50;

    QList<PyBildirim> bildirimler;

    // Same ids in the same order.
    bool ayniSira(const PyKutuDurumu &diger) const;
    bool operator==(const PyKutuDurumu &diger) const { return ayniSira(diger); }
};

// The unread marketplace alerts of the signed-in user in one company, for the tray menu. The
// alert service fills it; it starts empty again whenever the user or the company changes.
class PyKutu : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    using Tutucu = std::function<bool(const PyBildirim &)>;

    // Follows the signed-in user of the container's session.
    explicit PyKutu(Kapsayici &kapsayici);
    // Without a session: the owner calls kimlikDegisti.
    explicit PyKutu(QObject *ust = nullptr);

    const PyKutuDurumu &durum() const { return durum_; }
    const QList<PyBildirim> &bildirimler() const { return durum_.bildirimler; }

    // New alerts (ascending ids, as a poll brings them) in front, newest first; ids already
    // there are not repeated.
    void ekle(const QList<PyBildirim> &yeni);
    // The fresh list (newest first) and the current entries that tut keeps. Listeners hear of it
    // only when the ids or their order changed.
    void esitle(const QList<PyBildirim> &taze, const Tutucu &tut);
    // Drops the alerts with these ids.
    void dusur(const QList<qint64> &kimlikler);

    // The (user, company) pair changed: back to the empty list.
    void kimlikDegisti(std::optional<std::pair<qint64, qint64>> kimlik);

Q_SIGNALS:
    void degisti(const tarvix::PyKutuDurumu &durum);

private:
    void koy(QList<PyBildirim> liste);
    void authDegisti(const AuthState &durum);

    PyKutuDurumu durum_;
    std::optional<std::pair<qint64, qint64>> kimlik_;
};

PyKutu &pyKutuProvider(Kapsayici &kapsayici);

} // namespace tarvix
