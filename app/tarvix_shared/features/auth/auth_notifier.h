#pragma once

#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/tarvix_shared/features/auth/oturum_yenileme_takvimi.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>

namespace tarvix {

class AppLockNotifier;
class AuthRepository;
class Kapsayici;
class TokenStorage;
class UnauthorizedSignal;

// The session of the process (one per container). Made at the first read, which is the
// session gate's: it starts in the checking state and restores the session from the stored token
// with GET "/auth/me" at the next turn of the event loop, retrying while the server cannot be
// reached. After the fifth failure it says so in the state (the gate then shows the login screen)
// and goes on retrying, so that the user is signed in when the server is back, unless a sign-in or
// sign-out has been started meanwhile: either one ends the restore for good.
//
// A 401 anywhere (UnauthorizedSignal) signs the user out, but only while signed in.
class AuthNotifier : public QObject {
    Q_OBJECT
public:
    static inline const QString kSunucuYokMesaji =
        QStringLiteral("Sunucuya bağlanılamadı. Bağlantı gelince oturumunuz otomatik açılır.");
    static inline const QString kGirisTamamlanamadi = QStringLiteral("Giriş tamamlanamadı: ");

    explicit AuthNotifier(Kapsayici &kapsayici);
    AuthNotifier(Kapsayici &kapsayici, OturumYenilemeTakvimi takvim);
    ~AuthNotifier() override;

    const AuthState &state() const { return durum_; }

    // Completes when the attempt has ended; the outcome is in the state. The e-mail goes as given
    // (the login card trims it), the password exactly as typed; neither is kept. A sign-in that
    // fails leaves no token of its own behind.
    QCoro::Task<> login(QString email, QString password);

    // Tells the server, deletes the stored token (also when the server cannot be reached) and
    // completes in the signed-out state.
    QCoro::Task<> logout();

    // True while a restore may still change the state.
    bool geriYuklemeSuruyor() const { return geriYukleniyor_ && !durduruldu_; }

Q_SIGNALS:
    // Only when the state has changed.
    void degisti(const tarvix::AuthState &durum);

private:
    QCoro::Task<> restoreSession();
    QCoro::Task<> tokenGeriAl();
    void yetkisizGeldi();
    void durumKoy(AuthState durum);
    static AuthState hataDurumu(std::exception_ptr hata);

    AuthRepository &repo_;
    AppLockNotifier &kilit_;
    TokenStorage &tokenlar_;
    OturumYenilemeTakvimi takvim_;
    AuthState durum_ = AuthState::checking();
    // Set by a sign-in or sign-out and never cleared: a restore still running then leaves the
    // state alone.
    bool durduruldu_ = false;
    bool geriYukleniyor_ = false;
};

} // namespace tarvix
