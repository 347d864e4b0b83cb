/*
 * Builds the tray entry from the texts and the printer's state at the time of the call. The action
 * keeps copies of the key and the route, so it still works after metinler has gone, and a changed
 * state needs a new call.
 */
#include "app/yazdirma/is_dongusu/istasyon_tepsi_katkisi.h"

namespace tarvix {

namespace {

QCoro::Task<> bos() {
    co_return;
}

} // namespace

TepsiKatkisi istasyonTepsiKatkisi(const IstasyonTepsiMetinleri &metinler, bool buCihaz, const QString &durum,
                                  bool hatali, std::function<void(const QString &rota)> git) {
    if (!buCihaz)
        return {};
    const QString satir = metinler.yazici + QStringLiteral(": ") + durum;
    TepsiKatkisi k{
        .durumlar = {satir},
        .ogeler = {tepsiOgesi(metinler.anahtar + QStringLiteral("_durum"), tepsiEtiketi(satir), true),
                   tepsiOgesi(metinler.anahtar, metinler.acEtiketi)},
        .dikkat = hatali};
    k.eylem = [anahtar = metinler.anahtar, rota = metinler.rota,
               git = std::move(git)](const QString &secilen, const std::function<void()> &oneGetir) {
        // The state row's key, with "_durum" at its end, does nothing. git may be empty; then only
        // oneGetir runs.
        if (secilen == anahtar) {
            oneGetir();
            if (git)
                git(rota);
        }
        return bos();
    };
    return k;
}

} // namespace tarvix
