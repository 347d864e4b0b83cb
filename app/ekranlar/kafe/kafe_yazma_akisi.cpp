/*
 * Copies the retry delay and automatic retry count into the shared flow's settings.
 */
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"

namespace tarvix {

YazmaAkisiAyari kafeAkisAyari(const KafeYoklamaAyari &ayar) {
    return YazmaAkisiAyari{.gecikme = ayar.tekrarGecikmesi, .otomatikTekrar = ayar.otomatikTekrar};
}

} // namespace tarvix
