#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tarvix {

class AuthNotifier;
class Kapsayici;

// The rights (keys such as "customers.edit") the server refused with a 403 during this sign-in:
// they count as not held, whatever the user record says. One set per session, shared by the
// modules; each asks it for its own keys. Emptied whenever the signed-in user's id changes
// (sign-out included), so the next user starts with none.
class YetkiReddi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    // Follows the container's signed-in user.
    explicit YetkiReddi(Kapsayici &kapsayici);
    explicit YetkiReddi(AuthNotifier *auth = nullptr, QObject *ust = nullptr);

    const QSet<QString> &reddedilenler() const { return reddedilenler_; }
    bool reddedildi(const QString &anahtar) const { return reddedilenler_.contains(anahtar); }
    // An empty key, or one already held, changes nothing and tells no one.
    void ekle(const QString &anahtar);
    // The signed-in user's id (none: nobody); a change empties the set.
    void kullaniciyaGore(std::optional<qint64> id);

Q_SIGNALS:
    void degisti();

private:
    QSet<QString> reddedilenler_;
    std::optional<qint64> kullaniciId_;
};

YetkiReddi &yetkiReddiProvider(Kapsayici &kapsayici);

// The refusal callback a module client takes from the session: the refused right joins the
// session's set; nothing happens once the set has gone.
std::function<void(const QString &anahtar)> yetkiReddiBildirici(Kapsayici &kapsayici);

// Whether the signed-in user holds the right ("orders.edit") and the server has not refused it in
// this sign-in; false while nobody is signed in.
bool oturumHakki(Kapsayici &kapsayici, const QString &anahtar);

} // namespace tarvix
