/*
 * Runs the sign-in state of the session: restoring it through the repository, signing in, signing
 * out and reacting to a 401. State changes go through durumKoy, which emits degisti only when the
 * new state differs. restoreSession, login and logout are coroutines that may outlive the
 * notifier, so they hold a QPointer to it and check it after a wait before touching members. login
 * and logout set durduruldu_ before their first wait; the restore loop checks it after each answer
 * and each pause, so a late restore cannot overwrite their outcome.
 */
#include "app/tarvix_shared/features/auth/auth_notifier.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/api/token_storage.h"
#include "app/tarvix_shared/core/api/unauthorized_signal.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_repository.h"
#include "app/tarvix_shared/features/security/app_lock_notifier.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotimer.h>

namespace tarvix {

namespace {

// For an error that has no text of its own.
const QString kGirisTamamlanmadiYalin = QStringLiteral("Giriş tamamlanamadı.");

} // namespace

AuthNotifier::AuthNotifier(Kapsayici &kapsayici) : AuthNotifier(kapsayici, OturumYenilemeTakvimi()) {}

AuthNotifier::AuthNotifier(Kapsayici &kapsayici, OturumYenilemeTakvimi takvim)
    : repo_(kapsayici.al<AuthRepository>()), kilit_(kapsayici.al<AppLockNotifier>()),
      tokenlar_(kapsayici.al<TokenStorage>()), takvim_(std::move(takvim)) {
    connect(&kapsayici.al<UnauthorizedSignal>(), &UnauthorizedSignal::degisti, this,
            &AuthNotifier::yetkisizGeldi);
    // Not from the constructor: whoever made the notifier connects to it first and sees the
    // first change, even when the store answers at once.
    geriYukleniyor_ = true;
    QTimer::singleShot(0, this, [this] { restoreSession(); });
}

AuthNotifier::~AuthNotifier() = default;

void AuthNotifier::durumKoy(AuthState durum) {
    if (durum == durum_)
        return;
    durum_ = std::move(durum);
    Q_EMIT degisti(durum_);
}

void AuthNotifier::yetkisizGeldi() {
    // Overlapping 401s, and those of a sign-in or restore under way, change nothing more.
    if (durum_.status != AuthStatus::authenticated)
        return;
    qInfo() << "[oturum] sunucu oturumu sonlandırdı (401)";
    durumKoy(AuthState::signedOut());
}

QCoro::Task<> AuthNotifier::restoreSession() {
    QPointer<AuthNotifier> self(this);
    for (int i = 0; self && !self->durduruldu_; ++i) {
        std::optional<MobileUser> user;
        QString hataMetni;
        bool basarili = false;
        try {
            user = co_await self->repo_.me();
            basarili = true;
        } catch (const ApiException &hata) {
            hataMetni = hata.message();
        } catch (const std::exception &hata) {
            hataMetni = QString::fromUtf8(hata.what());
        } catch (...) {
            hataMetni = QStringLiteral("bilinmeyen hata");
        }
        // The answer may arrive after a sign-in or sign-out has begun or the notifier has gone; it
        // is then dropped, success or failure.
        if (!self || self->durduruldu_)
            break;
        if (basarili) {
            self->geriYukleniyor_ = false;
            self->durumKoy(user ? AuthState::signedIn(std::move(*user)) : AuthState::signedOut());
            co_return;
        }
        qInfo().noquote() << QStringLiteral("[oturum] oturum geri yüklenemedi (%1. deneme):").arg(i + 1)
                          << hataMetni;
        // Equality publishes the message at one attempt only: with girisEkraniHatasi at 5 it
        // appears after the failure with i = 4, and later failures just log and wait.
        if (i + 1 == self->takvim_.girisEkraniHatasi)
            self->durumKoy(
                AuthState{.status = AuthStatus::unauthenticated, .errorMessage = kSunucuYokMesaji});
        co_await QCoro::sleepFor(self->takvim_.bekleme(i));
    }
    if (self)
        self->geriYukleniyor_ = false;
}

QCoro::Task<> AuthNotifier::login(QString email, QString password) {
    QPointer<AuthNotifier> self(this);
    durduruldu_ = true;
    // While the state is checking, yetkisizGeldi ignores a 401, so one raised during this attempt
    // does not sign the user out midway.
    durumKoy(AuthState::checking());

    // The error is carried out of the handler because co_await is not allowed inside a catch
    // block, and the token cleanup below has to wait.
    std::exception_ptr hata;
    bool tokenKaydedildi = false;
    try {
        MobileUser user = co_await repo_.login(std::move(email), std::move(password));
        // From here a failure, such as one thrown by unlockAfterLogin, leaves a token to take
        // back; when the repository's login itself throws, that step is skipped.
        tokenKaydedildi = true;
        if (!self)
            co_return;
        co_await self->kilit_.unlockAfterLogin();
        if (!self)
            co_return;
        self->durumKoy(AuthState::signedIn(std::move(user)));
        co_return;
    } catch (...) {
        hata = std::current_exception();
    }
    if (!self)
        co_return;
    // The sign-in is shown as failed: its token must not become a live session at the next start.
    if (tokenKaydedildi) {
        co_await self->tokenGeriAl();
        if (!self)
            co_return;
    }
    AuthState durum = hataDurumu(hata);
    qInfo().noquote() << "[oturum] giriş başarısız:" << durum.errorMessage.value_or(QString());
    self->durumKoy(std::move(durum));
}

QCoro::Task<> AuthNotifier::tokenGeriAl() {
    try {
        // A std::exception here is only logged, so login goes on to report the error that made the
        // sign-in fail.
        co_await tokenlar_.clearToken();
    } catch (const std::exception &hata) {
        qWarning().noquote() << "[oturum] başarısız girişin oturum anahtarı silinemedi:"
                             << QString::fromUtf8(hata.what());
    }
}

QCoro::Task<> AuthNotifier::logout() {
    QPointer<AuthNotifier> self(this);
    durduruldu_ = true;
    try {
        co_await repo_.logout();
    } catch (const std::exception &hata) {
        // The user asked to leave: the state says so even when the store could not forget the token.
        qWarning().noquote() << "[oturum] çıkışta oturum anahtarı silinemedi:"
                             << QString::fromUtf8(hata.what());
    }
    if (self)
        self->durumKoy(AuthState::signedOut());
}

AuthState AuthNotifier::hataDurumu(std::exception_ptr hata) {
    AuthState durum = AuthState::signedOut();
    try {
        // Rethrowing lets the handlers sort the error by type; each adds its texts to the
        // signed-out state made above.
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        durum.errorMessage = e.message();
        durum.errorKind = e.kind();
        durum.errorCode = e.kod();
        durum.errorDetail = e.cause();
    } catch (const std::exception &e) {
        const std::optional<QString> kisa = api_hata::describeCause(e, 120);
        // The prefix ends in a colon, so without a cause text the plain sentence is used instead.
        durum.errorMessage = kisa ? kGirisTamamlanamadi + *kisa : kGirisTamamlanmadiYalin;
        durum.errorDetail = api_hata::describeCause(e);
    } catch (...) {
        durum.errorMessage = kGirisTamamlanmadiYalin;
    }
    return durum;
}

} // namespace tarvix
