#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace tarvix {

class AuthNotifier;
struct AuthState;

// What the session gate shows.
enum class KapiSayfasi { acilis, giris, kasa, ana };

// The login screen while a sign-in holds it (the request and the closing transition), else by
// the session: the splash while checking, the login screen when signed out, the till's own shell
// for cashier-only staff and the main shell for everyone else (also when no user is attached).
KapiSayfasi kapiSayfasi(const AuthState &durum, bool girisTutuluyor);

// The root view's home page: shows one page at a time and builds it anew only when the page to
// show changes, so a session state that changes within one kind (a token refreshed, the user
// re-read) keeps the screen and what was typed in it. A sign-out and a new sign-in always build
// a fresh shell, and so does another user or company in a state that stays signed in. The window is titled
// "Tarvix" on every page but the main shell, which titles it after its screen.
class OturumKapisi : public QWidget {
    Q_OBJECT
public:
    using SayfaKurucu = std::function<QWidget *(KapiSayfasi sayfa, QWidget *ust)>;

    // tutuluyor: the login hold flag's current value; the owner calls yenile() when it changes.
    OturumKapisi(AuthNotifier &auth, std::function<bool()> tutuluyor, SayfaKurucu kurucu,
                 QWidget *ust = nullptr);

    KapiSayfasi gosterilen() const { return gosterilen_; }
    QWidget *sayfa() const { return sayfa_; }

    void yenile();

Q_SIGNALS:
    void sayfaDegisti(tarvix::KapiSayfasi sayfa);

private:
    AuthNotifier &auth_;
    std::function<bool()> tutuluyor_;
    SayfaKurucu kurucu_;
    KapiSayfasi gosterilen_ = KapiSayfasi::acilis;
    // The user and company the page was built for; none when nobody (or no user) is signed in.
    std::optional<std::pair<qint64, qint64>> kimlik_;
    QWidget *sayfa_ = nullptr;
};

} // namespace tarvix
