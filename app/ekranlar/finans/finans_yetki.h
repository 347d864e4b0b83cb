#pragma once

#include "app/ekranlar/ortak/tazeleme_sayaci.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QSet>
#include <QString>

namespace tarvix {

class Kapsayici;
struct MobileUser;

// The user's finance rights for one screen: the permission block of the screen's last answers,
// the rights the server refused in this sign-in (the session's YetkiReddi) and the user's own.
// The owner and administrator flags are not consulted.
struct FinYetki {
    bool view = false;
    bool create = false;
    bool edit = false;
    bool delete_ = false;
    bool export_ = false;
    bool hesap = false;    // may manage finance accounts
    bool cariEdit = false; // may edit accounts of customers and suppliers from a finance form

    // kullanici null: nobody is signed in (every action is then allowed until the block says).
    static FinYetki hesapla(const Json &blok, const MobileUser *kullanici, const QSet<QString> &reddedilen);
    bool operator==(const FinYetki &) const = default;
};

// hesapla over the session's signed-in user and refused set.
FinYetki finYetki(Kapsayici &oturum, const Json &blok);

// The finance reads' refresh counter: F5, the retry buttons and every successful finance write
// step it.
class FinTazeleme : public TazelemeSayaci {
    Q_OBJECT
public:
    explicit FinTazeleme(Kapsayici &) {}
    FinTazeleme() = default;
};

FinTazeleme &finTazelemeProvider(Kapsayici &oturum);
void finTazele(Kapsayici &oturum);

} // namespace tarvix
