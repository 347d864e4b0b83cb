#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
struct MobileUser;

// The four account rights of the signed-in user.
struct CariYetki {
    bool goruntule = false; // "customers.view"
    bool ekle = false;      // "customers.create"
    bool duzenle = false;   // "customers.edit"
    bool sil = false;       // "customers.delete"

    // A right the server refused counts as not held, whatever the user record says; nobody
    // signed in holds none.
    static CariYetki kullanicidan(const MobileUser *kullanici, const QSet<QString> &reddedilen);
    bool operator==(const CariYetki &) const = default;
};

// The rights the server refused with a 403 during this sign-in. Emptied whenever the signed-in
// user's id changes (sign-out included), so the next user starts with none.
class CariYetkiReddi : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit CariYetkiReddi(Kapsayici &kapsayici);
    explicit CariYetkiReddi(AuthNotifier *auth = nullptr, QObject *ust = nullptr);

    const QSet<QString> &reddedilenler() const { return reddedilenler_; }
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

// The four rights, recomputed when the user or the refused set changes; tells only when one of
// the four flags changed.
class CariYetkiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit CariYetkiNotifier(Kapsayici &kapsayici);
    CariYetkiNotifier(AuthNotifier &auth, CariYetkiReddi &ret, QObject *ust = nullptr);

    const CariYetki &deger() const { return deger_; }

Q_SIGNALS:
    void degisti(const tarvix::CariYetki &yetki);

private:
    void hesapla();

    AuthNotifier &auth_;
    CariYetkiReddi &ret_;
    CariYetki deger_;
};

// The refresh counter of the account views: each change reloads every open account read.
class CariTazeleme : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit CariTazeleme(Kapsayici &) {}
    CariTazeleme() = default;

    int deger() const { return deger_; }
    void artir();

Q_SIGNALS:
    void degisti(int deger);

private:
    int deger_ = 0;
};

CariYetkiReddi &cariYetkiReddiProvider(Kapsayici &kapsayici);
CariYetkiNotifier &cariYetkiProvider(Kapsayici &kapsayici);
CariTazeleme &cariTazelemeProvider(Kapsayici &kapsayici);

// The rights now; a screen connects to cariYetkiProvider's degisti to follow them.
CariYetki crYetki(Kapsayici &kapsayici);
// Reloads every open account view, once per turn of the event loop however often it is called.
void cariTazele(Kapsayici &kapsayici);

} // namespace tarvix
