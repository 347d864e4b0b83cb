#include "app/tarvix_shared/core/api/token_storage.h"

#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/korumali_depo.h"

namespace tarvix {

namespace {

// Free functions over the store itself: nothing of the wrapper is touched after a suspension.
QCoro::Task<std::optional<QString>> oku(KorumaliDepo &depo, QString anahtar) {
    const KorumaliOkuma okuma = co_await depo.oku(std::move(anahtar));
    if (!okuma.basarili())
        throw KorumaliDepoHatasi(okuma.hata);
    co_return okuma.deger;
}

QCoro::Task<> yaz(KorumaliDepo &depo, QString anahtar, QString deger) {
    const QString hata = co_await depo.yaz(std::move(anahtar), std::move(deger));
    if (!hata.isEmpty())
        throw KorumaliDepoHatasi(hata);
}

QCoro::Task<> sil(KorumaliDepo &depo, QString anahtar) {
    const QString hata = co_await depo.sil(std::move(anahtar));
    if (!hata.isEmpty())
        throw KorumaliDepoHatasi(hata);
}

QCoro::Task<bool> buysaSil(KorumaliDepo &depo, QString anahtar, QString beklenen) {
    const KorumaliOkuma okuma = co_await depo.oku(anahtar);
    if (!okuma.basarili())
        throw KorumaliDepoHatasi(okuma.hata);
    const QString simdiki = okuma.deger.value_or(QString());
    if (simdiki.isEmpty())
        co_return true;
    if (simdiki != beklenen)
        co_return false;
    const QString hata = co_await depo.sil(std::move(anahtar));
    if (!hata.isEmpty())
        throw KorumaliDepoHatasi(hata);
    co_return true;
}

} // namespace

TokenStorage::TokenStorage(Kapsayici &kapsayici) : depo_(kapsayici.al<KorumaliDepo>()) {}

QCoro::Task<std::optional<QString>> TokenStorage::readToken() {
    return oku(depo_, kTokenAnahtari);
}

QCoro::Task<> TokenStorage::saveToken(QString token) {
    return yaz(depo_, kTokenAnahtari, std::move(token));
}

QCoro::Task<> TokenStorage::clearToken() {
    return sil(depo_, kTokenAnahtari);
}

QCoro::Task<bool> TokenStorage::clearTokenIfCurrent(QString token) {
    return buysaSil(depo_, kTokenAnahtari, std::move(token));
}

QCoro::Task<std::optional<QString>> TokenStorage::readDeviceUid() {
    return oku(depo_, kCihazAnahtari);
}

QCoro::Task<> TokenStorage::saveDeviceUid(QString uid) {
    return yaz(depo_, kCihazAnahtari, std::move(uid));
}

} // namespace tarvix
