/*
 * Hands product searches and card openings to the functions the session's source holds, each
 * copied into the coroutine frame so it outlives a source replaced during the wait.
 */
#include "app/ekranlar/ortak/urun_kaynagi.h"

#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

QCoro::Task<QList<UrunAday>> UrunKaynagi::ara(QString metin, int enFazla) const {
    // Thrown inside a coroutine, so it reaches the caller at co_await.
    if (!ara_)
        throw ApiException(kYok, std::nullopt, ApiErrorKind::unknown);
    const Arama ara = ara_;
    co_return co_await ara(std::move(metin), enFazla);
}

QCoro::Task<bool> UrunKaynagi::kartiAc(QWidget *baglam, qint64 kartId) const {
    if (!kartAc_ || kartId < 1)
        co_return false;
    const KartAcici ac = kartAc_;
    co_return co_await ac(baglam, kartId);
}

UrunKaynagi &urunKaynagi(Kapsayici &oturum) {
    return oturum.al<UrunKaynagi>();
}

} // namespace tarvix
