/*
 * Works out what the user may do on a finance screen, and steps the counter that finance reads
 * refresh by. For the five basic actions a refusal by the server outranks everything, then the
 * screen's permission block decides, then the user's own rights. The block can therefore grant or
 * withhold an action against those rights. The session supplies the user, the refused set and the
 * counter.
 */
#include "app/ekranlar/finans/finans_yetki.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

#include <array>
#include <initializer_list>

namespace tarvix {

namespace {

// ad completes "finance." and "nakit." for the refused set and the user's rights; anahtarlar are
// the spellings looked up in the block.
struct Eylem {
    const char *ad;
    std::initializer_list<const char *> anahtarlar;
};

// The block's keys of each action, in the order they are tried: the first one present decides.
const std::array<Eylem, 5> kEylemler{{
    {"view", {"view", "goruntule", "gorebilir", "finance.view", "nakit.view"}},
    {"create", {"create", "olustur", "ekle", "ekleyebilir", "finance.create", "nakit.create"}},
    {"edit", {"edit", "duzenle", "duzenleyebilir", "finance.edit", "nakit.edit"}},
    {"delete", {"delete", "sil", "silebilir", "finance.delete", "nakit.delete"}},
    {"export", {"export", "disa_aktar", "disaaktar", "disa_aktarabilir", "finance.export", "nakit.export"}},
}};

bool eylemHakki(const Eylem &e, const Json &blok, const MobileUser *k, const QSet<QString> &ret) {
    const QString ad = QLatin1String(e.ad);
    if (ret.contains(QStringLiteral("finance.") + ad))
        return false;
    // A key that is found ends the search even when it says no: with {"view": false, "goruntule":
    // true} the answer is false, and the user's own rights are not asked.
    if (blok.is_object())
        for (const char *anahtar : e.anahtarlar)
            if (const auto it = blok.find(anahtar); it != blok.end())
                return crB(*it);
    if (!k)
        return true;
    return k->can(QStringLiteral("finance.") + ad) || k->can(QStringLiteral("nakit.") + ad);
}

} // namespace

FinYetki FinYetki::hesapla(const Json &blok, const MobileUser *k, const QSet<QString> &ret) {
    FinYetki y;
    // Same order as kEylemler, because one index walks both. A new action needs its entry at the
    // same place in each, or rights land in the wrong field.
    bool *alanlar[] = {&y.view, &y.create, &y.edit, &y.delete_, &y.export_};
    for (size_t i = 0; i < kEylemler.size(); ++i)
        *alanlar[i] = eylemHakki(kEylemler[i], blok, k, ret);
    const bool nesne = blok.is_object();
    // A yes from the block still needs finance.create not to be refused. Without the key the right
    // follows create, which has already taken the refusal into account.
    if (nesne && blok.contains("hesap"))
        y.hesap = crB(blok["hesap"]) && !ret.contains(QStringLiteral("finance.create"));
    else
        y.hesap = y.create;
    if (nesne && blok.contains("cari_edit"))
        y.cariEdit = crB(blok["cari_edit"]);
    else
        y.cariEdit = !k || k->can(QStringLiteral("customers.edit"));
    return y;
}

FinYetki finYetki(Kapsayici &oturum, const Json &blok) {
    const AuthNotifier *auth = oturum.bul<AuthNotifier>();
    // Without an AuthNotifier the user counts as not signed in.
    const MobileUser *k = auth ? auth->state().girisYapan() : nullptr;
    return FinYetki::hesapla(blok, k, yetkiReddiProvider(oturum).reddedilenler());
}

FinTazeleme &finTazelemeProvider(Kapsayici &oturum) {
    return oturum.al<FinTazeleme>();
}

void finTazele(Kapsayici &oturum) {
    finTazelemeProvider(oturum).artir();
}

} // namespace tarvix
