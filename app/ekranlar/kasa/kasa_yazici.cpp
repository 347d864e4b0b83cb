/*
 * Settles which settings a receipt is printed with, then awaits the overload that takes a plain
 * KasaAyar.
 */
#include "app/ekranlar/kasa/kasa_yazici.h"

#include "app/ekranlar/kasa/kasa_ayar_notifier.h"

namespace tarvix {

QCoro::Task<KsBaskiSonucu> ksFisYazdir(Kapsayici &ref, KasaFis fis, std::optional<KasaAyar> ayar) {
    const KasaAyar kullanilan = ayar ? *ayar : kasaAyarProvider(ref).deger();
    co_return co_await ksFisYazdir(ref, std::move(fis), kullanilan);
}

} // namespace tarvix
