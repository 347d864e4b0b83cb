/*
 * Passes the classification writes on to the functions in i_, each checked on its own, so a source
 * may offer some and lack others. The failure of a missing one travels in the returned task and is
 * thrown where that is awaited.
 */
#include "app/ekranlar/ortak/cari_siniflandirma_kaynagi.h"

#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

[[noreturn]] void yok() {
    throw ApiException(CariSiniflandirmaKaynagi::kYok, std::nullopt, ApiErrorKind::unknown);
}

} // namespace

QString CariSiniflandirmaKaynagi::hataMetni(std::exception_ptr hata) const {
    // Without the module's own wording the shared API text is used, so a source with no functions
    // can still word its kYok failure.
    if (i_.hataMetni)
        return i_.hataMetni(std::move(hata));
    return api_hata::mesajOf(std::move(hata));
}

QCoro::Task<CariSiniflandirma> CariSiniflandirmaKaynagi::ekle(int tip, QString baslik, QString kimlik) const {
    if (!i_.ekle)
        yok();
    // Copied before the wait, since i_ goes with the source while the call may still be running.
    const auto islev = i_.ekle;
    co_return co_await islev(tip, std::move(baslik), std::move(kimlik));
}

QCoro::Task<CariSiniflandirma> CariSiniflandirmaKaynagi::adlandir(qint64 id, int tip, QString baslik) const {
    if (!i_.adlandir)
        yok();
    const auto islev = i_.adlandir;
    co_return co_await islev(id, tip, std::move(baslik));
}

QCoro::Task<CariSiniflandirmaSilme> CariSiniflandirmaKaynagi::sil(qint64 id, bool onay) const {
    if (!i_.sil)
        yok();
    const auto islev = i_.sil;
    co_return co_await islev(id, onay);
}

CariSiniflandirmaKaynagi &cariSiniflandirmaKaynagi(Kapsayici &oturum) {
    return oturum.al<CariSiniflandirmaKaynagi>();
}

} // namespace tarvix
