#pragma once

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
class OturumKimligi : public QObject {
    Q_OBJECT
public:
    explicit OturumKimligi(Kapsayici &kapsayici);
    OturumKimligi(AuthNotifier &auth, TokenStorage &tokenlar, QObject *ust = nullptr);

    const std::optional<QString> &deger() const { return deger_; }

Q_SIGNALS:
    void degisti(const std::optional<QString> &kimlik);

private:
    void durumGeldi(const AuthState &durum);
    void ayarla(std::optional<QString> kimlik);
    QCoro::Task<> hesapla(std::optional<qint64> kullaniciId, quint64 nesil);

    TokenStorage &tokenlar_;
    std::optional<QString> deger_;
    std::optional<std::optional<qint64>> sonKullanici_; // outer none: not computed yet
    quint64 nesil_ = 0;
};

OturumKimligi &oturumKimligiProvider(Kapsayici &kapsayici);

} // namespace tarvix
