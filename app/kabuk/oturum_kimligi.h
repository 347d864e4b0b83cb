#pragma once

#include "app/ekranlar/oturum_kimligi.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace tarvix {

class Kapsayici;
class AuthNotifier;
class TokenStorage;
struct AuthState;

// The short identifier of a sign-in that the bottom bar shows: the first 12 hexadecimal digits
// of SHA-256 over the stored token followed by the user's id in decimal (either part empty when
// missing). It is the same on every computer holding the same token for the same user.
QString oturumKimligiHesapla(const std::optional<QString> &token, std::optional<qint64> kullaniciId);

// The identifier of the current sign-in (the container's oturumKimligiProvider): computed at the
// first read and again whenever the signed-in user's id changes; none while it is computed or
// when the token could not be read.
class OturumKimligiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit OturumKimligiNotifier(Kapsayici &kapsayici);
    OturumKimligiNotifier(AuthNotifier &auth, TokenStorage &tokenlar, QObject *ust = nullptr);

    const std::optional<QString> &deger() const { return deger_; }
    // Who it was computed for; none while nobody is signed in.
    const std::optional<OturumKimligi> &kimlik() const { return kimlik_; }

Q_SIGNALS:
    void degisti(const std::optional<QString> &kimlik);

private:
    void durumGeldi(const AuthState &durum);
    void ayarla(std::optional<QString> kimlik);
    QCoro::Task<> hesapla(std::optional<qint64> kullaniciId, quint64 nesil);

    TokenStorage &tokenlar_;
    std::optional<QString> deger_;
    std::optional<OturumKimligi> kimlik_;
    bool hesaplandi_ = false; // computed at least once
    quint64 nesil_ = 0;
};

OturumKimligiNotifier &oturumKimligiProvider(Kapsayici &kapsayici);

} // namespace tarvix
