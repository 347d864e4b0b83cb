#pragma once

#include "app/bildirim/pazaryeri/py_tercih.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;
class PyDosyaDeposu;
struct AuthState;

// The signed-in user's marketplace alert preferences, for the tray's switches and the settings.
// Both on until the file is read; a choice the user makes while it is read stays.
class PyTercihNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;

    // Follows the signed-in user of the container's session.
    explicit PyTercihNotifier(Kapsayici &kapsayici);
    // Without a session: the owner calls kullaniciDegisti.
    explicit PyTercihNotifier(PyDosyaDeposu &depo, QObject *ust = nullptr);

    const PyTercih &deger() const { return deger_; }
    const std::optional<qint64> &kullaniciId() const { return kullaniciId_; }

    // Sets the preferences and stores them for the signed-in user; nothing without one.
    void ayarla(PyTercih tercih);
    void siparisAyarla(bool acik);
    void soruAyarla(bool acik);

    void kullaniciDegisti(std::optional<qint64> kullaniciId);

Q_SIGNALS:
    void degisti(const tarvix::PyTercih &tercih);
    // A choice could not be stored; the preferences shown are the stored ones again.
    void kaydedilemedi();

private:
    void authDegisti(const AuthState &durum);
    void koy(PyTercih tercih);
    QCoro::Task<> yukle(qint64 kullaniciId, quint64 nesil);

    PyDosyaDeposu &depo_;
    PyTercih deger_;
    std::optional<qint64> kullaniciId_;
    bool elleDegisti_ = false;
    bool kuruldu_ = false;
    quint64 nesil_ = 0;
};

PyTercihNotifier &pyTercihProvider(Kapsayici &kapsayici);

} // namespace tarvix
