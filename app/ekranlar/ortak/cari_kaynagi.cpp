/*
 * Forwards two account lookups to the functions the session's source was built with, and fills the
 * taxpayer record from JSON. Both lookups are coroutines, so a missing function's kYok error
 * reaches the caller at the co_await, not at the call.
 */
#include "app/ekranlar/ortak/cari_kaynagi.h"

#include "app/core/tr_okuyucular.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

MukellefBilgisi MukellefBilgisi::json(const Json &m) {
    return {.baslik = crIlk(m, {"baslik", "title"}),
            .unvan = crIlk(m, {"unvan", "baslik", "title"}),
            .eposta = crIlk(m, {"eposta", "email"}),
            .adres = crIlk(m, {"adres", "address"}),
            .vergiDairesi = crIlk(m, {"vergi_dairesi", "tax_office"})};
}

// A field holding only spaces counts as filled here.
bool MukellefBilgisi::bos() const {
    return baslik.isEmpty() && unvan.isEmpty() && eposta.isEmpty() && adres.isEmpty() &&
           vergiDairesi.isEmpty();
}

QCoro::Task<QList<CariAday>> CariKaynagi::ara(QString metin, int enFazla) const {
    if (!ara_)
        throw ApiException(kYok, std::nullopt, ApiErrorKind::unknown);
    // The copy lives in the coroutine, so the request can finish even if the source is replaced or
    // destroyed while it waits.
    const Arama ara = ara_;
    co_return co_await ara(std::move(metin), enFazla);
}

QCoro::Task<MukellefBilgisi> CariKaynagi::mukellef(QString numara) const {
    if (!mukellef_)
        throw ApiException(kYok, std::nullopt, ApiErrorKind::unknown);
    const MukellefSorgusu sorgu = mukellef_;
    co_return co_await sorgu(std::move(numara));
}

CariKaynagi &cariKaynagi(Kapsayici &oturum) {
    return oturum.al<CariKaynagi>();
}

} // namespace tarvix
