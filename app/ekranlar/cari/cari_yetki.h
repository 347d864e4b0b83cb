#pragma once

#include "app/ekranlar/ortak/tazeleme_sayaci.h"

#include <QObject>
#include <QSet>
#include <QString>

namespace tarvix {

class AuthNotifier;
class Kapsayici;
class YetkiReddi;
struct MobileUser;

// The four account rights of the signed-in user.
struct CariYetki {
    bool goruntule = false; // "customers.view"
    bool ekle = false;      // "customers.create"
    bool duzenle = false;   // "customers.edit"
    bool sil = false;       // "customers.delete"

    // A right the server refused (the session's YetkiReddi) counts as not held, whatever the
    // user record says; nobody signed in holds none.
    static CariYetki kullanicidan(const MobileUser *kullanici, const QSet<QString> &reddedilen);
    bool operator==(const CariYetki &) const = default;
};

// The four rights, recomputed when the user or the refused set changes; tells only when one of
// the four flags changed.
class CariYetkiNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr bool kOturumaAit = true;
    explicit CariYetkiNotifier(Kapsayici &kapsayici);
    CariYetkiNotifier(AuthNotifier &auth, YetkiReddi &ret, QObject *ust = nullptr);

    const CariYetki &deger() const { return deger_; }

Q_SIGNALS:
    void degisti(const tarvix::CariYetki &yetki);

private:
    void hesapla();

    AuthNotifier &auth_;
    YetkiReddi &ret_;
    CariYetki deger_;
};

// The refresh counter of the account views: each change reloads every open account read.
class CariTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit CariTazeleme(Kapsayici &) {}
    CariTazeleme() = default;
};

CariYetkiNotifier &cariYetkiProvider(Kapsayici &kapsayici);
CariTazeleme &cariTazelemeProvider(Kapsayici &kapsayici);

// The rights now; a screen connects to cariYetkiProvider's degisti to follow them.
CariYetki crYetki(Kapsayici &kapsayici);
// Reloads every open account view, once per turn of the event loop however often it is called.
void cariTazele(Kapsayici &kapsayici);

} // namespace tarvix
