/*
 * Works out the quote rights anew on each call, from the session's user and its set of refused
 * rights, and narrows them by the document's block. No result is kept here, so a caller has to ask
 * again after a change.
 */
#include "app/ekranlar/teklif/tkl_yardim.h"

#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"
#include "app/tarvix_shared/features/auth/mobile_user.h"

namespace tarvix {

TeklifIzinleri teklifOturumIzinleriProvider(Kapsayici &oturum) {
    const auto &kullanici = oturum.al<AuthNotifier>().state().user;
    // With nobody signed in the user is passed as null.
    return TeklifIzinleri::oturumdan(kullanici ? &*kullanici : nullptr,
                                     yetkiReddiProvider(oturum).reddedilenler());
}

TeklifIzinleri tklIzinler(Kapsayici &oturum, const std::optional<TeklifIzinleri> &belgeIzinleri) {
    const TeklifIzinleri oturumun = teklifOturumIzinleriProvider(oturum);
    return belgeIzinleri ? belgeIzinleri->ve(oturumun) : oturumun;
}

} // namespace tarvix
